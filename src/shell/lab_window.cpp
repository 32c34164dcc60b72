/*
 * Creates the main window from its form and connects the controls' events to the functions of the
 * toolbar, tool box, canvas and panels. OpenLabWindow builds the window, fills the toolbar, binds
 * the controls' handlers, sets the window's own handlers and shows it last. No lab state is kept
 * here: a handler passes on what its function needs, such as a position, the keys or a control.
 * The two panels hold the same controls under names ending in a size suffix, so their binding runs
 * once for each suffix.
 */
#include "shell/lab_window.h"

#include <vector>

#include "editing/editor_toolbar.h"
#include "labedit/colour_bars.h"
#include "labedit/lab_annotation_font.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "labedit/tool_box.h"
#include "labview/lab_controls.h"
#include "labview/redraw.h"
#include "platform/app.h"
#include "platform/canvas/picture.h"
#include "shell/arrow_settings.h"
#include "shell/drop_downs.h"
#include "shell/lab_menus.h"
#include "shell/lab_toolbar.h"
#include "shell/layout.h"
#include "shell/panel_locks.h"
#include "shell/parameter_launchers.h"
#include "shell/shell_port.h"
#include "shell/startup.h"

namespace {

// The lab toolbar's buttons of the form (the start-up adds "退出" as button 12): caption, tip
// and picture; an empty caption is a separator.
const ToolbarButton kLabToolbar[] = {
    {"", "", -1},
    {"开始", "清空并开始新的试验", 4},
    {"打开", "打开试验文件", 0},
    {"保存", "保存试验文件", 7},
    {"后退", "后退一步", 3},
    {"", "", -1},
    {"存图片", "保存当前图片", 5},
    {"电路图", "生成简化电路图", 1},
    {"手绘板", "电路图手绘板", 9},
    {"家用电", "家庭电路", 10},
    {"", "", -1},
    {"帮助", "详细使用帮助", 6},
};

}  // namespace

// Index 8 is not used by any button.
const char* const LabToolbarPictures[11] = {
    "lab/toolbar-00-open.svg",  "lab/toolbar-01-diagram.svg",   "lab/toolbar-02-exit.svg",
    "lab/toolbar-03-undo.svg",  "lab/toolbar-04-new.svg",       "lab/toolbar-05-save-picture.svg",
    "lab/toolbar-06-help.svg",  "lab/toolbar-07-save.svg",      "",
    "lab/toolbar-09-board.svg", "lab/toolbar-10-household.svg",
};

