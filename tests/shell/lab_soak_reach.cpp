// What the random user reaches of each editor, as a pupil reaches it: the windows and their
// canvases, the component box's buttons and entries, the toolbar buttons and menu items a run may
// press, the side panels' controls, and the page of the panel a control lies on.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/board_editor.h"
#include "board/board_view.h"
#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "house/house_editor.h"
#include "house/house_window.h"
#include "lab_soak_parts.h"
#include "labedit/lab_editor.h"
#include "labedit/tool_box.h"
#include "labview/lab_controls.h"
#include "model/editor_state.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/window.h"
#include "shell/lab_toolbar.h"
#include "shell/lab_window.h"

namespace {

using platform::Control;

// The board's and the household's display options.
const std::vector<std::string> kBoardMenuItems = {"显示元件名", "隐藏元件名", "显示标识P", "隐藏标识P"};
const std::vector<std::string> kHouseMenuItems = {"显示元件名", "隐藏元件名"};

// The display menus' items and the file menu's items that keep the lab open (their dialogs are
// cancelled by the script); help and About are left out, as on the toolbar.
const std::vector<std::string> kMenuItems = {"开始新的实验",
                                             "打开实验文件",
                                             "保存实验文件",
                                             "背景吸管",
                                             "小面板",
                                             "大面板",
                                             "特粗",
                                             "粗",
                                             "中",
                                             "细",
                                             "显示所有元件标签",
                                             "只隐藏电源标签",
                                             "隐藏所有元件标签",
                                             "小字体",
                                             "大字体",
                                             "倾斜",
                                             "不倾斜",
                                             "仅文字提示",
                                             "文字提示加着火效果",
                                             "通电显示时钟",
                                             "不显示时钟",
                                             "显示全部标识",
                                             "只显动触头标识",
                                             "隐藏全部标识",
                                             "显示大字表名",
                                             "隐藏大字表名",
                                             "需手动调零",
                                             "已调零免操作",
                                             "灯泡发黑（默认）",
                                             "灯泡外观无变化"};

}  // namespace

