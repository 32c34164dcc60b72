// The lab's, the board's and the household's windows laid out on the smallest screens they serve, 1366 x 768
// at a scale of 1 and 1920 x 1080 at a scale of 2 (960 x 540 of the program's pixels), with the minimum size
// the screen allows: every control shown on every panel page lies inside the window, and every label's and
// button's text shows whole in its box, measured in its font. The lab's canvas larger than its view there is
// scrolled over, its view resized with it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "house/house_window.h"
#include "labview/lab_components.h"
#include "labview/lab_controls.h"
#include "labview/redraw.h"
#include "model/catalogue.h"
#include "model/display_switches.h"
#include "model/editor_port.h"
#include "model/lab_kinds.h"
#include "model/lab_state.h"
#include "platform/timer.h"
#include "shell_fixture.h"
#include "support/device_pixels.h"

using namespace platform;

namespace {

// Shown: itself, and every container up to the window, on the page its tab control shows.
bool Shown(Window& w, const WindowForm& form, const ControlForm& f) {
    Control* c = w.Find(f.name);
    if (!c || !c->Visible()) return false;
    if (f.parent.empty()) return true;
    Control* parent = w.Find(f.parent);
    if (!parent) return false;
    if (parent->Kind() == ControlTab && parent->SelectedIndex() != f.page) return false;
    for (const ControlForm& p : form.controls)
        if (p.name == f.parent) return Shown(w, form, p);
    return false;
}

void ExpectWithinAndReadable(Window& w, const WindowForm& form, const std::string& page) {
    const Rect client = w.ClientBounds();
    for (const ControlForm& f : form.controls) {
        if (!Shown(w, form, f)) continue;
        SCOPED_TRACE(page + ": " + f.name);
        const Rect r = w.Get(f.name).ScreenBounds();
        EXPECT_GE(r.left, client.left);
        EXPECT_GE(r.top, client.top - 20);  // the menu bar's form place lies above the client's top
        // The toolbars span the window's outer width, which its own edge cuts to the client's;
        // the board's tab control reaches 3 pixels past its pages, which end inside.
        const int kind = w.Get(f.name).Kind();
        if (kind != ControlToolbar && kind != ControlTab) {
            EXPECT_LE(r.left + r.width, client.left + client.width);
        }
        EXPECT_LE(r.top + r.height, client.top + client.height);
        EXPECT_TRUE(w.Get(f.name).TextShownWhole()) << "\"" << w.Get(f.name).Text() << "\"";
    }
}

struct SmallScreen {
    const char* what;
    int width, height;  // the client area a maximised window has there, the frame taken off
};
constexpr SmallScreen kScreens[] = {{"1366x768", 1366, 768 - 30}, {"1920x1080 at 2", 960, 540 - 30}};

// A dry cell placed by a press with the tool the lab starts with, then the select tool chosen.
void PlaceADryCellAndSelect(Window& lab) {
    Control& canvas = lab.Get(lab_controls::kFrontCanvas);
    canvas.SimulateMouse(Control::SimPress, 200, 200);
    canvas.SimulateMouse(Control::SimRelease, 200, 200);
    lab.Get(lab_controls::kSelectRadio).Click();
}

// Lays the window out at each small screen's size and checks every page `showPage` turns to.
void CheckAtSmallScreens(Window& w, const WindowForm& form, int pages,
                         const std::function<void(int)>& showPage) {
    for (const SmallScreen& s : kScreens) {
        SCOPED_TRACE(s.what);
        w.SetState(StateNormal);
        ProcessEvents();
        w.SetMinimumClientSize(0, 0);  // what a screen of this size allows
        w.SetClientSize(s.width, s.height);
        ProcessEvents();
        ASSERT_EQ(w.ClientBounds().height, s.height);
        for (int page = 0; page < pages; ++page) {
            showPage(page);
            ProcessEvents();
            ExpectWithinAndReadable(w, form, "page " + std::to_string(page));
        }
    }
}

}  // namespace

TEST_F(ShellTest, TheBoardAndTheHouseholdFitAndReadWholeOnTheSmallestScreens) {
    Start();

    ASSERT_TRUE(OpenBoardWindow());
    Window& board = *FindWindow(board_controls::kWindow);
    CheckAtSmallScreens(board, BoardWindowForm(), 4,
                        [&](int page) { board.Get(board_controls::kPanelTabs).SetSelectedIndex(page); });

    Window& house = *OpenHouseWindow();
    CheckAtSmallScreens(house, HouseWindowForm(), 5, [&](int page) {
        for (int k = 0; k < 5; ++k) house.Get(house_controls::kPages[k]).SetVisible(k == page);
    });
}

