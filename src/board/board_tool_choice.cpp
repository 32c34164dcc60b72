// Choosing a board tool as the window shows it, and turning typed text into an annotation.
#include <array>

#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "editing/shared_tools.h"

const char kBoardSelectUsage[] =
    "选择工具用于选择元件，操作开关开合，也用于移动元件、注释文字、箭头、画笔画的线、绘图区。右击绘图区可快速"
    "切换"
    "到选择工具。";
const char kBoardWireUsage[] =
    "画导线：点击导线工具，单击元件或导线连接点，移动鼠标画线，每到导线转折点或新连接点单击确认，不单击连接点"
    "视为"
    "跨过，右击或双击可结束画线。\r\n停止画线：画线结束右击绘图区可取消导线工具，切换到选择工具。   "
    "导线颜色：画线前"
    "点击右下角彩条可预设导线颜色。";
const char kBoardDeleteUsage[] =
    "删除工具用法：单击某元件、导线、注释、箭头、画笔画的线，可将其删除。双击空白处可删除所有导线、注释文字、"
    "箭头、"
    "画笔画的线。\r\n取消删除工具：在绘图区空白处右击鼠标可切换到选择工具。";
const char kBoardPlacingUsage[] =
    "放置元件：点击元件按钮，移动鼠标到绘图区点击，在点击处放置元件；放置毕再点击当前元件设置栏中操作项可翻转"
    "、旋转"
    "元件。\r\n停止放置：右击绘图区可停止放置，并切换到选择工具。";

namespace {

// Tool words by whole-text comparison, the first matching row applying; the last row serves
// every other word (a component kind, or "染色").
const std::array<BoardToolLook, 7> kLooks = {{
    {"箭头", 0, 2, PointerArrow, "箭头", PointerArrow, ""},
    {"注释", 1, 1, PointerIBeam, "注释", PointerArrow, ""},
    {"画笔", -1, 3, PointerCross, "画笔", PointerCross, ""},
    {"", 0, 0, PointerHand, "元件", PointerBrush, kBoardSelectUsage},
    {"导线", 0, 0, PointerArrow, "元件", PointerArrow, kBoardWireUsage},
    {"删除元素", 0, 0, PointerEraser, "元件", PointerBrush, kBoardDeleteUsage},
    {nullptr, 0, 0, PointerArrow, "元件", PointerBrush, kBoardPlacingUsage},
}};

}  // namespace

const BoardToolLook& BoardToolLookOf(const std::string& word) {
    for (const BoardToolLook& look : kLooks)
        if (look.word && word == look.word) return look;
    return kLooks.back();
}

void SelectBoardTool(const std::string& word) {
    EditorContext& editor = BoardEditor();
    EditorControls& controls = *editor.controls;
    CommitBoardAnnotation();
    const BoardToolLook& look = BoardToolLookOf(word);
    if (look.annotationEditing >= 0) editor.gesture->annotationEditing = look.annotationEditing;
    controls.setPanelPage(look.page);
    controls.setPointer(board_controls::kFrontCanvas, look.canvasPointer);
    controls.setPointer(BoardColourBarName(look.colourBar), look.colourBarPointer);
    if (&look == &kLooks.front()) controls.drawArrowPreviews();
    controls.setPrompt(look.usage);
}

void ChooseBoardTool(const std::string& word) {
    // A wire in progress ends before another tool takes the canvas: left drawing, its start would
    // stand in the junctions naming a wire that no snapshot holds, and an undo would bring that
    // junction back with its other entry alone.
    if (word != ToolWord(ToolId::Wire) && BoardGesture.wiringInProgress == 1) EndBoardWire();
    SetToolWord(*BoardEditor().settings, word);
    SelectBoardTool(word);
}

void ResetBoardTool() {
    EditorContext& editor = BoardEditor();
    EditorControls& controls = *editor.controls;
    SetToolWord(*editor.settings, "");
    controls.setRadioChecked(board_controls::kSelectRadio, 1);
    controls.setRadioChecked(board_controls::kDeleteRadio, 0);
    controls.setRadioChecked(board_controls::kWireRadio, 0);
    CommitBoardAnnotation();
    SelectBoardTool("");
    for (int k = 1; k <= BoardView().pressedButtons.Count(); ++k) controls.setToolButtonChecked(k, 0);
}

void CommitBoardAnnotation() {
    CommitAnnotation(BoardEditor());
}
