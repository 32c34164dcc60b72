// A bench with one of every lab apparatus, wired as a class would wire it, kept as a scene text
// for drawing checks (bin/labrender). The tests keep the text and the catalogue in step and
// check that the whole bench works: lamps lit, motor turning, bell ringing, meters reading.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/lab_analysis.h"
#include "labview/lab_view_state.h"
#include "model/catalogue.h"
#include "model/display_switches.h"
#include "model/lab_state.h"
#include "model/records.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "support/test_paths.h"

namespace {

const std::string kShowcasePath = SourcePath("tests/labview/data/showcase.lab.txt");

constexpr int32_t kRed = 0x000000FF, kBlack = 0x00000000, kBlue = 0x00C00000, kGreen = 0x00008000;
constexpr int32_t kOrange = 0x000080FF;

// Terminal points inside each picture, as the artwork places its posts.
Point TerminalOffset(const Component& c, const std::string& suffix) {
    static const std::map<std::pair<std::string, std::string>, Point> kPoints = {
        {{"开关", "∧"}, {23, 62}},      {{"开关", "∨"}, {129, 62}},     {{"双掷", "左∧"}, {23, 62}},
        {{"双掷", "左∨"}, {94, 67}},    {{"双掷", "右∨"}, {182, 62}},   {{"电灯", "∧"}, {22, 96}},
        {{"电灯", "∨"}, {128, 96}},     {{"温变电灯", "∧"}, {22, 96}},  {{"温变电灯", "∨"}, {128, 96}},
        {{"电铃", "∧"}, {62, 105}},     {{"电铃", "∨"}, {89, 105}},     {{"电阻", "∧"}, {26, 22}},
        {{"电阻", "∨"}, {123, 22}},     {{"电阻箱", "∧"}, {20, 48}},    {{"电阻箱", "∨"}, {154, 48}},
        {{"变阻器", "左∧"}, {48, 56}},  {{"变阻器", "左∨"}, {9, 12}},   {{"变阻器", "右∧"}, {200, 12}},
        {{"变阻器", "右∨"}, {160, 56}}, {{"电动机", "∨"}, {28, 89}},    {{"电动机", "∧"}, {104, 103}},
        {{"流计单", "∨"}, {29, 139}},   {{"流计单", "∧"}, {121, 139}},  {{"流表双", "∨"}, {29, 139}},
        {{"流表双", "∧"}, {74, 139}},   {{"压表双", "∨"}, {29, 139}},   {{"压表双", "∧"}, {121, 139}},
        {{"二极管", "∧"}, {42, 158}},   {{"二极管", "∨"}, {58, 143}},   {{"接线柱", "∧"}, {49, 23}},
        {{"电热烧瓶", "∧"}, {40, 225}}, {{"电热烧瓶", "∨"}, {80, 225}},
    };
    if (c.kind == "电源") {  // a row of dry cells
        const Point left{0, 17}, right{72 * c.setting, 17};
        return (suffix == "∧") == (c.direction == 0) ? left : right;
    }
    if (c.kind == "电阻测试") return suffix == "∧" ? Point{c.setting + 17, 17} : Point{c.direction + 26, 17};
    return kPoints.at({c.kind, suffix});
}

struct Bench {
    List<Component>& parts = LabScene.components;

