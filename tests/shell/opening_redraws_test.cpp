// A file opened is drawn once: from the command line, while its window is set up, resized and
// maximised, and through each window's 打开, where the editor is emptied and the file analysed.
// So is the lab started without a file, and what each other place that asks for a drawing asked.
// Every whole redraw of an editor ends by showing its back canvas on the front one, which the
// front canvas's recorder counts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/board_view.h"
#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "labedit/lab_tools.h"
#include "labedit/tool_box.h"
#include "labview/animation.h"
#include "labview/dial_window.h"
#include "labview/lab_controls.h"
#include "labview/lab_view_state.h"
#include "labview/zero_mode.h"
#include "model/catalogue.h"
#include "model/display_switches.h"
#include "model/house_kinds.h"
#include "model/scene_text.h"
#include "model/seal.h"
#include "platform/canvas/kept_by_bytes.h"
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
void BuildScene(Editor editor, const char* kind = nullptr) {
    Scene& scene = SceneOfMode(editor);
    scene = Scene{};
    Component c;
    switch (editor) {
        case Editor::Lab:
            InitComponentDefaults(kind ? kind : "电阻", scene.components, editor, 1, 200, 150, c);
            break;
        case Editor::Board:
            InitComponentDefaults(kind ? kind : "电阻", scene.components, editor, 1, 3, 3, c);
            break;
        case Editor::House: {
            kind = kind ? kind : "电灯";
            const HouseKindRow* row = FindHouseKindRow(kind);
            InitComponentDefaults(kind, scene.components, editor, 1, 4, 4, c);
            c.glyph = row->glyph;
            c.aux1 = row->width;
            c.aux2 = row->height;
            break;
        }
    }
    scene.components.Append(c);
}