namespace {

void FillToolbars(platform::Window& w) {
    // A row's place in kLabToolbar is the index OnLabToolbarButton receives, so the rows must keep
    // the order of LabToolbarButtonIndex, separators included. "开始" is row 1, LabButtonNew, and
    // its picture number 4 selects "lab/toolbar-04-new.svg". The twelve rows end at index 11,
    // which leaves 12 for the exit button.
    FillEditorToolbar(w.Get(lab_controls::kToolbar), LabToolbarPictures, LabToolbarPictureSize, kLabToolbar);
}

// Replaces whatever mouseMove handler the control had; a name the window does not hold is skipped.
void OnMove(platform::Window& w, const std::string& name) {
    if (platform::Control* c = w.Find(name))
        c->handlers.mouseMove = [](const platform::MouseEvent&) { OnLabControlMouseMoved(); };
}

// The annotation page's font controls, the pen page's lists and the colour bars of every page.
void BindPanelTools(platform::Window& w) {
    using Toggle = void (*)(const std::string&);
    // The names here lack their size suffix, which the loop below adds. The table is local, so the
    // handlers copy the function pointer out of it; a reference to a row would dangle once this
    // function returns.
    const struct {
        const char* value;
        const char* item;
        Toggle toggle;
    } flags[] = {
        {lab_controls::kBoldValue, lab_controls::kBoldItem, ToggleAnnotationBold},
        {lab_controls::kItalicValue, lab_controls::kItalicItem, ToggleAnnotationItalic},
        {lab_controls::kUnderlineValue, lab_controls::kUnderlineItem, ToggleAnnotationUnderline},
    };
    // The function gets the list itself, so one function serves the lists of both panels.
    const struct {
        const char* list;
        void (*apply)(platform::Control&);
    } lists[] = {
        {lab_controls::kFontSizeList, ApplyAnnotationFontSize},
        {lab_controls::kFontList, ApplyAnnotationFontFace},
        {lab_controls::kLineWidthList, ApplyLabLineWidth},
        {lab_controls::kLineModeList, ApplyLabLineStyle},
    };
    for (const char* s : {lab_controls::kSmall, lab_controls::kLarge}) {
        for (const auto& f : flags) {
            platform::Control* value = w.Find(std::string(f.value) + s);
            // Without the value label there is no caption to hand to the toggle, so its item label
            // is left unbound too.
            if (!value) continue;
            // Either label of the pair toggles, with the caption of this panel's value label.
            for (platform::Control* c : {value, w.Find(std::string(f.item) + s)})
                if (c)
                    c->handlers.mouseDown = [value, toggle = f.toggle](const platform::MouseEvent& e) {
                        // The caption is read at the press, not at binding, so the toggle gets the
                        // state shown at that moment, such as the "否" the form starts with.
                        if (e.button == platform::MouseLeft) toggle(value->Text());
                    };
        }
        for (const auto& l : lists)
            if (platform::Control* c = w.Find(std::string(l.list) + s)) {
                // A click chooses, also the item already current; the keys move the choice too.
                c->handlers.click = [c, apply = l.apply] { apply(*c); };
                c->handlers.selected = [c, apply = l.apply] { apply(*c); };
            }
        // The bars share one handler that passes the position but not the bar, so PickLabColour
        // must find out by other means which page the colour is for.
        for (const char* bar : {lab_controls::kComponentColourBar, lab_controls::kAnnotationColourBar,
                                lab_controls::kArrowColourBar, lab_controls::kPenColourBar})
            if (platform::Control* c = w.Find(std::string(bar) + s)) {
                c->handlers.mouseDown = [](const platform::MouseEvent& e) {
                    if (e.button == platform::MouseLeft) PickLabColour(e.x, e.y);
                };
                c->handlers.mouseMove = [](const platform::MouseEvent&) { ShowLabColourBarHint(); };
            }
    }
    // The annotation box exists once for both panel sizes, hence its place outside the loop.
    w.Get(lab_controls::kAnnotationBox).handlers.changed = OnLabAnnotationTextChanged;
}

void BindHandlers(platform::Window& w) {
    w.Get(lab_controls::kToolbar).handlers.toolButton = OnLabToolbarButton;
    // The menu bar's titles ("文件&F", "帮助&H") come with its menus, built at start-up.
    w.Get(lab_controls::kMenuToolbar).handlers.toolButton = OnMenuToolbarButton;

    w.Get(lab_controls::kSelectRadio).handlers.click = OnLabSelectToolClicked;
    w.Get(lab_controls::kDeleteRadio).handlers.click = OnLabDeleteToolClicked;
    w.Get(lab_controls::kWireRadio).handlers.click = OnLabWireToolClicked;
    // This binds tool button 1 alone. LayoutLabToolBox copies it for the further buttons and gives
    // each copy a click handler with its own number. A canvas 502 high has room for (502 - 160) /
    // 24 = 14 buttons.
    w.Get(lab_controls::kFirstToolButton).handlers.click = [] { OnLabToolButtonClicked(1); };
    w.Get(lab_controls::kWireSwatch).handlers.mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnLabWireSwatchPressed();
    };
    // LayoutLabToolBox shows this button only while fewer tool buttons than tools fit.
    w.Get(lab_controls::kScrollButton).handlers.mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnLabToolBoxScrollPressed();
    };
    // A left press here and a right press in the annotation box itself both commit the annotation
    // being typed.
    w.Get(lab_controls::kPromptBox).handlers.mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnLabAnnotationCommitPressed();
    };
    w.Get(lab_controls::kAnnotationBox).handlers.mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseRight) OnLabAnnotationCommitPressed();
    };
    // A reference, so that the assignments below reach the control; a copy would leave the canvas
    // without handlers.
    platform::ControlHandlers& canvas = w.Get(lab_controls::kFrontCanvas).handlers;
    canvas.mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnLabCanvasLeftPressed(e.x, e.y, e.keys);
        if (e.button == platform::MouseRight) OnLabCanvasRightPressed(e.x, e.y, e.keys);
    };
    canvas.mouseUp = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnLabCanvasLeftReleased(e.x, e.y, e.keys);
        if (e.button == platform::MouseRight) OnLabCanvasRightReleased(e.x, e.y, e.keys);
    };
    canvas.mouseMove = [](const platform::MouseEvent& e) { OnLabCanvasMouseMoved(e.x, e.y, e.keys); };
    canvas.mouseDoubleClick = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnLabCanvasDoubleClicked(e.x, e.y, e.keys);
    };
    canvas.wheel = [](const platform::MouseEvent& e) { OnLabCanvasWheel(e.notches); };
    canvas.scrolled = OnLabCanvasScrolled;

    // Moving the mouse from the canvas onto the controls around it abandons the canvas gesture.
    for (const char* name :
         {lab_controls::kSelectRadio, lab_controls::kDeleteRadio, lab_controls::kWireRadio,
          lab_controls::kFirstToolButton, lab_controls::kToolBoxTop, lab_controls::kComponentBoxTop,
          lab_controls::kToolBoxBottom, lab_controls::kComponentBoxBottom, lab_controls::kToolbar,
          lab_controls::kPromptBox})
        OnMove(w, name);
    for (const char* s : {"小", "大"}) {
        for (const char* name : {"名称标签", "类别标签", "电压标签", "额流标签", "额压标签", "触点位标签",
                                 lab_controls::kComponentHelpTitle, lab_controls::kComponentHelp,
                                 lab_controls::kComponentGroup, lab_controls::kComponentHeading})
            OnMove(w, std::string(name) + s);
        // This label is missing from the names above on purpose of its binding: here the gesture
        // is dropped when the right button is released over it, not when the mouse moves across
        // it.
        if (platform::Control* c = w.Find(std::string("电阻标签") + s))
            c->handlers.mouseUp = [](const platform::MouseEvent& e) {
                if (e.button == platform::MouseRight) OnLabControlMouseMoved();
            };
        // A double click on the heading of any page switches to the other panel size.
        for (const char* heading : {lab_controls::kComponentHeading, lab_controls::kAnnotationHeading,
                                    lab_controls::kArrowHeading, lab_controls::kPenHeading})
            if (platform::Control* c = w.Find(std::string(heading) + s))
                c->handlers.doubleClick = ToggleLabPanelSize;
    }
    BindPanelTools(w);
    BindPropertyPanelHandlers(w);
    BindParameterLaunchers(w);
}

}  // namespace

