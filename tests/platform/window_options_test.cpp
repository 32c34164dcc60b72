// Form options that change how windows and controls stand on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QWindow>

#include "platform/app.h"
#include "platform/screen.h"
#include "platform/widgets_qt.h"
#include "platform/window.h"

using namespace platform;

namespace {

class WindowOptionsTest : public ::testing::Test {
  protected:
    void TearDown() override {
        DestroyAllWindows();
        ProcessEvents();
    }
};

WindowForm Form(const std::string& name, const std::string& options, std::vector<ControlForm> controls = {}) {
    WindowForm f;
    f.name = name;
    f.caption = name;
    f.w = 300;
    f.h = 200;
    f.options = options;
    f.controls = std::move(controls);
    return f;
}

}  // namespace

TEST_F(WindowOptionsTest, PushLikeRadiosKeepOneGroupPerParentAndCanAllBeUnchecked) {
    Window* w = CreateFormWindow(
        Form("RadioWindow", "",
             {
                 {"选择", ControlRadio, 5, 5, 77, 24, "", "pushlike checked"},
                 {"删除", ControlRadio, 5, 30, 77, 24, "", "pushlike"},
                 {"圆钮", ControlRadio, 5, 55, 77, 24, "圆钮"},
                 {"分组框", ControlGroupBox, 100, 5, 120, 80, "分组"},
                 {"组内钮", ControlRadio, 5, 20, 77, 24, "组内", "pushlike checked", "分组框"},
             }));
    w->Show();
    Control& select = w->Get("选择");
    Control& erase = w->Get("删除");
    Control& round = w->Get("圆钮");
    Control& inner = w->Get("组内钮");
    int clicks = 0;
    erase.handlers.click = [&] { ++clicks; };

    erase.Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(erase.Checked());
    EXPECT_FALSE(select.Checked());
    EXPECT_TRUE(inner.Checked());  // another parent, another group
    erase.Click();                 // the checked member of a group stays checked
    EXPECT_TRUE(erase.Checked());

    round.SetChecked(true);  // a plain radio of the same parent is in the same group
    EXPECT_FALSE(erase.Checked());
    select.SetChecked(true);
    EXPECT_FALSE(round.Checked());

    // The program may leave the whole group unchecked, and check a member again afterwards.
    select.SetChecked(false);
    EXPECT_FALSE(select.Checked());
    EXPECT_FALSE(erase.Checked());
    EXPECT_FALSE(round.Checked());
    erase.SetChecked(true);
    EXPECT_TRUE(erase.Checked());
    erase.SetChecked(false);
    EXPECT_FALSE(erase.Checked());

    // Copies (the component box makes them) are push-like and in the group too.
    Control* copy = w->CopyControl("删除", "删除2");
    ASSERT_NE(copy, nullptr);
    copy->SetText("导线");
    EXPECT_EQ(copy->Text(), "导线");
    copy->Click();
    EXPECT_TRUE(copy->Checked());
    select.Click();
    EXPECT_FALSE(copy->Checked());
}

TEST_F(WindowOptionsTest, TabControlWithoutStripSwitchesPagesByCode) {
    Window* w = CreateFormWindow(Form("TabWindow", "",
                                      {
                                          {"有夹", ControlTab, 0, 0, 140, 180, "甲|乙"},
                                          {"无夹", ControlTab, 150, 0, 140, 180, "甲|乙", "nostrip"},
                                      }));
    w->Show();
    ProcessEvents();
    EXPECT_TRUE(w->Get("有夹").TabStripShown());
    Control& tab = w->Get("无夹");
    EXPECT_FALSE(tab.TabStripShown());
    EXPECT_EQ(tab.ItemCount(), 2);
    tab.SetSelectedIndex(1);
    EXPECT_EQ(tab.SelectedIndex(), 1);
    EXPECT_EQ(tab.Text(), "乙");
    tab.AddItem("丙");  // pages added later do not bring the strip back
    EXPECT_FALSE(tab.TabStripShown());
}

