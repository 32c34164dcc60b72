// The arrow page's spinners and the tool panels' drop-down lists and heading hints.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "labedit/tool_box.h"
#include "labview/lab_controls.h"
#include "model/editor_state.h"
#include "shell/arrow_settings.h"
#include "shell/drop_downs.h"
#include "shell_fixture.h"

using namespace platform;

namespace {

Control& Lab(const std::string& name) {
    return FindWindow(lab_controls::kWindow)->Get(name);
}

std::string Prompt() {
    return Lab(lab_controls::kPromptBox).Text();
}

std::string CapHint(int cap) {
    return "当前箭刃长对应的箭柄粗上限值为" + std::to_string(cap) + "。";
}

void Type(const std::string& stem, const std::string& size, const std::string& text) {
    Lab(stem + size).SetText(text);
}

TEST_F(ShellTest, HeadSpinnerClampsTheHeadAndNarrowsAWiderShaftWithoutStoringIt) {
    Start();
    const struct {
        const char* size;
        const char* head;  // typed before the press
        const char* shaft;
        int step;
        int wantHead;
        int wantShaftShown;  // -1: the shaft boxes keep what they showed
    } cases[] = {
        {"小", "16", "5", -1, 15, 4},  {"大", "10", "1", -1, 10, -1},   {"小", "30", "3", +1, 30, -1},
        {"大", "abc", "7", +1, 10, 2}, {"小", "11.9", "2", +1, 12, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " head " + c.head + " shaft " + c.shaft);
        WritePreference("SWJBC", "stored");
        LabToolSettings.arrowShaftWidth = 3;
        Type(lab_controls::kArrowHeadBox, c.size, c.head);
        Type(lab_controls::kArrowShaftBox, "小", c.shaft);
        Type(lab_controls::kArrowShaftBox, "大", c.shaft);
        C(std::string(lab_controls::kArrowHeadSpinner) + c.size).Spin(c.step);
        EXPECT_EQ(LabToolSettings.arrowHeadLength, c.wantHead);
        EXPECT_EQ(ReadPreference("SWJRC", "?"), std::to_string(c.wantHead));
        EXPECT_EQ(C(std::string(lab_controls::kArrowHeadBox) + "小").Text(), std::to_string(c.wantHead));
        EXPECT_EQ(C(std::string(lab_controls::kArrowHeadBox) + "大").Text(), std::to_string(c.wantHead));
        const std::string shaft = c.wantShaftShown < 0 ? c.shaft : std::to_string(c.wantShaftShown);
        EXPECT_EQ(C(std::string(lab_controls::kArrowShaftBox) + "小").Text(), shaft);
        EXPECT_EQ(C(std::string(lab_controls::kArrowShaftBox) + "大").Text(), shaft);
        EXPECT_EQ(LabToolSettings.arrowShaftWidth, c.wantShaftShown < 0 ? 3 : c.wantShaftShown);
        EXPECT_EQ(ReadPreference("SWJBC", "?"), "stored");
        EXPECT_EQ(Prompt(), CapHint(ArrowShaftCap(c.wantHead)));
    }
}

TEST_F(ShellTest, ShaftSpinnerStaysWithinOneAndTheCapOfTheHead) {
    Start();
    EXPECT_EQ(ArrowShaftCap(10), 2);
    EXPECT_EQ(ArrowShaftCap(15), 4);
    EXPECT_EQ(ArrowShaftCap(30), 12);
    const struct {
        int head;
        const char* typed;
        int step;
        int want;
    } cases[] = {{15, "1", -1, 1}, {15, "4", +1, 4}, {15, "2", +1, 3}, {30, "abc", -1, 1}, {10, "9", -1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("head ") + std::to_string(c.head) + " shaft " + c.typed);
        LabToolSettings.arrowHeadLength = c.head;
        Type(lab_controls::kArrowShaftBox, "大", c.typed);
        WritePreference("SWJBC", "stored");
        C(std::string(lab_controls::kArrowShaftSpinner) + "大").Spin(c.step);
        EXPECT_EQ(LabToolSettings.arrowShaftWidth, c.want);
        EXPECT_EQ(C(std::string(lab_controls::kArrowShaftBox) + "小").Text(), std::to_string(c.want));
        EXPECT_EQ(ReadPreference("SWJBC", "?"), std::to_string(c.want));
        EXPECT_EQ(Prompt(), CapHint(ArrowShaftCap(c.head)));
    }
}

uint64_t PreviewDigest() {
    const Canvas& c = Lab(std::string(lab_controls::kArrowPreview) + "大").Raster();
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            h = (h ^ static_cast<uint32_t>(c.GetPixel(x, y))) * 1099511628211ull;
    return h;
}

TEST_F(ShellTest, KindSpinnerTogglesTheKindAndRedrawsThePreview) {
    Start();
    const int first = LabToolSettings.arrowKind;
    DrawArrowPreviews(true);
    const uint64_t firstLook = PreviewDigest();
    C(std::string(lab_controls::kArrowKindSpinner) + "小").Spin(+1);
    EXPECT_EQ(LabToolSettings.arrowKind, 1 - first);
    EXPECT_EQ(ReadPreference("SWJLX", "?"), std::to_string(1 - first));
    EXPECT_NE(PreviewDigest(), firstLook);
    C(std::string(lab_controls::kArrowKindSpinner) + "大").Spin(+1);
    EXPECT_EQ(LabToolSettings.arrowKind, first);
    EXPECT_EQ(PreviewDigest(), firstLook);
}

TEST_F(ShellTest, DropDownListsOpenUnderTheirLabelAndCloseAgain) {
    Start();
    SetPanelSize(0);
    for (const LabDropDown& r : LabDropDowns) {
        SCOPED_TRACE(r.list);
        Control& list = C(std::string(r.list) + "大");
        Control& value = C(std::string(r.value) + "大");
        Control& button = C(std::string(r.button) + "大");
        ASSERT_FALSE(list.Visible());
        // Placed at every opening: a label that moved takes its list along.
        value.SetLeft(value.Bounds().left + 3);
        button.SimulateMouse(Control::SimPress, 2, 2);
        ASSERT_TRUE(list.Visible());
        EXPECT_EQ(list.Bounds().left, value.Bounds().left - 10);
        EXPECT_EQ(list.Bounds().top, value.Bounds().top + value.Bounds().height);
        button.SimulateMouse(Control::SimPress, 2, 2);
        EXPECT_FALSE(list.Visible());
        // The right button leaves it alone; the value label opens it too.
        value.SimulateMouse(Control::SimPress, 2, 2, MouseRight);
        EXPECT_FALSE(list.Visible());
        value.SimulateMouse(Control::SimPress, 2, 2);
        EXPECT_TRUE(list.Visible());
        // A press elsewhere takes the focus away, and the list closes.
        C(lab_controls::kFrontCanvas).SetFocus();
        ProcessEvents();
        EXPECT_FALSE(list.Visible());
    }
}

TEST_F(ShellTest, PageHeadingsWriteThePanelSizeHint) {
    Start();
    for (const char* heading :
         {lab_controls::kComponentHeading, lab_controls::kAnnotationHeading, lab_controls::kArrowHeading}) {
        for (const char* size : {"小", "大"}) {
            SCOPED_TRACE(std::string(heading) + size);
            C(lab_controls::kPromptBox).SetText("");
            C(std::string(heading) + size).SimulateMouse(Control::SimMove, 3, 3, MouseNone);
            EXPECT_EQ(Prompt(), PanelSizeHint);
        }
    }
    C(lab_controls::kPromptBox).SetText("");
    C(std::string(lab_controls::kPenHeading) + "大").SimulateMouse(Control::SimMove, 3, 3, MouseNone);
    EXPECT_EQ(Prompt(), "");
}

}  // namespace
