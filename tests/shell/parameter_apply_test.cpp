/*
 * Feeds answers straight into the step that applies them, without opening a dialog. A test adds
 * components to a scene, sets the values at open (ParameterValue, ParameterValue2, ParameterText),
 * sends a request word with a typed, common or choice answer through Ok, and then compares the
 * outcome, the component, the undo stack and the recorded follow-up calls. The values at open must
 * be in place before Ok wherever undo steps are counted, because a step depends on comparing them
 * with the result. Scene, serials, undo stack and values at open are globals, so table rows reset
 * those that their checks rely on.
 */
#include "shell/parameter_apply.h"

#include <gtest/gtest.h>

#include <cmath>

#include "labview/lab_controls.h"
#include "model/lab_kinds.h"
#include "model/physics.h"
#include "parameter_fixture.h"
#include "platform/text.h"

using namespace platform;

namespace {

using Field = double (*)(const Component&);
// Plain functions rather than lambdas or member pointers, so that a table row can name the field
// it checks through the Field pointer type.
double Voltage(const Component& c) {
    return c.voltage;
}
double Resistance(const Component& c) {
    return c.resistance;
}
double RatedVoltage(const Component& c) {
    return c.ratedVoltage;
}
double RatedCurrent(const Component& c) {
    return c.ratedCurrent;
}
double Extra(const Component& c) {
    return c.extra;
}
double Setting(const Component& c) {
    return c.setting;
}

}  // namespace

using ParameterApplyTest = ParameterTest;

// A typed value above zero lands in its field, pushes one undo step and re-analyses.
TEST_F(ParameterApplyTest, TypedValuesAreAppliedAndAnalysed) {
    // The same request can land in different fields by kind: a power goes to extra for the motor,
    // and a wire diameter goes to ratedCurrent for the test bench. The field column therefore
    // follows the storage, not the wording of the request.
    const struct {
        const char* kind;
        const char* request;
        const char* typed;
        Field field;
        double expected;
    } rows[] = {
        {"电源", "修改电源电压", "4.5", Voltage, 4.5},
        {"电阻", "修改电阻值", " 1 2 ", Resistance, 12},  // blanks removed everywhere
        {"电热烧瓶", "修改电阻值", "30", Resistance, 30},
        {"电灯", "修改电灯阻值", "20", Resistance, 20},
        {"温变电灯", "修改常温阻值", "15", Extra, 15},
        {"电铃", "修改额定电压", "9", RatedVoltage, 9},
        {"电灯", "修改电灯额定电压", "3.8", RatedVoltage, 3.8},
        {"流计单", "修改额定电流", "0.5", RatedCurrent, 0.5},
        {"电动机", "修改额定功率", "3", Extra, 3},
        {"电源", "修改电源内阻", "2", Resistance, 2},
        {"电阻测试", "修改金属丝直径", "1", RatedCurrent, 1},
        {"电源", "修改电源电压", "7abc", Voltage, 7},  // the leading number of the text
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.kind) + " " + r.request + " " + r.typed);
        // The undo count below is absolute, so each row starts from an empty stack; a step left by
        // the row before would make it 2. The serials restart along with the scene that used them.
        LabScene = Scene{};
        LabKindSerials.Fill(0);
        LabUndoStack.Clear();
        const int i = Add(r.kind);
        // The current value of the field serves as the value at open. A row's typed value has to
        // differ from the default of its kind, or no undo step would be pushed and the count would
        // stay 0.
        ParameterValue = ParameterValue2 = r.field(LabScene.components[i]);
        calls.clear();
        EXPECT_EQ(Ok(r.request, Typed(r.typed)), ParameterOutcome::Applied);
        EXPECT_DOUBLE_EQ(r.field(LabScene.components[i]), r.expected);
        EXPECT_EQ(LabUndoStack.Count(), 1);
        // Stops the test here on an empty list, because back() on an empty vector is undefined.
        // Only the last call is compared, so other follow-ups may come before the analysis.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), "analyse");
    }
}

