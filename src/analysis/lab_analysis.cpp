#include "analysis/lab_analysis.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "analysis/filled.h"
#include "analysis/flask_heating.h"
#include "analysis/lab_messages.h"
#include "analysis/lab_results.h"
#include "analysis/nodal_solver.h"
#include "model/display_switches.h"
#include "model/editor_port.h"
#include "model/lab_state.h"
#include "model/lab_states.h"
#include "model/scene.h"

namespace {

constexpr double kEps = kLabEpsilon;
// The most structures a run keeps, and the parts whose structures are kept as many as that.
constexpr int kMostKeptStructures = 16;
constexpr int kKeptStructureParts = 16000;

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

// Everything a run keeps from round to round, and the buffers reused from run to run.
struct RunState {
    std::vector<LabKind> kinds;
    LabTerminalTable table;
    LabCircuit circuit;
    LabSolution solution;
    LabRoundWorkspace round;
    std::vector<int> diodeConducting, flips, stateBefore, opened, openedBranches;
    std::vector<int> lampEnds, lampNodes;  // per lamp its two terminals, and their nodes
    std::vector<double> lampRated, lampPotentials;
    std::vector<double> resistanceBefore;
    std::vector<std::pair<int, double>> overRated;
    LabPromptFacts facts;
    int temperatureLamp = 0;
    // What the kinds tell, made with them: the first temperature lamp, the lamps and temperature
    // lamps, the diodes' count, the bells and the flasks.
    int firstTemperatureLamp = 0, diodes = 0;
    std::vector<int> kindLamps, bells, flasks;  // in list order
    LabPromptParts promptParts;
    // The component names and kinds and the wire ends the table and the kinds were made from.
    bool tableMade = false;
    int keptStructures = 0;  // what the round's workspace was told to keep
    // In list order: each component's name and kind, then each wire's two ends; their sizes.
    std::string texts;
    std::vector<uint32_t> textSizes;
    int textComponents = 0, textWires = 0;
};
std::unique_ptr<RunState>& RunStateHolder() {
    static std::unique_ptr<RunState> state;
    return state;
}

RunState& Run() {
    // Buffers and factorisations reused between runs; every run's results come from the lists alone.
    auto& state = RunStateHolder();
    if (!state) state = std::make_unique<RunState>();
    return *state;
}

void ZeroResults(List<Component>& components) {
    for (Component& c : components) ClearLabResults(c.results);
}

// Nonzero when two texts differ. Names, kinds and wire ends are short: up to sixteen bytes are
// compared as their first and last word, which overlap when the text is shorter than two, and up
// to thirty-two (a terminal of "理想电流表12" is twenty-one) as their first and last two words,
// without a loop whose count varies from text to text; longer ones go to the library.
template <typename Word>
uint64_t WordsDiffer(const char* p, const char* q, size_t n) {
    Word x0, y0, x1, y1;
    std::memcpy(&x0, p, sizeof(Word));
    std::memcpy(&y0, q, sizeof(Word));
    std::memcpy(&x1, p + n - sizeof(Word), sizeof(Word));
    std::memcpy(&y1, q + n - sizeof(Word), sizeof(Word));
    return (x0 ^ y0) | (x1 ^ y1);
}

// The bytes past the last kept text, so that a text of up to sixteen bytes is compared with the
// kept one at its place without first telling their sizes apart.
constexpr size_t kKeptTextsPadding = 16;

// Nonzero when `a` differs from the next of the texts a run kept, which are laid end to end in
// one buffer (`q` and `size` step on to the one after): read in the order they were laid, they
// come from memory as one stream, without a pointer to follow for each.
inline uint64_t TextsDiffer(const std::string& a, const char*& kept, const uint32_t*& size) {
    const size_t n = a.size(), keptSize = *size++;
    const char* q = kept;
    kept += keptSize;
    const char* p = a.data();
    // Most names and wire ends: eight to sixteen bytes. Of a kept text of another size the words
    // read reach no further than the padding, and the sizes tell the difference.
    if (n - 8 <= 8) return (n ^ keptSize) | WordsDiffer<uint64_t>(p, q, n);
    if (n != keptSize) return 1;
    if (n > 16)
        return n > 32 ? std::memcmp(p, q, n) != 0
                      : WordsDiffer<uint64_t>(p, q, 16) | WordsDiffer<uint64_t>(p + n - 16, q + n - 16, 16);
    if (n >= 4) return WordsDiffer<uint32_t>(p, q, n);
    uint64_t differ = 0;
    for (size_t i = 0; i < n; ++i) differ |= static_cast<unsigned char>(p[i] ^ q[i]);
    return differ;
}

// One pass over the components: what a failed run puts back (nothing before the results are
// written changes a resistance; the results are cleared as they are written, or all at once when
// the run fails), and then the terminal table and the kinds as a fresh build would make them.
// Those are made again only when a component's name or kind or a wire's end differs from those
// they were made from (a slider drag or a typed value keeps them). Every text is read: a
// difference is rare, and a loop that stops at none runs without waiting on each comparison.
void BeginRun(RunState& run, const List<Component>& comps, const List<Wire>& wires) {
    const int n = comps.Count(), m = wires.Count();
    const size_t slots = static_cast<size_t>(n) + 1;
    run.stateBefore.resize(slots);
    run.resistanceBefore.resize(slots);
    const bool compare = run.tableMade && run.textComponents == n && run.textWires == m;
    uint64_t differ = compare ? 0 : 1;
    int* state = run.stateBefore.data() + 1;
    double* resistance = run.resistanceBefore.data() + 1;
    const char* kept = run.texts.data();
    const uint32_t* size = run.textSizes.data();
    for (const Component& c : comps) {
        *state++ = c.setting;
        *resistance++ = c.resistance;
        if (compare) {
            differ |= TextsDiffer(c.name, kept, size);
            differ |= TextsDiffer(c.kind, kept, size);
        }
    }
    if (compare)
        for (const Wire& w : wires) {
            differ |= TextsDiffer(w.endA, kept, size);
            differ |= TextsDiffer(w.endB, kept, size);
        }
    if (differ == 0) return;
    run.texts.clear();
    run.textSizes.clear();
    auto keep = [&](const std::string& text) {
        run.texts += text;
        run.textSizes.push_back(static_cast<uint32_t>(text.size()));
    };
    run.kinds.assign(static_cast<size_t>(n) + 1, kKindOther);
    for (int i = 1; i <= n; ++i) {
        keep(comps[i].name);
        keep(comps[i].kind);
        run.kinds[static_cast<size_t>(i)] = LabKindOf(comps[i].kind);
    }
    for (const Wire& w : wires) {
        keep(w.endA);
        keep(w.endB);
    }
    run.texts.append(kKeptTextsPadding, '\0');
    run.textComponents = n;
    run.textWires = m;
    BuildLabTerminalTable(comps, wires, run.table);
    static uint64_t tablesMade = 0;
    run.table.joinsSerial = ++tablesMade;
    run.firstTemperatureLamp = run.diodes = 0;
    run.kindLamps.clear();
    run.bells.clear();
    run.flasks.clear();
    for (int i = 1; i <= n; ++i) {
        const LabKind k = run.kinds[static_cast<size_t>(i)];
        if (k == kKindTemperatureLamp && !run.firstTemperatureLamp) run.firstTemperatureLamp = i;
        if (k == kKindLamp || k == kKindTemperatureLamp) run.kindLamps.push_back(i);
        if (k == kKindDiode) ++run.diodes;
        if (k == kKindBell) run.bells.push_back(i);
        if (k == kKindFlask) run.flasks.push_back(i);
    }
    ListLabPromptParts(comps, run.kinds, run.table, run.promptParts);
    run.tableMade = true;
}

}  // namespace

