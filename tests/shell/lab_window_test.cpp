/*
 * Checks the lab window both as a running window and as plain layout data. The running tests get
 * the window from the fixture's Start(), act on it by closing it, clicking its toolbar or calling
 * its mouse handler, and read the result from the exit codes gathered in ends or from the shared
 * LabGesture state. The layout test starts no window and compares the record built by
 * LabWindowForm() with a table. LabWindowTest is another name for ShellTest, so these tests use
 * the same fixture but are reported as their own suite.
 */
#include "shell/lab_window.h"

#include <gtest/gtest.h>

#include "shell_fixture.h"

using namespace platform;

using LabWindowTest = ShellTest;

TEST_F(LabWindowTest, OpensHeadlessWithItsCanvasesAndCloses) {
    Window& w = Start();
    EXPECT_EQ(FindWindow(lab_controls::kWindow), &w);
    EXPECT_EQ(w.Caption(), "Quorvane V7.1");

    Control& front = w.Get("实物前画板");
    Control& back = w.Get("实物后画板");
    EXPECT_TRUE(front.Visible());
    // The back canvas stays hidden because it is only a drawing surface; the user sees what is
    // copied to the front one.
    EXPECT_FALSE(back.Visible());
    // Both rasters must have the same size, or a copy from back to front would not match the
    // visible area pixel for pixel.
    EXPECT_EQ(front.Raster().Width(), back.Raster().Width());
    EXPECT_EQ(front.Raster().Height(), back.Raster().Height());

    // The lab is drawn on the back canvas and copied to the front one.
    back.Raster().FillRect(10, 10, 20, 20, 0x000000FF);
    // The pixel at 15,15 lies inside the filled square, so finding its colour on the front raster
    // shows that the copy took place.
    front.Raster().CopyFrom(back.Raster());
    EXPECT_EQ(front.Raster().GetPixel(15, 15), 0x000000FF);
    ProcessEvents();

    // Closing the main window ends the program at once, with exit code 0.
    w.Close();
    // Once closed, the window is no longer found by its name, and w is not touched again after
    // this point.
    EXPECT_EQ(FindWindow(lab_controls::kWindow), nullptr);
    EXPECT_EQ(ends, std::vector<int>{0});
    ProcessEvents();
}

TEST_F(LabWindowTest, ExitButtonEndsTheProgram) {
    Window& w = Start();
    Control& bar = w.Get("实物工具条");
    // The thirteen buttons are numbered 0 to 12, so the exit is the last one. The test stops here
    // on a wrong count, because the lines below use indexes up to 12.
    ASSERT_EQ(bar.ToolButtonCount(), 13);
    EXPECT_EQ(bar.ToolButtonCaption(12), "退出");
    EXPECT_EQ(bar.ToolButtonCaption(1), "开始");
    EXPECT_EQ(bar.ToolButtonCaption(11), "帮助");
    // In the test an end is only recorded in ends, so the window and its toolbar can still be used
    // for the second click.
    bar.ClickToolButton(12);
    EXPECT_EQ(ends, std::vector<int>{0});
    // Another button does not end it.
    bar.ClickToolButton(4);
    // The list still holds the single 0 from the exit button; a second end would have added
    // another entry.
    EXPECT_EQ(ends, std::vector<int>{0});
}

