#include "platform/window.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/canvas/canvas.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/qt_bridge.h"
#include "platform/timer.h"
#include "platform/widgets_qt.h"
#include "support/ratio_child.h"

using namespace platform;

namespace {

WindowForm SampleForm() {
    WindowForm f;
    f.name = "SampleWindow";
    f.caption = "样例";
    f.w = 400;
    f.h = 300;
    f.controls = {
        {"确定按钮", ControlButton, 10, 10, 60, 24, "确定"},
        {"提示标签", ControlLabel, 80, 10, 100, 20, "提示"},
        {"数值编辑框", ControlEdit, 10, 40, 80, 20, "12"},
        {"多行编辑框", ControlEdit, 10, 70, 120, 60, "", "multiline"},
        {"字体列表框", ControlListBox, 140, 40, 100, 80, "宋体|黑体"},
        {"画法组合框", ControlComboBox, 250, 40, 100, 20, "", "list"},
        {"画板", ControlCanvas, 10, 140, 200, 100},
        {"后画板", ControlCanvas, 10, 140, 200, 100, "", "hidden"},
        {"分组框", ControlGroupBox, 220, 140, 150, 60, "分组"},
        {"选项", ControlCheck, 10, 20, 80, 20, "选项", "checked", "分组框"},
        {"选择夹", ControlTab, 220, 200, 150, 90, "元件|注释"},
        {"注释按钮", ControlButton, 10, 30, 60, 24, "注释", "", "选择夹", 1},
        {"工具条", ControlToolbar, 0, 0, 400, 30},
        {"调节钮", ControlSpinner, 380, 40, 16, 30},
    };
    return f;
}

class WindowTest : public ::testing::Test {
  protected:
    void TearDown() override {
        DestroyAllWindows();
        ProcessEvents();
    }
};

}  // namespace

TEST_F(WindowTest, ControlsAreFoundByNameWithTheirFormValues) {
    Window* w = CreateFormWindow(SampleForm());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(FindWindow("SampleWindow"), w);
    EXPECT_EQ(CreateFormWindow(SampleForm()), w);  // one window per form
    EXPECT_EQ(w->Find("没有的控件"), nullptr);
    EXPECT_EQ(w->Get("确定按钮").Text(), "确定");
    EXPECT_EQ(w->Get("数值编辑框").Text(), "12");
    EXPECT_EQ(w->Get("确定按钮").Bounds(), (Rect{10, 10, 60, 24}));
    EXPECT_EQ(w->Get("选项").Bounds(), (Rect{10, 20, 80, 20}));  // relative to its group box
    EXPECT_TRUE(w->Get("选项").Checked());
    EXPECT_FALSE(w->Get("后画板").Visible());
    EXPECT_TRUE(w->Get("画板").Visible());
    EXPECT_EQ(w->Get("画板").Raster().Width(), 200);
    EXPECT_EQ(w->Get("画板").Raster().Height(), 100);
    EXPECT_EQ(w->Get("字体列表框").ItemCount(), 2);
    EXPECT_EQ(w->Get("字体列表框").ItemText(1), "黑体");
    EXPECT_EQ(w->Get("选择夹").ItemCount(), 2);
    EXPECT_EQ(w->Caption(), "样例");
}

TEST_F(WindowTest, UnknownControlNameIsFatal) {
    Window* w = CreateFormWindow(SampleForm());
    EXPECT_EXIT(w->Get("没有的控件"), ::testing::ExitedWithCode(255), "");
}

