// The board's option panels: the display preferences, the rename box, the grid box, the pen's
// two choosers and the four colour bars.
#include "board/board_editor.h"
#include "board/board_shell_port.h"
#include "board/board_tools.h"
#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "editing/drop_down_list.h"
#include "editing/shared_tools.h"
#include "editing/switch_menus.h"
#include "junctions/grid_editor.h"
#include "labview/pictures.h"
#include "model/scene.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "platform/window.h"

namespace bc = board_controls;

void SetBoardSwitch(DisplaySwitch which, int value) {
    if (RowOf(which).editor != Editor::Board) return;
    ChangeSwitch(platform::FindWindow(bc::kWindow), which, value);
    RedrawBoardWindow();
}

void ToggleBoardDropDown(const char* list, const char* label) {
    platform::Control* l = BoardControl(list);
    platform::Control* anchor = BoardControl(label);
    if (l && anchor) ToggleDropDownList(*l, *anchor);
}

void HideBoardList(const char* list) {
    if (platform::Control* l = BoardControl(list)) l->SetVisible(false);
}

void OnBoardNameBoxPressed() {
    EditorContext& editor = BoardEditor();
    if (*editor.selectedComponent <= 0) return;
    // The rename takes a snapshot: a wire in progress ends first, or the snapshot would keep its
    // start in the junctions without the wire.
    EndGridWire(editor);
    BoardShellPortOf(editor).openParameterDialog("修改手绘元件名称", 0);
}

void OnBoardGridIconDoubleClicked() {
    EditorContext& editor = BoardEditor();
    BoardViewRecord& view = BoardViewOf(editor);
    view.gridShown = view.gridShown == 1 ? 0 : 1;
    if (platform::Control* box = BoardControl(bc::kGridBox))
        box->SetPicture(BoardGridBoxPicture(view.gridShown));
    editor.redraw();
}

void OnBoardGridBoxMouseMoved() {
    BoardEditor().controls->setPrompt(
        "√图标代表显示虚线网格，双击可隐藏虚线网格并切换成？图标\r\n"
        "？图标代表隐藏虚线网格，双击可显示虚线网格并切换成√图标");
}

void OnBoardPenWidthLabelPressed() {
    ToggleBoardDropDown(bc::kPenWidthList, bc::kPenWidthLabel);
}

void OnBoardPenWidthDropLabelPressed() {
    ToggleBoardDropDown(bc::kPenWidthList, bc::kPenWidthLabel);
}

void OnBoardPenWidthSelected() {
    platform::Control* list = BoardControl(bc::kPenWidthList);
    if (!list) return;
    const int item = list->SelectedIndex();
    if (item < 0) return;  // nothing chosen
    const std::string text = list->ItemText(item);
    int32_t width = 0;
    if (text::ParseInt(text, width) == 0 || width < 1 || width > 10) return;
    // The list stays open: it closes when it loses the focus or its label is pressed again.
    if (platform::Control* label = BoardControl(bc::kPenWidthLabel)) label->SetText(text);
    BoardEditor().settings->penWidth = width;
}

void OnBoardPenWidthListLostFocus() {
    HideBoardList(bc::kPenWidthList);
}

void OnBoardLineModeLabelPressed() {
    ToggleBoardDropDown(bc::kLineModeList, bc::kLineModeLabel);
}

void OnBoardLineModeDropLabelPressed() {
    ToggleBoardDropDown(bc::kLineModeList, bc::kLineModeLabel);
}

void OnBoardLineModeSelected() {
    platform::Control* list = BoardControl(bc::kLineModeList);
    if (!list) return;
    const int item = list->SelectedIndex();
    if (item < 0) return;
    list->SetVisible(false);
    const std::string mode = list->ItemText(item);
    BoardEditor().settings->lineMode = mode;
    if (platform::Control* label = BoardControl(bc::kLineModeLabel)) label->SetText(mode);
}

void OnBoardLineModeListLostFocus() {
    HideBoardList(bc::kLineModeList);
}

void OnBoardColourBarPressed(int x, int y, int) {
    PickBoardColour(x, y);
}

void OnBoardColourBarMouseMoved() {
    ShowBoardColourBarHint();
}

void PickBoardColour(int x, int y) {
    // The bars show the palette at its own size, so the press is the palette's pixel.
    PickColour(BoardEditor(), PaletteBitmap.PixelAt(x, y));
}

void ShowBoardColourBarHint() {
    ShowColourBarHint(BoardEditor());
}
