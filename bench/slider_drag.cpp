// One step of a rheostat slider drag as the user makes it: the mouse moves one pixel over the
// canvas, the contact follows by one percent, the lab is analysed and drawn again with its
// readings. The lab is the F100 classroom circuit (a source, a main switch, a potentiometer
// feeding ten lamp branches with switches and ammeters, a ladder of forty resistors, two more
// rheostats, four voltmeters, a galvanometer, a diode, a temperature lamp and the multimeter),
// laid out over a 1400 × 900 canvas with drawn wires; the potentiometer is dragged.
#include <benchmark/benchmark.h>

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
#include "model/editor_state.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/canvas.h"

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
    std::string Part(const std::string& kind, const std::string& prefix, double ohms, int setting = 0) {
        Component c;
        c.kind = kind;
        c.name = prefix + std::to_string(++serial_);
        c.label = "R" + std::to_string(serial_);
        c.labelIsAscii = 1;
        c.resistance = ohms;
        c.setting = setting;
        c.x = 20 + (cell_ % 10) * 110;
        c.y = 20 + (cell_ / 10) * 70;
        ++cell_;
        if (kind == "流表单" || kind == "压表单" || kind == "流计单") c.voltage = 230.8;
        LabComponents.Append(c);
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
        for (Component& c : LabComponents)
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
            LabWires.Append(w);
        }
    }
    static Point PointOf(const std::string& terminal) {
        // The owner is the component whose name the terminal name extends by a known suffix.
        for (const Component& c : LabComponents) {
            if (terminal.rfind(c.name, 0) != 0) continue;
            const auto at = TerminalOffsets().find(c.kind + terminal.substr(c.name.size()));
            if (at != TerminalOffsets().end()) return {c.x + at->second.x, c.y + at->second.y};
        }
        std::abort();
    }

  private:
    int serial_ = 0, cell_ = 0;
    std::vector<std::pair<std::string, std::string>> pairs_;
};

// The F100 lab; returns the potentiometer, placed alone at the canvas's right edge.
std::string BuildF100() {
    LabScene = Scene();
    Layout lab;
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
    Layout::Named(pot).x = 1180;
    Layout::Named(pot).y = 40;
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
    LabComponents.Append(meter);
    lab.Join("多用表1∧", d);
    lab.Join("多用表1∨", minus);
    lab.LayWires();
    RestoreDerivedState(Editor::Lab);
    return pot;
}

void BM_SliderDragStepF100(benchmark::State& state) {
    const std::string pot = BuildF100();
    platform::Canvas back(1400, 900), front(1400, 900);
    LabBackCanvas = &back;
    LabFrontCanvas = &front;
    ResetLabEditorState();
    AnalyseCircuit();

    // The press on the knob at 40 %, as the user grabs it.
    const Component& p = Layout::Named(pot);
    const Point grab{p.x + p.setting + 55, p.y + 10};
    OnLabCanvasLeftPressed(grab.x, grab.y, 0);
    if (LabGesture.rheostatSliding != 1) {
        state.SkipWithError("the press did not grab the slider");
        return;
    }
    // The contact sweeps between 20 and 80 %, one pixel and one percent a step.
    int offset = 0, step = 1;
    for (auto _ : state) {
        if (offset >= 40) step = -1;
        if (offset <= -20) step = 1;
        offset += step;
        OnLabCanvasMouseMoved(grab.x + offset, grab.y, 0);
    }
    OnLabCanvasLeftReleased(grab.x + offset, grab.y, 0);
    state.counters["components"] = LabComponents.Count();
    state.counters["wires"] = LabWires.Count();
    LabBackCanvas = LabFrontCanvas = nullptr;
}
BENCHMARK(BM_SliderDragStepF100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunLabBenchmarks(argc, argv);
}