TEST_F(WindowTest, ClickReachesTheButtonHandler) {
    Window* w = CreateFormWindow(SampleForm());
    w->Show();
    int clicks = 0;
    w->Get("确定按钮").handlers.click = [&] { ++clicks; };
    w->Get("确定按钮").Click();
    EXPECT_EQ(clicks, 1);
    w->Get("确定按钮").SetEnabled(false);
    w->Get("确定按钮").Click();  // a disabled button takes no clicks
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, CanvasReportsMouseEventsInCanvasPixels) {
    Window* w = CreateFormWindow(SampleForm());
    w->Show();
    Control& canvas = w->Get("画板");
    std::vector<std::pair<std::string, MouseEvent>> got;
    auto rec = [&](const char* what) {
        return [&got, what](const MouseEvent& e) { got.push_back({what, e}); };
    };
    canvas.handlers.mouseDown = rec("down");
    canvas.handlers.mouseMove = rec("move");
    canvas.handlers.mouseUp = rec("up");
    canvas.handlers.mouseDoubleClick = rec("double");
    canvas.handlers.wheel = rec("wheel");
    int leaves = 0;
    canvas.handlers.mouseLeave = [&] { ++leaves; };

    canvas.SimulateMouse(Control::SimPress, 37, 58, MouseLeft, KeyShift);
    canvas.SimulateMouse(Control::SimMove, 40, 60, MouseNone, KeyLeftButton | KeyCtrl);
    canvas.SimulateMouse(Control::SimRelease, 41, 61, MouseLeft);
    canvas.SimulateMouse(Control::SimDoubleClick, 41, 61, MouseLeft);
    canvas.SimulateMouse(Control::SimPress, 5, 6, MouseRight);
    canvas.SimulateMouse(Control::SimRelease, 5, 6, MouseRight);
    canvas.SimulateMouse(Control::SimWheel, 7, 8, MouseNone, 0, 2);
    canvas.SimulateMouse(Control::SimWheel, 7, 8, MouseNone, 0, -1);
    canvas.SimulateMouse(Control::SimLeave, 0, 0);

    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[0].first, "down");
    EXPECT_EQ(got[0].second.x, 37);
    EXPECT_EQ(got[0].second.y, 58);
    EXPECT_EQ(got[0].second.button, MouseLeft);
    EXPECT_EQ(got[0].second.keys, KeyLeftButton | KeyShift);
    EXPECT_EQ(got[1].first, "move");
    EXPECT_EQ(got[1].second.keys, KeyLeftButton | KeyCtrl);
    EXPECT_EQ(got[2].first, "up");
    EXPECT_EQ(got[2].second.keys, 0);  // the released button is no longer held
    EXPECT_EQ(got[3].first, "double");
    EXPECT_EQ(got[4].second.button, MouseRight);
    EXPECT_EQ(got[5].first, "up");
    EXPECT_EQ(got[5].second.button, MouseRight);
    EXPECT_EQ(got[6].first, "wheel");
    EXPECT_EQ(got[6].second.notches, 2);
    EXPECT_EQ(got[7].second.notches, -1);
    EXPECT_EQ(leaves, 1);
}

