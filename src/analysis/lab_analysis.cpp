#include "analysis/lab_analysis.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/flask_heating.h"
#include "analysis/lab_messages.h"
#include "analysis/lab_results.h"
#include "analysis/nodal_solver.h"
#include "model/editor_port.h"
#include "model/lab_state.h"
#include "model/scene.h"

namespace {

constexpr double kEps = kLabEpsilon;

// Dense numbering of the classes of a union-find over terminals: index per terminal.
int NumberClasses(const std::vector<int>& root, std::vector<int>& index) {
    const int n = static_cast<int>(root.size());
    index.assign(root.size(), -1);
    int count = 0;
    for (int t = 0; t < n; ++t)
        if (root[static_cast<size_t>(t)] == t) index[static_cast<size_t>(t)] = count++;
    for (int t = 0; t < n; ++t)
        index[static_cast<size_t>(t)] = index[static_cast<size_t>(root[static_cast<size_t>(t)])];
    return count;
}

// Everything a run keeps from round to round.
struct RunState {
    std::vector<LabKind> kinds;
    LabTerminalTable table;
    LabCircuit circuit;
    LabSolution solution;
    std::vector<int> diodeConducting;
    int temperatureLamp = 0;
};

RunState& Run() {
    static RunState state;  // buffers reused between runs; every run starts from the lists alone
    return state;
}

// 1 when every result and every resistance is a finite number.
int AllFinite(const List<Component>& components) {
    for (const Component& c : components) {
        const AnalysisResult& r = c.results;
        for (double v : {r.TermVoltage, r.Current, r.TermVoltage2, r.Current2, r.Power, r.FilamentTemperature,
                         r.Deflection, r.MeterValue, c.resistance})
            if (!std::isfinite(v)) return 0;
    }
    return 1;
}

void ZeroResults(List<Component>& components) {
    for (Component& c : components) {
        const int frame = c.results.MotorFrame;
        c.results = AnalysisResult{};
        c.results.MotorFrame = frame;
    }
}

}  // namespace

