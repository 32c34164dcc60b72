#include <string>
#include <string_view>
#include <vector>

#include "analysis/terminal_names.h"
#include "house/analysis/flat_keys.h"
#include "house/analysis/house_analysis.h"
#include "house/analysis/item_reduction.h"
#include "house/analysis/mains_trace.h"
#include "model/scene.h"

namespace {

bool IsMainsTerminal(const std::string& t) {
    return t == kHouseLive || t == kHouseNeutral;
}

}  // namespace

int ReduceHouseCircuit(const HouseNetList& nets, const IntList& lamps) {
    NodeList nodes;
    for (const HouseNet& net : nets) nodes.Append(Node{net.terminals});
    PseudoComponentTable table;
    int32_t counter = 0;
    if (ReduceBetweenMains(nodes, table, counter) == 0) return 0;
    if (nodes.Count() > 2) return 1;
    if (nodes.Count() < 2) return 0;
    // The open-end test and the dangling pass leave no empty node and no mains terminal alone.
    const TextList& first = nodes.At(1).terminals;
    const int at = !first.IsEmpty() && IsMainsTerminal(first.At(1)) ? 2 : 1;
    if (!first.IsValidIndex(at)) return 0;
    const std::string& entry = first.At(at);
    DimLampsInElement(ComponentOfTerminal(entry), table, counter, lamps);
    return 0;
}

// The element is opened record by record through a list of names still to open, not by calling
// itself: a ladder nests one record in the next as often as it has rungs. A record is opened once;
// dimming twice changes nothing more.
void DimLampsInElement(const std::string& element, const PseudoComponentTable& table, int count,
                       const IntList& lamps) {
    // The first record of each name among the first `count`, and the listed lamps by name.
    FlatKeys<std::string_view> recordNames, lampNames;
    std::vector<int> recordOf;
    for (int k = 1; k <= count && k <= table.Count(); ++k) {
        bool added = false;
        recordNames.Key(table.At(k).name, &added);
        if (added) recordOf.push_back(k);
    }
    std::vector<std::vector<int32_t>> lampsOf;
    for (int32_t i : lamps) {
        bool added = false;
        const int key = lampNames.Key(HouseScene.components.At(i).name, &added);
        if (added) lampsOf.emplace_back();
        lampsOf[static_cast<size_t>(key)].push_back(i);
    }
    std::vector<char> opened(recordOf.size(), 0);
    std::vector<std::string> open{element};
    while (!open.empty()) {
        const std::string name = std::move(open.back());
        open.pop_back();
        const int record = recordNames.Find(name);
        if (record >= 0) {
            if (opened[static_cast<size_t>(record)]) continue;
            opened[static_cast<size_t>(record)] = 1;
            for (const std::string& member : table.At(recordOf[static_cast<size_t>(record)]).members)
                open.push_back(ComponentOfTerminal(member));
            continue;
        }
        const int lamp = lampNames.Find(name);
        if (lamp < 0) continue;
        for (int32_t i : lampsOf[static_cast<size_t>(lamp)]) TurnLampDim(HouseScene.components.At(i).glyph);
    }
}
