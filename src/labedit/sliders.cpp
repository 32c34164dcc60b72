#include "labedit/sliders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "analysis/lab_analysis.h"
#include "labedit/lab_editor.h"
#include "labedit/select_tool.h"
#include "labview/probe_leads.h"
#include "model/editor_state.h"
#include "model/physics.h"
#include "model/scene.h"

namespace {

// The bench's first block stays right of this offset, the second left of the other.
constexpr int kFirstBlockMin = 13;
constexpr int kSecondBlockMax = 525;

int ToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The wire's material number is the bench's first double, truncated.
int BenchMaterial(double v) {
    return std::isfinite(v) && std::abs(v) < 1e6 ? static_cast<int>(v) : 0;
}

// Whether the bench's length and resistance are those its blocks' places give.
bool MeasuredFromBlocks(const Component& bench) {
    const double cm = BenchWireLength(bench.setting, bench.direction);
    return bench.ratedVoltage == cm &&
           bench.resistance == WireResistance(BenchMaterial(bench.voltage), cm, bench.ratedCurrent);
}

// Both blocks: the new offset n of the moved block (first or second), then length, resistance,
// panel, the wires on its clip, and the analysis.
void PlaceBenchBlock(EditorContext& editor, Component& bench, bool first, int n) {
    LabGestureState& g = LabGestureOf(editor);
    const int d = ToInt(int64_t{n} - g.sliderStartValue);
    g.dragChanged = n != g.sliderStartValue ? 1 : 0;
    // A length typed in the parameter dialog need not be one the blocks' places give: the first
    // move measures it anew from them, and it stays so when the block comes back.
    if (g.leadsStale == 1 && !MeasuredFromBlocks(bench)) g.unrecordedChange = 1;
    (first ? bench.setting : bench.direction) = n;
    bench.ratedVoltage = BenchWireLength(bench.setting, bench.direction);
    bench.resistance = WireResistance(BenchMaterial(bench.voltage), bench.ratedVoltage, bench.ratedCurrent);
    const std::string clip = bench.name + (first ? "∧" : "∨");
    SelectLabComponent(editor, *editor.selectedComponent);
    // A probe lifted off the clip stays lifted when the block comes back to where it was.
    if (MoveProbeLeadsAtTerminal(clip, d)) g.unrecordedChange = 1;
    AnalyseCircuit();
}

}  // namespace

bool IsOnRheostatKnob(EditorContext& editor, int index, int x, int y) {
    Scene& scene = *editor.scene;
    const Component& c = scene.components[index];
    const double left = double(c.x) + c.setting + 41, top = c.y;
    return x >= left && x <= left + 28 && y >= top && y <= top + 32;
}

bool MoveLabSlider(EditorContext& editor, int x) {
    LabGestureState& g = LabGestureOf(editor);
    Scene& scene = *editor.scene;
    if (g.rheostatSliding != 1 && g.benchSlider1Sliding != 1 && g.benchSlider2Sliding != 1) return false;
    // The press selected the component whose slider it grabbed.
    if (!scene.components.IsValidIndex(*editor.selectedComponent)) return true;
    Component& c = scene.components[*editor.selectedComponent];
    // In 64 bits: the words of a bench read from a file may lie anywhere in the 32-bit range.
    const int64_t v = int64_t{g.sliderStartValue} + x - g.arrowStart.x;

    if (g.rheostatSliding == 1) {
        const int n = static_cast<int>(std::clamp<int64_t>(v, 0, 100));
        g.dragChanged = n != g.sliderStartValue ? 1 : 0;
        c.setting = n;
        editor.controls->setTwinText("触点位编辑框", std::to_string(n));
        AnalyseCircuit();
    } else if (g.benchSlider1Sliding == 1) {
        const int64_t limit = int64_t{c.direction} - kBenchBlockGap;
        PlaceBenchBlock(editor, c, true, ToInt(v <= kFirstBlockMin ? kFirstBlockMin : v < limit ? v : limit));
    } else {
        const int64_t limit = int64_t{c.setting} + kBenchBlockGap;
        PlaceBenchBlock(editor, c, false,
                        ToInt(v <= limit             ? limit
                              : v >= kSecondBlockMax ? kSecondBlockMax
                                                     : v));
    }
    return true;
}