// The designed places, kinds and texts of the controls the window's code and the user rely on;
// positions inside a panel page are relative to the page.
TEST(LabWindowFormTest, ControlsStandWhereTheyWereDesigned) {
    // The form is a local copy that lives to the end of the test, which the pointers taken into
    // its controls below depend on.
    const WindowForm form = LabWindowForm();
    EXPECT_EQ(form.caption, "Quorvane V7.1");
    // Rect serves here as four plain numbers in the order x, y, width, height. The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ((Rect{form.x, form.y, form.w, form.h}), (Rect{50, 50, 842, 621}));
    // One-letter names for the control kinds keep each table row on one line.
    const int L = ControlLabel, E = ControlEdit, P = ControlPictureBox, S = ControlSpinner, V = ControlCanvas,
              R = ControlRadio, T = ControlToolbar, B = ControlListBox;
    // No designed control has this place, so it can mark rows where only the kind and text are
    // compared. The whole rectangle has to match for the place to be skipped.
    const Rect kAny{-1, -1, -1, -1};  // a place left to the form's designer
    // Many controls come as a pair whose names end in 小 and 大, each with its own place. A row is
    // matched by its full name, so moving or renaming one of a pair means changing that row alone.
    const struct {
        const char* name;
        int kind;
        Rect place;
        const char* text;  // nullptr: not checked
    } rows[] = {
        {"菜单工具条", T, {0, 0, 784, 20}, nullptr},
        {"实物工具条", T, {0, 20, 556, 48}, nullptr},
        {"工具箱底标签", L, {0, 69, 85, 109}, nullptr},
        {"工具箱顶标签", L, {8, 70, 72, 24}, "工具箱"},
        {"实物_选择", R, {5, 98, 77, 24}, nullptr},
        {"实物_删除", R, {5, 122, 77, 24}, nullptr},
        {"实物_导线", R, {5, 146, 77, 24}, nullptr},
        {"实物导线标签", L, {14, 156, 30, 2}, nullptr},
        {"元件箱底标签", L, {0, 192, 87, 372}, nullptr},
        {"元件箱顶标签", L, {4, 193, 75, 24}, "元件箱"},
        {"实物上下标签", L, {62, 194, 23, 24}, ""},
        {"实物父按钮", R, {5, 220, 77, 24}, nullptr},
        {"实物后画板", V, {84, 68, 621, 502}, nullptr},
        {"实物前画板", V, {84, 69, 621, 502}, nullptr},
        {"实物选择夹小", L, {707, 62, 130, 528}, nullptr},
        {"实物选择夹大", L, {464, 40, 195, 528}, nullptr},
        {"提示状态标签", L, {4, 569, 6, 5}, "●"},
        {"实物提示超级编辑框", ControlRichEdit, {4, 576, 825, 40}, nullptr},
        // Component page.
        {"元件设置标签小", L, {4, 8, 124, 24}, "当前元件设置"},
        {"元件设置标签大", L, {4, 8, 189, 36}, "当前元件设置"},
        {"元件说明标题标签小", L, kAny, "当前元件说明"},
        {"元件说明标题标签大", L, kAny, "当前元件说明"},
        {"名称标签小", L, kAny, "名称："},
        {"类别标签大", L, kAny, "类别："},
        {"电压标签小", L, kAny, "电压(Ⅴ)："},
        {"电阻标签大", L, kAny, "电阻(Ω)："},
        {"触点位标签小", L, kAny, "触点位置(%)："},
        {"额压标签小", L, kAny, "额定电压(V)："},
        {"额流标签大", L, kAny, "额定电流(A)："},
        // Annotation page.
        {"注释设置标签小", L, {4, 8, 124, 24}, "注释字体设置"},
        {"注释设置标签大", L, {4, 8, 189, 36}, "注释字体设置"},
        {"实物字体名标签小", L, {14, 52, 114, 34}, nullptr},
        {"实物字体名标签大", L, {57, 44, 134, 30}, nullptr},
        {"实物字体名下拉标签小", L, {110, 32, 18, 20}, nullptr},
        {"实物字体名下拉标签大", L, {164, 44, 31, 30}, nullptr},
        {"实物字体名列表框小", B, {16, 86, 100, 120}, nullptr},
        {"实物字体名列表框大", B, {32, 260, 147, 156}, nullptr},
        {"实物字体大小标签小", L, {44, 86, 64, 20}, nullptr},
        {"实物字体大小标签大", L, {58, 74, 134, 30}, nullptr},
        {"实物字大小下拉标签小", L, {110, 86, 18, 20}, nullptr},
        {"实物字大小下拉标签大", L, {164, 74, 31, 30}, nullptr},
        {"实物字体大小列表框小", B, {16, 106, 100, 120}, nullptr},
        {"实物字体大小列表框大", B, {44, 324, 146, 144}, nullptr},
        {"粗体标签小", L, kAny, "否"},
        {"下划线项目标签大", L, kAny, "是否下划线："},
        // Arrow page.
        {"画箭头设置标签小", L, {4, 8, 124, 24}, "画箭头设置"},
        {"画箭头设置标签大", L, {4, 8, 189, 36}, "画箭头设置"},
        {"实物箭头画板小", V, {52, 32, 57, 32}, nullptr},
        {"实物箭头画板大", V, {67, 44, 101, 32}, nullptr},
        {"实物箭类调节器小", S, {110, 39, 16, 20}, nullptr},
        {"实物箭类调节器大", S, {169, 46, 23, 27}, nullptr},
        {"实物箭刃编辑框小", E, {52, 64, 58, 20}, nullptr},
        {"实物箭刃编辑框大", E, {67, 76, 101, 30}, nullptr},
        {"实物箭刃调节器小", S, {110, 64, 16, 20}, nullptr},
        {"实物箭刃调节器大", S, {169, 77, 23, 27}, nullptr},
        {"实物箭柄编辑框小", E, {52, 84, 58, 20}, nullptr},
        {"实物箭柄编辑框大", E, {67, 106, 101, 30}, nullptr},
        {"实物箭粗调节器小", S, {110, 85, 16, 20}, nullptr},
        {"实物箭粗调节器大", S, {169, 108, 23, 27}, nullptr},
        {"箭头说明标签小", L, {6, 137, 120, 272}, nullptr},
        {"箭头说明标签大", L, {6, 182, 186, 272}, nullptr},
        // Pen page.
        {"实物画笔设置标签小", L, {4, 8, 124, 24}, "画笔设置"},
        {"实物画笔设置标签大", L, {4, 8, 189, 36}, "画笔设置"},
        {"实物线画法标签小", L, {50, 33, 60, 20}, nullptr},
        {"实物线画法标签大", L, {72, 46, 120, 30}, nullptr},
        {"实物线画法下拉标签小", L, {110, 33, 18, 20}, nullptr},
        {"实物线画法下拉标签大", L, {164, 45, 31, 30}, nullptr},
        {"实物线粗细标签小", L, {50, 53, 60, 20}, nullptr},
        {"实物线粗细标签大", L, {74, 76, 118, 30}, nullptr},
        {"实物细粗细下拉标签小", L, {110, 53, 18, 20}, nullptr},
        {"实物细粗细下拉标签大", L, {164, 77, 31, 30}, nullptr},
        {"实物线画法列表框小", B, kAny, "自由曲线|自由直线|垂直线|水平线"},
        {"实物线粗细列表框大", B, kAny, "1|2|3|4|5|6|7|8|9|10"},
        // The colour bars at the bottom of every page.
        {"实物元件彩条框小", P, {0, 482, 130, 24}, nullptr},
        {"实物注释彩条框小", P, {0, 482, 130, 24}, nullptr},
        {"实物箭头彩条框大", P, {0, 470, 195, 36}, nullptr},
        {"实物画笔彩条框大", P, {0, 470, 195, 36}, nullptr},
    };
    for (const auto& row : rows) {
        // Every row runs through the same checks, so the trace adds the control's name to a
        // failure message.
        SCOPED_TRACE(row.name);
        const ControlForm* found = nullptr;
        // The search does not stop at the first match, so if two controls had the same name the
        // last one would be compared.
        for (const ControlForm& c : form.controls)
            if (c.name == row.name) found = &c;
        // A missing control ends the whole test here, since the lines below read through the
        // pointer; the rows after it are then not checked.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->kind, row.kind);
        if (row.place != kAny) {
            EXPECT_EQ((Rect{found->x, found->y, found->w, found->h}), row.place);
        }
        if (row.text) {
            // A list box keeps its items in one text joined by bars, so 1|2|3 stands for three
            // entries, and both their order and their number are checked.
            EXPECT_EQ(found->text, row.text);
        }
    }
}

TEST_F(LabWindowTest, AMoveOverTheWindowBackgroundEndsTheCanvasGesture) {
    Window& w = Start();
    // The gesture is set by hand to the middle of drawing a wire: in progress, two points laid and
    // the left button held.
    LabGesture.wiringInProgress = 1;
    LabGesture.wirePath = {Point{10, 10}, Point{40, 10}};
    LabGesture.leftButtonDown = 1;
    // The handler is called directly on the next line, so the test stops here if none is
    // installed.
    ASSERT_TRUE(w.handlers.mouseMove);
    // The event is a default one with no position or button filled in; the arrival of a move on
    // the window itself is enough to end the gesture.
    w.handlers.mouseMove(MouseEvent{});
    // All three parts must be cleared together. Points left in the path or a button still counted
    // as held would carry over into the next gesture on the canvas.
    EXPECT_EQ(LabGesture.wiringInProgress, 0);
    EXPECT_TRUE(LabGesture.wirePath.IsEmpty());
    EXPECT_EQ(LabGesture.leftButtonDown, 0);
    w.Close();
    ProcessEvents();
}
