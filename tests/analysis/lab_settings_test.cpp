// Every lab kind in every setting it has, each in a small circuit whose currents are worked out by
// hand from the kind's electrical model: a setting that joins, opens or measures the wrong thing
// changes a current below.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/lab_fixture_test.h"

namespace {

// One result of one part that a circuit must give.
struct Reading {
    std::string part;
    double AnalysisResult::*field;
    double value;
};

struct Circuit {
    std::string what;
    std::function<void(LabBench&)> build;
    std::vector<Reading> expect;
};

constexpr auto I = &AnalysisResult::Current;
constexpr auto I2 = &AnalysisResult::Current2;
constexpr auto U = &AnalysisResult::TermVoltage;
constexpr auto D = &AnalysisResult::Deflection;
constexpr auto Value = &AnalysisResult::MeterValue;

// The source "电源1" through the named terminals in pairs back to itself: Loop(s, {"R1∧", "R1∨"}).
void Loop(LabBench& s, std::vector<std::string> through) {
    through.insert(through.begin(), "电源1∧");
    through.push_back("电源1∨");
    for (size_t k = 0; k + 1 < through.size(); k += 2) s.Wire(through[k], through[k + 1]);
}

// An ideal source of `emf` and a resistor "R1" of `r1` ohms in series with the part whose ends
// are given.
void InSeries(LabBench& s, double emf, double r1, const std::string& in, const std::string& out) {
    s.Source("电源1", emf, 0);
    s.Resistor("R1", r1);
    Loop(s, {"R1∧", "R1∨", in, out});
}

// The part of two poles that `add` adds, straight across an ideal source of `emf`.
Circuit Across(std::string what, double emf, std::function<void(LabBench&)> add,
               std::vector<Reading> expect) {
    return {std::move(what),
            [emf, add](LabBench& s) {
                s.Source("电源1", emf, 0);
                add(s);
                const std::string p = LabScene.components.Last().name;
                Loop(s, {p + "∧", p + "∨"});
            },
            std::move(expect)};
}
// The same in series with "R1" of `r1` ohms.
Circuit AfterR1(std::string what, double emf, double r1, std::function<void(LabBench&)> add,
                std::vector<Reading> expect) {
    return {std::move(what),
            [emf, r1, add](LabBench& s) {
                add(s);
                const std::string p = LabScene.components.Last().name;
                InSeries(s, emf, r1, p + "∧", p + "∨");
            },
            std::move(expect)};
}

Component& Part(LabBench& s, const std::string& kind, const std::string& name, double resistance,
                int setting = 0) {
    Component& c = s.Add(kind, name);
    c.resistance = resistance;
    c.setting = setting;
    return c;
}

// A wire of the bench: the resistivity of its material over its cross-section, by its length.
double BenchWire(double resistivity, double lengthCm, double diameterMm) {
    const double d = diameterMm / 1000;
    return resistivity * (lengthCm / 100) / (3.1415926535 * d * d / 4);
}

std::vector<Circuit> Circuits() {
    std::vector<Circuit> all;
    // The supply: 9 V typed, dry cells of 1.5 V, accumulators of 2 V, each with 2 Ω inside,
    // through 10 Ω; its direction only turns its picture.
    const struct {
        int setting, direction;
        double emf;
    } supplies[] = {{0, 0, 9}, {0, 1, 9}, {1, 0, 1.5}, {2, 0, 3}, {3, 1, 4.5},
                    {4, 0, 6}, {5, 0, 2}, {6, 0, 4},   {7, 1, 6}};
    for (const auto& k : supplies)
        all.push_back(
            {"supply of setting " + std::to_string(k.setting) + ", direction " + std::to_string(k.direction),
             [k](LabBench& s) {
                 s.Source("电源1", 9, 2, k.setting);
                 LabBench::C("电源1").direction = k.direction;
                 s.Resistor("R1", 10);
                 Loop(s, {"R1∧", "R1∨"});
             },
             {{"电源1", I, k.emf / 12}, {"R1", U, k.emf * 10 / 12}}});

    // The switch: open, closed; any other setting is open.
    for (const auto& [setting, current] : {std::pair{0, 0.0}, std::pair{1, 0.6}, std::pair{5, 0.0}})
        all.push_back(AfterR1("switch at " + std::to_string(setting), 6, 10,
                              [setting](LabBench& s) { Part(s, "开关", "开关1", 0, setting); },
                              {{"R1", I, current}}));

    // The double-throw switch: the supply on its middle post "左∨", 10 Ω from its left post "左∧",
    // 20 Ω from its right post "右∨"; the left half down (1) feeds the 10 Ω, the right half down
    // (3) the 20 Ω, either half up (0, 2) neither.
    const struct {
        int setting;
        double left, right;
    } throws[] = {{0, 0, 0}, {1, 0.6, 0}, {2, 0, 0}, {3, 0, 0.3}};
    for (const auto& k : throws)
        all.push_back({"double-throw switch at " + std::to_string(k.setting),
                       [k](LabBench& s) {
                           s.Source("电源1", 6, 0);
                           Part(s, "双掷", "双掷开关1", 0, k.setting);
                           s.Resistor("RL", 10);
                           s.Resistor("RR", 20);
                           s.Wires({"电源1∧", "双掷开关1左∨", "双掷开关1左∧", "RL∧", "RL∨", "电源1∨",
                                    "双掷开关1右∨", "RR∧", "RR∨", "电源1∨"});
                       },
                       {{"RL", I, k.left}, {"RR", I, k.right}, {"电源1", I, k.left + k.right}}});

    // Lamps: a 12 Ω lamp rated 6 V straight across 6 V; shorted and burnt after 10 Ω.
    auto lamp = [](const char* kind, int setting) {
        return [kind, setting](LabBench& s) {
            Component& c = Part(s, kind, std::string(kind) + "1", 12, setting);
            c.ratedVoltage = 6;
            c.extra = 10;  // the temperature lamp's cold resistance
        };
    };
    all.push_back(Across("lamp", 6, lamp("电灯", 0), {{"电灯1", I, 0.5}, {"电灯1", U, 6}}));
    all.push_back(AfterR1("shorted lamp", 6, 10, lamp("电灯", -1), {{"R1", I, 0.6}, {"电灯1", I, 0}}));
    all.push_back(AfterR1("burnt lamp", 6, 10, lamp("电灯", 7), {{"R1", I, 0}, {"电灯1", I, 0}}));
    // The temperature lamp, 10 Ω cold, rated 6 V: R = 10 (1 + P / Pr), Pr = 6² / (2 · 10) =
    // 1.8 W. Across E: R² − 10 R − 10 E² / 1.8 = 0; at 6 V R = 20, at 3 V R = 5 + √75.
    all.push_back(Across("temperature lamp at 6 V", 6, lamp("温变电灯", 0), {{"温变电灯1", I, 0.3}}));
    all.push_back(Across("temperature lamp at 3 V", 3, lamp("温变电灯", 0),
                         {{"温变电灯1", I, 3 / (5 + std::sqrt(75.0))}}));
    all.push_back(AfterR1("shorted temperature lamp", 6, 10, lamp("温变电灯", -1),
                          {{"R1", I, 0.6}, {"温变电灯1", I, 0}}));
    all.push_back(AfterR1("burnt temperature lamp", 6, 10, lamp("温变电灯", 7), {{"R1", I, 0}}));

    // The bell has no poles: 20 Ω either way round.
    auto bell = [](LabBench& s) { Part(s, "电铃", "电铃1", 20).ratedVoltage = 6; };
    all.push_back(Across("bell", 6, bell, {{"电铃1", I, 0.3}}));
    all.push_back({"bell the other way round",
                   [bell](LabBench& s) {
                       s.Source("电源1", 6, 0);
                       bell(s);
                       Loop(s, {"电铃1∨", "电铃1∧"});
                   },
                   {{"电铃1", I, -0.3}, {"电源1", I, 0.3}}});

    // The resistor: whole, broken, shorted; the resistance box as set, 0 Ω a wire.
    all.push_back(
        Across("resistor", 6, [](LabBench& s) { Part(s, "电阻", "电阻1", 10); }, {{"电阻1", I, 0.6}}));
    all.push_back(AfterR1("broken resistor", 6, 10, [](LabBench& s) { Part(s, "电阻", "电阻1", 10, 1); },
                          {{"R1", I, 0}}));
    all.push_back(AfterR1("shorted resistor", 6, 10, [](LabBench& s) { Part(s, "电阻", "电阻1", 10, -1); },
                          {{"R1", I, 0.6}, {"电阻1", I, 0}}));
    all.push_back(Across("resistance box", 6, [](LabBench& s) { Part(s, "电阻箱", "电阻箱1", 25); },
                         {{"电阻箱1", I, 0.24}}));
    all.push_back(AfterR1("resistance box at 0", 6, 10, [](LabBench& s) { Part(s, "电阻箱", "电阻箱1", 0); },
                          {{"R1", I, 0.6}}));

    // The rheostat of 50 Ω, its contact at 30: 15 Ω from the left coil end "左∧" to the bar
    // ("左∨" and "右∧" its two ends), 35 Ω from the bar to the right coil end "右∨".
    const struct {
        int contact;
        const char *in, *out;
        double r1;  // ohms in series; 0 for none
        std::vector<Reading> expect;
    } rheostats[] = {
        {30, "左∧", "右∨", 0, {{"变阻器1", I, 0.12}, {"变阻器1", I2, 0.12}, {"变阻器1", U, 1.8}}},
        {30, "左∧", "左∨", 0, {{"变阻器1", I, 0.4}, {"变阻器1", I2, 0}}},
        {30, "左∧", "右∧", 0, {{"变阻器1", I, 0.4}, {"变阻器1", I2, 0}}},
        {30, "右∧", "右∨", 0, {{"变阻器1", I, 0}, {"变阻器1", I2, 6.0 / 35}}},
        {30, "左∨", "右∨", 0, {{"变阻器1", I2, 6.0 / 35}}},
        {30, "左∨", "右∧", 10, {{"R1", I, 0.6}}},  // the bar's two ends
        // At 0 the contact stands at "左∧", at 100 at "右∨"; beyond 100 counts 100.
        {0, "左∧", "左∨", 10, {{"R1", I, 0.6}}},
        {0, "右∧", "右∨", 0, {{"变阻器1", I2, 0.12}}},
        {100, "左∧", "左∨", 0, {{"变阻器1", I, 0.12}}},
        {100, "右∧", "右∨", 10, {{"R1", I, 0.6}}},
        {150, "左∧", "右∧", 0, {{"变阻器1", I, 0.12}}},
    };
    for (const auto& k : rheostats)
        all.push_back({"rheostat at " + std::to_string(k.contact) + " from " + k.in + " to " + k.out,
                       [k](LabBench& s) {
                           Part(s, "变阻器", "变阻器1", 50, k.contact);
                           const std::string in = std::string("变阻器1") + k.in,
                                             out = std::string("变阻器1") + k.out;
                           if (k.r1 > 0) {
                               InSeries(s, 6, k.r1, in, out);
                           } else {
                               s.Source("电源1", 6, 0);
                               Loop(s, {in, out});
                           }
                       },
                       k.expect});

    // The motor: 6 V and 3 W make 12 Ω whatever its resistance double says; without a rating its
    // resistance double, 18 Ω.
    auto motor = [](double ratedVoltage) {
        return [ratedVoltage](LabBench& s) {
            Component& m = Part(s, "电动机", "电动机1", 18);
            m.ratedVoltage = ratedVoltage;
            m.extra = 3;
        };
    };
    all.push_back(Across("motor", 6, motor(6), {{"电动机1", I, 0.5}}));
    all.push_back(Across("motor without a rating", 6, motor(0), {{"电动机1", I, 1.0 / 3}}));

    // Ammeters in series with R1: the deflection is the current over the range (the rated current).
    auto ammeter = [](const char* kind, const char* name, double r, double range, int setting = 0) {
        return [=](LabBench& s) {
            s.Ammeter(name, r, range, kind);
            LabBench::C(name).setting = setting;
        };
    };
    // The galvanometer, 100 Ω of 3 mA, and an ideal one, at 3 V through 1,900 and 2,000 Ω.
    all.push_back(AfterR1("galvanometer", 3, 1900, ammeter("流计单", "电流计1", 100, 0.003),
                          {{"电流计1", I, 0.0015}, {"电流计1", D, 0.5}, {"电流计1", U, 0.15}}));
    all.push_back(AfterR1("ideal galvanometer", 3, 2000, ammeter("流计单", "理想电流计1", 0, 0.003),
                          {{"理想电流计1", I, 0.0015}, {"理想电流计1", D, 0.5}, {"理想电流计1", U, 0}}));
    all.push_back({"galvanometer the other way round",
                   [](LabBench& s) {
                       s.Ammeter("电流计1", 100, 0.003, "流计单");
                       InSeries(s, 3, 1900, "电流计1∨", "电流计1∧");
                   },
                   {{"电流计1", I, -0.0015}, {"电流计1", D, -0.5}}});
    // The general ammeter of 1 A: 2 Ω, and ideal, at 6 V after 10 Ω.
    all.push_back(AfterR1("ammeter", 6, 10, ammeter("流表单", "电流表1", 2, 1),
                          {{"电流表1", I, 0.5}, {"电流表1", D, 0.5}, {"电流表1", Value, 0.5}}));
    all.push_back(AfterR1("ideal ammeter", 6, 10, ammeter("流表单", "理想电流表1", 0, 1),
                          {{"理想电流表1", I, 0.6}, {"理想电流表1", D, 0.6}}));
    // The dual-range ammeter at 6 V after 20 Ω: no post chosen (3 A), the 0.6 A post, the 3 A
    // post; one of 4 Ω on the 0.6 A post.
    const struct {
        int setting;
        double range, r, current;
    } duals[] = {{0, 3, 0, 0.3}, {1, 0.6, 0, 0.3}, {2, 3, 0, 0.3}, {1, 0.6, 4, 0.25}};
    for (const auto& k : duals)
        all.push_back(AfterR1("dual-range ammeter on post " + std::to_string(k.setting) + ", " +
                                  std::to_string(static_cast<int>(k.r)) + " Ω",
                              6, 20, ammeter("流表双", "电流表1", k.r, k.range, k.setting),
                              {{"电流表1", I, k.current}, {"电流表1", D, k.current / k.range}}));

    // Voltmeters: across 10 Ω after 20 Ω at 6 V (2 V) when ideal; a real one of 1,000 Ω after
    // 1,000 Ω takes 3 mA and reads 3 V; an ideal one in series reads the whole 6 V and stops the
    // current.
    auto voltmeter = [](const char* kind, double r, double range, int setting = 0) {
        return [=](LabBench& s) {
            s.Voltmeter("电压表1", r, range, kind);
            LabBench::C("电压表1").setting = setting;
        };
    };
    auto acrossLower = [](std::function<void(LabBench&)> add) {
        return [add](LabBench& s) {
            s.Source("电源1", 6, 0);
            s.Resistor("R1", 20);
            s.Resistor("R2", 10);
            add(s);
            Loop(s, {"R1∧", "R1∨", "R2∧", "R2∨"});
            s.Wires({"电压表1∧", "R2∧", "电压表1∨", "R2∨"});
        };
    };
    all.push_back({"ideal voltmeter across 10 Ω",
                   acrossLower(voltmeter("压表单", 0, 10)),
                   {{"电压表1", U, 2}, {"电压表1", D, 0.2}, {"电压表1", I, 0}, {"R1", I, 0.2}}});
    all.push_back(AfterR1("voltmeter of 1,000 Ω", 6, 1000, voltmeter("压表单", 1000, 10),
                          {{"电压表1", U, 3}, {"电压表1", I, 0.003}, {"电压表1", D, 0.3}}));
    all.push_back(AfterR1("ideal voltmeter in series", 6, 10, voltmeter("压表单", 0, 10),
                          {{"电压表1", U, 6}, {"电压表1", D, 0.6}, {"R1", I, 0}}));
    const struct {
        int setting;
        double range;
    } dualVolts[] = {{0, 15}, {1, 3}, {2, 15}};
    for (const auto& k : dualVolts)
        all.push_back({"dual-range voltmeter on post " + std::to_string(k.setting),
                       acrossLower(voltmeter("压表双", 0, k.range, k.setting)),
                       {{"电压表1", U, 2}, {"电压表1", D, 2 / k.range}}});
    all.push_back(AfterR1("dual-range voltmeter of 1,000 Ω", 6, 1000, voltmeter("压表双", 1000, 15, 2),
                          {{"电压表1", U, 3}, {"电压表1", I, 0.003}, {"电压表1", D, 0.2}}));

    // The multimeter. Off, it opens what it stands in.
    all.push_back(AfterR1("multimeter off", 6, 10, [](LabBench& s) { s.Multimeter(1); },
                          {{"R1", I, 0}, {"多用表1", D, 0}}));
    // Ohms, on a resistor and no supply: its battery E behind its centre resistance Rc drives
    // E / (Rc + R) out of the black probe "∨", through R and into the red "∧"; the needle stands at
    // Rc / (Rc + R), which reads R again.
    const struct {
        int position;
        double battery, centre, r;
        int manualZeroing, knob;
        double factor;  // of the deflection: 1 + 0.04 (knob − 6) while zeroing by hand
    } ohms[] = {
        {2, 1.5, 15, 15, 0, 6, 1},       {3, 1.5, 150, 100, 0, 6, 1},    {4, 1.5, 1500, 500, 0, 6, 1},
        {5, 1.5, 15000, 5000, 0, 6, 1},  {6, 9, 150000, 50000, 0, 6, 1}, {3, 1.5, 150, 100, 0, 10, 1},
        {3, 1.5, 150, 100, 1, 10, 1.16}, {3, 1.5, 150, 100, 1, 1, 0.8},  {3, 1.5, 150, 100, 1, 6, 1},
    };
    for (const auto& k : ohms) {
        const double current = k.battery / (k.centre + k.r),
                     deflection = k.centre / (k.centre + k.r) * k.factor;
        std::vector<Reading> expect = {
            {"多用表1", I, current}, {"RX", I, current}, {"多用表1", D, deflection}};
        if (k.factor == 1) expect.push_back({"多用表1", Value, k.r});
        all.push_back({"multimeter at " + std::to_string(k.position) + ", knob " + std::to_string(k.knob) +
                           (k.manualZeroing ? " zeroed by hand" : ""),
                       [k](LabBench& s) {
                           SwitchValues[DisplaySwitch::ZeroMode] = k.manualZeroing;
                           s.Multimeter(k.position, k.knob);
                           s.Resistor("RX", k.r);
                           s.Wires({"多用表1∨", "RX∧", "RX∨", "多用表1∧"});
                       },
                       expect});
    }
    // Volts, across a supply of 0.2 V loaded with 10 Ω: the needle at 0.2 V over the range; the
    // meter takes no current.
    const double volts[] = {0.25, 0.5, 1, 2.5, 5, 10, 25, 50, 100, 250};
    for (int k = 0; k < 10; ++k)
        all.push_back(
            {"multimeter at " + std::to_string(7 + k),
             [k](LabBench& s) {
                 s.Source("电源1", 0.2, 0);
                 s.Resistor("R1", 10);
                 s.Multimeter(7 + k);
                 Loop(s, {"R1∧", "R1∨"});
                 s.Wires({"多用表1∧", "R1∧", "多用表1∨", "R1∨"});
             },
             {{"多用表1", U, 0.2}, {"多用表1", D, 0.2 / volts[k]}, {"多用表1", I, 0}, {"R1", I, 0.02}}});
    // Amperes, in series with 1,000 Ω at 1.5 V: 1.5 mA through it, over the range.
    const double amps[] = {0.0025, 0.025, 0.25, 2.5};
    for (int k = 0; k < 4; ++k)
        all.push_back(AfterR1("multimeter at " + std::to_string(17 + k), 1.5, 1000,
                              [k](LabBench& s) { s.Multimeter(17 + k); },
                              {{"多用表1", I, 0.0015}, {"多用表1", D, 0.0015 / amps[k]}, {"R1", I, 0.0015}}));

    // The diode conducts from its anode "∧" to its cathode "∨" with no drop, and blocks the other
    // way; its direction only turns its picture and its colour is a colour.
    auto diode = [](int direction, double colour) {
        return [=](LabBench& s) {
            Component& d = Part(s, "二极管", "二极管1", 0);
            d.direction = direction;
            d.voltage = colour;
        };
    };
    all.push_back(AfterR1("diode forwards", 6, 100, diode(0, 0), {{"二极管1", I, 0.06}, {"R1", I, 0.06}}));
    all.push_back(AfterR1("diode forwards, turned, blue", 6, 100, diode(1, 2), {{"二极管1", I, 0.06}}));
    all.push_back({"diode backwards",
                   [diode](LabBench& s) {
                       diode(0, 1)(s);
                       InSeries(s, 6, 100, "二极管1∨", "二极管1∧");
                   },
                   {{"二极管1", I, 0}, {"R1", I, 0}, {"二极管1", U, -6}}});

    // A binding post is one point where wires meet.
    all.push_back({"binding post",
                   [](LabBench& s) {
                       s.Source("电源1", 6, 0);
                       s.Add("接线柱", "接线柱A");
                       s.Resistor("R1", 10);
                       s.Wires({"电源1∧", "接线柱A∧", "接线柱A∧", "R1∧", "R1∨", "电源1∨"});
                   },
                   {{"R1", I, 0.6}, {"接线柱A", I, 0}}});

    // The bench's wire, 50 cm of 0.5 mm after 10 Ω at 6 V, of each material (nickel-chrome,
    // copper-nickel, iron, aluminium, copper); a length of 0 and a material it does not know join
    // its clips; without a diameter its resistance double counts.
    const double resistivity[] = {1e-6, 5e-7, 9.78e-8, 2.83e-8, 1.75e-8};
    auto bench = [](double material, double length, double diameter) {
        return [=](LabBench& s) {
            Component& b = Part(s, "电阻测试", "电阻测试1", 5, 106);
            b.direction = 428;
            b.voltage = material;
            b.ratedVoltage = length;
            b.ratedCurrent = diameter;
        };
    };
    for (int m = 1; m <= 5; ++m)
        all.push_back(AfterR1("bench wire of material " + std::to_string(m), 6, 10, bench(m + 0.5, 50, 0.5),
                              {{"R1", I, 6 / (10 + BenchWire(resistivity[m - 1], 50, 0.5))}}));
    all.push_back(AfterR1("bench wire of 82.4 cm of 3 mm copper", 6, 10, bench(5, 82.4, 3),
                          {{"R1", I, 6 / (10 + BenchWire(1.75e-8, 82.4, 3))}}));
    all.push_back(AfterR1("bench wire of no length", 6, 10, bench(1, 0, 0.5), {{"R1", I, 0.6}}));
    all.push_back(AfterR1("bench wire of an unknown material", 6, 10, bench(7, 50, 0.5), {{"R1", I, 0.6}}));
    all.push_back(AfterR1("bench wire without a diameter", 6, 10, bench(1, 50, 0), {{"R1", I, 0.4}}));

    // The flask's heater: 5 Ω at 6 V; its direction changes nothing.
    for (int direction : {0, 1})
        all.push_back(
            Across("flask, direction " + std::to_string(direction), 6,
                   [direction](LabBench& s) { Part(s, "电热烧瓶", "电热烧瓶1", 5).direction = direction; },
                   {{"电热烧瓶1", I, 1.2}}));
    return all;
}

TEST(LabSettings, EveryKindInEverySettingGivesTheCurrentsWorkedOutByHand) {
    for (const Circuit& circuit : Circuits()) {
        SCOPED_TRACE(circuit.what);
        LabBench s;
        circuit.build(s);
        s.Run();
        for (const Reading& r : circuit.expect) {
            SCOPED_TRACE(r.part);
            ExpectRel(r.value, LabBench::R(r.part).*r.field, 1e-9, 1e-12);
        }
    }
}

}  // namespace
