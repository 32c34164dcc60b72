// The solver keeps its analysis and factors between runs: what a run shows must not depend on
// what the solver saw before, to the last bit.
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "analysis/lab_fixture_test.h"
#include "analysis/nodal_solver.h"
#include "model/lab_states.h"

namespace {

// A scene with lamps that may burn, a diode, a temperature lamp, ideal and real meters and a
// rheostat, between random posts.
void GenerateScene(std::mt19937& rng, LabBench& s) {
    auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int posts = pick(3, 20);
    for (int p = 1; p <= posts; ++p) s.Add("接线柱", "接线柱" + std::to_string(p));
    auto post = [&] { return "接线柱" + std::to_string(pick(1, posts)) + "∧"; };
    s.Source("电源1", uni(1, 12), pick(0, 1) ? 0.0 : uni(0.1, 2));
    s.Wire("电源1∧", "接线柱1∧");
    s.Wire("电源1∨", "接线柱2∧");
    const int parts = posts + pick(0, 12);
    for (int i = 1; i <= parts; ++i) {
        const std::string id = std::to_string(i);
        std::string name;
        switch (pick(0, 7)) {
            case 0:
            case 1:
                name = "电阻" + id;
                s.Resistor(name, std::exp(uni(0, 9)));
                break;
            case 2:
                name = "电灯" + id;
                s.Lamp(name, uni(2, 50), pick(0, 1) ? uni(0.5, 4) : 6);
                break;
            case 3: {
                name = "变阻器" + id;
                s.Rheostat(name, uni(10, 200), pick(0, 100));
                s.Wire(name + "左∧", post());
                s.Wire(name + "右∨", post());
                s.Wire(name + "左∨", post());
                continue;
            }
            case 4:
                name = "理想电流表" + id;
                s.Ammeter(name, 0, 3);
                break;
            case 5:
                name = "电压表" + id;
                s.Voltmeter(name, uni(1e3, 1e7), 15);
                break;
            case 6:
                name = "二极管" + id;
                s.Diode(name);
                break;
            case 7: {
                name = "温变电灯" + id;
                Component& c = s.Add("温变电灯", name);
                c.extra = uni(5, 20);
                c.resistance = c.extra;
                c.ratedVoltage = uni(2, 8);
                break;
            }
        }
        s.Wire(name + "∧", post());
        s.Wire(name + "∨", post());
    }
}

// Everything a run writes, bit for bit.
std::vector<uint64_t> Outcome() {
    std::vector<uint64_t> out;
    auto bits = [&](double v) { out.push_back(std::bit_cast<uint64_t>(v)); };
    for (const Component& c : LabScene.components) {
        const AnalysisResult& r = c.results;
        for (double v : {r.TermVoltage, r.Current, r.TermVoltage2, r.Current2, r.Power, r.FilamentTemperature,
                         r.Deflection, r.MeterValue, c.resistance, c.extra})
            bits(v);
        for (int v :
             {r.OverRange, r.Reversed, r.LampLook, r.DiodeConducting, r.DiodeLit, r.SourceShorted, c.setting})
            out.push_back(static_cast<uint64_t>(v));
    }
    for (unsigned char ch : LabPromptText) out.push_back(ch);
    return out;
}

TEST(LabReuse, AReusedSolverGivesAFreshRunsResultsToTheLastBit) {
    std::mt19937 rng(31);
    int burnt = 0;
    for (int scene = 0; scene < 80; ++scene) {
        LabBench s;
        GenerateScene(rng, s);
        const List<Component> original = LabScene.components;

        ForgetLabAnalysisState();
        s.Run();
        const std::vector<uint64_t> fresh = Outcome();
        for (const Component& c : LabScene.components) burnt += c.setting == 7 ? 1 : 0;

        // The same structure with other numbers first, then the scene itself, twice.
        ForgetLabAnalysisState();
        LabScene.components = original;
        for (Component& c : LabScene.components) {
            c.resistance *= 1.37;
            if (c.kind == "变阻器") c.setting = (c.setting + 37) % 101;
        }
        s.Run();
        for (int again = 0; again < 2; ++again) {
            LabScene.components = original;
            s.Run();
            ASSERT_EQ(fresh, Outcome()) << "scene " << scene << ", run " << again;
        }
    }
    EXPECT_GT(burnt, 10);  // the scenes burn lamps, so the rounds after a burn-out are compared too
    ForgetLabAnalysisState();
}

// A run after warm ones (typed values, the value a column's largest sum came from typed smaller,
// a switch closed and opened, a wire laid) finds what a first run of the same lab finds.
TEST(LabReuse, WarmRunsAfterTypedValuesSwitchesAndNewWiresMatchFirstRuns) {
    LabBench s;
    s.Source("电源1", 6, 0.5);
    for (int i = 1; i <= 6; ++i) s.Resistor("电阻" + std::to_string(i), 10.0 * i);
    s.Switch("开关1", kSwitchOpen);
    s.Wires({"电源1∧", "电阻1∧", "电阻1∨", "电阻2∧", "电阻2∨", "电阻3∧", "电阻3∨", "电阻4∧", "电阻4∨",
             "电阻5∧", "电阻5∨", "电阻6∧", "电阻6∨", "电源1∨", "开关1∧", "电阻2∧", "开关1∨", "电阻4∧"});
    const std::vector<std::function<void()>> steps = {
        [] {},
        [] { LabBench::C("电阻1").resistance *= 1.5; },
        [] { LabBench::C("电阻1").resistance /= 1.5; },
        [] { LabBench::C("电阻3").resistance = 1e-3; },  // the largest conductance by far
        [] { LabBench::C("电阻3").resistance = 30; },    // and its column's sum shrinks again
        [] { LabBench::C("开关1").setting = kSwitchClosed; },
        [] { LabBench::C("电阻5").resistance *= 1.5; },
        [] { LabBench::C("开关1").setting = kSwitchOpen; },
        [&s] { s.Wire("电阻1∧", "电阻5∨"); },
        [] { LabBench::C("电阻2").resistance *= 3; },
    };
    ForgetLabAnalysisState();
    std::vector<std::vector<uint64_t>> warm;
    std::vector<List<Component>> components;
    std::vector<List<Wire>> wires;
    for (const auto& step : steps) {
        step();
        components.push_back(LabScene.components);
        wires.push_back(LabScene.wires);
        s.Run();
        warm.push_back(Outcome());
    }
    for (size_t k = 0; k < steps.size(); ++k) {
        ForgetLabAnalysisState();
        LabScene.components = components[k];
        LabScene.wires = wires[k];
        s.Run();
        EXPECT_EQ(warm[k], Outcome()) << "step " << k;
    }
    EXPECT_NE(warm[4], warm[5]);  // the switch changes what the lab shows
    ForgetLabAnalysisState();
}

// Names, kinds and wire ends changed in place to texts of the same length (one character in the
// middle of a long name too), or to one a byte longer: a run that kept the last one's terminal
// table finds what a fresh run finds.
TEST(LabReuse, TextsEditedInPlaceAreNoticed) {
    const std::string longName = "电阻长长短长长长3";
    const std::vector<std::function<void()>> edits = {
        [] { LabScene.wires[2].endA = "电阻2∨"; },
        [] { LabScene.components[2].kind = "开关"; },
        [] { LabScene.components[3].kind = "电源"; },  // a source shorted by its own wire
        [] { LabScene.components[4].name = "电阻长长长长长长3"; },
        [] { LabScene.wires[5].endA = "电阻长长长长长长3∧"; },
        // Longer, and read as far as the kept name and the kind after it: the sizes tell them apart.
        [] { LabScene.components[2].name = "电阻1电"; },
    };
    for (size_t k = 0; k < edits.size(); ++k) {
        LabBench s;
        s.Source("电源1", 6, 0.5);
        s.Resistor("电阻1", 10);
        s.Resistor("电阻2", 20);
        s.Resistor(longName, 30);
        s.Wire("电源1∧", "电阻1∧");
        s.Wire("电阻1∨", "电源1∨");
        s.Wire("电阻2∧", "电源1∧");
        s.Wire("电阻2∨", "电阻2∧");
        s.Wire(longName + "∧", "电源1∧");
        s.Wire(longName + "∨", "电源1∨");
        s.Run();
        const std::vector<uint64_t> before = Outcome();
        edits[k]();
        s.Run();
        const std::vector<uint64_t> kept = Outcome();
        ForgetLabAnalysisState();
        s.Run();
        EXPECT_NE(before, kept) << "edit " << k;
        EXPECT_EQ(Outcome(), kept) << "edit " << k;
    }
    ForgetLabAnalysisState();
}

// A divider: source 0–1, resistors 1–2 and 2–0, a lamp 1–2.
NodalNetwork Divider(double r) {
    NodalNetwork net;
    net.nodeCount = 3;
    net.grounded = {1, 0, 0};
    net.branches = {{NodalBranchType::Source, 1, 0, 6, 0, 1, 0},
                    {NodalBranchType::Resistor, 1, 2, r, 0, 1, 0},
                    {NodalBranchType::Resistor, 2, 0, 20, 0, 1, 0},
                    {NodalBranchType::Resistor, 1, 2, 40, 0, 1, 0}};
    return net;
}

TEST(LabReuse, NewNumbersRefactoriseAndANewStructureIsAnalysedOnce) {
    NodalWorkspace kept;
    NodalSolution a, b;
    ASSERT_TRUE(SolveLabNetwork(Divider(10), a, kept));
    EXPECT_EQ(1, kept.Analyses());
    ASSERT_TRUE(SolveLabNetwork(Divider(30), a, kept));
    ASSERT_TRUE(SolveLabNetwork(Divider(30), a, kept));
    EXPECT_EQ(1, kept.Analyses());
    EXPECT_EQ(2, kept.Factorisations());  // the same numbers again need no factorisation
    ASSERT_TRUE(SolveLabNetwork(Divider(30), b));
    EXPECT_EQ(a.potential, b.potential);
    EXPECT_EQ(a.current, b.current);
    EXPECT_NEAR(6.0 * (20.0 / (20.0 + 30.0 * 40.0 / 70.0)), a.potential[2], 1e-12);

    // Opening the lamp keeps the structure: the same analysis serves.
    NodalNetwork opened = Divider(30);
    opened.branches[3].open = 1;
    ASSERT_TRUE(SolveLabNetwork(opened, a, kept));
    EXPECT_EQ(1, kept.Analyses());
    EXPECT_NEAR(6.0 * 20.0 / 50.0, a.potential[2], 1e-12);
    EXPECT_EQ(0.0, a.current[3]);
    // The same from the factorisation of the closed network, without a new one.
    ASSERT_TRUE(SolveLabNetwork(Divider(30), a, kept));
    std::vector<double> potential;
    ASSERT_TRUE(OpenedBranchPotentials(Divider(30), {3}, potential, kept));
    EXPECT_NEAR(6.0 * 20.0 / 50.0, potential[2], 1e-12);

    NodalNetwork grown = Divider(30);
    grown.branches.push_back({NodalBranchType::Resistor, 2, 0, 5, 0, 1, 0});
    ASSERT_TRUE(SolveLabNetwork(grown, a, kept));
    EXPECT_EQ(2, kept.Analyses());
}

// The rounds of a run with diodes pass through a structure per diode switched on, and the next
// run passes through them again with new numbers: a workspace told to keep them all analyses each
// once, and solves each as a fresh workspace does.
TEST(LabReuse, AWorkspaceKeepsEveryStructureItWasToldTo) {
    constexpr int kDiodes = 9;
    auto round = [](int conducting, double r) {
        // Diodes 0..conducting-1 conduct: each a zero-resistance link that merges two nodes.
        NodalNetwork net = Divider(r);
        net.nodeCount = 3 + kDiodes;
        net.grounded.assign(static_cast<size_t>(net.nodeCount), 0);
        net.grounded[0] = 1;
        for (int d = 0; d < kDiodes; ++d) {
            const int node = 3 + d;
            net.branches.push_back(
                {NodalBranchType::Resistor, d < conducting ? 1 : node, 2, 10.0 + d, 0, 1, 0});
            net.branches.push_back({NodalBranchType::Resistor, node, 0, 5.0 + d, 0, 1, 0});
        }
        return net;
    };
    NodalWorkspace kept;
    kept.KeepStructures(kDiodes + 2);
    int analysed = 0;
    for (int run = 0; run < 3; ++run)
        for (int conducting = 0; conducting <= kDiodes; ++conducting) {
            NodalSolution reused, fresh;
            const NodalNetwork net = round(conducting, 30 + run);
            ASSERT_TRUE(SolveLabNetwork(net, reused, kept));
            ASSERT_TRUE(SolveLabNetwork(net, fresh));
            ASSERT_EQ(fresh.potential, reused.potential) << "run " << run << ", round " << conducting;
            ASSERT_EQ(fresh.current, reused.current) << "run " << run << ", round " << conducting;
            if (run == 0) analysed = kept.Analyses();
        }
    EXPECT_EQ(analysed, kept.Analyses());
    // Told to keep fewer, the workspace analyses the rounds anew and still solves as a fresh one.
    kept.KeepStructures(2);
    for (int conducting = 0; conducting <= kDiodes; ++conducting) {
        NodalSolution reused, fresh;
        ASSERT_TRUE(SolveLabNetwork(round(conducting, 40), reused, kept));
        ASSERT_TRUE(SolveLabNetwork(round(conducting, 40), fresh));
        ASSERT_EQ(fresh.current, reused.current) << "round " << conducting;
    }
    EXPECT_GT(kept.Analyses(), analysed);
}

// Lamps side by side share their solve: opening them from the factorisation gives the potentials
// of the opened network, and the potentials of a few nodes are those of the whole vector, to the
// last bit.
TEST(LabReuse, OpeningLampsSideBySideGivesTheOpenedNetworksPotentials) {
    NodalNetwork net = Divider(30);
    net.branches.push_back({NodalBranchType::Resistor, 1, 2, 40, 0, 1, 0});  // beside the lamp
    net.branches.push_back({NodalBranchType::Resistor, 2, 0, 60, 0, 1, 0});
    NodalWorkspace kept;
    NodalSolution solved, fresh;
    ASSERT_TRUE(SolveLabNetwork(net, solved, kept));
    std::vector<double> whole, some;
    const std::vector<int> opened = {3, 4, 5};
    ASSERT_TRUE(OpenedBranchPotentials(net, opened, whole, kept));
    const std::vector<int> nodes = {2, -1, 1, 0, 2};
    OpenedNodePotentials(nodes, some, kept);
    ASSERT_EQ(5u, some.size());
    EXPECT_EQ(whole[2], some[0]);
    EXPECT_EQ(0.0, some[1]);
    EXPECT_EQ(whole[1], some[2]);
    EXPECT_EQ(whole[0], some[3]);
    EXPECT_EQ(whole[2], some[4]);
    NodalNetwork open = net;
    for (int b : opened) open.branches[static_cast<size_t>(b)].open = 1;
    ASSERT_TRUE(SolveLabNetwork(open, fresh));
    for (size_t i = 0; i < whole.size(); ++i) EXPECT_NEAR(fresh.potential[i], whole[i], 1e-12);
    EXPECT_NEAR(6.0 * 20.0 / 50.0, whole[2], 1e-12);
}

// A random resistor network with a source: the currents of a kept workspace that solved the same
// structure with other numbers before (a few changed, or all of them) are a fresh solve's, to
// the last bit, also with equal conductances whose order only the branch order decides.
TEST(LabReuse, CurrentsDoNotDependOnTheNumbersSolvedBefore) {
    std::mt19937 rng(5);
    auto value = [&] { return static_cast<double>(std::uniform_int_distribution<int>(1, 6)(rng)) * 10; };
    NodalNetwork net;
    net.nodeCount = 40;
    net.grounded.assign(40, 0);
    net.grounded[0] = 1;
    net.branches.push_back({NodalBranchType::Source, 1, 0, 6, 0.5, 1, 0});
    for (int i = 1; i < 40; ++i)
        net.branches.push_back({NodalBranchType::Resistor, std::uniform_int_distribution<int>(0, i - 1)(rng),
                                i, value(), 0, 1, 0});
    for (int i = 0; i < 60; ++i) {
        const int a = std::uniform_int_distribution<int>(0, 39)(rng),
                  b = std::uniform_int_distribution<int>(0, 39)(rng);
        net.branches.push_back({NodalBranchType::Resistor, a, b, value(), 0, 1, 0});
    }
    NodalWorkspace kept;
    NodalSolution before, reused, fresh;
    for (int trial = 0; trial < 20; ++trial) {
        NodalNetwork other = net;
        const size_t changed = trial % 2 ? other.branches.size() : 2;
        for (size_t k = 0; k < changed; ++k)
            other.branches[std::uniform_int_distribution<size_t>(1, other.branches.size() - 1)(rng)].value =
                value();
        ASSERT_TRUE(SolveLabNetwork(other, before, kept));
        ASSERT_TRUE(SolveLabNetwork(net, reused, kept));
        ASSERT_TRUE(SolveLabNetwork(net, fresh));
        ASSERT_EQ(fresh.current, reused.current) << "trial " << trial;
        ASSERT_EQ(fresh.potential, reused.potential) << "trial " << trial;
        net = other;
    }
}

// Zero-link flows from a workspace that kept the links of an earlier call: other links, the
// same links again with new injections, links without unknowns and a group of one node must all
// give what a fresh workspace gives, to the last bit.
TEST(LabReuse, ZeroLinkFlowsDoNotDependOnTheLinksSpreadBefore) {
    using Links = std::vector<std::pair<int, int>>;
    const Links ladder = {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 2}, {5, 6}};
    const Links rewired = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {5, 6}, {6, 5}};
    const Links loops = {{3, 3}, {4, 4}};  // within one node: no unknown
    const std::vector<std::pair<Links, int>> calls = {{ladder, 7}, {ladder, 7}, {rewired, 7}, {ladder, 7},
                                                      {ladder, 8}, {loops, 7},  {ladder, 7}};
    std::mt19937 rng(3);
    NodalWorkspace kept;
    for (size_t c = 0; c < calls.size(); ++c) {
        const auto& [links, nodes] = calls[c];
        std::vector<double> injection(static_cast<size_t>(nodes));
        for (double& i : injection) i = std::uniform_real_distribution<double>(-1, 1)(rng);
        std::vector<double> reused, fresh;
        SpreadZeroLinkFlows(nodes, links, injection, reused, kept);
        SpreadZeroLinkFlows(nodes, links, injection, fresh);
        ASSERT_EQ(fresh.size(), links.size());
        for (size_t k = 0; k < links.size(); ++k)
            EXPECT_EQ(std::bit_cast<uint64_t>(fresh[k]), std::bit_cast<uint64_t>(reused[k]))
                << "call " << c << " link " << k;
    }
}

