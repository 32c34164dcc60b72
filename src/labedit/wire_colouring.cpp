#include "labedit/wire_colouring.h"

#include "labedit/deleting.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/scene.h"

int ColourLabWireAt(int x, int y) {
    // A wider reach than deleting's: a press beside a wire colours it but would not delete it.
    const int i = LabWireWithPointNear(x, y, 15);
    if (i == 0) return 0;
    LabWires[i].colour = CurrentColour;
    TheLabPort.redrawLab(0);
    return 1;
}
