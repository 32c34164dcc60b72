/*
 * Builds small lab circuits in code and runs the lab analysis on them. The helpers append
 * component records and wires to the global LabScene; a wire finds its parts only through terminal
 * names, a component's name plus a sign, as in 电源1∧. Run then analyses the scene, and C and R look
 * a component up by name to change it or read its results. A change made after Run shows in the
 * results only after another Run. The scene, power flag and clock are globals, so two benches must
 * not be alive together: the second would empty the first one's circuit.
 */
#pragma once
// Lab scenes built directly from component records and wires by terminal names.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/lab_analysis.h"
#include "analysis/lab_elements.h"
#include "labview/lab_view_state.h"
#include "model/display_switches.h"
#include "model/editor_port.h"
#include "model/lab_state.h"
#include "model/scene.h"

class LabBench {
  public:
    LabBench() {
        LabScene.components.Clear();
        LabScene.wires.Clear();
        LabSelectedComponent = 0;
        LabHasTemperatureLamp = 0;
        LabPowered = 0;
        ClockFrozen = 0;
        SwitchValues[DisplaySwitch::ZeroMode] = 0;
        PoweredTimeMs = 0;
        LabPromptText.clear();
    }
    // Leaves no circuit, ZeroMode or frozen clock to later tests. LabPowered and PoweredTimeMs
    // keep their last values until the next bench is constructed.
    ~LabBench() {
        LabScene.components.Clear();
        LabScene.wires.Clear();
        SwitchValues[DisplaySwitch::ZeroMode] = 0;
        ClockFrozen = 0;
    }

    // Returns the record stored in the scene, not the local copy, so what callers set on it
    // reaches the analysis.
    Component& Add(const std::string& kind, const std::string& name) {
        Component c;
        c.kind = kind;
        c.name = name;
        if (kind == "流计单" || kind == "流表单" || kind == "流表双" || kind == "压表单" || kind == "压表双")
            c.voltage = 230.8;
        LabScene.components.Append(c);
        return LabScene.components.Last();
    }
    // A high-energy battery of the given EMF and internal resistance.
    void Source(const std::string& name, double emf, double r, int setting = 0) {
        Component& c = Add("电源", name);
        c.setting = setting;
        c.voltage = emf;
        c.resistance = r;
    }
    void Resistor(const std::string& name, double r) { Add("电阻", name).resistance = r; }
    void Lamp(const std::string& name, double r, double rated) {
        Component& c = Add("电灯", name);
        c.resistance = r;
        c.ratedVoltage = rated;
    }
    void Ammeter(const std::string& name, double r, double range, const std::string& kind = "流表单") {
        Component& c = Add(kind, name);
        c.resistance = r;
        c.ratedCurrent = range;
    }
    void Voltmeter(const std::string& name, double r, double range, const std::string& kind = "压表单") {
        Component& c = Add(kind, name);
        c.resistance = r;
        c.ratedVoltage = range;
    }
    void Rheostat(const std::string& name, double r, int position) {
        Component& c = Add("变阻器", name);
        c.resistance = r;
        c.setting = position;
    }
    void Switch(const std::string& name, int closed) { Add("开关", name).setting = closed; }
    void Diode(const std::string& name) { Add("二极管", name); }
    // The name is fixed, so wires reach it as 多用表1∧ and 多用表1∨, and a scene should hold just one.
    void Multimeter(int position, int knob = 6) {
        Component& c = Add("多用表", "多用表1");
        c.setting = position;
        c.direction = knob;
    }
    // The names are stored unchecked, so a misspelt terminal is not reported here. `::Wire` is the
    // model's record, which this method's name hides.
    void Wire(const std::string& a, const std::string& b) {
        ::Wire w;
        w.endA = a;
        w.endB = b;
        w.path = {Point{0, 0}, Point{10, 10}};  // a drawn wire; only probe joints have no path
        LabScene.wires.Append(w);
    }
    // One wire per pair of terminal names: Wires({"a∨", "b∧", "b∨", "c∧"}) lays a∨–b∧ and b∨–c∧.
    void Wires(std::initializer_list<const char*> pairs) {
        const char* prev = nullptr;
        for (const char* t : pairs) {
            if (prev) {
                Wire(prev, t);
                prev = nullptr;
            } else {
                prev = t;
            }
        }
    }

    // First component of that name. An unknown name fails the test without stopping it and yields
    // a shared dummy record.
    static Component& C(const std::string& name) {
        for (Component& c : LabScene.components)
            if (c.name == name) return c;
        ADD_FAILURE() << "no component " << name;
        static Component none;
        return none;
    }
    static const AnalysisResult& R(const std::string& name) { return C(name).results; }
    void Run() { RunLabAnalysis(); }
};

// The tolerance is relative but never below `floor`: expecting 2 allows 2e-6, while expecting 0
// still allows 1e-12.
inline void ExpectRel(double expected, double actual, double rel = 1e-6, double floor = 1e-12) {
    EXPECT_NEAR(actual, expected, std::max(floor, rel * std::abs(expected))) << "expected " << expected;
}
