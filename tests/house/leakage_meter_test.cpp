// Residual-current devices and electricity meters through the probe's report, the meter's
// figure against an exact nodal solve, and random households that every stage leaves alone.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "house/analysis/four_terminals.h"
#include "house/analysis/meter_load.h"
#include "house/analysis/pruning.h"
#include "house_fixture.h"
#include "model/house_states.h"

namespace {

// A residual-current device 漏保1 with lamps; every case starts from an empty household.
TEST(ResidualCurrentDevice, EdgeCasesOfTheLeakageSolve) {
    // The summary's flag for wiring outside the rules. Two cases below look for it in the summary;
    // the others judge the device by its own line, and two of them also by a lamp.
    const std::string irregular = "\"irregular\":true";
    {
        // With nothing behind the outputs no current can leak, yet the device must still answer as
        // armed: live on one input and neutral on the other is enough for that.
        SCOPED_TRACE("live and neutral on the inputs, nothing on the outputs");
        HouseBench h;
        h.Mains();
        h.Rcd("漏保1");
        h.Wire("电源1◇", "漏保1入∧");
        h.Wire("电源1□", "漏保1入∨");
        h.Probe();
        EXPECT_TRUE(h.Has("漏保1", "\"closed\":true,\"tripped\":false,\"armed\":true")) << h.Line("漏保1");
        // A lamp straight across the mains beside the device changes nothing.
        h.Lamp("电灯1");
        // Junctions count from 1 and a wire leaves one at each of its ends, so the two wires above
        // made 1 to 4. Number 1 is the end at 电源1◇ and number 3 the end at 电源1□, which puts the
        // lamp straight across the mains. Another wire added before these lines would not move
        // them, but swapping the two wires would turn the lamp round.
        HouseScene.junctions.At(1).names.Append("电灯1∧");
        HouseScene.junctions.At(3).names.Append("电灯1∨");
        h.Probe();
        EXPECT_TRUE(h.Has("漏保1", "\"closed\":true,\"tripped\":false,\"armed\":true")) << h.Output();
        EXPECT_EQ("lit", h.LampWord("电灯1"));
    }
    {
        // What leaves through 出∧ comes back by earth and not through 出∨, so the whole lamp current
        // is leakage and the device must open.
        SCOPED_TRACE("a lamp from 出∧ to an earth item, 出∨ wired to nothing");
        HouseBench h;
        h.Mains();
        h.Rcd("漏保1");
        h.Lamp("电灯1");
        h.Item("接地1", "接地");
        h.Wire("电源1◇", "漏保1入∧");
        h.Wire("电源1□", "漏保1入∨");
        h.Wire("漏保1出∧", "电灯1∧");
        h.Wire("电灯1∨", "接地1⊥");
        h.Probe();
        EXPECT_TRUE(h.Has("漏保1", "\"closed\":false,\"tripped\":true")) << h.Line("漏保1");
    }
    {
        // The same household is probed twice, and the second analysis starts from the state the
        // first one left. The first half proves that a lamp returning through 出∨ is no leakage, so
        // the trip in the second half can only come from the lamp to earth.
        SCOPED_TRACE("one lamp across the outputs, then a second from 出∧ to an earth item");
        HouseBench h;
        h.Mains();
        h.Rcd("漏保1");
        h.Lamp("电灯1");
        h.Wire("电源1◇", "漏保1入∧");
        h.Wire("电源1□", "漏保1入∨");
        h.Join({"漏保1出∧", "电灯1∧"});
        h.Join({"漏保1出∨", "电灯1∨"});
        h.Probe();
        EXPECT_TRUE(h.Has("漏保1", "\"closed\":true,\"tripped\":false,\"armed\":true")) << h.Line("漏保1");
        EXPECT_EQ("lit", h.LampWord("电灯1"));

        h.Lamp("电灯2");
        h.Item("接地1", "接地");
        // Junction 5 is the first one made by Join, after the four of the two wires. It holds
        // 漏保1出∧, so 电灯2 starts at the live output beside 电灯1.
        HouseScene.junctions.At(5).names.Append("电灯2∧");
        h.Wire("电灯2∨", "接地1⊥");
        h.Probe();
        EXPECT_TRUE(h.Has("漏保1", "\"closed\":false,\"tripped\":true,\"armed\":false")) << h.Output();
        // 电灯1 was wired soundly and lit before. It goes off because the open device now cuts both
        // lamps off the mains.
        EXPECT_EQ("off", h.LampWord("电灯1"));
    }
    {
        SCOPED_TRACE("出∧ wired straight to 出∨");
        HouseBench h;
        h.Mains();
        h.Rcd("漏保1");
        h.Wire("电源1◇", "漏保1入∧");
        h.Wire("电源1□", "漏保1入∨");
        h.Wire("漏保1出∧", "漏保1出∨");
        h.Probe();
        EXPECT_TRUE(h.Has("漏保1", "\"tripped\":true")) << h.Line("漏保1");
    }
    {
        // Neither input is live here, so joined outputs are no short and nothing may trip. For the
        // same reason the test button has nothing to work with, and the device stays closed but
        // unarmed.
        SCOPED_TRACE("neutral and earth on the inputs, the outputs joined");
        HouseBench h;
        h.Mains();
        h.Rcd("漏保1");
        h.Wire("电源1□", "漏保1入∧");
        h.Wire("电源1⊥", "漏保1入∨");
        h.Wire("漏保1出∧", "漏保1出∨");
        h.Probe();
        EXPECT_TRUE(h.Has("漏保1", "\"closed\":true,\"tripped\":false,\"armed\":false")) << h.Line("漏保1");
    }
    {
        SCOPED_TRACE("live on both inputs, the outputs linked through a third point");
        HouseBench h;
        h.Mains();
        h.Rcd("漏保1");
        for (const char* lamp : {"电灯1", "电灯2", "电灯3"}) h.Lamp(lamp);
        // The third point is where all three lamps meet. 电灯1 and 电灯2 link the outputs through it,
        // while 电灯3 ties it back to live, so no output pair has a plain load across it.
        h.Join({"电源1◇", "漏保1入∧", "漏保1入∨", "电灯3∨"});
        h.Join({"漏保1出∧", "电灯1∧"});
        h.Join({"漏保1出∨", "电灯2∨"});
        h.Join({"电灯1∨", "电灯2∧", "电灯3∧"});
        h.Probe();
        EXPECT_TRUE(h.Has("漏保1", "\"tripped\":true")) << h.Line("漏保1");
        EXPECT_NE(std::string::npos, h.Summary().find(irregular)) << h.Summary();
        // Found at 0 means that the summary begins with the message; found anywhere would also
        // accept it behind another text.
        EXPECT_EQ(0u, h.Summary().find("{\"message\":\"家庭电路中非常规连接"));
    }
    {
        SCOPED_TRACE("earth on 入∧ and neutral on 出∨: beyond the rules");
        HouseBench h;
        h.Mains();
        h.Rcd("漏保1");
        h.Wire("电源1⊥", "漏保1入∧");
        h.Wire("电源1□", "漏保1出∨");
        h.Probe();
        EXPECT_TRUE(h.Has("漏保1", "\"closed\":true,\"tripped\":false,\"armed\":false")) << h.Line("漏保1");
        EXPECT_NE(std::string::npos, h.Summary().find(irregular)) << h.Summary();
    }
    {
        SCOPED_TRACE("a device the breaker pass trips is not examined again");
        // Live on 入∧, neutral on 出∨ and 出∧ wired to 入∨: the short trips it first; examined,
        // the same wiring would arm its test button.
        HouseBench h;
        h.Mains();
        h.Rcd("漏保1");
        h.Wire("电源1◇", "漏保1入∧");
        h.Wire("电源1□", "漏保1出∨");
        h.Wire("漏保1出∧", "漏保1入∨");
        h.Probe();
        // The unarmed state is what tells the two paths apart. In the table of the next test, live
        // on 入∧ and neutral on 出∨ without the wire from 出∧ to 入∨ answers armed.
        EXPECT_TRUE(h.Has("漏保1", "\"closed\":false,\"tripped\":true,\"armed\":false")) << h.Line("漏保1");
    }
}

// One device 漏保1, one lamp, one earth item and an open switch, wired as each row says: what
// the user sees of the device, and never the message about irregular wiring. A lamp from a pole
// to earth leaks only from the live side, whichever pair is fed and whichever way round; a pole
// wired alone leaks through anything that returns beside it.
TEST(ResidualCurrentDevice, WorkedHouseholdsOfEachLeakageRule) {
    // Pieces of the device's report line, matched as text, so the order of the fields matters. The
    // first leaves the test button open, since a tripped device is judged by the trip alone; the
    // other two differ only in whether the button would work.
    const std::string trips = "\"tripped\":true", armed = "\"tripped\":false,\"armed\":true",
                      holds = "\"tripped\":false,\"armed\":false";
    const struct {
        const char* trace;
        std::vector<std::pair<std::string, std::string>> wires;
        std::string state;
    } cases[] = {
        {"fed on the inputs, a lamp from the live output to earth",
         {{"电源1◇", "漏保1入∧"}, {"电源1□", "漏保1入∨"}, {"漏保1出∧", "电灯1∧"}, {"电灯1∨", "接地1⊥"}},
         trips},
        {"fed on the inputs, a lamp from the neutral output to earth",
         {{"电源1◇", "漏保1入∧"}, {"电源1□", "漏保1入∨"}, {"漏保1出∨", "电灯1∧"}, {"电灯1∨", "接地1⊥"}},
         armed},
        {"fed the other way round, a lamp from 出∧, now neutral, to earth",
         {{"电源1□", "漏保1入∧"}, {"电源1◇", "漏保1入∨"}, {"漏保1出∧", "电灯1∧"}, {"电灯1∨", "接地1⊥"}},
         armed},
        {"fed the other way round, a lamp from 出∨, now live, to earth",
         {{"电源1□", "漏保1入∧"}, {"电源1◇", "漏保1入∨"}, {"漏保1出∨", "电灯1∧"}, {"电灯1∨", "接地1⊥"}},
         trips},
        {"fed on the outputs, a lamp from the live input to earth",
         {{"电源1◇", "漏保1出∧"}, {"电源1□", "漏保1出∨"}, {"漏保1入∧", "电灯1∧"}, {"电灯1∨", "接地1⊥"}},
         trips},
        {"fed on the outputs, a lamp from the neutral input to earth",
         {{"电源1◇", "漏保1出∧"}, {"电源1□", "漏保1出∨"}, {"漏保1入∨", "电灯1∧"}, {"电灯1∨", "接地1⊥"}},
         armed},
        {"fed on the outputs the other way round, a lamp from 入∨, now live, to earth",
         {{"电源1□", "漏保1出∧"}, {"电源1◇", "漏保1出∨"}, {"漏保1入∨", "电灯1∧"}, {"电灯1∨", "接地1⊥"}},
         trips},
        {"fed on the outputs the other way round, a lamp from 入∧, now neutral, to earth",
         {{"电源1□", "漏保1出∧"}, {"电源1◇", "漏保1出∨"}, {"漏保1入∧", "电灯1∧"}, {"电灯1∨", "接地1⊥"}},
         armed},
        {"returning through an earth item, a lamp across the outputs",
         {{"电源1◇", "漏保1入∧"}, {"接地1⊥", "漏保1入∨"}, {"漏保1出∧", "电灯1∧"}, {"电灯1∨", "漏保1出∨"}},
         armed},
        {"one pole: live through a lamp to earth",
         {{"电源1◇", "漏保1入∧"}, {"漏保1出∧", "电灯1∧"}, {"电灯1∨", "接地1⊥"}},
         trips},
        {"one pole: live through a lamp to neutral",
         {{"电源1◇", "漏保1入∧"}, {"漏保1出∧", "电灯1∧"}, {"电灯1∨", "电源1□"}},
         trips},
        {"one pole: neutral through a lamp to live",
         {{"电源1□", "漏保1入∧"}, {"漏保1出∧", "电灯1∧"}, {"电灯1∨", "电源1◇"}},
         trips},
        {"the other pole: live through a lamp to earth",
         {{"电源1◇", "漏保1入∨"}, {"漏保1出∨", "电灯1∧"}, {"电灯1∨", "接地1⊥"}},
         trips},
        {"one pole, nothing attached: live in, the output straight on earth",
         {{"电源1◇", "漏保1入∧"}, {"漏保1出∧", "电源1⊥"}},
         trips},
        {"one pole, nothing attached: live in, the output straight on live",
         {{"电源1◇", "漏保1入∧"}, {"漏保1出∧", "电源1◇"}},
         holds},
        {"across the poles: live on 入∧, neutral on 出∨",
         {{"电源1◇", "漏保1入∧"}, {"电源1□", "漏保1出∨"}},
         armed},
        {"across the poles: live on 入∨, neutral on 出∧",
         {{"电源1◇", "漏保1入∨"}, {"电源1□", "漏保1出∧"}},
         armed},
        {"across the poles: live on 入∨, earth on 出∧",
         {{"电源1◇", "漏保1入∨"}, {"电源1⊥", "漏保1出∧"}},
         armed},
        {"one pole: earth through a lamp to live",
         {{"电源1⊥", "漏保1入∧"}, {"漏保1出∧", "电灯1∧"}, {"电灯1∨", "电源1◇"}},
         trips},
        {"earth on both inputs, a lamp from 出∧ to live",
         {{"电源1⊥", "漏保1入∧"}, {"电源1⊥", "漏保1入∨"}, {"漏保1出∧", "电灯1∧"}, {"电灯1∨", "电源1◇"}},
         trips},
        {"fed on the inputs, an open switch and a lamp from 出∧ to earth",
         {{"电源1◇", "漏保1入∧"},
          {"电源1□", "漏保1入∨"},
          {"漏保1出∧", "开关1∧"},
          {"开关1∨", "电灯1∧"},
          {"电灯1∨", "接地1⊥"}},
         armed},
    };
    // Every row gets the same items, whether its wires use them or not. Unwired items must not
    // sway the result, and only the last row uses the switch, which stands open so that the lamp
    // behind it carries no leakage.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        HouseBench h;
        h.Mains();
        h.Rcd("漏保1");
        h.Lamp("电灯1");
        h.Item("接地1", "接地");
        h.Switch("开关1", false);
        for (const auto& [a, b] : c.wires) h.Wire(a, b);
        h.Probe();
        EXPECT_TRUE(h.Has("漏保1", c.state)) << h.Line("漏保1");
        // This holds for every row: each of these households falls under a leakage rule, so none
        // may be reported as irregular, even those that trip.
        EXPECT_NE(std::string::npos, h.Summary().find("\"irregular\":false")) << h.Summary();
    }
}