// The panel's boxes show the value that was applied, written as the panel writes values.
TEST_F(ParameterApplyTest, TheBoxesShowTheAppliedValue) {
    Start();
    const struct {
        const char* typed;
        double value;
        const char* shown;
    } rows[] = {
        {"5abc", 5, "5"},
        {"1e9", 1e9, "1000000000"},
        {"007.50", 7.5, "7.5"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        // The scene is not reset between rows, so resistors pile up and the answer has to reach
        // the one added last, not an earlier one.
        const int i = Add("电阻");
        EXPECT_EQ(Ok("修改电阻值", Typed(r.typed)), ParameterOutcome::Applied);
        EXPECT_DOUBLE_EQ(LabScene.components[i].resistance, r.value);
        // Each value box exists in two sizes whose names differ only in the suffix, and both must
        // show the same text.
        for (const char* size : {lab_controls::kSmall, lab_controls::kLarge})
            EXPECT_EQ(C(std::string(lab_controls::kResistanceValueBox) + size).Text(), r.shown);
    }
}

// Every refusal shows its message and leaves the component and the undo stack as they were.
TEST_F(ParameterApplyTest, RefusalsChangeNothing) {
    // The texts "0" and "0.0" are both zero as numbers but get different messages and titles, so
    // the wording depends on the text that was typed. The limits lie just below the typed values:
    // 82.5 against 82.4 cm and 3.1 against 3 mm. Whether a special text is refused depends on the
    // request: "∞" is refused for an ammeter and "0" for a voltmeter, while IdealAndRealMeters has
    // each accepted for the other meter.
    const struct {
        const char* kind;
        const char* request;
        const char* typed;
        const char* title;
        const char* message;
    } rows[] = {
        {"电源", "修改电源电压", "   ", "提示", "输入内容不正确，请重新输入。"},
        {"电源", "修改电源电压", "abc", "提示", "输入内容不正确，请重新输入。"},
        {"电源", "修改电源电压", "-1", "提示", "输入内容不正确，请重新输入。"},
        {"电源", "修改电源电压", "0.0", "提示", "输入内容不正确，请重新输入。"},
        {"电源", "修改电源电压", "0", "提示：", "参数值不能为零，请重新输入。"},
        {"电阻", "修改电阻值", "≈0", "提示：", "参数值不能为零，请重新输入。"},
        {"电动机", "修改额定功率", "0", "提示：", "参数值不能为零，请重新输入。"},
        {"压表单", "修改电压表内阻", "0", "提示：", "参数值不能为零，请重新输入。"},
        {"流表单", "修改电流表内阻", "∞", "提示", "输入内容不正确，请重新输入。"},
        {"电阻测试", "修改金属丝长度", "82.5", "提示：", "测试台不支持长度大于82.4cm的金属丝，请重新输入。"},
        {"电阻测试", "修改金属丝直径", "3.1", "提示：", "测试台不支持直径大于3mm的金属丝，请重新输入。"},
        {"电阻测试", "修改金属丝直径", "0", "提示：", "参数值不能为零，请重新输入。"},
        {"电阻测试", "修改金属丝直径", "-1", "提示", "输入内容不正确，请重新输入。"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.request) + " " + r.typed);
        LabScene = Scene{};
        const int i = Add(r.kind);
        // A copy, not a reference: a reference would change together with the component and the
        // comparison below could not fail.
        const Component before = LabScene.components[i];
        dialogs.dialogs.messages.clear();
        calls.clear();
        EXPECT_EQ(Ok(r.request, Typed(r.typed)), ParameterOutcome::Refused);
        // Exactly one message is expected, and the test stops otherwise because entry 0 is read
        // next.
        ASSERT_EQ(dialogs.dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.dialogs.messages[0].title, r.title);
        EXPECT_EQ(dialogs.dialogs.messages[0].text, r.message);
        EXPECT_EQ(dialogs.dialogs.messages[0].icon, IconInformation);
        EXPECT_EQ(LabScene.components[i], before);
        // The stack is not cleared between rows, so a step pushed by one refused answer would also
        // fail the rows after it.
        EXPECT_TRUE(LabUndoStack.IsEmpty());
        EXPECT_TRUE(calls.empty());
    }
}

