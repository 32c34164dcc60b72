// The heating flask, the powered-time clock and which terminals count as wired.
#include "analysis/flask_heating.h"
#include "analysis/lab_fixture_test.h"
#include "analysis/lab_terminals.h"

namespace {

void FlaskCircuit(LabBench& s, int switchClosed) {
    s.Source("电源1", 6, 0);
    s.Ammeter("理想电流表1", 0, 3);
    s.Switch("K1", switchClosed);
    Component& f1 = s.Add("电热烧瓶", "电热烧瓶1");
    f1.resistance = 5;
    f1.extra = 20;
    s.Wires({"电源1∧", "理想电流表1∧", "理想电流表1∨", "K1∧", "K1∨", "电热烧瓶1∧", "电热烧瓶1∨", "电源1∨"});
}

TEST(LabFlask, HeatsByJouleHeatingAndCoolsAtOnceWhenUnpowered) {
    LabBench s;
    FlaskCircuit(s, 1);
    s.Run();
    EXPECT_NEAR(1.2, LabBench::R("理想电流表1").MeterValue, 1e-12);
    EXPECT_NEAR(7.2, LabBench::R("电热烧瓶1").Power, 1e-12);
    EXPECT_EQ(1, LabPowered);
    EXPECT_EQ(0, PoweredTimeMs);
    // 600 ticks of 100 ms make 60 s, so 7.2 W delivers 432 J. The expected rise of 4.1142857
    // degrees is 432 / 105, that is 105 J per degree.
    for (int i = 0; i < 600; ++i) EXPECT_EQ(1, HeatLabFlasks(100));
    EXPECT_NEAR(24.1142857, LabBench::C("电热烧瓶1").extra, 1e-7);
    EXPECT_EQ(60000, PoweredTimeMs);
    // A new analysis while powered keeps the temperature and the clock.
    s.Run();
    EXPECT_NEAR(24.1142857, LabBench::C("电热烧瓶1").extra, 1e-7);
    EXPECT_EQ(60000, PoweredTimeMs);
    // Frozen: the ticks change nothing.
    ClockFrozen = 1;
    EXPECT_EQ(0, HeatLabFlasks(100));
    EXPECT_EQ(60000, PoweredTimeMs);
    ClockFrozen = 0;
    // Busy: the ticks change nothing either.
    AnalysisBusy = 1;
    EXPECT_EQ(0, HeatLabFlasks(100));
    // The bench does not reset this flag; left at 1 it would keep the ticks below, and those of
    // later tests, from heating.
    AnalysisBusy = 0;
    // Opened: back to 20 °C, unpowered; closed again: the clock starts from 0.
    LabBench::C("K1").setting = 0;
    s.Run();
    EXPECT_EQ(20.0, LabBench::C("电热烧瓶1").extra);
    EXPECT_EQ(0, LabPowered);
    EXPECT_EQ(0, HeatLabFlasks(100));
    LabBench::C("K1").setting = 1;
    s.Run();
    EXPECT_EQ(0, PoweredTimeMs);
}

TEST(LabFlask, SeriesFlasksWarmByTheirResistanceAndStopAtTheTop) {
    LabBench s;
    s.Source("电源1", 15, 0);
    s.Add("电热烧瓶", "电热烧瓶1").resistance = 5;
    s.Add("电热烧瓶", "电热烧瓶2").resistance = 10;
    LabBench::C("电热烧瓶2").extra = 200;  // damaged file: clamped into the thermometer
    s.Wires({"电源1∧", "电热烧瓶1∧", "电热烧瓶1∨", "电热烧瓶2∧", "电热烧瓶2∨", "电源1∨"});
    s.Run();
    EXPECT_EQ(80.0, LabBench::C("电热烧瓶2").extra);
    // Both flasks must start level at 20 for the comparison of their rises.
    LabBench::C("电热烧瓶2").extra = 20;
    HeatLabFlasks(1000);
    // 15 V over 5 + 10 Ω gives 1 A, hence 5 W and 10 W: in the same second the second flask rises
    // twice as far.
    EXPECT_NEAR(2 * (LabBench::C("电热烧瓶1").extra - 20), LabBench::C("电热烧瓶2").extra - 20, 1e-12);
    // An hour at 5 W is 18000 J, about 171 degrees at 105 J per degree, so even the slower flask
    // reaches the 80 degree limit.
    HeatLabFlasks(3600 * 1000);
    EXPECT_EQ(80.0, LabBench::C("电热烧瓶1").extra);
    EXPECT_EQ(80.0, LabBench::C("电热烧瓶2").extra);
}

TEST(LabTerminals, IsTerminalWired) {
    struct Case {
        const char* end;
        const char* name;
        int wired;
    };
    // What follows the component's name must be the terminal sign alone: 电灯12∧ does not count for
    // 电灯1, nor 变阻器1左∧ for 变阻器1. An empty name is never wired, even though the other end of each
    // wire here is empty.
    const Case cases[] = {
        {"电灯1∨", "电灯1", 1},     {"电灯12∧", "电灯1", 0},    {"变阻器1左∧", "变阻器1", 0},
        {"多用表1∧", "多用表1", 1}, {"流表双1∧", "流表双1", 1}, {"电灯1∨", "", 0},
    };
    for (const Case& k : cases) {
        // A fresh bench per case clears the previous wire. No component is added, so the answer
        // comes from the wires alone.
        LabBench s;
        s.Wire("", k.end);
        EXPECT_EQ(k.wired, IsTerminalWired(k.name)) << k.end << " " << k.name;
    }
}

TEST(LabTerminals, ProbeJointsPutTheMultimeterAcrossAPart) {
    LabBench s;
    s.Source("电源1", 3, 0);
    s.Lamp("电灯1", 10, 6);
    s.Multimeter(11);  // 5 V
    s.Wires({"电源1∧", "电灯1∧", "电灯1∨", "电源1∨", "多用表1∧", "电灯1∧", "多用表1∨", "电灯1∨"});
    s.Run();
    EXPECT_NEAR(3.0, LabBench::R("多用表1").MeterValue, 1e-12);
    // The joint between the two probes joins them.
    LabScene.wires.Clear();
    s.Wires({"电源1∧", "电灯1∧", "电灯1∨", "电源1∨", "多用表1∧", "多用表1∨"});
    s.Run();
    EXPECT_EQ(0.0, LabBench::R("多用表1").MeterValue);
    LabTerminalTable table;
    BuildLabTerminalTable(LabScene.components, LabScene.wires, table);
    // Three parts with two terminals each; the three wires add joins, not terminals.
    EXPECT_EQ(6, table.Size());
    EXPECT_EQ(3, table.wireJoins.size());
    // Parts count from 1 in the order added, so 3 is the multimeter, and its probe joint, laid
    // last, is the last join.
    EXPECT_EQ(std::make_pair(table.Terminal(3, 0), table.Terminal(3, 1)), table.wireJoins.back());
}

}  // namespace
