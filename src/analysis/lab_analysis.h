#pragma once
// The apparatus lab's analysis: after every change the lab shows what a real circuit would do.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/kept_few.h"
#include "analysis/lab_elements.h"
#include "analysis/lab_terminals.h"
#include "analysis/nodal_solver.h"

inline int AnalysisBusy = 0;    // 1 while AnalyseCircuit runs; the animation tick then does nothing
inline int LabBellRinging = 0;  // 1 while some bell rings

// Analyses the lab from its present lists, writes the results on the components, composes
// the prompt and redraws the lab with readings. Never fails; does nothing when re-entered.
void AnalyseCircuit();
// The same work without the panel refresh and the redraw (tests, the benchmark, tools).
void RunLabAnalysis();

// Drops the solver, the terminal table and the buffers that runs keep for the next: the next run
// starts as the program's first does (tests compare the two).
void ForgetLabAnalysisState();

// Start-up: the lab port's analysis becomes AnalyseCircuit.
void InstallLabAnalysisPort();

// The groupings of the terminals a structure gives, and the structure they were made from.
struct LabGrouping {
    std::vector<int> key, merged, super, island, superIndex, mergedIndex;
    LowestUnionFind shortUf;  // the short test's grouping
    int superCount = 0, mergedCount = 0;
    int zeroLinks = 0;             // elements that are zero links
    std::vector<int> sources;      // the elements that are sources
    std::vector<int> islandRoots;  // the super-node of each island's lowest terminal
    uint64_t serial = 0;           // unique to each grouping made, so a solution can tell it holds it
};

// The solver and the buffers of the rounds, kept from call to call so that a round allocates
// nothing while the circuit's structure stays the same.
struct LabRoundWorkspace {
    NodalWorkspace solver;
    NodalNetwork net;
    NodalSolution sol;
    LowestUnionFind uf, shortUf, idealUf;
    KeptFew<LabGrouping> groupings;  // the last round's is the latest
    std::vector<int> key;
    std::vector<int> stamped, shortedIdeal, deadIsland, branchOf, linkElement;
    std::vector<double> injection, flows, unit;
    std::vector<std::pair<int, int>> links, edges;
    std::vector<char> bridge;
    // The grouping whose elements the branches of `net` (and branchOf) were last laid out for one
    // by one, without opened lamps and zero links; 0 none.
    uint64_t branchesGrouping = 0;
};

// Groups the terminals and solves one round of the given circuit. `opened` lists the lamps
// (component indices, ascending) burnt earlier in the same run: they stay open places in the
// solve, so that the factorisation of the round before still serves.
void SolveLabRound(const LabTerminalTable& table, const LabCircuit& circuit, LabSolution& solution);
void SolveLabRound(const LabTerminalTable& table, const LabCircuit& circuit, LabSolution& solution,
                   LabRoundWorkspace& workspace, const std::vector<int>& opened = {});