// A chosen common value is applied, analysed and shown in the refreshed panel.
TEST_F(ParameterApplyTest, CommonValuesAreApplied) {
    // The index counts from 0 in the list of common values: entry 4 of the rheostat is 200 Ω. Some
    // entries set two fields at once, such as lamp entry 0 with 8 Ω and 2.5 V, and those rows name
    // the other field in second. For the motor, entry 3 is 5 W, which at 6 V gives 36 / 5 = 7.2 Ω.
    const struct {
        const char* kind;
        const char* request;
        int index;
        Field field;
        double expected;
        Field second;
        double secondExpected;
    } rows[] = {
        {"电源", "修改电源内阻", 3, Resistance, 5, Voltage, 6},
        {"变阻器", "修改电阻值", 4, Resistance, 200, nullptr, 0},
        {"电阻", "修改电阻值", 4, Resistance, 20, nullptr, 0},
        {"电热烧瓶", "修改电阻值", 0, Resistance, 1, nullptr, 0},
        {"温变电灯", "修改常温阻值", 1, Extra, 12, RatedVoltage, 3.8},
        {"电灯", "修改电灯阻值", 0, Resistance, 8, RatedVoltage, 2.5},
        {"电灯", "修改电灯额定电压", 2, Resistance, 12, RatedVoltage, 6},
        {"压表单", "修改额定电压", 4, RatedVoltage, 300, nullptr, 0},
        {"电铃", "修改额定电压", 0, RatedVoltage, 1.5, nullptr, 0},
        {"流表单", "修改额定电流", 0, RatedCurrent, 0.003, nullptr, 0},
        {"电动机", "修改额定功率", 3, Extra, 5, Resistance, 36.0 / 5},  // rated voltage 6
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.kind) + " " + r.request);
        // The undo stack is neither cleared nor checked here, as the values at open are left unset
        // and a count would depend on what they happen to hold.
        LabScene = Scene{};
        const int i = Add(r.kind);
        calls.clear();
        EXPECT_EQ(Ok(r.request, Common(r.index)), ParameterOutcome::Applied);
        EXPECT_DOUBLE_EQ(r.field(LabScene.components[i]), r.expected);
        if (r.second) {
            EXPECT_DOUBLE_EQ(r.second(LabScene.components[i]), r.secondExpected);
        }
        // The whole list is compared, so the analysis must come before the panel refresh, once
        // each and with nothing else.
        EXPECT_EQ(calls, (std::vector<std::string>{"analyse", "panel"}));
    }
}

// A motor's resistance follows its rated voltage as it follows its rated power: U² / P.
TEST_F(ParameterApplyTest, MotorResistanceFollowsItsRatedVoltage) {
    const int m = Add("电动机");
    // The expected values below rest on this power of 2 W: 12² / 2 = 72 Ω, then 50 Ω for common
    // entry 4, which is 10 V as 10² / 2 = 50. Raising the power to 5 W at that voltage gives 100 /
    // 5 = 20 Ω.
    ASSERT_DOUBLE_EQ(LabScene.components[m].extra, 2);
    EXPECT_EQ(Ok("修改额定电压", Typed("12")), ParameterOutcome::Applied);
    EXPECT_DOUBLE_EQ(LabScene.components[m].resistance, 72);
    EXPECT_EQ(Ok("修改额定电压", Common(4)), ParameterOutcome::Applied);
    EXPECT_DOUBLE_EQ(LabScene.components[m].resistance, 50);
    ParameterValue = LabScene.components[m].extra;
    EXPECT_EQ(Ok("修改额定功率", Typed("5")), ParameterOutcome::Applied);
    EXPECT_DOUBLE_EQ(LabScene.components[m].resistance, 20);
    // A bell's rated voltage has no power to derive a resistance from.
    const int b = Add("电铃");
    // The resistance is read before the answer, so the check holds for whatever default a bell
    // has.
    const double r = LabScene.components[b].resistance;
    EXPECT_EQ(Ok("修改额定电压", Typed("12")), ParameterOutcome::Applied);
    EXPECT_DOUBLE_EQ(LabScene.components[b].resistance, r);
}

