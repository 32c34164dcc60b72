#include "model/scene.h"

#include "model/board_kinds.h"
#include "model/house_kinds.h"
#include "model/lab_kinds.h"
#include "platform/fatal.h"

Scene LabScene, BoardScene, HouseScene;

List<Component>& LabComponents = LabScene.components;
List<Wire>& LabWires = LabScene.wires;
List<Annotation>& LabAnnotations = LabScene.annotations;
List<Arrow>& LabArrows = LabScene.arrows;
List<PenDrawing>& LabPenDrawings = LabScene.penDrawings;
List<Component>& BoardComponents = BoardScene.components;
List<Wire>& BoardWires = BoardScene.wires;
List<Junction>& BoardJunctions = BoardScene.junctions;
List<Annotation>& BoardAnnotations = BoardScene.annotations;
List<Arrow>& BoardArrows = BoardScene.arrows;
List<PenDrawing>& BoardPenDrawings = BoardScene.penDrawings;
List<Component>& HouseComponents = HouseScene.components;
List<Wire>& HouseWires = HouseScene.wires;
List<Junction>& HouseJunctions = HouseScene.junctions;
List<Annotation>& HouseAnnotations = HouseScene.annotations;
List<Arrow>& HouseArrows = HouseScene.arrows;
List<PenDrawing>& HousePenDrawings = HouseScene.penDrawings;

int LabSelectedComponent = 0, BoardSelectedComponent = 0, HouseSelectedComponent = 0;

namespace {
IntList Zeros(int n) {
    IntList l;
    for (int i = 0; i < n; ++i) l.Append(0);
    return l;
}
}  // namespace

IntList LabKindSerials = Zeros(18), BoardKindSerials = Zeros(15), HouseKindSerials = Zeros(15);

int LabMultimeter = 0;
int LabHasTemperatureLamp = 0;
int BoardSourceIsAc = 0;
int BoardWireSerial = 0, HouseWireSerial = 0;

std::string LabLastFolder, LabLastFile, BoardLastFolder, BoardLastFile, HouseLastFolder, HouseLastFile;

Scene& SceneOfMode(int mode) {
    switch (mode) {
        case 1:
            return LabScene;
        case 2:
            return BoardScene;
        case 3:
            return HouseScene;
        default:
            platform::FatalListIndex();
    }
}

int KindSerialSlot(const std::string& kind, int mode) {
    switch (mode) {
        case 1: {
            const LabKindRow* row = FindLabKindRow(kind);
            return row ? row->serialSlot : 0;
        }
        case 2: {
            const BoardKindRow* row = FindBoardKindRow(kind);
            return row ? row->serialSlot : 0;
        }
        case 3: {
            const HouseKindRow* row = FindHouseKindRow(kind);
            return row ? row->serialSlot : 0;
        }
        default:
            return 0;
    }
}
