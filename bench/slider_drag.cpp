// One step of a rheostat slider drag as the user makes it: the mouse moves one pixel over the
// canvas, the contact follows by one percent, the lab is analysed and drawn again with its
// readings. The lab is the F100 classroom circuit (a source, a main switch, a potentiometer
// feeding ten lamp branches with switches and ammeters, a ladder of forty resistors, two more
// rheostats, four voltmeters, a galvanometer, a diode, a temperature lamp and the multimeter),
// laid out over a 1400 × 900 canvas with drawn wires; the potentiometer is dragged. A lab of
// 1,000 parts is ten such circuits, each with its own source, either packed over one another
// on the canvas or spread below it. Every repetition is one step: the figures are the median
// and the 99th percentile of a step's time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "analysis/lab_analysis.h"
#include "lab_bench_main.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "labview/lab_port.h"
#include "labview/redraw.h"
#include "model/editor_state.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/canvas.h"
#include "single_calls.h"

namespace {

// Where a wire meets each terminal, from the component's corner (the battery, one post, the
// rheostat's four posts, the meters, the diode pointing down).
const std::map<std::string, Point>& TerminalOffsets() {
    static const std::map<std::string, Point> offsets = {
        {"电源∧", {21, 5}},       {"电源∨", {54, 5}},      {"接线柱∧", {49, 23}},  {"开关∧", {23, 62}},
        {"开关∨", {129, 62}},     {"变阻器左∧", {48, 56}}, {"变阻器左∨", {9, 12}}, {"变阻器右∧", {200, 12}},
        {"变阻器右∨", {160, 56}}, {"电灯∧", {22, 96}},     {"电灯∨", {128, 96}},   {"温变电灯∧", {22, 96}},
        {"温变电灯∨", {128, 96}}, {"电阻∧", {26, 22}},     {"电阻∨", {123, 22}},   {"流表单∧", {121, 139}},
        {"流表单∨", {29, 139}},   {"压表单∧", {121, 139}}, {"压表单∨", {29, 139}}, {"流计单∧", {121, 139}},
        {"流计单∨", {29, 139}},   {"二极管∧", {42, 158}},  {"二极管∨", {58, 143}},
    };
    return offsets;
}

// Builds the lab part by part; each part takes the next cell of a 10-column grid unless placed.
class Layout {
  public:
    // Copy k of the circuit: its serials start at 1000 k, its places shift by (dx, dy).
    Layout(int copy = 0, int dx = 0, int dy = 0) : serial_(1000 * copy), dx_(dx), dy_(dy) {}
    std::string Part(const std::string& kind, const std::string& prefix, double ohms, int setting = 0) {
        Component c;
        c.kind = kind;
        c.name = prefix + std::to_string(++serial_);
        c.label = "R" + std::to_string(serial_);
        c.labelIsAscii = 1;
        c.resistance = ohms;
        c.setting = setting;
        c.x = dx_ + 20 + (cell_ % 10) * 110;
        c.y = dy_ + 20 + (cell_ / 10) * 70;
        ++cell_;
        if (kind == "流表单" || kind == "压表单" || kind == "流计单") c.voltage = 230.8;
        LabScene.components.Append(c);
        return c.name;
    }
    std::string Post() { return Part("接线柱", "接线柱", 0) + "∧"; }
    // A two-terminal part from `from`; its "∨" joins `to` unless that is empty.
    std::string Between(const std::string& from, const std::string& to, const std::string& kind, double ohms,
                        const std::string& prefix) {
        const std::string name = Part(kind, prefix, ohms);
        pairs_.emplace_back(from, name + "∧");
        if (!to.empty()) pairs_.emplace_back(name + "∨", to);
        return name;
    }
    void Join(const std::string& a, const std::string& b) { pairs_.emplace_back(a, b); }
    static Component& Named(const std::string& name) {
        for (Component& c : LabScene.components)
            if (c.name == name) return c;
        std::abort();
    }

