// Generated linear lab circuits checked against an independent circuit simulator (ngspice in
// batch mode, when installed) and against the invariants every solution must keep.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <sstream>

#include "analysis/lab_fixture_test.h"

namespace {

// The solved model of the present lab, rebuilt the way a final round sees it (the generated
// circuits hold no diodes and no temperature lamp, so nothing differs between rounds).
struct SolvedLab {
    std::vector<LabKind> kinds;
    LabTerminalTable table;
    LabCircuit circuit;
    LabSolution s;
    std::vector<int> mergedIndex;  // per terminal: dense merged-node number
    int mergedCount = 0;
};

void SolveLab(SolvedLab& m) {
    const int n = LabScene.components.Count();
    m.kinds.assign(static_cast<size_t>(n) + 1, kKindOther);
    for (int i = 1; i <= n; ++i) m.kinds[static_cast<size_t>(i)] = LabKindOf(LabScene.components[i].kind);
    BuildLabTerminalTable(LabScene.components, LabScene.wires, m.table);
    BuildLabElements(LabScene.components, m.kinds, m.table, std::vector<int>(static_cast<size_t>(n) + 1, 0),
                     0, m.circuit);
    SolveLabRound(m.table, m.circuit, m.s);
    std::map<int, int> dense;
    m.mergedIndex.assign(static_cast<size_t>(m.table.Size()), 0);
    for (int t = 0; t < m.table.Size(); ++t) {
        auto [it, added] = dense.emplace(m.s.merged[static_cast<size_t>(t)], static_cast<int>(dense.size()));
        m.mergedIndex[static_cast<size_t>(t)] = it->second;
    }
    m.mergedCount = static_cast<int>(dense.size());
}

// The deck of the solved lab: merged nodes are the deck's nodes, each island's reference is
// node 0, resistors as R, sources as V (with a series R when not ideal), zero links as 0 V
// sources. Empty when the deck would be singular for the simulator (a loop of zero links).
std::string SpiceDeckFromLab(const SolvedLab& m) {
    const auto& s = m.s;
    std::vector<int> parent(static_cast<size_t>(m.mergedCount));
    for (int i = 0; i < m.mergedCount; ++i) parent[static_cast<size_t>(i)] = i;
    std::function<int(int)> find = [&](int x) {
        return parent[static_cast<size_t>(x)] == x
                   ? x
                   : parent[static_cast<size_t>(x)] = find(parent[static_cast<size_t>(x)]);
    };
    auto node = [&](int t) -> std::string {
        const int island = s.island[static_cast<size_t>(t)];
        if (s.merged[static_cast<size_t>(t)] == s.merged[static_cast<size_t>(island)]) return "0";
        return "n" + std::to_string(m.mergedIndex[static_cast<size_t>(t)]);
    };
    std::ostringstream deck;
    deck.precision(17);
    deck << "lab\n";
    for (size_t k = 0; k < m.circuit.elements.size(); ++k) {
        const LabElement& e = m.circuit.elements[k];
        const std::string a = node(e.a), b = node(e.b);
        switch (e.type) {
            case LabElementType::Resistor:
                deck << "R" << k << " " << a << " " << b << " " << e.value << "\n";
                break;
            case LabElementType::Source:
                if (e.r > kLabEpsilon) {
                    deck << "VS" << k << " " << a << " m" << k << " DC " << e.value << "\n";
                    deck << "RS" << k << " m" << k << " " << b << " " << e.r << "\n";
                } else {
                    deck << "VS" << k << " " << a << " " << b << " DC " << e.value << "\n";
                }
                break;
            case LabElementType::ZeroLink: {
                const int x = m.mergedIndex[static_cast<size_t>(e.a)],
                          y = m.mergedIndex[static_cast<size_t>(e.b)];
                if (x == y) break;
                if (find(x) == find(y)) return "";
                parent[static_cast<size_t>(find(x))] = find(y);
                deck << "VZ" << k << " " << a << " " << b << " DC 0\n";
                break;
            }
            case LabElementType::TemperatureResistor:
                return "";
        }
    }
    deck << ".control\nset numdgt=15\nop\nprint all\n.endc\n.end\n";
    return deck.str();
}

bool HaveNgspice() {
    return std::system("command -v ngspice > /dev/null 2>&1") == 0;
}

// Runs the deck; the printed "name = value" lines by lower-case name. Empty on any failure.
std::map<std::string, double> RunNgspice(const std::string& deck, const std::filesystem::path& folder) {
    const auto cir = folder / "deck.cir", out = folder / "deck.out";
    std::ofstream(cir) << deck;
    const std::string cmd = "ngspice -b '" + cir.string() + "' > '" + out.string() + "' 2>&1";
    std::map<std::string, double> values;
    (void)std::system(cmd.c_str());  // batch runs end with status 1 even when they succeed
    std::ifstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("singular") != std::string::npos) return {};
        const size_t eq = line.find(" = ");
        if (eq == std::string::npos) continue;
        char* end = nullptr;
        const double v = std::strtod(line.c_str() + eq + 3, &end);
        if (end != line.c_str() + eq + 3) values[line.substr(0, eq)] = v;
    }
    return values;
}