TEST_F(ShellTest, TheLabFitsAndReadsWholeOnTheSmallestScreens) {
    Window& lab = Start();
    // A dry cell placed and selected: its usage text is the panel's longest.
    Control& canvas = lab.Get(lab_controls::kFrontCanvas);
    canvas.SimulateMouse(Control::SimPress, 200, 200);
    canvas.SimulateMouse(Control::SimRelease, 200, 200);
    ProcessEvents();
    ASSERT_EQ(LabScene.components.Count(), 1);
    // Pages 0-3 of the small panel, then of the large one.
    CheckAtSmallScreens(lab, LabWindowForm(), 8, [](int page) {
        SetPanelSize(page < 4 ? 1 : 0);
        ShowLabPanelPage(page % 4);
    });
}

// A lab made where the canvas is larger (a dry cell at the far right and bottom of a 1920 x 1080
// screen's canvas at a scale of 1) stays within reach on the small screens: the canvas scrolls
// over it, and a press and a drag where it is shown take it. Where the lab fits, the canvas
// neither scrolls nor grows.
TEST_F(ShellTest, TheLabCanvasScrollsToPartsBeyondItsView) {
    Window& lab = Start();
    Control& canvas = lab.Get(lab_controls::kFrontCanvas);
    PlaceADryCellAndSelect(lab);
    ASSERT_EQ(LabScene.components.Count(), 1);
    for (const SmallScreen& s : kScreens) {
        SCOPED_TRACE(s.what);
        lab.SetState(StateNormal);
        ProcessEvents();
        lab.SetMinimumClientSize(0, 0);
        lab.SetClientSize(s.width, s.height);
        ProcessEvents();
        LabScene.components[1].x = 1500;
        LabScene.components[1].y = 780;
        RedrawLabWindow(0);
        FinishRedraws();
        ProcessEvents();
        const LabBox part = LabComponentPictureBox(LookOf(LabScene.components[1]));
        ASSERT_GT(part.right, canvas.Bounds().width);
        ASSERT_GT(part.bottom, canvas.Bounds().height);
        EXPECT_GE(canvas.Raster().Width(), part.right);
        EXPECT_GE(canvas.Raster().Height(), part.bottom);

        canvas.ScrollCanvasTo(1 << 20, 1 << 20);  // the bars held at their ends
        ProcessEvents();
        const Rect shown = canvas.ShownCanvasArea();
        EXPECT_EQ(shown.left + shown.width, canvas.Raster().Width());
        EXPECT_EQ(shown.top + shown.height, canvas.Raster().Height());
        EXPECT_GE(part.left, shown.left);
        EXPECT_GE(part.top, shown.top);
        const int x = static_cast<int>(part.left + part.right) / 2,
                  y = static_cast<int>(part.top + part.bottom) / 2;
        canvas.SimulateMouse(Control::SimPress, x, y);
        canvas.SimulateMouse(Control::SimMove, x - 40, y - 30, MouseNone, KeyLeftButton);
        canvas.SimulateMouse(Control::SimRelease, x - 40, y - 30);
        ProcessEvents();
        EXPECT_EQ(LabSelectedComponent, 1);
        EXPECT_EQ(LabScene.components[1].x, 1460);
        EXPECT_EQ(LabScene.components[1].y, 750);
    }
    LabScene.components[1].x = 200;
    LabScene.components[1].y = 200;
    RedrawLabWindow(0);
    FinishRedraws();
    ProcessEvents();
    const Rect view = canvas.Bounds();
    EXPECT_EQ(canvas.Raster().Width(), view.width);
    EXPECT_EQ(canvas.Raster().Height(), view.height);
    EXPECT_EQ(canvas.ShownCanvasArea(), (Rect{0, 0, view.width, view.height}));
}