namespace soak_parts {

platform::Window* Main() {
    return platform::FindWindow(lab_controls::kWindow);
}

// The table is indexed by the enum's numeric value, so its rows must stay in the order Lab, Board,
// House, and a new editor needs a row of its own. The last entries of a row are addresses of that
// editor's scene, undo stack and selection, so a caller reads their current state through the face
// although the table is built only once.
const Face& FaceOf(SoakEditor editor) {
    static const Face faces[] = {
        {lab_controls::kWindow, lab_controls::kFrontCanvas, lab_controls::kBackCanvas,
         lab_controls::kPromptBox, lab_controls::kAnnotationBox, lab_controls::kToolbar,
         lab_controls::kSelectRadio, lab_controls::kDeleteRadio, lab_controls::kWireRadio,
         lab_controls::kScrollButton, lab_controls::kToolBoxTop, Editor::Lab, &LabScene, &LabUndoStack,
         &LabSelectedComponent},
        {board_controls::kWindow, board_controls::kFrontCanvas, board_controls::kBackCanvas,
         board_controls::kPromptBox, board_controls::kAnnotationBox, board_controls::kToolbar,
         board_controls::kSelectRadio, board_controls::kDeleteRadio, board_controls::kWireRadio,
         board_controls::kScrollLabel, board_controls::kToolBoxTop, Editor::Board, &BoardScene,
         &BoardUndoStack, &BoardSelectedComponent},
        {house_controls::kWindow, house_controls::kFrontCanvas, house_controls::kBackCanvas,
         house_controls::kHintBox, house_controls::kAnnotationBox, house_controls::kToolbar,
         house_controls::kSelectRadio, house_controls::kDeleteRadio, house_controls::kWireRadio,
         house_controls::kScrollLabel, house_controls::kComponentBoxBottom, Editor::House, &HouseScene,
         &HouseUndoStack, &HouseSelectedComponent},
    };
    return faces[static_cast<int>(editor)];
}

// The window is looked up by name on each call and never kept, so a caller sees the window as it
// is now and has to allow for a null result.
platform::Window* WindowOf(SoakEditor editor) {
    return platform::FindWindow(FaceOf(editor).window);
}

EditorContext& ContextOf(SoakEditor editor) {
    switch (editor) {
        case SoakEditor::Lab:
            return LabEditor();
        case SoakEditor::Board:
            return BoardEditor();
        case SoakEditor::House:
            return HouseEditor();
    }
    return LabEditor();
}

// A box that exists but is hidden counts as closed: the result is null unless the window and the
// control are found and the control is visible.
Control* OpenAnnotationBox(SoakEditor editor) {
    platform::Window* w = WindowOf(editor);
    Control* box = w ? w->Find(FaceOf(editor).annotationBox) : nullptr;
    return box && box->Visible() ? box : nullptr;
}

Control* Canvas(SoakEditor editor) {
    platform::Window* w = WindowOf(editor);
    return w ? w->Find(FaceOf(editor).canvas) : nullptr;
}

// Without a canvas the answer is 800 by 500, so the caller still has a usable, non-zero size to
// work with.
std::pair<int, int> CanvasSize(SoakEditor editor) {
    Control* canvas = Canvas(editor);
    return canvas ? std::pair{canvas->Raster().Width(), canvas->Raster().Height()} : std::pair{800, 500};
}

platform::Rect ShownArea(SoakEditor editor) {
    Control* canvas = Canvas(editor);
    return canvas ? canvas->ShownCanvasArea() : platform::Rect{0, 0, 800, 500};
}

// The editors' button lists count from 1 and the result counts from 0, so button i of the box
// stands at index i - 1. OpenPageOf relies on this, so no button may be skipped or reordered here.
std::vector<std::pair<std::string, std::string>> PartButtons(SoakEditor editor) {
    std::vector<std::pair<std::string, std::string>> b;
    switch (editor) {
        case SoakEditor::Lab:
            for (int i = 1; i <= LabPressedButtons.Count(); ++i)
                b.emplace_back(LabPressedButtons[i].window, LabPressedButtons[i].control);
            break;
        case SoakEditor::Board:
            // The board's list holds control names alone, so its window is added here; the entries
            // of the lab and the house carry their own window.
            for (int i = 1; i <= BoardView().pressedButtons.Count(); ++i)
                b.emplace_back(board_controls::kWindow, BoardView().pressedButtons[i]);
            break;
        case SoakEditor::House:
            for (int i = 1; i <= HouseWindowState().pressedButtons.Count(); ++i)
                b.emplace_back(HouseWindowState().pressedButtons[i].window,
                               HouseWindowState().pressedButtons[i].control);
            break;
    }
    return b;
}

// The names are a reference to the editor's own list, but the scroll is a copy taken at the call.
// After anything that scrolls the box, call this again, or names and buttons no longer line up.
std::pair<const TextList&, int> ToolEntries(SoakEditor editor) {
    // Static because the pair holds a reference, which must outlive the call.
    static const TextList none;
    switch (editor) {
        case SoakEditor::Lab:
            return {LabToolNames, LabToolScroll};
        case SoakEditor::Board:
            return {BoardView().toolNames, BoardView().toolScroll};
        case SoakEditor::House:
            return {HouseWindowState().toolNames, HouseWindowState().toolScroll};
    }
    return {none, 0};
}

// Gives positions on the toolbar itself, not a renumbering, so a result can be used as a button
// index directly. With keepScene the buttons for new, open and exit are left out as well.
std::vector<int> ToolbarButtons(SoakEditor editor, bool keepScene) {
    std::vector<int> b;
    platform::Window* w = WindowOf(editor);
    Control* bar = w ? w->Find(FaceOf(editor).toolbar) : nullptr;
    if (!bar) return b;
    for (int i = 0; i < bar->ToolButtonCount(); ++i) {
        const std::string caption = bar->ToolButtonCaption(i);
        // In the lab the exit button is always left out; on the board and in the house it is
        // dropped only when the scene must be kept.
        if (caption.empty() || caption == "帮助" || (caption == "退出" && editor == SoakEditor::Lab))
            continue;
        // Positions mean different buttons on different toolbars, so each of these tests is tied
        // to its editor.
        if (editor == SoakEditor::Lab && (i == LabButtonBoard || i == LabButtonHouse)) continue;
        if (editor == SoakEditor::Board && i == kBoardEntryLab) continue;
        if (editor == SoakEditor::House && (i == kHouseEntryBoard || i == kHouseEntryLab)) continue;
        if (keepScene && (i == kNewButton || i == kOpenButton || caption == "退出")) continue;
        b.push_back(i);
    }
    return b;
}

const std::vector<std::string>& MenuItems(SoakEditor editor) {
    switch (editor) {
        case SoakEditor::Lab:
            return kMenuItems;
        case SoakEditor::Board:
            return kBoardMenuItems;
        case SoakEditor::House:
            return kHouseMenuItems;
    }
    return kMenuItems;
}

// All three lists are built on the first call, whichever editor is asked for, and never change
// afterwards. FormChain hands out pointers into them, which stay good only because the lists are
// static and constant.
const std::vector<platform::ControlForm>& PanelControls(SoakEditor editor) {
    static const auto collect = [](const platform::WindowForm& form, const std::vector<std::string>& panels) {
        std::unordered_map<std::string, std::string> parentOf;
        // The parents are mapped first, over the whole form, so that the climb below does not
        // depend on the order in which the form lists its controls.
        for (const platform::ControlForm& c : form.controls) parentOf[c.name] = c.parent;
        std::vector<platform::ControlForm> inside;
        for (const platform::ControlForm& c : form.controls) {
            auto isPanel = [&](const std::string& name) {
                return std::find(panels.begin(), panels.end(), name) != panels.end();
            };
            // The climb starts at the parent, so a panel is not counted as lying inside itself.
            // For a control in a group on a panel, it goes from the group to the panel and stops
            // after one step. A name the map lacks yields an empty parent, which ends the climb,
            // and the limit of 8 steps ends it even if the parents formed a ring.
            std::string up = c.parent;
            for (int depth = 0; depth < 8 && !up.empty() && !isPanel(up); ++depth) up = parentOf[up];
            if (isPanel(up)) inside.push_back(c);
        }
        return inside;
    };
    // The lab has a small and a large panel, and the controls of both are collected, whichever
    // size is in use.
    static const std::vector<platform::ControlForm> lab =
        collect(LabWindowForm(), {std::string(lab_controls::kPanelTabs) + lab_controls::kSmall,
                                  std::string(lab_controls::kPanelTabs) + lab_controls::kLarge});
    static const std::vector<platform::ControlForm> board =
        collect(BoardWindowForm(), {board_controls::kPanelTabs});
    static const std::vector<platform::ControlForm> house =
        collect(HouseWindowForm(), {house_controls::kPanel});
    switch (editor) {
        case SoakEditor::Lab:
            return lab;
        case SoakEditor::Board:
            return board;
        case SoakEditor::House:
            return house;
    }
    return lab;
}

}  // namespace soak_parts

