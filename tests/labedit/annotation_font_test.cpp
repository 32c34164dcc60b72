/*
 * Exercises the measuring of annotation text and the handlers that apply font flags, font size,
 * pen width and drawing mode. The settings show in two panels whose control names differ only in
 * the ending 小 or 大, and a change made in one must appear in the other. Font changes also reach
 * the annotation edit box and the measurements kept in LabToolSettings and LabGesture. The fixture
 * builds the window from these names and connects the handlers to it before a test uses them.
 */
#include "editing/annotation_font.h"

#include <gtest/gtest.h>

#include "lab_fixture.h"
#include "labedit/colour_bars.h"
#include "labedit/control_wiring.h"
#include "labedit/lab_annotation_font.h"
#include "labview/lab_controls.h"
#include "platform/app.h"
#include "platform/window.h"

namespace {

TEST(MeasureAnnotation, WidestByBytesAndOneLinePerBreak) {
    platform::Canvas canvas(300, 100);
    const platform::CanvasFont font = platform::FontOf("Arial", 12);
    canvas.SetFont(font);
    // The expected margin and line height are taken from the same font at run time, so the test
    // does not depend on the pixel sizes of an installed font.
    const int pad = canvas.TextWidth("aaa"), line = canvas.TextHeight("f");
    auto width = [&](const std::string& s) { return canvas.TextWidth(s) + pad; };
    // If both texts were equally wide, the tie between them below could not show which line was
    // measured.
    ASSERT_NE(canvas.TextWidth("iii"), canvas.TextWidth("WWW"));
    struct Case {
        const char* text;
        int width, lines;
    };
    // The line with the most bytes is picked and only its pixel width counts, plus the margin.
    // Empty text still has one line and is as wide as the margin alone.
    const Case cases[] = {
        {"", pad, 1},
        {"ab\r\ncdef", width("cdef"), 2},
        {"ab\r\n", width("ab"), 2},  // a final break adds an empty line
        {"\r\n", pad, 2},
        {"iii\r\nWWW", width("iii"), 2},    // equally long: the first, however wide
        {"abc\r\n中文", width("中文"), 2},  // two Chinese characters are four bytes
        {"a\r\n\r\nb", width("a"), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new canvas per case means that the font found on it afterwards was set by the
        // measuring call, not left by an earlier case.
        platform::Canvas fresh(300, 100);
        const AnnotationTextSize m = MeasureAnnotationText(c.text, fresh, font);
        EXPECT_EQ(m.pad, pad);
        EXPECT_EQ(m.line, line);
        EXPECT_EQ(m.width, c.width);
        // Eight pixels are added once to the whole box, not per line: three lines give three line
        // heights plus 8.
        EXPECT_EQ(m.height, line * c.lines + 8);
        EXPECT_EQ(fresh.Font(), font);  // the canvas keeps the box's font
    }
}

// The annotation page and the pen page of both panels, with the canvas and its edit box.
class PanelControls : public LabTest {
  protected:
    void SetUp() override {
        LabTest::SetUp();
        using platform::ControlCanvas, platform::ControlEdit, platform::ControlLabel,
            platform::ControlListBox;
        platform::WindowForm f;
        f.name = lab_controls::kWindow;
        f.w = 800;
        f.h = 600;
        // The edit box starts hidden at (50, 60), 40 by 20. The tests rely on this place staying
        // put while the size changes.
        f.controls = {{"实物前画板", ControlCanvas, 0, 0, 600, 500},
                      {"实物注释编辑框", ControlEdit, 50, 60, 40, 20, "", "multiline hidden", "实物前画板"}};
        for (const char* s : {"小", "大"}) {
            // The flag labels store their state as text, 否 for off and 是 for on, and the toggles
            // are given that text.
            for (const char* flag : {"粗体", "倾斜", "下划线"})
                f.controls.push_back({std::string(flag) + "标签" + s, ControlLabel, 600, 0, 40, 20, "否"});
            f.controls.push_back({std::string("实物字体大小标签") + s, ControlLabel, 600, 30, 40, 20});
            // List indexes count from 0 here, unlike the scene's lists: 0 is "8" and 15 is "48".
            f.controls.push_back({std::string("实物字体大小列表框") + s, ControlListBox, 600, 60, 60, 100,
                                  "8|9|10|11|12|14|16|18|20|22|24|26|28|36|42|48"});
            f.controls.push_back({std::string("实物线粗细标签") + s, ControlLabel, 700, 30, 40, 20});
            f.controls.push_back({std::string("实物线粗细列表框") + s, ControlListBox, 700, 60, 60, 100,
                                  "1|2|3|4|5|6|7|8|9|10"});
            f.controls.push_back({std::string("实物线画法标签") + s, ControlLabel, 700, 200, 60, 20});
            f.controls.push_back({std::string("实物线画法列表框") + s, ControlListBox, 700, 230, 60, 100,
                                  "自由曲线|自由直线|垂直线|水平线"});
        }
        window_ = platform::CreateFormWindow(f);
        ASSERT_NE(window_, nullptr);
        // Connecting goes by the window's name, so the window has to be created first.
        ConnectLabControls(lab_controls::kWindow);
    }
    void TearDown() override {
        // The window goes first and its pending events are run before the base fixture is taken
        // down, so no late event meets a scene that is already reset.
        platform::DestroyAllWindows();
        platform::ProcessEvents();
        LabTest::TearDown();
    }
    platform::Control& Get(const std::string& name) { return window_->Get(name); }
    // What the box measures in its present font and text.
    AnnotationTextSize Measured() {
        // The canvas can be tiny because text is only measured on it, not drawn.
        platform::Canvas canvas(10, 10);
        return MeasureAnnotationText(Get("实物注释编辑框").Text(), canvas, Get("实物注释编辑框").Font());
    }

    // The window is destroyed by DestroyAllWindows in TearDown, so this pointer must not be used
    // after that.
    platform::Window* window_ = nullptr;
};

TEST_F(PanelControls, FlagsToggleInBothPanelsAndRefitAnOpenBox) {
    platform::Control& box = Get("实物注释编辑框");
    // The toggle takes the present state and writes its opposite to both panels: 否 here becomes 是,
    // and the second call, given the small panel's 是, turns it back.
    ToggleAnnotationItalic(Get("倾斜标签大").Text());
    EXPECT_EQ(Get("倾斜标签小").Text(), "是");
    EXPECT_EQ(Get("倾斜标签大").Text(), "是");
    EXPECT_EQ(box.Font().italic, 1);
    ToggleAnnotationItalic(Get("倾斜标签小").Text());
    EXPECT_EQ(Get("倾斜标签大").Text(), "否");
    EXPECT_EQ(box.Font().italic, 0);

    // Being visible is what makes the toggle below resize the box; a hidden one keeps its bounds,
    // as the size test shows.
    box.SetVisible(true);
    box.SetText("粗体\r\nab");
    ToggleAnnotationBold("否");
    EXPECT_EQ(box.Font().bold, 1);
    EXPECT_EQ(Get("粗体标签小").Text(), "是");
    // Measured after the toggle, because the bold font changes the text's width.
    const AnnotationTextSize m = Measured();
    EXPECT_EQ(box.Bounds(), (platform::Rect{50, 60, m.width, m.height}));  // resized where it stands
    EXPECT_EQ(LabToolSettings.annotationCharWidth, m.pad);
    EXPECT_EQ(LabToolSettings.annotationLineHeight, m.line);
    EXPECT_EQ(LabGesture.annotationBoxWidth, m.width);
    // The caret's place at the start of the box was read; the caret now stands at the end.
    EXPECT_EQ(box.CaretPosition(), 5);
    int x = 0, y = 0;
    // The caret goes back to the start to read the point that the refit should have stored as the
    // annotation's offset.
    box.SetCaretPosition(0);
    box.CaretPoint(x, y);
    EXPECT_EQ(LabGesture.annotationOffset, (Point{x, y}));
    EXPECT_GT(x, 0);
}

TEST_F(PanelControls, SizeChangeOfAHiddenBoxOnlyMeasures) {
    platform::Control& box = Get("实物注释编辑框");
    const platform::Rect before = box.Bounds();
    platform::Control& list = Get("实物字体大小列表框小");
    list.SetVisible(true);
    list.SetSelectedIndex(15);  // "48"
    // The list passed in is the source of the choice. Its index is copied to the other panel's
    // list and its text to both labels, and then the list is hidden.
    ApplyAnnotationFontSize(list);
    EXPECT_EQ(box.Font().size, 48);
    EXPECT_EQ(Get("实物字体大小标签小").Text(), "48");
    EXPECT_EQ(Get("实物字体大小标签大").Text(), "48");
    EXPECT_EQ(Get("实物字体大小列表框大").SelectedIndex(), 15);
    EXPECT_FALSE(list.Visible());
    // Kept to compare with size 8 below, since the line height is measured again even while the
    // box is hidden.
    const int bigLine = LabToolSettings.annotationLineHeight;
    EXPECT_EQ(LabToolSettings.annotationCharWidth, Measured().pad);
    EXPECT_EQ(box.Bounds(), before);

    Get("实物字体大小列表框大").SetSelectedIndex(0);  // "8"
    ApplyAnnotationFontSize(Get("实物字体大小列表框大"));
    EXPECT_LT(LabToolSettings.annotationLineHeight, bigLine);

    // Typing resizes the box and leaves the margin and line height alone.
    LabToolSettings.annotationCharWidth = 999;
    // The text handler refits the width only from the new text; 999 would be overwritten if it
    // also stored the measured margin.
    box.SetText("abc");
    OnLabAnnotationTextChanged();
    EXPECT_EQ(box.Bounds().width, Measured().width);
    EXPECT_EQ(LabToolSettings.annotationCharWidth, 999);
}

TEST_F(PanelControls, PenWidthAndModeShowInBothPanels) {
    // The widths start at 1, so index 9 stands for a pen of 10.
    Get("实物线粗细列表框小").SetSelectedIndex(9);
    ApplyLabLineWidth(Get("实物线粗细列表框小"));
    EXPECT_EQ(LabToolSettings.penWidth, 10);
    EXPECT_EQ(Get("实物线粗细标签小").Text(), "10");
    EXPECT_EQ(Get("实物线粗细标签大").Text(), "10");
    EXPECT_EQ(Get("实物线粗细列表框大").SelectedIndex(), 9);
    EXPECT_FALSE(Get("实物线粗细列表框大").Visible());

    Get("实物线画法列表框大").SetSelectedIndex(2);
    ApplyLabLineStyle(Get("实物线画法列表框大"));
    // The drawing mode is kept as the list's own word, not as its index, so a changed list text
    // would change the stored value too.
    EXPECT_EQ(LabToolSettings.lineMode, "垂直线");
    EXPECT_EQ(Get("实物线画法标签小").Text(), "垂直线");
    EXPECT_EQ(Get("实物线画法列表框小").SelectedIndex(), 2);
}

}  // namespace
