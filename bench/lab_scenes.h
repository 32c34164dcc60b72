#pragma once
// The labs the drag benchmarks move a slider and a part in: the F100 classroom circuit (a
// source, a main switch, a potentiometer feeding ten lamp branches with switches and ammeters, a
// ladder of forty resistors, two more rheostats, four voltmeters, a galvanometer, a diode, a
// temperature lamp and the multimeter), laid out over a 1400 × 900 canvas with drawn wires. A lab
// of 1,000 parts is ten such circuits, packed over one another on the canvas or spread below it,
// all fed by the first circuit's source as the program allows (one source, one diode, one
// temperature lamp, one multimeter): the other copies take their supply from its posts and hold a
// resistor and a lamp where the first holds the diode and the temperature lamp. Each scene is
// read back by the program's own reader before it is used: a scene the program would refuse is
// refused here too.
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/records.h"
#include "model/scene.h"
#include "model/scene_text.h"

namespace lab_scenes {

// Where a wire meets each terminal, from the component's corner (the battery, one post, the
// rheostat's four posts, the meters, the diode pointing down).
inline const std::map<std::string, Point>& TerminalOffsets() {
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

inline Component& Named(const std::string& name) {
    for (Component& c : LabScene.components)
        if (c.name == name) return c;
    std::abort();
}

// Builds the lab part by part; each part takes the next cell of a 10-column grid unless placed.
class Layout {
  public:
    // Copy k of the circuit: its serials start at 1000 k, its places shift by (dx, dy).
    explicit Layout(int copy = 0, int dx = 0, int dy = 0) : serial_(1000 * copy), dx_(dx), dy_(dy) {}
    // A kind the lab holds once is named with serial 1, as the program names it.
    std::string Part(const std::string& kind, const std::string& prefix, double ohms, int setting = 0,
                     bool single = false) {
        Component c;
        c.kind = kind;
        ++serial_;
        c.name = prefix + std::to_string(single ? 1 : serial_);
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
                        const std::string& prefix, bool single = false) {
        const std::string name = Part(kind, prefix, ohms, 0, single);
        pairs_.emplace_back(from, name + "∧");
        if (!to.empty()) pairs_.emplace_back(name + "∨", to);
        return name;
    }
    void Join(const std::string& a, const std::string& b) { pairs_.emplace_back(a, b); }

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

// What a copy of the circuit hands back: its potentiometer (placed alone at the right edge of the
// circuit), the first lamp of its branches, and its supply posts.
struct F100Copy {
    std::string pot, lamp, plus, minus;
};

// One F100 circuit. The first copy holds the source, the diode, the temperature lamp and the
// multimeter; a later one is fed from `supply` (the first copy's posts).
inline F100Copy BuildF100Copy(int copy, int dx, int dy, const F100Copy* supply) {
    Layout lab(copy, dx, dy);
    F100Copy out;
    const bool first = supply == nullptr;
    out.plus = lab.Post();
    out.minus = lab.Post();
    if (first) {
        const std::string source = lab.Part("电源", "电源", 0.5, 0, true);
        Named(source).voltage = 6;
        lab.Join(source + "∧", out.plus);
        lab.Join(source + "∨", out.minus);
    } else {
        lab.Join(supply->plus, out.plus);
        lab.Join(supply->minus, out.minus);
    }

    const std::string a = lab.Post(), g = lab.Post(), b = lab.Post(), outPost = lab.Post();
    lab.Join(out.plus, a);
    lab.Join(out.minus, g);
    Named(lab.Between(a, b, "开关", 0, "开关")).setting = 1;
    out.pot = lab.Part("变阻器", "变阻器", 50, 40);
    Named(out.pot).x = dx + 1180;
    Named(out.pot).y = dy + 40;
    lab.Join(b, out.pot + "左∧");
    lab.Join(out.pot + "右∨", g);
    lab.Join(out.pot + "左∨", outPost);
    for (int i = 0; i < 10; ++i) {
        const std::string sw = lab.Between(outPost, "", "开关", 0, "开关");
        Named(sw).setting = i == 4 ? 0 : 1;
        std::string node = sw + "∨";
        if (i < 4) {
            const std::string meter =
                lab.Between(node, "", "流表单", i < 2 ? 0 : 0.1, i < 2 ? "理想电流表" : "电流表");
            Named(meter).ratedCurrent = 3;
            node = meter + "∨";
        }
        if (i < 5) {  // two lamps in series
            const std::string lamp = lab.Between(node, "", "电灯", 12, "电灯");
            Named(lamp).ratedVoltage = 6;
            if (out.lamp.empty()) out.lamp = lamp;
            Named(lab.Between(lamp + "∨", g, "电灯", 12, "电灯")).ratedVoltage = 6;
        } else {  // two lamps side by side
            for (int k = 0; k < 2; ++k) Named(lab.Between(node, g, "电灯", 12, "电灯")).ratedVoltage = 6;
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
        Named(name).ratedVoltage = 15;
    }
    Named(lab.Between(rungs[15], outPost, "流计单", 100, "电流计")).ratedCurrent = 0.003;

    const std::string d = lab.Post();
    if (first) {
        lab.Between(out.plus, d, "二极管", 0, "二极管", true);
    } else {
        lab.Between(out.plus, d, "电阻", 47, "电阻");
    }
    lab.Between(d, out.minus, "电阻", 220, "电阻");
    if (first) {
        Component& warm = Named(lab.Between(out.plus, out.minus, "温变电灯", 10, "温变电灯", true));
        warm.extra = 10;
        warm.ratedVoltage = 6;
    } else {
        Named(lab.Between(out.plus, out.minus, "电灯", 10, "电灯")).ratedVoltage = 6;
    }

    if (!first) {
        lab.LayWires();
        return out;
    }
    Component meter;
    meter.kind = "多用表";
    meter.name = "多用表1";
    meter.label = "多用表";
    meter.setting = 3;
    meter.direction = 6;
    meter.x = dx + 1200;
    meter.y = dy + 300;
    const Point tip1 = Layout::PointOf(d), tip2 = Layout::PointOf(out.minus);
    meter.aux1 = tip1.x, meter.aux2 = tip1.y, meter.aux3 = tip2.x, meter.aux4 = tip2.y;
    LabScene.components.Append(meter);
    lab.Join("多用表1∧", d);
    lab.Join("多用表1∨", out.minus);
    lab.LayWires();
    return out;
}

// The F100 lab (copies 1), or ten copies packed over the canvas or spread below it, in the lab's
// scene; returns the first copy, whose potentiometer the slider benchmarks drag.
inline F100Copy BuildF100Lab(int copies, bool packed) {
    LabScene = Scene();
    F100Copy first;
    for (int k = 0; k < copies; ++k) {
        const F100Copy copy = packed ? BuildF100Copy(k, 12 * k, 8 * k, k ? &first : nullptr)
                                     : BuildF100Copy(k, 0, 1000 * k, k ? &first : nullptr);
        if (k == 0) first = copy;
    }
    RestoreDerivedState(Editor::Lab);
    return first;
}

// The scene text of editor `mode` when the program's reader takes it back whole (every record
// kept, nothing dropped), else "" with the reader's reason in `why`.
inline std::string AcceptedSceneText(Editor mode, std::string& why) {
    const Scene& scene = mode == Editor::Lab ? LabScene : mode == Editor::Board ? BoardScene : HouseScene;
    const std::string text = SerialiseScene(scene, mode);
    Scene back;
    const ParseResult read = ParseSceneText(text, mode, back);
    if (read.status != ParseStatus::Complete) {
        why = "the program refuses the scene: record " + std::to_string(read.firstBadRecord) + ", " +
              read.reason;
        return "";
    }
    if (back.components.Count() != scene.components.Count() || back.wires.Count() != scene.wires.Count()) {
        why = "the program drops records of the scene";
        return "";
    }
    return text;
}

}  // namespace lab_scenes