// The rules run in turn on one node list, and each is called again to show that it answers 0 once
// it has nothing left to remove. A loop that repeats the rules until none answers 1 therefore
// comes to an end. The order matters to the expected lists, as each call sees what the earlier
// ones left.
TEST(Pruning, RulesAnswerOneOnlyWhenTheyRemovedSomething) {
    HouseBench h;
    h.Rcd("漏保1");
    // Nodes count from 1. 电灯1 lies between live in node 1 and neutral in node 2, 电灯2 leads on to
    // node 3, node 4 holds a single device terminal, and node 5 holds both poles of 电灯3 beside
    // both inputs of the device.
    NodeList nodes = {Node{{"电源1◇", "电灯1∧", "电灯2∧"}}, Node{{"电源1□", "电灯1∨"}},
                      Node{{"电灯2∨", "x∧"}}, Node{{"漏保1出∨"}},
                      Node{{"电灯3∧", "电灯3∨", "漏保1入∧", "漏保1入∨"}}};
    EXPECT_EQ(1, DropElementsAcrossMains(nodes, "漏保1"));
    // Only 电灯1 goes, as its other pole is in the neutral node. 电灯2 also touches live but ends in
    // node 3, so it stays.
    EXPECT_EQ(TextList({"电源1◇", "电灯2∧"}), nodes[1].terminals);
    EXPECT_EQ(0, DropElementsAcrossMains(nodes, "漏保1"));
    EXPECT_EQ(1, DropShortedHouseElements(nodes, "漏保1"));
    // 电灯3 is shorted by its node and goes, while the device's own two inputs stay although they
    // share that node too.
    EXPECT_EQ(TextList({"漏保1入∧", "漏保1入∨"}), nodes[5].terminals);
    EXPECT_EQ(0, DropShortedHouseElements(nodes, "漏保1"));
    EXPECT_EQ(1, DropLoneItemTerminals(nodes, "漏保1"));
    // The emptied node keeps its place in the list, so the numbers of the other nodes stay valid.
    EXPECT_TRUE(nodes[4].terminals.IsEmpty());
    EXPECT_EQ(0, DropLoneItemTerminals(nodes, "漏保1"));

    TextList a, b, far;
    // One element with its poles in nodes 1 and 2 answers 1. In the next line L1 and L2 form a
    // chain that meets in node 3, which answers 2, and live beside an output of the device in one
    // node answers -3.
    EXPECT_EQ(1, ClassifyNodeLink({Node{{"L1∧"}}, Node{{"L1∨"}}}, 1, 1, a, 2, b));
    EXPECT_EQ(2, ClassifyNodeLink({Node{{"L1∧"}}, Node{{"L2∨"}}, Node{{"L1∨", "L2∧"}}}, 1, 1, a, 2, b));
    EXPECT_EQ(-3, ClassifyNodeLink({Node{{"电源1◇", "漏保1出∧"}}}, 1, 1, a, 0, b));
    EXPECT_EQ(
        0, StepAcrossElements({Node{{"L1∨", "电源1◇"}}, Node{{"L2∨", "漏保12出∧"}}}, 1, {"L1∧", "L2∧"}, far));
    // The step gathers the whole content of each node it reaches, the opposite poles L1∨ and L2∨
    // included, in node order. Beyond those it met only a mains and a device terminal and answered
    // 0; below it meets L3∧, a pole of a further element, and answers 1.
    EXPECT_EQ(TextList({"L1∨", "电源1◇", "L2∨", "漏保12出∧"}), far);
    EXPECT_EQ(1, StepAcrossElements({Node{{"L1∨", "L3∧"}}}, 1, {"L1∧"}, far));
}