TEST_F(WindowTest, TextListAndChoiceProperties) {
    Window* w = CreateFormWindow(SampleForm());
    int changed = 0, selected = 0;
    Control& edit = w->Get("数值编辑框");
    edit.handlers.changed = [&] { ++changed; };
    edit.SetText("3.5");
    EXPECT_EQ(edit.Text(), "3.5");
    EXPECT_EQ(changed, 1);  // set by the program also reports the change
    edit.SetCaretPosition(1);
    EXPECT_EQ(edit.CaretPosition(), 1);

    Control& multi = w->Get("多行编辑框");
    multi.SetText("第一行\r\n第二行");
    EXPECT_EQ(multi.Text(), "第一行\r\n第二行");

    Control& list = w->Get("字体列表框");
    list.handlers.selected = [&] { ++selected; };
    EXPECT_EQ(list.SelectedIndex(), -1);
    list.SetSelectedIndex(1);
    EXPECT_EQ(list.SelectedIndex(), 1);
    EXPECT_EQ(list.Text(), "黑体");
    EXPECT_EQ(selected, 0);  // a choice made by the program is not an event
    list.SetSelectedIndex(7);
    EXPECT_EQ(list.SelectedIndex(), -1);
    list.SetItems(TextList{"a", "b", "c"});
    EXPECT_EQ(list.ItemCount(), 3);
    list.RemoveItem(0);
    list.RemoveItem(9);
    EXPECT_EQ(list.ItemText(0), "b");
    EXPECT_EQ(list.ItemText(5), "");

    Control& combo = w->Get("画法组合框");
    combo.AddItem("自由曲线");
    combo.AddItem("直线");
    combo.SetSelectedIndex(1);
    EXPECT_EQ(combo.Text(), "直线");
    // A choice made as the user would make it is the event.
    int comboChosen = 0;
    combo.handlers.selected = [&] { comboChosen = combo.SelectedIndex() + 1; };
    combo.ChooseItem(0);
    EXPECT_EQ(comboChosen, 1);
    list.ChooseItem(1);
    EXPECT_EQ(selected, 1);
    combo.ChooseItem(5);  // no such item
    EXPECT_EQ(combo.SelectedIndex(), 0);

    Control& tab = w->Get("选择夹");
    EXPECT_EQ(tab.SelectedIndex(), 0);
    tab.SetSelectedIndex(1);
    EXPECT_EQ(tab.SelectedIndex(), 1);
    EXPECT_EQ(tab.Text(), "注释");
}

TEST_F(WindowTest, RectangleVisibilityAndCanvasFollowsItsControl) {
    Window* w = CreateFormWindow(SampleForm());
    Control& canvas = w->Get("画板");
    canvas.SetBounds(5, 6, 321, 123);
    EXPECT_EQ(canvas.Bounds(), (Rect{5, 6, 321, 123}));
    EXPECT_EQ(canvas.Raster().Width(), 321);
    EXPECT_EQ(canvas.Raster().Height(), 123);
    canvas.SetHeight(50);
    EXPECT_EQ(canvas.Raster().Height(), 50);
    canvas.SetVisible(false);
    EXPECT_FALSE(canvas.Visible());
    // The hidden canvas copied onto the visible one.
    Control& back = w->Get("后画板");
    back.SetBounds(5, 6, 321, 50);
    back.Raster().Clear(0x0000FF00);
    canvas.Raster().CopyFrom(back.Raster());
    EXPECT_EQ(canvas.Raster().GetPixel(100, 20), 0x0000FF00);
}

