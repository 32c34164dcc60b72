// Whole generations: the worked example, its board twin, the refusals and the special layouts.
#include "diagram/diagram_generation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "diagram_test_util.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "plan_drawing_check.h"
#include "platform/canvas/canvas.h"
#include "platform/files.h"
#include "support/test_paths.h"

namespace {

DiagramStep Element(const std::string& e, int x, int y, double w, double h, int style = 0) {
    return ElementStep(e, x, y, w, h, style);
}

DiagramStep Line(int x1, int y1, int x2, int y2) {
    return ShapeStep(DiagramStepKind::Line, x1, y1, x2, y2);
}

struct Captured {
    NodeList nodes;
    PseudoComponentTable table;
    FreeCircuitList numbered;
};

DiagramPlan Generate(const DiagramSource& source, Captured* captured = nullptr,
                     DiagramSettings settings = {}) {
    DiagramObserver observer;
    observer.finished = [&](const DiagramReductionState& state, const FreeCircuitList& numbered) {
        if (captured == nullptr) return;
        captured->nodes = state.workNodes;
        captured->table = state.table;
        captured->numbered = numbered;
    };
    return PlanDiagram(source, settings, &observer);
}

void ExpectWorkedExampleTable(const PseudoComponentTable& table) {
    ASSERT_EQ(table.Count(), 3);
    EXPECT_EQ(table[1], (PseudoComponent{"拟电源1", "*", {"开关1∨", "电源1∧", ""}, {""}, 0, 2, 1}));
    EXPECT_EQ(table[2], (PseudoComponent{"拟组件2", "|", {"电灯1∧", "电灯2∧"}, {""}, 0, 1.5, 2}));
    EXPECT_EQ(table[3], (PseudoComponent{"拟组件3", "-", {"变阻器1∨", "拟组件2∧"}, {""}, 0, 2.5, 2}));
}

TEST(DiagramGeneration, WorkedExampleFromTheLab) {
    Captured c;
    DiagramSettings settings;
    settings.frameExtraHeight = 23;
    const DiagramPlan plan = Generate(WorkedExampleLab().Source(), &c, settings);
    ASSERT_EQ(plan.result, 0) << plan.refusalMessage;
    ExpectWorkedExampleTable(c.table);
    EXPECT_EQ(Describe(c.nodes), "[{拟电源1∧, 拟组件3∧}, {拟组件3∨, 拟电源1∨}]");
    EXPECT_EQ(plan.layout, DiagramLayout::Normal);
    EXPECT_EQ(plan.loadTerminal, "拟组件3∧");
    EXPECT_EQ(plan.canvasWidth, 348);
    EXPECT_EQ(plan.canvasHeight, 248);
    EXPECT_EQ(plan.windowWidth, 363);
    EXPECT_EQ(plan.windowHeight, 248 + 23 + 77);
    const List<DiagramStep> expected = {Element("拟组件3∧", 30, 30, 288, 112), Line(30, 86, 30, 190),
                                        Line(318, 86, 318, 190), Element("拟电源1∧", 30, 162, 288, 56)};
    EXPECT_EQ(plan.steps, expected);
    EXPECT_EQ(plan.sourceLabelCaption, "电源正极指向：");
    EXPECT_TRUE(plan.attach.IsEmpty());
    ASSERT_EQ(plan.threeTerminals.Count(), 1);
    EXPECT_EQ(plan.threeTerminals[1], (ThreeTerminalEntry{"变阻器1", 5, 0, 1}));
    EXPECT_EQ(ThreeTerminalList, plan.threeTerminals);
}

TEST(DiagramGeneration, WorkedExampleFromTheBoardGivesTheSameTable) {
    for (const char* kind : {"电源", "交流电源"}) {
        Captured c;
        DiagramSettings settings;
        settings.boardSourceIsAc = std::string(kind) == "交流电源" ? 1 : 0;
        const DiagramPlan plan = Generate(WorkedExampleBoard(kind), &c, settings);
        ASSERT_EQ(plan.result, 0) << kind;
        ExpectWorkedExampleTable(c.table);
        EXPECT_EQ(plan.canvasWidth, 348);
        EXPECT_EQ(plan.canvasHeight, 248);
        EXPECT_EQ(plan.sourceLabelCaption, settings.boardSourceIsAc ? "电源火线方向：" : "电源正极指向：");
    }
}

TEST(DiagramGeneration, PowerDirectionOneDrawsFromTheOtherPole) {
    DiagramSettings settings;
    settings.powerDirection = 1;
    const DiagramPlan plan = Generate(WorkedExampleLab().Source(), nullptr, settings);
    ASSERT_EQ(plan.result, 0);
    EXPECT_EQ(plan.sourcePole, "拟电源1∨");
    EXPECT_EQ(plan.loadTerminal, "拟组件3∨");
    ASSERT_EQ(plan.steps.Count(), 4);
    EXPECT_EQ(plan.steps[1], Element("拟组件3∨", 30, 30, 288, 112));
    EXPECT_EQ(plan.steps[4], Element("拟电源1∨", 30, 162, 288, 56));
}

TEST(DiagramGeneration, Refusals) {
    SceneBuilder noSource(1);
    noSource.Part("电灯", "电灯1").Wire("电灯1∧", "电灯1∨");
    const SceneBuilder mesh = IrreducibleMeshLab();
    SceneBuilder otherMode = WorkedExampleLab();
    DiagramSource mode3 = otherMode.Source();
    mode3.mode = 3;

    struct Case {
        const char* what;
        DiagramSource source;
        const std::string& message;
        const std::string& title;
    };
    const Case cases[] = {
        {"no source", noSource.Source(), kNoSourceMessage, kNoSourceTitle},
        {"unknown mode", mode3, kNoSourceMessage, kNoSourceTitle},
        {"five nodes left", mesh.Source(), kBeyondDrawingMessage, kBeyondDrawingTitle},
    };
    for (const Case& c : cases) {
        const DiagramPlan plan = Generate(c.source);
        EXPECT_EQ(plan.result, 1) << c.what;
        EXPECT_EQ(plan.refusalMessage, c.message) << c.what;
        EXPECT_EQ(plan.refusalTitle, c.title) << c.what;
        EXPECT_EQ(plan.layout, DiagramLayout::None) << c.what;
        EXPECT_TRUE(plan.steps.IsEmpty()) << c.what;
    }
    EXPECT_EQ(kNoSourceMessage, "没有元件与电源相连，与电源相连的电路，程序才画出电路图。");
    EXPECT_EQ(kBeyondDrawingMessage, "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。");
}

// A diagram wider or larger than the largest is refused with its own message; one just within it
// is planned. The bound is in canvas pixels: what is accepted does not depend on the screen.
TEST(DiagramGeneration, ADiagramBeyondTheLargestIsRefused) {
    struct Case {
        int cellWidth, cellHeight;
        int result;
    };
    // The worked example is 2.5 x 2 cells: 2000 x 1000 pixels a cell give 5060 x 3080, just within
    // the largest diagram.
    const Case cases[] = {{2000, 1000, 0}, {2000, 1250, 1}, {1000000, 40, 1}, {40000, 40000, 1}};
    for (const Case c : cases) {
        DiagramSettings settings;
        settings.cellWidth = c.cellWidth;
        settings.cellHeight = c.cellHeight;
        const DiagramPlan plan = Generate(WorkedExampleLab().Source(), nullptr, settings);
        EXPECT_EQ(plan.result, c.result) << c.cellWidth << " x " << c.cellHeight;
        if (c.result == 0) {
            EXPECT_LE(int64_t{plan.canvasWidth} * plan.canvasHeight, kLargestDiagramPixels);
            continue;
        }
        EXPECT_EQ(plan.refusalMessage, kTooLargeMessage);
        EXPECT_EQ(plan.refusalTitle, kBeyondDrawingTitle);
        EXPECT_TRUE(plan.steps.IsEmpty());
    }
}

// The largest lab of each shape is drawn and the next larger one refused with the size message.
// At any screen ratio the drawing's raster takes at most the ratio that keeps it within the largest
// diagram's device pixels, which for these is 1.
TEST(DiagramGeneration, TheLargestLabOfEachShapeIsDrawnAndTheNextRefused) {
    for (const LargestOfAShape& lab : kLargestLabs) {
        const DiagramPlan drawn = Generate(ResistorLab(lab.shape, lab.parts));
        ASSERT_EQ(drawn.result, 0) << lab.what << ": " << drawn.refusalMessage;
        EXPECT_EQ(LargestDiagramRatio(drawn.canvasWidth, drawn.canvasHeight), 1) << lab.what;
        const DiagramPlan refused = Generate(ResistorLab(lab.shape, lab.beyond));
        EXPECT_EQ(refused.result, 1) << lab.what;
        EXPECT_EQ(refused.refusalMessage, kTooLargeMessage) << lab.what;
        EXPECT_EQ(refused.refusalTitle, kBeyondDrawingTitle) << lab.what;
    }
}

// A drawing takes the highest ratio in quarter steps at which its raster twice (the raster and the
// picture kept of it), each side rounded up to whole device pixels, and its canvas pixels once hold
// at most what the largest diagram's raster and picture hold at 1; and never less than 1.
TEST(DiagramGeneration, TheLargestRatioKeepsTheDrawingWithinTheLargestDiagramsMemory) {
    struct Case {
        int width, height;
        double ratio;
    };
    const Case cases[] = {
        {348, 200, 15.5},    // the smallest canvas
        {1930, 1930, 2},     // just within at 2
        {1931, 1931, 1.75},  // just beyond at 2
        {349, 17480, 1.25},  // 1.5 would be within but for the half pixels rounded up
        {4096, 2048, 1},     // half the largest diagram: already beyond at 1.25
        {4096, 4096, 1},     // the largest diagram
    };
    const auto kept = [](const Case& c, double ratio) {
        return 2 * static_cast<int64_t>(std::ceil(c.width * ratio)) *
                   static_cast<int64_t>(std::ceil(c.height * ratio)) +
               int64_t{c.width} * c.height;
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LargestDiagramRatio(c.width, c.height), c.ratio) << c.width << " x " << c.height;
        if (c.ratio > 1) {
            EXPECT_LE(kept(c, c.ratio), 2 * kLargestDiagramPixels) << c.width << " x " << c.height;
        }
        EXPECT_GT(kept(c, c.ratio + 0.25), 2 * kLargestDiagramPixels) << c.width << " x " << c.height;
    }
}