// Every kind of item the lab draws widens the scrolled canvas to reach it, alone in the lab; one
// that lies far beyond any screen widens it only so far.
TEST_F(ShellTest, EveryLabItemWidensTheScrolledCanvasWithinBounds) {
    Window& lab = Start();
    Control& canvas = lab.Get(lab_controls::kFrontCanvas);
    auto wire = [](int x, int y) {
        Wire w;
        w.path = {Point{x - 100, y - 20}, Point{x, y}};
        LabScene.wires.Append(w);
    };
    auto annotation = [](int x, int y) {
        Annotation a;
        a.left = x - 60, a.top = y - 20, a.width = 60, a.height = 20, a.text = "注";
        LabScene.annotations.Append(a);
    };
    auto arrow = [](int x, int y) {
        Arrow a;
        a.headLength = 15, a.shaftWidth = 3, a.startX = x - 100, a.startY = y - 20, a.dx = 100, a.dy = 20;
        LabScene.arrows.Append(a);
    };
    auto stroke = [](int x, int y) {
        PenStroke s;
        s.points = {Point{x - 100, y - 20}, Point{x, y}};
        PenDrawing d;
        d.strokes.Append(s);
        LabScene.penDrawings.Append(d);
    };
    const struct {
        const char* what;
        std::function<void(int, int)> add;
    } kItems[] = {{"wire", wire}, {"annotation", annotation}, {"arrow", arrow}, {"pen stroke", stroke}};
    for (const auto& item : kItems) {
        SCOPED_TRACE(item.what);
        LabScene = Scene{};
        item.add(2000, 1400);
        RedrawLabWindow(0);
        FinishRedraws();
        ProcessEvents();
        EXPECT_GE(canvas.Raster().Width(), 2000);
        EXPECT_GE(canvas.Raster().Height(), 1400);
        LabScene = Scene{};
        item.add(900000, 900000);
        RedrawLabWindow(0);
        FinishRedraws();
        ProcessEvents();
        EXPECT_LE(canvas.Raster().Width(), 4096);
        EXPECT_LE(canvas.Raster().Height(), 3072);
    }
}

namespace {

// At each small screen and scale: the window's least size, both canvases at the screen's ratio.
void ShowAtSmallScreen(Window& lab, const SmallScreen& s) {
    lab.SetState(StateNormal);
    ProcessEvents();
    lab.SetMinimumClientSize(0, 0);
    lab.SetClientSize(s.width, s.height);
    ProcessEvents();
    for (const char* name : {lab_controls::kFrontCanvas, lab_controls::kBackCanvas})
        lab.Get(name).Raster().SetPixelRatio(s.width == 960 ? 2 : 1);
    ForgetLabDrawing();
    RedrawLabWindow(0);
    FinishRedraws();
    ProcessEvents();
}

}  // namespace

// The powered-time clock and its freeze button stand in the top-right corner of the part of the
// canvas the window shows, wherever a lab larger than the view is scrolled: drawn there as the
// view moves, and a press there reaches them.
TEST_F(ShellTest, TheClockStandsInTheCornerOfTheShownCanvas) {
    Window& lab = Start();
    Control& canvas = lab.Get(lab_controls::kFrontCanvas);
    PlaceADryCellAndSelect(lab);
    ASSERT_EQ(LabScene.components.Count(), 1);
    LabScene.components[1].x = 1500;
    LabScene.components[1].y = 780;
    SwitchValues[DisplaySwitch::Clock] = LabPowered = 1;
    ClockFrozen = 0;
    constexpr int32_t kPaleYellow = 0x00E1FFFF, kPanelGrey = 0x00F0F0F0;
    for (const SmallScreen& s : kScreens) {
        SCOPED_TRACE(s.what);
        ShowAtSmallScreen(lab, s);
        const Canvas& raster = canvas.Raster();
        ASSERT_GT(raster.Width(), canvas.ShownCanvasArea().width);
        ASSERT_GT(raster.Height(), canvas.ShownCanvasArea().height);
        for (const Point at : {Point{0, 0}, Point{300, 120}, Point{1 << 20, 1 << 20}}) {
            SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
            canvas.ScrollCanvasTo(at.x, at.y);
            ProcessEvents();
            const Rect shown = canvas.ShownCanvasArea();
            const int right = shown.left + shown.width, top = shown.top;
            EXPECT_EQ(raster.GetPixel(right - 128, top + 40), kPaleYellow);
            EXPECT_EQ(raster.GetPixel(right - 90, top + 52), kPanelGrey);  // the button
            EXPECT_EQ(raster.GetPixel(right - 2, top + 40), 0x00FFFFFF);

            // A press on 冻 结 freezes the clock, another releases it; a right press in the
            // corner hides it, another shows it again.
            for (int frozen : {1, 0}) {
                canvas.SimulateMouse(Control::SimPress, right - 68, top + 60);
                canvas.SimulateMouse(Control::SimRelease, right - 68, top + 60);
                EXPECT_EQ(ClockFrozen, frozen);
            }
            for (int clock : {0, 1}) {
                canvas.SimulateMouse(Control::SimPress, right - 20, top + 20, MouseRight);
                canvas.SimulateMouse(Control::SimRelease, right - 20, top + 20, MouseRight);
                EXPECT_EQ(SwitchValues[DisplaySwitch::Clock], clock);
            }
            EXPECT_EQ(canvas.ShownCanvasArea(), shown);
        }
    }
    SwitchValues[DisplaySwitch::Clock] = 1;
    ClockFrozen = LabPowered = 0;
}

