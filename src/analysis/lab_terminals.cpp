#include "analysis/lab_terminals.h"

#include "model/lab_kinds.h"
#include "model/scene.h"
#include "platform/text.h"

void BuildLabTerminalTable(const List<Component>& components, const List<Wire>& wires,
                           LabTerminalTable& table) {
    const int n = components.Count();
    table.owner.clear();
    table.first.assign(static_cast<size_t>(n) + 1, 0);
    table.count.assign(static_cast<size_t>(n) + 1, 0);
    table.ends.assign(static_cast<size_t>(n) + 1, {-1, -1});
    table.byName.clear();
    table.wireJoins.clear();
    table.joinsSerial = 0;
    for (int c = 1; c <= n; ++c) {
        const Component& comp = components[c];
        const TextList suffixes = LabTerminalSuffixes(comp.kind);
        table.first[static_cast<size_t>(c)] = table.Size();
        table.count[static_cast<size_t>(c)] = suffixes.Count();
        table.ends[static_cast<size_t>(c)] = {suffixes.Count() > 0 ? table.Size() : -1,
                                              suffixes.Count() > 1 ? table.Size() + 1 : -1};
        for (const std::string& s : suffixes) {
            // A duplicate name (only a damaged file holds one) keeps its first terminal.
            table.byName.emplace(comp.name + s, table.Size());
            table.owner.push_back(c);
        }
    }
    for (const Wire& w : wires) {
        if (w.endA.empty() || w.endB.empty()) continue;
        auto a = table.byName.find(w.endA);
        auto b = table.byName.find(w.endB);
        if (a == table.byName.end() || b == table.byName.end() || a->second == b->second) continue;
        table.wireJoins.emplace_back(a->second, b->second);
    }
}

int IsTerminalWired(const std::string& componentName) {
    if (componentName.empty()) return 0;
    // A character is at most four bytes: only an end that starts with the name and is one to four
    // bytes longer can be the name and one more character.
    auto names = [&](const std::string& end) {
        return end.size() > componentName.size() && end.size() <= componentName.size() + 4 &&
               end.compare(0, componentName.size(), componentName) == 0 &&
               text::DropLastChar(end) == componentName;
    };
    for (const Wire& w : LabScene.wires)
        if (names(w.endA) || names(w.endB)) return 1;
    return 0;
}

int TerminalHasWire(const std::string& terminalName) {
    if (terminalName.empty()) return 0;  // a free end is no terminal
    for (const Wire& w : LabScene.wires)
        if (w.endA == terminalName || w.endB == terminalName) return 1;
    return 0;
}
