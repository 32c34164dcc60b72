#include "model/undo.h"

#include "model/editor_port.h"
#include "model/scene.h"
#include "model/scene_text.h"

UndoStack LabUndoStack = [] {
    UndoStack lab;
    lab.takePresent = TakeLabUndoSnapshot;
    return lab;
}();
UndoStack BoardUndoStack, HouseUndoStack;

UndoSnapshot TakeLabUndoSnapshot() {
    LabDisplayState d = TheLabPort.displayState();
    UndoSnapshot s;
    s.AddText(kSnapshotSceneText, SerialiseExperiment(Editor::Lab));
    s.AddBool("灯坏效果", d.burntLampUnchanged != 0);
    s.AddBool("是否调零", d.manualZeroing != 0);
    // A selection that points nowhere would reach the panel with an index outside the list.
    s.AddInt("当前实物元件号",
             LabScene.components.IsValidIndex(LabSelectedComponent) ? LabSelectedComponent : 0);
    s.AddText("右击电表名1", d.dialMeterName1);
    s.AddText("右击电表名2", d.dialMeterName2);
    s.AddInt("当前表盘窗号", d.currentDialWindow);
    s.AddText("右击电阻箱名", d.resistanceBoxName);
    s.AddBool("有多用表窗", d.multimeterWindowOpen != 0);
    return s;
}
