/*
 * Holds the state of the three editors as globals and gives shared routines one way to reach it.
 * DescriptorOf picks an editor's row of pointers, and SceneOfMode follows that row to the scene,
 * so both see the globals themselves and not copies. KindSerialSlot goes instead to the editor's
 * own kind table.
 */
#include "model/scene.h"

#include "model/board_kinds.h"
#include "model/house_kinds.h"
#include "model/lab_kinds.h"
#include "platform/fatal.h"

Scene LabScene, BoardScene, HouseScene;

int LabSelectedComponent = 0, BoardSelectedComponent = 0, HouseSelectedComponent = 0;

namespace {
// Appends n zeros to an empty list; n of 0 or less leaves it empty.
IntList Zeros(int n) {
    IntList l;
    for (int i = 0; i < n; ++i) l.Append(0);
    return l;
}
}  // namespace

// One slot per serialSlot of each editor's kind table.
IntList LabKindSerials = Zeros(LabKindSerialSlotCount()),
        BoardKindSerials = Zeros(BoardKindSerialSlotCount()),
        HouseKindSerials = Zeros(HouseKindSerialSlotCount());

int LabMultimeter = 0;
int LabHasTemperatureLamp = 0;
int BoardSourceIsAc = 0;
int BoardWireSerial = 0, HouseWireSerial = 0;

std::string LabLastFolder, LabLastFile, BoardLastFolder, BoardLastFile, HouseLastFolder, HouseLastFile;

const EditorDescriptor& DescriptorOf(Editor editor) {
    // Rows must stand in EditorNumber order, because the lookup takes row number - 1: editor
    // number 2 reads kEditors[1].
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
        // An editor value outside the three gives 0 here, the same answer as an unknown kind,
        // while DescriptorOf calls FatalListIndex.
        default:
            return 0;
    }
}