// A canvas left blank (white with no raster) is painted white, and painting makes it no raster.
TEST_F(WindowTest, BlankCanvasIsPaintedWhiteWithoutARaster) {
    Window* w = CreateFormWindow(SampleForm());
    w->Show();
    Control& canvas = w->Get("画板");
    canvas.Raster().Clear(0x0000FF00);
    canvas.SetBounds(10, 140, 150, 80);  // the green kept from before, at another size
    canvas.Raster().Clear(0x00FFFFFF);
    ASSERT_TRUE(canvas.Raster().data()->Blank());
    QWidget* view = canvas.impl()->widget;
    ASSERT_NE(view, nullptr);
    const QImage pixels = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(canvas.Raster().data()->Blank());
    ASSERT_FALSE(pixels.isNull());
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            ASSERT_EQ(pixels.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

// A canvas is shown as its raster holds it, device pixel for device pixel, on a screen of every
// ratio: the view copies a tall repaint in bands of rows, which must meet without a seam. Each
// ratio other than the test's own runs in a child on an offscreen screen of that ratio.
TEST_F(WindowTest, ACanvasShowsItsRasterPixelForPixelAtEveryRatio) {
    const char* child = std::getenv("QUORVANE_WINDOW_RATIO");
    const std::vector<double> ratios = {1, 1.25, 1.5, 1.75, 2};
    if (!child) {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("quorvane-window-ratio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        for (double ratio : ratios) {
            std::ostringstream figure;
            figure << ratio;
            ExpectPassesInChildAtRatio(ratio, "QUORVANE_WINDOW_RATIO=" + figure.str(), dir.string());
        }
        std::filesystem::remove_all(dir);
        return;
    }
    WindowForm form = SampleForm();
    form.h = 600;
    for (ControlForm& c : form.controls)
        if (c.name == "画板") c.h = 400;
    Window* w = CreateFormWindow(form);
    w->Show();
    ProcessEvents();
    Control& canvas = w->Get("画板");
    QWidget* view = canvas.impl()->widget;
    ASSERT_NE(view, nullptr);
    const double ratio = view->devicePixelRatioF();
    EXPECT_DOUBLE_EQ(ratio, std::atof(child));
    // Rows and columns of their own colours, and thin lines across them, so that a row copied
    // from its neighbour's place, or twice, shows.
    Canvas& raster = canvas.Raster();
    raster.SetPixelRatio(ratio);
    raster.Clear(0x00FFFFFF);
    for (int y = 0; y < 400; y += 3) {
        raster.SetPen(PenSolid, 1, (y * 0x010203) & 0x00FFFFFF);
        raster.Line(0, y, 200, y);
    }
    for (int x = 0; x < 200; x += 7) {
        raster.SetPen(PenSolid, 1, (x * 0x030201) & 0x00FFFFFF);
        raster.Line(x, 0, x, 400);
    }
    const QImage pixels = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage held = CanvasRaster(raster).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(pixels.size(), held.size());
    int differ = 0;
    for (int y = 0; y < held.height(); ++y)
        for (int x = 0; x < held.width(); ++x) differ += pixels.pixel(x, y) != held.pixel(x, y);
    EXPECT_EQ(differ, 0) << "of " << held.width() << " x " << held.height() << " device pixels";
}

// A scrolling canvas holds a raster of at least its extent: the control shows part of it, and
// its events come in the raster's pixels, once.
TEST_F(WindowTest, ScrollingCanvasKeepsItsExtentAndFillsItsRoom) {
    WindowForm f = SampleForm();
    f.controls.push_back({"大画板", ControlCanvas, 10, 140, 200, 100, "", "scroll"});
    f.controls.push_back({"画上框", ControlEdit, 450, 20, 40, 20, "", "", "大画板"});
    Window* w = CreateFormWindow(f);
    w->Show();
    Control& canvas = w->Get("大画板");
    EXPECT_EQ(canvas.Raster().Width(), 200);  // no extent yet: the room it shows
    EXPECT_EQ(canvas.Raster().Height(), 100);
    canvas.SetCanvasExtent(500, 300);
    EXPECT_EQ(canvas.Bounds(), (Rect{10, 140, 200, 100}));
    EXPECT_EQ(canvas.Raster().Width(), 500);
    EXPECT_EQ(canvas.Raster().Height(), 300);
    canvas.Raster().SetPixel(480, 290, 0x000000FF);
    canvas.SetBounds(10, 140, 150, 80);  // smaller: the drawing stays whole
    EXPECT_EQ(canvas.Raster().Width(), 500);
    EXPECT_EQ(canvas.Raster().GetPixel(480, 290), 0x000000FF);
    canvas.SetBounds(0, 0, 600, 400);  // larger than the drawing: the raster fills the room
    EXPECT_EQ(canvas.Raster().Width(), 600);
    EXPECT_EQ(canvas.Raster().Height(), 400);
    EXPECT_EQ(canvas.Raster().GetPixel(480, 290), 0x000000FF);
    canvas.SetCanvasExtent(610, 100);  // wider than the room: a bar across takes from its height
    EXPECT_EQ(canvas.Raster().Width(), 610);
    EXPECT_LT(canvas.Raster().Height(), 400);
    EXPECT_GE(canvas.Raster().Height(), 100);

    std::vector<MouseEvent> downs;
    int wheels = 0;
    canvas.handlers.mouseDown = [&](const MouseEvent& e) { downs.push_back(e); };
    canvas.handlers.wheel = [&](const MouseEvent&) { ++wheels; };
    canvas.SimulateMouse(Control::SimPress, 420, 30, MouseLeft);
    canvas.SimulateMouse(Control::SimWheel, 420, 30, MouseNone, 0, -1);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].x, 420);
    EXPECT_EQ(downs[0].y, 30);
    EXPECT_EQ(wheels, 1);
    // Scrolled as far as its bars go, the view shows the raster's far corner, and a control on
    // the canvas moves with the raster.
    canvas.SetBounds(10, 140, 200, 100);
    EXPECT_EQ(canvas.ShownCanvasArea().left, 0);
    canvas.ScrollCanvasTo(1 << 20, 1 << 20);
    const Rect shown = canvas.ShownCanvasArea();
    EXPECT_GT(shown.left, 400);
    EXPECT_EQ(shown.left + shown.width, canvas.Raster().Width());
    EXPECT_EQ(shown.top + shown.height, canvas.Raster().Height());
    EXPECT_EQ(w->Get("画上框").ScreenBounds().left - canvas.ScreenBounds().left, 450 - shown.left);
    // A plain canvas ignores an extent.
    w->Get("画板").SetCanvasExtent(500, 300);
    EXPECT_EQ(w->Get("画板").Raster().Width(), 200);
    w->Get("画板").ScrollCanvasTo(50, 50);
    EXPECT_EQ(w->Get("画板").ShownCanvasArea(), (Rect{0, 0, 200, w->Get("画板").Raster().Height()}));
}

