#include "shell/bench_clips.h"

#include <string>

#include "editing/scene_room.h"
#include "labedit/lab_editor.h"
#include "labedit/wire_grab.h"
#include "labview/probe_leads.h"
#include "model/editor_state.h"
#include "model/physics.h"
#include "model/scene.h"

namespace {

// Moves one clip's terminal wires by dx; they are collected just before, from the wires as
// they are after the previous clip moved. True when a probe was lifted off the clip.
bool MoveClipWires(const std::string& terminal, int dx) {
    EditorContext& editor = LabEditor();
    LabGestureState& g = LabGestureOf(editor);
    g.leadsStale = 1;
    // End A on the clip stretches with end A moving, end B likewise, a wire hanging free moves whole.
    CollectWiresAtTerminal(editor, terminal, g.leadWiresB, g.leadWiresC, g.leadWiresA);
    // Stretched, they are smoothed anew within the points the scene has room for.
    KeepPointRoom(editor);
    return MoveProbeLeadsAtTerminal(terminal, dx);
}

}  // namespace

bool ApplyBenchWireLength(int index, double length) {
    const std::string name = LabScene.components[index].name;
    const bool someLength = length > 1e-7;
    const int whole = static_cast<int>(length);
    LabScene.components[index].ratedVoltage = someLength ? length : 0;
    int second = ClipXForWireLength(whole, LabScene.components[index].setting);
    bool changed = false;
    if (someLength && second > BenchLastClipOffset) {
        second = BenchLastClipOffset;
        const int first = FirstClipXForWireLength(whole, BenchLastClipOffset);
        changed |= MoveClipWires(name + "∧", first - LabScene.components[index].setting);
        changed |= first != LabScene.components[index].setting;
        LabScene.components[index].setting = first;
    }
    changed |= MoveClipWires(name + "∨", second - LabScene.components[index].direction);
    changed |= second != LabScene.components[index].direction;
    LabScene.components[index].direction = second;
    LabGesture.leadWiresA.Clear();
    LabGesture.leadWiresB.Clear();
    LabGesture.leadWiresC.Clear();

    Component& bench = LabScene.components[index];
    bench.resistance =
        someLength ? WireResistance(static_cast<int>(bench.voltage), bench.ratedVoltage, bench.ratedCurrent)
                   : 0;
    return changed;
}
