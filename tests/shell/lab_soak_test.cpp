// The three editors under random use, each run starting in one editor's window and moving between
// them now and then. The run's size comes from the environment so that the same test serves CI and
// the long run (`make soak`):
//   QUORVANE_SOAK_EVENTS  events per seed (default 1000)
//   QUORVANE_SOAK_SEEDS   seeds (default 10), starting at QUORVANE_SOAK_FIRST_SEED (default 1)
//   QUORVANE_SOAK_LIMIT_EVENTS, QUORVANE_SOAK_LIMIT_SEEDS  the same for each start just below a
//                         scene limit (default 100 and 1)
//   QUORVANE_SOAK_RATIO   the pixel ratio the screen was given, which the canvases must take
// A failure prints its seed and the shortest sequence of events that still fails, ready to be
// pasted into a replay test below. A replay made at a pixel ratio runs at that ratio: in this
// program when its screen has it, else in a child of it on a screen of that ratio.
#include "lab_soak.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "board/board_editor.h"
#include "board/board_window.h"
#include "editing/scene_room.h"
#include "house/house_editor.h"
#include "house/house_terminals.h"
#include "junctions/connection_lists.h"
#include "junctions/grid_editor.h"
#include "junctions/junction_records.h"
#include "lab_soak_parts.h"
#include "labview/lab_overlays.h"
#include "labview/powered_clock.h"
#include "labview/redraw.h"
#include "model/catalogue.h"
#include "model/display_switches.h"
#include "model/lab_kinds.h"
#include "model/lab_state.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "model/seal.h"
#include "model/undo.h"
#include "platform/canvas/parts.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/parameter_apply.h"
#include "shell/parameter_dialog.h"
#include "shell_fixture.h"
#include "support/limit_scenes.h"
#include "support/ratio_child.h"
#include "support/sweeps.h"

namespace {

int FromEnvironment(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// Writes the scene as an experiment file of its editor, sealed as the program saves one.
void WriteSceneFile(const std::string& path, const Scene& scene, Editor mode) {
    ASSERT_EQ(platform::WriteWholeFile(path, SealExperimentBytes(text::ToGb18030(SerialiseScene(scene, mode)),
                                                                 ExperimentFilePassword())),
              1);
}

// Steps refused at the limits so far, by every editor at all of them.
int64_t Refusals() {
    int64_t n = 0;
    for (Editor mode : {Editor::Lab, Editor::Board, Editor::House})
        for (int64_t r : EditorContextOf(mode).refusals) n += r;
    return n;
}

class LabSoakTest : public ShellTest {
  protected:
    LabSoakTest() {
        soak.restart = [this] {
            TearDown();
            SetUp();
            Start();
        };
        soak.filePath = [this](const std::string& name) { return Path(name); };
        soak.answerFile = [this](const std::string& path) {
            dialogs.dialogs.fileAnswers.push_back({false, path});
        };
        // A pupil asked whether to keep a changed scene answers anything; other boxes answer as
        // the script's defaults do.
        dialogs.dialogs.answerer = [this](const platform::MessageRequest& req) {
            if (req.buttons == platform::ButtonsSaveDiscardCancel)
                return soak.AnswerUnsavedQuestion(req.text);
            return req.buttons == platform::ButtonsOk || req.buttons == platform::ButtonsOkCancel
                       ? int{platform::AnswerOk}
                       : int{platform::AnswerYes};
        };
    }
    void TearDown() override {
        ParameterDialogScriptForTests = nullptr;
        dialogs.dialogs.messages.clear();
        dialogs.dialogs.fileRequests.clear();
        dialogs.dialogs.fileAnswers.clear();
        ShellTest::TearDown();
        // The board's and household's scenes outlive their windows; a run starts without them.
        ClearHouse();
        HouseUndoStack.Clear();
        ResetHouseEditorState();
        BoardScene = Scene{};
        BoardUndoStack.Clear();
        BoardSelectedComponent = 0;
        BoardWireSerial = 0;
        BoardKindSerials.Fill(0);
        ResetBoardEditorState();
        BoardView().windowRestored = 0;
    }

    void RunSeeds(SoakEditor home);

    // The lab canvas's pixel ratio: the screen's (`make soak` gives the program a screen of each
    // ratio it runs at). A run asked for a ratio (QUORVANE_SOAK_RATIO) that the canvas does not
    // take fails rather than runs at another.
    double LabCanvasRatio() {
        const double ratio = C(lab_controls::kFrontCanvas).Raster().PixelRatio();
        if (const char* asked = std::getenv("QUORVANE_SOAK_RATIO"); asked && *asked) {
            EXPECT_EQ(ratio, std::atof(asked)) << "the canvas's pixel ratio";
        }
        return ratio;
    }

    // The pixel ratio of the run's screen, as `make soak` gives it (1 when none is given).
    static double RunRatio() {
        const char* asked = std::getenv("QUORVANE_SOAK_RATIO");
        return asked && *asked ? std::atof(asked) : 1;
    }

    // Whether this program runs what was made at `ratio` itself: it does when its screen has that
    // ratio. Else this test runs again in a child of this program on an offscreen screen of that
    // ratio (as `make soak` makes one), which must pass, and this one goes on without it.
    // `environment` is given to the child besides.
    bool RunsAtRatio(double ratio, const std::string& environment = "");

    // What a replay must still reach for its fault to show: the state at one moment of one event
    // (at any of them where the event has several, as a drag's two looks).
    struct Reach {
        int event;  // 1-based
        SoakMoment moment;
        const char* state;
        std::function<bool()> holds;
    };
    // The events, run from `start` with `home`'s window in front, pass every check and reach
    // every state.
    void ExpectReplayPasses(const char* what, SoakEditor home, SoakStart start,
                            const std::vector<SoakEvent>& events, const std::vector<Reach>& reaches);

    LabSoak soak;
};

bool LabSoakTest::RunsAtRatio(double ratio, const std::string& environment) {
    if (RunRatio() == ratio) return true;
    // A child runs only the ratio it was started for.
    if (std::getenv("QUORVANE_SOAK_RATIO_CHILD")) return false;
    std::ostringstream figure;
    figure << ratio;
    ExpectPassesInChildAtRatio(
        ratio, "QUORVANE_SOAK_RATIO=" + figure.str() + " QUORVANE_SOAK_RATIO_CHILD=1 " + environment,
        Path(""));
    return false;
}

void LabSoakTest::ExpectReplayPasses(const char* what, SoakEditor home, SoakStart start,
                                     const std::vector<SoakEvent>& events,
                                     const std::vector<Reach>& reaches) {
    SCOPED_TRACE(what);
    soak.home = home;
    std::vector<bool> seen(reaches.size());
    soak.watch = [&](int event, SoakMoment moment) {
        for (size_t i = 0; i < reaches.size(); ++i)
            if (reaches[i].event == event && reaches[i].moment == moment && reaches[i].holds())
                seen[i] = true;
    };
    const auto failure = soak.Replay(start, events);
    soak.watch = nullptr;
    EXPECT_FALSE(failure) << "event " << failure->event << ": " << failure->what;
    for (size_t i = 0; i < reaches.size(); ++i)
        EXPECT_TRUE(seen[i]) << "the replay no longer reaches its fault's state at event " << reaches[i].event
                             << ": " << reaches[i].state;
    LabCanvasRatio();
}

void LabSoakTest::RunSeeds(SoakEditor home) {
    soak.home = home;
    const int events = FromEnvironment("QUORVANE_SOAK_EVENTS", 1000);
    const int seeds = FromEnvironment("QUORVANE_SOAK_SEEDS", 10);
    const int first = FromEnvironment("QUORVANE_SOAK_FIRST_SEED", 1);
    // Where a damage box's edge falls inside a device pixel the partial redraws draw what a whole
    // redraw would put there in ways a ratio of 1 never takes: a run given no ratio (as `make test`
    // runs) also runs a third of its seeds, the ones after its own, in a child on a screen of a
    // fractional ratio, each editor's another. The sanitized build leaves them to the plain one
    // (`make soak` runs it at every ratio it is given).
    if (!std::getenv("QUORVANE_SOAK_RATIO") && !SanitizedBuild()) {
        static const double fractional[] = {1.75, 1.25, 1.5};
        RunsAtRatio(fractional[static_cast<int>(home)],
                    "QUORVANE_SOAK_FIRST_SEED=" + std::to_string(first + seeds) +
                        " QUORVANE_SOAK_SEEDS=" + std::to_string(std::max(1, seeds / 3)));
    }
    const SoakStart starts[] = {SoakStart::Empty, SoakStart::Showcase, SoakStart::Generated};
    int mostWires = 0;  // the most wires the home editor held in each run, summed
    const int64_t refused = Refusals();
    const long long looked = soak.looks, asked = soak.looksAsked, windowLooks = soak.windowLooks,
                    moved = soak.viewsMoved;
    for (int seed = first; seed < first + seeds; ++seed) {
        const SoakStart start = starts[seed % 3];
        std::vector<SoakEvent> done;
        const auto failure = soak.RunRandom(static_cast<uint32_t>(seed), start, events, done);
        std::printf(
            "seed %d: lab %d parts, %d wires, %d annotations; board %d parts, %d wires, %d junctions; "
            "household %d items, %d wires, %d junctions\n",
            seed, LabScene.components.Count(), LabScene.wires.Count(), LabScene.annotations.Count(),
            BoardScene.components.Count(), BoardScene.wires.Count(), BoardScene.junctions.Count(),
            HouseScene.components.Count(), HouseScene.wires.Count(), HouseScene.junctions.Count());
        mostWires += soak.runMostWires;
        // Every run pastes about a megabyte and about five into an open annotation box.
        if (!failure && events >= 100) {
            EXPECT_GE(soak.runBoxPastes[Megabyte], 1) << "seed " << seed << ": no megabyte pasted into a box";
            EXPECT_GE(soak.runBoxPastes[FiveMegabytes], 1)
                << "seed " << seed << ": no five megabytes pasted into a box";
        }
        if (failure) {
            // Said at once: shrinking a long run can take long.
            std::printf("seed %d failed at event %d: %s; shrinking\n", seed, failure->event,
                        failure->what.c_str());
            std::fflush(stdout);
            const std::vector<SoakEvent> shortest = soak.Shrink(start, done, *failure);
            const auto again = soak.Replay(start, shortest);
            FAIL() << "seed " << seed << " (editor " << static_cast<int>(home) << ", start "
                   << static_cast<int>(start) << "), event " << failure->event << ": " << failure->what
                   << "\nshortest sequence (" << shortest.size() << " events"
                   << (again ? ", fails with: " + again->what : ", no longer fails alone") << "):\n"
                   << LabSoak::Describe(shortest);
        }
    }
    // The board's and household's runs crowd the wiring, where junction faults hide: their checks
    // see a few wires a run on average at the most (runs whose wiring stayed at one or two wires hid
    // them). Counted at the checks, not at a run's end, which a new scene or a closed window may
    // have emptied whatever the run did before.
    if (home != SoakEditor::Lab && events >= 1000 && seeds >= 10) {
        EXPECT_GE(mostWires, 3 * seeds) << "the most wires of " << seeds << " runs, summed";
    }
    // The showcase lab is larger than the canvas the window gives it: a pupil scrolls over it.
    if (home == SoakEditor::Lab && events >= 1000 && seeds >= 10) {
        EXPECT_GT(soak.viewsMoved - moved, 0) << "the lab's canvas view never moved";
    }
    // Every comparison asked for was made: one every lookEvery events, and one after every change
    // of the window in front, of which a run of this size makes some.
    EXPECT_EQ(soak.looks - looked, soak.looksAsked - asked) << "canvases compared, of those asked for";
    EXPECT_GE(soak.looks - looked, static_cast<long long>(seeds) * (events / soak.lookEvery));
    if (events >= 1000 && seeds >= 10) {
        EXPECT_GT(soak.windowLooks - windowLooks, 0) << "no change of the window was compared";
    }
    RecordProperty("events", static_cast<int>(soak.eventsRun));
    std::printf(
        "soak from editor %d at a pixel ratio of %g: %lld events checked, %lld canvases compared "
        "with a whole redraw (%lld after a change of the window), %lld views moved, %lld steps refused "
        "at a limit\n",
        static_cast<int>(home), LabCanvasRatio(), soak.eventsRun, soak.looks - looked,
        soak.windowLooks - windowLooks, soak.viewsMoved - moved,
        static_cast<long long>(Refusals() - refused));
}

TEST_F(LabSoakTest, RandomUseKeepsTheSceneSound) {
    RunSeeds(SoakEditor::Lab);
}

TEST_F(LabSoakTest, RandomUseOfTheBoardKeepsItsConnectionsSound) {
    RunSeeds(SoakEditor::Board);
}

TEST_F(LabSoakTest, RandomUseOfTheHouseholdKeepsItsConnectionsSound) {
    RunSeeds(SoakEditor::House);
}

// Hostile files opened before the first event, then random use: a file the reader refuses leaves
// the editor as it was; one it reads must hold a sound scene for the random user's checks. Before
// the reader checked positions and junctions, an item at the far end of the integers overflowed
// the household's scene drag (and the driver's own targets), and junctions that contradict their
// wires and posts failed the checks at the first event.
TEST_F(LabSoakTest, RandomUseStartingFromHostileFilesStaysSound) {
    const std::string board =
        "SCENE|1|2‖\n■电源1|电源|0|电源|4|1|0|2|6|0|0|0|0|0|1|0|0|0|0‖\n"
        "■开关1|S1|1|开关|0|0|5|2|0|0|0|0|0|0|6|0|0|0|0‖\n"
        "●1|2,3;5,3|0||‖\n";
    const std::string house =
        "SCENE|1|3‖\n■电源1|电源|0|进户三线|0|0|2|2|0|0|0|0|0|0|2|90|120|0|0‖\n"
        "■电灯1|L1|1|电灯|0|0|9|2|0|0|0|0|0|0|21|60|60|0|0‖\n"
        "●1|5,3;9,3|255||‖\n";
    const struct {
        const char* what;
        SoakEditor home;
        std::string text;
    } files[] = {
        {"a household item at the far end of the integers", SoakEditor::House,
         house + "■电灯2|L2|1|电灯|0|0|-2147483648|4|0|0|0|0|0|0|21|60|60|0|0‖\n"},
        {"live, neutral and earth joined at a bare node", SoakEditor::House,
         house + "⊙5|3|0|1||电源1◇‖\n⊙9|3|0||1|电灯1∧‖\n⊙12|12|1|||电源1◇;电源1□;电源1⊥‖\n"},
        {"a household wire listed at the wrong end", SoakEditor::House, house + "⊙9|3|0|1||电灯1∧‖\n"},
        {"a board terminal joined where its post does not stand", SoakEditor::Board,
         board + "⊙2|3|1|1||电源1∧;开关1∨‖\n"},
        {"a board junction whose dot disagrees", SoakEditor::Board,
         board + "⊙2|3|1|1||电源1∨‖\n⊙5|3|1||1|开关1∧‖\n"},
        {"a lab part at the far end of the integers", SoakEditor::Lab,
         "SCENE|1|1‖\n■电源1|电源|0|电源|4|1|2147483647|80|6|0|0|0|0|0|0|0|0|0|0‖\n"},
    };
    const int events = FromEnvironment("QUORVANE_SOAK_EVENTS", 1000) / 5;
    // The runs are about what the files hold; the large pastes have runs of their own.
    soak.forcePastes = false;
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        // Outside the run's folder, which each run's start empties (a file there was gone before
        // the toolbar opened it, and every run started from an empty editor).
        const std::string path =
            (std::filesystem::temp_directory_path() / ("hostile-" + std::to_string(::getpid()) + ".aie"))
                .string();
        ASSERT_EQ(platform::WriteWholeFile(
                      path, SealExperimentBytes(text::ToGb18030(f.text), ExperimentFilePassword())),
                  1);
        soak.home = f.home;
        soak.startFile = path;
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            std::vector<SoakEvent> done;
            const auto failure = soak.RunRandom(seed, SoakStart::Empty, events, done);
            if (!failure) continue;
            const std::vector<SoakEvent> shortest = soak.Shrink(SoakStart::Empty, done, *failure);
            FAIL() << "seed " << seed << ", event " << failure->event << ": " << failure->what << "\n"
                   << LabSoak::Describe(shortest);
        }
    }
    std::filesystem::remove(soak.startFile);
    soak.startFile.clear();
}