// A ladder of resistors grows by a series and a parallel record a cycle, both across and down.
DiagramSource Ladder(int parts) {
    return ResistorLab(ResistorShape::Ladder, parts);
}

TEST(DiagramGeneration, ARecordTooLargeToDrawEndsTheReductionWithTheRefusal) {
    // 600 resistors would make 600 records; the refusal comes with the first record that passes
    // the largest diagram, some 45 cycles in (89 records).
    Captured captured;
    const DiagramPlan plan = Generate(Ladder(600), &captured);
    EXPECT_EQ(plan.result, 1);
    EXPECT_EQ(plan.refusalMessage, kTooLargeMessage);
    EXPECT_EQ(plan.refusalTitle, kBeyondDrawingTitle);
    EXPECT_TRUE(plan.steps.IsEmpty());
    EXPECT_LT(captured.table.Count(), 100);
    const PseudoComponent& last = captured.table.Last();
    EXPECT_FALSE(DiagramSizeFits(last.width * 96 + 60, (last.height + 1) * 56 + 60));

    // The largest ladder that fits is drawn whole, more records deep than the renderer once went.
    const DiagramPlan drawn = Generate(Ladder(88), &captured);
    ASSERT_EQ(drawn.result, 0);
    EXPECT_EQ(captured.table.Count(), 88);
    EXPECT_EQ(drawn.canvasWidth, 6444);
    EXPECT_TRUE(PlanDrawingFaults(drawn).empty());
}

