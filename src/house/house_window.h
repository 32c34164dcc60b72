#pragma once
// The household window 家庭电路: its form, its start-up and closing, its layout, its toolbars
// and menus. It is created anew at each opening and its scene goes with it when it closes.
#include <string>

#include "model/display_switches.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/hook.h"
#include "platform/window.h"

namespace house_controls {
constexpr char kWindow[] = "HouseWindow";
constexpr char kMenuToolbar[] = "家电菜单工具条";
constexpr char kToolbar[] = "家电工具条";
constexpr char kSelectRadio[] = "家电_选择";
constexpr char kDeleteRadio[] = "家电_删除";
constexpr char kWireRadio[] = "家电_导线";
constexpr char kWireSwatch[] = "家电导线标签";
constexpr char kFirstToolButton[] = "家电父按钮";
constexpr char kScrollLabel[] = "家电上下标签";
constexpr char kComponentBoxBottom[] = "元件箱底标签";
constexpr char kComponentBoxTop[] = "元件箱顶标签";
constexpr char kBackCanvas[] = "家电后画板";
constexpr char kFrontCanvas[] = "家电前画板";
constexpr char kAnnotationBox[] = "家电注释编辑框";
constexpr char kHintBox[] = "家电提示超级编辑框";
constexpr char kPanel[] = "家电选择夹";
constexpr char kKindBox[] = "家电类别编辑框";
constexpr char kNameBox[] = "家电名称编辑框";
constexpr char kItemHelp[] = "家电元说明标签";
// The usage texts of the five pages (item, annotation, arrow, pen, test pen).
inline const char* const kUsageTexts[5] = {kItemHelp, "家电注释说明标签", "家电箭头说明标签",
                                           "家电画笔说明标签", "家电元说明标签1"};
constexpr char kGridIcon[] = "家电问对框";
constexpr char kArrowPreview[] = "家电箭头画板";
constexpr char kArrowHeadBox[] = "家电箭刃编辑框";
constexpr char kArrowShaftBox[] = "家电箭柄编辑框";
constexpr char kFontList[] = "家电字体名列表框";
constexpr char kFontNameLabel[] = "家电字体名标签";
constexpr char kFontSizeList[] = "家电字体大小列表框";
constexpr char kFontSizeLabel[] = "家电字体大小标签";
constexpr char kLineWidthList[] = "家电线粗细列表框小";
constexpr char kLineWidthLabel[] = "家电线粗细标签小";
constexpr char kLineModeList[] = "家电线画法列表框小";
constexpr char kLineModeLabel[] = "家电线画法标签小";
constexpr char kMeterTimer[] = "电能表时钟";
// The five pages of 家电选择夹 and their colour bars, page by page.
inline const char* const kPages[5] = {"家电元件分组框", "家电注释分组框", "家电箭头分组框",
                                      "家电画笔分组框小", "家电电笔分组框"};
inline const char* const kColourBars[5] = {"家电元件彩条框", "家电注释彩条框", "家电箭头彩条框",
                                           "家电画笔彩条框小", "家电电笔彩条框"};
// The two menus, popped up from the menu toolbar.
constexpr char kFileMenu[] = "文件&F";
constexpr char kHelpMenu[] = "帮助&H";
}  // namespace house_controls

// What the household window reaches of the windows above it. The record is part of the
// household's editor (HouseWindowPortOf(HouseEditor())); the main window fills it at start-up.
// Unset, its hooks do nothing.
struct HouseWindowPortRecord {
    Hook<void()> openBoardWindow;
    // The main window back in front, restored to its last state when it was minimised.
    Hook<void()> bringLabBack;
    Hook<void()> openHelp;
    Hook<void(platform::Control& list, const platform::Control& label)> toggleDropDownList;
    // The parameter dialog, modal, with a request word and the text it starts from.
    Hook<void(const std::string& request, const std::string& text)> openParameterDialog;
    // How much wider and taller than the design's the frame the window system draws is, as the
    // main window measured it at start-up: the layout takes it off.
    Hook<int()> frameExtraWidth, frameExtraHeight;
};
struct EditorContext;
HouseWindowPortRecord& HouseWindowPortOf(EditorContext& editor);

platform::WindowForm HouseWindowForm();
// Fills the model's household port (clear, reset the tool, analyse, redraw, the canvas picture).
void InstallHouseEditPort();
// The household window, created and shown (the open one as it is); nullptr when it cannot be made.
platform::Window* OpenHouseWindow();
platform::Window* HouseWindow();
platform::Control* HouseControl(const std::string& name);
// Asks for the household's drawing through its window (platform::Window::RedrawSoon): the whole
// household painted on the back canvas from the household lists, gesture state and display
// switches, the grid recomputed from the canvas size, and shown on the front canvas. Without a
// window (the render tool, tests of the drawing alone) nothing can wait: drawn at once.
void RedrawHouseWindow();
// Makes the household's drawing that window's drawing (`handlers.redraw`); nothing else reaches it.
void BindHouseDrawing(platform::Window& window);
// The pointer the tools last gave a control of the window (0: the form's own).
int HousePointerOf(const std::string& control);

void OnHouseWindowCreated();
void OnHouseWindowDestroyed();

// --- Layout (house_window_layout.cpp). ---
// The least outer size the window keeps.
inline constexpr int kHouseMinimumWidth = 840, kHouseMinimumHeight = 648;
void OnHouseWindowMoved();
void OnHouseWindowResized();
void LayoutHousePalette();

// --- Toolbars and menus (house_toolbar.cpp). ---
enum HouseToolbarButton {
    HouseButtonNew = 1,
    HouseButtonOpen = 2,
    HouseButtonSave = 3,
    HouseButtonUndo = 4,
    HouseButtonPicture = 6,
    HouseButtonBoard = 7,
    HouseButtonLab = 8,
    HouseButtonHelp = 10,
    HouseButtonExit = 11,
};
void OnHouseToolbarButton(int index);
void OnHouseMenuToolbarButton(int index);
void OnHouseNewMenu();
void OnHouseOpenFileMenu();
void OnHouseSaveFileMenu();
void OnHouseHelpMenu();
// A display switch of the household set as its menu item sets it: held in SwitchValues, shown by
// the checks, stored at once and drawn.
void SetHouseSwitch(DisplaySwitch which, int value);
// Adds the two menus to the window.
void BuildHouseMenus(platform::Window& window);

// --- The one-call handlers of the panel. ---
void OnHouseLineStyleLabelPressed();
void OnHouseItalicRowLabelPressed();
void OnHouseItemColourBarPressed(int x, int y);
void OnHouseFontSizeDropLabelPressed();
void OnHouseFontNameDropLabelPressed();
