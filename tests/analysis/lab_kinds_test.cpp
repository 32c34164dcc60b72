// The electrical model of each lab kind and the looks and load effects derived from it.
#include <cstring>

#include "analysis/lab_fixture_test.h"
#include "analysis/lab_results.h"

namespace {

// An ideal source of `emf` straight across the named part's "∧" and "∨".
void Across(LabBench& s, const std::string& part, double emf) {
    // The source gets the fixed name 电源1, so a bench may call this once and must not add a source
    // of that name itself. Callers add and fill their part first, which keeps that part at index
    // 1, and the zero internal resistance puts exactly `emf` across it.
    s.Source("电源1", emf, 0);
    s.Wire("电源1∧", part + "∧");
    s.Wire("电源1∨", part + "∨");
}

TEST(LabKinds, RheostatSplitsAtItsContact) {
    struct Case {
        int position;
        double upper, lower;
    };
    // With 37 of 100 Ω above the contact, 10 V drives 0.1 A, so the sections drop 3.7 V and 6.3 V.
    // Position 150 must behave like 100, which shows the position is clamped to the track.
    for (const Case& k : {Case{37, 3.7, 6.3}, Case{0, 0, 10}, Case{100, 10, 0}, Case{150, 10, 0}}) {
        LabBench s;
        s.Source("电源1", 10, 0);
        s.Rheostat("变阻器1", 100, k.position);
        // Names are taken in pairs, one wire per pair. Only the two ends of the track are wired,
        // so both sections stay in series and the current and the total power of 1 W are the same
        // at every position.
        s.Wires({"电源1∧", "变阻器1左∧", "变阻器1右∨", "电源1∨"});
        s.Run();
        SCOPED_TRACE(k.position);
        EXPECT_NEAR(k.upper, LabBench::R("变阻器1").TermVoltage, 1e-12);
        EXPECT_NEAR(k.lower, LabBench::R("变阻器1").TermVoltage2, 1e-12);
        EXPECT_NEAR(0.1, LabBench::R("电源1").Current, 1e-12);
        EXPECT_NEAR(1.0, LabBench::R("变阻器1").Power, 1e-12);
    }
}

TEST(LabKinds, ValuesAndStatesByKind) {
    struct Case {
        const char* what;
        std::function<void(LabBench&)> build;  // a part named "P1" with a 10 Ω resistor "R0" in series
        double current;                        // through the source at 3 V ideal
    };
    // Each expected current is 3 V over 10 Ω plus the part's resistance. A part that joins its
    // terminals therefore gives 0.3 A, a 5 Ω part 0.2 A and an open one 0 A.
    const Case cases[] = {
        {"bench wire of length 0 joins its clips",
         [](LabBench& s) {
             Component& c = s.Add("电阻测试", "P1");
             c.voltage = 1;
             c.ratedCurrent = 0.5;
             // This stored resistance must have no influence: 99 Ω would give about 0.028 A
             // instead of the expected 0.3 A.
             c.resistance = 99;
         },
         0.3},
        {"bench wire by material, length and diameter",
         [](LabBench& s) {
             // Length 50 over the area of a circle of diameter 0.5 (0.19635) is 254.65. The
             // expected 2.5465 Ω is a hundredth of that, so material 1 counts with a factor of
             // 0.01.
             Component& c = s.Add("电阻测试", "P1");
             c.voltage = 1;
             c.ratedVoltage = 50;
             c.ratedCurrent = 0.5;
         },
         3 / (10 + 2.546479089543109)},
        {"switch with setting 5 is open", [](LabBench& s) { s.Add("开关", "P1").setting = 5; }, 0},
        {"lamp with setting 3 is a normal lamp",
         [](LabBench& s) {
             s.Lamp("P1", 5, 6);
             LabBench::C("P1").setting = 3;
         },
         0.2},
        {"shorted lamp", [](LabBench& s) { s.Lamp("P1", 5, 6), LabBench::C("P1").setting = -1; }, 0.3},
        {"burnt lamp", [](LabBench& s) { s.Lamp("P1", 5, 6), LabBench::C("P1").setting = 7; }, 0},
        {"open resistor", [](LabBench& s) { s.Resistor("P1", 5), LabBench::C("P1").setting = 1; }, 0},
        {"voltmeter without the prefix but resistance 0 is ideal",
         [](LabBench& s) { s.Voltmeter("P1", 0, 3); }, 0},
        {"ammeter named ideal with resistance 50 is ideal",
         [](LabBench& s) { s.Ammeter("P1", 50, 3), LabBench::C("P1").name = "理想电流表2"; }, 0.3},
        {"resistance box at 0 joins", [](LabBench& s) { s.Add("电阻箱", "P1"); }, 0.3},
        {"motor resistance from its rating",
         [](LabBench& s) {
             // The rating gives 6² / 3 = 12 Ω, hence 3 / 22 A. The stored 1 Ω would give 3 / 11 A,
             // so the case fails if the analysis trusts the stored value.
             Component& c = s.Add("电动机", "P1");
             c.ratedVoltage = 6;
             c.extra = 3;
             c.resistance = 1;
         },
         3.0 / 22},
        {"flask", [](LabBench& s) { s.Add("电热烧瓶", "P1").resistance = 5; }, 0.2},
        {"unknown kind is ignored", [](LabBench& s) { s.Add("进户二线", "P1"); }, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        LabBench s;
        s.Source("电源1", 3, 0);
        s.Resistor("R0", 10);
        k.build(s);
        // The name is read back from the scene because the ideal ammeter case renames its part,
        // and wires find their ends by name. It relies on the build step adding the tested part
        // last.
        const std::string p = LabScene.components.Last().name;
        s.Wires({"电源1∧", "R0∧", "R0∨"});
        s.Wire("R0∨", p + "∧");
        s.Wire(p + "∨", "电源1∨");
        s.Run();
        EXPECT_NEAR(k.current, LabBench::R("电源1").Current, 1e-12);
    }
}

TEST(LabKinds, DryCellsAndAccumulatorsIgnoreTheVoltageDouble) {
    struct Case {
        int setting;
        double emf;
    };
    // Into 1 Ω without internal resistance the current in amperes equals the EMF in volts.
    // Settings 1 and 3 give 1.5 V per cell, 5 and 7 give 2 V and 6 V, while 0 and 8 lie outside
    // the battery settings and keep the 9 V passed in.
    for (const Case& k : {Case{3, 4.5}, Case{1, 1.5}, Case{5, 2}, Case{7, 6}, Case{0, 9}, Case{8, 9}}) {
        LabBench s;
        s.Resistor("R1", 1);
        s.Source("电源1", 9, 0, k.setting);
        s.Wires({"电源1∧", "R1∧", "R1∨", "电源1∨"});
        s.Run();
        EXPECT_NEAR(k.emf, LabBench::R("R1").Current, 1e-12) << k.setting;
    }
}

TEST(LabKinds, LampLooksBellAndMotor) {
    const struct {
        double volts;
        // A look of -1 is only this table's mark for a lamp that must burn out; it is not a value
        // the analysis reports.
        int look;
    } lamps[] = {{1.5, 0}, {1.6, 1}, {3.0, 1}, {3.1, 2}, {4.5, 2},
                 {4.6, 3}, {6.6, 3}, {6.7, 4}, {7.2, 4}, {7.3, -1}};
    for (const auto& k : lamps) {
        LabBench s;
        // With a 6 V rating the looks change above 1.5, 3.0, 4.5 and 6.6 V, which are 0.25, 0.5,
        // 0.75 and 1.1 times the rating. Each bound still belongs to the dimmer look. Above 7.2 V,
        // 1.2 times the rating, the filament burns.
        s.Lamp("电灯1", 12, 6);
        Across(s, "电灯1", k.volts);
        s.Run();
        SCOPED_TRACE(k.volts);
        if (k.look < 0) {
            // Burning is written back into the scene as setting 7, so a run can change the part
            // itself and not just its results. The burnt lamp then reports the dark look 0.
            EXPECT_EQ(7, LabBench::C("电灯1").setting);
            EXPECT_EQ(0, LabBench::R("电灯1").LampLook);
        } else {
            EXPECT_EQ(0, LabBench::C("电灯1").setting);
            EXPECT_EQ(k.look, LabBench::R("电灯1").LampLook);
        }
    }
    // For a bell rated 6 V the threshold is inclusive: 4.0 V rings it and 3.9999 V does not.
    for (const auto& [volts, rings] : {std::pair{4.0, 1}, std::pair{3.9999, 0}, std::pair{0.0, 0}}) {
        LabBench s;
        Component& bell = s.Add("电铃", "电铃1");
        bell.resistance = 20;
        bell.ratedVoltage = 6;
        Across(s, "电铃1", volts);
        s.Run();
        EXPECT_EQ(rings, LabBench::R("电铃1").Ringing) << volts;
        // The lab-wide flag has to agree with the result of the only bell on the bench.
        EXPECT_EQ(rings, LabBellRinging) << volts;
    }
    const struct {
        double volts;
        int speed, direction;
    } motors[] = {{2.0, 1, 1}, {2.1, 2, 1}, {4.0, 2, 1}, {4.1, 3, 1}, {-4.1, 3, -1}, {0, 0, 0}};
    // Speed follows the size of the voltage and direction its sign, so 4.1 V and -4.1 V both give
    // speed 3. The bounds 2.0 and 4.0 V belong to the slower step, and at 0 V both values are 0.
    for (const auto& k : motors) {
        LabBench s;
        Component& m = s.Add("电动机", "电动机1");
        m.ratedVoltage = 6;
        m.extra = 3;
        m.resistance = 12;
        // The frame is set before the run to show that analysing neither resets nor advances the
        // animation.
        m.results.MotorFrame = 18;
        Across(s, "电动机1", k.volts);
        s.Run();
        SCOPED_TRACE(k.volts);
        EXPECT_EQ(k.speed, LabBench::R("电动机1").MotorSpeed);
        EXPECT_EQ(k.direction, LabBench::R("电动机1").MotorDirection);
        EXPECT_EQ(18, LabBench::R("电动机1").MotorFrame);
    }
    // A rating changed to 12 V at 3 W: the motor runs as 48 Ω and its resistance is mended.
    LabBench s;
    Component& m = s.Add("电动机", "电动机1");
    m.ratedVoltage = 12;
    m.extra = 3;
    m.resistance = 12;
    Across(s, "电动机1", 6);
    s.Run();
    // The value is 12² / 3 = 48, which a double holds exactly, so equality is checked without a
    // tolerance. The current is then 6 / 48 = 0.125 A; the old 12 Ω would have given 0.5 A.
    EXPECT_EQ(48.0, LabBench::C("电动机1").resistance);
    EXPECT_NEAR(0.125, LabBench::R("电动机1").Current, 1e-12);
}

// A part the analysis writes nothing on (a switch) keeps no stale result: every field is cleared
// but the animation's frame.
TEST(LabKinds, EveryResultIsClearedButTheMotorFrame) {
    LabBench s;
    Component& sw = s.Add("开关", "开关1");
    // Filling the raw bytes makes fields non-zero without naming them, so a newly added field is
    // covered too. This works only while the result struct holds plain values, and the frame must
    // be set afterwards or the fill would overwrite it.
    std::memset(static_cast<void*>(&sw.results), 0x11, sizeof sw.results);
    sw.results.MotorFrame = 17;
    s.Run();
    AnalysisResult expected;
    expected.MotorFrame = 17;
    EXPECT_TRUE(expected == LabBench::R("开关1"));
}

TEST(LabKinds, RobustAgainstDamagedValues) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    // Besides the non-finite values, the list has a negative, a zero that could end up as a
    // divisor, and magnitudes whose squares overflow a double.
    for (double bad : {nan, inf, -inf, -5.0, 1e300, -1e300, 0.0}) {
        LabBench s;
        s.Source("电源1", bad, bad);
        s.Lamp("电灯1", bad, bad);
        s.Ammeter("电流表1", bad, bad);
        s.Voltmeter("电压表1", bad, bad, "压表双");
        s.Rheostat("变阻器1", bad, -4);
        Component& t = s.Add("温变电灯", "温变电灯1");
        t.extra = bad;
        t.ratedVoltage = bad;
        t.resistance = bad;
        Component& m = s.Add("电动机", "电动机1");
        m.ratedVoltage = bad;
        m.extra = bad;
        Component& b = s.Add("电阻测试", "电阻测试1");
        b.voltage = bad;
        b.ratedCurrent = bad;
        b.ratedVoltage = bad;
        Component& f = s.Add("电热烧瓶", "电热烧瓶1");
        f.resistance = bad;
        f.extra = bad;
        s.Multimeter(99, -3);
        // The parts form one ring, with the voltmeter across the source. The last two wires lead
        // to a part that does not exist and to an empty name, and neither may upset the analysis.
        s.Wires({"电源1∧",     "电灯1∧",
                 "电灯1∨",     "电流表1∧",
                 "电流表1∨",   "变阻器1左∧",
                 "变阻器1右∨", "温变电灯1∧",
                 "温变电灯1∨", "电动机1∧",
                 "电动机1∨",   "电阻测试1∧",
                 "电阻测试1∨", "电热烧瓶1∧",
                 "电热烧瓶1∨", "电源1∨",
                 "电压表1∧",   "电源1∧",
                 "电压表1∨",   "电源1∨",
                 "多用表1∧",   "电灯1∨",
                 "多用表1∨",   "不存在1∧",
                 "电灯1∨",     ""});
        s.Run();
        SCOPED_TRACE(bad);
        for (const Component& c : LabScene.components) {
            const AnalysisResult& r = c.results;
            for (double v :
                 {r.TermVoltage, r.Current, r.Power, r.Deflection, r.MeterValue, r.FilamentTemperature})
                EXPECT_TRUE(std::isfinite(v)) << c.name;
            // Needle and text are asked for meters only. The text has no expected value here; the
            // call just has to return for such input.
            if (IsLabMeter(c)) {
                EXPECT_TRUE(std::isfinite(MeterNeedleAngle(c)));
                (void)MeterReadingText(c);
            }
        }
        EXPECT_EQ(0, AnalysisBusy);
    }
}

// Every result field, which must stay finite.
std::vector<double> ResultValues(const AnalysisResult& r) {
    // The list is kept by hand: a floating-point field added to the results must be added here
    // too, or the overflow test will not look at it.
    return {r.TermVoltage, r.Current,    r.TermVoltage2, r.Current2,
            r.Power,       r.Deflection, r.MeterValue,   r.FilamentTemperature};
}

TEST(LabKinds, OverflowingDerivedValuesAreANumericalFailure) {
    const std::string failure = "电路参数异常，程序无法分析此回路。";
    // Expected for the rheostats: such a resistance counts as open, not as a failure. The 1e308 Ω
    // case matters because 1e308 times 100 no longer fits a double, although the section at
    // position 100 is just 1e308 Ω.
    const std::string open = "电路没有形成闭合回路，电路中没有电流。";
    struct Case {
        const char* what;
        std::function<void(LabBench&)> build;  // a part between "P∧" and "P∨", the names it uses
        const char* part;
        std::string prompt;
    };
    const Case cases[] = {
        {"a motor whose rated voltage squared over its rated power overflows",
         [](LabBench& s) {
             Component& m = s.Add("电动机", "电动机1");
             // The square is 1e400, beyond the largest double of about 1.8e308, although both
             // ratings are finite by themselves.
             m.ratedVoltage = 1e200;
             m.extra = 0.5;
             m.resistance = 12;
         },
         "电动机1", failure},
        {"a wire on the bench whose length over its cross-section overflows",
         [](LabBench& s) {
             Component& b = s.Add("电阻测试", "电阻测试1");
             b.voltage = 1;
             b.ratedVoltage = 1e308;
             b.ratedCurrent = 2e-7;
             b.resistance = 3;
         },
         "电阻测试1", failure},
        {"a 1e200 V source whose power overflows",
         [](LabBench& s) {
             // Index 1 is the source, which the loop adds before calling the build step. The
             // current of about 9e198 A still fits a double; only the power overflows.
             LabScene.components[1].voltage = 1e200;
             s.Resistor("电阻1", 10);
         },
         "电阻1", failure},
        {"a voltmeter whose deflection overflows (1e302 V on a range of 2e-7 V)",
         [](LabBench& s) {
             LabScene.components[1].voltage = 1e302;
             // The 1e300 Ω meter draws about 100 A, so current and power stay finite. Only 1e302 /
             // 2e-7 = 5e308 is too large.
             s.Voltmeter("电压表1", 1e300, 2e-7);
         },
         "电压表1", failure},
        {"a 1e308 Ω rheostat at 100 is open, like one of 1e300 Ω",
         [](LabBench& s) { s.Rheostat("变阻器1", 1e308, 100); }, "变阻器1", open},
        {"a 1e300 Ω rheostat at 100", [](LabBench& s) { s.Rheostat("变阻器1", 1e300, 100); }, "变阻器1",
         open},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        LabBench s;
        s.Source("电源1", 6, 1);
        k.build(s);
        const std::string part = k.part;
        const bool rheostat = part == "变阻器1";
        s.Wires({"电源1∧", (part + (rheostat ? "左∧" : "∧")).c_str(),
                 (part + (rheostat ? "右∨" : "∨")).c_str(), "电源1∨"});
        const Scene before = LabScene;
        s.Run();
        EXPECT_EQ(k.prompt, LabPromptText);
        EXPECT_EQ(0, LabBench::R("电源1").SourceShorted);
        for (const Component& c : LabScene.components)
            for (double v : ResultValues(c.results)) {
                EXPECT_TRUE(std::isfinite(v)) << c.name;
                if (k.prompt == failure) {
                    // A failure discards the whole round: no part may keep a value, not even one
                    // that came out finite.
                    EXPECT_EQ(0.0, v) << c.name;
                }
            }
        // The analysis writes nothing into the scene here (results are not scene data).
        Scene after = LabScene;
        // Results are expected to differ after a run, so the old ones are copied over the new
        // before the scenes are compared. What is left is the data a failed or open circuit must
        // not alter.
        for (int i = 1; i <= after.components.Count(); ++i)
            after.components[i].results = before.components[i].results;
        EXPECT_TRUE(before == after);
    }
}

TEST(LabKinds, EmptyLab) {
    LabBench s;
    int redraws = 0, lastReadings = -1;
    auto saved = TheLabPort.redrawLab;
    // The hook captures local variables by reference, so it has to be taken out of the global port
    // before this test ends.
    TheLabPort.redrawLab = [&](int readings) {
        ++redraws;
        lastReadings = readings;
    };
    auto savedAnalyse = TheLabPort.analyse;
    InstallLabAnalysisPort();
    TheLabPort.analyse();  // the port reaches AnalyseCircuit
    TheLabPort.analyse = savedAnalyse;
    TheLabPort.redrawLab = saved;
    EXPECT_EQ("", LabPromptText);
    EXPECT_EQ(0, LabPowered);
    EXPECT_EQ(0, LabBellRinging);
    EXPECT_EQ(0, AnalysisBusy);
    // Even without parts the run asks for exactly one redraw, with 1 as its argument.
    EXPECT_EQ(1, redraws);
    EXPECT_EQ(1, lastReadings);
}

TEST(LabKinds, BurntSelectedLampRefreshesThePanel) {
    LabBench s;
    // The lamp is added before the source and so has index 1, the selected one. 6 V is above 1.2 ×
    // 2.5 = 3 V and burns it in the first run; in the second it is already open.
    s.Lamp("电灯1", 10, 2.5);
    Across(s, "电灯1", 6);
    LabSelectedComponent = 1;
    std::vector<std::pair<int, int>> shown;
    auto saved = TheLabPort.showComponentProperties;
    TheLabPort.showComponentProperties = [&](Editor mode, int index) {
        shown.emplace_back(EditorNumber(mode), index);
    };
    AnalyseCircuit();
    AnalyseCircuit();  // nothing changes the second time
    // The hook is restored before the ASSERT below, which leaves the test on failure and would
    // otherwise keep a hook pointing at dead locals.
    TheLabPort.showComponentProperties = saved;
    EXPECT_EQ(7, LabBench::C("电灯1").setting);
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(std::make_pair(1, 1), shown[0]);
}

}  // namespace
