#include "diagram/render/draw_element.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "diagram/render/arrangement.h"
#include "diagram/render/arrangement_harness.h"
#include "diagram/render/symbols.h"

namespace {

Component Part(const std::string& name, const std::string& label) {
    Component c;
    c.name = name;
    c.label = label;
    c.labelIsAscii = 1;
    return c;
}

Node NodeOf(std::initializer_list<std::string> terminals) {
    Node n;
    for (const std::string& t : terminals) n.terminals.Append(t);
    return n;
}

bool Has(const std::vector<std::string>& log, const std::string& op) {
    return std::find(log.begin(), log.end(), op) != log.end();
}

int Count(const std::vector<std::string>& log, const std::string& prefix) {
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
}

class DiagramElement : public ::testing::Test {
  protected:
    void SetUp() override {
        canvas.SetPen(platform::PenSolid, 0, 0);
        DiagramCanvas = &canvas;
        ThreeTerminalList.Clear();
        PowerDirection = 0;
        LoadDiagramSymbolPictures();
    }
    void TearDown() override {
        DiagramCanvas = nullptr;
        ThreeTerminalList.Clear();
        PowerDirection = 0;
        ReleaseDiagramSymbolPictures();
    }
    // The canvas operations of one call.
    std::vector<std::string> Draw(const std::string& element, int x, int y, double w, double h,
                                  int numberStyle = 0, int stub = 0, const std::string& side = {}) {
        std::vector<std::string> log;
        canvas.SetRecorder(&log);
        DrawDiagramElement(element, attach, parts, table, x, y, w, h, numberStyle, stub, side);
        canvas.SetRecorder(nullptr);
        return log;
    }
    platform::Canvas canvas{600, 400};
    AttachList attach;
    List<Component> parts{Part("电灯1", "L1"), Part("电灯2", "L2"), Part("变阻器1", "R1"), Part("电源1", "")};
    PseudoComponentTable table;
};

TEST_F(DiagramElement, RealPartHasLeadsToFifteenPixelsOfItsCentreAndItsSymbolThere) {
    const std::vector<std::string> log = Draw("电灯1∧", 30, 30, 96, 56);
    EXPECT_TRUE(Has(log, "Line(30,58,62,58)"));   // x 30 up to 63, left out
    EXPECT_TRUE(Has(log, "Line(93,58,126,58)"));  // x 93 up to 127, left out
    EXPECT_TRUE(Has(log, "DrawPictureTransparent(61,46,16777215)"));
    EXPECT_EQ(Count(log, "Line("), 2);  // no stub: not a three-terminal part of class 0
}

TEST_F(DiagramElement, StubOfAThreeTerminalPartWiredThreeWays) {
    ThreeTerminalList.Append({"变阻器1", 0, 0, 0});
    EXPECT_TRUE(Has(Draw("变阻器1○", 30, 30, 96, 56, 0, 0, "左"), "Line(78,30,78,47)"));  // Y to cy - 10
    EXPECT_TRUE(Has(Draw("变阻器1○", 30, 30, 96, 56, 0, 1, "左"), "Line(78,86,78,69)"));  // Y + H to cy + 10
    ThreeTerminalList[1].WiringClass = 5;  // its slider unwired: drawn as two poles
    EXPECT_EQ(Count(Draw("变阻器1∧", 30, 30, 96, 56), "Line("), 2);
}

TEST_F(DiagramElement, FreeCircuitNumbersAtTheEndOfTheirTerminal) {
    // Drawn through "∨", the part's "∨" end is its left end: a grey flag 3/8 of the width out.
    attach.Append(NodeOf({"电灯9∧", "电灯1∨"}));
    std::vector<std::string> log = Draw("电灯1∨", 30, 30, 96, 56);
    EXPECT_TRUE(Has(log, "SetPenColour(12632256)"));
    EXPECT_TRUE(Has(log, "Line(42,58,42,49)"));
    EXPECT_TRUE(Has(log, "Ellipse(40,45,45,50)"));
    EXPECT_TRUE(Has(log, "Text(40,33,1)"));
    EXPECT_EQ(canvas.PenColour(), 0);
    EXPECT_EQ(canvas.TextColour(), 0);
    EXPECT_TRUE(attach[1].terminals.IsEmpty());

    // NumberStyle 1: a black dot on the end itself; through "∧" the "∨" end is the right one.
    attach.Append(NodeOf({"电灯1∨"}));
    log = Draw("电灯1∧", 30, 30, 96, 56, 1);
    EXPECT_TRUE(Has(log, "Ellipse(124,56,129,61)"));
    EXPECT_TRUE(Has(log, "Text(124,44,2)"));
    EXPECT_FALSE(Has(log, "SetPenColour(12632256)"));
}

TEST_F(DiagramElement, ThreeTerminalNumbersByPoleAndSide) {
    ThreeTerminalList.Append({"变阻器1", 0, 0, 0});
    attach.Append(NodeOf({"变阻器1○"}));  // "○" with no side: no number, the entry stays
    attach.Append(NodeOf({"电灯5∧", "变阻器1◎"}));
    attach.Append(NodeOf({"变阻器1●"}));
    std::vector<std::string> log = Draw("变阻器1○", 30, 30, 96, 56, 1, 0, "");
    EXPECT_EQ(attach[1].terminals.Count(), 1);
    EXPECT_TRUE(Has(log, "Line(78,39,87,39)"));  // "◎": y = floor(58 - 56/3), grey whatever the style
    EXPECT_TRUE(Has(log, "Text(93,39,2)"));
    EXPECT_TRUE(attach[2].terminals.IsEmpty());
    EXPECT_EQ(attach[3].terminals.Count(), 1);

    log = Draw("变阻器1○", 30, 30, 96, 56, 0, 0, "左");
    EXPECT_TRUE(Has(log, "Line(42,58,42,67)"));  // "○" on the left, hanging down
    EXPECT_TRUE(Has(log, "Text(46,60,1)"));
    EXPECT_TRUE(Has(log, "Line(114,58,114,49)"));  // "●" on the right, standing up
    EXPECT_TRUE(Has(log, "Text(118,42,3)"));
}

TEST_F(DiagramElement, SharedAttachNodeNumberedOnceAtThePartDrawnFirst) {
    table.Append({"拟组件1", "-", {"电灯1∧", "电灯2∧"}, {}, 0, 2, 1});
    attach.Append(NodeOf({"电灯2∧", "电灯1∨"}));
    const std::vector<std::string> log = Draw("拟组件1∧", 30, 30, 192, 56);
    EXPECT_TRUE(Has(log, "Text(112,33,1)"));   // at 电灯1's right end, the first part drawn
    EXPECT_FALSE(Has(log, "Text(136,33,1)"));  // not again at 电灯2's left end
    EXPECT_TRUE(attach[1].terminals.IsEmpty());
}

TEST_F(DiagramElement, SeriesAndParallelThroughEitherPole) {
    ArrangementRecording series;
    ArrangementCall call = MakeArrangementCall(*FindArrangement("-"), {1, 2, 1}, {1, 1, 1}, "∨", 0, "");
    FindArrangement("-")->Draw(call, series);
    ASSERT_EQ(series.places.size(), 3u);
    EXPECT_EQ(series.places[0].p.terminal, "电阻3∨");  // the last member first, turned round
    EXPECT_EQ(series.places[0].p.x, 40);
    EXPECT_EQ(series.places[1].p.terminal, "电阻2∨");
    EXPECT_EQ(series.places[1].p.x, 136);
    EXPECT_EQ(series.places[2].p.x, 328);

    ArrangementRecording parallel;
    call = MakeArrangementCall(*FindArrangement("|"), {1, 1, 1}, {1, 2, 1}, "∨", 0, "");
    FindArrangement("|")->Draw(call, parallel);
    ASSERT_EQ(parallel.places.size(), 3u);
    EXPECT_EQ(parallel.places[0].p.terminal, "电阻1∨");  // top to bottom in list order
    EXPECT_EQ(parallel.places[0].p.y, 30);
    EXPECT_EQ(parallel.places[1].p.y, 86);
    EXPECT_EQ(parallel.places[2].p.y, 198);
    EXPECT_EQ(parallel.places[0].p.x, 64);
    EXPECT_DOUBLE_EQ(parallel.places[0].p.w, 96);

    ArrangementRecording other;
    call.suffix = "◎";
    FindArrangement("-")->Draw(call, other);
    EXPECT_TRUE(other.places.empty());
}

TEST_F(DiagramElement, SourceRowFollowsThePowerDirection) {
    table.Append({"拟电源1", "*", {"", "电源1∧", ""}, {""}, 0, 1, 1});
    std::vector<std::string> log = Draw("拟电源1∧", 30, 30, 96, 56);
    EXPECT_TRUE(Has(log, "DrawPictureTransparent(61,46,16777215)"));  // the battery across the row

    table[1] = {"拟电源1", "*", {"开关1∨", "电源1∧", ""}, {""}, 0, 2, 1};
    ArrangementRecording row;
    ArrangementCall call;
    call.members = table[1].members;
    call.x = 30;
    call.y = 30;
    call.w = 192;
    call.h = 56;
    call.u = 96;
    PowerDirection = 1;
    FindArrangement("*")->Draw(call, row);
    ASSERT_EQ(row.places.size(), 2u);
    EXPECT_EQ(row.places[0].p.terminal, "电源1∨");
    EXPECT_EQ(row.places[1].p.terminal, "开关1∧");
    EXPECT_EQ(row.places[1].p.x, 126);
}

TEST_F(DiagramElement, UnknownKindLeavesItsRectangleEmpty) {
    table.Append({"拟组件1", "Ж", {"电灯1∧"}, {}, 0, 1, 1});
    EXPECT_TRUE(Draw("拟组件1∧", 30, 30, 96, 56).empty());
    // A known kind that no table has written yet, while there is one.
    const std::vector<std::string>& codes = DiagramKindCodes();
    const auto unwritten =
        std::find_if(codes.begin(), codes.end(), [](const std::string& c) { return !FindArrangement(c); });
    if (unwritten == codes.end()) return;
    table.Append({"拟组件2", *unwritten, {"电灯1∧"}, {}, 0, 1, 1});
    EXPECT_TRUE(Draw("拟组件2∧", 30, 30, 96, 56).empty()) << *unwritten;
}

TEST_F(DiagramElement, LoopingRecordsStopInsteadOfOverflowing) {
    table.Append({"拟组件1", "-", {"拟组件1∧"}, {}, 0, 1, 1});
    Draw("拟组件1∧", 30, 30, 96, 56);  // ends; nothing to see
}

// A pixel left white between two wire pixels in a straight line, with nothing beside it.
std::vector<std::string> OnePixelBreaks(const platform::Canvas& c) {
    auto drawn = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < c.Width() && y < c.Height() && c.GetPixel(x, y) == 0;
    };
    std::vector<std::string> out;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            if (drawn(x, y)) continue;
            const bool l = drawn(x - 1, y), r = drawn(x + 1, y), u = drawn(x, y - 1), d = drawn(x, y + 1);
            if ((l && r && !u && !d) || (u && d && !l && !r))
                out.push_back("(" + std::to_string(x) + "," + std::to_string(y) + ")");
        }
    return out;
}

