#pragma once
// The three editors' scenes and their per-editor state. They live for the whole program.
#include <cstdint>
#include <string>

#include "model/editor.h"
#include "model/records.h"

extern Scene LabScene, BoardScene, HouseScene;

// 1-based index of the selected component, 0 for none.
extern int LabSelectedComponent, BoardSelectedComponent, HouseSelectedComponent;

// Highest serial per kind slot: one member per serialSlot of the editor's kind table.
extern IntList LabKindSerials, BoardKindSerials, HouseKindSerials;

extern int LabMultimeter;          // index of the lab's "多用表1", 0 none
extern int LabHasTemperatureLamp;  // 1 while the lab holds a "温变电灯"
extern int BoardSourceIsAc;        // 1 while the board's source is a "交流电源"
extern int BoardWireSerial, HouseWireSerial;

extern std::string LabLastFolder, LabLastFile, BoardLastFolder, BoardLastFile, HouseLastFolder, HouseLastFile;

// What the routines every editor shares need of one editor: its scene, serials, selection and
// last file. The kind tables are reached by the editor's kind functions (lab_kinds.h, ...).
struct EditorDescriptor {
    Editor editor;
    Scene* scene;
    IntList* kindSerials;
    int* selectedComponent;
    std::string* lastFolder;
    std::string* lastFile;
};
const EditorDescriptor& DescriptorOf(Editor editor);

Scene& SceneOfMode(Editor mode);
// The kind's serial slot in the mode's table, 0 for a kind outside it.
int KindSerialSlot(const std::string& kind, Editor mode);