// The undo stack grows only when the compared field really moved.
TEST_F(ParameterApplyTest, UndoOnlyOnARealChange) {
    const int i = Add("电阻");
    ParameterValue = LabScene.components[i].resistance;
    // Writing the current value back as text gives the same number again, so the answer is applied
    // but the comparison with the value at open finds no move.
    Ok("修改电阻值", Typed(text::NumberText(LabScene.components[i].resistance)));
    EXPECT_TRUE(LabUndoStack.IsEmpty());
    Ok("修改电阻值", Typed("33"));
    EXPECT_EQ(LabUndoStack.Count(), 1);

    // The lamp pairs compare both values: the same resistance with a new rated voltage counts.
    const int lamp = Add("电灯");
    LabScene.components[lamp].resistance = 12;
    LabScene.components[lamp].ratedVoltage = 6;
    // Both values at open equal common entry 2 (12 Ω, 6 V), so choosing it leaves the count at 1.
    // Entry 1 keeps the resistance and differs in the rated voltage, which is enough for the
    // second step.
    ParameterValue = 12;
    ParameterValue2 = 6;
    Ok("修改电灯阻值", Common(2));
    EXPECT_EQ(LabUndoStack.Count(), 1);
    Ok("修改电灯阻值", Common(1));
    EXPECT_EQ(LabUndoStack.Count(), 2);
}

// The common layout without a choice still follows up; an empty typed answer just closes.
TEST_F(ParameterApplyTest, AnswersWithNothingChosen) {
    const int i = Add("电阻");
    const Component before = LabScene.components[i];
    ParameterValue = before.resistance;
    // An index of -1 means that no list entry is selected. The answer still counts as Applied and
    // runs the analysis and the panel refresh, though the component stays as it was.
    EXPECT_EQ(Ok("修改电阻值", Common(-1)), ParameterOutcome::Applied);
    EXPECT_EQ(calls, (std::vector<std::string>{"analyse", "panel"}));
    calls.clear();
    // An empty text closes without a message or a follow-up, unlike a text of blanks, which
    // RefusalsChangeNothing expects to be refused.
    EXPECT_EQ(Ok("修改电阻值", Typed("")), ParameterOutcome::Closed);
    ParameterAnswer neither;
    EXPECT_EQ(Ok("修改电阻值", neither), ParameterOutcome::Closed);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(LabScene.components[i], before);
    EXPECT_TRUE(LabUndoStack.IsEmpty());
}

// How an index becomes a stored value differs by request. Dry cells and wire materials store the
// index plus one (1 gives 2, 4 gives 5), accumulators at index 1 store 6, and a diode colour
// stores the index itself. The state codes also vary by kind: index 1 stores 7 for a lamp but 1
// for a resistor, whose index 2 stores -1.
TEST_F(ParameterApplyTest, ChoicesSetTheirFields) {
    const struct {
        const char* kind;
        const char* request;
        int index;
        Field field;
        double expected;
        Field compared;  // what the undo step compares with the value at open
        // Compared as a whole and in order. A state change refreshes the panel before the
        // analysis, the reverse of the order after a common value, and a new cell count redraws
        // without any analysis.
        std::vector<std::string> followUp;
    } rows[] = {
        {"电源", "修改干电池数", 1, Setting, 2, Voltage, {"redraw0"}},
        {"电源", "修改蓄电池数", 1, Setting, 6, Voltage, {"redraw0"}},
        {"二极管", "修改二极管颜色", 2, Voltage, 2, Voltage, {"redraw0"}},
        {"电阻测试", "修改金属丝类别", 4, Voltage, 5, Voltage, {"analyse"}},
        {"电灯", "修改元件状态", 1, Setting, 7, Setting, {"panel", "analyse"}},
        {"温变电灯", "修改元件状态", 1, Setting, 7, Setting, {"panel", "analyse"}},
        {"电阻", "修改元件状态", 1, Setting, 1, Setting, {"panel", "analyse"}},
        {"电阻", "修改元件状态", 2, Setting, -1, Setting, {"panel", "analyse"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.request) + " " + std::to_string(r.index));
        LabScene = Scene{};
        LabUndoStack.Clear();
        const int i = Add(r.kind);
        // The compared field can differ from the checked one: for the cell counts the row checks
        // setting, while the undo step depends on the voltage having moved.
        ParameterValue = r.compared(LabScene.components[i]);
        calls.clear();
        EXPECT_EQ(Ok(r.request, Choice(r.index)), ParameterOutcome::Applied);
        EXPECT_DOUBLE_EQ(r.field(LabScene.components[i]), r.expected);
        EXPECT_EQ(calls, r.followUp);
        EXPECT_EQ(LabUndoStack.Count(), 1);
    }
    // Three dry cells give 4.5 V, three accumulators 6 V; the bench's new material gives the
    // resistance of its wire.
    LabScene = Scene{};
    const int s = Add("电源");
    Ok("修改干电池数", Choice(2));
    EXPECT_DOUBLE_EQ(LabScene.components[s].voltage, 4.5);
    Ok("修改蓄电池数", Choice(2));
    EXPECT_DOUBLE_EQ(LabScene.components[s].voltage, 6);
    const int bench = Add("电阻测试");
    Ok("修改金属丝类别", Choice(2));
    const Component& b = LabScene.components[bench];
    // Index 2 is stored as material 3. The bench keeps the wire's length in ratedVoltage and its
    // diameter in ratedCurrent, which is why these two are passed on.
    EXPECT_DOUBLE_EQ(b.resistance, WireResistance(3, b.ratedVoltage, b.ratedCurrent));
}