// The same ends with numbers on either side of the thresholds (a resistance too small to be a
// branch, an ideal source) and a branch opened or left out: a workspace that kept the unknowns of
// the network before must notice each change and solve as a fresh one does.
TEST(LabReuse, ThresholdsCrossedChangeTheShape) {
    NodalNetwork net;
    net.nodeCount = 5;
    net.grounded = {1, 0, 0, 0, 0};
    net.branches = {
        {NodalBranchType::Source, 1, 0, 6, 0.5, 1, 0},  {NodalBranchType::Resistor, 1, 2, 10, 0, 1, 0},
        {NodalBranchType::Resistor, 2, 3, 20, 0, 1, 0}, {NodalBranchType::Resistor, 3, 4, 30, 0, 1, 0},
        {NodalBranchType::Resistor, 4, 0, 40, 0, 1, 0}, {NodalBranchType::Resistor, 2, 4, 50, 0, 1, 0}};
    struct Step {
        size_t branch;
        void (*change)(NodalBranch&);
    };
    const Step steps[] = {
        {2, [](NodalBranch& b) { b.value = 1e-9; }},                                 // too small: left out of the solve
        {2, [](NodalBranch& b) { b.value = 20; }},   {0, [](NodalBranch& b) { b.r = 0; }},  // an ideal source
        {1, [](NodalBranch& b) { b.value = 15; }},   {0, [](NodalBranch& b) { b.r = 0.5; }},
        {5, [](NodalBranch& b) { b.open = 1; }},     {5, [](NodalBranch& b) { b.open = 0; }},
        {3, [](NodalBranch& b) { b.stamped = 0; }},  {3, [](NodalBranch& b) { b.stamped = 1; }},
    };
    NodalWorkspace kept;
    NodalSolution reused, fresh;
    ASSERT_TRUE(SolveLabNetwork(net, reused, kept));
    for (const Step& step : steps) {
        step.change(net.branches[step.branch]);
        const int ok = SolveLabNetwork(net, reused, kept);
        ASSERT_EQ(SolveLabNetwork(net, fresh), ok) << "branch " << step.branch;
        EXPECT_EQ(fresh.potential, reused.potential) << "branch " << step.branch;
        EXPECT_EQ(fresh.current, reused.current) << "branch " << step.branch;
    }
}

}  // namespace

