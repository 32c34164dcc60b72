#pragma once
// Modified nodal analysis of a resistive network with voltage sources and one lamp whose
// resistance rises with its power. Pure numbers: nodes and branches are indices, so that
// any subsystem can use it (an equivalent resistance between two points, for example).
#include <memory>
#include <utility>
#include <vector>

enum class NodalBranchType { Resistor, Source, TemperatureResistor };

struct NodalBranch {
    NodalBranchType type = NodalBranchType::Resistor;
    int p = 0, q = 0;  // nodes: "∧"/"+" end first
    double value = 0;  // resistor R; source EMF; temperature resistor R0 (its resistance when cold)
    double r = 0;      // source internal resistance (≤ 1e-7: ideal); temperature resistor: rated voltage
    int stamped = 1;   // 0: left out of the solve (its current is 0)
    // 1: an open element that keeps its place in the matrix with no conductance (a lamp burnt
    // during the run), so that the factorisation of the network it was part of still serves.
    int open = 0;
};

struct NodalNetwork {
    int nodeCount = 0;
    std::vector<int> grounded;  // per node: 1 when held at 0 V (an island's reference)
    std::vector<NodalBranch> branches;
    double hotRatio = 2.0;  // temperature resistor: resistance at rated voltage ÷ cold resistance
};

struct NodalSolution {
    int ok = 0;
    std::vector<double> potential;  // per node
    // Per branch: resistors from p to q; sources delivered out of "+" (p).
    std::vector<double> current;
    int temperatureBranch = -1;  // the branch settled as the temperature lamp, -1 none
    double temperatureResistance = 0;
};

struct NodalWorkspaceData;

// What the solves keep from call to call: the symbolic analysis of the last matrix pattern, its
// factorisation and every work buffer. While the network's structure stays the same a solve only
// factorises the new numbers again and allocates nothing; a new structure is analysed once. The
// results depend on the network alone, never on what the workspace solved before.
class NodalWorkspace {
  public:
    NodalWorkspace();
    ~NodalWorkspace();
    NodalWorkspace(const NodalWorkspace&) = delete;
    NodalWorkspace& operator=(const NodalWorkspace&) = delete;
    NodalWorkspaceData& Data() { return *d_; }
    // How many structures to keep the analyses and orders of: the rounds of a run with diodes
    // pass through one structure per diode that switches, and each would otherwise be analysed
    // anew in every run. Four by default (fewer for the factors of a large network).
    void KeepStructures(int count);
    // How often a new structure was analysed, and how often numbers were factorised.
    int Analyses() const;
    int Factorisations() const;

  private:
    std::unique_ptr<NodalWorkspaceData> d_;
};

// 1 on success. Only the first stamped temperature resistor follows its power; any further
// one is a plain resistor of its cold value. A branch on no closed path carries exactly 0, and
// the branch currents meet the current balance at every node to the rounding of their sums.
int SolveLabNetwork(const NodalNetwork& net, NodalSolution& out);
// The same with the buffers and the factorisation of a workspace.
int SolveLabNetwork(const NodalNetwork& net, NodalSolution& out, NodalWorkspace& workspace);

// After a successful solve with this workspace: the node potentials of the same network with the
// given resistor branches (indices into its branches) opened as well, from the same factorisation
// (a solve per branch and a small dense system, in place of a new factorisation). 0 when that
// cannot be done: no solve before, a temperature resistor in the network (its resistance would
// settle anew), or a branch whose opening would cut the network apart.
int OpenedBranchPotentials(const NodalNetwork& net, const std::vector<int>& branches,
                           std::vector<double>& potential, NodalWorkspace& workspace);
// The same in two steps, for a caller that needs the potentials of a few nodes only: the opening
// (1 on success, then every potential is finite), and the potentials of the given nodes from it
// (0 for a node < 0), the same numbers to the last bit as OpenedBranchPotentials gives.
int OpenBranches(const NodalNetwork& net, const std::vector<int>& branches, NodalWorkspace& workspace);
void OpenedNodePotentials(const std::vector<int>& nodes, std::vector<double>& potential,
                          NodalWorkspace& workspace);

// Currents in zero-resistance links: the minimum-norm distribution that carries the injected
// currents (injection[m] flows into node m from elsewhere and must leave by the links). Each
// connected group of links is solved on its own with its lowest node grounded; a link within
// one node carries 0. flows[k] is the current from links[k].first to links[k].second.
void SpreadZeroLinkFlows(int nodeCount, const std::vector<std::pair<int, int>>& links,
                         const std::vector<double>& injection, std::vector<double>& flows);
void SpreadZeroLinkFlows(int nodeCount, const std::vector<std::pair<int, int>>& links,
                         const std::vector<double>& injection, std::vector<double>& flows,
                         NodalWorkspace& workspace);

// Per edge of an undirected multigraph: 1 when the edge lies on no cycle (removing it separates
// its ends). An edge from a node to itself is never one; two parallel edges are a cycle.
std::vector<char> FindBridges(int nodeCount, const std::vector<std::pair<int, int>>& edges);
void FindBridges(int nodeCount, const std::vector<std::pair<int, int>>& edges, std::vector<char>& bridge,
                 NodalWorkspace& workspace);