// A slider record can take as its branch a record made after it: here rheostat 2's, folded in the
// same pass after rheostat 1's, hangs on rheostat 1's ● end. The first record then names the later
// one, and is drawn with it as with any member (it hangs on the supply's pole: a free circuit,
// whose branches end open).
TEST(DiagramGeneration, ARecordNamingALaterOneIsDrawn) {
    SceneBuilder s(1);
    s.Part("电源", "电源1").Part("电阻", "电阻1").Wire("电源1∧", "电阻1∧").Wire("电阻1∨", "电源1∨");
    s.Part("变阻器", "变阻器1").Part("变阻器", "变阻器2");
    s.Part("电阻", "电阻2").Part("电阻", "电阻3").Part("电阻", "电阻4");
    s.Wire("电源1∧", "变阻器1右∧").Wire("变阻器1左∧", "电阻2∧").Wire("变阻器1右∨", "变阻器2右∧");
    s.Wire("变阻器2左∧", "电阻3∧").Wire("变阻器2右∨", "电阻4∧");
    Captured captured;
    const DiagramPlan plan = Generate(s.Source(), &captured);
    ASSERT_EQ(plan.result, 0) << plan.refusalMessage;
    ASSERT_EQ(captured.table.Count(), 3);
    EXPECT_EQ(Members(captured.table[2]), "变阻器1◎, 电阻2∧, 拟组件3∧");
    EXPECT_EQ(Members(captured.table[3]), "变阻器2◎, 电阻3∧, 电阻4∧");
    ASSERT_EQ(captured.numbered.Count(), 1);
    EXPECT_EQ(captured.numbered[1].name, "拟组件2∧");
    EXPECT_EQ(plan.steps.Last(), ElementStep("拟组件2∧", 40, 171, 384, 182));
}

