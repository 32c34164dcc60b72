#include "house/house_editor.h"

#include "editing/shared_tools.h"
#include "house/analysis/house_analysis.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "labview/primitives.h"
#include "model/editor_port.h"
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

// A tool's row: the canvas pointer, the page of 家电选择夹, the colour bar of that page with its
// pointer, and the hint written into the hint box (unset: the box keeps its text).
CanvasTool Row(ToolId id, int pointer, int page, const char* bar, int barPointer, const char* prompt) {
    CanvasTool t;
    t.id = id;
    t.word = ToolWord(id);
    t.pointer = pointer;
    t.panelPage = page;
    t.colourBar = bar;
    t.colourBarPointer = barPointer;
    t.colourBarHint = kBrushHint;
    if (prompt) t.prompt = [text = std::string(prompt)](EditorContext&) { return text; };
    return t;
}

// A drawing tool keeps a colour picked from a bar for its next item.
void KeepsPickedColour(CanvasTool& t, const char* hint) {
    t.keepsToolOnColourPick = true;
    t.colourBarHint = hint;
}

// In the order the move and the release serve gestures: the wire in progress, the pen stroke,
// the select tool's grabs, the arrow; then the tools whose gestures end with their press.
List<CanvasTool> HouseTools() {
    CanvasTool wire = Row(ToolId::Wire, PointerArrow, 0, "元件", PointerArrow, kWireHint);
    KeepsPickedColour(wire, "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。");
    wire.press = PressHouseWireTool;
    wire.move = MoveHouseWireInProgress;
    wire.rightPress = RightPressHouseWireTool;
    wire.doubleClick = DoubleClickHouseWireTool;
    wire.cancel = CancelHouseWire;

    CanvasTool pen = Row(ToolId::Pen, PointerCross, 3, "画笔", PointerCross, "");
    KeepsPickedColour(pen, "当画笔按钮处于按下状态时，点击右下角彩条可画相应色彩的线。");
    pen.press = PressPenTool;
    pen.move = MovePenStroke;
    pen.release = ReleasePenStroke;

    CanvasTool select = Row(ToolId::Select, PointerHand, 0, "元件", PointerBrush, kSelectHint);
    select.press = PressHouseSelectTool;
    select.move = MoveHouseSelectGesture;
    select.release = ReleaseHouseSelectGesture;
    select.doubleClick = DoubleClickHouseSelectTool;

    CanvasTool arrow = Row(ToolId::Arrow, PointerArrow, 2, "箭头", PointerArrow, "");
    KeepsPickedColour(arrow, "当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。");
    arrow.chosen = [](EditorContext& e) { e.controls->drawArrowPreviews(); };
    arrow.press = PressArrowTool;
    arrow.move = MoveArrowInProgress;
    arrow.release = ReleaseArrow;

    CanvasTool annotate = Row(ToolId::Annotate, PointerIBeam, 1, "注释", PointerArrow, "");
    KeepsPickedColour(annotate, "当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。");
    annotate.press = PressAnnotationTool;
    annotate.rightPress = RightPressAnnotationTool;

    CanvasTool erase = Row(ToolId::Delete, PointerHouseEraser, 0, "元件", PointerBrush, kDeleteHint);
    erase.press = PressHouseDeleteTool;
    erase.doubleClick = DoubleClickHouseDeleteTool;

    // The colour brush and the test pen are chosen from the side panel, which stays on its page;
    // they leave the bars' pointers and the hint box alone.
    CanvasTool colour = Row(ToolId::Colour, PointerBrush, -1, "", PointerBrush, nullptr);
    colour.press = PressColourTool;

    CanvasTool testPen = Row(ToolId::TestPen, PointerArrow, -1, "", PointerArrow, nullptr);
    testPen.press = PressHouseTestPen;
    testPen.move = MoveHouseTestPen;

    CanvasTool placing = Row(ToolId::Place, PointerArrow, 0, "元件", PointerBrush, kPlacingHint);
    placing.press = PlaceHouseItem;

    return {wire, pen, select, arrow, annotate, erase, colour, testPen, placing};
}

