#include "house/house_editor.h"

#include "drawing/primitives.h"
#include "editing/shared_tools.h"
#include "house/analysis/house_analysis.h"
#include "house/house_attach.h"
#include "house/house_finding.h"
#include "house/house_footprints.h"
#include "house/house_mains.h"
#include "house/house_operate.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "junctions/grid_editor.h"
#include "model/editor_port.h"
#include "model/house_kinds.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "model/undo.h"

EditorControls TheHouseControls;

namespace {

const char kSelectHint[] =
    "选择工具用于选择元件，操作开关开合，也用于移动元件、注释文字、箭头、画笔画的线、作图区。右击作图区可快速"
    "切换到"
    "选择工具。";
const char kWireHint[] =
    "画导线：点击导线工具，单击元件或导线连接点，移动鼠标画线，每到导线转折点或新连接点单击确认，不单击连接点"
    "视为跨"
    "过，右击或双击可结束画线。\r\n停止画线：画线结束右击作图区可取消导线工具，切换到选择工具。   "
    "导线颜色：画线前点击右下角彩条可预设导线颜色。";
const char kDeleteHint[] =
    "删除工具用法：单击某元件、导线、注释、箭头、画笔画的线，可将其删除。双击空白处可删除所有导线、注释文字、"
    "箭头、画"
    "笔画的线。\r\n取消删除工具：在作图区空白处右击鼠标可切换到选择工具。";
const char kPlacingHint[] =
    "放置元件：点击元件按钮，移动鼠标到作图区点击，在点击处放置元件；放置毕再点击当前元件设置栏中操作项可翻转"
    "、旋转"
    "元件。\r\n停止放置：右击作图区可停止放置，并切换到选择工具。";
const char kBrushHint[] =
    "颜料刷子用法： 用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头、画笔画的线可更改其颜色。\r\n"
    "取消颜料刷子： 在作图区右击鼠标可切换到选择工具。";

UndoSnapshot TakeHouseUndoSnapshot() {
    UndoSnapshot s;
    s.AddText(kSnapshotSceneText, SerialiseExperiment(Editor::House));
    s.AddInt("当前家电元件号", HouseSelectedComponent);
    return s;
}

// What follows the scene read from a snapshot: the selection, the analysis (its results are not
// kept in a snapshot, and without them the test pen would find every wire dead and a short
// circuit would lose its mark) and the panel, emptied when the selection it showed went.
void FollowRestoredHousehold(EditorContext& editor, const UndoSnapshot& s, int selectedBefore) {
    const int selected = s.GetInt("当前家电元件号");
    editor.gesture->lastDrawingIndex = 0;
    HouseSelectedComponent = HouseScene.components.IsValidIndex(selected) ? selected : 0;
    AnalyseHousehold();
    if (HouseSelectedComponent > 0)
        TheLabPort.showComponentProperties(Editor::House, HouseSelectedComponent);
    else if (selectedBefore > 0)
        GridRulesOf(editor).emptyPropertyPanel(editor);
}

// A meter's disc and counter turn while the household is open: how far they turned stays with a
// step taken back.
void KeepMeterTurning(const Component& now, Component& restored) {
    if (HouseKindOf(restored.kind) != HouseKind::Meter) return;
    // The disc's place, its turns towards the next digit and the counter's digit.
    restored.ratedCurrent = now.ratedCurrent;
    restored.ratedVoltage = now.ratedVoltage;
    restored.voltage = now.voltage;
}

void RestoreHouseSnapshot(EditorContext& editor, const UndoSnapshot& s) {
    ParseExperiment(s.GetText(kSnapshotSceneText), Editor::House);
    FollowRestoredHousehold(editor, s, 0);
}

// A refused step taken back: the household is not emptied, so its panels, boxes and prompt stay.
void TakeBackHouseStep(EditorContext& editor, const UndoSnapshot& present) {
    const int selectedBefore = HouseSelectedComponent;
    RestGridGesture(editor);
    PutBackPresentScene(editor, present, KeepMeterTurning);
    FollowRestoredHousehold(editor, present, selectedBefore);
}

// The household's context with its window record and its way up to the other windows.
struct HouseEditorContext : GridEditorContext {
    HouseEditorContext();
    HouseViewRecord view;
    HouseWindowRecord window;
    HouseWindowPortRecord port;
};

// The property panel shows nothing once its item is gone.
void EmptyHousePropertyPanel(EditorContext& editor) {
    editor.controls->setTwinText(house_controls::kItemHelp, "");
    editor.controls->setTwinText(house_controls::kNameBox, "");
    editor.controls->setTwinText(house_controls::kKindBox, "");
}

GridRules HouseRules() {
    return {
        .grid = HouseGrid,
        // An item covers the block of its kind, whatever way it is turned.
        .footprint = HouseItemFootprint,
        .dropBlock =
            [](const Component& item) {
                return Point{item.aux1, item.aux2};
            },
        .terminalAt = HouseTerminalAtPoint,
        // The delete tool takes a wire whose line passes within 5 pixels of the press.
        .wireToDelete =
            [](const Scene& scene, const GridGeometry& grid, int x, int y) {
                int index = 0;
                FindHouseWireNear(scene.wires, grid, x, y, 5, &index);
                return index;
            },
        .attach = AttachHouseComponent,
        .detach = DetachHouseComponent,
        .glyphAtDragStart = {},
        .glyphAfterMove = HouseGlyphAfterMove,
        .pressOperates = PressHouseTestButton,
        .doubleClickOperates = OperateHouseItem,
        .freeSlot = [](EditorContext& e, const Component& item) { FreeHouseMainsSlot(*e.kindSerials, item); },
        .emptyPropertyPanel = EmptyHousePropertyPanel,
        .afterChange = [](EditorContext&) { AnalyseHousehold(); },
        .noEndOnStart = true,
        .resetTool = [](EditorContext&) { ResetHouseTool(); },
    };
}

void SetUpHouseEditor(HouseEditorContext& e) {
    // The test pen and its move go before placing.
    CanvasTool testPen;
    testPen.id = ToolId::TestPen;
    testPen.word = ToolWord(ToolId::TestPen);
    testPen.pointer = PointerArrow;
    testPen.panelPage = -1;
    testPen.colourBar.clear();
    testPen.colourBarPointer = PointerArrow;
    testPen.colourBarHint = kBrushHint;
    testPen.press = PressHouseTestPen;
    testPen.move = MoveHouseTestPen;
    // The shared context's own fields, named once here; the grid editor makes the rest.
    e.editor = Editor::House;
    e.scene = &HouseScene;
    e.controls = &TheHouseControls;
    e.undo = &HouseUndoStack;
    e.kindSerials = &HouseKindSerials;
    e.selectedComponent = &HouseSelectedComponent;
    e.takeSnapshot = TakeHouseUndoSnapshot;
    e.clearForUndo = ClearHouse;
    e.restoreSnapshot = RestoreHouseSnapshot;
    e.takeBackStep = TakeBackHouseStep;
    e.canvasName = house_controls::kFrontCanvas;
    e.setColourBarPointer = [](const std::string& bar, int pointer) {
        TheHouseControls.setPointer("家电" + bar + (bar == "画笔" ? "彩条框小" : "彩条框"), pointer);
    };
    e.uncheckToolButtons = ReleaseHouseToolButtons;
    SetUpGridEditor(
        e, {.parts = {.rules = HouseRules(), .looks = HouseSceneLooks(), .wireSerial = &HouseWireSerial},
            .tools = {.selectUsage = kSelectHint,
                      .wireUsage = kWireHint,
                      .deleteUsage = kDeleteHint,
                      .placingUsage = kPlacingHint,
                      .brushHint = kBrushHint,
                      .eraserPointer = PointerHouseEraser,
                      .place = PlaceHouseItem,
                      .ownTools = {testPen}},
            .annotationBoxName = house_controls::kAnnotationBox,
            .control = HouseControl});
}

HouseEditorContext::HouseEditorContext() {
    SetUpHouseEditor(*this);
}

}  // namespace

EditorContext& HouseEditor() {
    static HouseEditorContext editor;
    return editor;
}

void ResetHouseEditorState() {
    ResetGridEditorState(HouseEditor());
}

HouseViewRecord& HouseViewOf(EditorContext& editor) {
    return static_cast<HouseEditorContext&>(editor).view;
}

HouseViewRecord& HouseView() {
    return HouseViewOf(HouseEditor());
}

HouseWindowRecord& HouseWindowState() {
    return static_cast<HouseEditorContext&>(HouseEditor()).window;
}

HouseWindowPortRecord& HouseWindowPortOf(EditorContext& editor) {
    return static_cast<HouseEditorContext&>(editor).port;
}

int HouseToolCount() {
    return HouseWindowState().toolPictures.Count();
}

std::string HouseToolText() {
    return ToolWordOf(*HouseEditor().settings);
}
