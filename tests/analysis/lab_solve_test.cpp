// Linear circuits against numbers computed by an independent circuit simulator, and the
// ideal elements and the temperature lamp against closed forms.
#include <cmath>

#include "analysis/lab_fixture_test.h"

namespace {

// Builds small circuits part by part on a bench, joins their terminals with wires, runs the solve
// and compares the readings with known figures. Parts are placed and wired before Run; afterwards
// the readings are looked up by part name. The list given to Wires is flat and pairs its terminals
// two by two. The last test goes past the bench and hands branches straight to the network solver.
TEST(LabSolve, FrozenOracleCases) {
    {  // series: two dry cells, ideal ammeter, 10 Ω lamp
        LabBench s;
        // An emf of 0 with a count of 2 gives two cells of 1.5 V, and the 0.5 Ω covers the whole
        // source: 3 / (10 + 0.5) = 0.2857 A.
        s.Source("电源1", 0, 0.5, 2);
        s.Ammeter("理想电流表1", 0, 3);
        s.Lamp("电灯1", 10, 6);
        s.Wires({"电源1∧", "理想电流表1∧", "理想电流表1∨", "电灯1∧", "电灯1∨", "电源1∨"});
        s.Run();
        ExpectRel(0.2857142857, LabBench::R("理想电流表1").Current);
        ExpectRel(2.857142857, LabBench::R("电灯1").TermVoltage);
        ExpectRel(0.2857142857, LabBench::R("电源1").Current);
    }
    {  // divider: rheostat at 70 with a lamp and a voltmeter across its lower part
        LabBench s;
        s.Source("电源1", 0, 1, 3);
        s.Ammeter("电流表1", 0.1, 3);
        // At 70 the 20 Ω split into 14 Ω and 6 Ω. The 6 Ω, the lamp's 12 Ω and the meter's 15000 Ω
        // in parallel make 3.9989 Ω, so 4.5 V drive 4.5 / (1 + 0.1 + 14 + 3.9989) = 0.2356 A.
        s.Rheostat("变阻器1", 20, 70);
        s.Lamp("电灯1", 12, 6);
        s.Voltmeter("电压表1", 15000, 3);
        s.Wires({"电源1∧", "电流表1∧", "电流表1∨", "变阻器1左∧", "变阻器1右∧", "电灯1∧", "电灯1∨",
                 "变阻器1右∨", "变阻器1左∨", "电压表1∧", "电压表1∨", "变阻器1右∨", "变阻器1右∨", "电源1∨"});
        s.Run();
        ExpectRel(0.94220974008, LabBench::R("电压表1").TermVoltage);
        ExpectRel(0.235615249, LabBench::R("电流表1").Current);
        ExpectRel(14.0 * 0.235615249, LabBench::R("变阻器1").TermVoltage);
        // Current2 is the current in the 6 Ω part alone, while TermVoltage above is the drop over
        // the 14 Ω part.
        ExpectRel(0.94220974008 / 6, LabBench::R("变阻器1").Current2);
    }
    {  // bridge with a 100 Ω galvanometer
        LabBench s;
        s.Source("电源1", 6, 0.5);
        s.Resistor("R1", 10);
        s.Resistor("R2", 20);
        s.Resistor("R3", 30);
        s.Resistor("R4", 40);
        s.Ammeter("G1", 100, 0.003, "流计单");
        s.Wires({"电源1∧", "R1∧", "电源1∧", "R3∧", "R1∨", "R2∧", "R3∨", "R4∧", "R2∨", "电源1∨", "R4∨",
                 "电源1∨", "R1∨", "G1∧", "G1∨", "R3∨"});
        s.Run();
        ExpectRel(3.8767843727, LabBench::R("R2").TermVoltage);
        ExpectRel(3.4259954921, LabBench::R("R4").TermVoltage);
        ExpectRel(4.5078888054e-3, LabBench::R("G1").Current);
        ExpectRel(0.2794891059, LabBench::R("电源1").Current);
        // The middles stand 3.8768 − 3.4260 = 0.4508 V apart, which drives 4.5 mA through 100 Ω,
        // above the 3 mA range.
        EXPECT_EQ(1, LabBench::R("G1").OverRange);
    }
    {  // a voltmeter loading a divider
        LabBench s;
        s.Source("电源1", 6, 0);
        s.Resistor("R1", 10000);
        s.Resistor("R2", 10000);
        s.Voltmeter("V1", 10000, 15);
        s.Wires({"电源1∧", "R1∧", "R1∨", "R2∧", "R2∨", "电源1∨", "V1∧", "R2∧", "V1∨", "R2∨"});
        s.Run();
        // The meter's own 10 kΩ beside R2 makes 5 kΩ, so it reads 6 · 5 / 15 = 2 V instead of the
        // unloaded 3 V.
        ExpectRel(2.0, LabBench::R("V1").MeterValue, 1e-12);
    }
}

TEST(LabSolve, IdealAmmetersShareAndWiresBypassThem) {
    struct Case {
        bool wireAcross;
        double each, series;
    };
    for (const Case& k : {Case{false, 0.3, 0.6}, Case{true, 0.0, 0.6}}) {
        LabBench s;
        s.Source("电源1", 6, 0);
        s.Ammeter("理想电流表1", 0, 3);
        s.Ammeter("理想电流表2", 0, 3);
        s.Ammeter("理想电流表3", 0, 3);
        s.Lamp("电灯1", 10, 6);
        s.Wires({"电源1∧", "理想电流表3∧", "理想电流表3∨", "理想电流表1∧", "理想电流表3∨", "理想电流表2∧",
                 "理想电流表1∨", "电灯1∧", "理想电流表2∨", "电灯1∧", "电灯1∨", "电源1∨"});
        // Meters 1 and 2 share both end points, so one wire bypasses both, while meter 3 still
        // carries 6 / 10 = 0.6 A. The lamp stays in the loop, hence no short is reported.
        if (k.wireAcross) s.Wire("理想电流表1∧", "理想电流表1∨");
        s.Run();
        EXPECT_NEAR(k.each, LabBench::R("理想电流表1").Current, 1e-12);
        EXPECT_NEAR(k.each, LabBench::R("理想电流表2").Current, 1e-12);
        EXPECT_NEAR(k.series, LabBench::R("理想电流表3").Current, 1e-12);
        EXPECT_EQ(0, LabBench::R("电源1").SourceShorted);
    }
}

TEST(LabSolve, IdealVoltmeterInSeriesReadsTheSourceAndAcrossIslandsZero) {
    LabBench s;
    s.Source("电源1", 4.5, 0);
    s.Voltmeter("理想电压表1", 0, 15);
    s.Lamp("电灯1", 10, 6);
    s.Voltmeter("理想电压表2", 0, 15);
    s.Resistor("R9", 5);  // an island of its own
    s.Wires({"电源1∧", "理想电压表1∧", "理想电压表1∨", "电灯1∧", "电灯1∨", "电源1∨", "理想电压表2∧", "电源1∧",
             "理想电压表2∨", "R9∧"});
    s.Run();
    // No current flows, so the lamp drops nothing and the series meter has the whole 4.5 V across
    // it.
    ExpectRel(4.5, LabBench::R("理想电压表1").MeterValue);
    // Nothing else ties R9 to the source, so the voltage between the two islands has no defined
    // value; the rule is an exact 0.
    EXPECT_EQ(0.0, LabBench::R("理想电压表2").MeterValue);
    EXPECT_EQ(0.0, LabBench::R("R9").Current);
    EXPECT_EQ(0.0, LabBench::R("电灯1").Current);
    EXPECT_EQ("电路没有形成闭合回路，电路中没有电流。", LabPromptText);
}

// R1 and R2 form a closed ring with the meter across R1, but there is no source. The zeros must be
// exact, and unlike the open circuit with a source, this gives no prompt.
TEST(LabSolve, FloatingPartsCarryNothing) {
    LabBench s;
    s.Resistor("R1", 10);
    s.Resistor("R2", 20);
    s.Voltmeter("V1", 1000, 3);
    s.Wires({"R1∨", "R2∧", "R2∨", "R1∧", "V1∧", "R1∧", "V1∨", "R1∨"});
    s.Run();
    for (const char* name : {"R1", "R2", "V1"}) {
        EXPECT_EQ(0.0, LabBench::R(name).Current) << name;
        EXPECT_EQ(0.0, LabBench::R(name).TermVoltage) << name;
    }
    EXPECT_EQ("", LabPromptText);
}

TEST(LabSolve, TemperatureLampSettlesExactly) {
    struct Case {
        double emf, seriesR;
        double rStar, current;
    };
    // The figures satisfy R = 10 + 10 · P / 1.8, where 1.8 W is the power at the rated 6 V and 20
    // Ω. At 3 V, P = 9 / R gives R² − 10 R − 50 = 0, so R = 5 + √75 = 13.660254.
    const Case cases[] = {
        {6, 0, 20, 0.3},
        {3, 0, 13.660254038, 3 / 13.660254038},
        {6, 10, 14.811943041, 0.241819030},
    };
    for (const Case& k : cases) {
        LabBench s;
        s.Source("电源1", k.emf, 0);
        Component& lamp = s.Add("温变电灯", "温变电灯1");
        lamp.extra = 10;
        lamp.resistance = 10;
        lamp.ratedVoltage = 6;
        if (k.seriesR > 0) {
            s.Resistor("R1", k.seriesR);
            s.Wires({"电源1∧", "R1∧", "R1∨", "温变电灯1∧", "温变电灯1∨", "电源1∨"});
        } else {
            s.Wires({"电源1∧", "温变电灯1∧", "温变电灯1∨", "电源1∨"});
        }
        s.Run();
        ExpectRel(k.rStar, LabBench::C("温变电灯1").resistance, 1e-9);
        ExpectRel(k.current, LabBench::R("温变电灯1").Current, 1e-8);
        if (k.emf == 6 && k.seriesR == 0) {
            EXPECT_NEAR(2500, LabBench::R("温变电灯1").FilamentTemperature, 1e-6);
        }
        EXPECT_EQ(1, LabHasTemperatureLamp);
    }
    // Open: back to its cold resistance at room temperature.
    LabBench s;
    s.Source("电源1", 6, 0);
    Component& lamp = s.Add("温变电灯", "温变电灯1");
    lamp.extra = 10;
    // Differs from the cold 10 Ω held in extra, so a run that merely left the resistance alone
    // would fail the check.
    lamp.resistance = 17;
    lamp.ratedVoltage = 6;
    s.Switch("K1", 0);
    s.Wires({"电源1∧", "K1∧", "K1∨", "温变电灯1∧", "温变电灯1∨", "电源1∨"});
    s.Run();
    EXPECT_EQ(10.0, LabBench::C("温变电灯1").resistance);
    EXPECT_EQ(20.0, LabBench::R("温变电灯1").FilamentTemperature);
}

TEST(LabSolve, TemperatureLampWithBothEndsInOnePointIsSolved) {
    // The cases keep raw pointers into this string, so it has to outlive them.
    const std::string shorted = "电源短路：电源两极之间被直接短接，中间没有用电器，电流过大，会损坏电源！";
    struct Case {
        const char* what;
        bool source, sourceWired, diode;
        const char* prompt;
        double sourceCurrent;
    };
    const Case cases[] = {
        {"a lone lamp with a wire from one end to the other", false, false, false, "", 0},
        {"a real source shorted by a wire, the lamp's ends wired together", true, true, false,
         shorted.c_str(), 4},
        {"a diode that conducts from round 2 on shorts the source and the lamp", true, false, true,
         shorted.c_str(), 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        LabBench s;
        Component& lamp = s.Add("温变电灯", "温变电灯1");
        lamp.extra = 10;
        lamp.resistance = 17;  // a stale present resistance
        lamp.ratedVoltage = 6;
        if (k.source) s.Source("电源1", 4, 1);
        if (k.diode) {
            s.Diode("二极管1");
            s.Wires({"电源1∧", "温变电灯1∧", "温变电灯1∨", "电源1∨", "二极管1∧", "温变电灯1∧", "二极管1∨",
                     "温变电灯1∨"});
        } else {
            s.Wire("温变电灯1∧", "温变电灯1∨");
            if (k.sourceWired) s.Wire("电源1∧", "电源1∨");
        }
        s.Run();
        EXPECT_EQ(k.prompt, LabPromptText);
        EXPECT_EQ(10.0, LabBench::C("温变电灯1").resistance);
        EXPECT_EQ(20.0, LabBench::R("温变电灯1").FilamentTemperature);
        // The joined ends have no voltage between them, so the lamp carries nothing. The source's
        // 4 V over its own 1 Ω give the 4 A, which flow through the diode where there is one.
        EXPECT_EQ(0.0, LabBench::R("温变电灯1").Current);
        if (k.source) {
            EXPECT_EQ(1, LabBench::R("电源1").SourceShorted);
            ExpectRel(k.sourceCurrent, LabBench::R("电源1").Current, 1e-12);
        }
        if (k.diode) {
            EXPECT_EQ(1, LabBench::R("二极管1").DiodeConducting);
            ExpectRel(k.sourceCurrent, LabBench::R("二极管1").Current, 1e-12);
        }
    }
}

}  // namespace

// A current beyond the numbers fails the solve, whether its branch's own voltage gives it or the
// balance of its node sums it from others: an ideal 1e302 V source, once with a branch of
// 1.5e-7 Ω from its top to a node held apart (on no closed path, whose current the balance would
// otherwise set to 0), once with two of 1e-6 Ω across it (each carries 1e308, the source their sum).
TEST(LabSolve, CurrentsBeyondTheNumbersFailTheSolve) {
    const NodalBranch source{NodalBranchType::Source, 1, 0, 1e302, 0, 1, 0};
    const NodalBranch resistor{NodalBranchType::Resistor, 1, 0, 1e-6, 0, 1, 0};
    // 1e302 / 1.5e-7 is about 6.7e308, above the largest double of about 1.8e308.
    const NodalBranch apart{NodalBranchType::Resistor, 1, 2, 1.5e-7, 0, 1, 0};
    // In the second case each resistor's 1e308 still fits and only the sum of 2e308 overflows, so
    // testing each quotient alone would not be enough.
    const std::vector<std::vector<NodalBranch>> cases = {{source, apart}, {source, resistor, resistor}};
    for (const auto& branches : cases) {
        NodalNetwork net;
        net.nodeCount = 3;
        // Nodes 0 and 2 are held, which leaves node 1 as the one unknown.
        net.grounded = {1, 0, 1};
        net.branches = branches;
        NodalSolution out;
        EXPECT_EQ(0, SolveLabNetwork(net, out)) << branches.size() << " branches";
        EXPECT_EQ(0, out.ok);
        // The same with a source of 6 V is solved.
        net.branches[0].value = 6;
        // The same resistances now give 4e7 A and 1.2e7 A, so it is the size of the current that
        // fails the solve, not the shape of the network.
        EXPECT_EQ(1, SolveLabNetwork(net, out)) << branches.size() << " branches";
    }
}
