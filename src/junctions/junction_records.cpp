#include "junctions/junction_records.h"

#include <utility>

#include "analysis/text_lists.h"

#ifdef QUORVANE_PLANTED_FAULTS
PlantedJunctionFault JunctionFaultForTests = PlantedJunctionFault::None;
#endif

namespace {

void SetDot(Junction& j) {
    j.dot = ConnectionCount(j) >= 3 ? 1 : 0;
}

void AddNumber(IntList& list, int32_t number) {
    if (number > 0 && !IntListContains(list, number)) list.Append(number);
}

void AddName(TextList& list, const std::string& name) {
    if (!name.empty() && !TextListContains(list, name)) list.Append(name);
}

// Every entry equal to oldValue is replaced at its place by newValue when that is used, else left out.
template <typename T>
void Replace(List<T>& list, const T& oldValue, const T& newValue, bool newUsed) {
    List<T> kept;
    for (const T& entry : list) {
        if (entry != oldValue)
            kept.Append(entry);
        else if (newUsed)
            kept.Append(newValue);
    }
    list = std::move(kept);
}

}  // namespace

int ConnectionCount(const Junction& junction) {
    return junction.startWires.Count() + junction.endWires.Count() + junction.names.Count();
}

void AddToJunction(List<Junction>& junctions, Point point, const JunctionEntries& entries) {
    Junction* target = nullptr;
    for (Junction& j : junctions)
        if (j.point == point) {
            target = &j;
            break;
        }
    Junction fresh;
    Junction& j = target ? *target : fresh;
    if (!target) j.point = point;
    AddNumber(j.startWires, entries.startWire);
    AddNumber(j.startWires, entries.secondStartWire);
    AddNumber(j.endWires, entries.endWire);
    AddNumber(j.endWires, entries.secondEndWire);
    AddName(j.names, entries.name);
    AddName(j.names, entries.secondName);
    SetDot(j);
    if (!target) junctions.Append(std::move(fresh));
}

void UpdateJunctions(List<Junction>& junctions, const JunctionChange& change) {
    List<Junction> kept;
    for (Junction& j : junctions) {
        if (change.oldStartWire > 0)
            Replace(j.startWires, change.oldStartWire, change.newStartWire, change.newStartWire > 0);
        if (change.oldEndWire > 0)
            Replace(j.endWires, change.oldEndWire, change.newEndWire, change.newEndWire > 0);
        if (!change.oldName.empty())
            Replace(j.names, change.oldName, change.newName, !change.newName.empty());
        SetDot(j);
        if (ConnectionCount(j) >= 2) kept.Append(std::move(j));
    }
    junctions = std::move(kept);
}

void RemoveWiresFromJunctions(List<Junction>& junctions, const std::unordered_set<int32_t>& numbers) {
    List<Junction> kept;
    auto gone = [&](int32_t number) { return numbers.contains(number); };
    for (Junction& j : junctions) {
        std::erase_if(j.startWires.Items(), gone);
        std::erase_if(j.endWires.Items(), gone);
        SetDot(j);
        if (ConnectionCount(j) >= 2) kept.Append(std::move(j));
    }
    junctions = std::move(kept);
}

int FindComponentByName(const List<Component>& components, const std::string& name) {
    for (int i = 1; i <= components.Count(); ++i)
        if (components[i].name == name) return i;
    return 0;
}

int FindWireByNumber(const List<Wire>& wires, int32_t number) {
    for (int i = 1; i <= wires.Count(); ++i)
        if (wires[i].number == number) return i;
    return 0;
}