// The showcase lab's branches leave binding post A by wires written in the order: the ammeter's,
// the resistance box's, the temperature lamp's, the bell's, the double-throw switch's, the diode's.
// The node at A holds them in that order (a merged node keeps its first node's entries, then takes
// each later node's new ones, the lowest-numbered node first), and each parallel group lists its
// branches as that node holds them: the three that reduce first, then all four.
TEST(DiagramGeneration, TheShowcasesBranchesStandInTheOrderTheirWiresLeaveThePost) {
    std::string text;
    ASSERT_EQ(platform::ReadWholeFile(SourcePath("tests/labview/data/showcase.lab.txt"), text), 1);
    ASSERT_EQ(ParseExperiment(text, Editor::Lab).status, ParseStatus::Complete);
    Captured captured;
    const DiagramPlan plan = Generate(CopyDiagramSource(1), &captured);
    LabScene = Scene{};
    ASSERT_EQ(plan.result, 0);
    const PseudoComponentTable& t = captured.table;
    ASSERT_EQ(t.Count(), 11);
    const struct {
        int record;
        const char* members;
    } records[] = {
        {2, "电阻箱1∧, 理想电流计1∧"},
        {3, "电铃1∧, 电阻1∧"},
        {4, "拟组件2∧, 温变电灯1∧, 拟组件3∧"},
        {8, "理想电流表1∧, 拟组件5∧, 变阻器1∨"},
        {9, "拟组件7∧, 电动机1∧"},
        {10, "二极管1∧, 拟组件6∨"},
        {11, "拟组件8∧, 拟组件4∧, 拟组件9∧, 拟组件10∧"},
    };
    for (const auto& r : records) EXPECT_EQ(Members(t[r.record]), r.members) << t[r.record].name;
    EXPECT_EQ(plan.loadTerminal, "拟组件11∧");
}

TEST(DiagramGeneration, LayoutOfTheNodesLeft) {
    struct Case {
        NodeList nodes;
        DiagramLayout layout;
    };
    const Case cases[] = {
        {Nodes({{"拟电源1∧", "拟组件3∧"}, {"拟组件3∨", "拟电源1∨"}}), DiagramLayout::Normal},
        // Two nodes, one holding a third entry: no drawing, refused.
        {Nodes({{"拟电源1∧", "拟组件3∧", "拟组件4○"}, {"拟组件3∨", "拟电源1∨"}}), DiagramLayout::None},
        {Nodes({{"拟电源1∧", "拟组件3∧"}, {"拟电源1∨"}}), DiagramLayout::OpenSource},
        {Nodes({{"拟电源1∧", "拟电源1∨"}}), DiagramLayout::ShortedSource},
        {Nodes({{"拟电源1∧", "拟电源1∨", "拟组件2∧"}}), DiagramLayout::OpenSource},
        {Nodes({}), DiagramLayout::OpenSource},
        {Nodes({{"a∧", "b∧"}, {"a∨", "c∧"}, {"b∨", "c∨"}}), DiagramLayout::None},
    };
    for (const Case& c : cases) EXPECT_EQ(LayoutOfReducedNodes(c.nodes), c.layout) << Describe(c.nodes);
}

