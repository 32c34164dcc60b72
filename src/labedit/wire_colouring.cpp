#include "labedit/wire_colouring.h"

#include "labedit/deleting.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/scene.h"

int ColourLabWireAt(EditorContext& editor, int x, int y) {
    Scene& scene = *editor.scene;
    // A wider reach than deleting's: a press beside a wire colours it but would not delete it.
    const int i = LabWireWithPointNear(editor, x, y, 15);
    if (i == 0) return 0;
    scene.wires[i].colour = editor.settings->colour;
    editor.redraw();
    return 1;
}