TEST_F(WindowTest, ToolbarSpinnerMenusAndCopiedControls) {
    Window* w = CreateFormWindow(SampleForm());
    w->Show();
    Control& bar = w->Get("工具条");
    bar.InsertToolSeparator(0);
    bar.InsertToolButton(1, "开始", "新的试验", -1);
    bar.InsertToolButton(2, "退出", "退出", 0);
    bar.InsertToolButton(1, "打开", "打开文件", -1);  // inserted before "开始"
    EXPECT_EQ(bar.ToolButtonCount(), 4);
    EXPECT_EQ(bar.ToolButtonCaption(1), "打开");
    std::vector<int> pressed;
    bar.handlers.toolButton = [&](int i) { pressed.push_back(i); };
    bar.ClickToolButton(3);
    bar.ClickToolButton(0);
    bar.ClickToolButton(9);
    EXPECT_EQ(pressed, (std::vector<int>{3, 0}));

    std::vector<int> spins;
    w->Get("调节钮").handlers.spin = [&](int d) { spins.push_back(d); };
    w->Get("调节钮").Spin(1);
    w->Get("调节钮").Spin(-3);
    EXPECT_EQ(spins, (std::vector<int>{1, -1}));

    int chosen = 0;
    w->AddMenu("文件菜单", "文件&F");
    w->AddMenu("面板菜单", "设置面板大小", "文件菜单");
    w->AddMenuItem("面板菜单", "小面板", "小面板", [&] { ++chosen; });
    w->SetMenuItemChecked("小面板", true);
    EXPECT_TRUE(w->MenuItemChecked("小面板"));
    w->TriggerMenuItem("小面板");
    EXPECT_EQ(chosen, 1);

    int clicks = 0;
    w->Get("确定按钮").handlers.click = [&] { ++clicks; };
    Control* copy = w->CopyControl("确定按钮", "确定按钮2");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(w->CopyControl("确定按钮", "确定按钮2"), nullptr);  // name taken
    copy->SetTag(2);
    copy->SetTop(60);
    EXPECT_EQ(copy->Bounds(), (Rect{10, 60, 60, 24}));
    EXPECT_EQ(copy->Text(), "确定");
    copy->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(w->Get("确定按钮2").Tag(), 2);
    w->DestroyControl("确定按钮2");
    EXPECT_EQ(w->Find("确定按钮2"), nullptr);
    ProcessEvents();
}