// Household breakers (items of four terminals) out of the way, in two rows, each joined to the next
// of its row by a wire from each of its outgoing terminals to the next one's incoming: two
// junctions to a wire, as many as the limits let beside the scene's other parts.
void JoinItems(Scene& scene) {
    Component breaker;
    InitComponentDefaults("空气开关", scene.components, Editor::House, 1, 0, 0, breaker);
    const int items = kMostComponents - scene.components.Count();
    constexpr int kRow = 8000;  // items a row, four cells apart
    int32_t number = 0;
    for (int i = 0; i < items; ++i) {
        Component c = breaker;
        c.name = "空开" + std::to_string(i + 1);
        c.x = -kGridReach + 10 + 4 * (i % kRow);
        c.y = -20 - 10 * (i / kRow);
        scene.components.Append(c);
        if (i % kRow == 0) continue;
        const Component& last = scene.components[scene.components.Count() - 1];
        for (const char* pole : {"∧", "∨"}) {
            Point from, to;
            ASSERT_EQ(HousePostAt(last, std::string("出") + pole, from), 1);
            ASSERT_EQ(HousePostAt(c, std::string("入") + pole, to), 1);
            Wire w;
            w.number = ++number;
            w.path = {from, to};
            scene.wires.Append(w);
            Junction start, end;
            start.point = from;
            start.startWires.Append(w.number);
            start.names.Append(last.name + "出" + pole);
            end.point = to;
            end.endWires.Append(w.number);
            end.names.Append(c.name + "入" + pole);
            scene.junctions.Append(start);
            scene.junctions.Append(end);
        }
    }
}

// A scene of `mode` just below the limit of `row` (or, for the reach, with records at the edge of
// where they may lie and at their largest sizes), filled with parts of `kind`: three of them on the
// canvas to wire, the rest out of the way.
void SceneJustBelow(const LimitTestRow& row, Editor mode, const char* kind, Scene& scene) {
    Component part;
    const bool grid = mode != Editor::Lab;
    for (const Point at : {Point{150, 150}, Point{450, 150}, Point{150, 350}}) {
        InitComponentDefaults(kind, scene.components, mode, scene.components.Count() + 1,
                              grid ? at.x / kGridCell : at.x, grid ? at.y / kGridCell : at.y, part);
        scene.components.Append(part);
    }
    switch (row.start.kind) {
        case SoakStartKind::None:
            break;
        case SoakStartKind::Filled:
            InitComponentDefaults(kind, scene.components, mode, 4, -300, -300, part);
            FillUpTo(scene, mode, row.limit, MostOf(row.limit) - row.start.room, part);
            break;
        case SoakStartKind::AtTheReach: {
            // A part at the far corner of the reach (the scene moves as one, so a drag of
            // it stops there), an annotation in the largest font and an arrow of the
            // longest head and widest shaft.
            const int reach = grid ? kGridReach : kCanvasReach;
            InitComponentDefaults(kind, scene.components, mode, 4, reach - 5, reach - 5, part);
            scene.components.Append(part);
            Annotation a;
            a.left = 300, a.top = 60, a.width = 400, a.height = 100;
            a.font.size = kMostFontSize;
            a.charWidth = 120, a.lineHeight = 90;
            a.text = "注释";
            scene.annotations.Append(a);
            Arrow arrow;
            arrow.startX = 100, arrow.startY = 350, arrow.dx = 500, arrow.dy = 20;
            arrow.headLength = arrow.shaftWidth = kMostArrowSize;
            scene.arrows.Append(arrow);
            break;
        }
        case SoakStartKind::JoinedItems:
            JoinItems(scene);
            ASSERT_GE(scene.junctions.Count(), kMostJunctions - 40);
            break;
    }
}

