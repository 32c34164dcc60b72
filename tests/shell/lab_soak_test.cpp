// The three editors under random use, each run starting in one editor's window and moving between
// them now and then. The run's size comes from the environment so that the same test serves CI and
// the long run (`make soak`):
//   QUORVANE_SOAK_EVENTS  events per seed (default 1000)
//   QUORVANE_SOAK_SEEDS   seeds (default 10), starting at QUORVANE_SOAK_FIRST_SEED (default 1)
//   QUORVANE_SOAK_LIMIT_EVENTS, QUORVANE_SOAK_LIMIT_SEEDS  the same for each start just below a
//                         scene limit (default 100 and 1)
//   QUORVANE_SOAK_RATIO   the pixel ratio the screen was given, which the canvases must take
// A failure prints its seed and the shortest sequence of events that still fails, ready to be
// pasted into a replay test below.
#include "lab_soak.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "board/board_editor.h"
#include "board/board_window.h"
#include "editing/scene_room.h"
#include "house/house_editor.h"
#include "house/house_terminals.h"
#include "junctions/connection_lists.h"
#include "junctions/junction_records.h"
#include "model/catalogue.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "model/seal.h"
#include "model/undo.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/parameter_apply.h"
#include "shell/parameter_dialog.h"
#include "shell_fixture.h"
#include "support/limit_scenes.h"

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

    LabSoak soak;
};