TEST_F(WindowTest, LifecycleHandlersAndState) {
    Window* w = CreateFormWindow(SampleForm());
    std::vector<std::string> events;
    w->handlers.created = [&] {
        events.push_back("created");
        w->SetState(StateMinimised);
    };
    w->handlers.closing = [&] {
        events.push_back("closing");
        EXPECT_NE(w->Find("画板"), nullptr);  // the controls still exist while closing
    };
    w->handlers.resized = [&] { events.push_back("resized"); };
    EXPECT_EQ(w->State(), StateNormal);
    w->Show();
    EXPECT_EQ(w->State(), StateMinimised);  // as the created handler left it
    w->Show();                              // a second show restores, and runs no second created
    EXPECT_EQ(std::count(events.begin(), events.end(), "created"), 1);
    EXPECT_EQ(w->State(), StateNormal);
    w->SetState(StateMaximised);
    EXPECT_EQ(w->State(), StateMaximised);
    w->SetState(StateNormal);
    w->SetClientSize(500, 350);
    ProcessEvents();
    EXPECT_EQ(w->ClientBounds().width, 500);
    EXPECT_EQ(w->ClientBounds().height, 350);
    EXPECT_NE(std::find(events.begin(), events.end(), "resized"), events.end());
    w->SetCaption("新标题");
    EXPECT_EQ(w->Caption(), "新标题");
    w->Close();
    EXPECT_EQ(events.back(), "closing");
    EXPECT_EQ(FindWindow("SampleWindow"), nullptr);
    ProcessEvents();
    // A new window of the same form can be opened after the old one closed.
    Window* again = CreateFormWindow(SampleForm());
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(FindWindow("SampleWindow"), again);
}

// A window's drawing waits and runs once, at the highest level asked: before the window is
// painted or takes the mouse, or at FinishRedraws, which also draws what those drawings ask for.
TEST_F(WindowTest, AskedDrawingsRunOnceBeforeTheWindowIsSeenOrUsed) {
    Window* w = CreateFormWindow(SampleForm());
    std::vector<int> drawn;
    w->handlers.redraw = [&](int level) { drawn.push_back(level); };
    w->Show();
    ProcessEvents();
    ASSERT_TRUE(w->impl()->widget->windowHandle()->isExposed());

    w->RedrawSoon(0);
    w->RedrawSoon(1);
    w->RedrawSoon(0);
    EXPECT_TRUE(drawn.empty());
    FinishRedraws();
    EXPECT_EQ(drawn, (std::vector<int>{1}));
    FinishRedraws();
    EXPECT_EQ(drawn.size(), 1u);

    // Before the window takes the mouse, what it shows is drawn.
    drawn.clear();
    Control& canvas = w->Get("画板");
    std::vector<std::string> order;
    w->handlers.redraw = [&](int) { order.push_back("drawn"); };
    canvas.handlers.mouseDown = [&](const MouseEvent&) { order.push_back("press"); };
    w->RedrawSoon();
    canvas.SimulateMouse(Control::SimPress, 5, 5);
    EXPECT_EQ(order, (std::vector<std::string>{"drawn", "press"}));

    // Before it is painted.
    order.clear();
    w->RedrawSoon();
    w->impl()->widget->repaint();
    EXPECT_EQ(order, (std::vector<std::string>{"drawn"}));

    // A drawing that asks for another window's, opened before it (the lab's for its dials): that
    // one is drawn too, once.
    order.clear();
    WindowForm second = SampleForm();
    second.name = "SecondWindow";
    Window* v = CreateFormWindow(second);
    v->handlers.redraw = [&](int) {
        order.push_back("second");
        w->RedrawSoon();
    };
    v->RedrawSoon();
    FinishRedraws();
    EXPECT_EQ(order, (std::vector<std::string>{"second", "drawn"}));
    EXPECT_FALSE(w->RedrawWaits());
    v->Close();

    // A closed window's drawing is dropped with it.
    order.clear();
    w->RedrawSoon();
    w->Close();
    FinishRedraws();
    ProcessEvents();
    EXPECT_TRUE(order.empty());
}

