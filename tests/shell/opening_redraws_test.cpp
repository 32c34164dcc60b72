// A file opened is drawn once: from the command line, while its window is set up, resized and
// maximised, and through each window's 打开, where the editor is emptied and the file analysed.
// So is the lab started without a file.
// Every whole redraw of an editor ends by showing its back canvas on the front one, which the
// front canvas's recorder counts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/board_view.h"
#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "house/house_window.h"
#include "labview/lab_controls.h"
#include "model/catalogue.h"
#include "model/house_kinds.h"
#include "model/scene_text.h"
#include "model/seal.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "shell/lab_toolbar.h"
#include "shell_fixture.h"
#include "support/drawing_log.h"

using namespace platform;

namespace {

struct Opening {
    const char* name;
    Editor editor;
    const char* frontCanvas;
    const char* ending;  // nullptr: the program started without a file
    // Empty for a file named on the command line; else opens the window (nullptr for the lab's)
    // and presses its 打开.
    std::function<void()> openWindow;
    std::function<void()> pressOpen;
};

void PressBoardToolbar(int entry) {
    FindWindow(board_controls::kWindow)->Get(board_controls::kToolbar).ClickToolButton(entry);
}

void PressHouseToolbar(int entry) {
    HouseWindow()->Get(house_controls::kToolbar).ClickToolButton(entry);
}

void PressLabToolbar(int entry) {
    FindWindow(lab_controls::kWindow)->Get(lab_controls::kToolbar).ClickToolButton(entry);
}

// One part of the editor's own, so that the scene is not empty.
void BuildScene(Editor editor) {
    Scene& scene = SceneOfMode(editor);
    scene = Scene{};
    Component c;
    switch (editor) {
        case Editor::Lab:
            InitComponentDefaults("电阻", scene.components, editor, 1, 200, 150, c);
            break;
        case Editor::Board:
            InitComponentDefaults("电阻", scene.components, editor, 1, 3, 3, c);
            break;
        case Editor::House: {
            const HouseKindRow* row = FindHouseKindRow("电灯");
            InitComponentDefaults("电灯", scene.components, editor, 1, 4, 4, c);
            c.glyph = row->glyph;
            c.aux1 = row->width;
            c.aux2 = row->height;
            break;
        }
    }
    scene.components.Append(c);
}

class OpeningRedrawsTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // No animation or meter tick draws while the drawings are counted.
        HoldTimers(true);
    }
    void TearDown() override {
        if (Window* w = HouseWindow()) w->Close();
        if (Window* w = FindWindow(board_controls::kWindow)) w->Close();
        ProcessEvents();
        for (const char* canvas :
             {lab_controls::kFrontCanvas, board_controls::kFrontCanvas, house_controls::kFrontCanvas})
            RecordCanvasControlForTests(canvas, nullptr);
        HoldTimers(false);
        for (Editor e : {Editor::Board, Editor::House}) SceneOfMode(e) = Scene{};
        BoardUndoStack.Clear();
        HouseUndoStack.Clear();
        ShellTest::TearDown();
    }

    std::string WriteFile(Editor editor, const std::string& ending) {
        BuildScene(editor);
        const std::string path = Path(std::string("实验.") + ending);
        EXPECT_EQ(WriteWholeFile(path, SealExperimentBytes(text::ToGb18030(SerialiseExperiment(editor)),
                                                           DefaultFilePassword)),
                  1);
        SceneOfMode(editor) = Scene{};
        return path;
    }
};

}  // namespace

TEST_F(OpeningRedrawsTest, AFileOpenedIsDrawnOnce) {
    const Opening openings[] = {
        {"lab, start-up", Editor::Lab, lab_controls::kFrontCanvas, nullptr, nullptr, nullptr},
        {"lab, command line", Editor::Lab, lab_controls::kFrontCanvas, "aie", nullptr, nullptr},
        {"board, command line", Editor::Board, board_controls::kFrontCanvas, "aip", nullptr, nullptr},
        {"household, command line", Editor::House, house_controls::kFrontCanvas, "aij", nullptr, nullptr},
        {"lab, 打开", Editor::Lab, lab_controls::kFrontCanvas, "aie", [] {},
         [] { PressLabToolbar(LabButtonOpen); }},
        {"board, 打开", Editor::Board, board_controls::kFrontCanvas, "aip", [] { PressLabToolbar(8); },
         [] { PressBoardToolbar(2); }},
        {"household, 打开", Editor::House, house_controls::kFrontCanvas, "aij",
         [] { PressLabToolbar(LabButtonHouse); }, [] { PressHouseToolbar(HouseButtonOpen); }},
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.name);
        const std::string file = o.ending ? WriteFile(o.editor, o.ending) : "";
        DrawingLog front;
        RecordCanvasControlForTests(o.frontCanvas, &front.log);
        if (!o.ending) {
            Start();
        } else if (!o.pressOpen) {
            Start({file});
        } else {
            Start();
            o.openWindow();
            ProcessEvents();
            FinishRedraws();
            front.log.clear();
            dialogs.dialogs.fileAnswers.push_back({false, file});
            o.pressOpen();
            // What the user did is on the canvas when the handler returns.
            EXPECT_EQ(front.Count("Show"), 1);
        }
        ProcessEvents();
        FinishRedraws();
        EXPECT_EQ(SceneOfMode(o.editor).components.Count(), o.ending ? 1 : 0);
        EXPECT_EQ(front.Count("Show"), 1);
        RecordCanvasControlForTests(o.frontCanvas, nullptr);
        TearDown();
        SetUp();
    }
}