// Each editor starts from a file that lies just below one of the limits (or, for the reach,
// holds records at the edge of where they may lie and at their largest sizes), as the limits'
// table of the tests gives the starts, and the random user takes up the tools that add what that
// limit counts: the steps that would pass it are refused, and what they leave is as sound as after
// any other step. Each start's refusals are counted in its editor at the limit they come at, and a
// start of a hundred events or more must reach it. The size of the run comes from
// QUORVANE_SOAK_LIMIT_EVENTS events per start (default 100) and QUORVANE_SOAK_LIMIT_SEEDS seeds
// (default 1).
TEST_F(LabSoakTest, RandomUseJustBelowEachLimitIsRefusedSoundly) {
    const struct {
        SoakEditor editor;
        Editor mode;
        const char* name;
        const char* part;  // the kind the scene is filled with
    } editors[] = {
        {SoakEditor::Lab, Editor::Lab, "lab", "电阻"},
        {SoakEditor::Board, Editor::Board, "board", "电阻"},
        {SoakEditor::House, Editor::House, "household", "电灯"},
    };
    const int events = FromEnvironment("QUORVANE_SOAK_LIMIT_EVENTS", 100);
    const int seeds = FromEnvironment("QUORVANE_SOAK_LIMIT_SEEDS", 1);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("near-limit-" + std::to_string(::getpid()) + ".aie"))
            .string();
    uint32_t seed = static_cast<uint32_t>(FromEnvironment("QUORVANE_SOAK_FIRST_SEED", 1));
    const auto startsIn = [](const RandomStart& l, Editor mode) {
        return l.kind != SoakStartKind::None && (mode == Editor::Lab     ? l.lab
                                                 : mode == Editor::Board ? l.board
                                                                         : l.house);
    };
    // The sanitized build, several times slower, starts each limit's file in one of the editors it
    // is made for, the next editor for the next limit: every limit and every editor once.
    const auto sanitizedRuns = [&](const LimitTestRow& row, Editor mode) {
        std::vector<Editor> made;
        for (const auto& e : editors)
            if (startsIn(row.start, e.mode)) made.push_back(e.mode);
        const size_t index = static_cast<size_t>(&row - kLimitRows);
        return !made.empty() && made[index % made.size()] == mode;
    };
    for (const auto& e : editors) {
        for (const LimitTestRow& row : kLimitRows) {
            const RandomStart& l = row.start;
            if (!startsIn(l, e.mode) || (!WholeSweeps() && !sanitizedRuns(row, e.mode))) continue;
            SCOPED_TRACE(std::string(e.name) + ", " + row.name);
            Scene scene;
            SceneJustBelow(row, e.mode, e.part, scene);
            if (HasFatalFailure()) return;
            ASSERT_EQ(SceneLimitOf(scene, e.mode), SceneLimit::None);
            WriteSceneFile(path, scene, e.mode);
            soak.home = e.editor;
            soak.startFile = path;
            soak.aim = row.limit;
            // The large pastes where what they are cut to is the limit's (they repeat one character,
            // which the different characters' limit never cuts).
            soak.forcePastes = row.limit == SceneLimit::TextBytes || row.limit == SceneLimit::Characters;
            const int64_t& refusals = EditorContextOf(e.mode).refusals[static_cast<size_t>(l.refusedAt)];
            const int64_t before = refusals;
            for (int n = 0; n < seeds; ++n, ++seed) {
                std::vector<SoakEvent> done;
                const int64_t refused = refusals;
                const auto failure = soak.RunRandom(seed, SoakStart::Empty, events, done);
                std::printf("%s, %s, seed %u: %lld steps refused\n", e.name, row.name, seed,
                            static_cast<long long>(refusals - refused));
                if (!failure) continue;
                const std::vector<SoakEvent> shortest = soak.Shrink(SoakStart::Empty, done, *failure);
                ADD_FAILURE() << "seed " << seed << ", event " << failure->event << ": " << failure->what
                              << "\n"
                              << LabSoak::Describe(shortest);
            }
            // The runs reach the refusals they were started for, in the editor they started in
            // (the reach holds a drag rather than refusing it).
            if (events >= 100 && l.refusedAt != SceneLimit::None) {
                EXPECT_GT(refusals - before, 0)
                    << "no step of the " << e.name << " was refused at the limit of "
                    << TestRowOf(l.refusedAt).name;
            }
        }
    }
    std::filesystem::remove(path);
    soak.startFile.clear();
    soak.aim = SceneLimit::None;
    soak.forcePastes = true;
}

// A start just below the different characters' limit in the household, as a run at 1.25 made it
// (seed 200228): a megabyte pasted into its first box (one letter repeated, which adds one
// different character) filled the characters, every box after was refused at their limit, and no
// step reached the limit the start was made for. It reaches it, and the characters' limit refuses
// nothing on the way.
TEST_F(LabSoakTest, AStartBelowTheDifferentCharactersReachesTheirLimitFirst) {
    if (!RunsAtRatio(1.25)) return;
    Scene scene;
    SceneJustBelow(TestRowOf(SceneLimit::DistinctCharacters), Editor::House, "电灯", scene);
    ASSERT_EQ(SceneLimitOf(scene, Editor::House), SceneLimit::None);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("distinct-" + std::to_string(::getpid()) + ".aie"))
            .string();
    WriteSceneFile(path, scene, Editor::House);
    soak.home = SoakEditor::House;
    soak.startFile = path;
    soak.aim = SceneLimit::DistinctCharacters;
    soak.forcePastes = false;
    const auto& refusals = EditorContextOf(Editor::House).refusals;
    const int64_t distinct = refusals[static_cast<size_t>(SceneLimit::DistinctCharacters)],
                  characters = refusals[static_cast<size_t>(SceneLimit::Characters)];
    std::vector<SoakEvent> done;
    const auto failure = soak.RunRandom(200228, SoakStart::Empty, 200, done);
    std::filesystem::remove(path);
    EXPECT_FALSE(failure) << failure->what;
    EXPECT_GT(refusals[static_cast<size_t>(SceneLimit::DistinctCharacters)] - distinct, 0);
    EXPECT_EQ(refusals[static_cast<size_t>(SceneLimit::Characters)] - characters, 0);
}