// A lab that outgrows its view one way brings a scroll bar, which takes from the view the other
// way; one back within it takes the bar away; a window resized does either. However its view
// changes size, the window shows there what a whole redraw shows, the powered-time clock in the
// view's corner included.
TEST_F(ShellTest, AViewThatChangesSizeShowsWhatAWholeRedrawShows) {
    Window& lab = Start();
    Control& canvas = lab.Get(lab_controls::kFrontCanvas);
    PlaceADryCellAndSelect(lab);
    ASSERT_EQ(LabScene.components.Count(), 1);
    SwitchValues[DisplaySwitch::Clock] = LabPowered = 1;
    ClockFrozen = 0;
    // The clock reads the same time in both drawings: no tick of the run between them.
    HoldTimers(true);
    lab.SetState(StateNormal);
    ProcessEvents();
    lab.SetMinimumClientSize(0, 0);
    // The window larger, smaller and larger again than the lab, the part within the view, past its
    // lower edge, past its right edge, past both, and back.
    for (const Point size : {Point{1200, 800}, Point{900, 600}, Point{1200, 800}}) {
        lab.SetClientSize(size.x, size.y);
        for (const Point at :
             {Point{200, 200}, Point{200, 900}, Point{1300, 200}, Point{1300, 900}, Point{200, 200}}) {
            SCOPED_TRACE("window " + std::to_string(size.x) + " x " + std::to_string(size.y) + ", part at " +
                         std::to_string(at.x) + ", " + std::to_string(at.y));
            LabScene.components[1].x = at.x;
            LabScene.components[1].y = at.y;
            RedrawLabWindow(0);
            FinishRedraws();
            ProcessEvents();
            const DevicePixels shown = DevicePixelsOf(canvas.Raster(), canvas.ShownCanvasArea());
            ForgetLabDrawing();
            RedrawLabWindow(0);
            FinishRedraws();
            EXPECT_EQ(DifferingPixels(shown, DevicePixelsOf(canvas.Raster(), canvas.ShownCanvasArea())), 0);
        }
    }
    HoldTimers(false);
    SwitchValues[DisplaySwitch::Clock] = 1;
    ClockFrozen = LabPowered = 0;
}

// The lowest part's label lies inside the canvas the window scrolls over, and so inside the
// picture 存图片 saves from it: the canvas reaches below the label, not only below the part.
TEST_F(ShellTest, TheLowestPartsLabelLiesInsideTheScrolledCanvas) {
    Window& lab = Start();
    Control& canvas = lab.Get(lab_controls::kFrontCanvas);
    Component resistor;
    const LabKindRow* row = FindLabKindRow("电阻");
    ASSERT_NE(row, nullptr);
    InitComponentDefaults("电阻", LabScene.components, Editor::Lab, ++LabKindSerials[row->serialSlot], 300,
                          900, resistor);
    ASSERT_FALSE(resistor.label.empty());
    LabScene.components.Append(resistor);
    for (const SmallScreen& s : kScreens) {
        SCOPED_TRACE(s.what);
        ShowAtSmallScreen(lab, s);
        const LabBox part = LabComponentPictureBox(LookOf(LabScene.components[1]));
        ASSERT_GT(part.bottom, canvas.Bounds().height);
        const Canvas* saved = TheLabPort.canvasImage();
        ASSERT_EQ(saved, &canvas.Raster());
        // The label's lowest written row, below the picture: none when the canvas ends at it.
        int lowest = -1;
        for (int y = static_cast<int>(part.bottom); y < saved->Height(); ++y)
            for (int x = static_cast<int>(part.left); x < part.right; ++x)
                if (saved->GetPixel(x, y) != 0x00FFFFFF) lowest = y;
        EXPECT_GT(lowest, part.bottom) << "the label lies beyond the canvas";
        EXPECT_LT(lowest, saved->Height() - 1) << "the label is cut at the canvas's edge";
    }
}
