// The left press on the household canvas: what every press does first, then the current tool's.
#include "house/house_editor.h"
#include "house/house_tools.h"

void OnHouseCanvasLeftPressed(int x, int y, int keys) {
    EditorContext& editor = HouseEditor();
    GestureState& g = *editor.gesture;
    // Text still being typed becomes an annotation before the tool acts.
    g.annotationEditing = 0;
    CommitHouseAnnotation();
    g.arrowStart = {x, y};
    DispatchPress(editor, CanvasEvent{x, y, keys, 0});
}
