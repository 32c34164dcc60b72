// Needles, stops, zero errors and reading texts of the dial meters and the multimeter.
#include "analysis/lab_fixture_test.h"
#include "analysis/lab_results.h"
#include "model/display_switches.h"

namespace {

// Builds a meter as if it had already been analysed, so needle and text can be tested without a
// circuit. `rest` is the needle's angle without current, and 230.8 is the dial's zero.
Component Meter(const std::string& kind, double range, double deflection, double rest = 230.8) {
    Component c;
    c.kind = kind;
    c.name = kind + "1";
    c.voltage = rest;
    // The range goes into both fields so that one helper serves ammeters and voltmeters.
    c.ratedCurrent = range;
    c.ratedVoltage = range;
    c.results.Deflection = deflection;
    // Tiny rounding errors beyond either end of the scale must not raise a flag, hence the margin
    // of 1e-7 on both sides.
    c.results.OverRange = deflection - 1 > 1e-7;
    c.results.Reversed = deflection < -1e-7;
    return c;
}

TEST(LabMeters, NeedleAnglesAndReadingTexts) {
    struct Case {
        const char* kind;
        double range, deflection, rest;
        double angle;
        const char* text;
    };
    // Full scale spans 78.4°, so half deflection stands at 230.8 + 39.2 = 270.0. The text is read
    // from the needle, zero error included: resting at 228.4 it reaches 267.6, and 36.8 / 78.4 ×
    // 0.6 A reads 0.282 A. The stops lie 6° beyond the scale, at 224.8 and 315.2.
    const Case cases[] = {
        {"流表双", 0.6, 0.5, 230.8, 270.0, "0.300A"},
        {"流表双", 0.6, 0.5, 228.4, 267.6, "0.282A"},
        {"流表双", 0.6, 0.7 / 0.6, 230.8, 315.2, "超出量程"},
        {"流表双", 0.6, -0.1 / 0.6, 230.8, 224.8, "指针反偏"},
        {"流表双", 3, 0.5, 230.8, 270.0, "1.50A"},
        {"压表双", 15, 0.5, 230.8, 270.0, "7.5V"},
        {"压表双", 15, 0, 230.8, 230.8, "0.0V"},
        {"压表单", 3, 0.25, 230.8, 250.4, "0.75V"},
        {"流计单", 0.003, 0.5, 230.8, 270.0, "0.00150A"},
        {"流表单", 1, 0.5, 0, 270.0, "0.50A"},  // a record without a sane rest needle
        {"流表单", 1, 0, 229.0, 229.0, "-0.02A"},
        {"流表单", 1, 0.0001, 230.8, 230.8 + 0.00784, "0.00A"},
        {"流表单", 1, 0, 236.80000005, 236.80000005, "0.08A"},  // a 6° zero error, within tolerance
        {"流表单", 1, 0, 236.9, 230.8, "0.00A"},                // beyond it: the dial zero
    };
    for (const Case& k : cases) {
        const Component c = Meter(k.kind, k.range, k.deflection, k.rest);
        SCOPED_TRACE(std::string(k.kind) + " " + k.text);
        EXPECT_NEAR(k.angle, MeterNeedleAngle(c), 1e-9);
        EXPECT_EQ(k.text, MeterReadingText(c));
    }
}

TEST(LabMeters, MultimeterRangesAndTexts) {
    struct Case {
        int position;
        double deflection;
        const char* text;
    };
    // On ohm position 3 the resistance is 150 × (1 / deflection - 1), so 0.6 reads 100 Ω; position
    // 6 uses 150000 instead of 150. Other positions multiply the deflection by their range: 0.6 of
    // 2.5 mA is 1.50 mA at position 17.
    const Case cases[] = {
        {1, 0.5, ""},
        {3, 1, "0Ω"},
        {3, 0, "∞"},
        {3, 0.6, "100Ω"},
        {3, 150.0 / 1650, "1.50kΩ"},
        {3, 150.0 / 165, "15.0Ω"},
        {3, 150.0 / 150.5, "0.500Ω"},
        {6, 150000.0 / 1650000, "1.50MΩ"},
        // Rounding up into the next decade keeps three significant digits.
        {3, 150.0 / 249.96, "100Ω"},
        {3, 150.0 / 1149.96, "1.00kΩ"},
        {3, 150.0 / 150.09996, "0.100Ω"},
        {3, 1.16, "示数无效"},
        {3, -0.2, "示数无效"},
        {17, 0.6, "1.50mA"},
        {18, 0.6, "15.0mA"},
        {19, 0.6, "150mA"},
        {20, 0.6, "1.50A"},
        {7, 0.5, "0.125V"},
        {16, 0.5, "125V"},
        {12, 1.2, "超出量程"},
        {12, -0.2, "指针反偏"},
    };
    for (const Case& k : cases) {
        Component c = Meter("多用表", 0, k.deflection, 0);
        // The position alone selects the multimeter's range, which is why the helper is given a
        // range of 0.
        c.setting = k.position;
        SCOPED_TRACE(std::to_string(k.position) + " " + k.text);
        EXPECT_EQ(k.text, MeterReadingText(c));
    }
    EXPECT_EQ("×10K", MultimeterRangeInfo(6).label);
    EXPECT_EQ(9.0, MultimeterRangeInfo(6).battery);
    EXPECT_EQ("OFF", MultimeterRangeInfo(0).label);
    // Position 21 lies past the last range and is answered like position 0 instead of reading
    // outside the table.
    EXPECT_EQ("OFF", MultimeterRangeInfo(21).label);
    EXPECT_EQ("2.5mA", MultimeterRangeInfo(17).label);
}

TEST(LabMeters, OhmRangesMeasureThroughTheNeedle) {
    struct Case {
        const char* what;
        int manual, knob;
        bool touching;
        double resistor;  // 0: none
        double deflection, angle;
        const char* text;
    };
    // With manual zeroing and touching probes, one knob step is worth 0.04 of full scale: knob 1
    // gives 0.8, 6 gives 1 and 10 gives 1.16. At 0.8 the text is 150 × (1 / 0.8 - 1) = 37.5 Ω
    // although the probes are shorted.
    const Case cases[] = {
        {"probes touching", 0, 6, true, 0, 1, 309.2, "0Ω"},
        {"probes apart", 0, 6, false, 0, 0, 230.8, "∞"},
        {"100 Ω", 0, 6, false, 100, 0.6, 277.84, "100Ω"},
        {"zeroed knob", 1, 6, true, 0, 1, 309.2, "0Ω"},
        {"knob past zero", 1, 10, true, 0, 1.16, 315.2, "示数无效"},
        {"knob short of zero", 1, 1, true, 0, 0.8, 230.8 + 0.8 * 78.4, "37.5Ω"},
        {"knob ignored without manual zeroing", 0, 10, true, 0, 1, 309.2, "0Ω"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        LabBench s;
        // The switch is a global that has to be set before the run; with 0 the knob has no effect.
        SwitchValues[DisplaySwitch::ZeroMode] = k.manual;
        s.Multimeter(3, k.knob);
        if (k.touching) s.Wire("多用表1∧", "多用表1∨");
        if (k.resistor > 0) {
            s.Resistor("R1", k.resistor);
            s.Wires({"多用表1∧", "R1∧", "多用表1∨", "R1∨"});
        }
        s.Run();
        const Component& m = LabBench::C("多用表1");
        EXPECT_NEAR(k.deflection, m.results.Deflection, 1e-12);
        EXPECT_NEAR(k.angle, MeterNeedleAngle(m), 1e-9);
        EXPECT_EQ(k.text, MeterReadingText(m));
        // Touching probes short the meter's own battery, which is normal use and must not count as
        // a shorted source.
        EXPECT_EQ(0, LabBench::R("多用表1").SourceShorted);
        EXPECT_EQ("", LabPromptText);  // no power supply, no warning
    }
}

TEST(LabMeters, BalancedBridgeLeavesTheGalvanometerAtZero) {
    LabBench s;
    s.Source("电源1", 6, 0.5);
    s.Resistor("R1", 10);
    s.Resistor("R2", 20);
    s.Resistor("R3", 30);
    s.Resistor("R4", 60);
    // Since 10 / 20 equals 30 / 60, both midpoints have the same potential. The ideal galvanometer
    // joins them without resistance, so its current must come from the balance of the nodes, not
    // from a voltage over a resistance.
    s.Ammeter("理想灵敏电流计1", 0, 0.003, "流计单");
    s.Wires({"电源1∧", "R1∧", "电源1∧", "R3∧", "R1∨", "R2∧", "R3∨", "R4∧", "R2∨", "电源1∨", "R4∨", "电源1∨",
             "R1∨", "理想灵敏电流计1∧", "理想灵敏电流计1∨", "R3∨"});
    s.Run();
    EXPECT_LE(std::abs(LabBench::R("理想灵敏电流计1").Deflection), 1e-7);
    EXPECT_NEAR(230.8, MeterNeedleAngle(LabBench::C("理想灵敏电流计1")), 1e-6);
}

TEST(LabMeters, LiveOhmMeasurementIsWarned) {
    LabBench s;
    s.Source("电源1", 6, 0);
    s.Resistor("R1", 100);
    // Position 3 is an ohm range and the probes sit on a resistor the source is feeding. The
    // warning is added to the normal state line, as the circuit itself works.
    s.Multimeter(3);
    s.Wires({"电源1∧", "R1∧", "R1∨", "电源1∨", "多用表1∧", "R1∧", "多用表1∨", "R1∨"});
    s.Run();
    EXPECT_EQ("电路畅通，电路中有电流。\r\n多用表欧姆档不能测量带电的电路，请先断开电源再测电阻。",
              LabPromptText);
}

}  // namespace
