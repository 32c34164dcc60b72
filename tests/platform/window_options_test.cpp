// Form options that change how windows and controls stand on the screen.
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/screen.h"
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
