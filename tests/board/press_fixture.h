#pragma once
// The board's canvas press driven headless: the recording canvases of BoardCanvasTest, the
// board's controls answered by a stand-in annotation box and a page record, the property panel
// by a record of the components shown, message boxes by a script, the uptime by the test.
#include <memory>
#include <string>
#include <vector>

#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board_fixture.h"
#include "model/editor_port.h"
#include "model/undo.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

class BoardPressTest : public BoardCanvasTest {
  protected:
    int page = -1;
    bool boxVisible = false;
    std::string boxText;
    BoxBounds boxBounds;
    std::vector<int> shown;  // components the property panel showed, in order
    int64_t uptime = 1000;
    std::unique_ptr<platform::ScopedScriptedDialogs> dialogs;

    void SetUp() override {
        BoardCanvasTest::SetUp();
        BoardUndoStack.Clear();
        BoardKindSerials.Fill(0);
        BoardWireSerial = 0;
        BoardSourceIsAc = 0;
        dialogs = std::make_unique<platform::ScopedScriptedDialogs>();
        platform::SetUptimeSource([this] { return uptime; });
        EditorControls& c = TheBoardControls;
        c = EditorControls{};
        c.setPanelPage = [this](int p) { page = p; };
        c.annotationBoxVisible = [this] { return boxVisible; };
        c.hideAnnotationBox = [this] { boxVisible = false; };
        c.annotationBoxText = [this] { return boxText; };
        c.setAnnotationBoxText = [this](const std::string& t) { boxText = t; };
        c.annotationBoxBounds = [this] { return boxBounds; };
        c.openAnnotationBox = [this](const BoxBounds& b) {
            boxBounds = b;
            boxVisible = true;
        };
        TheLabPort.showComponentProperties = [this](Editor e, int i) {
            EXPECT_EQ(e, Editor::Board);
            shown.push_back(i);
        };
    }
    void TearDown() override {
        TheLabPort.showComponentProperties = {};
        TheBoardControls = EditorControls{};
        platform::SetUptimeSource(nullptr);
        dialogs.reset();
        BoardUndoStack.Clear();
        BoardKindSerials.Fill(0);
        BoardWireSerial = 0;
        BoardSourceIsAc = 0;
        BoardCanvasTest::TearDown();
    }

    static GestureState& G() { return *BoardEditor().gesture; }
    static GridGestureState& BG() { return GridGestureOf(BoardEditor()); }
    static GridGeometry Grid() { return BoardGridNow(); }
    // Canvas pixel of grid node (c, r).
    static Point Node(int c, int r) {
        const GridGeometry g = Grid();
        return {g.left + 30 * c, g.top + 30 * r};
    }
    // The pixel of the centre of the cell block of a component at cell (x, y).
    static Point BlockCentre(int x, int y) { return Node(x + 1, y + 1); }

    static void Tool(const std::string& word) { SetToolWord(*BoardEditor().settings, word); }
    static void Press(Point p) { OnBoardCanvasLeftPressed(p.x, p.y, 0); }
    static void PressWith(const std::string& word, Point p) {
        Tool(word);
        Press(p);
    }
    // A release that reached the canvas: no grab stays recorded.
    static void LetGo() {
        GridGestureState& g = BG();
        g.leftButtonDown = 0;
        g.dragDrawingIndex = g.dragArrowIndex = g.dragAnnotationIndex = g.grabbedComponent = 0;
    }
    const std::vector<platform::MessageRequest>& Messages() const { return dialogs->dialogs.messages; }
};