// Where random runs found the lab's canvas unlike a whole redraw of it (`make soak` runs 1, 1.25,
// 1.5, 1.75 and 2; each replay failed at every one of them it names). The table runs at the screen's
// ratio and, in children, at each other ratio, so that a replay made at one of them is held there
// by every test run. Each also checks that it still reaches the state its fault needed, not only
// that nothing failed.
TEST_F(LabSoakTest, TheLabsCanvasIsAWholeRedrawWhereRunsFoundItOtherwise) {
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) RunsAtRatio(ratio);
    const auto shownContains = [this](int x, int y) {
        const platform::Rect r = C(lab_controls::kFrontCanvas).ShownCanvasArea();
        return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
    };
    int64_t partialAtStart = 0;  // LabPartialRedraws when the replay began
    const struct {
        const char* what;
        SoakEditor home;
        SoakStart start;
        std::vector<SoakEvent> events;
        std::function<bool()> reached;
    } replays[] = {
        // The showcase analysed with the lab's window about to be hidden: its drawing, made before
        // the lab's view had its scroll bars for the showcase's extent, put the powered-time clock
        // in the corner of the view without them; the bars came when the window showed again, and
        // the view's new size was not heard of. All ratios.
        {"the clock after a trip from the board",
         SoakEditor::Board,
         SoakStart::Showcase,
         {{SoakEvent::GoTo, 0, 0, 0, 0}, {SoakEvent::Look, 0, 0, 0, 0}},
         [&] {
             const platform::Rect shown = C(lab_controls::kFrontCanvas).ShownCanvasArea();
             return SwitchValues[DisplaySwitch::Clock] == 1 && LabPowered == 1 &&
                    shown.width < C(lab_controls::kFrontCanvas).Raster().Width();
         }},
        // An arrow pulled from the canvas onto the window's background: a move the canvas lets
        // through to a point of the window no control covers is the background's, which ends the
        // canvas's gesture, but the arrow stayed in progress and the release stored it where the
        // canvas never drew it (a mouse held down off the canvas sends its moves there too). All
        // ratios.
        {"an arrow pulled off the view after a trip from the board",
         SoakEditor::Board,
         SoakStart::Empty,
         {
             {SoakEvent::GoTo, 0, 0, 0, 0},
             {SoakEvent::ChooseTool, 4, 20, 0, 0},
             {SoakEvent::Drag, 906, 793, 853, 740},
             {SoakEvent::Drag, 798, 383, 773, 364},
             {SoakEvent::Look, 0, 0, 0, 0},
         },
         [&] {
             return LabToolSettings.tool == ToolId::Arrow && !LabScene.arrows.IsEmpty() &&
                    !shownContains(798, 383);
         }},
        // A freehand stroke drawn across the powered-time clock after a trip from the board, the
        // canvas scrolled to it: each move drew the stroke's new end over the last picture, over the
        // clock, which a whole redraw draws over everything a gesture draws. All ratios.
        {"a pen stroke across the clock after a trip from the board",
         SoakEditor::Board,
         SoakStart::Showcase,
         {
             {SoakEvent::GoTo, 0, 0, 0, 0},
             {SoakEvent::Scroll, 981, 331, 0, 0},
             {SoakEvent::ChooseTool, 4, 21, 0, 0},
             {SoakEvent::DragLook, 1247, 313, 1236, 276},
         },
         [] {
             const auto [right, top] = LabClockCorner();
             bool across = false;
             for (const PenDrawing& d : LabScene.penDrawings)
                 for (const PenStroke& s : d.strokes)
                     for (const Point& p : s.points)
                         across = across ||
                                  (p.x > right - 132 && p.x < right - 4 && p.y > top + 4 && p.y < top + 74);
             return SwitchValues[DisplaySwitch::Clock] == 1 && LabPowered == 1 &&
                    LabToolSettings.tool == ToolId::Pen && LabToolSettings.lineMode == "自由曲线" && across;
         }},
        // A wire following the mouse, the pen chosen and a colour picked from its bar: the wire's
        // track, drawn in the colour before, was not drawn again in the colour the wire will take.
        // All ratios.
        {"a wire's track after a colour is picked",
         SoakEditor::House,
         SoakStart::Generated,
         {
             {SoakEvent::GoTo, 0, 0, 0, 0},
             {SoakEvent::ChooseTool, 4, 7, 0, 0},
             {SoakEvent::Click, 376, 367, 0, 0},
             {SoakEvent::ChooseTool, 1, 0, 0, 0},
             {SoakEvent::Drag, 153, 63, 227, 562},
             {SoakEvent::Drag, 167, 580, 150, 403},
             {SoakEvent::Drag, 154, 608, 383, 682},
             {SoakEvent::Drag, 369, 320, 6, 533},
             {SoakEvent::Drag, 281, 1183, 246, 1223},
             {SoakEvent::Drag, 90, 940, 30, 958},
             {SoakEvent::Menu, 4, 0, 0, 0},
             {SoakEvent::Drag, 225, 803, 399, 370},
             {SoakEvent::ChooseTool, 3, 0, 0, 0},
             {SoakEvent::DoubleClick, 502, 545, 0, 0},
             {SoakEvent::Panel, 65, 8, 0, 0},
             {SoakEvent::DragLook, 215, 577, -53, 551},
         },
         [] { return LabGesture.wiringInProgress == 1 && LabToolSettings.tool == ToolId::Pen; }},
        // A part dragged whose wire of 2,249 points crosses the damage: drawn within the clip, the
        // wire was parted where it leaves it and its pieces of sixteen segments began anew at each
        // part, a pixel off the whole line's where two pieces meet. Ratios 1 to 1.75.
        {"a long wire parted by a drag's clip",
         SoakEditor::Lab,
         SoakStart::Generated,
         {
             {SoakEvent::ChooseTool, 4, 6, 0, 0},
             {SoakEvent::Hover, 77, 416, 0, 0},
             {SoakEvent::Click, 95, 409, 0, 0},
             {SoakEvent::Drag, 211, 614, 231, 649},
             {SoakEvent::DoubleClick, 450, 105, 0, 0},
             {SoakEvent::DoubleClick, 183, 475, 0, 0},
             {SoakEvent::Drag, 121, 493, 130, 513},
             {SoakEvent::Drag, 493, 486, 445, 463},
             {SoakEvent::DoubleClick, 273, 596, 0, 0},
             {SoakEvent::ChooseTool, 1, 0, 0, 0},
             {SoakEvent::Click, 20, 295, 0, 0},
             {SoakEvent::GoTo, 1, 0, 0, 0},
             {SoakEvent::Drag, 527, 146, 329, 210},
             {SoakEvent::GoTo, 0, 0, 0, 0},
             {SoakEvent::Drag, 212, 474, 107, 461},
             {SoakEvent::Drag, 35, 415, 9, 412},
             {SoakEvent::Drag, 138, 491, 407, 204},
             {SoakEvent::Click, 396, 276, 0, 0},
             {SoakEvent::Drag, 90, 649, 122, 670},
             {SoakEvent::Click, 302, 109, 0, 0},
             {SoakEvent::Wheel, 387, 513, -1, 0},
             {SoakEvent::DragLook, 38, 13, 39, 9},
             {SoakEvent::Drag, 185, 137, 143, 80},
             {SoakEvent::ChooseTool, 4, 21, 0, 0},
             {SoakEvent::Click, 511, 635, 0, 0},
             {SoakEvent::ChooseTool, 3, 0, 0, 0},
             {SoakEvent::Drag, 356, 132, 392, 164},
             {SoakEvent::DoubleClick, 417, 453, 0, 0},
             {SoakEvent::Scroll, -187, 116, 0, 0},
             {SoakEvent::Drag, 400, 257, 344, 216},
             {SoakEvent::RightClick, 394, 111, 0, 0},
             {SoakEvent::RightClick, 406, 292, 0, 0},
             {SoakEvent::Drag, 5, 627, -26, 658},
             {SoakEvent::PanelText, 5, 0, 0, 0},
             {SoakEvent::ChooseTool, 3, 0, 0, 0},
             {SoakEvent::DoubleClick, 296, 184, 0, 0},
             {SoakEvent::Hover, 75, 481, 0, 0},
             {SoakEvent::Hover, 197, 498, 0, 0},
             {SoakEvent::ChooseTool, 1, 0, 0, 0},
             {SoakEvent::Key, 0, 2, 0, 0},
             {SoakEvent::DoubleClick, 139, 588, 0, 0},
             {SoakEvent::DoubleClick, 130, 664, 0, 0},
             {SoakEvent::Click, 84, 489, 0, 0},
             {SoakEvent::Drag, 430, 424, 442, 481},
             {SoakEvent::DoubleClick, 126, 408, 0, 0},
             {SoakEvent::Scroll, 14, -154, 0, 0},
             {SoakEvent::Wheel, 276, 438, 2, 0},
             {SoakEvent::DoubleClick, 66, 432, 0, 0},
             {SoakEvent::Hover, 407, 201, 0, 0},
             {SoakEvent::Look, 0, 0, 0, 0},
             {SoakEvent::Click, 55, 373, 0, 0},
             {SoakEvent::DragLook, 94, 493, 440, 404},
             {SoakEvent::Drag, 339, 93, 305, 144},
             {SoakEvent::Click, 49, 471, 0, 0},
             {SoakEvent::DoubleClick, 147, 82, 0, 0},
             {SoakEvent::Click, 78, 431, 0, 0},
             {SoakEvent::Hover, 191, 465, 0, 0},
             {SoakEvent::Drag, 34, 415, 9, 457},
             {SoakEvent::ChooseTool, 1, 0, 0, 0},
             {SoakEvent::Drag, 143, 466, 175, 504},
             {SoakEvent::PanelText, 3, 0, 0, 0},
             {SoakEvent::Click, 73, 357, 0, 0},
             {SoakEvent::Hover, 194, 401, 0, 0},
             {SoakEvent::Drag, 51, 381, 59, 404},
             {SoakEvent::Hover, 437, 83, 0, 0},
             {SoakEvent::Wheel, 86, 452, 2, 0},
             {SoakEvent::Panel, 120, 29, 0, 0},
             {SoakEvent::Click, 350, 225, 0, 0},
             {SoakEvent::Click, 256, 462, 0, 0},
             {SoakEvent::Drag, 313, 450, 302, 501},
             {SoakEvent::DoubleClick, 176, 36, 0, 0},
             {SoakEvent::DoubleClick, 20, 396, 0, 0},
             {SoakEvent::Drag, 72, 108, 618, 224},
             {SoakEvent::Click, 180, 438, 0, 0},
             {SoakEvent::ChooseTool, 1, 0, 0, 0},
             {SoakEvent::DoubleClick, 191, 465, 0, 0},
             {SoakEvent::Drag, 92, 393, 140, 451},
             {SoakEvent::Click, 86, 452, 0, 0},
             {SoakEvent::Click, 25, 366, 0, 0},
             {SoakEvent::Click, 296, 180, 0, 0},
             {SoakEvent::Click, 349, 150, 0, 0},
             {SoakEvent::ChooseTool, 3, 0, 0, 0},
             {SoakEvent::Wheel, 439, 361, -2, 0},
             {SoakEvent::Click, 102, 474, 0, 0},
             {SoakEvent::Drag, 331, 623, 109, 453},
             {SoakEvent::RightClick, 130, 353, 0, 0},
             {SoakEvent::Click, 480, 387, 0, 0},
             {SoakEvent::RightClick, 85, 444, 0, 0},
             {SoakEvent::Click, 315, 204, 0, 0},
             {SoakEvent::Scroll, 111, -154, 0, 0},
             {SoakEvent::PanelText, 6, 0, 0, 0},
             {SoakEvent::GoTo, 2, 0, 0, 0},
             {SoakEvent::DoubleClick, 167, 296, 0, 0},
             {SoakEvent::LeaveCanvas, 0, 0, 0, 0},
             {SoakEvent::RightClick, 227, 386, 0, 0},
             {SoakEvent::GoTo, 0, 0, 0, 0},
             {SoakEvent::Look, 0, 0, 0, 0},
             {SoakEvent::DragLook, 135, 386, 521, 241},
             {SoakEvent::Menu, 6, 0, 0, 0},
             {SoakEvent::ChooseTool, 2, 0, 0, 0},
             {SoakEvent::RightClick, 292, 341, 0, 0},
             {SoakEvent::Menu, 6, 0, 0, 0},
             {SoakEvent::RightClick, 504, 274, 0, 0},
             {SoakEvent::Click, 54, 422, 0, 0},
             {SoakEvent::ChooseTool, 4, 17, 0, 0},
             {SoakEvent::Click, 325, 199, 0, 0},
             {SoakEvent::DragLook, 223, 584, 416, 449},
             {SoakEvent::Click, 113, 255, 0, 0},
             {SoakEvent::Wheel, 155, 226, 2, 0},
             {SoakEvent::ChooseTool, 1, 0, 0, 0},
             {SoakEvent::Tick, 3, 0, 0, 0},
             {SoakEvent::Drag, 483, 428, 524, 475},
             {SoakEvent::Click, 604, 151, 0, 0},
             {SoakEvent::Click, 746, 214, 0, 0},
             {SoakEvent::RightClick, 70, 474, 0, 0},
             {SoakEvent::ChooseTool, 4, 20, 0, 0},
             {SoakEvent::RightClick, 434, 227, 0, 0},
             {SoakEvent::DragLook, 445, 523, 151, 423},
         },
         [&] {
             bool longWire = false;
             for (const Wire& w : LabScene.wires) longWire = longWire || w.path.Count() > 17;
             return longWire && LabPartialRedraws > partialAtStart;
         }},
        // A resistance box dragged up over another, whose picture (rendered at the ratio, a little
        // off its size) a damage box cut into from the left: the painter, stepping through the
        // picture from where the clip let it start, took another source column near its right edge.
        // Ratio 1.75.
        {"a wide picture cut by a drag's clip",
         SoakEditor::Lab,
         SoakStart::Empty,
         {
             {SoakEvent::ChooseTool, 4, 7, 0, 0},
             {SoakEvent::Click, 363, 194, 0, 0},
             {SoakEvent::Click, 378, 128, 0, 0},
             {SoakEvent::DoubleClick, 557, 205, 0, 0},
             {SoakEvent::ChooseTool, 1, 0, 0, 0},
             {SoakEvent::Drag, 349, 167, 421, 81},
             {SoakEvent::Look, 0, 0, 0, 0},
         },
         [&] {
             int boxes = 0;
             for (const Component& c : LabScene.components)
                 boxes += LabKindOf(c) == kKindResistanceBox ? 1 : 0;
             return boxes >= 2 && LabPartialRedraws > partialAtStart;
         }},
        // A part dragged up over an underlined annotation whose line runs past the drag's damage:
        // the painter started the underline a device pixel before the whole redraw's where the
        // clip cut its other end. Ratio 1.5.
        {"an underline cut by a drag's clip",
         SoakEditor::Board,
         SoakStart::Showcase,
         {
             {SoakEvent::GoTo, 0, 0, 0, 0},
             {SoakEvent::Menu, 0, 0, 0, 0},
             {SoakEvent::Panel, 104, 13, 0, 0},
             {SoakEvent::Click, 461, 382, 0, 0},
             {SoakEvent::Key, 5, 2, 0, 184},
             {SoakEvent::ChooseTool, 4, 5, 0, 0},
             {SoakEvent::Click, 683, 506, 0, 0},
             {SoakEvent::RightClick, 325, 299, 0, 0},
             {SoakEvent::Drag, 372, 538, 38, 240},
             {SoakEvent::Drag, 211, 482, 238, 437},
             {SoakEvent::Drag, 361, 207, 162, 27},
             {SoakEvent::Look, 0, 0, 0, 0},
         },
         [] {
             bool underlined = false;
             for (const Annotation& a : LabScene.annotations)
                 underlined = underlined || a.font.underline != 0;
             return underlined && LabScene.components.Count() >= 1;
         }},
        // An arrow drawn down to near the view's lower edge: its release stored it but drew
        // nothing, so the canvas kept the extent of the scene before it (and showed the arrow as
        // its last move drew it); the whole redraw's canvas is taller by the arrow's reach past it.
        // All ratios.
        {"an arrow stored without a redraw",
         SoakEditor::Lab,
         SoakStart::Generated,
         {
             {SoakEvent::DoubleClick, 185, 162, 0, 0},
             {SoakEvent::Menu, 0, 0, 0, 0},
             {SoakEvent::Click, 325, 319, 0, 0},
             {SoakEvent::Menu, 1, 0, 0, 0},
             {SoakEvent::Toolbar, 1, 0, 0, 0},
             {SoakEvent::Resize, 4, 0, 0, 0},
             {SoakEvent::Panel, 133, 29, 0, 0},
             {SoakEvent::Drag, 571, 517, 534, 546},
             {SoakEvent::ChooseTool, 4, 19, 0, 0},
             {SoakEvent::Drag, 540, 623, 400, 444},
             {SoakEvent::Look, 0, 0, 0, 0},
         },
         [] { return LabToolSettings.tool == ToolId::Arrow && !LabScene.arrows.IsEmpty(); }},
    };
    for (const auto& r : replays) {
        soak.home = r.home;
        partialAtStart = LabPartialRedraws;
        const auto failure = soak.Replay(r.start, r.events);
        EXPECT_FALSE(failure) << r.what << ": " << failure->what;
        EXPECT_TRUE(r.reached()) << r.what << ": the replay no longer reaches its fault's state";
    }
}