// A window still being set up (shown, not yet exposed) keeps its drawing for its first paint, at
// the size it then has.
TEST_F(WindowTest, AWindowNotYetExposedDrawsAtItsFirstPaint) {
    Window* w = CreateFormWindow(SampleForm());
    std::vector<int> widths;
    w->handlers.redraw = [&](int) { widths.push_back(w->ClientBounds().width); };
    w->Show();
    w->RedrawSoon();
    w->SetClientSize(380, 280);
    EXPECT_TRUE(widths.empty());
    EXPECT_TRUE(w->RedrawWaits());
    ProcessEvents();
    EXPECT_EQ(widths, (std::vector<int>{380}));
}

// What a window waits for is drawn once when the event loop next waits for events, and not before:
// a window not shown (never shown, hidden, minimised), to which no paint comes, and one on the
// screen to which none comes either (what a timer's tick asked for is seen in the same tick).
TEST_F(WindowTest, AWindowDrawsWhenTheEventLoopWaits) {
    Window* w = CreateFormWindow(SampleForm());
    int drawn = 0;
    w->handlers.redraw = [&](int) { ++drawn; };
    auto waitBriefly = [] {
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    };
    for (int state : {-1, int(StateMinimised), int(StateNormal)}) {
        SCOPED_TRACE(state);
        drawn = 0;
        if (state >= 0) {
            w->Show();
            w->SetState(state);
            ProcessEvents();
            FinishRedraws();
            drawn = 0;
        }
        w->RedrawSoon();
        w->RedrawSoon(1);
        ProcessEvents();
        EXPECT_EQ(drawn, 0);
        waitBriefly();
        EXPECT_EQ(drawn, 1);
        EXPECT_FALSE(w->RedrawWaits());
    }
}

TEST_F(WindowTest, ModalWindowReturnsWhenClosed) {
    Window* m = CreateFormWindow(SampleForm());
    bool created = false;
    m->handlers.created = [&] {
        created = true;
        m->Get("确定按钮").handlers.click = [m] { m->Close(); };
    };
    // The click arrives from the event loop while ShowModal waits, as a person's would.
    Timer later(1, nullptr);
    later.SetHandler([&] {
        later.Stop();
        m->Get("确定按钮").Click();
    });
    later.Start();
    m->ShowModal();
    EXPECT_TRUE(created);
    EXPECT_EQ(FindWindow("SampleWindow"), nullptr);
}

namespace {

// The sample window and a second one, both shown.
std::pair<Window*, Window*> ShowTwoWindows() {
    Window* main = CreateFormWindow(SampleForm());
    WindowForm second = SampleForm();
    second.name = "SecondWindow";
    second.caption = "第二";
    Window* other = CreateFormWindow(second);
    main->Show();
    other->Show();
    ProcessEvents();
    return {main, other};
}

}  // namespace

// A message box or a file dialog opens over the window that asked (the active one), else over
// the main window, never loose on the screen.
TEST_F(WindowTest, DialogsOpenOverTheAskingWindow) {
    EXPECT_EQ(detail::AskingWindowName(), "");
    auto [main, other] = ShowTwoWindows();
    main->BringToFront();
    ProcessEvents();
    EXPECT_EQ(detail::AskingWindowName(), "SampleWindow");
    other->BringToFront();
    ProcessEvents();
    EXPECT_EQ(detail::AskingWindowName(), "SecondWindow");
    other->Close();
    ProcessEvents();
    EXPECT_EQ(detail::AskingWindowName(), "SampleWindow");
}