void LabSoakTest::RunSeeds(SoakEditor home) {
    soak.home = home;
    const int events = FromEnvironment("QUORVANE_SOAK_EVENTS", 1000);
    const int seeds = FromEnvironment("QUORVANE_SOAK_SEEDS", 10);
    const int first = FromEnvironment("QUORVANE_SOAK_FIRST_SEED", 1);
    const SoakStart starts[] = {SoakStart::Empty, SoakStart::Showcase, SoakStart::Generated};
    int wiresLeft = 0;  // the home editor's wires at the end of each run
    int scrolls = 0;    // the lab canvas's scroll bars moved
    const int64_t refused = Refusals();
    const long long looked = soak.looks;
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
        wiresLeft += home == SoakEditor::Board ? BoardScene.wires.Count() : HouseScene.wires.Count();
        scrolls += static_cast<int>(std::count_if(
            done.begin(), done.end(), [](const SoakEvent& e) { return e.kind == SoakEvent::Scroll; }));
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
    // The board's and household's runs leave crowded wiring, where junction faults hide: a
    // few wires a run on average (runs that ended with one or two wires hid them).
    if (home != SoakEditor::Lab && events >= 1000 && seeds >= 10) {
        EXPECT_GE(wiresLeft, 3 * seeds) << "wires left by " << seeds << " runs";
    }
    // The showcase lab is larger than the canvas the window gives it: a pupil scrolls over it.
    if (home == SoakEditor::Lab && events >= 1000 && seeds >= 10) {
        EXPECT_GT(scrolls, 0) << "the lab's canvas never scrolled";
    }
    RecordProperty("events", static_cast<int>(soak.eventsRun));
    std::printf(
        "soak from editor %d at a pixel ratio of %g: %lld events checked, %lld canvases compared "
        "with a whole redraw, %lld steps refused at a limit\n",
        static_cast<int>(home), LabCanvasRatio(), soak.eventsRun, soak.looks - looked,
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
    for (const auto& e : editors) {
        for (const LimitTestRow& row : kLimitRows) {
            const RandomStart& l = row.start;
            if (l.kind == SoakStartKind::None || !(e.mode == Editor::Lab     ? l.lab
                                                   : e.mode == Editor::Board ? l.board
                                                                             : l.house))
                continue;
            SCOPED_TRACE(std::string(e.name) + ", " + row.name);
            // Three parts on the canvas to wire, the rest out of the way.
            Scene scene;
            Component part;
            const bool grid = e.mode != Editor::Lab;
            for (const Point at : {Point{150, 150}, Point{450, 150}, Point{150, 350}}) {
                InitComponentDefaults(e.part, scene.components, e.mode, scene.components.Count() + 1,
                                      grid ? at.x / kGridCell : at.x, grid ? at.y / kGridCell : at.y, part);
                scene.components.Append(part);
            }
            switch (l.kind) {
                case SoakStartKind::None:
                    break;
                case SoakStartKind::Filled:
                    InitComponentDefaults(e.part, scene.components, e.mode, 4, -300, -300, part);
                    FillUpTo(scene, e.mode, row.limit, MostOf(row.limit) - l.room, part);
                    break;
                case SoakStartKind::AtTheReach: {
                    // A part at the far corner of the reach (the scene moves as one, so a drag of
                    // it stops there), an annotation in the largest font and an arrow of the
                    // longest head and widest shaft.
                    const int reach = grid ? kGridReach : kCanvasReach;
                    InitComponentDefaults(e.part, scene.components, e.mode, 4, reach - 5, reach - 5, part);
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
            ASSERT_EQ(SceneLimitOf(scene, e.mode), SceneLimit::None);
            WriteSceneFile(path, scene, e.mode);
            soak.home = e.editor;
            soak.startFile = path;
            soak.aim = row.limit;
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

// Faults the random runs found: each replay failed until its fault was mended, and one that is not
// mended yet is DISABLED_ with what it shows.
//
// A smaller panel widens the view of the showcase lab, which is larger than its view: the
// powered-time clock moves to the corner of the wider view, and the strip it gains is drawn.
TEST_F(LabSoakTest, AChangeOfThePanelSizeRedrawsTheLab) {
    const auto failure = soak.Replay(SoakStart::Showcase, {
                                                              {SoakEvent::Menu, 5, 0, 0, 0},  // 大面板
                                                              {SoakEvent::Menu, 4, 0, 0, 0},  // 小面板
                                                              {SoakEvent::Look, 0, 0, 0, 0},
                                                          });
    EXPECT_FALSE(failure) << failure->what;
}

// With the wire tool in hand, the board's and household's canvas shows what a whole redraw of the
// same moment shows: a press (off the grid, or on the node the wire stands on) takes the band of
// the wire being drawn away.
TEST_F(LabSoakTest, AGridWireInProgressShowsWhatAWholeRedrawDraws) {
    const struct {
        SoakEditor home;
        SoakStart start;
        std::vector<SoakEvent> events;
    } replays[] = {
        {SoakEditor::Board,
         SoakStart::Showcase,
         {
             {SoakEvent::Panel, 24, 6, 0, 0},
             {SoakEvent::ChooseTool, 4, 6, 0, 0},
             {SoakEvent::Click, 259, 133, 0, 0},
             {SoakEvent::ChooseTool, 3, 0, 0, 0},
             {SoakEvent::Click, 259, 103, 0, 0},
             {SoakEvent::Click, 259, 13, 0, 0},
             {SoakEvent::Look, 0, 0, 0, 0},
         }},
        {SoakEditor::House,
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
         }},
        {SoakEditor::Lab,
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
         }},
    };
    for (const auto& r : replays) {
        soak.home = r.home;
        const auto failure = soak.Replay(r.start, r.events);
        EXPECT_FALSE(failure) << failure->what;
    }
}

// At pixel ratios of 1.5 and 2, a drag of the lab's wire tool showed one device pixel black at a
// bend of the wire being drawn where a whole redraw of the same step showed what lies under it: the
// track was drawn again as one line over the last picture at every move, leaving the round end the
// last move drew under the bend the next move makes of it. The screen's ratio is the run's (`make
// soak` runs each); a replay made at another ratio is skipped.
TEST_F(LabSoakTest, ALabWireTrackAtRatiosAboveOneIsTheWholeRedraw) {
    const struct {
        double ratio;
        SoakEditor home;
        SoakStart start;
        std::vector<SoakEvent> events;
    } replays[] = {
        {1.5,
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
        {2,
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
        if (RunRatio() != r.ratio) continue;
        soak.home = r.home;
        const auto failure = soak.Replay(r.start, r.events);
        EXPECT_FALSE(failure) << "at a ratio of " << r.ratio << ": " << failure->what;
    }
}

// Sequences the random runs found, kept as plain replays of what they broke.
TEST_F(LabSoakTest, FoundFaultsStayMended) {
    const struct {
        const char* what;
        std::vector<SoakEvent> events;
        SoakEditor home = SoakEditor::Lab;
        SoakStart start = SoakStart::Empty;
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
          {SoakEvent::Click, 220, 881, 0, 0}}},
        // A wire started on a part, the part deleted with the delete tool, and the wire finished
        // with the wire tool: it was stored from the deleted part's terminal.
        {"a part deleted while a wire is drawn from it",
         {{SoakEvent::ChooseTool, 4, 8, 0, 0},
          {SoakEvent::Click, -218, 828, 0, 0},
          {SoakEvent::ChooseTool, 4, 14, 0, 0},
          {SoakEvent::DoubleClick, 377, 478, 0, 0},
          {SoakEvent::Drag, -63, 937, -64, 914},
          {SoakEvent::Drag, -356, 885, -363, 922},
          {SoakEvent::ChooseTool, 3, 0, 0, 0},
          {SoakEvent::DoubleClick, -263, 873, 0, 0},
          {SoakEvent::ChooseTool, 2, 0, 0, 0},
          {SoakEvent::Click, -177, 844, 0, 0},
          {SoakEvent::ChooseTool, 3, 0, 0, 0},
          {SoakEvent::Drag, 40, 1016, 53, 1036}}},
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
         SoakEditor::House},
        // The same on the board: a wire begun at the source, the select tool chosen, two parts
        // placed and the last undone.
        {"the select tool chosen while a board wire is drawn",
         {{SoakEvent::Drag, 88, 389, 102, 351},
          {SoakEvent::ChooseTool, 3, 0, 0, 0},
          {SoakEvent::Click, 127, 403, 0, 0},
          {SoakEvent::ChooseTool, 1, 0, 0, 0},
          {SoakEvent::ChooseTool, 4, 7, 0, 0},
          {SoakEvent::Click, 500, 200, 0, 0},
          {SoakEvent::ChooseTool, 4, 7, 0, 0},
          {SoakEvent::Click, 380, 260, 0, 0},
          {SoakEvent::Toolbar, 4, 0, 0, 0}},
         SoakEditor::Board},
        // A wire begun at a terminal, the scene saved and the file opened again: the file held the
        // wire's start in its junctions, and the junction came back with the terminal alone.
        {"a household saved while a wire is drawn",
         {{SoakEvent::ChooseTool, 4, 5, 0, 0},
          {SoakEvent::Click, 287, 206, 0, 0},
          {SoakEvent::ChooseTool, 3, 0, 0, 0},
          {SoakEvent::Click, 227, 176, 0, 0},
          {SoakEvent::Toolbar, 3, 0, 0, 0},
          {SoakEvent::Toolbar, 2, 0, 0, 0}},
         SoakEditor::House},
        {"a board saved while a wire is drawn",
         {{SoakEvent::Drag, 88, 389, 102, 351},
          {SoakEvent::ChooseTool, 3, 0, 0, 0},
          {SoakEvent::Click, 127, 403, 0, 0},
          {SoakEvent::Toolbar, 3, 0, 0, 0},
          {SoakEvent::Toolbar, 2, 0, 0, 0}},
         SoakEditor::Board},
        // A board wire begun at a rheostat and the component renamed from the name box: the
        // rename's snapshot held the wire's start in the junctions without the wire.
        {"a board part renamed while a wire is drawn",
         {{SoakEvent::GoTo, 0, 0, 0, 0},
          {SoakEvent::Click, 354, 426, 0, 0},
          {SoakEvent::Drag, 483, 472, 126, 84},
          {SoakEvent::GoTo, 1, 0, 0, 0},
          {SoakEvent::ChooseTool, 4, 9, 0, 0},
          {SoakEvent::Drag, 384, 373, 419, 342},
          {SoakEvent::Click, 427, 343, 0, 0},
          {SoakEvent::GoTo, 0, 0, 0, 0},
          {SoakEvent::Click, 94, 107, 0, 0},
          {SoakEvent::PanelText, 4, 0, 0, 0},
          {SoakEvent::GoTo, 1, 0, 0, 0},
          {SoakEvent::Click, 427, 343, 0, 0},
          {SoakEvent::Drag, 517, 283, 427, 343},
          {SoakEvent::ChooseTool, 3, 0, 0, 0},
          {SoakEvent::Click, 337, 433, 0, 0},
          {SoakEvent::Panel, 6, 20, 0, 0}},
         SoakEditor::House,
         SoakStart::Showcase},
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
         SoakStart::Showcase},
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
         SoakStart::Showcase},
    };
    for (const auto& c : cases) {
        soak.home = c.home;
        const auto failure = soak.Replay(c.start, c.events);
        EXPECT_FALSE(failure) << c.what << ": event " << failure->event << ": " << failure->what;
    }
}

}  // namespace

// At a pixel ratio of 1.5, a household part dragged over the kept picture left one device pixel
// of itself where a whole redraw of the same step had none (a clip's edge inside a device pixel).
// The screen's ratio is the run's (`make soak` runs it at 1.5); at any other it is skipped.
TEST_F(LabSoakTest, AHouseholdDragAtARatioOfOneAndAHalfIsTheWholeRedraw) {
    if (RunRatio() != 1.5) GTEST_SKIP() << "made at a pixel ratio of 1.5";
    soak.home = SoakEditor::House;
    const auto failure = soak.Replay(SoakStart::Empty, {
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
                                                       });
    EXPECT_FALSE(failure) << failure->what;
}
