// The band of a wire being drawn on the board and in the household, as the window shows it: it
// runs from the wire's last point to the pointer. A press that changes nothing leaves the picture,
// band and all, as it was; a press that lays a point redraws without it; a new size of the window,
// which lays the grid anew, takes it away until the next move draws it from the anchor's new place.
#include "board/board_editor.h"
#include "board/board_window_controls.h"
#include "house/house_editor.h"
#include "house/house_window.h"
#include "junctions/board_geometry.h"
#include "junctions/grid_editor.h"
#include "shell/lab_toolbar.h"
#include "shell_fixture.h"

using platform::Control;
using platform::Window;

namespace {

constexpr int32_t kBandColour = 0x0000FF;

class GridWireBandTest : public ShellTest {
  protected:
    void TearDown() override {
        ShellTest::TearDown();
        for (Editor e : {Editor::Board, Editor::House}) SceneOfMode(e) = Scene{};
        BoardUndoStack.Clear();
        HouseUndoStack.Clear();
    }
};

// The pixels of the band's colour, those below row `below` alone when it is given.
int BandPixels(const platform::Canvas& shown, int below = -1) {
    int n = 0;
    for (int y = below + 1; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x)
            if (shown.GetPixel(x, y) == kBandColour) ++n;
    return n;
}

TEST_F(GridWireBandTest, APressThatChangesNothingLeavesTheBandAndANewSizeTakesItAway) {
    Window& lab = Start();
    const struct {
        const char* what;
        int labButton;
        EditorContext& (*editor)();
        const char *window, *canvas;
        const char* kind;
        int glyph;
    } editors[] = {
        {"the board", LabButtonBoard, BoardEditor, board_controls::kWindow, board_controls::kFrontCanvas,
         "电阻", 1},
        {"the household", LabButtonHouse, HouseEditor, house_controls::kWindow, house_controls::kFrontCanvas,
         "电灯", 21},
    };
    for (const auto& e : editors) {
        SCOPED_TRACE(e.what);
        lab.Get(lab_controls::kToolbar).ClickToolButton(e.labButton);
        platform::ProcessEvents();
        Window* w = platform::FindWindow(e.window);
        ASSERT_NE(w, nullptr);
        EditorContext& editor = e.editor();
        // A part away from the wire, and a wire down column 3 to begin on.
        Component part;
        part.name = part.label = std::string(e.kind) + "1";
        part.kind = e.kind;
        part.glyph = e.glyph;
        part.x = 10;
        part.y = 8;
        editor.scene->components.Append(part);
        Wire wire;
        wire.number = 1;
        wire.path = List<Point>{{3, 1}, {3, 12}};
        editor.scene->wires.Append(wire);
        ChooseGridTool(editor, ToolId::Wire);
        editor.settings->colour = kBandColour;
        editor.redraw();
        platform::FinishRedraws();
        Control& canvas = w->Get(e.canvas);
        const platform::Canvas& shown = canvas.Raster();
        auto pixel = [&editor](Point node) {
            const GridGeometry g = GridRulesOf(editor).grid();
            return Point{g.left + kGridCell * node.x, g.top + kGridCell * node.y};
        };
        auto press = [&canvas](Point at) {
            canvas.SimulateMouse(Control::SimPress, at.x, at.y);
            canvas.SimulateMouse(Control::SimRelease, at.x, at.y);
            platform::ProcessEvents();
        };
        auto move = [&canvas](Point to) {
            canvas.SimulateMouse(Control::SimMove, to.x, to.y, platform::MouseNone);
            platform::ProcessEvents();
        };
        GridGestureState& g = GridGestureOf(editor);

        // Begun on the wire, the band drawn leftwards along row 4.
        const Point start = pixel({3, 4});
        press(start);
        ASSERT_EQ(g.wiringInProgress, 1);
        move({start.x - 80, start.y + 3});
        const int band = BandPixels(shown);
        ASSERT_GT(band, 60);
        EXPECT_EQ(shown.GetPixel(start.x - 60, start.y), kBandColour);

        // Presses that change nothing: on the node the wire stands on, and off the grid.
        const GridGeometry grid = GridRulesOf(editor).grid();
        Point off{-1, start.y};
        for (int x = 0; x < shown.Width() && off.x < 0; ++x)
            if (Point node; BoardGridNodeAt(grid, x, off.y, node) == 0) off.x = x;
        ASSERT_GE(off.x, 0) << "the grid reaches across the whole canvas";
        for (const Point at : {start, off}) {
            press(at);
            EXPECT_EQ(g.wireAnchor, (Point{3, 4}));
            EXPECT_EQ(BandPixels(shown), band) << "after a press at " << at.x << "," << at.y;
        }

        // A bend to the right redraws, without the band until the next move.
        press(pixel({7, 4}));
        ASSERT_EQ(g.wireAnchor, (Point{7, 4}));
        EXPECT_NE(shown.GetPixel(start.x - 60, start.y), kBandColour);
        const Point bend = pixel({7, 4});
        move({bend.x + 3, bend.y + 90});
        EXPECT_EQ(shown.GetPixel(bend.x, bend.y + 60), kBandColour);

        // A new size lays the grid anew: the band waits for the next move, and runs from the new
        // place of its anchor.
        const platform::Rect client = w->ClientBounds();
        Resize(*w, client.width + 120, client.height + 90);
        platform::FinishRedraws();
        ASSERT_EQ(g.wiringInProgress, 1);
        const Point moved = pixel({7, 4});
        ASSERT_NE(moved, bend);
        // The wire drawn so far runs along row 4; nothing of the band's colour lies below it.
        EXPECT_EQ(BandPixels(shown, moved.y + 3), 0);
        move({moved.x + 3, moved.y + 90});
        EXPECT_EQ(shown.GetPixel(moved.x, moved.y + 60), kBandColour);
        EXPECT_GT(BandPixels(shown, moved.y + 3), 60);

        canvas.SimulateMouse(Control::SimPress, moved.x, moved.y, platform::MouseRight);
        platform::ProcessEvents();
    }
}

}  // namespace