// The driver's comparisons themselves: a canvas that shows what a whole redraw would not (a few
// pixels painted over it just before the comparison, as a faulty partial redraw leaves them) fails
// every comparison a run counts, in each editor: a Look, both looks of a DragLook, the looks of a
// random run, and the one after a change of the window in front. A comparison counted but not
// made passes them all.
TEST_F(LabSoakTest, ACanvasUnlikeItsWholeRedrawFailsEveryComparisonCounted) {
    // Paints a small square of a colour no drawing uses on the shown part of every open editor's
    // canvas, after what is waiting to be drawn is drawn, from the comparison `paintFrom` on.
    int stale = 0;  // comparisons made
    int paintFrom = 1;
    const auto paintStale = [&stale, &paintFrom](int, SoakMoment moment) {
        if (moment != SoakMoment::Look || ++stale < paintFrom) return;
        platform::FinishRedraws();
        for (const SoakEditor editor : {SoakEditor::Lab, SoakEditor::Board, SoakEditor::House}) {
            platform::Window* w = soak_parts::WindowOf(editor);
            if (!w) continue;
            platform::Control& canvas = w->Get(soak_parts::FaceOf(editor).canvas);
            const platform::Rect r = canvas.ShownCanvasArea();
            canvas.Raster().FillRect(r.left + 20, r.top + 20, r.left + 26, r.top + 26, 0x00123456);
        }
    };
    const auto failsAtItsLook = [&](const char* what, SoakEditor home, const std::vector<SoakEvent>& events,
                                    int looksMade) {
        SCOPED_TRACE(what);
        soak.home = home;
        stale = 0;
        paintFrom = looksMade;
        const long long looked = soak.looks;
        soak.watch = paintStale;
        const auto failure = soak.Replay(SoakStart::Showcase, events);
        soak.watch = nullptr;
        ASSERT_TRUE(failure) << "a stale canvas passed the comparison";
        EXPECT_EQ(failure->event, static_cast<int>(events.size()));
        EXPECT_NE(failure->what.find("differs from a whole redraw"), std::string::npos) << failure->what;
        EXPECT_EQ(stale, looksMade);
        EXPECT_EQ(soak.looks - looked, looksMade);
    };
    for (const SoakEditor home : {SoakEditor::Lab, SoakEditor::Board, SoakEditor::House}) {
        SCOPED_TRACE(static_cast<int>(home));
        failsAtItsLook("a look between events", home, {{SoakEvent::Look, 0, 0, 0, 0}}, 1);
        // A drag on nothing: the canvas stale at its first look, or at its second only.
        for (const int look : {1, 2})
            failsAtItsLook("a drag's looks", home,
                           {{SoakEvent::ChooseTool, 1, 0, 0, 0}, {SoakEvent::DragLook, 5, 5, 9, 9}}, look);
        // Random runs fail at the first comparison they ask for, wherever it comes: one every 15
        // events, and with none asked for at intervals, the one after a change of the window.
        for (const int every : {15, 0}) {
            SCOPED_TRACE(every);
            soak.home = home;
            soak.lookEvery = every;
            const long long asked = soak.looksAsked, looked = soak.looks, windowLooks = soak.windowLooks;
            stale = 0;
            paintFrom = 1;
            soak.watch = paintStale;
            std::vector<SoakEvent> done;
            const auto failure = soak.RunRandom(3, SoakStart::Empty, every ? 60 : 400, done);
            soak.watch = nullptr;
            soak.lookEvery = 50;
            ASSERT_TRUE(failure) << "a random run compared no stale canvas";
            EXPECT_NE(failure->what.find("differs from a whole redraw"), std::string::npos) << failure->what;
            const SoakEvent::Kind failed = done[static_cast<size_t>(failure->event) - 1].kind;
            EXPECT_TRUE(failed == SoakEvent::Look || failed == SoakEvent::DragLook) << failed;
            EXPECT_EQ(stale, 1);
            EXPECT_EQ(soak.looks - looked, 1);
            EXPECT_GE(soak.looksAsked - asked, 1);
            if (every == 0) {
                EXPECT_EQ(soak.windowLooks - windowLooks, 1);
            }
        }
    }
}

#ifdef QUORVANE_PLANTED_FAULTS
// The driver itself: a fault planted in the connection upkeep is found by a short random run and
// cut down to a short replay, which passes again once the plant is taken out. Only a build made
// for tests can plant them (the sanitized one).
TEST_F(LabSoakTest, FindsAndShrinksPlantedConnectionFaults) {
    const struct {
        const char* what;
        PlantedJunctionFault plant;
        SoakEditor home;
    } plants[] = {
        {"a junction left behind by a detach", PlantedJunctionFault::DetachLeavesJunction, SoakEditor::Board},
        {"a cut wire whose second half keeps the first's number", PlantedJunctionFault::SplitKeepsNumber,
         SoakEditor::House},
    };
    for (const auto& p : plants) {
        soak.home = p.home;
        JunctionFaultForTests = p.plant;
        std::optional<SoakFailure> failure;
        std::vector<SoakEvent> done;
        SoakStart start = SoakStart::Empty;
        int seed = 1;
        for (; seed <= 10 && !failure; ++seed) {
            start = seed % 2 ? SoakStart::Generated : SoakStart::Empty;
            failure = soak.RunRandom(static_cast<uint32_t>(seed), start, 1000, done);
        }
        if (!failure) {
            JunctionFaultForTests = PlantedJunctionFault::None;
            ADD_FAILURE() << p.what << ": no seed of 1,000 events found it";
            continue;
        }
        const std::vector<SoakEvent> shortest = soak.Shrink(start, done, *failure);
        std::printf("%s: found by seed %d at event %d (%s), shrunk to %zu events\n", p.what, seed - 1,
                    failure->event, failure->what.c_str(), shortest.size());
        EXPECT_LE(shortest.size(), 50u) << p.what << "\n" << LabSoak::Describe(shortest);
        EXPECT_TRUE(soak.Replay(start, shortest)) << p.what << ": the shortest replay no longer fails";
        JunctionFaultForTests = PlantedJunctionFault::None;
        const auto mended = soak.Replay(start, shortest);
        EXPECT_FALSE(mended) << p.what << ": fails without the plant: " << mended->what;
    }
}

#endif