// A supply's type changes its values but not its kind: no analysis, and an undo step for each
// real change of type only, so that an undo takes back the type alone.
TEST_F(ParameterApplyTest, SupplyTypeChanges) {
    const int s = Add("电源");
    // Setting 2 stands for two dry cells, hence 3 V. The resistance of 1 is a marker: a real
    // change of type sets it to 0, as Choice(1) does below, so finding it still 1 shows that
    // nothing was reset.
    LabScene.components[s].setting = 2;
    LabScene.components[s].voltage = 3;
    LabScene.components[s].resistance = 1;
    ParameterText = "电源";
    Ok("修改元件类别", Choice(0));  // dry cells already: nothing
    EXPECT_EQ(LabScene.components[s].setting, 2);
    EXPECT_DOUBLE_EQ(LabScene.components[s].resistance, 1);
    EXPECT_TRUE(LabUndoStack.IsEmpty());
    Ok("修改元件类别", Choice(1));
    // Setting 7 is three accumulators of 2 V each, which gives the 6 V checked next.
    EXPECT_EQ(LabScene.components[s].setting, 7);
    EXPECT_DOUBLE_EQ(LabScene.components[s].voltage, 6);
    EXPECT_DOUBLE_EQ(LabScene.components[s].resistance, 0);
    EXPECT_EQ(LabUndoStack.Count(), 1);
    Ok("修改元件类别", Choice(2));
    // Setting 0 marks a supply that counts neither cells nor accumulators, the one whose voltage
    // is typed in directly.
    EXPECT_EQ(LabScene.components[s].setting, 0);
    EXPECT_EQ(LabUndoStack.Count(), 2);
    // Looks for the analysis alone, over all the answers above; other follow-up calls are allowed.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "analyse"), 0);
}

// A lamp changing between plain and temperature lamp takes the other kind's name, and every
// wire end follows it; the lab keeps one temperature lamp at most.
TEST_F(ParameterApplyTest, LampConversionRenamesWithItsWires) {
    const int t = Add("温变电灯");
    // The wires below spell this name out, so the test stops if the component was named
    // differently.
    ASSERT_EQ(LabScene.components[t].name, "温变电灯1");
    LabHasTemperatureLamp = 1;
    // A serial holds the last number given out for a kind. With 3 in place the converted lamp must
    // become 电灯4 and move the serial to 4, while the serial of the kind it leaves goes back to 0.
    LabKindSerials[KindSerialSlot("电灯", Editor::Lab)] = 3;
    // A wire end is stored as the component's name followed by its terminal sign, so a rename that
    // left the wires alone would disconnect them. The lamp is put on endA of one wire and endB of
    // the other to cover both sides; wires count from 1.
    AddWire("温变电灯1∧", "开关1∨");
    AddWire("电源1∧", "温变电灯1∨");
    ParameterText = "温变电灯";
    EXPECT_EQ(Ok("修改元件类别", Choice(0)), ParameterOutcome::Applied);
    EXPECT_EQ(LabScene.components[t].name, "电灯4");
    EXPECT_EQ(LabScene.components[t].kind, "电灯");
    EXPECT_EQ(LabKindSerials[KindSerialSlot("电灯", Editor::Lab)], 4);
    EXPECT_EQ(LabKindSerials[KindSerialSlot("温变电灯", Editor::Lab)], 0);
    EXPECT_EQ(LabHasTemperatureLamp, 0);
    EXPECT_EQ(LabScene.wires[1].endA, "电灯4∧");
    EXPECT_EQ(LabScene.wires[2].endB, "电灯4∨");
    EXPECT_EQ(LabUndoStack.Count(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"analyse", "panel"}));

    ParameterText = "电灯";
    Ok("修改元件类别", Choice(1));
    // The number 1 is free again because the first conversion took the serial back to 0.
    EXPECT_EQ(LabScene.components[t].name, "温变电灯1");
    EXPECT_DOUBLE_EQ(LabScene.components[t].extra, 10);
    EXPECT_EQ(LabScene.wires[1].endA, "温变电灯1∧");
    const int other = Add("电灯");
    const Component before = LabScene.components[other];
    // The lamp converted above is a temperature lamp again, so this second conversion must leave
    // the plain lamp untouched.
    Ok("修改元件类别", Choice(1));
    EXPECT_EQ(LabScene.components[other], before);
}

