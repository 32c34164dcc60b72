// Lamp states and the live set through the probe's report, and the trace's lamps against an
// exact nodal solve on random series-parallel households.
#include "house/analysis/mains_trace.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <functional>
#include <numeric>
#include <random>

#include "house_fixture.h"

namespace {

TEST(MainsTrace, ALampAcrossTheMainsLightsInEitherOrientationAndWithItsEndsSwapped) {
    const struct {
        int glyph, lit;
        bool swapped;
    } cases[] = {{21, 22, false}, {23, 24, false}, {21, 22, true}, {35, 22, false}, {36, 24, true}};
    for (const auto& c : cases) {
        HouseBench h;
        h.Mains();
        h.Item("电灯1", "电灯", 0, c.glyph);
        h.Wire("电源1◇", c.swapped ? "电灯1∨" : "电灯1∧");
        h.Wire(c.swapped ? "电灯1∧" : "电灯1∨", "电源1□");
        h.Probe();
        EXPECT_TRUE(h.Has("电灯1", "\"glyph\":" + std::to_string(c.lit))) << h.Line("电灯1");
    }
}

// The trace counts earth as neutral: an earth item's pole and the mains' own earth pole alike.
TEST(MainsTrace, ALampFromLiveToEarthLights) {
    for (const char* earth : {"接地1⊥", "电源1⊥"}) {
        SCOPED_TRACE(earth);
        HouseBench h;
        h.Mains(earth == std::string("接地1⊥") ? "进户二线" : "进户三线");
        h.Lamp("电灯1");
        h.Item("接地1", "接地");
        h.Wire("电源1◇", "电灯1∧");
        h.Wire("电灯1∨", earth);
        h.Probe();
        EXPECT_EQ("lit", h.LampWord("电灯1")) << h.Output();
    }
}

TEST(MainsTrace, ShortedHalfWiredUnwiredAndSwitchedOffLampsAreOff) {
    HouseBench h;
    h.Mains();
    h.Item("电灯1", "电灯", 0, 22);  // both ends on live
    h.Item("电灯2", "电灯", 0, 24);  // one end on live
    h.Item("电灯3", "电灯", 0, 35);  // wired to nothing
    h.Item("电灯4", "电灯", 0, 22);  // behind an open switch
    h.Switch("开关1", false);
    h.Join({"电源1◇", "电灯1∧", "电灯1∨", "电灯2∨", "开关1∧"});
    h.Wire("开关1∨", "电灯4∧");
    h.Wire("电灯4∨", "电源1□");
    h.Probe();
    for (const char* lamp : {"电灯1", "电灯2", "电灯3", "电灯4"}) EXPECT_EQ("off", h.LampWord(lamp)) << lamp;
    EXPECT_TRUE(h.Has("电灯2", "\"glyph\":23"));
    EXPECT_TRUE(h.Summary().find("\"irregular\":false") != std::string::npos);
    // Closed, the switch lights the lamp behind it.
    HouseScene.components.At(6).setting = 1;
    h.Probe();
    EXPECT_EQ("lit", h.LampWord("电灯4"));
}

TEST(MainsTrace, LampsInSeriesParallelAndBridgesAreDim) {
    {
        HouseBench h;
        h.Mains();
        h.Lamp("电灯1");
        h.Item("电灯2", "电灯", 0, 23);
        h.Wire("电源1◇", "电灯1∧");
        h.Wire("电灯1∨", "电灯2∧");
        h.Wire("电灯2∨", "电源1□");
        h.Probe();
        EXPECT_TRUE(h.Has("电灯1", "\"glyph\":35"));
        EXPECT_TRUE(h.Has("电灯2", "\"glyph\":36"));
    }
    {
        // One lamp in series with two in parallel.
        HouseBench h;
        h.Mains();
        for (const char* lamp : {"电灯1", "电灯2", "电灯3"}) h.Lamp(lamp);
        h.Wire("电源1◇", "电灯1∧");
        h.Join({"电灯1∨", "电灯2∧", "电灯3∧"});
        h.Join({"电灯2∨", "电灯3∨", "电源1□"});
        h.Probe();
        for (const char* lamp : {"电灯1", "电灯2", "电灯3"}) EXPECT_EQ("dim", h.LampWord(lamp)) << lamp;
    }
    {
        // Five lamps as a bridge: live-a, a-neutral, a-b (middle), live-b, b-neutral.
        HouseBench h;
        h.Mains();
        for (int k = 1; k <= 5; ++k) h.Lamp("电灯" + std::to_string(k));
        h.Join({"电源1◇", "电灯1∧", "电灯4∧"});
        h.Join({"电灯1∨", "电灯2∧", "电灯3∧"});
        h.Join({"电灯4∨", "电灯3∨", "电灯5∧"});
        h.Join({"电灯2∨", "电灯5∨", "电源1□"});
        h.Probe();
        for (int k = 1; k <= 5; ++k) EXPECT_EQ("dim", h.LampWord("电灯" + std::to_string(k))) << k;
        EXPECT_TRUE(h.Summary().find("\"irregular\":false") != std::string::npos);
    }
}

TEST(MainsTrace, ANetworkBeyondThePassesIsIrregularAndDimsNothing) {
    HouseBench h;
    h.Mains();
    NetworkBeyondThePasses(h, {"电源1◇"}, {"电源1□"});
    h.Probe();
    EXPECT_EQ("{\"message\":\"" + kHouseIrregularMessage.substr(0, kHouseIrregularMessage.size() - 2) +
                  "\\r\\n\",\"short\":false,\"irregular\":true,\"liveWires\":[]}",
              h.Summary());
    for (int n = 1; n <= 9; ++n) EXPECT_EQ("off", h.LampWord("电灯" + std::to_string(n))) << n;
}

// The same network hung from live alone, neutral wired only to a lamp that leads nowhere: once
// that lamp is gone the neutral end stands open, no current flows, and nothing is irregular.
TEST(MainsTrace, ANetworkWithAnOpenMainsEndIsOffAndRegular) {
    HouseBench h;
    h.Mains();
    NetworkBeyondThePasses(h, {"电源1◇"}, {});
    h.Lamp("电灯10");
    h.Wire("电源1□", "电灯10∧");
    h.Join({"电灯10∨"});
    h.Probe();
    EXPECT_NE(std::string::npos, h.Summary().find("\"irregular\":false")) << h.Summary();
    for (int n = 1; n <= 10; ++n) EXPECT_EQ("off", h.LampWord("电灯" + std::to_string(n))) << n;
}

TEST(MainsTrace, DimmingALampLeavesALampWhoseNameOnlyBeginsTheSame) {
    HouseBench h;
    h.Mains();
    h.Lamp("电灯1");
    h.Lamp("电灯2");
    h.Item("电灯11", "电灯", 0, 22);
    h.Switch("开关1", false);
    h.Wire("电源1◇", "电灯1∧");
    h.Join({"电灯1∨", "电灯2∧", "电灯11∧"});
    h.Wire("电灯11∨", "开关1∧");
    h.Wire("电灯2∨", "电源1□");
    h.Probe();
    EXPECT_EQ("dim", h.LampWord("电灯1"));
    EXPECT_EQ("dim", h.LampWord("电灯2"));
    EXPECT_TRUE(h.Has("电灯11", "\"glyph\":21")) << h.Line("电灯11");
}

TEST(MainsTrace, TheRulesForConductingItemsDropEveryTerminalOfTheirKind) {
    HouseBench h;
    h.Item("表1", "电能表");
    h.Item("双1", "双掷", 3);
    h.Item("三孔1", "三孔插座");
    h.Item("开关1", "开关");
    h.Item("开关11", "开关");
    HouseNetList nets = {HouseNet{{1}, {"表1入∧", "表1入∧", "x", "表1出∨"}},
                         HouseNet{{}, {"双1◎", "双1∨", "三孔1⊥", "电源1□"}},
                         HouseNet{{}, {"开关1∧", "开关11∧", "开关1∨"}}};
    for (int item = 1; item <= 4; ++item) DropItemTerminals(item, nets, nets.Count());
    EXPECT_EQ(TextList({"x"}), nets[1].terminals);
    EXPECT_EQ(IntList({1}), nets[1].wires);
    EXPECT_EQ(TextList({"电源1□"}), nets[2].terminals);
    EXPECT_EQ(TextList({"开关11∧"}), nets[3].terminals);

    TextList list = {"电源1⊥", "电源1⊥ ", "x", "电源1⊥"};
    ReplaceEntriesEqual(list, "电源1⊥", "电源1□");
    EXPECT_EQ(TextList({"电源1□", "电源1⊥ ", "x", "电源1□"}), list);
}

TEST(LiveSet, WhatTheTestPenFindsLive) {
    {
        HouseBench h;
        h.Mains();
        h.Probe();
        EXPECT_TRUE(h.Has("电源1", "\"live\":[\"电源1◇\"]")) << h.Line("电源1");
        EXPECT_TRUE(h.Summary().find("\"liveWires\":[]") != std::string::npos);
    }
    {
        // Two lamps in series: the point between them is live, the far pole of the second not.
        HouseBench h;
        h.Mains();
        h.Lamp("电灯1");
        h.Lamp("电灯2");
        const int w1 = h.Wire("电源1◇", "电灯1∧");
        const int w2 = h.Wire("电灯1∨", "电灯2∧");
        h.Wire("电灯2∨", "电源1□");
        h.Probe();
        EXPECT_TRUE(h.Has("电灯1", "\"live\":[\"电灯1∧\",\"电灯1∨\"]")) << h.Line("电灯1");
        EXPECT_TRUE(h.Has("电灯2", "\"live\":[\"电灯2∧\"]")) << h.Line("电灯2");
        EXPECT_TRUE(h.Summary().find("\"liveWires\":[" + std::to_string(w1) + "," + std::to_string(w2) +
                                     "]") != std::string::npos)
            << h.Summary();
    }
    {
        // An open breaker stops the live set at its "入" terminals.
        HouseBench h;
        h.Mains();
        h.AirBreaker("空开1", false);
        h.Lamp("电灯1");
        h.Wire("电源1◇", "空开1入∧");
        h.Wire("电源1□", "空开1入∨");
        h.Wire("空开1出∧", "电灯1∧");
        h.Wire("空开1出∨", "电灯1∨");
        h.Probe();
        EXPECT_TRUE(h.Has("空开1", "\"live\":[\"空开1入∧\"]")) << h.Line("空开1");
        EXPECT_TRUE(h.Has("电灯1", "\"live\":[]"));
        EXPECT_EQ("off", h.LampWord("电灯1"));
        HouseScene.components.At(2).glyph = 25;
        h.Probe();
        EXPECT_TRUE(h.Has("空开1", "\"live\":[\"空开1入∧\",\"空开1出∧\"]")) << h.Line("空开1");
        EXPECT_EQ("lit", h.LampWord("电灯1"));
    }
    {
        // A lamp from live to earth only: the earth net it reaches is live.
        HouseBench h;
        h.Mains();
        h.Lamp("电灯1");
        h.Item("接地1", "接地");
        h.Wire("电源1◇", "电灯1∧");
        h.Wire("电灯1∨", "接地1⊥");
        h.Wire("接地1⊥", "电源1⊥");
        h.Probe();
        EXPECT_TRUE(h.Has("接地1", "\"live\":[\"接地1⊥\"]")) << h.Output();
        EXPECT_TRUE(h.Has("电源1", "\"live\":[\"电源1◇\",\"电源1⊥\"]")) << h.Line("电源1");
    }
}

// A random series-parallel household between live and neutral: lamps, switches, one pole of
// air breakers and plain wires, each an element between two points.
struct Element {
    std::string kind;  // "lamp", "switch", "breaker", "wire"
    std::string name;
    int a = 0, b = 0;  // points; 0 live, 1 neutral
    bool closed = false;
};

class RandomHousehold {
  public:
    explicit RandomHousehold(std::mt19937& rng) : rng_(rng) {}