// The lab's run outlives its window: a run that froze the powered-time clock left it frozen for
// the runs after it and for the tests after the random user (a refused step's test found its clock
// standing still). Each run starts with the clock running, as the program does, and the random
// user gives the lab's run back as it found it.
TEST_F(LabSoakTest, AClockFrozenInOneRunRunsAgainInTheNextAndAfter) {
    ASSERT_EQ(ClockFrozen, 0);
    soak.Replay(SoakStart::Showcase, {});
    const Point corner = LabClockCorner();
    // The clock's freeze button, pressed with the select tool.
    const std::vector<SoakEvent> freeze = {{SoakEvent::ChooseTool, 1, 0, 0, 0},
                                           {SoakEvent::Click, corner.x - 68, corner.y + 60, 0, 0}};
    for (const bool again : {true, false}) {
        SCOPED_TRACE(again ? "another run" : "the random user gone");
        {
            LabSoak local;
            local.restart = soak.restart;
            const auto failure = local.Replay(SoakStart::Showcase, freeze);
            ASSERT_FALSE(failure) << failure->what;
            ASSERT_EQ(ClockFrozen, 1) << "the replay no longer freezes the clock";
            if (again) {
                local.Replay(SoakStart::Showcase, {});
                EXPECT_EQ(ClockFrozen, 0);
            }
        }
        EXPECT_EQ(ClockFrozen, 0);
    }
}

// A seed's run starts from the same state whatever ran before it in the program: run again after
// another seed's, it chooses the same events, ends in the same scenes and makes again all that the
// canvases keep, as it did before. (The canvases kept what the runs before drew: a picture then
// went to the painter where the seed alone drew it from its kept copy, and a fault it found no
// longer showed when its shortest sequence was replayed alone.)
TEST_F(LabSoakTest, ASeedRunsAfterAnotherAsItRunsAlone) {
    struct Outcome {
        std::string events, scenes;
        int64_t pictures, shapes, lines;  // made while it ran
    };
    const auto run = [this](uint32_t seed, SoakStart start) {
        const int64_t pictures = platform::PicturesPrepared(), shapes = platform::ShapesStamped(),
                      lines = platform::TextLinesShaped();
        std::vector<SoakEvent> done;
        const auto failure = soak.RunRandom(seed, start, 120, done);
        EXPECT_FALSE(failure) << failure->what;
        return Outcome{LabSoak::Describe(done),
                       SerialiseScene(LabScene, Editor::Lab) + SerialiseScene(BoardScene, Editor::Board) +
                           SerialiseScene(HouseScene, Editor::House),
                       platform::PicturesPrepared() - pictures, platform::ShapesStamped() - shapes,
                       platform::TextLinesShaped() - lines};
    };
    soak.home = SoakEditor::Board;
    soak.forcePastes = false;
    const Outcome first = run(610112, SoakStart::Generated);
    run(610111, SoakStart::Showcase);
    const Outcome again = run(610112, SoakStart::Generated);
    soak.forcePastes = true;
    EXPECT_EQ(first.events, again.events);
    EXPECT_EQ(first.scenes, again.scenes);
    EXPECT_GT(first.pictures, 0);
    EXPECT_EQ(first.pictures, again.pictures) << "pictures' copies made";
    EXPECT_EQ(first.shapes, again.shapes) << "shapes kept";
    EXPECT_EQ(first.lines, again.lines) << "lines of text shaped";
}

// Faults the random runs found: each replay failed until its fault was mended, and one that is not
// mended yet is DISABLED_ with what it shows. Each replay also checks that it still reaches the
// state its fault needs, so that a change elsewhere (a control moved, a tool's button renumbered)
// cannot leave it passing without testing anything.

// The grid wire's band, up: the band of the board's or household's wire being drawn shows and the
// wire has a point.
bool GridBandUp(EditorContext& editor) {
    const GridGestureState& g = GridGestureOf(editor);
    return g.wiringInProgress == 1 && g.wireBandShown == 1 && !g.wireDraft.path.IsEmpty();
}

// A smaller panel widens the view of the showcase lab, which is larger than its view: the
// powered-time clock moves to the corner of the wider view, and the strip it gains is drawn.
TEST_F(LabSoakTest, AChangeOfThePanelSizeRedrawsTheLab) {
    int largeWidth = 0;
    auto viewWidth = [] { return C(lab_controls::kFrontCanvas).ShownCanvasArea().width; };
    ExpectReplayPasses(
        "the panel made large, then small", SoakEditor::Lab, SoakStart::Showcase,
        {
            {SoakEvent::Menu, 5, 0, 0, 0},  // 大面板
            {SoakEvent::Menu, 4, 0, 0, 0},  // 小面板
            {SoakEvent::Look, 0, 0, 0, 0},
        },
        {
            {1, SoakMoment::AfterEvent, "the large panel",
             [&] {
                 largeWidth = viewWidth();
                 return SwitchValues[DisplaySwitch::PanelSize] == 1;
             }},
            {2, SoakMoment::AfterEvent, "the small panel, the lab wider than the view it gains",
             [&] {
                 return SwitchValues[DisplaySwitch::PanelSize] == 0 && viewWidth() > largeWidth &&
                        C(lab_controls::kFrontCanvas).Raster().Width() > viewWidth();
             }},
        });
}

// A press of the board's or household's wire tool that does nothing to the wire (off the grid, or
// on the node the wire stands on) while the band is up: what the canvas shows after it is what a
// whole redraw draws, and a press that has the canvas drawn anew leaves no band.
TEST_F(LabSoakTest, AGridWirePressOnNothingWhileItsBandIsUp) {
    const struct {
        const char* what;
        SoakEditor home;
        SoakStart start;
        std::vector<SoakEvent> events;
        SoakEditor pressed;  // the editor whose wire the last press is made on
    } replays[] = {
        {"on the board, off the grid",
         SoakEditor::Board,
         SoakStart::Showcase,
         {
             {SoakEvent::Panel, 24, 6, 0, 0},
             {SoakEvent::ChooseTool, 4, 6, 0, 0},
             {SoakEvent::Click, 259, 133, 0, 0},
             {SoakEvent::ChooseTool, 3, 0, 0, 0},
             {SoakEvent::Click, 259, 103, 0, 0},
             {SoakEvent::Click, 259, 13, 0, 0},
             {SoakEvent::Look, 0, 0, 0, 0},
         },
         SoakEditor::Board},
        {"in the household, off the grid",
         SoakEditor::House,
         SoakStart::Showcase,
         {
             {SoakEvent::Click, 287, 416, 0, 0},
             {SoakEvent::Click, 283, 414, 0, 0},
             {SoakEvent::Drag, 107, 176, 347, 416},
             {SoakEvent::ChooseTool, 4, 8, 0, 0},
             {SoakEvent::Drag, 150, 184, 587, 626},
             {SoakEvent::Click, 515, 606, 0, 0},
             {SoakEvent::Drag, 479, 338, 488, 289},
             {SoakEvent::ChooseTool, 3, 0, 0, 0},
             {SoakEvent::Click, 167, 116, 0, 0},
             {SoakEvent::Click, 398, 121, 0, 0},
             {SoakEvent::Click, 9, 315, 0, 0},
             {SoakEvent::Look, 0, 0, 0, 0},
         },
         SoakEditor::House},
        {"on the board, on the wire's own node",
         SoakEditor::Lab,
         SoakStart::Empty,
         {
             {SoakEvent::GoTo, 1, 0, 0, 0},
             {SoakEvent::Click, 199, 373, 0, 0},
             {SoakEvent::Colour, 129, 0, 0, 0},
             {SoakEvent::Flip, 1, 0, 0, 0},
             {SoakEvent::Drag, 169, 373, 225, 331},
             {SoakEvent::Drag, 177, 379, 79, 403},
             {SoakEvent::Drag, 529, 163, 531, 206},
             {SoakEvent::ChooseTool, 3, 0, 0, 0},
             {SoakEvent::Click, 199, 403, 0, 0},
             {SoakEvent::Click, 199, 403, 0, 0},
             {SoakEvent::Look, 0, 0, 0, 0},
         },
         SoakEditor::Board},
    };
    for (const auto& r : replays) {
        EditorContext& editor = r.pressed == SoakEditor::Board ? BoardEditor() : HouseEditor();
        // The last press: made with the band up, and the wire as it was after it.
        const int last = static_cast<int>(r.events.size()) - 1;
        GridGestureState before;
        ExpectReplayPasses(r.what, r.home, r.start, r.events,
                           {
                               {last, SoakMoment::BeforePress, "the band up before the last press",
                                [&] {
                                    before = GridGestureOf(editor);
                                    return GridBandUp(editor);
                                }},
                               {last, SoakMoment::AfterEvent, "a press that leaves the wire as it was",
                                [&] {
                                    const GridGestureState& g = GridGestureOf(editor);
                                    return g.wiringInProgress == 1 && g.wireAnchor == before.wireAnchor &&
                                           g.wireDraft.path == before.wireDraft.path;
                                }},
                           });
    }
}