// A window's command (a toolbar button, a menu item, its close) asks over that window: every
// dialog it opens does, also when no window is active in between, as just after a message box
// closed. Outside a command the active window asks, else the main window.
TEST_F(WindowTest, ACommandsDialogsOpenOverItsWindow) {
    ScopedScriptedDialogs scripted;
    auto [main, other] = ShowTwoWindows();
    // A question, then a file dialog opened after the question's box closed.
    auto ask = [] {
        ShowMessage("提示", "是否保存？", IconQuestion, ButtonsSaveDiscardCancel);
        detail::LeaveNoWindowActive();
        ShowOpenDialog({});
    };
    other->Get("工具条").InsertToolButton(0, "打开", "", -1);
    other->Get("工具条").handlers.toolButton = [&](int) { ask(); };
    other->AddMenu("文件", "文件");
    other->AddMenuItem("文件", "打开", "打开", ask);
    other->handlers.closeRequested = [&] {
        ask();
        return false;
    };
    main->BringToFront();
    ProcessEvents();
    detail::LeaveNoWindowActive();
    other->Get("工具条").ClickToolButton(0);
    other->TriggerMenuItem("打开");
    other->RequestClose();
    EXPECT_EQ(scripted.dialogs.owners, std::vector<std::string>(6, "SecondWindow"));

    scripted.dialogs.owners.clear();
    ShowMessage("提示", "无");
    EXPECT_EQ(scripted.dialogs.owners, std::vector<std::string>{"SampleWindow"});
}

// A text box pastes data that holds text, and nothing of data without any format, as X hands a
// paste when no program owns the clipboard (a box of several lines would end the program on it).
TEST_F(WindowTest, ATextBoxPastesOnlyDataThatHoldsText) {
    WindowForm f;
    f.name = "PasteWindow";
    f.w = 300;
    f.h = 120;
    f.controls = {
        {"单行编辑框", ControlEdit, 10, 10, 120, 20},
        {"多行编辑框", ControlEdit, 10, 40, 120, 60, "", "multiline"},
        {"富文本编辑框", ControlRichEdit, 140, 40, 120, 60},
    };
    Window* w = CreateFormWindow(f);
    w->Show();
    ProcessEvents();
    for (const char* name : {"单行编辑框", "多行编辑框", "富文本编辑框"}) {
        SCOPED_TRACE(name);
        Control& box = w->Get(name);
        box.SetText("abc");
        box.SelectText(3, 0);
        box.PasteForTests(std::nullopt);
        EXPECT_EQ(box.Text(), "abc");
        box.PasteForTests("de");
        EXPECT_EQ(box.Text(), "abcde");
    }
}

// A decimal box shows what it takes and nothing else: a key it refuses (an exponent's letter, a
// sign) leaves the text as it was and the next key goes on from there, and a pasted text it cannot
// take whole is refused whole, so that a pasted "1e3" never shows as 13 or 1.
TEST_F(WindowTest, ADecimalBoxShowsOnlyWhatItTakes) {
    Window* w = CreateFormWindow(SampleForm());
    w->Show();
    ProcessEvents();
    Control& box = w->Get("数值编辑框");
    box.SetDecimalInput(true);
    const struct {
        std::vector<std::string> keys;
        const char* shown;
    } typed[] = {
        {{"1", "e", "3"}, "13"},
        {{"2", "E", "+", "5"}, "25"},
        {{".", "5", ".", "-"}, ".5"},
    };
    for (const auto& t : typed) {
        box.SetText("");
        box.SetFocus();
        for (const std::string& key : t.keys) w->SimulateKey(key);
        EXPECT_EQ(box.Text(), t.shown);
    }
    const struct {
        const char* pasted;
        const char* shown;
    } pasted[] = {{"1e3", ""}, {"1E-3", ""}, {"1.5.2", ""}, {"2.25", "2.25"}};
    for (const auto& p : pasted) {
        SCOPED_TRACE(p.pasted);
        box.SetText("");
        box.SetFocus();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(p.pasted));
        w->SimulateKey("Ctrl+V");
        EXPECT_EQ(box.Text(), p.shown);
    }
}