// One generated scene: posts, one power supply and linear parts between random posts; the
// resistors' values are spread evenly on a log scale between rLow and rHigh.
void GenerateScene(std::mt19937& rng, LabBench& s, double rLow = 1, double rHigh = 1e5) {
    auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto logUni = [&](double lo, double hi) { return std::exp(uni(std::log(lo), std::log(hi))); };
    const int posts = pick(3, 30);
    for (int p = 1; p <= posts; ++p) s.Add("接线柱", "接线柱" + std::to_string(p));
    auto post = [&] { return "接线柱" + std::to_string(pick(1, posts)) + "∧"; };
    const int a = pick(1, posts);
    int b = pick(1, posts - 1);
    if (b >= a) ++b;
    s.Source("电源1", uni(1, 12), pick(0, 1) ? 0.0 : uni(0.1, 5));
    s.Wire("电源1∧", "接线柱" + std::to_string(a) + "∧");
    s.Wire("电源1∨", "接线柱" + std::to_string(b) + "∧");
    const int parts = posts + pick(0, 10);  // enough parts to close circuits among the posts
    for (int i = 1; i <= parts; ++i) {
        const std::string id = std::to_string(i);
        std::string name;
        switch (pick(0, 10)) {
            case 0:
            case 1:
                name = "电阻" + id;
                s.Resistor(name, logUni(rLow, rHigh));
                break;
            case 2:
                name = "电灯" + id;
                s.Lamp(name, uni(2, 50), 0);  // unrated: never burns
                break;
            case 3:
                name = "电阻箱" + id;
                s.Add("电阻箱", name).resistance = pick(0, 3) ? std::round(uni(0, 9999.9) * 10) / 10 : 0;
                break;
            case 4: {
                name = "变阻器" + id;
                s.Rheostat(name, uni(10, 200), pick(0, 100));
                s.Wire(name + "左∧", post());
                s.Wire(name + "右∨", post());
                if (pick(0, 3)) s.Wire(name + (pick(0, 1) ? "左∨" : "右∧"), post());
                continue;
            }
            case 5:
                name = "开关" + id;
                s.Switch(name, pick(0, 1));
                break;
            case 6:
                name = "电流表" + id;
                s.Ammeter(name, uni(0.01, 1), 3);
                break;
            case 7:
                name = "电压表" + id;
                s.Voltmeter(name, pick(0, 3) ? uni(1e3, 1e7) : 1e9, 15);
                break;
            case 8:
                name = "理想电流表" + id;
                s.Ammeter(name, 0, 3);
                break;
            case 9:
                name = "理想电压表" + id;
                s.Voltmeter(name, 0, 15);
                break;
            case 10: {
                name = "电阻测试" + id;
                Component& c = s.Add("电阻测试", name);
                c.voltage = pick(1, 5);
                c.ratedVoltage = pick(0, 5) ? uni(0.1, 82.4) : 1e-3;
                c.ratedCurrent = uni(0.1, 3);
                break;
            }
        }
        s.Wire(name + "∧", post());
        s.Wire(name + "∨", post());
    }
}