    Component& Place(const std::string& kind, int x, int y) {
        Component c;
        int serial = 1;
        for (const Component& other : parts)
            if (other.kind == kind) ++serial;
        InitComponentDefaults(kind, parts, Editor::Lab, serial, x, y, c);
        parts.Append(c);
        return parts.Last();
    }
    static const Component& Named(const std::string& name) {
        for (const Component& c : LabScene.components)
            if (c.name == name) return c;
        ADD_FAILURE() << "no component " << name;
        static Component none;
        return none;
    }
    static Point At(const std::string& name, const std::string& suffix) {
        const Component& c = Named(name);
        const Point p = TerminalOffset(c, suffix);
        return {c.x + p.x, c.y + p.y};
    }
    // A wire from terminal a to terminal b through the given bends.
    void Wire(const std::string& a, const std::string& sa, const std::string& b, const std::string& sb,
              int32_t colour, std::vector<Point> bends = {}) {
        ::Wire w;
        w.colour = colour;
        w.endA = a + sa;
        w.endB = b + sb;
        w.path.Append(At(a, sa));
        for (const Point& p : bends) w.path.Append(p);
        w.path.Append(At(b, sb));
        LabScene.wires.Append(w);
    }
};

// Six branches across four dry cells behind the main switch S1:
//   lamp L1 with ammeter A1 (0.6 A) and the rheostat (left coil end to rod) as dimmer, voltmeter V1 (15 V)
//   across L1; temperature lamp L2 on full voltage; resistance box (3000 Ω) with the galvanometer; bell with
//   the resistor taking half the voltage; double-throw switch to the motor, directly (left) or through the
//   test-bench wire (right); LED forward in series with the heating flask, the multimeter (10 V) across the
//   flask.
void BuildShowcase() {
    LabScene = Scene();
    Bench b;
    b.Place("电源", 40, 60);  // four dry cells, "+" at the right end
    b.Place("开关", 380, 40).setting = 1;
    b.Place("接线柱", 560, 70);
    b.Place("流表双", 680, 20).ratedCurrent = 0.6;  // wired to its 0.6 A post
    b.Place("电灯", 860, 60);
    b.Place("压表双", 1040, 20);
    b.Place("变阻器", 1060, 280).setting = 4;
    b.Place("电阻箱", 40, 280).resistance = 3000;
    b.Place("流计单", 240, 250);
    b.Place("温变电灯", 440, 290);
    b.Place("电铃", 690, 280);
    b.Place("电阻", 860, 330);
    b.Place("双掷", 40, 480).setting = 1;  // blade on the left contact
    b.Place("电动机", 300, 470);
    b.Place("电阻测试", 40, 650);
    b.Place("二极管", 700, 480);
    b.Place("多用表", 900, 560).setting = 12;  // DC 10 V
    b.Place("电热烧瓶", 1150, 440);

    const int plusBus = 235, minusBus = 880, minusX = 20;
    // Back to the cells' "−" along the bottom and left edges, leaving the terminal sideways at y.
    auto toMinus = [&](int x, int y, int fromX = -1) {
        std::vector<Point> path;
        if (fromX >= 0) path.push_back({fromX, y});
        for (Point p : {Point{x, y}, Point{x, minusBus}, Point{minusX, minusBus}, Point{minusX, 77}})
            path.push_back(p);
        return path;
    };
    b.Wire("电源1", "∧", "开关1", "∧", kRed, {{350, 77}, {350, 102}});
    b.Wire("开关1", "∨", "接线柱1", "∧", kRed, {{540, 102}, {540, 93}});
    // Lamp L1 with ammeter, dimmer and voltmeter.
    b.Wire("接线柱1", "∧", "理想电流表1", "∧", kRed, {{640, 93}, {640, 190}, {754, 190}});
    b.Wire("理想电流表1", "∨", "电灯1", "∧", kBlue, {{709, 210}, {840, 210}, {840, 156}});
    b.Wire("电灯1", "∨", "变阻器1", "左∧", kBlue, {{1010, 156}, {1010, 336}});
    b.Wire("变阻器1", "右∧", "电源1", "∨", kBlack, toMinus(1340, 292));
    b.Wire("理想电压表1", "∧", "电灯1", "∧", kGreen, {{1161, 220}, {850, 220}, {850, 156}});
    b.Wire("理想电压表1", "∨", "电灯1", "∨", kGreen, {{1069, 190}, {1000, 190}, {1000, 156}});
    // Resistance box and galvanometer.
    b.Wire("接线柱1", "∧", "电阻箱1", "∧", kRed, {{609, plusBus}, {60, plusBus}});
    b.Wire("电阻箱1", "∨", "理想电流计1", "∧", kOrange, {{194, 420}, {361, 420}});
    b.Wire("理想电流计1", "∨", "电源1", "∨", kBlack, {{269, 445}, {20, 445}, {minusX, 77}});
    // Temperature lamp on full voltage.
    b.Wire("接线柱1", "∧", "温变电灯1", "∧", kRed, {{609, plusBus}, {420, plusBus}, {420, 386}});
    b.Wire("温变电灯1", "∨", "电源1", "∨", kBlack, {{568, 445}, {20, 445}, {minusX, 77}});
    // Bell with the resistor.
    b.Wire("接线柱1", "∧", "电铃1", "∧", kRed, {{609, plusBus}, {640, plusBus}, {640, 430}, {752, 430}});
    b.Wire("电铃1", "∨", "电阻1", "∧", kOrange, {{779, 420}, {830, 420}, {830, 352}});
    b.Wire("电阻1", "∨", "电源1", "∨", kBlack, toMinus(1340, 420, 983));
    // Motor, directly or through the bench wire.
    b.Wire("接线柱1", "∧", "双掷开关1", "左∨", kRed,
           {{609, plusBus}, {620, plusBus}, {620, 460}, {134, 460}});
    b.Wire("双掷开关1", "左∧", "电动机1", "∧", kOrange, {{63, 580}, {404, 580}});
    b.Wire("双掷开关1", "右∨", "电阻测试1", "∧", kOrange, {{222, 620}, {163, 620}});
    b.Wire("电阻测试1", "∨", "电动机1", "∧", kOrange, {{494, 620}, {404, 620}});
    b.Wire("电动机1", "∨", "电源1", "∨", kBlack, {{290, 559}, {290, 445}, {minusX, 445}, {minusX, 77}});
    // LED forward into the flask.
    b.Wire("接线柱1", "∧", "二极管1", "∧", kRed, {{609, plusBus}, {660, plusBus}, {660, 660}, {742, 660}});
    b.Wire("二极管1", "∨", "电热烧瓶1", "∨", kOrange, {{820, 623}, {820, 445}, {1300, 445}, {1300, 665}});
    b.Wire("电热烧瓶1", "∧", "电源1", "∨", kBlack, toMinus(1120, 665));

    // The multimeter's probes rest on the flask's posts; red on the side nearer "+".
    for (Component& c : LabScene.components) {
        if (c.kind != "多用表") continue;
        const Point red = Bench::At("电热烧瓶1", "∨"), black = Bench::At("电热烧瓶1", "∧");
        c.aux1 = red.x, c.aux2 = red.y, c.aux3 = black.x, c.aux4 = black.y;
    }
    ::Wire probe;
    probe.endA = "多用表1∧", probe.endB = "电热烧瓶1∨";
    LabScene.wires.Append(probe);
    probe.endA = "多用表1∨", probe.endB = "电热烧瓶1∧";
    LabScene.wires.Append(probe);

    Annotation note;
    note.left = 40, note.top = 770, note.width = 420, note.height = 40;
    note.charWidth = 18, note.lineHeight = 18;
    note.font.size = 12, note.font.bold = 1;
    note.colour = 0x00800000;
    note.text = "并联电路：闭合开关S1，各支路同时工作\r\n双掷开关拨向左侧，电动机全速转动";
    LabScene.annotations.Append(note);
    Arrow arrow;
    arrow.colour = kRed, arrow.headLength = 15, arrow.shaftWidth = 3;
    arrow.startX = 420, arrow.startY = 765, arrow.dx = 0, arrow.dy = -170;
    LabScene.arrows.Append(arrow);
    RestoreDerivedState(Editor::Lab);
}

std::string ReadCommitted() {
    std::ifstream in(kShowcasePath, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ShowcaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LabScene = Scene();
        SwitchValues[DisplaySwitch::ZeroMode] = 0;
        ClockFrozen = 0;
        PoweredTimeMs = 0;
        LabPromptText.clear();
    }
    void TearDown() override { LabScene = Scene(); }
    static const AnalysisResult& R(const std::string& name) { return Bench::Named(name).results; }
};

TEST_F(ShowcaseTest, CommittedTextIsTheCataloguedBench) {
    BuildShowcase();
    const std::string built = SerialiseExperiment(Editor::Lab);
    if (const char* out = std::getenv("SHOWCASE_WRITE")) {
        std::ofstream(out, std::ios::binary) << built;
    }
    EXPECT_EQ(ReadCommitted(), built);
}

}  // namespace