// At pixel ratios of 1.5 and 2, a drag of the lab's wire tool showed one device pixel black at a
// bend of the wire being drawn where a whole redraw of the same step showed what lies under it: the
// track was drawn again as one line over the last picture at every move, leaving the round end the
// last move drew under the bend the next move makes of it. Each replay runs at the ratio it was
// found at.
TEST_F(LabSoakTest, ALabWireTrackDraggedAtRatiosAboveOneIsTheWholeRedraw) {
    // The wire being drawn in the lab with a bend, as a drag's looks see it.
    const Reach bent{0, SoakMoment::Look, "a lab wire drawn with a bend at the drag's look",
                     [] { return LabGesture.wiringInProgress == 1 && LabGesture.wirePath.Count() >= 2; }};
    const struct {
        const char* what;
        double ratio;
        SoakEditor home;
        SoakStart start;
        std::vector<SoakEvent> events;
    } replays[] = {
        {"a wire begun on a part placed by a double click",
         1.5,
         SoakEditor::Lab,
         SoakStart::Generated,
         {
             {SoakEvent::ChooseTool, 4, 12, 0, 0},
             {SoakEvent::DoubleClick, 382, 492, 0, 0},
             {SoakEvent::ChooseTool, 3, 0, 0, 0},
             {SoakEvent::Drag, 385, 525, 444, 499},
             {SoakEvent::ChooseTool, 4, 6, 0, 0},
             {SoakEvent::RightClick, 409, 499, 0, 0},
             {SoakEvent::Click, 433, 507, 0, 0},
             {SoakEvent::DragLook, 19, 277, 431, 479},
         }},
        {"a wire drawn in thin lines after a trip to the household, the canvas scrolled",
         2,
         SoakEditor::House,
         SoakStart::Empty,
         {
             {SoakEvent::GoTo, 0, 0, 0, 0},
             {SoakEvent::Menu, 9, 0, 0, 0},
             {SoakEvent::Drag, 481, 340, 529, 359},
             {SoakEvent::GoTo, 2, 0, 0, 0},
             {SoakEvent::GoTo, 0, 0, 0, 0},
             {SoakEvent::DoubleClick, 17, 632, 0, 0},
             {SoakEvent::DragLook, 157, 72, 173, 309},
             {SoakEvent::Drag, 143, 470, 524, 474},
             {SoakEvent::Drag, 81, 450, 559, 655},
             {SoakEvent::Drag, 19, 374, 611, -26},
             {SoakEvent::Scroll, 1718, -132, 0, 0},
             {SoakEvent::ChooseTool, 4, 3, 0, 0},
             {SoakEvent::Click, 1952, 79, 0, 0},
             {SoakEvent::RightClick, 2088, 290, 0, 0},
             {SoakEvent::Drag, 2059, 118, 2096, 141},
             {SoakEvent::ChooseTool, 3, 0, 0, 0},
             {SoakEvent::DragLook, 1920, 130, 1694, 230},
         }},
    };
    for (const auto& r : replays) {
        if (!RunsAtRatio(r.ratio)) continue;
        Reach reach = bent;
        reach.event = static_cast<int>(r.events.size());
        ExpectReplayPasses(r.what, r.home, r.start, r.events, {reach});
    }
}

// A wire is being drawn in the editor.
bool Wiring(SoakEditor editor) {
    switch (editor) {
        case SoakEditor::Lab:
            return LabGesture.wiringInProgress == 1;
        case SoakEditor::Board:
            return GridGestureOf(BoardEditor()).wiringInProgress == 1;
        case SoakEditor::House:
            return GridGestureOf(HouseEditor()).wiringInProgress == 1;
    }
    return false;
}

// The part the lab's wire being drawn starts at, by name ("" when none).
std::string LabWireStartPart() {
    const std::string& start = LabGesture.wireStart;
    for (const Component& c : LabScene.components)
        if (start.starts_with(c.name) && start.size() > c.name.size()) return c.name;
    return {};
}

// Sequences the random runs found, kept as plain replays of what they broke, each with the state
// its fault needs: a wire being drawn when the step that broke it came.
TEST_F(LabSoakTest, FoundFaultsStayMended) {
    std::string startPart;  // a replay's record of the part a lab wire starts at
    const struct {
        const char* what;
        std::vector<SoakEvent> events;
        SoakEditor home = SoakEditor::Lab;
        SoakStart start = SoakStart::Empty;
        std::vector<Reach> reaches;
    } cases[] = {
        // A wire started on a meter, the meter made ideal from the panel while the wire follows
        // the mouse, and the wire finished: its start kept the meter's old name.
        {"a meter renamed while a wire is drawn from it",
         {{SoakEvent::ChooseTool, 4, 10, 0, 0},
          {SoakEvent::Click, 121, 470, 0, 0},
          {SoakEvent::PanelText, 5, 0, 0, 0},
          {SoakEvent::ChooseTool, 4, 11, 0, 0},
          {SoakEvent::Drag, 180, 453, 189, 507},
          {SoakEvent::PanelText, 6, 0, 0, 0},
          {SoakEvent::ChooseTool, 1, 0, 0, 0},
          {SoakEvent::Drag, 163, 226, 187, 516},
          {SoakEvent::ChooseTool, 4, 11, 0, 0},
          {SoakEvent::ChooseTool, 3, 0, 0, 0},
          {SoakEvent::Click, 216, 796, 0, 0},
          {SoakEvent::PanelText, 6, 0, 0, 0},
          {SoakEvent::Click, 220, 881, 0, 0}},
         SoakEditor::Lab,
         SoakStart::Empty,
         {{11, SoakMoment::AfterEvent, "a lab wire begun at a part",
           [&] {
               startPart = LabWireStartPart();
               return Wiring(SoakEditor::Lab) && !startPart.empty();
           }},
          {12, SoakMoment::AfterEvent, "that part renamed while the wire is drawn",
           [&] {
               return std::none_of(LabScene.components.begin(), LabScene.components.end(),
                                   [&](const Component& c) { return c.name == startPart; });
           }}}},
        // A wire started on a part, the part deleted with the delete tool, and the wire finished
        // with the wire tool: it was stored from the deleted part's terminal. (Two resistance
        // boxes; the wire begun at the second's left post, the second deleted, the wire ended on
        // the first's right post.)
        {"a part deleted while a wire is drawn from it",
         {{SoakEvent::ChooseTool, 4, 7, 0, 0},
          {SoakEvent::Click, 200, 200, 0, 0},
          {SoakEvent::ChooseTool, 4, 7, 0, 0},
          {SoakEvent::Click, 450, 200, 0, 0},
          {SoakEvent::ChooseTool, 3, 0, 0, 0},
          {SoakEvent::Click, 382, 192, 0, 0},
          {SoakEvent::ChooseTool, 2, 0, 0, 0},
          {SoakEvent::Click, 430, 175, 0, 0},
          {SoakEvent::ChooseTool, 3, 0, 0, 0},
          {SoakEvent::Click, 266, 192, 0, 0}},
         SoakEditor::Lab,
         SoakStart::Empty,
         {{8, SoakMoment::BeforePress, "a lab wire drawn from a part as the delete tool presses",
           [&] {
               startPart = LabWireStartPart();
               return Wiring(SoakEditor::Lab) && !startPart.empty();
           }},
          {8, SoakMoment::AfterEvent, "that part deleted",
           [&] {
               return std::none_of(LabScene.components.begin(), LabScene.components.end(),
                                   [&](const Component& c) { return c.name == startPart; });
           }}}},
        // A household wire begun at a switch, the select tool chosen with the wire still drawn,
        // two breakers placed and the last undone: the snapshot brought back the wire's start
        // junction with the switch's terminal alone in it.
        {"the select tool chosen while a household wire is drawn",
         {{SoakEvent::ChooseTool, 4, 6, 0, 0},
          {SoakEvent::Click, 497, 416, 0, 0},
          {SoakEvent::RightClick, 313, 225, 0, 0},
          {SoakEvent::Drag, 407, 506, 347, 236},
          {SoakEvent::Drag, 377, 176, 257, 506},
          {SoakEvent::Drag, 374, 457, 348, 452},
          {SoakEvent::Drag, 437, 176, 195, 257},
          {SoakEvent::Drag, 368, 124, 365, 169},
          {SoakEvent::Drag, 522, 76, 537, 16},
          {SoakEvent::ChooseTool, 3, 0, 0, 0},
          {SoakEvent::Click, 107, 566, 0, 0},
          {SoakEvent::ChooseTool, 1, 0, 0, 0},
          {SoakEvent::ChooseTool, 4, 4, 0, 0},
          {SoakEvent::Drag, 256, 314, 220, 373},
          {SoakEvent::Click, 105, 167, 0, 0},
          {SoakEvent::Toolbar, 4, 0, 0, 0}},
         SoakEditor::House,
         SoakStart::Empty,
         {{11, SoakMoment::AfterEvent, "a household wire begun", [] { return Wiring(SoakEditor::House); }},
          {12, SoakMoment::AfterEvent, "the select tool chosen",
           [] { return HouseEditor().ToolIs(ToolId::Select); }}}},
        // The same on the board: a wire begun at a rheostat's post, the select tool chosen, two
        // parts placed and the last undone.
        {"the select tool chosen while a board wire is drawn",
         {{SoakEvent::ChooseTool, 4, 9, 0, 0},
          {SoakEvent::Click, 300, 200, 0, 0},
          {SoakEvent::ChooseTool, 3, 0, 0, 0},
          {SoakEvent::Click, 259, 193, 0, 0},
          {SoakEvent::ChooseTool, 1, 0, 0, 0},
          {SoakEvent::ChooseTool, 4, 7, 0, 0},
          {SoakEvent::Click, 500, 200, 0, 0},
          {SoakEvent::ChooseTool, 4, 7, 0, 0},
          {SoakEvent::Click, 380, 260, 0, 0},
          {SoakEvent::Toolbar, 4, 0, 0, 0}},
         SoakEditor::Board,
         SoakStart::Empty,
         {{4, SoakMoment::AfterEvent, "a board wire begun", [] { return Wiring(SoakEditor::Board); }},
          {5, SoakMoment::AfterEvent, "the select tool chosen",
           [] { return BoardEditor().ToolIs(ToolId::Select); }}}},
        // A wire begun at a terminal, the scene saved and the file opened again: the file held the
        // wire's start in its junctions, and the junction came back with the terminal alone.
        {"a household saved while a wire is drawn",
         {{SoakEvent::ChooseTool, 4, 5, 0, 0},
          {SoakEvent::Click, 287, 206, 0, 0},
          {SoakEvent::ChooseTool, 3, 0, 0, 0},
          {SoakEvent::Click, 227, 176, 0, 0},
          {SoakEvent::Toolbar, 3, 0, 0, 0},
          {SoakEvent::Toolbar, 2, 0, 0, 0}},
         SoakEditor::House,
         SoakStart::Empty,
         {{4, SoakMoment::AfterEvent, "a household wire begun", [] { return Wiring(SoakEditor::House); }}}},
        {"a board saved while a wire is drawn",
         {{SoakEvent::ChooseTool, 4, 9, 0, 0},
          {SoakEvent::Click, 300, 200, 0, 0},
          {SoakEvent::ChooseTool, 3, 0, 0, 0},
          {SoakEvent::Click, 259, 193, 0, 0},
          {SoakEvent::Toolbar, 3, 0, 0, 0},
          {SoakEvent::Toolbar, 2, 0, 0, 0}},
         SoakEditor::Board,
         SoakStart::Empty,
         {{4, SoakMoment::AfterEvent, "a board wire begun", [] { return Wiring(SoakEditor::Board); }}}},
        // A board wire begun at a rheostat and the component renamed from the name box: the
        // rename's snapshot held the wire's start in the junctions without the wire. (The name box
        // is pressed once before, which the parameter dialog's script cancels.)
        {"a board part renamed while a wire is drawn",
         {{SoakEvent::ChooseTool, 4, 9, 0, 0},
          {SoakEvent::Click, 300, 200, 0, 0},
          {SoakEvent::Panel, 6, 20, 0, 0},
          {SoakEvent::ChooseTool, 3, 0, 0, 0},
          {SoakEvent::Click, 259, 193, 0, 0},
          {SoakEvent::Panel, 6, 20, 0, 0}},
         SoakEditor::Board,
         SoakStart::Empty,
         {{5, SoakMoment::AfterEvent, "a board wire begun", [] { return Wiring(SoakEditor::Board); }},
          {6, SoakMoment::AfterEvent, "the part renamed from the name box",
           [] { return BoardScene.components.Count() == 1 && BoardScene.components[1].label != "R1"; }}}},
        // A flip while a wire is drawn ends the wire (one snapshot) and turns the part (another);
        // an undo brings back the scene between the two.
        {"a flip that ends a wire, undone",
         {{SoakEvent::Panel, 29, 15, 0, 0},
          {SoakEvent::ChooseTool, 4, 9, 0, 0},
          {SoakEvent::Click, 487, 313, 0, 0},
          {SoakEvent::ChooseTool, 3, 0, 0, 0},
          {SoakEvent::Drag, 517, 313, 512, 277},
          {SoakEvent::Drag, 397, 133, 442, 159},
          {SoakEvent::Flip, 2, 0, 0, 0},
          {SoakEvent::Toolbar, 4, 0, 0, 0}},
         SoakEditor::Board,
         SoakStart::Showcase,
         {{6, SoakMoment::AfterEvent, "a board wire being drawn", [] { return Wiring(SoakEditor::Board); }},
          {7, SoakMoment::AfterEvent, "the flip ended it", [] { return !Wiring(SoakEditor::Board); }}}},
        // A wire begun at a dual-range meter's range post and a part placed before it is
        // finished: the placing's snapshot holds the range the unfinished wire chose.
        {"a part placed while a wire from a range post is drawn",
         {{SoakEvent::GoTo, 0, 0, 0, 0},
          {SoakEvent::Click, 178, 387, 0, 0},
          {SoakEvent::Drag, 291, 298, 254, 264},
          {SoakEvent::Menu, 4, 0, 0, 0},
          {SoakEvent::ChooseTool, 4, 12, 0, 0},
          {SoakEvent::Drag, 225, 374, 451, 112},
          {SoakEvent::RightClick, 289, 399, 0, 0},
          {SoakEvent::Drag, 127, 561, 357, 397},
          {SoakEvent::ChooseTool, 3, 0, 0, 0},
          {SoakEvent::Click, 485, 242, 0, 0},
          {SoakEvent::ChooseTool, 4, 4, 0, 0},
          {SoakEvent::Drag, 566, 64, 617, 14},
          {SoakEvent::Toolbar, 4, 0, 0, 0}},
         SoakEditor::House,
         SoakStart::Showcase,
         {{10, SoakMoment::AfterEvent, "a lab wire begun at a dual-range meter's range post",
           [] {
               const std::string part = LabWireStartPart();
               for (const Component& c : LabScene.components)
                   if (c.name == part)
                       return (LabKindOf(c) == kKindDualAmmeter || LabKindOf(c) == kKindDualVoltmeter) &&
                              LabGesture.wireStart == part + "∧";
               return false;
           }},
          {12, SoakMoment::BeforePress, "a part placed while it is drawn",
           [] { return Wiring(SoakEditor::Lab) && LabEditor().ToolIs(ToolId::Place); }}}},
    };
    for (const auto& c : cases) ExpectReplayPasses(c.what, c.home, c.start, c.events, c.reaches);
}

}  // namespace