// A scene the simulator models the same way: no unbounded short, no loop of ideal sources or of
// zero links, and the solve succeeded.
bool Comparable(const SolvedLab& m) {
    if (!m.s.ok || m.s.loopExcluded) return false;
    for (int p : m.s.pinned)
        if (p) return false;
    for (size_t k = 0; k < m.circuit.elements.size(); ++k) {
        const LabElement& e = m.circuit.elements[k];
        if (e.type == LabElementType::Source && e.r <= kLabEpsilon &&
            m.s.super[static_cast<size_t>(e.a)] == m.s.super[static_cast<size_t>(e.b)])
            return false;
    }
    return true;
}

// A current is known only to the rounding of its end potentials divided by its resistance,
// which shows in open circuits holding µΩ bench wires (1e-12 A where 0 is exact); the checks
// allow that much besides their own bounds.
double CurrentNoise(const SolvedLab& m) {
    double gmax = 0, vmax = 0;
    for (const LabElement& e : m.circuit.elements) {
        if (e.type == LabElementType::Resistor) gmax = std::max(gmax, 1 / e.value);
        if (e.type == LabElementType::Source) vmax = std::max(vmax, std::abs(e.value));
        if (e.type == LabElementType::Source && e.r > kLabEpsilon) gmax = std::max(gmax, 1 / e.r);
    }
    return 8 * std::numeric_limits<double>::epsilon() * vmax * gmax *
               static_cast<double>(m.circuit.elements.size()) +
           1e-15;
}

bool Close(double expected, double actual, double floor) {
    return std::abs(expected - actual) <=
           std::max(floor, 1e-6 * std::max(std::abs(expected), std::abs(actual)));
}

// The current flowing into every merged node from its elements (0 where the balance holds), and
// the largest element current.
std::vector<double> NodeBalance(const SolvedLab& m, double& largest) {
    std::vector<double> balance(static_cast<size_t>(m.mergedCount), 0.0);
    largest = 0;
    for (size_t k = 0; k < m.circuit.elements.size(); ++k) {
        const LabElement& e = m.circuit.elements[k];
        const double i = m.s.current[k];
        largest = std::max(largest, std::abs(i));
        const double into = e.type == LabElementType::Source ? i : -i;
        balance[static_cast<size_t>(m.mergedIndex[static_cast<size_t>(e.a)])] += into;
        balance[static_cast<size_t>(m.mergedIndex[static_cast<size_t>(e.b)])] -= into;
    }
    return balance;
}