UndoSnapshot TakeHouseUndoSnapshot() {
    UndoSnapshot s;
    s.AddText("操作文本", SerialiseExperiment(Editor::House));
    s.AddInt("当前家电元件号", HouseSelectedComponent);
    return s;
}

// The scene of a snapshot, analysed again: the analysis results are not kept in a snapshot, and
// without them the test pen would find every wire dead and a short circuit would lose its mark.
void RestoreHouseSnapshot(EditorContext& editor, const UndoSnapshot& s) {
    const int selected = s.GetInt("当前家电元件号");
    ParseExperiment(s.GetText("操作文本"), Editor::House);
    editor.gesture->lastDrawingIndex = 0;
    HouseSelectedComponent = HouseComponents.IsValidIndex(selected) ? selected : 0;
    AnalyseHousehold();
    if (HouseSelectedComponent > 0) TheLabPort.showComponentProperties(Editor::House, HouseSelectedComponent);
}

// The household's context with its window record.
struct HouseEditorContext : EditorContext {
    HouseWindowRecord window;
    HouseWindowPortRecord port;
};

HouseEditorContext MakeHouseEditor() {
    HouseEditorContext e;
    e.editor = Editor::House;
    e.scene = &HouseScene;
    e.gesture = &HouseGesture;
    e.settings = &HouseToolSettings;
    e.controls = &TheHouseControls;
    e.undo = &HouseUndoStack;
    e.kindSerials = &HouseKindSerials;
    e.selectedComponent = &HouseSelectedComponent;
    e.tools = HouseTools();
    e.takeSnapshot = TakeHouseUndoSnapshot;
    e.clearForUndo = ClearHouse;
    e.restoreSnapshot = RestoreHouseSnapshot;
    e.redraw = RedrawHouse;
    // Saved half-made, a wire's start would stand in the file's junctions naming a wire the file
    // does not hold.
    e.finishInput = [](EditorContext& ed) {
        CommitTypedText(ed);
        EndHouseWire();
    };
    e.canvasName = house_controls::kFrontCanvas;
    e.canvasSize = [] {
        const platform::Canvas& c = HouseFrontCanvas ? *HouseFrontCanvas : HouseBackCanvasRef();
        return Point{c.Width(), c.Height()};
    };
    // Annotations, arrows and pen strokes are kept relative to the grid's first node.
    e.origin = [] { return Point{HouseGridLeft, HouseGridTop}; };
    // A stroke's points are relative to the grid's first node.
    e.drawOverPicture = [](const List<Point>& points, int width, int32_t colour) {
        platform::Canvas& back = HouseBackCanvasRef();
        back.SetPenType(platform::PenSolid);
        // The stroke's points are kept from the grid origin.
        DrawPolyline(back, points, width, colour, HouseGridLeft, HouseGridTop);
        if (HouseFrontCanvas) HouseFrontCanvas->Show(back);
    };
    e.colourWireAt = ColourHouseWireAt;
    e.setColourBarPointer = [](const std::string& bar, int pointer) {
        TheHouseControls.setPointer("家电" + bar + (bar == "画笔" ? "彩条框小" : "彩条框"), pointer);
    };
    e.uncheckToolButtons = ReleaseHouseToolButtons;
    e.canvasControl = [] { return HouseControl(house_controls::kFrontCanvas); };
    e.annotationBox = [] { return HouseControl(house_controls::kAnnotationBox); };
    return e;
}

}  // namespace

EditorContext& HouseEditor() {
    static HouseEditorContext editor = MakeHouseEditor();
    return editor;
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

HouseGestureState& HouseGestureOf(EditorContext& editor) {
    return static_cast<HouseGestureState&>(*editor.gesture);
}

std::string HouseToolText() {
    return ToolWordOf(HouseToolSettings);
}