void SolveLabRound(const LabTerminalTable& table, const LabCircuit& circuit, LabSolution& s) {
    const int nt = table.Size();
    const auto& elements = circuit.elements;
    const int ne = static_cast<int>(elements.size());
    s = LabSolution{};
    s.current.assign(static_cast<size_t>(ne), 0.0);
    s.pinned.assign(static_cast<size_t>(ne), 0);
    s.shorted.assign(static_cast<size_t>(ne), 0);
    s.dead.assign(static_cast<size_t>(ne), 0);
    s.potential.assign(static_cast<size_t>(nt), 0.0);
    if (circuit.overflow) return;

    // Merged nodes: wires and the parts' own joins.
    LowestUnionFind uf;
    uf.Reset(nt);
    for (const auto& [a, b] : table.wireJoins) uf.Join(a, b);
    for (const auto& [a, b] : circuit.joins) uf.Join(a, b);
    s.merged.resize(static_cast<size_t>(nt));
    for (int t = 0; t < nt; ++t) s.merged[static_cast<size_t>(t)] = uf.Find(t);
    // Super-nodes: merged nodes tied by zero links.
    for (const LabElement& e : elements)
        if (e.type == LabElementType::ZeroLink) uf.Join(e.a, e.b);
    s.super.resize(static_cast<size_t>(nt));
    for (int t = 0; t < nt; ++t) s.super[static_cast<size_t>(t)] = uf.Find(t);
    // For the short test only, every ammeter counts as a zero link.
    LowestUnionFind shortUf = uf;
    for (const LabElement& e : elements)
        if (e.countsAsShort) shortUf.Join(e.a, e.b);
    // Islands: super-nodes tied by any element.
    for (const LabElement& e : elements) uf.Join(e.a, e.b);
    s.island.resize(static_cast<size_t>(nt));
    for (int t = 0; t < nt; ++t) s.island[static_cast<size_t>(t)] = uf.Find(t);

    std::vector<int> superIndex, mergedIndex;
    const int superCount = NumberClasses(s.super, superIndex);
    const int mergedCount = NumberClasses(s.merged, mergedIndex);
    auto SI = [&](int t) { return superIndex[static_cast<size_t>(t)]; };
    auto MI = [&](int t) { return mergedIndex[static_cast<size_t>(t)]; };

    // Sources: shorts, then loops of ideal sources.
    std::vector<int> stamped(static_cast<size_t>(ne), 1);
    std::vector<int> shortedIdeal;
    std::vector<int> deadIsland(static_cast<size_t>(nt), 0);  // by island root terminal
    LowestUnionFind idealUf;
    idealUf.Reset(superCount);
    for (int k = 0; k < ne; ++k) {
        const LabElement& e = elements[static_cast<size_t>(k)];
        if (e.type != LabElementType::Source) continue;
        const bool joined = s.super[static_cast<size_t>(e.a)] == s.super[static_cast<size_t>(e.b)];
        if (!e.meterBattery && shortUf.Find(e.a) == shortUf.Find(e.b)) s.shorted[static_cast<size_t>(k)] = 1;
        if (e.r > kEps) continue;
        if (joined) {
            stamped[static_cast<size_t>(k)] = 0;
            shortedIdeal.push_back(k);
        } else if (!idealUf.Join(SI(e.a), SI(e.b))) {
            stamped[static_cast<size_t>(k)] = 0;
            s.loopExcluded = 1;
            deadIsland[static_cast<size_t>(s.island[static_cast<size_t>(e.a)])] = 1;
        }
    }
    for (int k = 0; k < ne; ++k)
        if (deadIsland[static_cast<size_t>(
                s.island[static_cast<size_t>(elements[static_cast<size_t>(k)].a)])])
            s.dead[static_cast<size_t>(k)] = 1;

    // The nodal network on super-nodes; each island's lowest super-node is its reference.
    NodalNetwork net;
    net.nodeCount = superCount;
    net.hotRatio = HotResistanceRatio;
    net.grounded.assign(static_cast<size_t>(superCount), 0);
    for (int t = 0; t < nt; ++t) {
        const int island = s.island[static_cast<size_t>(t)];
        if (s.super[static_cast<size_t>(t)] == t && (island == t || deadIsland[static_cast<size_t>(island)]))
            net.grounded[static_cast<size_t>(SI(t))] = 1;
    }
    std::vector<int> branchOf(static_cast<size_t>(ne), -1);
    for (int k = 0; k < ne; ++k) {
        const LabElement& e = elements[static_cast<size_t>(k)];
        if (e.type == LabElementType::ZeroLink) continue;
        NodalBranch br;
        br.type = e.type == LabElementType::Source                ? NodalBranchType::Source
                  : e.type == LabElementType::TemperatureResistor ? NodalBranchType::TemperatureResistor
                                                                  : NodalBranchType::Resistor;
        br.p = SI(e.a);
        br.q = SI(e.b);
        br.value = e.value;
        br.r = e.r;
        br.stamped = stamped[static_cast<size_t>(k)] && !s.dead[static_cast<size_t>(k)];
        branchOf[static_cast<size_t>(k)] = static_cast<int>(net.branches.size());
        net.branches.push_back(br);
    }
    NodalSolution sol;
    if (!SolveLabNetwork(net, sol)) return;
    for (int t = 0; t < nt; ++t)
        s.potential[static_cast<size_t>(t)] = sol.potential[static_cast<size_t>(SI(t))];
    std::vector<double> injection(static_cast<size_t>(mergedCount), 0.0);
    for (int k = 0; k < ne; ++k) {
        const int b = branchOf[static_cast<size_t>(k)];
        if (b < 0) continue;
        const double i = sol.current[static_cast<size_t>(b)];
        s.current[static_cast<size_t>(k)] = i;
        if (b == sol.temperatureBranch) {
            s.temperatureElement = k;
            s.temperatureResistance = sol.temperatureResistance;
        }
        // What the element feeds into the merged nodes at its two ends.
        const LabElement& e = elements[static_cast<size_t>(k)];
        const double into = e.type == LabElementType::Source ? i : -i;
        injection[static_cast<size_t>(MI(e.a))] += into;
        injection[static_cast<size_t>(MI(e.b))] -= into;
    }

    // Zero links share the currents of their super-node as equal tiny resistances would.
    std::vector<std::pair<int, int>> links;
    std::vector<int> linkElement;
    for (int k = 0; k < ne; ++k) {
        const LabElement& e = elements[static_cast<size_t>(k)];
        if (e.type != LabElementType::ZeroLink || s.dead[static_cast<size_t>(k)]) continue;
        links.emplace_back(MI(e.a), MI(e.b));
        linkElement.push_back(k);
    }
    if (!links.empty()) {
        std::vector<double> flows;
        SpreadZeroLinkFlows(mergedCount, links, injection, flows);
        // A link on no closed path of its island carries nothing; its flow is only rounding.
        std::vector<std::pair<int, int>> edges = links;
        for (int k = 0; k < ne; ++k) {
            const int b = branchOf[static_cast<size_t>(k)];
            if (b >= 0 && net.branches[static_cast<size_t>(b)].stamped)
                edges.emplace_back(MI(elements[static_cast<size_t>(k)].a),
                                   MI(elements[static_cast<size_t>(k)].b));
        }
        const std::vector<char> bridge = FindBridges(mergedCount, edges);
        for (size_t j = 0; j < links.size(); ++j)
            s.current[static_cast<size_t>(linkElement[j])] = bridge[j] ? 0.0 : flows[j];
        // An ideal source across a path without resistance drives an unbounded current: every link
        // that carries part of its unit flow is pinned in the flow's direction.
        for (int k : shortedIdeal) {
            const LabElement& e = elements[static_cast<size_t>(k)];
            if (MI(e.a) == MI(e.b)) continue;
            std::vector<double> unit(static_cast<size_t>(mergedCount), 0.0);
            unit[static_cast<size_t>(MI(e.a))] = 1;
            unit[static_cast<size_t>(MI(e.b))] = -1;
            SpreadZeroLinkFlows(mergedCount, links, unit, flows);
            for (size_t j = 0; j < links.size(); ++j) {
                int& pin = s.pinned[static_cast<size_t>(linkElement[j])];
                if (pin == 0 && std::abs(flows[j]) > kEps) pin = flows[j] > 0 ? 1 : -1;
            }
        }
    }
    s.ok = 1;
}

