#include "labview/redraw.h"

#include "analysis/lab_results.h"
#include "labview/display_settings.h"
#include "labview/lab_components.h"
#include "labview/lab_multimeter.h"
#include "labview/lab_overlays.h"
#include "labview/lab_port.h"
#include "labview/lab_view_state.h"
#include "labview/primitives.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/scene.h"

namespace {

int FirstOfKind(LabKind kind) {
    for (int i = 1; i <= LabComponents.Count(); ++i)
        if (LabKindOf(LabComponents[i]) == kind) return i;
    return 0;
}

void ComposeReadingTexts() {
    for (int n = 1; n <= 2; ++n) {
        if ((n == 1 ? DialWindow1Open : DialWindow2Open) != 1) continue;
        std::string& text = n == 1 ? DialReadingText1 : DialReadingText2;
        std::string& name = n == 1 ? DialReadingName1 : DialReadingName2;
        int m = DialMeterIndex(n);
        text = m ? MeterReadingText(LabComponents[m]) : std::string();
        name = m ? LabComponents[m].name : std::string();
    }
    if (MultimeterWindowOpen == 1) {
        int m = FirstOfKind(kKindMultimeter);
        MultimeterReadingText = m ? MeterReadingText(LabComponents[m]) : std::string();
    }
}

void SetUpCanvas(platform::Canvas& canvas) {
    canvas.Clear(0x00FFFFFF);
    canvas.SetFont(CanvasFontOf(LabelFont));
    canvas.SetTextColour(0);
    canvas.SetPen(platform::PenSolid, 1, 0);
    canvas.SetBrush(platform::BrushNone);
}

void WritePromptIfDifferent(const std::string& text) {
    if (LabViewPort.promptText() != text) LabViewPort.setPromptText(text);
}

}  // namespace

int DialMeterIndex(int window) {
    const std::string& name = window == 1 ? DialMeterName1 : DialMeterName2;
    if (name.empty()) return 0;
    for (int i = 1; i <= LabComponents.Count(); ++i)
        if (LabComponents[i].name == name && IsDialMeterKind(LabKindOf(LabComponents[i]))) return i;
    return 0;
}

void RedrawLab(int readings) {
    if (readings == 1) ComposeReadingTexts();

    platform::Canvas& canvas = LabBackCanvasRef();
    SetUpCanvas(canvas);
    DrawZeroModeMark(canvas);
    for (int i = 1; i <= LabComponents.Count(); ++i) DrawLabComponent(i);
    DrawSourceFlames(canvas);
    DrawLabWires(canvas);
    for (int i = 1; i <= LabComponents.Count(); ++i) DrawLabComponentLabel(i);
    // The first multimeter, not LabMultimeter: an index left stale by an edit must not reach
    // past the list.
    if (int m = FirstOfKind(kKindMultimeter)) DrawLabMultimeterLeads(canvas, LabComponents[m]);
    DrawLabAnnotations(canvas);
    DrawLabArrows(canvas);
    DrawLabPenDrawings(canvas);
    DrawLabItemsInProgress(canvas);
    DrawPoweredClock(canvas);
    if (LabFrontCanvas && LabFrontCanvas != &canvas)
        LabFrontCanvas->Show(canvas);

    // Without readings the prompt box keeps what a tool has just written there; the sign above
    // it shows the mask at every redraw.
    if (readings == 1) UpdateLabPrompt();
    UpdatePromptStateSign();
    if (readings == 1) {
        if (DialWindow1Open == 1 && LabViewPort.redrawMeterDial) LabViewPort.redrawMeterDial(1);
        if (DialWindow2Open == 1 && LabViewPort.redrawMeterDial) LabViewPort.redrawMeterDial(2);
        if (MultimeterWindowOpen == 1 && LabViewPort.drawMultimeterWindow) LabViewPort.drawMultimeterWindow();
    }
}

void UpdateLabPrompt() {
    if (LabGesture.wiringInProgress == 1)
        WritePromptIfDifferent(WiringHintText);
    else if (LabToolSettings.tool == ToolId::Delete)
        WritePromptIfDifferent(DeleteHintText);
    else if (LabWires.IsEmpty())
        WritePromptIfDifferent(LabViewPort.placingHint());
    else if (!LabPromptText.empty())
        WritePromptIfDifferent(MaskCircuitPrompt(PromptHidden, LabPromptText));
    else
        WritePromptIfDifferent("");
}

void UpdatePromptStateSign() {
    LabViewPort.setPromptSign(PromptHidden == 1);
}

void OnPromptBoxDoubleClicked() {
    PromptHidden = 1 - PromptHidden;
    if (!LabPromptText.empty()) {
        const std::string shown = LabViewPort.promptText();
        // A hint in the box stays; only the circuit message follows the mask.
        if (shown == LabPromptText || shown == MaskCircuitPrompt(1, LabPromptText))
            LabViewPort.setPromptText(MaskCircuitPrompt(PromptHidden, LabPromptText));
    }
    UpdatePromptStateSign();
}