TEST_F(WindowOptionsTest, ToolWindowsBelongToTheMainWindowAndCloseWithIt) {
    Window* main = CreateFormWindow(Form("MainWindow", ""));
    main->Show();
    Window* tool = CreateFormWindow(Form("DialWindow", "fixed tool"));
    Window* plain = CreateFormWindow(Form("OtherWindow", "fixed"));
    Window* second = CreateFormWindow(Form("MeterWindow", "tool"));
    tool->Show();
    second->Show();
    EXPECT_EQ(tool->OwnerWindow(), main);
    EXPECT_EQ(second->OwnerWindow(), main);  // owned by the main window, not by another tool window
    EXPECT_EQ(main->OwnerWindow(), nullptr);
    EXPECT_EQ(plain->OwnerWindow(), nullptr);
    EXPECT_TRUE(tool->IsVisible());
    // A tool window is a window of its own: its position is on the screen, not in its owner.
    tool->MoveOuter(main->OuterBounds().left + 400, 300, 200, 100);
    EXPECT_EQ(tool->OuterBounds().left, main->OuterBounds().left + 400);

    std::vector<std::string> closed;
    main->handlers.closing = [&] { closed.push_back("main"); };
    tool->handlers.closing = [&] { closed.push_back("tool"); };
    second->handlers.closing = [&] { closed.push_back("second"); };
    main->Close();
    EXPECT_EQ(closed, (std::vector<std::string>{"main", "tool", "second"}));
    EXPECT_EQ(FindWindow("DialWindow"), nullptr);
    EXPECT_EQ(FindWindow("MeterWindow"), nullptr);
    EXPECT_EQ(FindWindow("OtherWindow"), plain);
    plain->Close();
    ProcessEvents();

    // With no main window open a tool window stays an ordinary one.
    Window* alone = CreateFormWindow(Form("LoneDialWindow", "fixed tool"));
    EXPECT_EQ(alone->OwnerWindow(), nullptr);
}

TEST_F(WindowOptionsTest, ToolWindowSurvivesItsOwnerBeingDestroyedFirst) {
    Window* main = CreateFormWindow(Form("MainWindow", ""));
    main->Show();
    Window* tool = CreateFormWindow(Form("DialWindow", "tool", {{"画板", ControlCanvas, 0, 0, 100, 50}}));
    tool->Show();
    DestroyAllWindows();  // the owner goes first; its tool window must still tear down cleanly
    ProcessEvents();
    EXPECT_EQ(FindWindow("DialWindow"), nullptr);
}

TEST_F(WindowOptionsTest, MaximisingGivesTheWindowTheAvailableArea) {
    const Rect screen{0, 0, ScreenWidth(), ScreenHeight()};  // the headless screen has no panels
    ASSERT_GT(screen.width, 300);
    for (bool beforeShow : {true, false}) {
        SCOPED_TRACE(beforeShow ? "state set before the first show" : "state set when shown");
        Window* w = CreateFormWindow(Form("BigWindow", ""));
        if (beforeShow) w->SetState(StateMaximised);
        w->Show();
        if (!beforeShow) w->SetState(StateMaximised);
        ProcessEvents();
        EXPECT_EQ(w->OuterBounds(), screen);
        EXPECT_EQ(w->State(), StateMaximised);
        w->Close();
        ProcessEvents();
    }
}

namespace {

// The headless screen's available area.
Rect Available() {
    return {0, 0, ScreenWidth(), ScreenHeight()};
}

bool Inside(const Rect& r, const Rect& area) {
    return r.left >= area.left && r.top >= area.top && r.left + r.width <= area.left + area.width &&
           r.top + r.height <= area.top + area.height;
}

}  // namespace

TEST_F(WindowOptionsTest, AMinimumSizeNeverExceedsTheScreen) {
    const Rect area = Available();
    Window* main = CreateFormWindow(Form("MainWindow", ""));
    main->SetMinimumClientSize(area.width + 42, area.height + 16);
    main->Show();
    EXPECT_EQ(main->MinimumClientWidth(), area.width);
    EXPECT_EQ(main->MinimumClientHeight(), area.height);
    // Held at its minimum, the window fills the screen and no more.
    main->SetClientSize(200, 150);
    ProcessEvents();
    EXPECT_EQ(main->OuterBounds(), area);
    // A minimum the screen has room for holds as asked.
    main->SetMinimumClientSize(300, 200);
    main->SetClientSize(100, 100);
    ProcessEvents();
    EXPECT_EQ(main->ClientBounds().width, 300);
    EXPECT_EQ(main->ClientBounds().height, 200);
}

TEST_F(WindowOptionsTest, WindowsArePlacedInsideTheAvailableArea) {
    const Rect area = Available();
    Window* main = CreateFormWindow(Form("MainWindow", ""));
    main->Show();
    Window* meter = CreateFormWindow(Form("MeterWindow", "fixed tool"));
    meter->MoveOuter(area.width - 100, -60, 300, 200);  // above and beyond the screen's edge
    meter->Show();
    ProcessEvents();
    EXPECT_TRUE(Inside(meter->OuterBounds(), area));
    meter->MoveOuter(-40, area.height - 50, 300, 200);
    EXPECT_TRUE(Inside(meter->OuterBounds(), area));
    // Where it fits, it stands where it was put.
    meter->MoveOuter(20, 30, 300, 200);
    EXPECT_EQ(meter->OuterBounds().left, 20);
    EXPECT_EQ(meter->OuterBounds().top, 30);

    WindowForm big = Form("BigWindow", "owned");
    big.x = 100;
    big.y = 100;
    big.w = area.width * 2;
    big.h = area.height * 2;
    Window* diagram = CreateFormWindow(big);
    diagram->Show();
    ProcessEvents();
    EXPECT_TRUE(Inside(diagram->OuterBounds(), area));
}