void RunLabAnalysis() {
    List<Component>& comps = LabComponents;
    const int n = comps.Count();
    RunState& run = Run();

    ZeroResults(comps);
    std::vector<int> stateBefore(static_cast<size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) stateBefore[static_cast<size_t>(i)] = comps[i].setting;

    run.kinds.assign(static_cast<size_t>(n) + 1, kKindOther);
    run.temperatureLamp = 0;
    int lamps = 0, diodes = 0;
    LabHasTemperatureLamp = 0;
    for (int i = 1; i <= n; ++i) {
        const LabKind k = LabKindOf(comps[i].kind);
        run.kinds[static_cast<size_t>(i)] = k;
        if (k == kKindTemperatureLamp) {
            LabHasTemperatureLamp = 1;
            if (!run.temperatureLamp) run.temperatureLamp = i;
        }
        if (k == kKindLamp || k == kKindTemperatureLamp) ++lamps;
        if (k == kKindDiode) ++diodes;
    }
    BuildLabTerminalTable(comps, LabWires, run.table);

    run.diodeConducting.assign(static_cast<size_t>(n) + 1, 0);
    std::vector<int> flips(static_cast<size_t>(n) + 1, 0);
    LabPromptFacts facts;
    const int maxRounds = 4 + 3 * (lamps + diodes);
    for (int round = 1; round <= maxRounds; ++round) {
        BuildLabElements(comps, run.kinds, run.table, run.diodeConducting, run.temperatureLamp, run.circuit);
        SolveLabRound(run.table, run.circuit, run.solution);
        const LabSolution& s = run.solution;
        if (!s.ok) {
            facts.failed = 1;
            break;
        }
        if (round == maxRounds) break;
        // One inconsistent diode flips per round.
        bool flipped = false;
        for (int i = 1; i <= n && !flipped; ++i) {
            if (run.kinds[static_cast<size_t>(i)] != kKindDiode || flips[static_cast<size_t>(i)] >= 2)
                continue;
            const int t0 = run.table.Terminal(i, 0), t1 = run.table.Terminal(i, 1);
            bool wrong;
            if (run.diodeConducting[static_cast<size_t>(i)]) {
                const int e = run.circuit.elementOf[0][static_cast<size_t>(i)];
                const int pin = e >= 0 ? s.pinned[static_cast<size_t>(e)] : 0;
                const double iak = e >= 0 ? s.current[static_cast<size_t>(e)] : 0.0;
                wrong = pin != 0 ? pin < 0 : iak < -kEps;
            } else {
                wrong = s.Across(t0, t1) > kEps;
            }
            if (wrong) {
                run.diodeConducting[static_cast<size_t>(i)] ^= 1;
                ++flips[static_cast<size_t>(i)];
                flipped = true;
            }
        }
        if (flipped) continue;
        // The lamp most over its rating burns; its open branch may save the others. Ratios within
        // the tolerance of the largest are a tie, which the list order decides, not round-off.
        std::vector<std::pair<int, double>> overRated;
        double worstRatio = 0;
        for (int i = 1; i <= n; ++i) {
            const LabKind k = run.kinds[static_cast<size_t>(i)];
            if (k != kKindLamp && k != kKindTemperatureLamp) continue;
            const Component& c = comps[i];
            if (c.setting == 7 || c.setting == -1) continue;
            const double ur = SaneValue(c.ratedVoltage);
            if (ur <= kEps) continue;
            const double u = std::abs(s.Across(run.table.Terminal(i, 0), run.table.Terminal(i, 1)));
            if (u - LampBurnRatio * ur <= kEps) continue;
            overRated.emplace_back(i, u / ur);
            worstRatio = std::max(worstRatio, u / ur);
        }
        int worst = 0;
        for (const auto& [i, ratio] : overRated)
            if (worstRatio - ratio <= kEps) {
                worst = i;
                break;
            }
        if (!worst) break;
        comps[worst].setting = 7;
        facts.burnt.push_back(worst);
        std::fill(flips.begin(), flips.end(), 0);
    }

    if (!facts.failed) {
        std::vector<double> resistanceBefore(static_cast<size_t>(n) + 1, 0.0);
        for (int i = 1; i <= n; ++i) resistanceBefore[static_cast<size_t>(i)] = comps[i].resistance;
        WriteLabResults(comps, run.kinds, run.table, run.circuit, run.solution, run.diodeConducting,
                        run.temperatureLamp, ManualZeroing);
        // A derived value that overflows (a power, a deflection) is a numerical failure too, and
        // leaves the scene as it was.
        if (!AllFinite(comps)) {
            for (int i = 1; i <= n; ++i) comps[i].resistance = resistanceBefore[static_cast<size_t>(i)];
            facts.failed = 1;
        }
    }
    if (facts.failed) {
        // A failed round burns nothing and shows nothing.
        for (int i = 1; i <= n; ++i) comps[i].setting = stateBefore[static_cast<size_t>(i)];
        facts.burnt.clear();
        ZeroResults(comps);
    } else {
        facts.loopExcluded = run.solution.loopExcluded;
    }
    SettleLabFlasks(comps);
    LabBellRinging = 0;
    for (const Component& c : comps)
        if (c.results.Ringing) LabBellRinging = 1;
    LabPromptText = ComposeLabPrompt(comps, run.kinds, run.table, run.circuit, run.solution, facts);
}

void AnalyseCircuit() {
    if (AnalysisBusy == 1) return;
    AnalysisBusy = 1;
    const int selected = LabSelectedComponent;
    const int before = LabComponents.IsValidIndex(selected) ? LabComponents[selected].setting : 0;
    RunLabAnalysis();
    // A lamp the analysis has just burnt shows "断路" in the panel at once.
    if (LabComponents.IsValidIndex(selected) && LabComponents[selected].setting != before &&
        TheLabPort.showComponentProperties)
        TheLabPort.showComponentProperties(Editor::Lab, selected);
    TheLabPort.redrawLab(1);
    AnalysisBusy = 0;
}

void InstallLabAnalysisPort() {
    TheLabPort.analyse = AnalyseCircuit;
}
