#include "drawing/primitives.h"
#include "editing/shared_tools.h"
#include "labedit/lab_editor.h"
#include "labedit/wire_colouring.h"
#include "labview/lab_controls.h"
#include "labview/lab_port.h"
#include "labview/powered_clock.h"

void SetLabToolDetails(EditorContext& editor) {
    editor.canvasName = lab_controls::kFrontCanvas;
    editor.canvasSize = [] {
        const platform::Canvas& c = LabFrontCanvas ? *LabFrontCanvas : LabBackCanvasRef();
        return Point{c.Width(), c.Height()};
    };
    // The lab is drawn on the back canvas and shown by copying it to the front one. The powered-
    // time clock lies over everything a gesture draws: drawn again over the stroke's new end.
    editor.drawOverPicture = [](const List<Point>& points, int width, int32_t colour) {
        platform::Canvas& back = LabBackCanvasRef();
        back.SetPenType(platform::PenSolid);
        DrawDraftLineEnd(back, points, width, colour);
        DrawPoweredClock(back);
        if (LabFrontCanvas) LabFrontCanvas->Show(back);
    };
    editor.colourWireAt = ColourLabWireAt;
    editor.drawsInCurrentColour = [](EditorContext& e) { return LabGestureOf(e).wiringInProgress == 1; };
}
