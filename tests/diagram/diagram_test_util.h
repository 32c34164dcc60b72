#pragma once
// Builders shared by the diagram tests: node lists, tables with the folded source, and small
// lab and board scenes wired by terminal names.
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"
#include "analysis/reduction_test_util.h"
#include "diagram/diagram_generation.h"
#include "diagram/pass_records.h"
#include "model/records.h"

// The lists one pass works on; the table starts with "拟电源1" as a generation's does.
struct PassFixture {
    NodeList nodes;
    PseudoComponentTable table;
    int32_t counter = 0;

    explicit PassFixture(std::initializer_list<TextList> lists) : nodes(Nodes(lists)) {
        AppendPseudoComponent(table, counter, DiagramRecord("*", TextList{"", "电源1∧", ""}, "", 1, 1),
                              kDiagramSourceName);
    }
    // Appends a record as an earlier pass would have made it; answers its name.
    std::string Add(const std::string& kind, const TextList& members, const std::string& side, double w,
                    double h) {
        return AppendPseudoComponent(table, counter, DiagramRecord(kind, members, side, w, h));
    }
    const PseudoComponent& Last() const { return table.Last(); }
};

inline void PrintTo(const DiagramStep& s, std::ostream* os) {
    *os << static_cast<int>(s.kind) << " '" << s.text << "' (" << s.x << ", " << s.y << ") (" << s.x2 << ", "
        << s.y2 << ") " << s.w << " x " << s.h << " style " << s.numberStyle;
}

inline std::string Members(const PseudoComponent& r) {
    std::string out;
    for (int k = 1; k <= r.members.Count(); ++k) out += (k > 1 ? ", " : "") + r.members[k];
    return out;
}

// A scene of the lab (mode 1) or the board (mode 2) wired by terminal names.
class SceneBuilder {
  public:
    explicit SceneBuilder(int mode) { source_.mode = mode; }

    SceneBuilder& Part(const std::string& kind, const std::string& name) {
        Component c;
        c.kind = kind;
        c.name = name;
        c.label = name;
        source_.parts.Append(c);
        return *this;
    }
    // Lab: one wire per pair of terminals.
    SceneBuilder& Wire(const std::string& a, const std::string& b) {
        ::Wire w;
        w.endA = a;
        w.endB = b;
        source_.wires.Append(w);
        return *this;
    }
    // Board: a junction holding the names; answers its index.
    int Junction(std::initializer_list<std::string> names) {
        ::Junction j;
        j.point = {source_.junctions.Count(), 0};
        for (const std::string& n : names) j.names.Append(n);
        source_.junctions.Append(j);
        return source_.junctions.Count();
    }
    // Board: a wire from one junction to another, numbered in order.
    SceneBuilder& Link(int from, int to) {
        ::Wire w;
        w.number = source_.wires.Count() + 1;
        source_.wires.Append(w);
        source_.junctions[from].startWires.Append(w.number);
        source_.junctions[to].endWires.Append(w.number);
        return *this;
    }
    const DiagramSource& Source() const { return source_; }

  private:
    DiagramSource source_;
};

// The circuit of the worked example: a switch and a rheostat in series with two lamps in
// parallel.
inline SceneBuilder WorkedExampleLab() {
    SceneBuilder s(1);
    s.Part("电源", "电源1")
        .Part("开关", "开关1")
        .Part("变阻器", "变阻器1")
        .Part("电灯", "电灯1")
        .Part("电灯", "电灯2");
    s.Wire("电源1∧", "开关1∧")
        .Wire("开关1∨", "变阻器1左∧")
        .Wire("变阻器1右∧", "电灯1∧")
        .Wire("电灯1∧", "电灯2∧");
    s.Wire("电灯1∨", "电灯2∨").Wire("电灯2∨", "电源1∨");
    return s;
}