void SolveLabRound(const LabTerminalTable& table, const LabCircuit& circuit, LabSolution& s) {
    LabRoundWorkspace fresh;
    SolveLabRound(table, circuit, s, fresh);
}

void SolveLabRound(const LabTerminalTable& table, const LabCircuit& circuit, LabSolution& s,
                   LabRoundWorkspace& w, const std::vector<int>& opened) {
    const int nt = table.Size();
    const auto& elements = circuit.elements;
    const int ne = static_cast<int>(elements.size());
    const size_t terminals = static_cast<size_t>(nt), count = static_cast<size_t>(ne);
    s.ok = 0;
    s.loopExcluded = 0;
    s.temperatureElement = -1;
    s.temperatureResistance = 0;
    // The currents and potentials are written once the network is solved; a round that fails
    // before leaves them all 0.
    s.current.resize(count);
    Filled(s.pinned, count, 0);
    Filled(s.shorted, count, 0);
    Filled(s.dead, count, 0);
    s.potential.resize(terminals);
    auto fail = [&] {
        s.current.assign(count, 0.0);
        s.potential.assign(terminals, 0.0);
    };
    if (circuit.overflow) {
        fail();
        s.merged.clear();
        s.super.clear();
        s.island.clear();
        s.grouping = 0;
        return;
    }

    // The groupings depend on the structure alone (a slider drag or a typed value keeps them): they
    // are made again only when the joins or an element's ends or kind of link differ from those
    // they were made from.
    const bool joinsNamed = table.joinsSerial != 0;
    w.key.resize(5 + 2 * ((joinsNamed ? 0 : table.wireJoins.size()) + circuit.joins.size()) + 3 * count);
    int* key = w.key.data();
    *key++ = nt;
    if (joinsNamed) {  // a count is never negative: this key cannot be one of listed joins
        *key++ = -1;
        *key++ = static_cast<int>(table.joinsSerial & 0xffffffffu);
        *key++ = static_cast<int>(table.joinsSerial >> 32);
    } else {
        *key++ = static_cast<int>(table.wireJoins.size());
        for (const auto& [a, b] : table.wireJoins) *key++ = a, *key++ = b;
        *key++ = 0;
        *key++ = 0;
    }
    *key++ = static_cast<int>(circuit.joins.size());
    for (const auto& [a, b] : circuit.joins) *key++ = a, *key++ = b;
#pragma GCC unroll 4
    // Loops of a short body over every element or terminal of a call are unrolled by four, here
    // and below: their count and jump are then paid once for four.
    for (const LabElement& e : elements) {
        *key++ = e.a;
        *key++ = e.b;
        *key++ = static_cast<int>(e.type) | (e.countsAsShort ? 8 : 0);
    }
    // The last few groupings are kept, latest first: the rounds of a run alternate between a few
    // structures as diodes switch and lamps burn.
    LabGrouping* kept = w.groupings.Find([&](const LabGrouping& g) { return g.key == w.key; });
    if (!kept) {
        LabGrouping& g = w.groupings.Replace();
        // Merged nodes: wires and the parts' own joins.
        LowestUnionFind& uf = w.uf;
        uf.Reset(nt);
        for (const auto& [a, b] : table.wireJoins) uf.Join(a, b);
        for (const auto& [a, b] : circuit.joins) uf.Join(a, b);
        g.merged.resize(terminals);
        for (int t = 0; t < nt; ++t) g.merged[static_cast<size_t>(t)] = uf.Find(t);
        // Super-nodes: merged nodes tied by zero links.
        for (const LabElement& e : elements)
            if (e.type == LabElementType::ZeroLink) uf.Join(e.a, e.b);
        g.super.resize(terminals);
        for (int t = 0; t < nt; ++t) g.super[static_cast<size_t>(t)] = uf.Find(t);
        // For the short test only, every ammeter counts as a zero link.
        g.shortUf.parent.assign(uf.parent.begin(), uf.parent.end());
        for (const LabElement& e : elements)
            if (e.countsAsShort) g.shortUf.Join(e.a, e.b);
        // Islands: super-nodes tied by any element.
        for (const LabElement& e : elements) uf.Join(e.a, e.b);
        g.island.resize(terminals);
        for (int t = 0; t < nt; ++t) g.island[static_cast<size_t>(t)] = uf.Find(t);
        g.zeroLinks = 0;
        g.sources.clear();
        for (int k = 0; k < ne; ++k) {
            const LabElementType type = elements[static_cast<size_t>(k)].type;
            g.zeroLinks += type == LabElementType::ZeroLink ? 1 : 0;
            if (type == LabElementType::Source) g.sources.push_back(k);
        }
        g.superCount = NumberClasses(g.super, g.superIndex);
        g.mergedCount = NumberClasses(g.merged, g.mergedIndex);
        g.islandRoots.clear();
        for (int t = 0; t < nt; ++t)
            if (g.super[static_cast<size_t>(t)] == t && g.island[static_cast<size_t>(t)] == t)
                g.islandRoots.push_back(g.superIndex[static_cast<size_t>(t)]);
        g.key.swap(w.key);
        static uint64_t groupingsMade = 0;
        g.serial = ++groupingsMade;
        kept = &g;
    }
    LabGrouping& g = *kept;
    if (s.grouping != g.serial) {  // a drag or a typed value keeps the grouping the solution holds
        s.merged.assign(g.merged.begin(), g.merged.end());
        s.super.assign(g.super.begin(), g.super.end());
        s.island.assign(g.island.begin(), g.island.end());
        s.grouping = g.serial;
    }
    LowestUnionFind& shortUf = g.shortUf;
    const int superCount = g.superCount;
    const int mergedCount = g.mergedCount;
    auto SI = [&](int t) { return g.superIndex[static_cast<size_t>(t)]; };
    auto MI = [&](int t) { return g.mergedIndex[static_cast<size_t>(t)]; };

    // Sources: shorts, then loops of ideal sources.
    // Per element 0 when a source is left out; set only once one is (every element is stamped
    // otherwise, which the branches below tell without it).
    bool leftOut = false;
    auto leaveOut = [&](int k) {
        if (!leftOut) Filled(w.stamped, count, 1);
        leftOut = true;
        w.stamped[static_cast<size_t>(k)] = 0;
    };
    w.shortedIdeal.clear();
    // By island root terminal; read only once a loop of ideal sources left a source out, and
    // set then.
    auto deadIsland = [&](int t) {
        return s.loopExcluded && w.deadIsland[static_cast<size_t>(s.island[static_cast<size_t>(t)])];
    };
    bool idealUfMade = false;
    for (int k : g.sources) {
        const LabElement& e = elements[static_cast<size_t>(k)];
        const bool joined = s.super[static_cast<size_t>(e.a)] == s.super[static_cast<size_t>(e.b)];
        if (!e.meterBattery && shortUf.Find(e.a) == shortUf.Find(e.b)) s.shorted[static_cast<size_t>(k)] = 1;
        if (e.r > kEps) continue;
        if (!joined && !idealUfMade) {
            w.idealUf.Reset(superCount);
            idealUfMade = true;
        }
        if (joined) {
            leaveOut(k);
            w.shortedIdeal.push_back(k);
        } else if (!w.idealUf.Join(SI(e.a), SI(e.b))) {
            leaveOut(k);
            if (!s.loopExcluded) Filled(w.deadIsland, terminals, 0);
            s.loopExcluded = 1;
            w.deadIsland[static_cast<size_t>(s.island[static_cast<size_t>(e.a)])] = 1;
        }
    }
    for (int k = 0; k < ne && s.loopExcluded; ++k)  // only a loop of ideal sources leaves an island dead
        if (deadIsland(elements[static_cast<size_t>(k)].a)) s.dead[static_cast<size_t>(k)] = 1;

    // The nodal network on super-nodes; each island's lowest super-node is its reference.
    NodalNetwork& net = w.net;
    net.nodeCount = superCount;
    net.hotRatio = HotResistanceRatio;
    Filled(net.grounded, static_cast<size_t>(superCount), 0);
    for (int root : g.islandRoots) net.grounded[static_cast<size_t>(root)] = 1;
    for (int t = 0; t < nt && s.loopExcluded; ++t) {  // every super-node of a dead island too
        if (s.super[static_cast<size_t>(t)] == t && deadIsland(t))
            net.grounded[static_cast<size_t>(SI(t))] = 1;
    }
    // Every field of every branch is written in its place in a list sized for the most there can
    // be (one built on the stack and copied in is reloaded wider than it was stored, a stall per
    // branch; one appended pays for the list's checks and for clearing it first).
    net.branches.resize(count + opened.size());
    NodalBranch* branches = net.branches.data();
    int made = 0;
    // A lamp burnt earlier in this run keeps its place among the branches, in component order.
    size_t nextOpened = 0;
    auto placeOpened = [&](int beforeOwner) {
        for (; nextOpened < opened.size() && opened[nextOpened] < beforeOwner; ++nextOpened) {
            const int lamp = opened[nextOpened];
            const int t0 = table.Terminal(lamp, 0), t1 = table.Terminal(lamp, 1);
            if (t0 < 0 || t1 < 0) continue;
            NodalBranch& br = branches[made++];
            br.type = NodalBranchType::Resistor;
            br.p = SI(t0);
            br.q = SI(t1);
            br.value = br.r = 0;
            br.open = 1;
            br.stamped = !deadIsland(t0);
        }
    };
    // The lists' places taken once: the stores below would otherwise make every element load them
    // again. Every element is stamped unless a source was left out or an island is dead.
    const LabElement* const element = elements.data();
    const int* const superIndex = g.superIndex.data();
    const int* const stampedElement = leftOut ? w.stamped.data() : nullptr;
    const int* const deadElement = s.dead.data();
    const bool allStamped = !leftOut && !s.loopExcluded;
    auto stamped = [&](int k) { return allStamped || ((stampedElement[k] != 0) & (deadElement[k] == 0)); };
    // Without opened lamps and zero links every element is the branch of its own index, whose
    // type and ends the grouping decides: when the branches were last laid out so for this
    // grouping (a drag or a typed value), only their numbers and flags are written again.
    const bool plain = opened.empty() && g.zeroLinks == 0;
    if (plain && w.branchesGrouping == g.serial) {
#pragma GCC unroll 4
        for (int k = 0; k < ne; ++k) {
            const LabElement& e = element[k];
            NodalBranch& br = branches[k];
            br.value = e.value;
            br.r = e.r;
            br.stamped = stamped(k);
        }
    } else {
        Filled(w.branchOf, count, -1);
        int* const branchOf = w.branchOf.data();
        for (int k = 0; k < ne; ++k) {
            const LabElement& e = element[k];
            if (nextOpened < opened.size()) placeOpened(e.owner);
            if (e.type == LabElementType::ZeroLink) continue;
            branchOf[k] = made;
            NodalBranch& br = branches[made++];
            // Per element type, in the enumeration's order (a zero link is no branch).
            static constexpr NodalBranchType kBranchType[] = {
                NodalBranchType::Resistor, NodalBranchType::Source, NodalBranchType::Resistor,
                NodalBranchType::TemperatureResistor};
            br.type = kBranchType[static_cast<size_t>(e.type)];
            br.p = superIndex[e.a];
            br.q = superIndex[e.b];
            br.value = e.value;
            br.r = e.r;
            br.stamped = stamped(k);
            br.open = 0;
        }
        placeOpened(INT32_MAX);
        net.branches.resize(static_cast<size_t>(made));
        w.branchesGrouping = plain ? g.serial : 0;
    }
    NodalSolution& sol = w.sol;
    if (!SolveLabNetwork(net, sol, w.solver)) return fail();
    {
        double* const potential = s.potential.data();
        const double* const nodePotential = sol.potential.data();
#pragma GCC unroll 4
        for (int t = 0; t < nt; ++t) potential[t] = nodePotential[superIndex[t]];
    }
    // What the elements feed into the merged nodes matters only to zero links.
    const bool links = g.zeroLinks > 0;
    if (links) w.injection.assign(static_cast<size_t>(mergedCount), 0.0);
    double* const current = s.current.data();
    const double* const branchCurrent = sol.current.data();
    // In a plain round every element is the branch of its own index: the currents come over as
    // one block.
    if (plain) {
        if (ne > 0) std::memcpy(current, branchCurrent, count * sizeof(double));
        if (sol.temperatureBranch >= 0) {
            s.temperatureElement = sol.temperatureBranch;
            s.temperatureResistance = sol.temperatureResistance;
        }
    }
    for (int k = 0; k < ne && !plain; ++k) {
        const int b = w.branchOf[static_cast<size_t>(k)];
        if (b < 0) {  // a zero link: its flow, if it carries one, comes below
            current[k] = 0;
            continue;
        }
        const double i = branchCurrent[b];
        current[k] = i;
        if (b == sol.temperatureBranch) {
            s.temperatureElement = k;
            s.temperatureResistance = sol.temperatureResistance;
        }
        if (!links) continue;
        // What the element feeds into the merged nodes at its two ends.
        const LabElement& e = elements[static_cast<size_t>(k)];
        const double into = e.type == LabElementType::Source ? i : -i;
        w.injection[static_cast<size_t>(MI(e.a))] += into;
        w.injection[static_cast<size_t>(MI(e.b))] -= into;
    }

    // Zero links share the currents of their super-node as equal tiny resistances would.
    w.links.clear();
    w.linkElement.clear();
    for (int k = 0; k < ne && links; ++k) {
        const LabElement& e = elements[static_cast<size_t>(k)];
        if (e.type != LabElementType::ZeroLink || s.dead[static_cast<size_t>(k)]) continue;
        w.links.emplace_back(MI(e.a), MI(e.b));
        w.linkElement.push_back(k);
    }
    if (!w.links.empty()) {
        SpreadZeroLinkFlows(mergedCount, w.links, w.injection, w.flows, w.solver);
        // A link on no closed path of its island carries nothing; its flow is only rounding.
        w.edges.assign(w.links.begin(), w.links.end());
        for (int k = 0; k < ne; ++k) {
            const int b = w.branchOf[static_cast<size_t>(k)];
            if (b >= 0 && net.branches[static_cast<size_t>(b)].stamped)
                w.edges.emplace_back(MI(elements[static_cast<size_t>(k)].a),
                                     MI(elements[static_cast<size_t>(k)].b));
        }
        FindBridges(mergedCount, w.edges, w.bridge, w.solver);
        for (size_t j = 0; j < w.links.size(); ++j)
            s.current[static_cast<size_t>(w.linkElement[j])] = w.bridge[j] ? 0.0 : w.flows[j];
        // An ideal source across a path without resistance drives an unbounded current: every link
        // that carries part of its unit flow is pinned in the flow's direction.
        for (int k : w.shortedIdeal) {
            const LabElement& e = elements[static_cast<size_t>(k)];
            if (MI(e.a) == MI(e.b)) continue;
            w.unit.assign(static_cast<size_t>(mergedCount), 0.0);
            w.unit[static_cast<size_t>(MI(e.a))] = 1;
            w.unit[static_cast<size_t>(MI(e.b))] = -1;
            SpreadZeroLinkFlows(mergedCount, w.links, w.unit, w.flows, w.solver);
            for (size_t j = 0; j < w.links.size(); ++j) {
                int& pin = s.pinned[static_cast<size_t>(w.linkElement[j])];
                if (pin == 0 && std::abs(w.flows[j]) > kEps) pin = w.flows[j] > 0 ? 1 : -1;
            }
        }
    }
    s.ok = 1;
}