TEST(LabOracle, GeneratedCircuitsAgreeWithTheSimulator) {
    if (!HaveNgspice()) GTEST_SKIP() << "ngspice is not installed; the frozen cases still run";
    const auto folder = std::filesystem::temp_directory_path() / ("lab_oracle_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::mt19937 rng(20240611);
    int compared = 0, withFlowingLinks = 0, live = 0;
    for (int attempt = 0; attempt < 400 && compared < 40; ++attempt) {
        LabBench s;
        GenerateScene(rng, s);
        s.Run();
        SolvedLab m;
        SolveLab(m);
        if (!Comparable(m)) continue;
        const std::string deck = SpiceDeckFromLab(m);
        if (deck.empty()) continue;
        const auto v = RunNgspice(deck, folder);
        ASSERT_FALSE(v.empty()) << deck;
        ++compared;
        live += std::abs(LabBench::R("电源1").Current) > 1e-7 ? 1 : 0;
        for (size_t k = 0; k < m.circuit.elements.size(); ++k)
            if (m.circuit.elements[k].type == LabElementType::ZeroLink && std::abs(m.s.current[k]) > 1e-6) {
                ++withFlowingLinks;
                break;
            }
        // Both solvers round the summed conductances of a node; where a node hangs on one very
        // small conductance only (a 1 GΩ voltmeter on a dangling lead) that rounding shows as a
        // few 1e-8 of the source voltage, so voltages get that floor besides 1e-9 V.
        const double voltFloor = std::max(1e-9, 1e-7 * std::abs(LabBench::C("电源1").voltage));
        const double ampFloor = std::max(1e-12, CurrentNoise(m));
        auto volts = [&](int t) {
            const int island = m.s.island[static_cast<size_t>(t)];
            if (m.s.merged[static_cast<size_t>(t)] == m.s.merged[static_cast<size_t>(island)]) return 0.0;
            const auto it = v.find("n" + std::to_string(m.mergedIndex[static_cast<size_t>(t)]));
            return it == v.end() ? std::nan("") : it->second;
        };
        auto across = [&](int a, int b) { return m.s.SameIsland(a, b) ? volts(a) - volts(b) : 0.0; };
        auto elementCurrent = [&](int k) {
            if (k < 0) return 0.0;
            const LabElement& e = m.circuit.elements[static_cast<size_t>(k)];
            const std::string id = std::to_string(k);
            switch (e.type) {
                case LabElementType::Resistor:
                    return across(e.a, e.b) / e.value;
                case LabElementType::Source: {
                    const auto it = v.find("vs" + id + "#branch");
                    return it == v.end() ? std::nan("") : -it->second;
                }
                case LabElementType::ZeroLink:
                    return v.count("vz" + id + "#branch") ? v.at("vz" + id + "#branch") : 0.0;
                default:
                    return std::nan("");
            }
        };
        for (int i = 1; i <= LabScene.components.Count(); ++i) {
            const Component& c = LabScene.components[i];
            const LabKind k = m.kinds[static_cast<size_t>(i)];
            if (k == kKindBindingPost || k == kKindSwitch) continue;
            const int t0 = m.table.Terminal(i, 0), t1 = m.table.Terminal(i, 1);
            const double i0 = elementCurrent(m.circuit.elementOf[0][static_cast<size_t>(i)]);
            SCOPED_TRACE(c.name + "\n" + deck);
            EXPECT_TRUE(Close(i0, c.results.Current, ampFloor)) << i0 << " vs " << c.results.Current;
            if (k == kKindRheostat) {
                const double i1 = elementCurrent(m.circuit.elementOf[1][static_cast<size_t>(i)]);
                EXPECT_TRUE(Close(i1, c.results.Current2, ampFloor)) << i1 << " vs " << c.results.Current2;
                EXPECT_TRUE(Close(across(t0, t1), c.results.TermVoltage, voltFloor));
                EXPECT_TRUE(Close(across(t1, m.table.Terminal(i, 3)), c.results.TermVoltage2, voltFloor));
                continue;
            }
            const double u = across(t0, t1);
            EXPECT_TRUE(Close(u, c.results.TermVoltage, voltFloor)) << u << " vs " << c.results.TermVoltage;
            if (IsAmmeterKind(k)) {
                EXPECT_TRUE(Close(i0, c.results.MeterValue, ampFloor));
            }
            if (IsVoltmeterKind(k)) {
                EXPECT_TRUE(Close(u, c.results.MeterValue, voltFloor));
            }
        }
    }
    std::filesystem::remove_all(folder);
    EXPECT_GE(compared, 30);
    EXPECT_GE(live, 20);
    EXPECT_GE(withFlowingLinks, 5);  // ideal ammeters carrying current are among them
}

TEST(LabOracle, InvariantsOfGeneratedCircuits) {
    std::mt19937 rng(777);
    int checked = 0;
    for (int attempt = 0; attempt < 400 && checked < 150; ++attempt) {
        LabBench s;
        GenerateScene(rng, s);
        s.Run();
        SolvedLab m;
        SolveLab(m);
        if (!Comparable(m)) continue;
        ++checked;
        // Current balance at every merged node, zero links included.
        double largest = 0, delivered = 0, dissipated = 0;
        const std::vector<double> balance = NodeBalance(m, largest);
        const double noise = CurrentNoise(m);
        for (size_t k = 0; k < m.circuit.elements.size(); ++k) {
            const LabElement& e = m.circuit.elements[k];
            const double i = m.s.current[k];
            if (e.type == LabElementType::Source) {
                delivered += e.value * i;
                dissipated += i * i * e.r;
            } else if (e.type == LabElementType::Resistor) {
                dissipated += i * i * e.value;
            }
        }
        for (double b : balance) EXPECT_LE(std::abs(b), 1e-9 * largest + noise);
        EXPECT_NEAR(delivered, dissipated,
                    1e-9 * std::abs(delivered) + std::abs(LabBench::C("电源1").voltage) * noise);

        // Reversed polarity negates, a doubled EMF doubles every current.
        std::vector<double> before;
        for (const Component& c : LabScene.components)
            before.push_back(c.results.Current), before.push_back(c.results.Current2);
        for (::Wire& w : LabScene.wires)
            for (std::string* end : {&w.endA, &w.endB}) {
                if (*end == "电源1∧")
                    *end = "电源1∨";
                else if (*end == "电源1∨")
                    *end = "电源1∧";
            }
        LabBench::C("电源1").voltage *= 2;
        s.Run();
        for (int i = 1; i <= LabScene.components.Count(); ++i) {
            if (m.kinds[static_cast<size_t>(i)] == kKindSource) continue;
            const AnalysisResult& r = LabScene.components[i].results;
            const double b0 = before[static_cast<size_t>(2 * (i - 1))],
                         b1 = before[static_cast<size_t>(2 * i - 1)];
            EXPECT_NEAR(-2 * b0, r.Current, 1e-9 * std::abs(b0) + 2 * noise) << LabScene.components[i].name;
            EXPECT_NEAR(-2 * b1, r.Current2, 1e-9 * std::abs(b1) + 2 * noise) << LabScene.components[i].name;
        }
    }
    EXPECT_GE(checked, 100);
}

// 1 when element k lies on no closed path: its ends fall apart without it. The graph is the
// merged nodes with every element as an edge.
bool OnNoClosedPath(const SolvedLab& m, size_t k) {
    LowestUnionFind sets;
    sets.Reset(m.mergedCount);
    auto node = [&](int t) { return m.mergedIndex[static_cast<size_t>(t)]; };
    for (size_t j = 0; j < m.circuit.elements.size(); ++j)
        if (j != k) sets.Join(node(m.circuit.elements[j].a), node(m.circuit.elements[j].b));
    const LabElement& e = m.circuit.elements[k];
    return sets.Find(node(e.a)) != sets.Find(node(e.b));
}

TEST(LabOracle, CurrentsBalanceExactlyAndOnlyFlowRoundClosedPaths) {
    // A bell that leads only to an open switch lies on no closed path: it carries nothing, beside
    // a circuit that the voltmeter closes or not, whatever the source's size.
    for (double emf : {6.0, 1e100})
        for (double bellR : {5.3, 1e-6})
            for (bool voltmeter : {false, true}) {
                SCOPED_TRACE(testing::Message() << emf << " V, bell " << bellR << " Ω"
                                                << (voltmeter ? ", closed by the voltmeter" : ""));
                LabBench s;
                s.Lamp("电灯1", 7.3, 0);
                s.Add("电铃", "电铃1").resistance = bellR;
                s.Switch("K1", 0);
                s.Source("电源1", emf, 0.3);
                s.Wires({"电源1∧", "电灯1∧", "电灯1∨", "电铃1∧", "电铃1∨", "K1∧", "K1∨", "电源1∨"});
                if (voltmeter) {
                    s.Voltmeter("V1", 15000, 15);
                    s.Wires({"V1∧", "电铃1∧", "V1∨", "电源1∨"});
                }
                s.Run();
                EXPECT_EQ(0.0, LabBench::R("电铃1").Current);
                if (!voltmeter) {
                    EXPECT_EQ(0.0, LabBench::R("电源1").Current);
                    EXPECT_EQ("电路没有形成闭合回路，电路中没有电流。", LabPromptText);
                }
            }

    // Generated circuits with resistances from just above the join threshold to a gigohm.
    std::mt19937 rng(4242);
    int checked = 0, bridges = 0;
    for (int attempt = 0; attempt < 600 && checked < 200; ++attempt) {
        LabBench s;
        GenerateScene(rng, s, 1e-6, 1e9);
        s.Run();
        SolvedLab m;
        SolveLab(m);
        if (!Comparable(m)) continue;
        ++checked;
        double largest = 0;
        const std::vector<double> balance = NodeBalance(m, largest);
        for (size_t k = 0; k < m.circuit.elements.size(); ++k)
            if (OnNoClosedPath(m, k)) {
                ++bridges;
                EXPECT_EQ(0.0, m.s.current[k]) << "element " << k << " of scene " << attempt;
            }
        for (size_t n = 0; n < balance.size(); ++n)
            EXPECT_LE(std::abs(balance[n]), 1e-12 * largest) << "node " << n << " of scene " << attempt;
    }
    EXPECT_GE(checked, 150);
    EXPECT_GE(bridges, 100);
}

}  // namespace