// A meter changing its category becomes the ideal meter of the other kind; its wires and the
// dial window showing it follow the new name, and a general-purpose meter loses its dial window.
TEST_F(ParameterApplyTest, MeterCategoryChanges) {
    const int a = Add("流表单");
    // Name and resistance are set by hand to make a real meter, so that the conversion has
    // something to do: add "理想" to the name and bring the resistance down to 0.
    LabScene.components[a].name = "电流表1";
    LabScene.components[a].resistance = 0.5;
    AddWire("电流表1∧", "电源1∨");
    // The dial window finds its meter by name. After the first change it must follow the new name,
    // and after the second it must be closed with the name cleared.
    DialWindow2Open = 1;
    DialMeterName2 = "电流表1";
    ParameterText = "流表单";
    Ok("修改元件类别", Choice(0));
    EXPECT_EQ(LabScene.components[a].kind, "流表双");
    EXPECT_EQ(LabScene.components[a].name, "理想电流表1");
    EXPECT_DOUBLE_EQ(LabScene.components[a].ratedCurrent, 3);
    EXPECT_DOUBLE_EQ(LabScene.components[a].resistance, 0);
    EXPECT_EQ(LabScene.wires[1].endA, "理想电流表1∧");
    EXPECT_EQ(DialMeterName2, "理想电流表1");

    ParameterText = "流表双";
    Ok("修改元件类别", Choice(1));
    EXPECT_EQ(LabScene.components[a].kind, "流表单");
    EXPECT_DOUBLE_EQ(LabScene.components[a].ratedCurrent, 1);
    EXPECT_EQ(DialWindow2Open, 0);
    EXPECT_EQ(DialMeterName2, "");

    const int v = Add("压表双");
    ParameterText = "压表双";
    Ok("修改元件类别", Choice(1));
    EXPECT_EQ(LabScene.components[v].kind, "压表单");
    EXPECT_DOUBLE_EQ(LabScene.components[v].ratedVoltage, 10);
    // Two steps come from the ammeter's changes and one from the voltmeter's.
    EXPECT_EQ(LabUndoStack.Count(), 3);
}