TEST(DiagramGeneration, ShortedSourceDrawsTheRowWithAWireAcrossIt) {
    SceneBuilder s(1);
    s.Part("电源", "电源1").Wire("电源1∧", "电源1∨");
    for (const std::optional<int> canvasWidth : {std::optional<int>(), std::optional<int>(500)}) {
        DiagramSettings settings;
        settings.canvasWidth = canvasWidth;
        const DiagramPlan plan = Generate(s.Source(), nullptr, settings);
        ASSERT_EQ(plan.result, 0);
        EXPECT_EQ(plan.layout, DiagramLayout::ShortedSource);
        EXPECT_EQ(plan.canvasWidth, 348);
        EXPECT_EQ(plan.canvasHeight, 200);
        const int wc = canvasWidth.value_or(348);
        const List<DiagramStep> expected = {Element("拟电源1∧", 30, 30, 288, 56, 0), Line(30, 58, 30, 78),
                                            Line(wc - 30, 58, 318, 78), Line(30, 78, 318, 78)};
        EXPECT_EQ(plan.steps, expected);
    }
}

TEST(DiagramGeneration, OpenSourceDrawsTheRowAloneAndNumbersTheFreeCircuits) {
    SceneBuilder s(1);
    s.Part("电源", "电源1").Part("电灯", "电灯1").Wire("电源1∧", "电灯1∧");
    Captured c;
    const DiagramPlan plan = Generate(s.Source(), &c);
    ASSERT_EQ(plan.result, 0);
    EXPECT_EQ(plan.layout, DiagramLayout::OpenSource);
    EXPECT_EQ(Describe(c.nodes), "[{拟电源1∧}]");
    ASSERT_EQ(c.numbered.Count(), 1);
    EXPECT_EQ(c.numbered[1], (FreeCircuit{"电灯1∧", 1, 1}));
    EXPECT_EQ(plan.canvasWidth, 348);
    EXPECT_EQ(plan.canvasHeight, 200);
    const List<DiagramStep> expected = {Element("拟电源1∧", 30, 30, 288, 56, 1),
                                        TextStep(kFreeCircuitCaption, 30, 95), TextStep("1", 30, 137),
                                        ShapeStep(DiagramStepKind::Ellipse, 36, 141, 41, 146),
                                        Element("电灯1∧", 40, 115, 96, 56)};
    EXPECT_EQ(plan.steps, expected);
    ASSERT_EQ(plan.attach.Count(), 1);
    EXPECT_EQ(plan.attach[1], (Node{{"电源1∧", "电灯1∧"}}));
}

TEST(DiagramGeneration, FreeCircuitsWidenAndHeightenTheCanvas) {
    // Four lamps hang from the load's far end: three detach, the widest sets the width.
    SceneBuilder s(1);
    s.Part("电源", "电源1").Part("电阻", "电阻1").Wire("电源1∧", "电阻1∧").Wire("电阻1∨", "电源1∨");
    for (const char* lamp : {"电灯1", "电灯2", "电灯3"})
        s.Part("电灯", lamp).Wire("电阻1∨", std::string(lamp) + "∧");
    Captured c;
    const DiagramPlan plan = Generate(s.Source(), &c);
    ASSERT_EQ(plan.result, 0);
    ASSERT_EQ(c.numbered.Count(), 1);  // the three open lamps form one "&"
    EXPECT_EQ(c.numbered[1].width, 1.25);
    EXPECT_EQ(c.numbered[1].height, 3);
    // A = max(348, 1.25 * 96 + 60); B = (1 + 3 + 1) * 56 + 15 + 80.
    EXPECT_EQ(plan.canvasWidth, 348);
    EXPECT_EQ(plan.canvasHeight, 375);
    ASSERT_EQ(plan.steps.Count(), 8);
    EXPECT_EQ(plan.steps[5].text, kFreeCircuitCaption);
    EXPECT_EQ(plan.steps[5].y, 56 + 95);
    EXPECT_EQ(plan.steps[8], Element(c.numbered[1].name, 40, 56 + 115, 120, 168));
}

