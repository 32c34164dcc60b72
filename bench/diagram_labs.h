#pragma once
// Labs of one power supply and many resistors, the circuits the diagram's cost is measured on:
// ladders, series chains, parallel sets (each resistor wired to the supply's two posts) and grids
// (as many parallel chains as each has resistors), and the classroom circuit of a switch and a rheostat
// before a ladder. They are built as the diagram's copies of the lab's lists (bench/diagram_generation.cpp),
// and written as scene texts the program opens (tools/benchscenes), the parts laid out a hundred to a row.
#include <string>

#include "diagram/diagram_generation.h"
#include "model/scene.h"
#include "model/scene_text.h"

namespace diagram_labs {

enum Shape { kLadder, kChain, kParallel, kGrid };

class LabOf {
  public:
    explicit LabOf(int firstResistor = 0) : resistors_(firstResistor) {
        source_.mode = 1;
        // Four dry cells, so that the lab's analysis finds current in the circuit.
        Part("电源", "电源1");
        source_.parts.Last().setting = 4;
        source_.parts.Last().voltage = 6;
    }
    std::string Resistor() {
        const std::string number = std::to_string(++resistors_);
        const std::string name = "电阻" + number;
        // Labelled as the program numbers them, so that 9,999 labels stay within the characters'
        // limit, which labels count towards.
        Part("电阻", name, "R" + number);
        source_.parts.Last().resistance = 10;
        return name;
    }
    void Part(const std::string& kind, const std::string& name, const std::string& label = "") {
        const int place = source_.parts.Count();
        Component c;
        c.kind = kind;
        c.name = name;
        c.label = label.empty() ? name : label;
        c.x = 20 + (place % 100) * 150;
        c.y = 20 + (place / 100) * 120;
        source_.parts.Append(c);
    }
    void Wire(const std::string& a, const std::string& b) {
        ::Wire w;
        w.endA = a;
        w.endB = b;
        w.path = {{0, 0}, {10, 0}};
        source_.wires.Append(w);
    }
    const DiagramSource& Source() const { return source_; }

  private:
    DiagramSource source_;
    int resistors_ = 0;
};

// `count` resistors in series from the terminal `from` to the source's "∨" pole.
inline void AddChain(LabOf& lab, int count, std::string from) {
    for (int k = 0; k < count; ++k) {
        const std::string r = lab.Resistor();
        lab.Wire(from, r + "∧");
        from = r + "∨";
    }
    lab.Wire(from, "电源1∨");
}

// `parts` resistors between the source's poles, starting from the terminal `from`.
inline void AddShape(LabOf& lab, Shape shape, int parts, std::string from) {
    const std::string down = "电源1∨";
    switch (shape) {
        case kLadder:
            // Series resistors along the top, each followed by a shunt to the bottom rail.
            for (int k = 0; k < parts / 2; ++k) {
                const std::string series = lab.Resistor(), shunt = lab.Resistor();
                lab.Wire(from, series + "∧");
                lab.Wire(series + "∨", shunt + "∧");
                lab.Wire(shunt + "∨", down);
                from = series + "∨";
            }
            break;
        case kChain:
            AddChain(lab, parts, from);
            break;
        case kParallel:
            for (int k = 0; k < parts; ++k) {
                const std::string r = lab.Resistor();
                lab.Wire(from, r + "∧");
                lab.Wire(r + "∨", down);
            }
            break;
        case kGrid: {
            // The largest square that the parts fill: a chain of `side` resistors, `side` times.
            int side = 1;
            while ((side + 1) * (side + 1) <= parts) ++side;
            for (int branch = 0; branch < side; ++branch) AddChain(lab, side, from);
            break;
        }
    }
}

inline DiagramSource ShapeLab(Shape shape, int parts) {
    LabOf lab;
    AddShape(lab, shape, parts, "电源1∧");
    return lab.Source();
}

// A switch and a rheostat wired as a divider before a ladder: the first diagram of such a lab
// reads every table the generation and the drawing use.
inline DiagramSource ClassroomLab(int firstResistor) {
    LabOf lab(firstResistor);
    lab.Part("开关", "开关1");
    lab.Part("变阻器", "变阻器1");
    lab.Wire("电源1∧", "开关1∧");
    lab.Wire("开关1∨", "变阻器1左∧");
    lab.Wire("变阻器1右∨", "电源1∨");
    AddShape(lab, kLadder, 20, "变阻器1右∧");
    return lab.Source();
}

// Makes the lab's scene the given lists (the lab's other lists emptied).
inline void SetLabScene(const DiagramSource& source) {
    LabScene = Scene();
    LabScene.components = source.parts;
    LabScene.wires = source.wires;
}

// The lab's scene text of the lists.
inline std::string LabSceneText(const DiagramSource& source) {
    SetLabScene(source);
    return SerialiseExperiment(Editor::Lab);
}

}  // namespace diagram_labs