// The handlers are set before Show, so that events brought about by showing the window find them
// in place.
platform::Window* OpenLabWindow() {
    platform::Window* w = platform::CreateFormWindow(LabWindowForm());
    FillToolbars(*w);
    BindHandlers(*w);
    BindArrowSpinners(*w);
    BindLabDropDowns(*w);
    w->handlers.created = OnLabWindowCreated;
    w->handlers.closeRequested = LabMayClose;
    // The end of the desktop session asks as the main window's close button does.
    platform::SetSessionEndQuestion(MayLeaveProgram);
    w->handlers.closing = OnLabWindowDestroyed;
    // This needs the moved handler beside it: OnLabWindowResized does nothing while
    // MainWindowRestored is 0, and OnLabWindowMoved sets that to 1 after a restore and then runs
    // the layout itself.
    w->handlers.resized = OnLabWindowResized;
    w->handlers.moved = OnLabWindowMoved;
    BindLabDrawing(*w);
    // Gives the keyboard focus to the front canvas whenever the window is activated.
    w->handlers.activated = OnLabWindowFocused;
    // Leaving the canvas for the window's own background ends the canvas's gesture, as leaving
    // it for a control does.
    w->handlers.mouseMove = [](const platform::MouseEvent&) { ResetLabMouseState(); };
    w->Show();
    return w;
}

// Looks the window up by name at each call instead of keeping a pointer that would outlive it. The
// layout functions test the result for null, and new callers should do the same.
platform::Window* LabWindow() {
    return platform::FindWindow(lab_controls::kWindow);
}
