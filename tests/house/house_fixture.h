#pragma once
// A household scene built in a few lines: items by kind, terminals joined at one junction or by
// a wire between two junctions, and the probe's report read back item by item.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "house/analysis/house_analysis.h"
#include "house/analysis/house_probe_report.h"
#include "model/house_kinds.h"
#include "model/scene.h"
#include "model/scene_text.h"

class HouseBench {
  public:
    HouseBench() {
        HouseScene = Scene{};
        TheHouseAnalysisPort = HouseAnalysisPort{};
    }
    ~HouseBench() {
        HouseScene = Scene{};
        TheHouseAnalysisPort = HouseAnalysisPort{};
    }

    // An item with its kind's new glyph; `setting` is the state word.
    Component& Item(const std::string& name, const std::string& kind, int setting = 0, int glyph = 0) {
        Component c;
        c.name = name;
        c.label = name;
        c.kind = kind;
        c.setting = setting;
        const HouseKindRow* row = FindHouseKindRow(kind);
        c.glyph = glyph != 0 ? glyph : row ? row->glyph : 0;
        c.aux1 = row ? row->width : 60;
        c.aux2 = row ? row->height : 60;
        if (kind == "电灯") c.resistance = 10.0;
        HouseScene.components.Append(c);
        return HouseScene.components.Last();
    }
    Component& Mains(const std::string& kind = "进户三线") { return Item("电源1", kind); }
    Component& Lamp(const std::string& name) { return Item(name, "电灯"); }
    Component& Switch(const std::string& name, bool closed) { return Item(name, "开关", closed ? 1 : 0); }
    Component& AirBreaker(const std::string& name, bool closed = true) {
        return Item(name, "空气开关", 1, closed ? 25 : 26);
    }
    Component& Rcd(const std::string& name, bool closed = true) {
        return Item(name, "漏保开关", 1, closed ? 29 : 30);
    }

    // Names follow their kinds' rules and a junction lists only real terminals, as the scene text
    // requires. One junction holding the terminals:
    void Join(std::initializer_list<std::string> terminals) {
        Junction j;
        j.point = {static_cast<int32_t>(HouseScene.junctions.Count()), 0};
        for (const std::string& t : terminals) j.names.Append(t);
        HouseScene.junctions.Append(j);
    }
    // A wire from a junction at `a` to a junction at `b`; answers its number.
    int Wire(const std::string& a, const std::string& b) {
        const int number = ++wireSerial_;
        ::Wire w;
        w.number = number;
        w.path = {{0, 0}, {1, 0}};
        HouseScene.wires.Append(w);
        Junction ja, jb;
        ja.point = {static_cast<int32_t>(HouseScene.junctions.Count()), 1};
        ja.startWires.Append(number);
        ja.names.Append(a);
        HouseScene.junctions.Append(ja);
        jb.point = {static_cast<int32_t>(HouseScene.junctions.Count()), 1};
        jb.endWires.Append(number);
        jb.names.Append(b);
        HouseScene.junctions.Append(jb);
        return number;
    }

    // Runs the probe on the scene as text and keeps its lines by item name.
    void Probe() {
        std::string error;
        const std::string text = SerialiseExperiment(Editor::House);
        ASSERT_TRUE(ProbeHouseScene(text, output_, error)) << error;
        lines_.clear();
        std::istringstream in(output_);
        std::string line;
        while (std::getline(in, line)) {
            const size_t at = line.find("{\"name\":");
            if (at == 0) {
                const size_t end = line.find('"', 9);
                lines_[line.substr(9, end - 9)] = line;
            } else {
                summary_ = line;
            }
        }
    }

    const std::string& Line(const std::string& name) const {
        static const std::string none;
        auto it = lines_.find(name);
        return it == lines_.end() ? none : it->second;
    }
    bool Has(const std::string& name, const std::string& fragment) const {
        return Line(name).find(fragment) != std::string::npos;
    }
    // "lit", "dim" or "off" of a lamp's line.
    std::string LampWord(const std::string& name) const {
        const std::string& l = Line(name);
        const size_t at = l.find("\"lamp\":\"");
        if (at == std::string::npos) return "?";
        return l.substr(at + 8, l.find('"', at + 8) - at - 8);
    }
    const std::string& Summary() const { return summary_; }
    const std::string& Output() const { return output_; }

  private:
    int wireSerial_ = 0;
    std::string output_, summary_;
    std::map<std::string, std::string> lines_;
};

// Points L, N and three inner points a, b, c, every pair joined by a lamp except L and N: no
// series point, no parallel pair and no bridge of four points, so the trace settles none of its
// lamps. Lamps 电灯1 to 电灯9, drawn with `lampGlyph`; the names given join L and N.
inline void NetworkBeyondThePasses(HouseBench& h, std::vector<std::string> atL, std::vector<std::string> atN,
                                   int lampGlyph = 21) {
    const char* pairs[][2] = {{"L", "a"}, {"L", "b"}, {"L", "c"}, {"a", "b"}, {"b", "c"},
                              {"a", "c"}, {"a", "N"}, {"b", "N"}, {"c", "N"}};
    std::map<std::string, std::vector<std::string>> at;
    at["L"] = std::move(atL);
    at["N"] = std::move(atN);
    int k = 0;
    for (const auto& p : pairs) {
        const std::string lamp = "电灯" + std::to_string(++k);
        h.Item(lamp, "电灯", 0, lampGlyph);
        at[p[0]].push_back(lamp + "∧");
        at[p[1]].push_back(lamp + "∨");
    }
    for (const auto& [point, names] : at) {
        Junction j;
        j.point = {HouseScene.junctions.Count(), 5};
        for (const std::string& n : names) j.names.Append(n);
        HouseScene.junctions.Append(j);
    }
}

inline std::string L(const std::string& name, const char* suffix) {
    return name + suffix;
}