// An internal resistance above zero makes a meter real and drops "理想" from its name, wire ends
// and dial window; the ideal answer puts it back in front.
TEST_F(ParameterApplyTest, IdealAndRealMeters) {
    const int a = Add("流表单");
    const std::string ideal = LabScene.components[a].name;
    // With position 0, rfind can match only at the start of the string, so this is a prefix test.
    ASSERT_EQ(ideal.rfind("理想", 0), 0u);
    // substr counts bytes, and each of these characters takes several, so the length comes from
    // the string itself rather than from a count of characters.
    const std::string real = ideal.substr(std::string("理想").size());
    AddWire(ideal + "∧", "电源1∨");
    AddWire("开关1∧", ideal + "∨");
    DialWindow1Open = 1;
    DialMeterName1 = ideal;

    const auto ok = [&](const Component& c, const ParameterAnswer& answer) {
        // Must be refreshed before each answer; a value left from the previous call would make the
        // undo comparison see a change that did not happen, or miss one that did.
        ParameterValue = c.resistance;  // as the panel hands it over
        return Ok(IsVoltmeterKind(LabKindOf(c)) ? "修改电压表内阻" : "修改电流表内阻", answer);
    };
    EXPECT_EQ(ok(LabScene.components[a], Typed("50")), ParameterOutcome::Applied);
    EXPECT_EQ(LabScene.components[a].name, real);
    EXPECT_DOUBLE_EQ(LabScene.components[a].resistance, 50);
    EXPECT_EQ(LabScene.wires[1].endA, real + "∧");
    EXPECT_EQ(LabScene.wires[2].endB, real + "∨");
    EXPECT_EQ(DialMeterName1, real);

    // These requests have no list of common values, so the common answer arrives as -1 and itself
    // means "ideal", unlike the -1 for a resistor, which changes nothing.
    EXPECT_EQ(ok(LabScene.components[a], Common(-1)), ParameterOutcome::Applied);
    EXPECT_EQ(LabScene.components[a].name, ideal);
    EXPECT_DOUBLE_EQ(LabScene.components[a].resistance, 0);
    EXPECT_EQ(LabScene.wires[1].endA, ideal + "∧");
    EXPECT_EQ(DialMeterName1, ideal);

    ok(LabScene.components[a], Typed("5"));
    EXPECT_EQ(ok(LabScene.components[a], Typed("≈0")), ParameterOutcome::Applied);
    EXPECT_EQ(LabScene.components[a].name, ideal);
    EXPECT_EQ(ok(LabScene.components[a], Typed("0")), ParameterOutcome::Applied);  // already ideal: no step

    const int v = Add("压表单");
    LabScene.components[v].name = "电压表1";
    LabScene.components[v].resistance = 1000;
    EXPECT_EQ(ok(LabScene.components[v], Typed("∞")), ParameterOutcome::Applied);
    EXPECT_EQ(LabScene.components[v].name, "理想电压表1");
    // Infinity is not stored as such: a resistance of 0 marks an ideal meter for voltmeters as
    // well as ammeters.
    EXPECT_DOUBLE_EQ(LabScene.components[v].resistance, 0);
    // The steps are 50, ideal, 5 and "≈0" on the ammeter and "∞" on the voltmeter; the "0" on an
    // already ideal meter adds none.
    EXPECT_EQ(LabUndoStack.Count(), 5);
}

// Labels are upper-cased in every editor; blanks only clear them. The name never changes.
TEST_F(ParameterApplyTest, LabelsOfTheThreeEditors) {
    const int lamp = Add("电灯");
    const std::string name = LabScene.components[lamp].name;
    // The inner blank is removed as well, so "ab c" becomes "ABC" and not "AB C".
    EXPECT_EQ(Ok("修改元件名称", Typed("ab c")), ParameterOutcome::Applied);
    EXPECT_EQ(LabScene.components[lamp].label, "ABC");
    EXPECT_EQ(LabScene.components[lamp].labelIsAscii, 1);
    EXPECT_EQ(LabScene.components[lamp].name, name);
    Ok("修改元件名称", Typed("灯a"));
    EXPECT_EQ(LabScene.components[lamp].label, "灯A");
    // One character outside ASCII clears the flag for the whole label, while the Latin letter
    // beside it is still upper-cased. An empty label counts as ASCII, as checked further down.
    EXPECT_EQ(LabScene.components[lamp].labelIsAscii, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"redraw1", "redraw1"}));
    EXPECT_EQ(LabUndoStack.Count(), 2);
    // Equal to the label already stored, so the count stays at 2.
    Ok("修改元件名称", Typed("灯A"));
    EXPECT_EQ(LabUndoStack.Count(), 2);
    Ok("修改元件名称", Typed("   "));
    EXPECT_EQ(LabScene.components[lamp].label, "");
    EXPECT_EQ(LabScene.components[lamp].labelIsAscii, 1);

    const int b = Add("电灯", Editor::Board);
    calls.clear();
    Ok("修改手绘元件名称", Typed("x1"));
    EXPECT_EQ(BoardScene.components[b].label, "X1");
    Ok("修改手绘元件名称", Typed("  "));
    EXPECT_EQ(BoardScene.components[b].label, "");
    const int h = Add("电灯", Editor::House);
    // An empty text is applied here and runs the undo and redraw calls, whereas a lab value
    // request closes on it.
    Ok("修改家庭电路元件名称", Typed(""));
    EXPECT_EQ(HouseScene.components[h].label, "");
    // Two board answers and one house answer, each recording its undo before its redraw. The lab's
    // undo stack plays no part in these editors.
    EXPECT_EQ(calls, (std::vector<std::string>{"board undo", "board redraw", "board undo", "board redraw",
                                               "house undo", "house redraw"}));
}