// Boxes nested in boxes are truncated to whole pixels one inside the other, so a wire a row ends
// at a member's edge can fall a pixel short of the member's lead. Each row is a kind, at the
// pixels per grid unit of a diagram where that happens, with member `nested` a series pair of
// lamps (0: every member a real part), drawn through every variant.
TEST(DiagramElementWires, NoWireStopsOnePixelShortOfTheWireItMeets) {
    struct Case {
        const char* code;
        double u, v;
        int nested;
    };
    const Case cases[] = {
        {"ζ", 320.0 / 3, 56, 0},   {"ε", 320.0 / 3, 56, 0},   {"≌", 320.0 / 3, 56, 0},
        {"╂", 1152.0 / 11, 56, 0}, {"╀", 1152.0 / 11, 56, 0}, {"╉", 101.3, 58.7, 0},
        {"γ", 113.9, 61.1, 2},     {"-", 1152.0 / 11, 56, 2},
    };
    platform::Canvas canvas(900, 400);
    for (const Case& c : cases) {
        const ArrangementKind* kind = FindArrangement(c.code);
        ASSERT_NE(kind, nullptr) << c.code;
        PseudoComponentTable table;
        PseudoComponent record;
        record.name = "拟组件2";
        record.kindCode = c.code;
        ThreeTerminalList.Clear();
        std::vector<double> w, h;
        for (int m = 1; m <= kind->members; ++m) {
            const std::string n = std::to_string(m);
            if (kind->IsThreeTerminal(m)) {
                ThreeTerminalList.Append({"变阻器" + n, 0, 0, 0});
                record.members.Append("变阻器" + n + "○");
            } else if (m == c.nested) {
                table.Append({"拟组件1", "-", {"电灯" + n + "1∧", "电灯" + n + "2∧"}, {""}, 0, 2, 1});
                record.members.Append("拟组件1∧");
            } else {
                record.members.Append("电灯" + n + "∧");
            }
            w.push_back(m == c.nested ? 2 : 1);
            h.push_back(1);
            record.sides.Append(m % 2 == 1 ? "左" : "右");
        }
        kind->Fill(w, h, record.width, record.height);
        table.Append(record);
        struct Variant {
            std::string suffix;
            int stub;
            std::string side;
        };
        const std::vector<Variant> variants =
            kind->choice == VariantChoice::ByStubAndSide
                ? std::vector<Variant>{{"○", 0, "左"}, {"○", 0, "右"}, {"○", 1, "左"}, {"○", 1, "右"}}
                : std::vector<Variant>{{"∧", 0, ""}, {"∨", 0, ""}};
        for (const Variant& variant : variants) {
            canvas.Clear();
            canvas.SetPen(platform::PenSolid, 0, 0);
            DiagramCanvas = &canvas;
            AttachList attach;
            DrawDiagramElement("拟组件2" + variant.suffix, attach, {}, table, 30, 30, record.width * c.u,
                               record.height * c.v, 0, variant.stub, variant.side);
            DiagramCanvas = nullptr;
            std::string breaks;
            for (const std::string& at : OnePixelBreaks(canvas)) breaks += " " + at;
            EXPECT_EQ(breaks, "") << c.code << variant.suffix << variant.stub << variant.side;
        }
    }
    ThreeTerminalList.Clear();
}

}  // namespace
