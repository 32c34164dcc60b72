// The household side panel's small controls: the colour bars, the drop-down lists of the pen and
// annotation pages, the annotation font's switches, the test pen's grips and the grid icon, the
// name box and the hint box.
#include <cmath>
#include <functional>
#include <string>

#include "editing/annotation_font.h"
#include "editing/shared_tools.h"
#include "house/house_editor.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "model/scene.h"
#include "platform/canvas/picture.h"
#include "platform/text.h"

namespace hc = house_controls;

namespace {

constexpr char kCorrectGrip[] = "对电笔图片框";
constexpr char kWrongGrip[] = "错电笔图片框";
constexpr char kLargePen[] = "大电笔图片框";
constexpr char kBoldLabel[] = "家电粗体标签";
constexpr char kItalicLabel[] = "家电倾斜标签";
constexpr char kUnderlineLabel[] = "家电下划线标签";
constexpr char kGridHint[] =
    "√图标代表显示虚线网格，双击可隐藏虚线网格并切换成？图标\r\n？图标代表隐藏虚线网格，双击可显示虚线网格并"
    "切换成√图标";

void SetVisible(const char* name, bool on) {
    if (platform::Control* c = HouseControl(name)) c->SetVisible(on);
}

void ToggleList(const char* list, const char* label) {
    platform::Control* l = HouseControl(list);
    platform::Control* b = HouseControl(label);
    if (l && b) HouseWindowPortOf(HouseEditor()).toggleDropDownList(*l, *b);
}

// The caption decides, not the font: exactly "否" turns the style on, anything else off.
void ToggleStyle(const char* label, int platform::CanvasFont::*member) {
    platform::Control* c = HouseControl(label);
    const bool on = c && c->Text() == "否";
    if (c) c->SetText(on ? "是" : "否");
    SetAnnotationFontFlag(HouseEditor(), member, on);
}

void OnPenWidthSelected() {
    platform::Control* list = HouseControl(hc::kLineWidthList);
    if (!list || list->SelectedIndex() < 0) return;
    const std::string item = list->ItemText(list->SelectedIndex());
    if (platform::Control* label = HouseControl(hc::kLineWidthLabel)) label->SetText(item);
    // Each item's value is its number; the list stays down until it loses the focus.
    HouseEditor().settings->penWidth = static_cast<int>(text::LeadingNumber(item));
}

void OnLineModeSelected() {
    platform::Control* list = HouseControl(hc::kLineModeList);
    if (!list || list->SelectedIndex() < 0) return;
    list->SetVisible(false);
    std::string& mode = HouseEditor().settings->lineMode;
    mode = list->ItemText(list->SelectedIndex());
    if (platform::Control* label = HouseControl(hc::kLineModeLabel)) label->SetText(mode);
}

void OnFontFaceSelected() {
    platform::Control* list = HouseControl(hc::kFontList);
    if (!list || list->SelectedIndex() < 0) return;
    const std::string face = list->ItemText(list->SelectedIndex());
    if (platform::Control* label = HouseControl(hc::kFontNameLabel)) label->SetText(face);
    list->SetVisible(false);
    SetAnnotationFontFace(HouseEditor(), face);
}

void OnFontSizeSelected() {
    platform::Control* list = HouseControl(hc::kFontSizeList);
    if (!list || list->SelectedIndex() < 0) return;
    const int size = static_cast<int>(std::trunc(text::LeadingNumber(list->ItemText(list->SelectedIndex()))));
    if (platform::Control* label = HouseControl(hc::kFontSizeLabel)) label->SetText(text::IntText(size));
    list->SetVisible(false);
    SetAnnotationFontSize(HouseEditor(), size);
}

// Pressing outside the box on the hint box, or right-pressing the box, ends the typing.
void EndHouseAnnotationTyping() {
    CommitTypedText(HouseEditor());
}

// The pen is put away: the item page and the select tool, and the two grips offered again.
void OnTestPenTitlePressed() {
    TheHouseControls.setPanelPage(0);
    ResetHouseTool();
    SetVisible(kLargePen, false);
    SetVisible(kCorrectGrip, true);
    SetVisible(kWrongGrip, true);
}

void OnSettingsTitlePressed() {
    TheHouseControls.setPanelPage(4);
    TheHouseControls.setPrompt("");
}

// The rename goes through the parameter dialog, which starts from the item's current label.
void OnNameBoxPressed() {
    EditorContext& editor = HouseEditor();
    const List<Component>& items = editor.scene->components;
    const int selected = *editor.selectedComponent;
    if (!items.IsValidIndex(selected)) return;
    // The rename takes a snapshot: a wire in progress ends first, or the snapshot would keep its
    // start in the junctions without the wire.
    EndGridWire(editor);
    HouseWindowPortOf(editor).openParameterDialog("修改家庭电路元件名称", items[selected].label);
}

void LeftPress(platform::Window& w, const char* name, std::function<void(int x, int y)> act) {
    if (platform::Control* c = w.Find(name))
        c->handlers.mouseDown = [act](const platform::MouseEvent& e) {
            if (e.button == platform::MouseLeft) act(e.x, e.y);
        };
}

void LeftPress(platform::Window& w, const char* name, void (*act)()) {
    LeftPress(w, name, [act](int, int) { act(); });
}

void BindLists(platform::Window& w) {
    LeftPress(w, hc::kLineWidthLabel, [] { ToggleList(hc::kLineWidthList, hc::kLineWidthLabel); });
    LeftPress(w, "家电细粗细下拉标签小", [] { ToggleList(hc::kLineWidthList, hc::kLineWidthLabel); });
    LeftPress(w, "家电线画法下拉标签小", [] { ToggleList(hc::kLineModeList, hc::kLineModeLabel); });
    LeftPress(w, hc::kFontSizeLabel, [] { ToggleList(hc::kFontSizeList, hc::kFontSizeLabel); });
    LeftPress(w, hc::kFontNameLabel, [] { ToggleList(hc::kFontList, hc::kFontNameLabel); });
    for (const char* list : {hc::kLineWidthList, hc::kLineModeList, hc::kFontList, hc::kFontSizeList})
        if (platform::Control* c = w.Find(list)) c->handlers.lostFocus = [list] { SetVisible(list, false); };
    w.Get(hc::kLineWidthList).handlers.selected = OnPenWidthSelected;
    w.Get(hc::kLineModeList).handlers.selected = OnLineModeSelected;
    w.Get(hc::kFontList).handlers.selected = OnFontFaceSelected;
    w.Get(hc::kFontSizeList).handlers.selected = OnFontSizeSelected;
}

void BindAnnotationFont(platform::Window& w) {
    LeftPress(w, kBoldLabel, ToggleHouseAnnotationBold);
    LeftPress(w, "粗体项标签", ToggleHouseAnnotationBold);
    LeftPress(w, kItalicLabel, ToggleHouseAnnotationItalic);
    LeftPress(w, kUnderlineLabel, ToggleHouseAnnotationUnderline);
    LeftPress(w, "下划线项标签", ToggleHouseAnnotationUnderline);
    platform::Control& box = w.Get(hc::kAnnotationBox);
    box.handlers.changed = [] { OnAnnotationTextChanged(HouseEditor()); };
    box.handlers.mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseRight) EndHouseAnnotationTyping();
    };
    LeftPress(w, hc::kHintBox, EndHouseAnnotationTyping);
}