// A meter 电能表1 fed from live and neutral (or earth) with the given loads behind it.
class MeterBench {
  public:
    // The mains become component 1 and the meter component 2, so whatever a test adds first is
    // number 3; tests that change components by number rely on this.
    explicit MeterBench(bool earthReturn = false) {
        h.Mains();
        h.Item("电能表1", "电能表");
        h.Wire("电源1◇", "电能表1入∧");
        h.Wire(earthReturn ? "电源1⊥" : "电源1□", "电能表1入∨");
    }
    // Analyses the household afresh on each call, so a test may change the scene and ask again.
    // The 12 skipped characters are the key with its quotes and colon. A line without the key
    // gives -1, which no expected figure equals.
    double Load(const std::string& meter = "电能表1") {
        h.Probe();
        const std::string& line = h.Line(meter);
        const size_t at = line.find("\"meterLoad\":");
        return at == std::string::npos ? -1 : std::strtod(line.c_str() + at + 12, nullptr);
    }
    HouseBench h;
};

// Lamps drawn upright (glyph 23, lit 24) are loads as much as those drawn across (21, lit 22).
TEST(MeterLoad, WorkedFigures) {
    // The figure is ten times the resistance behind the meter, cut to a whole number, with 20 more
    // on an earth return. With lamps of 10 ohms, three side by side give 3.33 ohms and so 33, two
    // in a chain give 200, and two side by side on earth give 50 + 20 = 70.
    const struct {
        bool earth;
        int parallel, series;
        double figure;
        int lampGlyph;
    } cases[] = {{false, 1, 1, 100, 21}, {false, 2, 1, 50, 21}, {false, 3, 1, 33, 21},
                 {false, 1, 2, 200, 21}, {true, 1, 1, 120, 21}, {true, 2, 1, 70, 21},
                 {false, 1, 1, 100, 23}, {true, 2, 1, 70, 23}};
    for (const auto& c : cases) {
        MeterBench m(c.earth);
        int n = 0;
        // `series` groups in a chain from 出∧ to 出∨, each of `parallel` lamps side by side.
        std::vector<std::vector<std::string>> points(static_cast<size_t>(c.series + 1));
        // A chain of s groups needs s + 1 points. For two single lamps they are 出∧ with 电灯1∧, then
        // 电灯1∨ with 电灯2∧, then 电灯2∨ with 出∨.
        points.front().push_back("电能表1出∧");
        points.back().push_back("电能表1出∨");
        for (int s = 0; s < c.series; ++s)
            for (int p = 0; p < c.parallel; ++p) {
                const std::string lamp = "电灯" + std::to_string(++n);
                m.h.Item(lamp, "电灯", 0, c.lampGlyph);
                points[static_cast<size_t>(s)].push_back(lamp + "∧");
                points[static_cast<size_t>(s) + 1].push_back(lamp + "∨");
            }
        for (size_t p = 0; p < points.size(); ++p) {
            Junction j;
            // Each point gets a place of its own, so the junctions stay apart and are linked only
            // through the lamps.
            j.point = {static_cast<int32_t>(p), 9};
            for (const auto& t : points[p]) j.names.Append(t);
            HouseScene.junctions.Append(j);
        }
        EXPECT_EQ(c.figure, m.Load()) << c.parallel << " x " << c.series << (c.earth ? " on earth" : "");
    }
}

