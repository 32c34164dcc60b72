// Choosing a board tool as the window shows it, and turning typed text into an annotation.
#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "editing/shared_tools.h"
#include "junctions/grid_editor.h"

// Adjacent literals join into one text, so the breaks between them add nothing to the prompt; only
// \r\n starts a new line there.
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

void ChooseBoardTool(ToolId id, const std::string& kind) {
    ChooseGridTool(BoardEditor(), id, kind);
}

// InstallBoardPorts hands this out as TheBoardPort.resetTool.
void ResetBoardTool() {
    EditorContext& editor = BoardEditor();
    EditorControls& controls = *editor.controls;
    ChooseGridTool(editor, ToolId::Select);
    // The three radios are set one by one, so exactly one of them ends up checked.
    controls.setRadioChecked(board_controls::kSelectRadio, 1);
    controls.setRadioChecked(board_controls::kDeleteRadio, 0);
    controls.setRadioChecked(board_controls::kWireRadio, 0);
    // Rows count from 1, as in pressedButtons: with three names, rows 1, 2 and 3 are released, and
    // with an empty list nothing is touched.
    for (int k = 1; k <= BoardView().pressedButtons.Count(); ++k) controls.setToolButtonChecked(k, 0);
}

void CommitBoardAnnotation() {
    CommitAnnotation(BoardEditor());
}
