#include "labedit/control_wiring.h"

#include <gtest/gtest.h>

#include "editing/shared_tools.h"
#include "lab_fixture.h"
#include "platform/app.h"
#include "platform/window.h"

namespace {

using platform::ControlForm;

class ControlWiring : public LabTest {
  protected:
    // The base set-up must run first: it resets TheLabControls and empties LabPressedButtons, so
    // it would undo the connection and the two buttons added below.
    void SetUp() override {
        LabTest::SetUp();
        platform::WindowForm f;
        f.name = "LabWiringTestWindow";
        f.w = 600;
        f.h = 400;
        f.controls = {
            {"实物_选择", platform::ControlRadio, 5, 98, 77, 24},
            {"实物_删除", platform::ControlRadio, 5, 122, 77, 24},
            {"实物_导线", platform::ControlRadio, 5, 146, 77, 24},
            {"实物父按钮", platform::ControlRadio, 5, 220, 77, 24},
            {"实物父按钮2", platform::ControlRadio, 5, 244, 77, 24},
            {"实物选择夹小", platform::ControlTab, 400, 0, 135, 300, "元件|注释|箭头|画笔"},
            {"实物选择夹大", platform::ControlTab, 400, 0, 200, 300, "元件|注释|箭头|画笔"},
            {"实物提示超级编辑框", platform::ControlRichEdit, 90, 350, 300, 40},
            {"实物前画板", platform::ControlCanvas, 90, 30, 300, 300},
            {"实物注释编辑框", platform::ControlEdit, 120, 60, 80, 30, "", "multiline hidden"},
            {"类别编辑框小", platform::ControlEdit, 400, 320, 80, 20},
            {"类别编辑框大", platform::ControlEdit, 400, 340, 80, 20},
        };
        window_ = platform::CreateFormWindow(f);
        // A fatal failure here makes the test framework skip the test body, so Get is not called
        // on a null window there.
        ASSERT_NE(window_, nullptr);
        ConnectLabControls("LabWiringTestWindow");
        LabPressedButtons.Append({"LabWiringTestWindow", "实物父按钮"});
        LabPressedButtons.Append({"LabWiringTestWindow", "实物父按钮2"});
    }
    void TearDown() override {
        platform::DestroyAllWindows();
        platform::ProcessEvents();
        LabTest::TearDown();
    }
    platform::Control& Get(const std::string& name) { return window_->Get(name); }

    // Not owned: DestroyAllWindows in TearDown ends the window, so references from Get must not
    // outlive the test.
    platform::Window* window_ = nullptr;
};

TEST_F(ControlWiring, ToolChangesReachTheFormsControls) {
    SetToolWord(LabToolSettings, "开关");
    RefreshLabComponentButtons();
    EXPECT_FALSE(Get("实物父按钮").Checked());
    EXPECT_TRUE(Get("实物父按钮2").Checked());

    OnLabToolButtonClicked(21);  // the pen tool, with the box scrolled nowhere
    // Tab indices count from 0, so 3 is the fourth page, 画笔.
    EXPECT_EQ(Get("实物选择夹小").SelectedIndex(), 3);
    EXPECT_EQ(Get("实物选择夹大").SelectedIndex(), 3);

    Get("实物_删除").SetChecked(true);
    ResetLabTool();
    EXPECT_TRUE(Get("实物_选择").Checked());
    EXPECT_FALSE(Get("实物_删除").Checked());
    EXPECT_FALSE(Get("实物父按钮2").Checked());
    EXPECT_EQ(Get("实物选择夹小").SelectedIndex(), 0);

    OnLabDeleteToolClicked();
    EXPECT_NE(Get("实物提示超级编辑框").Text().find("删除工具用法"), std::string::npos);
}

// The eyedropper leaves no tool checked at all, although the radios form one exclusive group.
TEST_F(ControlWiring, EyedropperUnchecksEveryToolRadio) {
    Get("实物_导线").SetChecked(true);
    OnLabEyedropperSelected();
    EXPECT_FALSE(Get("实物_选择").Checked());
    EXPECT_FALSE(Get("实物_导线").Checked());
}

TEST_F(ControlWiring, PanelTwinsAreLockedTogether) {
    // The twins are addressed by their shared stem; the one call reaches the controls ending in 小
    // and 大.
    TheLabControls.setTwinEnabled("类别编辑框", 0);
    EXPECT_FALSE(Get("类别编辑框小").Enabled());
    EXPECT_FALSE(Get("类别编辑框大").Enabled());
    TheLabControls.setTwinEnabled("类别编辑框", 1);
    EXPECT_TRUE(Get("类别编辑框大").Enabled());
}

TEST_F(ControlWiring, AnnotationBoxIsCommittedFromTheControl) {
    platform::Control& box = Get("实物注释编辑框");
    box.SetText("隐藏时不动");
    // The box was created hidden, so this commit adds no annotation and leaves the text alone.
    CommitAnnotation(LabEditor());
    EXPECT_TRUE(LabScene.annotations.IsEmpty());
    EXPECT_EQ(box.Text(), "隐藏时不动");

    box.SetVisible(true);
    box.SetText("电压表");
    CommitAnnotation(LabEditor());
    ASSERT_EQ(LabScene.annotations.Count(), 1);
    EXPECT_EQ(LabScene.annotations[1].text, "电压表");
    // The left edge stays the control's own 120, not taken relative to the canvas at 90, while the
    // height kept is 22 for a control created 30 high.
    EXPECT_EQ(LabScene.annotations[1].left, 120);
    EXPECT_EQ(LabScene.annotations[1].height, 22);
    EXPECT_FALSE(box.Visible());
    EXPECT_EQ(box.Text(), "");
}

}  // namespace