// A meter 电能表1, a lamp and an earth item wired as each row says, and the meter's figure.
TEST(MeterLoad, SupplyRulesOfWorkedHouseholds) {
    // An earth item serves as an earth return like the mains' own earth: 100 for the lamp and 20
    // on top. With the outputs wired together only the 20 is left. When live reaches 出∧ past the
    // meter, the figure is 0, without even the 20.
    const struct {
        const char* trace;
        std::vector<std::pair<std::string, std::string>> wires;
        double figure;
    } cases[] = {
        {"returning through an earth item, a lamp across the outputs",
         {{"电源1◇", "电能表1入∧"},
          {"接地1⊥", "电能表1入∨"},
          {"电能表1出∧", "电灯1∧"},
          {"电灯1∨", "电能表1出∨"}},
         120},
        {"returning on earth, the outputs wired together",
         {{"电源1◇", "电能表1入∧"}, {"电源1⊥", "电能表1入∨"}, {"电能表1出∧", "电能表1出∨"}},
         20},
        {"returning on earth, live wired past the meter to 出∧",
         {{"电源1◇", "电能表1入∧"},
          {"电源1⊥", "电能表1入∨"},
          {"电源1◇", "电能表1出∧"},
          {"电能表1出∧", "电灯1∧"},
          {"电灯1∨", "电能表1出∨"}},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        MeterBench m;
        // The bench has already fed the meter from live and neutral, but each row states its own
        // feed. Without clearing, the neutral return would remain beside the earth return. The
        // components stay, so the mains and the meter are still there to wire.
        HouseScene.junctions.Clear();
        HouseScene.wires.Clear();
        m.h.Lamp("电灯1");
        m.h.Item("接地1", "接地");
        for (const auto& [a, b] : c.wires) m.h.Wire(a, b);
        EXPECT_EQ(c.figure, m.Load()) << m.h.Output();
    }
}

// A lamp network the trace cannot settle stays off, lying or upright, and an unlit lamp is a
// joint for the meter: on an earth return its 出∧ then meets its 入∨, which the meter counts as 20.
TEST(MeterLoad, AnUnsettledLampNetworkIsAJointLyingOrUpright) {
    for (const int glyph : {kHouseLampOff, kHouseLampOffUpright}) {
        SCOPED_TRACE(glyph);
        MeterBench m(true);
        NetworkBeyondThePasses(m.h, {"电能表1出∧"}, {"电能表1出∨"}, glyph);
        EXPECT_EQ(20, m.Load()) << m.h.Output();
        // The figure alone would not show that all nine lamps stayed off, so each is asked by
        // name.
        for (int n = 1; n <= 9; ++n) EXPECT_EQ("off", m.h.LampWord("电灯" + std::to_string(n))) << n;
    }
}

TEST(MeterLoad, JointsLoadsAndCutOffs) {
    {
        SCOPED_TRACE("a meter fed from another is a joint in the first one's figure");
        MeterBench m;
        m.h.Item("电能表2", "电能表");
        m.h.Lamp("电灯1");
        m.h.Wire("电能表1出∧", "电能表2入∧");
        m.h.Wire("电能表1出∨", "电能表2入∨");
        m.h.Wire("电能表2出∧", "电灯1∧");
        m.h.Wire("电能表2出∨", "电灯1∨");
        // The first meter sees the lamp through the second and adds nothing for it, so both report
        // the 100 of the one lamp.
        EXPECT_EQ(100, m.Load("电能表1"));
        EXPECT_EQ(100, m.Load("电能表2"));
    }
    {
        SCOPED_TRACE("an unlit lamp is a joint, a lit one a load");
        MeterBench m;
        m.h.Lamp("电灯1");
        m.h.Lamp("电灯2");
        m.h.Wire("电能表1出∧", "电灯1∧");
        // Both poles of 电灯2 stand in one junction, so no current flows through it. The figure must
        // be the 100 of 电灯1 alone, not the 200 of two lamps in a chain.
        m.h.Join({"电灯1∨", "电灯2∧", "电灯2∨"});  // 电灯2 shorted: off
        m.h.Wire("电灯2∨", "电能表1出∨");
        EXPECT_EQ(100, m.Load());
        EXPECT_EQ("off", m.h.LampWord("电灯2"));
    }
    {
        SCOPED_TRACE("an open breaker cuts its lamps off the meter");
        MeterBench m;
        m.h.AirBreaker("空开1", false);
        m.h.Lamp("电灯1");
        m.h.Wire("电能表1出∧", "空开1入∧");
        m.h.Wire("电能表1出∨", "空开1入∨");
        m.h.Wire("空开1出∧", "电灯1∧");
        m.h.Wire("空开1出∨", "电灯1∨");
        EXPECT_EQ(0, m.Load());
        // Component 3 is the breaker, the first item added after the mains and the meter, and
        // glyph 25 is its closed state. The same wiring then gives 100 where it gave 0, so the
        // open breaker was the only cause.
        HouseScene.components.At(3).glyph = 25;
        EXPECT_EQ(100, m.Load());
    }
    {
        SCOPED_TRACE("lamps of any resistance: 0 ohms side by side, and beyond int32 in series");
        MeterBench m;
        m.h.Lamp("电灯1").resistance = 0;
        m.h.Lamp("电灯2").resistance = 0;
        m.h.Lamp("电灯3").resistance = 0;
        m.h.Join({"电能表1出∧", "电灯1∧"});
        m.h.Join({"电灯1∨", "电灯2∧", "电灯3∧"});
        m.h.Join({"电灯2∨", "电灯3∨", "电能表1出∨"});
        EXPECT_EQ(0, m.Load());
        // Components 3 to 5 are the three lamps. One in a chain with two side by side makes
        // 1.5e300 ohms, and ten times that is far beyond int32, so the figure must stop at the
        // largest int32 instead of wrapping round.
        for (int k = 3; k <= 5; ++k) HouseScene.components.At(k).resistance = 1e300;
        EXPECT_EQ(2147483647, m.Load());
    }
    // The limits of the conversion: not a number gives the largest int32, as does 214748364.8,
    // whose tenfold 2147483648 is one too many. 214748364.0 still fits as 2147483640, and 10/3
    // gives 33, cut and not rounded up.
    EXPECT_EQ(2147483647, MeterFigure(std::nan("")));
    EXPECT_EQ(2147483647, MeterFigure(214748364.8));
    EXPECT_EQ(2147483640, MeterFigure(214748364.0));
    EXPECT_EQ(33, MeterFigure(10.0 / 3.0));
}

// Random series-parallel networks of 10-ohm lamps, or single bridges of such networks, between
// a meter's 出∧ (point 0) and its 出∨ (point 1).
struct Lamp {
    // Point numbers: the lamp's ∧ goes to a and its ∨ to b.
    int a, b;
};

// Fills the stretch from a to b with a random network. At depth 0 only a lamp can be picked, which
// ends the recursion; above that a lamp, a chain and a side-by-side pair are equally likely. Each
// level at most doubles the lamps, so depth 3 gives no more than 8. `points` is the next free
// number and is shared by all calls, so no two middle points coincide.
void SeriesParallel(std::mt19937& rng, int a, int b, int depth, int& points, std::vector<Lamp>& lamps) {
    const int pick = std::uniform_int_distribution<int>(0, depth > 0 ? 5 : 0)(rng);
    if (pick <= 1) {
        lamps.push_back({a, b});
    } else if (pick <= 3) {
        const int mid = points++;
        SeriesParallel(rng, a, mid, depth - 1, points, lamps);
        SeriesParallel(rng, mid, b, depth - 1, points, lamps);
    } else {
        SeriesParallel(rng, a, b, depth - 1, points, lamps);
        SeriesParallel(rng, a, b, depth - 1, points, lamps);
    }
}

// Checks the meter against a solve that knows nothing of its reduction steps. The seed is fixed,
// so a failing round can be repeated, and one round in three is a bridge, which series and
// parallel steps alone cannot reduce.
TEST(MeterLoad, RandomNetworksMatchTenTimesTheEquivalentResistance) {
    std::mt19937 rng(52);
    for (int round = 0; round < 150; ++round) {
        std::vector<Lamp> lamps;
        int points = 2;
        if (round % 3 == 2) {
            // A bridge: 0-c, c-1, c-d (middle), 0-d, d-1, each leg a small network.
            const int c = points++, d = points++;
            for (const auto& [x, y] : {std::pair{0, c}, {c, 1}, {c, d}, {0, d}, {d, 1}})
                SeriesParallel(rng, x, y, 1, points, lamps);
        } else {
            SeriesParallel(rng, 0, 1, 3, points, lamps);
        }
        MeterBench m;
        std::vector<std::vector<std::string>> at(static_cast<size_t>(points));
        at[0].push_back("电能表1出∧");
        at[1].push_back("电能表1出∨");
        for (size_t k = 0; k < lamps.size(); ++k) {
            const std::string lamp = "电灯" + std::to_string(k + 1);
            m.h.Lamp(lamp);
            at[static_cast<size_t>(lamps[k].a)].push_back(lamp + "∧");
            at[static_cast<size_t>(lamps[k].b)].push_back(lamp + "∨");
        }
        // Every point becomes one junction, including those where only lamps meet, so the scene
        // has the same nodes as the matrix below.
        for (size_t p = 0; p < at.size(); ++p) {
            Junction j;
            j.point = {static_cast<int32_t>(p), 9};
            for (const auto& t : at[p]) j.names.Append(t);
            HouseScene.junctions.Append(j);
        }
        // Equivalent resistance: 1 A into point 0, point 1 grounded.
        Eigen::MatrixXd g = Eigen::MatrixXd::Zero(points, points);
        // The conductance matrix: a lamp of 10 ohms adds 0.1 to the diagonal at both its points
        // and takes 0.1 from the two entries between them.
        for (const Lamp& l : lamps) {
            g(l.a, l.a) += 0.1, g(l.b, l.b) += 0.1, g(l.a, l.b) -= 0.1, g(l.b, l.a) -= 0.1;
        }
        // Without a fixed point the matrix is singular, as only voltage differences count.
        // Clearing row and column 1 and setting the diagonal to 1 holds point 1 at 0 volts and
        // leaves the other equations whole.
        g.row(1).setZero();
        g.col(1).setZero();
        g(1, 1) = 1;
        Eigen::VectorXd i = Eigen::VectorXd::Zero(points);
        i(0) = 1;
        // With 1 A flowing in, the voltage at point 0 equals the resistance. Two lamps side by
        // side have 0.2 at g(0, 0), so 5 volts and a tenfold of 50.
        const double tenfold = 10.0 * g.fullPivLu().solve(i)(0);
        const double figure = m.Load();
        // Cutting is unsteady next to a whole number: rounding error can turn 50 into 49.999999,
        // which is cut to 49. Only there may the two differ by 1; elsewhere they must agree
        // exactly.
        const bool nearWhole = std::abs(tenfold - std::round(tenfold)) < 1e-6;
        EXPECT_NEAR(std::trunc(tenfold), figure, nearWhole ? 1.0 : 0.0)
            << "round " << round << ", " << lamps.size() << " lamps, tenfold " << tenfold;
    }
}

// Random households of every kind: each run ends, and no stage changes the run's nets.
TEST(HouseAnalysis, RandomHouseholdsLeaveTheNetsToEveryStage) {
    std::mt19937 rng(5252);
    const char* kinds[] = {"电能表",   "接地",     "开关",     "双掷",    "电灯",
                           "空气开关", "漏保开关", "二孔插座", "三孔插座"};
    for (int round = 0; round < 200; ++round) {
        HouseBench h;
        h.Mains(round % 2 ? "进户二线" : "进户三线");
        const int items = std::uniform_int_distribution<int>(1, 12)(rng);
        TextList terminals = HouseTerminalSuffixes(HouseScene.components.At(1).kind);
        // The suffixes become full terminal names, and the items below add theirs to the same
        // list, so every terminal of the household can be drawn by the wiring.
        for (std::string& t : terminals) t = "电源1" + t;
        for (int k = 0; k < items; ++k) {
            const std::string kind = kinds[std::uniform_int_distribution<int>(0, 8)(rng)];
            const HouseKindRow* row = FindHouseKindRow(kind);
            // The running number k + 1 is never used twice, so names stay distinct even when a
            // kind is drawn again.
            const std::string name = std::string(row->defaults.namePrefix) + std::to_string(k + 1);
            int glyph = row->glyph;
            if (kind == "空气开关" || kind == "漏保开关" || kind == "电灯")
                glyph += std::uniform_int_distribution<int>(0, 3)(rng);
            if (kind == "电灯" && glyph > 22) glyph = 35 + (glyph - 23);
            h.Item(name, kind, std::uniform_int_distribution<int>(0, 3)(rng), glyph);
            for (const std::string& s : HouseTerminalSuffixes(kind)) terminals.Append(name + s);
        }
        const int joints = std::uniform_int_distribution<int>(1, 10)(rng);
        std::uniform_int_distribution<int> pick(1, terminals.Count());
        for (int j = 0; j < joints; ++j) {
            Junction junction;
            junction.point = {j, 7};
            for (int e = std::uniform_int_distribution<int>(1, 4)(rng); e > 0; --e) {
                const std::string& t = terminals.At(pick(rng));
                // A name stands at most once in a junction, so four draws may leave fewer names.
                // The same terminal may still turn up in several junctions.
                if (!junction.names.Contains(t)) junction.names.Append(t);
            }
            HouseScene.junctions.Append(junction);
        }
        for (int w = 0; w < joints / 2; ++w) h.Wire(terminals.At(pick(rng)), terminals.At(pick(rng)));
        h.Probe();
        // The busy mark must be back at 0 once the probe returns, whatever the wiring, shorts
        // included.
        ASSERT_EQ(0, HouseAnalysisBusy);
        // After a short circuit only the end of the run is checked, and the stages are not run
        // again.
        if (HouseShortCircuit) continue;
        // Copies of the nets as the probe left them. The stages then run once more on the
        // originals, and the comparisons at the end show whether one of them wrote to its input.
        const HouseNetList nets = HouseNets, meterNets = HouseMeterNets;
        for (int k = 1; k <= HouseScene.components.Count(); ++k) {
            const Component& c = HouseScene.components.At(k);
            // The leakage test is run only on devices that are still closed, while the short test
            // below is tried on every component, whatever its kind.
            if (HouseKindOf(c.kind) == HouseKind::ResidualCurrentDevice && IsClosedBreaker(c))
                TestResidualCurrentDevice(HouseNets, k);
            if (HouseKindOf(c.kind) == HouseKind::Meter) AnalyseHouseMeter(HouseMeterNets, k);
            TestBreakerShort(HouseNets, k);
        }
        TraceHouseMains(HouseNets);
        HouseNet live;
        BuildHouseLiveSet(HouseNets, live);
        ASSERT_EQ(nets, HouseNets) << round;
        ASSERT_EQ(meterNets, HouseMeterNets) << round;
    }
}

}  // namespace