// A single-range ammeter, zeroed by hand, shown in dial window 1.
void ShowAMeterInADialWindow() {
    SwitchValues[DisplaySwitch::ZeroMode] = 1;
    BuildScene(Editor::Lab, "流表单");
    DialMeterName1 = LabScene.components[1].name;
    OpenDialWindow(1);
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

    // `label`, when given, labels the part; `name` names the file.
    std::string WriteFile(Editor editor, const std::string& ending, const std::string& label = "",
                          const std::string& name = "实验") {
        BuildScene(editor);
        if (!label.empty()) SceneOfMode(editor).components[1].label = label;
        const std::string path = Path(name + "." + ending);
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
            // The handler only asks: its steps are drawn together, once, when the loop next waits.
            EXPECT_EQ(front.Count("Show"), 0);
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

// Files opened one after another keep what the canvases keep of one file's texts, not of all:
// what was kept of the scene a file replaces goes. Each file's part is labelled with 1,500
// characters no other file has.
TEST_F(OpeningRedrawsTest, FilesOpenedOneAfterAnotherKeepTheTextsOfOne) {
    const Opening openings[] = {
        {"lab", Editor::Lab, lab_controls::kFrontCanvas, "aie", [] {},
         [] { PressLabToolbar(LabButtonOpen); }},
        {"board", Editor::Board, board_controls::kFrontCanvas, "aip", [] { PressLabToolbar(8); },
         [] { PressBoardToolbar(2); }},
        {"household", Editor::House, house_controls::kFrontCanvas, "aij",
         [] { PressLabToolbar(LabButtonHouse); }, [] { PressHouseToolbar(HouseButtonOpen); }},
    };
    const auto label = [](int first) {
        std::string text;
        for (int c = first; c < first + 1500; ++c) {  // three bytes each
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
        return text;
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.name);
        const std::string a = WriteFile(o.editor, o.ending, label(0x4E00), "甲"),
                          b = WriteFile(o.editor, o.ending, label(0x5E00), "乙");
        Start();
        o.openWindow();
        ProcessEvents();
        FinishRedraws();
        std::vector<size_t> kept;
        for (const std::string& file : {a, b}) {
            dialogs.dialogs.fileAnswers.push_back({false, file});
            o.pressOpen();
            ProcessEvents();
            FinishRedraws();
            ASSERT_EQ(SceneOfMode(o.editor).components.Count(), 1);
            kept.push_back(KeptAccount::Canvas().Bytes());
        }
        EXPECT_GT(kept[0], 0u);
        EXPECT_LT(kept[1], kept[0] * 3 / 2) << "the first file's texts are still kept";
        TearDown();
        SetUp();
    }
}

// Every place that asks for a drawing outside an opening: the display menus of the three editors,
// the animation's and the meters' ticks, the zeroing mode, a dial window's knob, its highlight and
// a meter first shown in it. Each asks through the window: nothing is drawn when the step
// returns, the window waits to draw, and it draws once.
TEST_F(OpeningRedrawsTest, ARedrawAskedFromEachPlaceRunsOnce) {
    struct Counted {
        const char* window;
        const char* canvas;
        const char* op;  // what each drawing does once on that canvas
    };
    const Counted lab{lab_controls::kWindow, lab_controls::kFrontCanvas, "Show"};
    const Counted board{board_controls::kWindow, board_controls::kFrontCanvas, "Show"};
    const Counted house{house_controls::kWindow, house_controls::kFrontCanvas, "Show"};
    const Counted dial{"DialWindow1", "放大表盘画板", "Clear("};
    auto item = [](const char* window, const char* name) {
        return [=] { FindWindow(window)->TriggerMenuItem(name); };
    };
    auto labItem = [&](const char* name) { return item(lab_controls::kWindow, name); };
    auto openBoard = [] { PressLabToolbar(8); };
    auto openHouse = [] { PressLabToolbar(LabButtonHouse); };
    auto knob = [] { OnDialCanvasLeftPressed(1, 200, 280); };
    struct Place {
        const char* name;
        Counted counted;
        std::function<void()> prepare, act;
    };
    const Place places[] = {
        {"特粗", lab, nullptr, labItem("特粗")},
        {"大字体", lab, nullptr, labItem("大字体")},
        {"隐藏所有元件标签", lab, nullptr, labItem("隐藏所有元件标签")},
        {"倾斜", lab, nullptr, labItem("倾斜")},
        {"仅文字提示", lab, nullptr, labItem("仅文字提示")},
        {"不显示时钟", lab, nullptr, labItem("不显示时钟")},
        {"隐藏全部标识", lab, nullptr, labItem("隐藏全部标识")},
        {"灯泡外观无变化", lab, nullptr, labItem("灯泡外观无变化")},
        {"board: 隐藏元件名", board, openBoard, item(board_controls::kWindow, "隐藏元件名")},
        {"board: 隐藏标识P", board, openBoard, item(board_controls::kWindow, "隐藏标识P")},
        {"household: 隐藏元件名", house, openHouse, item(house_controls::kWindow, "隐藏元件名")},
        {"household: 显示元件名", house, openHouse, item(house_controls::kWindow, "显示元件名")},
        {"household: a meter's disc turns", house,
         [=] {
             openHouse();
             BuildScene(Editor::House, "电能表");
             HouseScene.components[1].MeterLoad() = 200;  // one unit a tick
             HouseScene.components[1].DiscPosition() = 30;
         },
         OnMeterDiscTick},
        {"animation: a motor turns", lab,
         [] {
             BuildScene(Editor::Lab, "电动机");
             LabScene.components[1].results.MotorSpeed = 3;
             LabScene.components[1].results.MotorDirection = 1;
         },
         OnAnimationTick},
        {"需手动调零", lab, nullptr, [] { SetZeroMode(1); }},
        {"已调零免操作: the dial", dial, ShowAMeterInADialWindow, [] { SetZeroMode(0); }},
        {"隐藏大字表名: the dial", dial, ShowAMeterInADialWindow, labItem("隐藏大字表名")},
        {"the zero knob", lab, ShowAMeterInADialWindow, knob},
        {"the zero knob: the dial", dial, ShowAMeterInADialWindow, knob},
        {"the knob's highlight left: the dial", dial,
         [] {
             ShowAMeterInADialWindow();
             Dial1State = 1;
         },
         [] { OnLabCanvasMouseMoved(5, 5, 0); }},
        // Opening the window asks too: the dial is drawn once.
        {"a meter shown in a dial window", dial,
         [] {
             BuildScene(Editor::Lab, "流表单");
             ResetLabTool();
         },
         [] { OnLabCanvasRightReleased(LabScene.components[1].x + 20, LabScene.components[1].y + 20, 0); }},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        DrawingLog drawn;
        RecordCanvasControlForTests(p.counted.canvas, &drawn.log);
        Start();
        if (p.prepare) p.prepare();
        ProcessEvents();
        FinishRedraws();
        drawn.log.clear();
        p.act();
        EXPECT_EQ(drawn.Count(p.counted.op), 0);
        Window* w = FindWindow(p.counted.window);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->RedrawWaits());
        ProcessEvents();
        FinishRedraws();
        EXPECT_EQ(drawn.Count(p.counted.op), 1);
        RecordCanvasControlForTests(p.counted.canvas, nullptr);
        CloseDialWindow(1);
        TearDown();
        SetUp();
    }
}
