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

// One slot per serialSlot of the lab's and the board's kind tables. The household's list has 15
// slots, four of them beyond its table's and never placed into.
IntList LabKindSerials = Zeros(LabKindSerialSlotCount()),
        BoardKindSerials = Zeros(BoardKindSerialSlotCount()), HouseKindSerials = Zeros(15);

int LabMultimeter = 0;
int LabHasTemperatureLamp = 0;
int BoardSourceIsAc = 0;
int BoardWireSerial = 0, HouseWireSerial = 0;

std::string LabLastFolder, LabLastFile, BoardLastFolder, BoardLastFile, HouseLastFolder, HouseLastFile;

const EditorDescriptor& DescriptorOf(Editor editor) {
    static const EditorDescriptor kEditors[] = {
        {Editor::Lab, &LabScene, &LabKindSerials, &LabSelectedComponent, &LabLastFolder, &LabLastFile},
        {Editor::Board, &BoardScene, &BoardKindSerials, &BoardSelectedComponent, &BoardLastFolder,
         &BoardLastFile},
        {Editor::House, &HouseScene, &HouseKindSerials, &HouseSelectedComponent, &HouseLastFolder,
         &HouseLastFile},
    };
    const int n = EditorNumber(editor);
    if (n < 1 || n > 3) platform::FatalListIndex();
    return kEditors[n - 1];
}

Scene& SceneOfMode(Editor mode) {
    return *DescriptorOf(mode).scene;
}

int KindSerialSlot(const std::string& kind, Editor mode) {
    switch (mode) {
        case Editor::Lab: {
            const LabKindRow* row = FindLabKindRow(kind);
            return row ? row->serialSlot : 0;
        }
        case Editor::Board: {
            const BoardKindRow* row = FindBoardKindRow(kind);
            return row ? row->serialSlot : 0;
        }
        case Editor::House: {
            const HouseKindRow* row = FindHouseKindRow(kind);
            return row ? row->serialSlot : 0;
        }
        default:
            return 0;
    }
}