// Two loops with the same branches in the same conductance order, wired otherwise: what a
// workspace keeps from the first must not serve the second.
TEST(LabReuse, TheSameOrderWiredOtherwiseIsBalancedAfresh) {
    auto loop = [](std::vector<std::pair<int, int>> ends) {
        NodalNetwork net;
        net.nodeCount = 4;
        net.grounded = {1, 0, 0, 0};
        net.branches.push_back({NodalBranchType::Source, 1, 0, 6, 0.5, 1, 0});
        double r = 10;
        for (const auto& [p, q] : ends)
            net.branches.push_back({NodalBranchType::Resistor, p, q, r += 10, 0, 1, 0});
        return net;
    };
    const NodalNetwork first = loop({{1, 2}, {2, 3}, {3, 0}, {1, 3}});
    const NodalNetwork second = loop({{1, 3}, {3, 2}, {2, 0}, {1, 2}});
    NodalWorkspace kept;
    NodalSolution a, b;
    ASSERT_TRUE(SolveLabNetwork(first, a, kept));
    ASSERT_TRUE(SolveLabNetwork(second, a, kept));
    ASSERT_TRUE(SolveLabNetwork(second, b));
    EXPECT_EQ(b.current, a.current);
    EXPECT_EQ(b.potential, a.potential);
}