using namespace soak_parts;

namespace {

// The forms of a side-panel control and of its parents in turn, up to the page the panel holds it
// on; empty for a control outside the panel.
std::vector<const platform::ControlForm*> FormChain(SoakEditor editor, const std::string& name) {
    // The panel is not in its own list of controls, so the search fails on reaching it and the
    // chain ends with the panel's direct child. For a box in a group on a page the chain is box,
    // group, page. Only the first 8 levels are followed.
    const std::vector<platform::ControlForm>& forms = PanelControls(editor);
    std::vector<const platform::ControlForm*> chain;
    std::string at = name;
    for (int depth = 0; depth < 8; ++depth) {
        const auto form = std::find_if(forms.begin(), forms.end(),
                                       [&](const platform::ControlForm& f) { return f.name == at; });
        if (form == forms.end()) break;
        chain.push_back(&*form);
        at = form->parent;
    }
    return chain;
}

// The page of the side panel a control lies on: the panel's child that holds it.
std::string PageOf(SoakEditor editor, const std::string& name) {
    // The chain runs from the control outwards, so its last form is the page; a control that is
    // itself a page gives its own name.
    const std::vector<const platform::ControlForm*> chain = FormChain(editor, name);
    return chain.empty() ? std::string() : chain.back()->name;
}

}  // namespace