void BindTestPenAndGrid(platform::Window& w) {
    w.Get(kCorrectGrip)
        .SetPicture(platform::LoadCarriedPicture("house/window/pen-grip-correct.svg", 124, 116));
    w.Get(kWrongGrip).SetPicture(platform::LoadCarriedPicture("house/window/pen-grip-wrong.svg", 124, 116));
    LeftPress(w, kCorrectGrip, OnHouseCorrectGripPressed);
    LeftPress(w, kWrongGrip, OnHouseWrongGripPressed);
    // Over the large picture the two grips are offered again; the pen stays as it is held.
    w.Get(kLargePen).handlers.mouseMove = [](const platform::MouseEvent&) {
        SetVisible(kCorrectGrip, true);
        SetVisible(kWrongGrip, true);
        SetVisible(kLargePen, false);
    };
    LeftPress(w, "家电测电笔握持标签", OnTestPenTitlePressed);
    LeftPress(w, "家电元件设置标签", OnSettingsTitlePressed);
    platform::Control& grid = w.Get(hc::kGridIcon);
    grid.handlers.doubleClick = OnHouseGridIconDoubleClicked;
    grid.handlers.mouseMove = [](const platform::MouseEvent&) { TheHouseControls.setPrompt(kGridHint); };
}

void BindColourBars(platform::Window& w) {
    // The test pen's bar picks colours but shows no hint.
    for (int k = 0; k < 5; ++k) {
        platform::Control& bar = w.Get(hc::kColourBars[k]);
        bar.handlers.mouseDown = [](const platform::MouseEvent& e) {
            if (e.button == platform::MouseLeft) PickHouseColour(e.x, e.y);
        };
        if (k != 4) bar.handlers.mouseMove = [](const platform::MouseEvent&) { ShowHouseColourBarHint(); };
    }
}

}  // namespace

void BindHousePanelHandlers(platform::Window& window) {
    BindHouseFlipLabels(window);
    BindLists(window);
    BindAnnotationFont(window);
    BindTestPenAndGrid(window);
    BindColourBars(window);
    window.Get("家电箭头调节器").handlers.spin = OnHouseArrowKindSpinnerPressed;
    window.Get("家电箭刃调节器").handlers.spin = OnHouseArrowHeadSpinnerPressed;
    window.Get("家电箭粗调节器").handlers.spin = OnHouseArrowShaftSpinnerPressed;
    LeftPress(window, hc::kNameBox, OnNameBoxPressed);
}

void ShowHouseColourBarHint() {
    ShowColourBarHint(HouseEditor());
}

void PickHouseColour(int x, int y) {
    OnHouseItemColourBarPressed(x, y);
}

void ToggleHouseAnnotationBold() {
    ToggleStyle(kBoldLabel, &platform::CanvasFont::bold);
}

void ToggleHouseAnnotationItalic() {
    ToggleStyle(kItalicLabel, &platform::CanvasFont::italic);
}

void ToggleHouseAnnotationUnderline() {
    ToggleStyle(kUnderlineLabel, &platform::CanvasFont::underline);
}

void OnHouseGridIconDoubleClicked() {
    EditorContext& editor = HouseEditor();
    HouseViewRecord& view = HouseViewOf(editor);
    view.gridShown = view.gridShown == 1 ? 0 : 1;
    if (platform::Control* c = HouseControl(hc::kGridIcon))
        c->SetPicture(platform::LoadCarriedPicture(
            view.gridShown == 1 ? "house/window/grid-tick.svg" : "house/window/grid-query.svg", 12, 12));
    editor.redraw();
}
