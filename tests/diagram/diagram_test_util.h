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
#include "model/board_kinds.h"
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
        if (source_.mode == 2)
            if (const BoardKindRow* row = FindBoardKindRow(kind)) c.glyph = row->glyph;
        source_.parts.Append(c);
        return *this;
    }
    // Lab: one wire per pair of terminals (with a path, so that it survives a scene text).
    SceneBuilder& Wire(const std::string& a, const std::string& b) {
        ::Wire w;
        w.endA = a;
        w.endB = b;
        w.path = {{0, 0}, {10, 0}};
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
        w.path = {{0, 0}, {1, 0}};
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

// Five nodes joined pairwise by resistors, no series, parallel or bridge among them: more than
// two nodes are left and the generation refuses.
inline SceneBuilder IrreducibleMeshLab() {
    SceneBuilder mesh(1);
    mesh.Part("电源", "电源1").Part("接线柱", "接线柱1").Part("接线柱", "接线柱2").Part("接线柱", "接线柱3");
    const char* const ends[][2] = {{"电源1∧", "1"}, {"电源1∧", "2"}, {"电源1∧", "3"},
                                   {"电源1∨", "1"}, {"电源1∨", "2"}, {"电源1∨", "3"},
                                   {"1", "2"},      {"2", "3"},      {"3", "1"}};
    int n = 0;
    for (const auto& e : ends) {
        const std::string r = "电阻" + std::to_string(++n);
        mesh.Part("电阻", r);
        for (int k = 0; k < 2; ++k) {
            const std::string end = r + (k == 0 ? "∧" : "∨");
            const std::string at = e[k];
            // A digit stands for a post that joins the resistors meeting there.
            mesh.Wire(end, at.size() == 1 ? "接线柱" + at + "∧" : at);
        }
    }
    return mesh;
}

// The worked example drawn on the board, its source of the given kind.
inline DiagramSource WorkedExampleBoard(const std::string& sourceKind) {
    SceneBuilder s(2);
    s.Part(sourceKind, "电源1")
        .Part("开关", "开关1")
        .Part("变阻器", "变阻器1")
        .Part("电灯", "电灯1")
        .Part("电灯", "电灯2");
    const int up = s.Junction({"电源1∧"}), switchIn = s.Junction({"开关1∧"});
    const int switchOut = s.Junction({"开关1∨"}), coil = s.Junction({"变阻器1左∧"});
    const int slider = s.Junction({"变阻器1右∧"}), lamps = s.Junction({"电灯1∧", "电灯2∧"});
    const int lampsOut = s.Junction({"电灯1∨"}), lamp2Out = s.Junction({"电灯2∨"}),
              down = s.Junction({"电源1∨"});
    s.Link(up, switchIn)
        .Link(switchOut, coil)
        .Link(slider, lamps)
        .Link(lampsOut, lamp2Out)
        .Link(lamp2Out, down);
    return s.Source();
}

// A supply and `parts` resistors in one of the shapes whose drawing grows with the parts: a
// ladder (a series resistor along the top and a shunt to the "∨" pole per rung), a parallel set
// (each across the supply) or a chain.
enum class ResistorShape { Ladder, Parallel, Chain };
inline DiagramSource ResistorLab(ResistorShape shape, int parts) {
    SceneBuilder s(1);
    s.Part("电源", "电源1");
    std::string from = "电源1∧";
    for (int k = 1; k <= parts; ++k) {
        const std::string r = "电阻" + std::to_string(k);
        s.Part("电阻", r);
        switch (shape) {
            case ResistorShape::Ladder:
                if (k % 2 == 1) {
                    s.Wire(from, r + "∧");
                    from = r + "∨";
                } else {
                    s.Wire(from, r + "∧").Wire(r + "∨", "电源1∨");
                }
                break;
            case ResistorShape::Parallel:
                s.Wire("电源1∧", r + "∧").Wire(r + "∨", "电源1∨");
                break;
            case ResistorShape::Chain:
                s.Wire(from, r + "∧");
                from = r + "∨";
                break;
        }
    }
    if (shape == ResistorShape::Chain) s.Wire(from, "电源1∨");
    return s.Source();
}

// The largest lab of each shape that is drawn, the same on every screen, and the next larger one
// (a ladder grows by a rung).
struct LargestOfAShape {
    const char* what;
    ResistorShape shape;
    int parts, beyond;
};
inline constexpr LargestOfAShape kLargestLabs[] = {{"ladder", ResistorShape::Ladder, 88, 90},
                                                   {"parallel set", ResistorShape::Parallel, 858, 859},
                                                   {"chain", ResistorShape::Chain, 873, 874}};