TEST_F(WindowOptionsTest, OwnedWindowsBelongToTheMainWindowAsOrdinaryWindows) {
    Window* main = CreateFormWindow(Form("MainWindow", ""));
    main->Show();
    Window* diagram = CreateFormWindow(Form("DiagramWindow", "owned"));
    diagram->Show();
    EXPECT_EQ(diagram->OwnerWindow(), main);
    // A click in the main window does not bury it: the window system keeps a window above the one
    // it is transient for only when it is of the dialog type. It is a window of its own all the
    // same, with its maximise and minimise buttons, and not modal.
    const QWidget* widget = diagram->impl()->widget;
    EXPECT_EQ(widget->windowType(), Qt::Dialog);
    ASSERT_NE(widget->windowHandle(), nullptr);
    EXPECT_EQ(widget->windowHandle()->transientParent(), main->impl()->widget->windowHandle());
    EXPECT_TRUE(widget->windowFlags().testFlags(Qt::WindowMinMaxButtonsHint));
    EXPECT_FALSE(widget->isModal());
    Window* tool = CreateFormWindow(Form("DialWindow", "tool"));
    EXPECT_EQ(tool->OwnerWindow(), main);  // the owned window is not a main window
    main->Close();
    EXPECT_EQ(FindWindow("DiagramWindow"), nullptr);
}

TEST_F(WindowOptionsTest, DialogsTakeEnterAndEscAndOpenCentredOnTheirOwner) {
    WindowForm mainForm = Form("MainWindow", "");
    mainForm.x = 40;
    mainForm.y = 30;
    mainForm.w = 500;
    mainForm.h = 400;
    Window* main = CreateFormWindow(mainForm);
    main->Show();
    ProcessEvents();
    Window* d = CreateFormWindow(Form("AskDialog", "dialog",
                                      {{"值编辑框", ControlEdit, 10, 10, 100, 20},
                                       {"确定按钮", ControlButton, 10, 40, 60, 24, "确定"},
                                       {"取消按钮", ControlButton, 80, 40, 60, 24, "取消"}}));
    std::vector<std::string> clicks;
    d->Get("确定按钮").handlers.click = [&] { clicks.push_back("ok"); };
    d->Get("取消按钮").handlers.click = [&] { clicks.push_back("cancel"); };
    d->SetDialogButtons("确定按钮", "取消按钮");
    d->Show();
    ProcessEvents();

    const Qt::WindowFlags flags = d->impl()->widget->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(d->impl()->widget->parentWidget(), main->impl()->widget.data());
    const Rect over = main->OuterBounds(), box = d->OuterBounds();
    EXPECT_NEAR(box.left + box.width / 2, over.left + over.width / 2, 1);
    EXPECT_NEAR(box.top + box.height / 2, over.top + over.height / 2, 1);

    d->Get("值编辑框").SetFocus();
    d->SimulateKey("Return");
    d->SimulateKey("Enter");
    d->SimulateKey("Esc");
    d->Get("取消按钮").SetFocus();
    d->SimulateKey("Return");  // the button with the focus
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "ok", "cancel", "cancel"}));
    EXPECT_EQ(FindWindow("AskDialog"), d);  // the handlers decide whether it closes

    // A dialog without a cancel button closes on Esc.
    d->SetDialogButtons("确定按钮");
    d->SimulateKey("Esc");
    EXPECT_EQ(FindWindow("AskDialog"), nullptr);
}

TEST_F(WindowOptionsTest, AMouseMoveOverTheBackgroundReachesTheWindow) {
    Window* w = CreateFormWindow(Form("MainWindow", "", {{"按钮", ControlButton, 10, 10, 60, 24, "按钮"}}));
    std::vector<std::pair<int, int>> moves;
    w->handlers.mouseMove = [&](const MouseEvent& e) { moves.emplace_back(e.x, e.y); };
    w->Show();
    ProcessEvents();
    QWidget* widget = w->impl()->widget;
    for (QPoint at : {QPoint(150, 120), QPoint(20, 20)}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // Over the button the move is the button's, not the background's.
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{150, 120}}));
}

TEST_F(WindowOptionsTest, TheFramesCloseButtonAsksTheWindowFirst) {
    Window* w = CreateFormWindow(Form("AskingWindow", ""));
    bool mayClose = false;
    int asked = 0, closings = 0;
    w->handlers.closeRequested = [&] { return ++asked, mayClose; };
    w->handlers.closing = [&] { ++closings; };
    w->Show();
    ProcessEvents();
    for (bool answer : {false, true}) {
        mayClose = answer;
        QCloseEvent close;
        QApplication::sendEvent(w->impl()->widget, &close);
        ProcessEvents();
        EXPECT_EQ(FindWindow("AskingWindow") != nullptr, !answer) << answer;
    }
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(closings, 1);
}
