// The discrete states settled in rounds (diodes, burnt lamps) and the topology tests for
// short circuits and loops of ideal sources.
#include "analysis/lab_fixture_test.h"
#include "analysis/lab_results.h"

namespace {

// The label matters because the burn-out and bridging prompts name a lamp by it: "L1" appears in
// the expected texts as 电灯L1, while lookups still go by `name`.
void LabelledLamp(LabBench& s, const std::string& name, const std::string& label, double r, double rated) {
    s.Lamp(name, r, rated);
    LabBench::C(name).label = label;
}

// Burning out is settled in rounds: one lamp above 1.2 times its rated voltage goes, the circuit
// is solved again, and only then is the next one judged. Burning every overloaded lamp at once
// would fail the series case, where losing the first lamp takes the voltage off the second.
TEST(LabSettle, LampsBurnOneByOneByLargestRatio) {
    struct Case {
        const char* what;
        bool parallel;
        double emf, r, rated2;
        // A setting of 7 is a burnt lamp and 0 a whole one; `look2` is the second lamp's
        // appearance, 0 when it carries no current.
        int state1, state2, look2;
        const char* prompt;
    };
    // In series at 6.1 V each lamp gets 3.05 V, a ratio of 1.22; at 6.0 V it is 3 / 2.5 = 1.2, and
    // the limit must be exceeded, not met. In parallel two lamps make 5 Ω, so 8 V gives 8 · 5/6 =
    // 6.67 V, ratio 1.33; with one gone the other rises to 8 · 10/11 = 7.27 V, ratio 1.45, and
    // burns too. At 7.4 V the first has 6.17 / 5 = 1.23, and the survivor ends at 6.73 / 6.5 =
    // 1.03.
    const Case cases[] = {
        {"series 6.1 V: the first burns, which saves the second", false, 6.1, 0, 2.5, 7, 0, 0,
         "电路没有形成闭合回路，电路中没有电流。\r\n电灯L1两端电压超过额定电压的1.2倍，灯丝烧断了。"},
        {"series 6.0 V: exactly 1.2 burns nothing", false, 6.0, 0, 2.5, 0, 0, 4, "电路畅通，电路中有电流。"},
        {"parallel: both burn in turn", true, 8, 1, 5, 7, 7, 0,
         "电路没有形成闭合回路，电路中没有电流。\r\n电灯L1两端电压超过额定电压的1.2倍，灯丝烧断了。"},
        {"parallel: the second survives", true, 7.4, 1, 6.5, 7, 0, 3,
         "电路畅通，电路中有电流。\r\n电灯L1两端电压超过额定电压的1.2倍，灯丝烧断了。"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        LabBench s;
        s.Source("电源1", k.emf, k.r);
        const double r = k.parallel ? 10 : 8;
        LabelledLamp(s, "电灯1", "L1", r, k.parallel ? 5 : 2.5);
        LabelledLamp(s, "电灯2", "L2", r, k.rated2);
        if (k.parallel)
            s.Wires({"电源1∧", "电灯1∧", "电源1∧", "电灯2∧", "电灯1∨", "电源1∨", "电灯2∨", "电源1∨"});
        else
            s.Wires({"电源1∧", "电灯1∧", "电灯1∨", "电灯2∧", "电灯2∨", "电源1∨"});
        s.Run();
        EXPECT_EQ(k.state1, LabBench::C("电灯1").setting);
        EXPECT_EQ(k.state2, LabBench::C("电灯2").setting);
        EXPECT_EQ(k.look2, LabBench::R("电灯2").LampLook);
        // The text must be compared before the second run, which writes it anew without the burn
        // message.
        EXPECT_EQ(k.prompt, LabPromptText);
        // The burnt state is scene data: the next run keeps it and reports no new burn.
        s.Run();
        EXPECT_EQ(k.state1, LabBench::C("电灯1").setting);
        EXPECT_EQ(std::string::npos, LabPromptText.find("烧断"));
    }
}

TEST(LabSettle, EqualLampsTiedForBurningOutBurnTheFirstInListOrder) {
    // Two equal lamps in series have equal ratios in exact arithmetic, whatever their last bits:
    // the first in the list burns, whichever is listed first and whichever stands at "+".
    struct Case {
        double emf, internal, lamp, rated;
    };
    // The values divide unevenly on purpose, as in 3 · 13.7 / 27.7 = 1.48 V on a 1 V lamp, so
    // rounding may differ between the two lamps. Every row stays above the 1.2 limit, so one lamp
    // must burn.
    const Case cases[] = {{6, 0.5, 5, 1.5}, {3, 0.1, 2, 1}, {3, 0.1, 3, 1}, {3, 0, 5, 1}, {3, 0.3, 13.7, 1}};
    for (const Case& k : cases)
        for (bool swapList : {false, true})
            for (bool swapWiring : {false, true}) {
                SCOPED_TRACE(testing::Message() << k.emf << " V, r " << k.internal << ", " << k.lamp << " Ω"
                                                << (swapList ? ", 电灯2 listed first" : "")
                                                << (swapWiring ? ", 电灯2 at +" : ""));
                LabBench s;
                s.Source("电源1", k.emf, k.internal);
                s.Lamp(swapList ? "电灯2" : "电灯1", k.lamp, k.rated);
                s.Lamp(swapList ? "电灯1" : "电灯2", k.lamp, k.rated);
                if (swapWiring)
                    s.Wires({"电源1∧", "电灯2∧", "电灯2∨", "电灯1∧", "电灯1∨", "电源1∨"});
                else
                    s.Wires({"电源1∧", "电灯1∧", "电灯1∨", "电灯2∧", "电灯2∨", "电源1∨"});
                s.Run();
                // The lamps sit at 2 and 3 in the order they were added after the source, so
                // indexing by position checks list order whichever name comes first.
                EXPECT_EQ(7, LabScene.components[2].setting);
                EXPECT_EQ(0, LabScene.components[3].setting);
            }
}

// The diode's state depends on the circuit and the circuit on its state, so each row checks the
// settled state together with the current that follows from it.
TEST(LabSettle, DiodeConductsOneWayOnly) {
    struct Case {
        const char* what;
        bool reversed, parallelLamp, pinsJoined;
        int conducting;
        double current;
    };
    // Forwards there is no drop, so 6 V over 100 Ω gives 0.06 A. With its pins joined by a wire,
    // the diode has no voltage across it and counts as not conducting, although the circuit around
    // it carries current.
    const Case cases[] = {
        {"forward", false, false, false, 1, 0.06},
        {"reversed", true, false, false, 0, 0},
        {"reversed beside a lamp", true, true, false, 0, 0},
        {"pins joined", false, false, true, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        LabBench s;
        s.Source("电源1", 6, 0);
        s.Diode("二极管1");
        s.Resistor("R1", 100);
        const char* anode = k.reversed ? "二极管1∨" : "二极管1∧";
        const char* cathode = k.reversed ? "二极管1∧" : "二极管1∨";
        s.Wires({"电源1∧", anode, cathode, "R1∧", "R1∨", "电源1∨"});
        if (k.parallelLamp) {
            s.Lamp("电灯1", 10, 6);
            s.Wires({"电灯1∧", anode, "电灯1∨", cathode});
        }
        if (k.pinsJoined) s.Wire("二极管1∧", "二极管1∨");
        s.Run();
        EXPECT_EQ(k.conducting, LabBench::R("二极管1").DiodeConducting);
        EXPECT_EQ(k.conducting, LabBench::R("二极管1").DiodeLit);
        ExpectRel(k.current, LabBench::R("二极管1").Current, 1e-9);
        // The blocked diode leaves the lamp as the only path, so its 10 Ω stands in series with
        // R1: 6 / 110 A.
        if (k.parallelLamp) {
            ExpectRel(6.0 / 110, LabBench::R("电灯1").Current, 1e-9);
        }
    }
}

// The meter's own battery is the only supply, and it drives current out of "∨". A conducting diode
// is 0 Ω to it, so the needle stands at 15 / (15 + 0) = 1; a blocking one leaves it at 0.
TEST(LabSettle, OhmmeterDrivesTheDiodeFromItsBlackProbe) {
    for (bool blackOnAnode : {true, false}) {
        LabBench s;
        s.Diode("二极管1");
        s.Multimeter(2);
        s.Wire("多用表1∨", blackOnAnode ? "二极管1∧" : "二极管1∨");
        s.Wire("多用表1∧", blackOnAnode ? "二极管1∨" : "二极管1∧");
        s.Run();
        EXPECT_NEAR(blackOnAnode ? 1.0 : 0.0, LabBench::R("多用表1").Deflection, 1e-12);
        EXPECT_EQ(blackOnAnode ? 1 : 0, LabBench::R("二极管1").DiodeLit);
    }
}

// A source counts as shorted when its poles are joined through parts that are no load, even if a
// small resistance such as the ammeter's 0.1 Ω remains.
TEST(LabSettle, ShortCircuits) {
    struct Case {
        const char* what;
        const char* across;  // the part put straight across the source
        double internal;
        int shorted;
        double current;  // through the part
        const char* prompt;
    };
    const char* s2 = "电源短路：电源两极之间被直接短接，中间没有用电器，电流过大，会损坏电源！";
    // Setting 2 of the source is 3 V whatever is typed, hence the 0 passed as its voltage. Through
    // 0.5 Ω inside, that gives 3 / 0.5 = 6 A, and with the 0.1 Ω ammeter 3 / 0.6 = 5 A, both
    // beyond the 3 A and 2.5 A ranges. The closed switch shorts the source too, but its own
    // reported current is 0.
    const Case cases[] = {
        {"ideal ammeter, r = 0.5", "理想电流表1", 0.5, 1, 6, "电流表超过量程，指针偏转超出刻度。"},
        {"0.1 Ω ammeter, r = 0.5", "电流表2", 0.5, 1, 5, "电流表超过量程，指针偏转超出刻度。"},
        {"closed switch", "K1", 0.5, 1, 0, ""},
        {"open switch", "K2", 0.5, 0, 0, ""},
        {"multimeter on 2.5 A", "多用表1", 0.5, 1, 6, "多用表超过所选档位的量程，应换用更大的量程。"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        LabBench s;
        s.Source("电源1", 0, k.internal, 2);
        s.Ammeter("理想电流表1", 0, 3);
        s.Ammeter("电流表2", 0.1, 3);
        s.Switch("K1", 1);
        s.Switch("K2", 0);
        s.Multimeter(20);
        // Only the part under test is wired; the others stay on the bench unconnected and must not
        // affect the result. The temporary strings live until the end of this statement, so their
        // pointers hold for the whole call.
        s.Wires({"电源1∧", std::string(k.across).append("∧").c_str(),
                 std::string(k.across).append("∨").c_str(), "电源1∨"});
        s.Run();
        EXPECT_EQ(k.shorted, LabBench::R("电源1").SourceShorted);
        ExpectRel(k.current, LabBench::R(k.across).Current, 1e-9);
        // The state of the circuit comes first in the prompt and a meter's over-range warning
        // follows on its own line.
        std::string expected = k.shorted ? s2 : "电路没有形成闭合回路，电路中没有电流。";
        if (*k.prompt) expected += std::string("\r\n") + k.prompt;
        EXPECT_EQ(expected, LabPromptText);
    }
}

// With no resistance anywhere in the loop the current has no finite value, so the meter gets a
// fixed end-stop deflection whose sign follows the polarity, and the other results stay at zero,
// even for the lamp across the source.
TEST(LabSettle, IdealSourceShortPinsTheMeterAndZeroesTheRest) {
    LabBench s;
    s.Source("电源1", 6, 0);
    s.Ammeter("理想电流表1", 0, 3);
    s.Lamp("电灯1", 10, 6);
    s.Wires({"电源1∧", "理想电流表1∧", "理想电流表1∨", "电源1∨", "电灯1∧", "电源1∧", "电灯1∨", "电源1∨"});
    s.Run();
    EXPECT_EQ(PinnedDeflection, LabBench::R("理想电流表1").Deflection);
    EXPECT_EQ(315.2, MeterNeedleAngle(LabBench::C("理想电流表1")));
    EXPECT_EQ(1, LabBench::R("电源1").SourceShorted);
    EXPECT_EQ(0.0, LabBench::R("电源1").Current);
    EXPECT_EQ(0.0, LabBench::R("电灯1").Current);
    EXPECT_EQ("超出量程", MeterReadingText(LabBench::C("理想电流表1")));
    // Reversed through the meter: pinned at the left stop.
    LabScene.wires.Clear();
    // Clearing the wires keeps the parts, so this run also shows that the earlier pinned result is
    // replaced.
    s.Wires({"电源1∧", "理想电流表1∨", "理想电流表1∧", "电源1∨"});
    s.Run();
    EXPECT_EQ(-PinnedDeflection, LabBench::R("理想电流表1").Deflection);
    EXPECT_EQ(224.8, MeterNeedleAngle(LabBench::C("理想电流表1")));
}

TEST(LabSettle, LoadBridgedByAWireAndVoltageRangeAcrossTheSource) {
    LabBench s;
    s.Source("电源1", 6, 1);
    LabelledLamp(s, "电灯1", "L1", 10, 6);
    s.Resistor("R1", 5);
    s.Multimeter(12);  // 10 V
    s.Wires({"电源1∧", "电灯1∧", "电灯1∨", "R1∧", "R1∨", "电源1∨", "电灯1∧", "电灯1∨", "多用表1∧", "电源1∧",
             "多用表1∨", "电源1∨"});
    s.Run();
    // The wire bypasses the lamp but R1 still loads the source, so this is no source short: 6 / (1
    // + 5) = 1 A, and the meter across the source reads 6 − 1 · 1 = 5 V.
    EXPECT_EQ(0, LabBench::R("电源1").SourceShorted);
    EXPECT_EQ(0, LabBench::R("电灯1").LampLook);
    ExpectRel(1.0, LabBench::R("R1").Current);
    ExpectRel(5.0, LabBench::R("多用表1").MeterValue);
    EXPECT_EQ("电路畅通，电路中有电流。\r\n电灯L1被短接，没有电流通过。", LabPromptText);
}

// A switch across the lamp shorts it and lets it go again: the runs keep the terminal table, so
// only the grouping tells which loads are short-circuited.
TEST(LabSettle, ASwitchAcrossALoadShortsItRunByRun) {
    LabBench s;
    s.Source("电源1", 6, 1);
    LabelledLamp(s, "电灯1", "L1", 10, 6);
    s.Resistor("R1", 5);
    s.Switch("开关1", 1);
    s.Wires({"电源1∧", "电灯1∧", "电灯1∨", "R1∧", "R1∨", "电源1∨", "开关1∧", "电灯1∧", "开关1∨", "电灯1∨"});
    const std::string shorted = "电路畅通，电路中有电流。\r\n电灯L1被短接，没有电流通过。";
    // Going round twice checks both changes, including a short that returns after it was lifted.
    for (int closed : {1, 0, 1, 0}) {
        LabBench::C("开关1").setting = closed;
        s.Run();
        EXPECT_EQ(closed ? shorted : "电路畅通，电路中有电流。", LabPromptText) << "closed " << closed;
    }
}

// Sources of 6 V and 3 V without internal resistance contradict each other on the same two nodes,
// so no solution exists. The run must report that and leave zeros, not partial values, even for
// the lamp.
TEST(LabSettle, TwoIdealSourcesInParallelAreLeftUnsolved) {
    LabBench s;
    s.Source("电源1", 6, 0);
    s.Source("电源2", 3, 0);
    s.Lamp("电灯1", 10, 6);
    s.Wires({"电源1∧", "电源2∧", "电源1∨", "电源2∨", "电源1∧", "电灯1∧", "电灯1∨", "电源1∨"});
    s.Run();
    EXPECT_EQ("两个理想电源直接并联构成回路，程序无法分析，请为电源设置内阻。", LabPromptText);
    EXPECT_EQ(0.0, LabBench::R("电灯1").Current);
    EXPECT_EQ(0.0, LabBench::R("电灯1").TermVoltage);
    EXPECT_EQ(0.0, LabBench::R("电源1").Current);
    EXPECT_EQ(0.0, LabBench::R("电源2").Current);
}

}  // namespace