TEST(DiagramGeneration, BindingPostsDropOutAndUnreachedPartsAreLeftOut) {
    SceneBuilder s(1);
    s.Part("电源", "电源1").Part("电灯", "电灯1").Part("接线柱", "接线柱A");
    s.Wire("电源1∧", "接线柱A∧").Wire("接线柱A∧", "电灯1∧").Wire("电灯1∨", "电源1∨");
    s.Part("电灯", "电灯2").Part("电灯", "电灯3").Wire("电灯2∧", "电灯3∧").Wire("电灯2∨", "电灯3∨");
    Captured c;
    NodeList prepared;
    DiagramObserver observer;
    observer.finished = [&](const DiagramReductionState& state, const FreeCircuitList&) {
        prepared = state.sourceNodes;
        c.table = state.table;
    };
    const DiagramPlan plan = PlanDiagram(s.Source(), {}, &observer);
    ASSERT_EQ(plan.result, 0);
    EXPECT_EQ(Describe(prepared), "[{电源1∧, 电灯1∧}, {电灯1∨, 电源1∨}]");
    EXPECT_EQ(c.table.Count(), 1);
    EXPECT_EQ(plan.loadTerminal, "电灯1∧");
}

// A post of a rheostat or a double-throw switch whose only wire leads nowhere: on the board a
// wire left where a deleted part stood, in the lab a post wired to an otherwise unused binding
// post. Where the part would be left with no rule to reduce it, the circuit draws as it does
// without that wire.
TEST(DiagramGeneration, ALooseWireOnAnUnusedThreeTerminalPostDrawsAsWithoutIt) {
    // A rheostat as a variable resistor between the source and a lamp; the loose end on its ●.
    auto rheostat = [](bool stub) {
        SceneBuilder s(2);
        s.Part("电源", "电源1").Part("变阻器", "变阻器1").Part("电灯", "电灯1");
        const int up = s.Junction({"电源1∧"}), coil = s.Junction({"变阻器1左∧"});
        const int slider = s.Junction({"变阻器1右∧"}), lamp = s.Junction({"电灯1∧"});
        const int lampOut = s.Junction({"电灯1∨"}), down = s.Junction({"电源1∨"});
        s.Link(up, coil).Link(slider, lamp).Link(lampOut, down);
        if (stub) s.Link(s.Junction({"变阻器1右∨"}), s.Junction({}));
        return s.Source();
    };
    // A double-throw selector between two lamps, the second lamp deleted: its wire stays.
    auto selector = [](bool stub) {
        SceneBuilder s(2);
        s.Part("电源", "电源1").Part("双掷", "双掷1").Part("电灯", "电灯1");
        const int up = s.Junction({"电源1∧"}), common = s.Junction({"双掷1左∨"});
        const int throw1 = s.Junction({"双掷1左∧"}), lamp = s.Junction({"电灯1∧"});
        const int lampOut = s.Junction({"电灯1∨", "电源1∨"});
        s.Link(up, common).Link(throw1, lamp);
        (void)lampOut;
        if (stub) s.Link(s.Junction({"双掷1右∨"}), s.Junction({}));
        return s.Source();
    };
    // The lab: the rheostat's ● end wired to a binding post that nothing else uses.
    auto labRheostat = [](bool post) {
        SceneBuilder s(1);
        s.Part("电源", "电源1").Part("变阻器", "变阻器1").Part("电灯", "电灯1");
        s.Wire("电源1∧", "变阻器1左∧").Wire("变阻器1右∧", "电灯1∧").Wire("电灯1∨", "电源1∨");
        if (post) s.Part("接线柱", "接线柱1").Wire("变阻器1右∨", "接线柱1∧");
        return s.Source();
    };
    struct Case {
        const char* what;
        DiagramSource with, without;
        PseudoComponent load;
    };
    const Case cases[] = {
        {"rheostat, board",
         rheostat(true),
         rheostat(false),
         {"拟组件2", "-", {"变阻器1∨", "电灯1∧"}, {""}, 0, 2, 1}},
        {"double-throw switch, board",
         selector(true),
         selector(false),
         {"拟组件2", "-", {"双掷1∧", "电灯1∧"}, {""}, 0, 2, 1}},
        {"rheostat, lab",
         labRheostat(true),
         labRheostat(false),
         {"拟组件2", "-", {"变阻器1∨", "电灯1∧"}, {""}, 0, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Captured with, without;
        const DiagramPlan plan = Generate(c.with, &with);
        const DiagramPlan expected = Generate(c.without, &without);
        ASSERT_EQ(expected.result, 0);
        ASSERT_EQ(plan.result, 0) << plan.refusalMessage;
        ASSERT_EQ(with.table.Count(), 2);
        EXPECT_EQ(with.table[2], c.load);
        EXPECT_EQ(with.table, without.table);
        EXPECT_EQ(plan.steps, expected.steps);
        EXPECT_EQ(plan.threeTerminals, expected.threeTerminals);
        EXPECT_EQ(ThreeTerminalList, expected.threeTerminals);
    }
}

// Such a post keeps its drawing where the circuit draws with it: a rheostat hanging from the
// source by its ○ end, its slider on a loose wire, is a free circuit drawn with its slider
// wired (class 5), as it always was.
TEST(DiagramGeneration, ALooseThreeTerminalPostThatDrawsKeepsItsDrawing) {
    SceneBuilder s(2);
    s.Part("电源", "电源1").Part("电灯", "电灯1").Part("变阻器", "变阻器1");
    const int up = s.Junction({"电源1∧", "变阻器1左∧"}), lamp = s.Junction({"电灯1∧"});
    const int down = s.Junction({"电灯1∨", "电源1∨"});
    s.Link(up, lamp).Link(s.Junction({"变阻器1右∧"}), s.Junction({}));
    (void)down;
    Captured c;
    const DiagramPlan plan = Generate(s.Source(), &c);
    ASSERT_EQ(plan.result, 0);
    EXPECT_EQ(plan.loadTerminal, "电灯1∧");
    ASSERT_EQ(plan.threeTerminals.Count(), 1);
    EXPECT_EQ(plan.threeTerminals[1], (ThreeTerminalEntry{"变阻器1", 5, 0, 1}));
    ASSERT_EQ(c.numbered.Count(), 1);
    EXPECT_EQ(c.numbered[1], (FreeCircuit{"变阻器1∨", 1, 1}));
}

TEST(DiagramGeneration, CopiesTheSourceEditorsLists) {
    const DiagramSource lab = WorkedExampleLab().Source();
    const DiagramSource board = WorkedExampleBoard("电源");
    LabScene.components = lab.parts;
    LabScene.wires = lab.wires;
    BoardScene.components = board.parts;
    BoardScene.wires = board.wires;
    BoardScene.junctions = board.junctions;
    const DiagramSource labCopy = CopyDiagramSource(1), boardCopy = CopyDiagramSource(2);
    EXPECT_EQ(labCopy.parts, lab.parts);
    EXPECT_EQ(labCopy.wires, lab.wires);
    EXPECT_TRUE(labCopy.junctions.IsEmpty());
    EXPECT_EQ(boardCopy.junctions, board.junctions);
    EXPECT_TRUE(CopyDiagramSource(3).parts.IsEmpty());
    PlanDiagram(labCopy, {});
    EXPECT_EQ(LabScene.wires, lab.wires);
    LabScene.components.Clear();
    LabScene.wires.Clear();
    BoardScene.components.Clear();
    BoardScene.wires.Clear();
    BoardScene.junctions.Clear();
}

}  // namespace
