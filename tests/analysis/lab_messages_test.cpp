// The prompt texts and the names they use.
#include "analysis/lab_messages.h"

#include "analysis/lab_fixture_test.h"

namespace {

TEST(LabMessages, PromptNames) {
    struct Case {
        const char* kind;
        const char* label;
        const char* name;
    };
    // The label follows the part's word, which is derived from the kind: both lamp kinds give 电灯
    // and the meter codes their full names. A label that already starts with the word does not get
    // it twice, and an empty label leaves the word alone.
    const Case cases[] = {
        {"电灯", "L1", "电灯L1"},         {"温变电灯", "", "电灯"},     {"电灯", "电灯甲", "电灯甲"},
        {"流表双", "A", "电流表A"},       {"压表单", "V2", "电压表V2"}, {"流计单", "G", "灵敏电流计G"},
        {"电热烧瓶", "甲", "电热烧瓶甲"}, {"电阻", "R1", "电阻R1"},
    };
    for (const Case& k : cases) {
        Component c;
        c.kind = k.kind;
        c.label = k.label;
        EXPECT_EQ(k.name, PromptName(c));
    }
}

TEST(LabMessages, CircuitStatesAndMeterWarnings) {
    struct Case {
        const char* what;
        std::function<void(LabBench&)> build;
        const char* prompt;
    };
    // The prompt is compared whole: a line on the state of the circuit, then after \r\n a single
    // warning where one applies.
    const Case cases[] = {
        {"source unwired",
         [](LabBench& s) {
             s.Source("电源1", 3, 0);
             s.Lamp("电灯1", 10, 6);
         },
         "电源还没有接入回路。"},
        {"lamp burnt with an empty label",
         [](LabBench& s) {
             s.Source("电源1", 6, 0);
             // 6 V exceeds 1.2 × 2.5 = 3 V. The state line describes the circuit after the burn,
             // so it reports an open circuit although current could flow at first.
             s.Lamp("电灯1", 10, 2.5);
             s.Wires({"电源1∧", "电灯1∧", "电灯1∨", "电源1∨"});
         },
         "电路没有形成闭合回路，电路中没有电流。\r\n电灯两端电压超过额定电压的1.2倍，灯丝烧断了。"},
        {"ammeter reversed",
         [](LabBench& s) {
             s.Source("电源1", 3, 0);
             s.Lamp("电灯1", 10, 6);
             s.Ammeter("电流表1", 0, 0.6);
             LabBench::C("电流表1").label = "A1";
             // The current enters at ∨. It is 0.3 A on a 0.6 A range, so reversal is the only
             // warning due.
             s.Wires({"电源1∧", "电流表1∨", "电流表1∧", "电灯1∧", "电灯1∨", "电源1∨"});
         },
         "电路畅通，电路中有电流。\r\n电流表A1的正负接线柱接反了，指针反向偏转。"},
        {"voltmeter over range",
         [](LabBench& s) {
             s.Source("电源1", 6, 0);
             s.Lamp("电灯1", 10, 6);
             s.Voltmeter("电压表1", 0, 3, "压表双");
             s.Wires({"电源1∧", "电灯1∧", "电灯1∨", "电源1∨", "电压表1∧", "电灯1∧", "电压表1∨", "电灯1∨"});
         },
         "电路畅通，电路中有电流。\r\n电压表超过量程，指针偏转超出刻度。"},
        {"a reversed needle before a meter over its range listed earlier",
         [](LabBench& s) {
             // The voltmeter is at twice its 3 V range and comes first in the scene, while the
             // ammeter carries just 0.6 A of 3 A but backwards. Reversal takes precedence over
             // both excess and part order, and only one warning appears.
             s.Source("电源1", 6, 0);
             s.Lamp("电灯1", 10, 6);
             s.Voltmeter("电压表1", 0, 3, "压表双");
             s.Ammeter("电流表1", 0, 3);
             s.Wires({"电源1∧", "电流表1∨", "电流表1∧", "电灯1∧", "电灯1∨", "电源1∨", "电压表1∧", "电灯1∧",
                      "电压表1∨", "电灯1∨"});
         },
         "电路畅通，电路中有电流。\r\n电流表的正负接线柱接反了，指针反向偏转。"},
        {"multimeter probes reversed on a voltage range",
         [](LabBench& s) {
             s.Source("电源1", 6, 0);
             s.Lamp("电灯1", 10, 6);
             s.Multimeter(12);
             s.Wires({"电源1∧", "电灯1∧", "电灯1∨", "电源1∨", "多用表1∨", "电灯1∧", "多用表1∧", "电灯1∨"});
         },
         "电路畅通，电路中有电流。\r\n多用表的红、黑表笔接反了，指针反向偏转。"},
        {"a load shorted on its own, away from the source's circuit",
         [](LabBench& s) {
             s.Source("电源1", 6, 0);
             s.Resistor("R1", 10);
             s.Lamp("电灯1", 10, 6);
             LabBench::C("电灯1").label = "L1";
             s.Wires({"电源1∧", "R1∧", "R1∨", "电源1∨"});
             // This wire joins the lamp's own terminals, which have no connection to the source.
             // No warning may follow, as the source still drives 0.6 A through R1.
             s.Wires({"电灯1∧", "电灯1∨"});
         },
         "电路畅通，电路中有电流。"},
        {"numbers beyond analysis",
         [](LabBench& s) {
             // 1e308 V over 1e-6 Ω is 1e314 A, which does not fit a double. The lamp sits across
             // the same source, far above its rating, so it would burn if the failed round were
             // still acted on.
             s.Source("电源1", 1e308, 0);
             s.Resistor("R1", 1e-6);
             s.Lamp("电灯1", 10, 6);
             s.Wires({"电源1∧", "R1∧", "R1∨", "电源1∨", "电源1∧", "电灯1∧", "电灯1∨", "电源1∨"});
         },
         "电路参数异常，程序无法分析此回路。"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        LabBench s;
        k.build(s);
        s.Run();
        EXPECT_EQ(k.prompt, LabPromptText);
        // The extra checks are tied to the text of the case's title, so renaming the case silently
        // drops them.
        if (std::string(k.what) == "numbers beyond analysis") {
            // Nothing burns and nothing is shown when a round fails.
            EXPECT_EQ(0, LabBench::C("电灯1").setting);
            EXPECT_EQ(0.0, LabBench::R("电灯1").Current);
            EXPECT_EQ(0, AnalysisBusy);
        }
    }
}

TEST(LabMessages, EveryCircuitStateLineCanBeMasked) {
    for (const char* line :
         {"电路参数异常，程序无法分析此回路。",
          "两个理想电源直接并联构成回路，程序无法分析，请为电源设置内阻。", "电源还没有接入回路。",
          "电源短路：电源两极之间被直接短接，中间没有用电器，电流过大，会损坏电源！",
          "电路没有形成闭合回路，电路中没有电流。", "电路畅通，电路中有电流。"}) {
        const std::string s = line;
        // One of the three words is enough. The short-circuit line has only 短接 and the line for
        // flowing current only 畅通, so neither word can be dropped from the test. The lines are
        // literal copies and must follow any change of the prompts.
        EXPECT_TRUE(s.find("回路") != std::string::npos || s.find("畅通") != std::string::npos ||
                    s.find("短接") != std::string::npos)
            << s;
    }
}

}  // namespace
