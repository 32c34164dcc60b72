// The select tool's press: grabs what lies under the pointer for the drag that may follow (a pen
// drawing, else an arrow, else an annotation, else an item), selects an item, and trips a
// powered residual-current device whose test button is pressed.
#include "editing/item_drag.h"
#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_footprints.h"
#include "house/house_operate.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "model/editor_port.h"
#include "model/scene.h"

void PressHouseSelectTool(EditorContext& editor, const CanvasEvent& e) {
    HouseGestureState& g = HouseGestureOf(editor);
    g.leftButtonDown = 1;
    // A grab that no release has cleared (the release went elsewhere) is left to end first.
    if (g.dragArrowIndex > 0 || g.dragAnnotationIndex > 0 || g.grabbedComponent > 0) return;

    const GridGeometry grid = HouseGrid();
    const auto annotationAt = [&](int x, int y) {
        return FindHouseAnnotationAt(HouseAnnotations, grid, x, y);
    };
    if (GrabDrawnItem(editor, e.x, e.y, annotationAt, editor.origin())) return;

    const int item = HouseComponentAt(HouseComponents, grid, e.x, e.y);
    g.grabbedComponent = item;
    if (item == 0) return;  // nothing grabbed: a drag moves the whole drawing, the selection stays
    *editor.selectedComponent = item;
    Component& c = HouseComponents[item];
    const int64_t left = int64_t{grid.left} + int64_t{30} * c.x, top = int64_t{grid.top} + int64_t{30} * c.y;
    g.dragOrigin = {static_cast<int>(left), static_cast<int>(top)};

    // The test button trips only a device the analysis found powered; the device stays put.
    const int tripped = HouseGlyphAfterTest(c.glyph);
    if (tripped != 0 && c.TestButtonArmed() == 1 &&
        IsOnHouseTestButton(c.glyph, e.x - left, e.y - top) == 1) {
        g.grabbedComponent = 0;
        c.glyph = tripped;
        AnalyseHousehold();
        editor.PushUndoSnapshot();
    }
    TheLabPort.showComponentProperties(Editor::House, *editor.selectedComponent);
}