namespace {

// FNV-1a over 64-bit words.
uint64_t Digest(const std::vector<uint64_t>& words, uint64_t h = 1469598103934665603ull) {
    for (uint64_t w : words)
        for (int byte = 0; byte < 8; ++byte) h = (h ^ ((w >> (8 * byte)) & 0xff)) * 1099511628211ull;
    return h;
}

// Networks whose conductances and EMFs span many decades (some too wide to solve), with ideal and
// real sources, solved one after another in one workspace as a drag would: the structure stays
// for a few solves while numbers change, then a new one comes.
std::vector<uint64_t> WideNetworkOutcomes() {
    std::mt19937 rng(77);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto decades = [&](double lo, double hi) {
        return std::pow(10.0, std::uniform_real_distribution<double>(lo, hi)(rng));
    };
    NodalWorkspace kept;
    NodalSolution sol;
    std::vector<uint64_t> out;
    auto bits = [&](double v) { out.push_back(std::bit_cast<uint64_t>(v)); };
    for (int structure = 0; structure < 60; ++structure) {
        NodalNetwork net;
        net.nodeCount = pick(2, 30);
        net.grounded.assign(static_cast<size_t>(net.nodeCount), 0);
        net.grounded[0] = 1;
        const double spread = structure % 3 == 0 ? 18 : 9;
        // Every fifth structure near the smallest numbers, where sums lose digits to underflow.
        const double scale = structure % 5 == 4 ? 1e302 : 1;
        const int branches = pick(1, 3 * net.nodeCount);
        for (int k = 0; k < branches; ++k) {
            NodalBranch br;
            br.p = pick(0, net.nodeCount - 1);
            br.q = k < net.nodeCount - 1 ? k + 1 : pick(0, net.nodeCount - 1);
            if (pick(0, 9) == 0) {
                br.type = NodalBranchType::Source;
                br.value = decades(-3, 4) * (pick(0, 1) ? 1 : -1);
                br.r = pick(0, 2) == 0 ? 0.0 : scale * decades(-spread / 2, spread / 2);
            } else {
                br.value = scale * decades(-spread / 2, spread / 2);
            }
            net.branches.push_back(br);
        }
        for (int drag = 0; drag < 4; ++drag) {
            if (drag > 0) {
                NodalBranch& br = net.branches[static_cast<size_t>(pick(0, branches - 1))];
                br.value *= decades(-spread / 3, spread / 3);
            }
            out.push_back(static_cast<uint64_t>(SolveLabNetwork(net, sol, kept)));
            for (double v : sol.potential) bits(v);
            for (double v : sol.current) bits(v);
        }
    }
    return out;
}

}  // namespace

// Frozen fingerprints of what the solver and the whole analysis give: the work they skip or do
// in a cheaper precision when they can tell the outcome is the same must never change a bit.
TEST(LabReuse, ResultsAreThoseFrozenToTheLastBit) {
    EXPECT_EQ(534272425378137307u, Digest(WideNetworkOutcomes()));
    std::mt19937 rng(31);
    uint64_t h = Digest({});
    for (int scene = 0; scene < 80; ++scene) {
        LabBench s;
        GenerateScene(rng, s);
        for (int drag = 0; drag < 3; ++drag) {
            if (drag > 0)
                for (Component& c : LabScene.components)
                    if (c.kind == "变阻器") c.setting = (c.setting + 13 * drag) % 101;
            s.Run();
            h = Digest(Outcome(), h);
        }
    }
    EXPECT_EQ(2358360202600726407u, h);
    ForgetLabAnalysisState();
}