namespace {

// Body boxes (width, top, height) of the pictures, as the select tool hits them.
struct BodyBox {
    int w, t, h;
};
BodyBox Body(const Component& c) {
    static const std::map<std::string, BodyBox> kBodies = {
        {"开关", {153, 0, 80}},       {"双掷", {206, 0, 80}},      {"电灯", {153, 30, 113}},
        {"温变电灯", {153, 30, 113}}, {"电铃", {154, 0, 121}},     {"电阻", {150, 0, 45}},
        {"电阻箱", {175, 0, 112}},    {"变阻器", {210, 0, 74}},    {"电动机", {165, 0, 118}},
        {"流计单", {149, 0, 180}},    {"流表双", {149, 0, 180}},   {"压表双", {149, 0, 180}},
        {"多用表", {140, 0, 251}},    {"二极管", {100, 0, 158}},   {"接线柱", {99, 0, 44}},
        {"电阻测试", {578, 0, 48}},   {"电热烧瓶", {120, 0, 416}},
    };
    if (c.kind == "电源") return {72 * c.setting, 0, 34};
    return kBodies.at(c.kind);
}

TEST_F(ShowcaseTest, OneOfEveryApparatusOnTheCanvasWithoutOverlaps) {
    ASSERT_EQ(ParseExperiment(ReadCommitted(), Editor::Lab).status, ParseStatus::Complete);
    std::map<std::string, int> kinds;
    for (const Component& c : LabScene.components) ++kinds[c.kind];
    EXPECT_EQ(kinds.size(), 18u);
    for (const auto& [kind, count] : kinds) EXPECT_EQ(count, 1) << kind;
    for (int i = 1; i <= LabScene.components.Count(); ++i) {
        const Component& a = LabScene.components[i];
        const BodyBox ba = Body(a);
        EXPECT_TRUE(a.x >= 0 && a.y + ba.t >= 0 && a.x + ba.w <= 1400 && a.y + ba.h <= 900) << a.name;
        for (int j = i + 1; j <= LabScene.components.Count(); ++j) {
            const Component& b = LabScene.components[j];
            const BodyBox bb = Body(b);
            const bool apart = a.x + ba.w <= b.x || b.x + bb.w <= a.x || a.y + ba.h <= b.y + bb.t ||
                               b.y + bb.h <= a.y + ba.t;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
    }
    // Every drawn wire starts and ends on the terminal it names.
    for (const Wire& w : LabScene.wires) {
        if (w.path.Count() == 0) continue;
        const auto owner = [](const std::string& end) {
            for (const Component& c : LabScene.components)
                for (const std::string& s : LabTerminalSuffixes(c.kind))
                    if (c.name + s == end) return std::make_pair(c.name, s);
            ADD_FAILURE() << "no terminal " << end;
            return std::make_pair(std::string(), std::string());
        };
        const auto [na, sa] = owner(w.endA);
        const auto [nb, sb] = owner(w.endB);
        if (na.empty() || nb.empty()) continue;
        EXPECT_EQ(w.path[1], Bench::At(na, sa)) << w.endA;
        EXPECT_EQ(w.path.Last(), Bench::At(nb, sb)) << w.endB;
    }
}

TEST_F(ShowcaseTest, EveryBranchWorksWithoutAFaultPrompt) {
    const ParseResult parsed = ParseExperiment(ReadCommitted(), Editor::Lab);
    ASSERT_EQ(parsed.status, ParseStatus::Complete) << parsed.reason;
    RunLabAnalysis();
    EXPECT_EQ(LabPromptText, "电路畅通，电路中有电流。");
    EXPECT_EQ(R("电源1").SourceShorted, 0);
    EXPECT_EQ(R("电灯1").LampLook, 3);
    EXPECT_EQ(R("温变电灯1").LampLook, 3);
    EXPECT_EQ(R("电铃1").Ringing, 1);
    EXPECT_EQ(R("电动机1").MotorSpeed, 3);
    EXPECT_EQ(R("电动机1").MotorDirection, 1);
    EXPECT_EQ(R("二极管1").DiodeLit, 1);
    EXPECT_EQ(R("电热烧瓶1").Powered, 1);
    // Meters read on scale, forwards: 0.5 A of 0.6, 5 V of 15, 2 mA of 3, 6 V of 10.
    const std::pair<const char*, double> readings[] = {
        {"理想电流表1", 0.5}, {"理想电压表1", 5}, {"理想电流计1", 0.002}, {"多用表1", 6}};
    for (const auto& [name, value] : readings) {
        EXPECT_NEAR(R(name).MeterValue, value, 1e-9) << name;
        EXPECT_GT(R(name).Deflection, 0.1) << name;
        EXPECT_EQ(R(name).OverRange, 0) << name;
        EXPECT_EQ(R(name).Reversed, 0) << name;
    }
    EXPECT_EQ(LabScene.annotations.Count(), 1);
    EXPECT_EQ(LabScene.arrows.Count(), 1);
}

}  // namespace