void RunLabAnalysis() {
    List<Component>& comps = LabScene.components;
    const int n = comps.Count();
    const size_t slots = static_cast<size_t>(n) + 1;
    RunState& run = Run();
    BeginRun(run, comps, LabScene.wires);
    run.temperatureLamp = run.firstTemperatureLamp;
    LabHasTemperatureLamp = run.temperatureLamp ? 1 : 0;
    const int diodes = run.diodes;
    const int lamps = static_cast<int>(run.kindLamps.size());
    // The rounds start with every diode off and switch one at a time, each into a structure of its
    // own: all of them are kept, so that the next run (a drag's next step) finds every round's
    // analysis as it left it. A lab of many parts keeps a few (the solver bounds its factors too).
    const int structures =
        std::min({diodes + 2, kMostKeptStructures, std::max(4, kKeptStructureParts / std::max(n, 1))});
    if (structures != run.keptStructures) {
        run.round.solver.KeepStructures(structures);
        run.round.groupings.Limit(static_cast<size_t>(structures));
        run.keptStructures = structures;
    }
    // What the rounds ask of every lamp: its rated voltage and its terminals.
    run.lampRated.clear();
    run.lampEnds.clear();
    for (int i : run.kindLamps) {
        run.lampRated.push_back(SaneValue(comps[i].ratedVoltage));
        run.lampEnds.push_back(run.table.Terminal(i, 0));
        run.lampEnds.push_back(run.table.Terminal(i, 1));
    }

    Filled(run.diodeConducting, slots, 0);
    Filled(run.flips, slots, 0);
    run.opened.clear();
    LabPromptFacts& facts = run.facts;
    facts.failed = 0;
    facts.loopExcluded = 0;
    facts.burnt.clear();
    const int maxRounds = 4 + 3 * (lamps + diodes);
    // Lamps burnt since the last full round, as branches of its network: while there is no diode
    // and no temperature lamp, a round after a burn-out only opens them in the factorisation of
    // that round (up to a few at a time); a full round settles the final state.
    constexpr size_t kOpenedAtOnce = 16;
    run.openedBranches.clear();
    bool openable = false;
    for (int round = 1; round <= maxRounds; ++round) {
        // A round that only opens lamps asks the opened network for the lamps' potentials alone.
        const bool full = run.openedBranches.empty() || round == maxRounds ||
                          !OpenBranches(run.round.net, run.openedBranches, run.round.solver);
        if (full) {
            BuildLabElements(comps, run.kinds, run.table, run.diodeConducting, run.temperatureLamp,
                             run.circuit);
            SolveLabRound(run.table, run.circuit, run.solution, run.round, run.opened);
            run.openedBranches.clear();
            run.lampNodes.clear();
            openable = diodes == 0 && run.solution.temperatureElement < 0;
        }
        const LabSolution& s = run.solution;
        if (!s.ok) {
            facts.failed = 1;
            break;
        }
        if (round == maxRounds) break;
        // One inconsistent diode flips per round.
        bool flipped = false;
        for (int i = 1; i <= n && !flipped && diodes > 0; ++i) {
            if (run.kinds[static_cast<size_t>(i)] != kKindDiode || run.flips[static_cast<size_t>(i)] >= 2)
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
                ++run.flips[static_cast<size_t>(i)];
                flipped = true;
            }
        }
        if (flipped) continue;
        // The lamp most over its rating burns; its open branch may save the others. Ratios within
        // the tolerance of the largest are a tie, which the list order decides, not round-off.
        run.overRated.clear();
        double worstRatio = 0;
        if (!full) {
            // The potentials of the lamps' ends in the network with the lamps opened; their nodes
            // are those of the last full round.
            if (run.lampNodes.empty())
                for (int t : run.lampEnds)
                    run.lampNodes.push_back(
                        t >= 0 ? run.round.groupings.Latest().superIndex[static_cast<size_t>(t)] : -1);
            OpenedNodePotentials(run.lampNodes, run.lampPotentials, run.round.solver);
        }
        for (size_t j = 0; j < run.kindLamps.size(); ++j) {
            const int i = run.kindLamps[j];
            const Component& c = comps[i];
            if (c.setting == kLampBurnt || c.setting == kLampShorted) continue;
            const double ur = run.lampRated[j];
            if (ur <= kEps) continue;
            const int t0 = run.lampEnds[2 * j], t1 = run.lampEnds[2 * j + 1];
            const double across = full || !s.SameIsland(t0, t1)
                                      ? s.Across(t0, t1)
                                      : run.lampPotentials[2 * j] - run.lampPotentials[2 * j + 1];
            const double u = std::abs(across);
            if (u - LampBurnRatio * ur <= kEps) continue;
            run.overRated.emplace_back(i, u / ur);
            worstRatio = std::max(worstRatio, u / ur);
        }
        int worst = 0;
        for (const auto& [i, ratio] : run.overRated)
            if (worstRatio - ratio <= kEps) {
                worst = i;
                break;
            }
        if (!worst) {
            // A state settled from opened lamps is checked by a full round.
            if (!full) {
                run.openedBranches.clear();
                continue;
            }
            break;
        }
        comps[worst].setting = kLampBurnt;
        facts.burnt.push_back(worst);
        run.opened.insert(std::lower_bound(run.opened.begin(), run.opened.end(), worst), worst);
        if (diodes > 0) std::fill(run.flips.begin(), run.flips.end(), 0);
        const int element = run.circuit.elementOf[0][static_cast<size_t>(worst)];
        const int branch = element >= 0 ? run.round.branchOf[static_cast<size_t>(element)] : -1;
        if (openable && branch >= 0 && run.openedBranches.size() < kOpenedAtOnce)
            run.openedBranches.push_back(branch);
        else
            run.openedBranches.clear();
    }

    if (!facts.failed) {
        // A derived value that overflows (a power, a deflection) is a numerical failure too, and
        // leaves the scene as it was.
        if (!WriteLabResults(comps, run.kinds, run.table, run.circuit, run.solution, run.diodeConducting,
                             run.temperatureLamp, SwitchValues[DisplaySwitch::ZeroMode])) {
            for (int i = 1; i <= n; ++i) comps[i].resistance = run.resistanceBefore[static_cast<size_t>(i)];
            facts.failed = 1;
        }
    }
    if (facts.failed) {
        // A failed round burns nothing and shows nothing.
        for (int i = 1; i <= n; ++i) comps[i].setting = run.stateBefore[static_cast<size_t>(i)];
        facts.burnt.clear();
        ZeroResults(comps);
    } else {
        facts.loopExcluded = run.solution.loopExcluded;
    }
    SettleLabFlasks(comps, run.flasks);
    LabBellRinging = 0;
    for (int i : run.bells)
        if (comps[i].results.Ringing) LabBellRinging = 1;
    ComposeLabPrompt(comps, run.kinds, run.table, run.circuit, run.solution, facts, run.promptParts,
                     LabPromptText);
}

void ForgetLabAnalysisState() {
    RunStateHolder().reset();
}

void AnalyseCircuit() {
    if (AnalysisBusy == 1) return;
    AnalysisBusy = 1;
    const int selected = LabSelectedComponent;
    const int before = LabScene.components.IsValidIndex(selected) ? LabScene.components[selected].setting : 0;
    RunLabAnalysis();
    // A lamp the analysis has just burnt shows "断路" in the panel at once.
    if (LabScene.components.IsValidIndex(selected) && LabScene.components[selected].setting != before &&
        TheLabPort.showComponentProperties)
        TheLabPort.showComponentProperties(Editor::Lab, selected);
    TheLabPort.redrawLab(1);
    AnalysisBusy = 0;
}

void InstallLabAnalysisPort() {
    TheLabPort.analyse = AnalyseCircuit;
    TheLabPort.forgetAnalysis = ForgetLabAnalysisState;
}