    // Draws every wire from terminal to terminal; a probe touches its terminal by a joint.
    void LayWires() const {
        for (const auto& [a, b] : pairs_) {
            Wire w;
            w.endA = a;
            w.endB = b;
            if (a.rfind("多用表1", 0) != 0) {
                const Point p = PointOf(a), q = PointOf(b);
                w.path = {p, {p.x, (p.y + q.y) / 2}, {q.x, (p.y + q.y) / 2}, q};
            }
            LabScene.wires.Append(w);
        }
    }
    static Point PointOf(const std::string& terminal) {
        // The owner is the component whose name the terminal name extends by a known suffix.
        for (const Component& c : LabScene.components) {
            if (terminal.rfind(c.name, 0) != 0) continue;
            const auto at = TerminalOffsets().find(c.kind + terminal.substr(c.name.size()));
            if (at != TerminalOffsets().end()) return {c.x + at->second.x, c.y + at->second.y};
        }
        std::abort();
    }

  private:
    int serial_ = 0, dx_ = 0, dy_ = 0, cell_ = 0;
    std::vector<std::pair<std::string, std::string>> pairs_;
};

// One F100 circuit; returns its potentiometer, placed alone at the right edge of the circuit. The
// first copy carries the lab's multimeter.
std::string BuildF100Copy(int copy, int dx, int dy) {
    Layout lab(copy, dx, dy);
    const std::string source = lab.Part("电源", "电源", 0.5);
    Layout::Named(source).voltage = 6;
    const std::string plus = lab.Post(), minus = lab.Post();
    lab.Join(source + "∧", plus);
    lab.Join(source + "∨", minus);

    const std::string a = lab.Post(), g = lab.Post(), b = lab.Post(), out = lab.Post();
    lab.Join(plus, a);
    lab.Join(minus, g);
    Layout::Named(lab.Between(a, b, "开关", 0, "开关")).setting = 1;
    const std::string pot = lab.Part("变阻器", "变阻器", 50, 40);
    Layout::Named(pot).x = dx + 1180;
    Layout::Named(pot).y = dy + 40;
    lab.Join(b, pot + "左∧");
    lab.Join(pot + "右∨", g);
    lab.Join(pot + "左∨", out);
    for (int i = 0; i < 10; ++i) {
        const std::string sw = lab.Between(out, "", "开关", 0, "开关");
        Layout::Named(sw).setting = i == 4 ? 0 : 1;
        std::string node = sw + "∨";
        if (i < 4) {
            const std::string meter =
                lab.Between(node, "", "流表单", i < 2 ? 0 : 0.1, i < 2 ? "理想电流表" : "电流表");
            Layout::Named(meter).ratedCurrent = 3;
            node = meter + "∨";
        }
        if (i < 5) {  // two lamps in series
            const std::string first = lab.Between(node, "", "电灯", 12, "电灯");
            Layout::Named(first).ratedVoltage = 6;
            Layout::Named(lab.Between(first + "∨", g, "电灯", 12, "电灯")).ratedVoltage = 6;
        } else {  // two lamps side by side
            for (int k = 0; k < 2; ++k)
                Layout::Named(lab.Between(node, g, "电灯", 12, "电灯")).ratedVoltage = 6;
        }
    }
    std::vector<std::string> rungs;
    std::string node = b;
    for (int i = 0; i < 20; ++i) {
        node = lab.Between(node, "", "电阻", 10 + i, "电阻") + "∨";
        lab.Between(node, g, "电阻", 100 + 7 * i, "电阻");
        rungs.push_back(node);
    }
    const std::string r2 = lab.Part("变阻器", "变阻器", 20, 30), r3 = lab.Part("变阻器", "变阻器", 30, 60);
    lab.Join(rungs[5], r2 + "左∧");
    lab.Join(r2 + "右∨", r3 + "左∧");
    lab.Join(r3 + "右∨", g);
    const struct {
        int from, to;  // rungs; -1 the ground
        double ohms;
    } voltmeters[] = {{3, -1, 0}, {7, -1, 15000}, {9, 11, 15000}, {1, 13, 0}};
    for (const auto& v : voltmeters) {
        const std::string to = v.to < 0 ? g : rungs[static_cast<size_t>(v.to)];
        const std::string name = lab.Between(rungs[static_cast<size_t>(v.from)], to, "压表单", v.ohms,
                                             v.ohms == 0 ? "理想电压表" : "电压表");
        Layout::Named(name).ratedVoltage = 15;
    }
    Layout::Named(lab.Between(rungs[15], out, "流计单", 100, "电流计")).ratedCurrent = 0.003;

    const std::string d = lab.Post();
    lab.Between(plus, d, "二极管", 0, "二极管");
    lab.Between(d, minus, "电阻", 220, "电阻");
    Component& warm = Layout::Named(lab.Between(plus, minus, "温变电灯", 10, "温变电灯"));
    warm.extra = 10;
    warm.ratedVoltage = 6;

    if (copy > 0) {
        lab.LayWires();
        return pot;
    }
    Component meter;
    meter.kind = "多用表";
    meter.name = "多用表1";
    meter.label = "多用表";
    meter.setting = 3;
    meter.direction = 6;
    meter.x = 1200;
    meter.y = 300;
    const Point tip1 = Layout::PointOf(d), tip2 = Layout::PointOf(minus);
    meter.aux1 = tip1.x, meter.aux2 = tip1.y, meter.aux3 = tip2.x, meter.aux4 = tip2.y;
    LabScene.components.Append(meter);
    lab.Join("多用表1∧", d);
    lab.Join("多用表1∨", minus);
    lab.LayWires();
    return pot;
}

// The F100 lab (copies 1), or ten copies packed over the canvas or spread below it; returns the
// potentiometer to drag, the first copy's.
std::string BuildLab(int copies, bool packed) {
    LabScene = Scene();
    std::string first;
    for (int k = 0; k < copies; ++k) {
        const std::string pot = packed ? BuildF100Copy(k, 12 * k, 8 * k) : BuildF100Copy(k, 0, 1000 * k);
        if (k == 0) first = pot;
    }
    RestoreDerivedState(Editor::Lab);
    return first;
}

// Arguments: copies of the circuit (1 or 10), packed (1) or spread (0). Each case builds its lab
// and grabs the slider once, at its first repetition; every repetition then moves it one step.
void BM_SliderDragStep(benchmark::State& state) {
    struct Drag {
        int64_t key = -1;
        platform::Canvas back{1400, 900}, front{1400, 900};
        Point grab;
        int offset = 0, step = 1;
    };
    static Drag drag;
    const int64_t key = state.range(0) * 2 + state.range(1);
    if (drag.key != key) {
        if (drag.key >= 0) OnLabCanvasLeftReleased(drag.grab.x + drag.offset, drag.grab.y, 0);
        const std::string pot = BuildLab(static_cast<int>(state.range(0)), state.range(1) == 1);
        LabBackCanvas = &drag.back;
        LabFrontCanvas = &drag.front;
        ResetLabEditorState();
        AnalyseCircuit();
        // The press on the knob at 40 %, as the user grabs it.
        const Component& p = Layout::Named(pot);
        drag.grab = {p.x + p.setting + 55, p.y + 10};
        drag.offset = 0;
        drag.step = 1;
        OnLabCanvasLeftPressed(drag.grab.x, drag.grab.y, 0);
        if (LabGesture.rheostatSliding != 1) {
            state.SkipWithError("the press did not grab the slider");
            return;
        }
        drag.key = key;
    }
    // The contact sweeps between 20 and 80 %, one pixel and one percent a step.
    const int64_t partial = LabPartialRedraws;
    for (auto _ : state) {
        if (drag.offset >= 40) drag.step = -1;
        if (drag.offset <= -20) drag.step = 1;
        drag.offset += drag.step;
        OnLabCanvasMouseMoved(drag.grab.x + drag.offset, drag.grab.y, 0);
    }
    state.counters["drawn in part"] = static_cast<double>(LabPartialRedraws - partial);
    state.counters["components"] = LabScene.components.Count();
    state.counters["wires"] = LabScene.wires.Count();
}
BENCHMARK(BM_SliderDragStep)
    ->Args({1, 1})
    ->Args({10, 1})
    ->Args({10, 0})
    ->Apply([](benchmark::internal::Benchmark* b) { SingleCalls(b, 400, benchmark::kMillisecond); });

}  // namespace

int main(int argc, char** argv) {
    return RunLabBenchmarks(argc, argv);
}
