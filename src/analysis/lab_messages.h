#pragma once
// The analysis message of the prompt box: the state of the circuit, then the most important
// warning. Every line about the state of the circuit holds "回路", "畅通" or "短接", so that
// hiding the circuit prompts hides it.
#include <string>
#include <vector>

#include "analysis/lab_elements.h"
#include "model/records.h"

// The kind word followed by the display label (the label alone when it begins with the kind
// word, the kind word alone when the label is empty).
std::string PromptName(const Component& c);

struct LabPromptFacts {
    int failed = 0;          // a round failed
    int loopExcluded = 0;    // an ideal source closed a loop of ideal sources
    std::vector<int> burnt;  // lamps burnt in this run, in order
};

// Line 1 and line 2 joined by CR LF; either alone; "" for none. Reads the results already
// written on the components.
std::string ComposeLabPrompt(const List<Component>& components, const std::vector<LabKind>& kinds,
                             const LabTerminalTable& table, const LabCircuit& circuit,
                             const LabSolution& solution, const LabPromptFacts& facts);
