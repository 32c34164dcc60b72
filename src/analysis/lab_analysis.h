#pragma once
// The apparatus lab's analysis: after every change the lab shows what a real circuit would do.
#include <functional>
#include <string>

#include "analysis/lab_elements.h"
#include "analysis/lab_terminals.h"

inline int AnalysisBusy = 0;    // 1 while AnalyseCircuit runs; the animation tick then does nothing
inline int LabBellRinging = 0;  // 1 while some bell rings

// Analyses the lab from its present lists, writes the results on the components, composes
// the prompt and redraws the lab with readings. Never fails; does nothing when re-entered.
void AnalyseCircuit();
// The same work without the panel refresh and the redraw (tests, the benchmark, tools).
void RunLabAnalysis();

// Start-up: the lab port's analysis becomes AnalyseCircuit.
void InstallLabAnalysisPort();

// Groups the terminals and solves one round of the given circuit.
void SolveLabRound(const LabTerminalTable& table, const LabCircuit& circuit, LabSolution& solution);
