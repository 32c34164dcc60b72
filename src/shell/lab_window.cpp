#include "shell/lab_window.h"

#include <vector>

#include "labedit/lab_editor.h"
#include "labedit/tool_box.h"
#include "platform/picture.h"
#include "shell/layout.h"
#include "shell/shell_port.h"
#include "shell/startup.h"

namespace {

// The lab toolbar's buttons of the form (the start-up adds "退出" as button 12): caption, tip
// and picture; an empty caption is a separator.
struct ToolbarButton {
    const char* caption;
    const char* tip;
    int picture;
};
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

// The toolbar's picture list by index; index 8 is not used by any button.
const char* const kToolbarPictures[] = {
    "lab/toolbar-00-open.svg",  "lab/toolbar-01-diagram.svg",   "lab/toolbar-02-exit.svg",
    "lab/toolbar-03-undo.svg",  "lab/toolbar-04-new.svg",       "lab/toolbar-05-save-picture.svg",
    "lab/toolbar-06-help.svg",  "lab/toolbar-07-save.svg",      "",
    "lab/toolbar-09-board.svg", "lab/toolbar-10-household.svg",
};

void FillToolbars(platform::Window& w) {
    platform::Control& bar = w.Get("实物工具条");
    std::vector<platform::Picture> pictures;
    for (const char* path : kToolbarPictures)
        pictures.push_back(*path ? platform::LoadCarriedPicture(path, 24, 24) : platform::Picture());
    bar.SetToolPictures(pictures);
    int index = 0;
    for (const ToolbarButton& b : kLabToolbar) {
        if (*b.caption)
            bar.InsertToolButton(index, b.caption, b.tip, b.picture);
        else
            bar.InsertToolSeparator(index);
        ++index;
    }
    platform::Control& menus = w.Get("菜单工具条");
    menus.InsertToolButton(0, "文件&F", "", -1);
    menus.InsertToolButton(1, "帮助&H", "", -1);
}

void OnMove(platform::Window& w, const std::string& name) {
    if (platform::Control* c = w.Find(name))
        c->handlers.mouseMove = [](const platform::MouseEvent&) { OnLabControlMouseMoved(); };
}

void BindHandlers(platform::Window& w) {
    w.Get("实物工具条").handlers.toolButton = OnLabToolbarButton;
    w.Get("菜单工具条").handlers.toolButton = [](int index) { LabShellPort.menuToolbarButton(index); };

    w.Get("实物_选择").handlers.click = OnLabSelectToolClicked;
    w.Get("实物_删除").handlers.click = OnLabDeleteToolClicked;
    w.Get("实物_导线").handlers.click = OnLabWireToolClicked;
    w.Get("实物父按钮").handlers.click = [] { OnLabToolButtonClicked(1); };
    w.Get("实物导线标签").handlers.mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnLabWireSwatchPressed();
    };
    w.Get("实物上下标签").handlers.mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnLabToolBoxScrollPressed();
    };
    w.Get("实物提示超级编辑框").handlers.mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnLabAnnotationCommitPressed();
    };
    w.Get("实物注释编辑框").handlers.mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseRight) OnLabAnnotationCommitPressed();
    };
    w.Get("实物前画板").handlers.mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnLabCanvasLeftPressed(e.x, e.y, e.keys);
    };

    // Moving the mouse from the canvas onto the controls around it abandons the canvas gesture.
    for (const char* name :
         {"实物_选择", "实物_删除", "实物_导线", "实物父按钮", "工具箱顶标签", "元件箱顶标签", "工具箱底标签",
          "元件箱底标签", "实物工具条", "实物提示超级编辑框"})
        OnMove(w, name);
    for (const char* s : {"小", "大"}) {
        for (const char* name : {"名称标签", "类别标签", "电压标签", "额流标签", "额压标签", "触点位标签",
                                 "元件说明标题标签", "实物元件说明标签", "元件设置分组框", "元件设置标签"})
            OnMove(w, std::string(name) + s);
        if (platform::Control* c = w.Find(std::string("电阻标签") + s))
            c->handlers.mouseUp = [](const platform::MouseEvent& e) {
                if (e.button == platform::MouseRight) OnLabControlMouseMoved();
            };
        // A double click on the heading of any page switches to the other panel size.
        for (const char* heading : {"元件设置标签", "注释设置标签", "画箭头设置标签", "实物画笔设置标签"})
            if (platform::Control* c = w.Find(std::string(heading) + s))
                c->handlers.doubleClick = ToggleLabPanelSize;
    }
}

}  // namespace

platform::Window* OpenLabWindow() {
    platform::Window* w = platform::CreateFormWindow(LabWindowForm());
    FillToolbars(*w);
    BindHandlers(*w);
    w->handlers.created = OnLabWindowCreated;
    w->handlers.closing = OnLabWindowDestroyed;
    w->handlers.resized = OnLabWindowResized;
    w->handlers.moved = OnLabWindowMoved;
    w->handlers.activated = OnLabWindowFocused;
    w->Show();
    return w;
}

platform::Window* LabWindow() {
    return platform::FindWindow(LabWindowName);
}

platform::Control* LabControl(const std::string& name) {
    platform::Window* w = LabWindow();
    return w ? w->Find(name) : nullptr;
}