// At a pixel ratio of 1.5, a household part dragged over the kept picture left one device pixel
// of itself where a whole redraw of the same step had none (a clip's edge inside a device pixel).
TEST_F(LabSoakTest, AHouseholdDragAtARatioOfOneAndAHalfIsTheWholeRedraw) {
    if (!RunsAtRatio(1.5)) return;
    ExpectReplayPasses("a turned item dragged", SoakEditor::House, SoakStart::Empty,
                       {
                           {SoakEvent::ChooseTool, 4, 7, 0, 0},
                           {SoakEvent::Click, 167, 146, 0, 0},
                           {SoakEvent::Flip, 2, 0, 0, 0},
                           {SoakEvent::DragLook, 167, 446, 167, 566},
                           {SoakEvent::Drag, 217, 594, 167, 536},
                           {SoakEvent::Drag, 107, 176, 157, 145},
                           {SoakEvent::Drag, 167, 206, 168, 227},
                           {SoakEvent::Drag, 197, 206, 167, 212},
                           {SoakEvent::Drag, 257, 326, 245, 377},
                           {SoakEvent::DragLook, 152, 292, 94, 283},
                       },
                       {{10, SoakMoment::Look, "a household item dragged at the drag's look", [] {
                             const GridGestureState& g = GridGestureOf(HouseEditor());
                             return g.grabbedComponent != 0 && g.componentMoved == 1;
                         }}});
}

// At a pixel ratio of 1.5, a source placed in a new experiment and dragged across the canvas's
// left edge, drawn again only where it changed, showed its picture a shade off the whole redraw's.
TEST_F(LabSoakTest, ALabPartDraggedAcrossTheLeftEdgeAtOneAndAHalfIsTheWholeRedraw) {
    if (!RunsAtRatio(1.5)) return;
    int64_t partialBefore = 0;
    ExpectReplayPasses(
        "a source dragged across the left edge", SoakEditor::Lab, SoakStart::Showcase,
        {
            {SoakEvent::Menu, 0, 0, 0, 0},
            {SoakEvent::Drag, 186, 201, 49, 13},
            {SoakEvent::Click, 241, 199, 0, 0},
            {SoakEvent::Drag, 79, 223, -41, 253},
            {SoakEvent::Drag, 244, 290, 237, 330},
            {SoakEvent::Look, 0, 0, 0, 0},
        },
        {{4, SoakMoment::BeforePress, "a new experiment with one source",
          [&] {
              partialBefore = LabPartialRedraws;
              return LabScene.components.Count() == 1 && LabKindOf(LabScene.components[1]) == kKindSource;
          }},
         {5, SoakMoment::AfterEvent, "the source dragged across the left edge, drawn in part", [&] {
              return LabScene.components.Count() == 1 && LabScene.components[1].x < 0 &&
                     LabPartialRedraws > partialBefore;
          }}});
}

// At a pixel ratio of 1.5, a freehand pen stroke of width 3 drawn on the board showed one device
// pixel black at a bend where a whole redraw of the finished stroke left it open: the stroke was
// drawn a segment at a time while the mouse moved, and stays drawn as one line.
TEST_F(LabSoakTest, ABoardPenStrokeAtARatioOfOneAndAHalfIsTheWholeRedraw) {
    if (!RunsAtRatio(1.5)) return;
    ExpectReplayPasses(
        "a freehand stroke of the pen widened from the panel", SoakEditor::Lab, SoakStart::Generated,
        {
            {SoakEvent::GoTo, 1, 0, 0, 0},
            {SoakEvent::Panel, 24, 14, 0, 0},
            {SoakEvent::ChooseTool, 4, 14, 0, 0},
            {SoakEvent::Drag, 289, 103, 240, 114},
            {SoakEvent::Look, 0, 0, 0, 0},
        },
        {{4, SoakMoment::AfterEvent, "a board pen stroke wider than 1 with bends stored by the drag", [] {
              if (BoardScene.penDrawings.Count() != 1) return false;
              const PenStroke& s = BoardScene.penDrawings[1].strokes[1];
              return s.width > 1 && s.points.Count() > 2;
          }}});
}

// At a pixel ratio of 1.5, a lab wire begun on the showcase after a trip from the board, its track
// pulled up past the left edge of the powered-time clock: each move drew the track's new end over
// the last picture, over the clock, which a whole redraw draws over everything a gesture draws.
TEST_F(LabSoakTest, ALabWireTrackPulledUnderTheClockAtOneAndAHalfIsTheWholeRedraw) {
    if (!RunsAtRatio(1.5)) return;
    ExpectReplayPasses(
        "a wire's track pulled up past the clock's edge", SoakEditor::Board, SoakStart::Showcase,
        {
            {SoakEvent::Toolbar, 11, 0, 0, 0},
            {SoakEvent::ChooseTool, 1, 0, 0, 0},
            {SoakEvent::Drag, 412, 413, 393, 418},
            {SoakEvent::Drag, 472, 126, 444, 122},
            {SoakEvent::Drag, 425, 506, 439, 471},
            {SoakEvent::ChooseTool, 3, 0, 0, 0},
            {SoakEvent::Scroll, 958, 194, 0, 0},
            {SoakEvent::RightClick, 1162, 291, 0, 0},
            {SoakEvent::Drag, 817, 630, 685, 117},
            {SoakEvent::Drag, 919, 457, 896, 481},
            {SoakEvent::Drag, 987, 619, 1024, 603},
            {SoakEvent::Drag, 918, 8, 910, 44},
            {SoakEvent::Scroll, -87, -278, 0, 0},
            {SoakEvent::ChooseTool, 3, 0, 0, 0},
            {SoakEvent::Click, 325, 168, 0, 0},
            {SoakEvent::ChooseTool, 2, 0, 0, 0},
            {SoakEvent::RightClick, 21, 292, 0, 0},
            {SoakEvent::DragLook, 379, 38, 382, -13},
        },
        {{18, SoakMoment::Look, "a lab wire being drawn whose track ends within the shown clock's box", [] {
              const Point corner = LabClockCorner();
              return SwitchValues[DisplaySwitch::Clock] == 1 && LabPowered == 1 &&
                     LabGesture.wiringInProgress == 1 && !LabGesture.wirePath.IsEmpty() &&
                     LabGesture.wirePath.Last().x > corner.x - 132;
          }}});
}