namespace soak_parts {

// Returns the control only if a user could act on it now. Its own state is checked first, then
// every parent up to and including the panel, since the page's form names the panel as its parent.
// For a control outside the panel the chain is empty and only its own state counts.
Control* Reachable(platform::Window& w, SoakEditor editor, const std::string& name) {
    Control* c = w.Find(name);
    if (!c || !c->Visible() || !c->Enabled()) return nullptr;
    for (const platform::ControlForm* form : FormChain(editor, name)) {
        Control* parent = w.Find(form->parent);
        if (!parent || !parent->Visible()) return nullptr;
        // A tab control shows one page at a time, so each form's page number must be the selected
        // one at every tab level on the way up.
        if (parent->Kind() == platform::ControlTab && parent->SelectedIndex() != form->page) return nullptr;
    }
    return c;
}

}  // namespace soak_parts

// Brings up the page by the presses a user would make, so w has to be the window of the editor in
// shown_. True means the way to the page was found, not that the page was seen to open; the caller
// can ask Reachable afterwards.
bool LabSoak::OpenPageOf(platform::Window& w, const std::string& control) {
    const std::string page = PageOf(shown_, control);
    // The page of each drawing tool, on each panel size in the lab.
    auto isPage = [&](const char* labPage, const char* boardPage, const char* housePage) {
        switch (shown_) {
            case SoakEditor::Lab:
                return page == std::string(labPage) + lab_controls::kSmall ||
                       page == std::string(labPage) + lab_controls::kLarge;
            case SoakEditor::Board:
                return page == boardPage;
            case SoakEditor::House:
                return page == housePage;
        }
        return false;
    };
    // Select doubles as the mark for no drawing tool: if no page matches below, including the
    // empty page of a control outside the panel, the function gives up with false.
    ToolId tool = ToolId::Select;
    if (isPage(lab_controls::kAnnotationGroup, board_controls::kAnnotationPanel, house_controls::kPages[1]))
        tool = ToolId::Annotate;
    if (isPage(lab_controls::kArrowGroup, board_controls::kArrowPanel, house_controls::kPages[2]))
        tool = ToolId::Arrow;
    if (isPage(lab_controls::kPenGroup, board_controls::kPenPanel, house_controls::kPages[3]))
        tool = ToolId::Pen;
    // The test pen's page opens from the title of the item page.
    if (shown_ == SoakEditor::House && page == house_controls::kPages[4]) {
        // The title has to be reachable itself, so this works only while the page that holds it is
        // showing.
        Control* title = Reachable(w, shown_, "家电元件设置标签");
        if (!title) return false;
        title->SimulateMouse(Control::SimPress, 3, 3);
        title->SimulateMouse(Control::SimRelease, 3, 3);
        return true;
    }
    if (tool == ToolId::Select) return false;
    // The first try searches the box as it stands, the second after one press of the scroll
    // control. Names, scroll and buttons are read afresh each time because the press may change
    // them.
    for (int tries = 0; tries < 2; ++tries) {
        const auto [names, scroll] = ToolEntries(shown_);
        const auto buttons = PartButtons(shown_);
        for (int i = 1; i <= static_cast<int>(buttons.size()); ++i) {
            // Button i shows entry i + scroll: with a scroll of 6, button 1 stands for entry 7.
            // Near the end of the list some buttons have no entry, so the index is tested before
            // the name is read.
            if (!names.IsValidIndex(i + scroll) || names[i + scroll] != ToolWord(tool)) continue;
            const auto& [window, name] = buttons[static_cast<size_t>(i - 1)];
            if (platform::Window* owner = platform::FindWindow(window))
                if (Control* button = owner->Find(name)) button->Click();
            return true;
        }
        Control& scrollControl = w.Get(FaceOf(shown_).scroll);
        scrollControl.SimulateMouse(Control::SimPress, 2, 2);
        scrollControl.SimulateMouse(Control::SimRelease, 2, 2);
    }
    return false;
}
