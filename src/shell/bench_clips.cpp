#include "shell/bench_clips.h"

#include <string>

#include "labview/probe_leads.h"
#include "model/editor_state.h"
#include "model/physics.h"
#include "model/scene.h"

namespace {

bool IsProbeJoint(const Wire& w) {
    return w.path.IsEmpty() &&
           (w.endA == "多用表1∧" || w.endA == "多用表1∨" || w.endB == "多用表1∧" || w.endB == "多用表1∨");
}

// Sorts the wires at one terminal into the follow lists: end A on it (stretched, end A moving),
// end B on it (stretched, end B moving), or hanging free from it (moved whole). Probe joints
// belong to the multimeter and are left out.
void CollectClipWires(const std::string& terminal) {
    LeadWiresA.Clear();
    LeadWiresB.Clear();
    LeadWiresC.Clear();
    for (int i = 1; i <= LabWires.Count(); ++i) {
        const Wire& w = LabWires[i];
        if (IsProbeJoint(w)) continue;
        const TestLead lead{i, w.path, w.endA, w.endB};
        if (w.endA == terminal && !w.endB.empty())
            LeadWiresB.Append(lead);
        else if (w.endB == terminal && !w.endA.empty())
            LeadWiresC.Append(lead);
        else if ((w.endA == terminal && w.endB.empty()) || (w.endB == terminal && w.endA.empty()))
            LeadWiresA.Append(lead);
    }
}

// Moves one clip's terminal wires by dx; they are collected just before, from the wires as
// they are after the previous clip moved.
void MoveClipWires(const std::string& terminal, int dx) {
    LeadsStale = 1;
    CollectClipWires(terminal);
    MoveProbeLeadsAtTerminal(terminal, dx);
}

}  // namespace

void ApplyBenchWireLength(int index, double length) {
    const std::string name = LabComponents[index].name;
    const bool someLength = length > 1e-7;
    const int whole = static_cast<int>(length);
    LabComponents[index].ratedVoltage = someLength ? length : 0;
    int second = ClipXForWireLength(whole, LabComponents[index].setting);
    if (someLength && second > BenchLastClipOffset) {
        second = BenchLastClipOffset;
        const int first = FirstClipXForWireLength(whole, BenchLastClipOffset);
        MoveClipWires(name + "∧", first - LabComponents[index].setting);
        LabComponents[index].setting = first;
    }
    MoveClipWires(name + "∨", second - LabComponents[index].direction);
    LabComponents[index].direction = second;
    LeadWiresA.Clear();
    LeadWiresB.Clear();
    LeadWiresC.Clear();

    Component& bench = LabComponents[index];
    bench.resistance =
        someLength ? WireResistance(static_cast<int>(bench.voltage), bench.ratedVoltage, bench.ratedCurrent)
                   : 0;
}
