#include "labedit/lab_tools.h"
#include "model/scene.h"

int IsLabEmpty() {
    return LabComponents.IsEmpty() && LabWires.IsEmpty() && LabArrows.IsEmpty() && LabAnnotations.IsEmpty()
               ? 1
               : 0;
}