    std::vector<Element> Build() {
        points_ = 2;
        elements_.clear();
        Compose(0, 1, 3);
        return elements_;
    }
    int Points() const { return points_; }

  private:
    void Compose(int a, int b, int depth) {
        const int pick = std::uniform_int_distribution<int>(0, depth > 0 ? 9 : 3)(rng_);
        if (pick <= 3 || depth == 0) {
            Leaf(a, b);
        } else if (pick <= 6) {
            const int mid = points_++;
            Compose(a, mid, depth - 1);
            Compose(mid, b, depth - 1);
        } else {
            Compose(a, b, depth - 1);
            Compose(a, b, depth - 1);
        }
    }
    void Leaf(int a, int b) {
        const int pick = std::uniform_int_distribution<int>(0, 9)(rng_);
        Element e;
        e.a = a;
        e.b = b;
        e.closed = std::uniform_int_distribution<int>(0, 2)(rng_) != 0;
        const int n = static_cast<int>(elements_.size()) + 1;
        if (pick <= 5) {
            e.kind = "lamp";
            e.name = "电灯" + std::to_string(n);
        } else if (pick <= 7) {
            e.kind = "switch";
            e.name = "开关" + std::to_string(n);
        } else if (pick == 8) {
            e.kind = "breaker";
            e.name = "空开" + std::to_string(n);
        } else {
            e.kind = "wire";
        }
        if (std::uniform_int_distribution<int>(0, 1)(rng_)) std::swap(e.a, e.b);
        elements_.push_back(e);
    }
    std::mt19937& rng_;
    int points_ = 2;
    std::vector<Element> elements_;
};

TEST(MainsTrace, RandomSeriesParallelLampsMatchAnExactNodalSolve) {
    std::mt19937 rng(51);
    int checked = 0;
    for (int round = 0; round < 300; ++round) {
        RandomHousehold gen(rng);
        const std::vector<Element> elements = gen.Build();
        HouseBench h;
        h.Mains();
        std::vector<std::vector<std::string>> at(static_cast<size_t>(gen.Points()));
        std::vector<std::vector<int32_t>> starts(at.size()), ends(at.size());
        int32_t wires = 0;
        at[0].push_back("电源1◇");
        at[1].push_back("电源1□");
        for (const Element& e : elements) {
            std::string up = e.name + "∧", down = e.name + "∨";
            if (e.kind == "lamp") h.Item(e.name, "电灯", 0, std::uniform_int_distribution<int>(21, 24)(rng));
            if (e.kind == "switch") h.Switch(e.name, e.closed);
            if (e.kind == "breaker") {
                h.AirBreaker(e.name, e.closed);
                up = e.name + "入∧";
                down = e.name + "出∧";
            }
            if (e.kind == "wire") {
                // A plain wire from the junction of one point to that of the other.
                ::Wire w;
                w.number = ++wires;
                w.path = {{0, 0}, {1, 0}};
                HouseScene.wires.Append(w);
                starts[static_cast<size_t>(e.a)].push_back(w.number);
                ends[static_cast<size_t>(e.b)].push_back(w.number);
                continue;
            }
            at[static_cast<size_t>(e.a)].push_back(up);
            at[static_cast<size_t>(e.b)].push_back(down);
        }
        for (size_t p = 0; p < at.size(); ++p) {
            Junction j;
            j.point = {static_cast<int32_t>(p), 0};
            for (const std::string& n : at[p]) j.names.Append(n);
            for (int32_t w : starts[p]) j.startWires.Append(w);
            for (int32_t w : ends[p]) j.endWires.Append(w);
            HouseScene.junctions.Append(j);
        }
        h.Probe();
        // The stages read the run's nets and leave them as they were.
        const HouseNetList nets = HouseNets;
        const List<Component> items = HouseScene.components;
        TraceHouseMains(HouseNets);
        HouseNet liveSet;
        BuildHouseLiveSet(HouseNets, liveSet);
        ASSERT_EQ(nets, HouseNets);
        if (HouseShortCircuit == 0) {
            ASSERT_EQ(items, HouseScene.components) << "the trace settles the lamps the same way again";
            ASSERT_EQ(HouseLiveSet, liveSet);
        }

        // Points joined by conductors as the run left them (breakers after their trips).
        std::vector<int> root(static_cast<size_t>(gen.Points()));
        std::iota(root.begin(), root.end(), 0);
        std::function<int(int)> find = [&](int x) { return root[x] == x ? x : root[x] = find(root[x]); };
        for (const Element& e : elements) {
            bool conducts = e.kind == "wire" || (e.kind == "switch" && e.closed);
            if (e.kind == "breaker") conducts = h.Has(e.name, "\"closed\":true");
            if (conducts) root[find(e.a)] = find(e.b);
        }
        if (find(0) == find(1)) {
            // A short: the driver reported it or a breaker that carried it tripped; no lamp lit.
            for (const Element& e : elements) {
                if (e.kind == "lamp") {
                    EXPECT_NE("lit", h.LampWord(e.name));
                }
            }
            continue;
        }
        // Nodal solve: live at 1, neutral at 0, 1-ohm lamps, a faint leak to keep it regular.
        const int n = gen.Points();
        Eigen::MatrixXd g = Eigen::MatrixXd::Zero(n, n);
        Eigen::VectorXd rhs = Eigen::VectorXd::Zero(n);
        for (const Element& e : elements) {
            if (e.kind != "lamp") continue;
            const int a = find(e.a), b = find(e.b);
            g(a, a) += 1, g(b, b) += 1, g(a, b) -= 1, g(b, a) -= 1;
        }
        // Points merged into another stand alone at 0 and carry nothing.
        for (int p = 0; p < n; ++p) g(p, p) += 1e-12 + (find(p) != p ? 1 : 0);
        const int live = find(0), neutral = find(1);
        for (int fixed : {live, neutral}) {
            g.row(fixed).setZero();
            g(fixed, fixed) = 1;
        }
        rhs(live) = 1;
        const Eigen::VectorXd v = g.fullPivLu().solve(rhs);
        for (const Element& e : elements) {
            if (e.kind != "lamp") continue;
            const int a = find(e.a), b = find(e.b);
            const bool across = (a == live && b == neutral) || (a == neutral && b == live);
            const bool current = std::abs(v(a) - v(b)) > 1e-6;
            const std::string expected = across ? "lit" : current ? "dim" : "off";
            EXPECT_EQ(expected, h.LampWord(e.name)) << "round " << round << " " << e.name << "\n"
                                                    << h.Output();
        }
        EXPECT_EQ(std::string::npos, h.Summary().find("\"irregular\":true")) << round;
        ++checked;
    }
    EXPECT_GT(checked, 150);
}

}  // namespace
