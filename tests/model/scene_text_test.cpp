#include "model/scene_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <vector>

#include "allocation_peak.h"
#include "model/catalogue.h"
#include "model_fixture.h"

namespace {

class SceneTextTest : public ModelTest {};

void ExpectSameBits(const Scene& a, const Scene& b) {
    ASSERT_EQ(a.components.Count(), b.components.Count());
    for (int i = 1; i <= a.components.Count(); ++i) {
        const Component& x = a.components.At(i);
        const Component& y = b.components.At(i);
        for (auto [p, q] : {std::pair{x.voltage, y.voltage},
                            {x.resistance, y.resistance},
                            {x.ratedCurrent, y.ratedCurrent},
                            {x.ratedVoltage, y.ratedVoltage},
                            {x.extra, y.extra}})
            EXPECT_EQ(std::bit_cast<uint64_t>(p), std::bit_cast<uint64_t>(q)) << x.name;
    }
    for (int i = 1; i <= a.annotations.Count(); ++i)
        EXPECT_EQ(std::bit_cast<uint64_t>(a.annotations.At(i).font.size),
                  std::bit_cast<uint64_t>(b.annotations.At(i).font.size));
}

TEST_F(SceneTextTest, EveryFieldOfEveryModeSurvivesWriteThenRead) {
    for (Editor mode : {Editor::Lab, Editor::Board, Editor::House}) {
        SCOPED_TRACE(mode);
        Scene original = SampleScene(mode);
        std::string text = SerialiseScene(original, mode);
        Scene read;
        ParseResult r = ParseSceneText(text, mode, read);
        EXPECT_EQ(r.status, ParseStatus::Complete) << r.reason;
        EXPECT_EQ(r.firstBadRecord, 0);
        EXPECT_EQ(r.recordsRead, original.components.Count() + original.wires.Count() +
                                     original.junctions.Count() + original.annotations.Count() +
                                     original.arrows.Count() + original.penDrawings.Count());
        EXPECT_TRUE(read == original);
        ExpectSameBits(original, read);
        EXPECT_EQ(SerialiseScene(read, mode), text);
    }
}

TEST_F(SceneTextTest, HouseholdKeepsOnlyTheLoadOfItsDoubles) {
    Scene s = SampleHouseScene();
    Component& meter = s.components.At(2);
    meter.CounterDigit() = 3;
    meter.DiscPosition() = 0.5;
    meter.TurnCount() = 17;
    meter.MeterLoad() = 2.5;
    Scene read;
    ASSERT_EQ(ParseSceneText(SerialiseScene(s, Editor::House), Editor::House, read).status,
              ParseStatus::Complete);
    const Component& back = read.components.At(2);
    EXPECT_EQ(back.voltage, 0);
    EXPECT_EQ(back.ratedCurrent, 0);
    EXPECT_EQ(back.ratedVoltage, 0);
    EXPECT_EQ(back.extra, 2.5);
    EXPECT_EQ(back.resistance, s.components.At(2).resistance);
}

TEST_F(SceneTextTest, ReservedCharactersAreEscapedAndReadBack) {
    Scene s;
    s.components.Append(MakeComponent("开关1", "a|b;c‖■\\", "开关", 0, 0, 0, 0));
    std::string text = SerialiseScene(s, Editor::Lab);
    EXPECT_NE(text.find("|a\\007Cb\\003Bc\\2016\\25A0\\005C|"), std::string::npos) << text;
    Scene read;
    ASSERT_EQ(ParseSceneText(text, Editor::Lab, read).status, ParseStatus::Complete);
    EXPECT_EQ(read.components.At(1).label, "a|b;c‖■\\");
    // Lower-case hexadecimal digits read as well.
    std::string lower = text;
    lower.replace(lower.find("\\25A0"), 5, "\\25a0");
    Scene again;
    ASSERT_EQ(ParseSceneText(lower, Editor::Lab, again).status, ParseStatus::Complete);
    EXPECT_EQ(again.components.At(1).label, "a|b;c‖■\\");
}

TEST_F(SceneTextTest, InvalidTextAndNonFiniteNumbersAreWrittenSoTheyReadBack) {
    Scene s;
    Component c = MakeComponent("电阻1", std::string("R\xFF\xFE", 3), "电阻", 0, 0, 0, 0);
    c.resistance = INFINITY;
    c.extra = NAN;
    s.components.Append(c);
    Scene read;
    ParseResult r = ParseSceneText(SerialiseScene(s, Editor::Lab), Editor::Lab, read);
    ASSERT_EQ(r.status, ParseStatus::Complete) << r.reason;
    EXPECT_EQ(read.components.At(1).resistance, 0);
    EXPECT_EQ(read.components.At(1).extra, 0);
    EXPECT_EQ(read.components.At(1).label.substr(0, 1), "R");
}

TEST_F(SceneTextTest, ItemsThatHoldNothingAreLeftOutSoTheRestReadsBack) {
    Scene s = SampleBoardScene();
    s.junctions.At(1).names.InsertAt(1, "");
    PenDrawing hollow;
    hollow.strokes.Append(PenStroke{});
    s.penDrawings.InsertAt(1, hollow);
    s.penDrawings.InsertAt(1, PenDrawing{});
    s.penDrawings.At(3).strokes.InsertAt(2, PenStroke{});
    Scene read;
    ParseResult r = ParseSceneText(SerialiseScene(s, Editor::Board), Editor::Board, read);
    ASSERT_EQ(r.status, ParseStatus::Complete) << r.reason;
    EXPECT_TRUE(read == SampleBoardScene());
}

const char* const kLabHead = "SCENE|1|1‖\n";
const char* const kSource = "■电源1|电源|0|电源|4|1|120|80|6|0|0|0|0|0|0|0|0|0|0‖\n";
const char* const kSwitch = "■开关1|S1|1|开关|0|0|300|100|0|0|0|0|0|0|0|0|0|0|0‖\n";

struct BadCase {
    const char* what;
    std::string record;
};

// Each record follows a source and a switch; every one of them stops the reading there.
TEST_F(SceneTextTest, ReaderStopsAtTheFirstBadRecordAndKeepsWhatItRead) {
    const BadCase cases[] = {
        {"second source", "■电源1|电源|0|电源|4|1|0|0|6|0|0|0|0|0|0|0|0|0|0‖"},
        {"leading zero in the serial", "■电阻01|R1|1|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖"},
        {"reserved character in a name", "■电阻左1|R1|1|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖"},
        {"name of another kind", "■电灯2|L1|1|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖"},
        {"same name twice", "■开关1|S1|1|开关|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0‖"},
        {"unknown kind", "■灯泡1|L1|1|灯泡|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖"},
        {"infinite resistance", "■电阻1|R1|1|电阻|0|0|0|0|0|inf|0|0|0|0|0|0|0|0|0‖"},
        {"not a number", "■电阻1|R1|1|电阻|0|0|0|0|0|nan|0|0|0|0|0|0|0|0|0‖"},
        {"overflowing real", "■电阻1|R1|1|电阻|0|0|0|0|0|1e999|0|0|0|0|0|0|0|0|0‖"},
        {"overflowing int", "■电阻1|R1|1|电阻|2147483648|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖"},
        {"plus sign", "■电阻1|R1|1|电阻|+1|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖"},
        {"flag 2", "■电阻1|R1|2|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖"},
        {"17 fields", "■电阻1|R1|1|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0‖"},
        {"switch setting 2", "■开关2|S2|1|开关|2|0|0|0|0|0|0|0|0|0|0|0|0|0|0‖"},
        {"lamp setting 3", "■电灯1|L1|1|电灯|3|0|0|0|0|10|0|6|0|0|0|0|0|0|0‖"},
        {"multimeter selector 21", "■多用表1|多用表|0|多用表|21|6|0|0|0|0|0|0|0|0|0|0|0|0|0‖"},
        {"multimeter knob 0", "■多用表1|多用表|0|多用表|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0‖"},
        {"diode colour 1.5", "■二极管1|D1|1|二极管|0|0|0|0|1.5|0|0|0|0|0|0|0|0|0|0‖"},
        {"bench block past its end", "■电阻测试1|R1|1|电阻测试|106|526|0|0|1|1|0.5|50|0|0|0|0|0|0|0‖"},
        {"bench material 6", "■电阻测试1|R1|1|电阻测试|106|428|0|0|6|1|0.5|50|0|0|0|0|0|0|0‖"},
        {"bad escape", "■电阻1|R\\00G1|1|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖"},
        {"surrogate escape", "■电阻1|R\\D8001|1|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖"},
        {"raw comma in text", "■电阻1|R,1|1|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖"},
        {"raw tab in text", "■电阻1|R\t1|1|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖"},
        {"invalid UTF-8", "■电阻1|R\xC3\x28|1|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖"},
        {"overlong UTF-8", "■电阻1|R\xC0\xAF|1|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖"},
        {"no end mark", "■电阻1|R1|1|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0"},
        {"line break inside", "■电阻1|R1|1|电阻|0|0|0|0|0|5|0|0|0\n|0|0|0|0|0|0‖"},
        {"no mark", "电阻1|R1|1|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖"},
        {"junction in the lab", "⊙0|0|0|||‖"},
        {"annotation size 0", "★0|0|0|0|0|0|0|0|0|0|0|0|宋体|0|x‖"},
        {"colour too large", "▲0|16777216|15|3|0|0|1|1‖"},
        {"negative arrow head", "▲0|0|-1|3|0|0|1|1‖"},
        {"pen without strokes", "§0‖"},
        {"pen with fewer fields than strokes", "§2|0|1|1,1‖"},
        {"pen width 0", "§1|0|0|1,1‖"},
        {"pen stroke without points", "§1|0|1|‖"},
        {"point without comma", "§1|0|1|1;2‖"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        std::string text = std::string(kLabHead) + kSource + kSwitch + c.record + "\n▲0|0|15|3|0|0|1|1‖\n";
        ParseResult r = ParseSceneText(text, Editor::Lab, s);
        EXPECT_EQ(r.status, ParseStatus::Partial);
        EXPECT_EQ(r.firstBadRecord, 3);
        EXPECT_EQ(r.recordsRead, 2);
        EXPECT_EQ(s.components.Count(), 2);
        EXPECT_EQ(s.arrows.Count(), 0);
    }
}

// Each kind's values read at both ends of their range and stop the reading one step beyond; a
// kind that gives a value no meaning reads any.
TEST_F(SceneTextTest, EveryKindsValuesReadAtBothEndsOfTheirRangeAndNotBeyond) {
    using Set = void (*)(Component&, double);
    const Set setting = [](Component& c, double v) { c.setting = static_cast<int32_t>(v); };
    const Set direction = [](Component& c, double v) { c.direction = static_cast<int32_t>(v); };
    const Set voltage = [](Component& c, double v) { c.voltage = v; };
    // The bench's second clip stands at least 29 past its first.
    const Set clipGap = [](Component& c, double v) { c.direction = c.setting + static_cast<int32_t>(v); };
    const Set ratedCurrent = [](Component& c, double v) { c.ratedCurrent = v; };
    const Set ratedVoltage = [](Component& c, double v) { c.ratedVoltage = v; };
    const struct {
        const char* kind;
        const char* field;
        Set set;
        std::vector<double> read, refused;
    } rows[] = {
        {"电源", "type", setting, {0, 7}, {-1, 8}},
        {"电源", "polarity", direction, {0, 1}, {-1, 2}},
        {"开关", "state", setting, {0, 1}, {-1, 2}},
        {"双掷", "state", setting, {0, 3}, {-1, 4}},
        {"电灯", "state", setting, {-1, 0, 7}, {-2, 1, 6, 8}},
        {"温变电灯", "state", setting, {-1, 0, 7}, {-2, 1, 6, 8}},
        {"电阻", "state", setting, {-1, 1}, {-2, 2}},
        {"变阻器", "contact", setting, {0, 100}, {-1, 101}},
        {"流表双", "range", setting, {0, 2}, {-1, 3}},
        {"压表双", "range", setting, {0, 2}, {-1, 3}},
        {"多用表", "selector", setting, {1, 20}, {0, 21}},
        {"多用表", "zero knob", direction, {1, 10}, {0, 11}},
        {"二极管", "colour", voltage, {0, 2}, {-1, 0.5, 3}},
        {"二极管", "direction", direction, {0, 1}, {-1, 2}},
        {"电阻测试", "first clip", setting, {13}, {12}},
        {"电阻测试", "second clip", direction, {525}, {526}},
        {"电阻测试", "clip gap", clipGap, {29}, {28}},
        {"电阻测试", "material", voltage, {1, 5.9}, {0.9, 6}},
        {"电阻测试", "diameter", ratedCurrent, {2e-7}, {1e-7, 0}},
        {"电阻测试", "length", ratedVoltage, {0, 82.4}, {-0.1, 82.5}},
        {"电热烧瓶", "direction", direction, {0, 1}, {-1, 2}},
        {"电铃", "setting", setting, {-100000, 100000}, {}},
        {"电阻箱", "setting", setting, {-100000, 100000}, {}},
        {"电动机", "setting", setting, {-100000, 100000}, {}},
        {"流计单", "setting", setting, {-100000, 100000}, {}},
        {"流表单", "setting", setting, {-100000, 100000}, {}},
        {"压表单", "setting", setting, {-100000, 100000}, {}},
        {"接线柱", "setting", setting, {-100000, 100000}, {}},
    };
    for (const auto& r : rows) {
        for (const bool reads : {true, false})
            for (double v : reads ? r.read : r.refused) {
                SCOPED_TRACE(std::string(r.kind) + " " + r.field + " " + std::to_string(v));
                Scene s;
                Component c;
                InitComponentDefaults(r.kind, s.components, Editor::Lab, 1, 100, 100, c);
                r.set(c, v);
                s.components.Append(c);
                Scene read;
                const ParseResult p = ParseSceneText(SerialiseScene(s, Editor::Lab), Editor::Lab, read);
                EXPECT_EQ(p.status, reads ? ParseStatus::Complete : ParseStatus::Partial) << p.reason;
                EXPECT_EQ(read.components.Count(), reads ? 1 : 0);
            }
    }
}

TEST_F(SceneTextTest, RecordsOutOfOrderStopTheReading) {
    Scene s;
    std::string text = std::string(kLabHead) + "▲0|0|15|3|0|0|1|1‖\n" + kSource;
    ParseResult r = ParseSceneText(text, Editor::Lab, s);
    EXPECT_EQ(r.status, ParseStatus::Partial);
    EXPECT_EQ(r.firstBadRecord, 2);
    EXPECT_EQ(s.arrows.Count(), 1);
    EXPECT_EQ(s.components.Count(), 0);
}

TEST_F(SceneTextTest, HeaderOfAnotherEditorOrNoneIsRejected) {
    Scene board = SampleBoardScene();
    std::string boardText = SerialiseScene(board, Editor::Board);
    for (const std::string& text :
         {boardText, std::string(""), std::string("SCENE|2|1‖"), std::string("junk")}) {
        Scene s;
        EXPECT_EQ(ParseSceneText(text, Editor::Lab, s).status, ParseStatus::Rejected);
        EXPECT_TRUE(s == Scene{});
    }
    Scene s;
    EXPECT_EQ(ParseSceneText(boardText, static_cast<Editor>(4), s).status, ParseStatus::Rejected);
    EXPECT_EQ(ParseSceneText(boardText, Editor::Board, s).status, ParseStatus::Complete);
}

TEST_F(SceneTextTest, ComponentOf18FieldsReadsWithTheLastAuxZeroAndExtraFieldsAreIgnored) {
    std::string text =
        "SCENE|1|3‖\n"
        "■电灯1|L1|1|电灯|0|0|1|2|0|10|0|0|0|0|21|60|60|7‖\n"
        "■开关1|S1|1|开关|0|0|1|2|0|0|0|0|0|0|5|60|60|7|8‖\n"
        "●1|0,0;0,1|0|||more|and more‖\n";
    Scene s;
    ParseResult r = ParseSceneText(text, Editor::House, s);
    ASSERT_EQ(r.status, ParseStatus::Complete) << r.reason;
    EXPECT_EQ(s.components.At(1).aux3, 7);
    EXPECT_EQ(s.components.At(1).aux4, 0);
    EXPECT_EQ(s.components.At(2).aux4, 8);
    EXPECT_EQ(s.wires.Count(), 1);
}

// No record holds more than a component's 19 fields, except a pen drawing of many strokes
// (1 + 3 per stroke); a record with more is refused.
TEST_F(SceneTextTest, MoreFieldsThanAnyRecordHoldsStopTheReading) {
    auto extra = [](int n) {
        std::string s;
        for (int k = 0; k < n; ++k) s += "|0";
        return s;
    };
    auto strokes = [](int n) {
        std::string s = std::to_string(n);
        for (int k = 0; k < n; ++k) s += "|0|1|0,0";
        return s;
    };
    const struct {
        std::string record;
        bool read;
    } cases[] = {
        {"■电源1|电源|0|电源|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0", true},  // 19 fields
        {"■电源1|电源|0|电源|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0", false},
        {"●0|0,0;1,1|0||" + extra(14), true},  // 19 fields, 14 of them unknown
        {"●0|0,0;1,1|0||" + extra(15), false},
        {"▲0|0|15|3|0|0|10|10" + extra(11), true},
        {"▲0|0|15|3|0|0|10|10" + extra(12), false},
        {"§" + strokes(2) + extra(12), true},  // 7 fields of two strokes, 19 in all
        {"§" + strokes(2) + extra(13), false},
        {"§" + strokes(10), true},  // 31 fields
        {"§" + strokes(10) + extra(1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        Scene s;
        const ParseResult r = ParseSceneText("SCENE|1|1‖\n" + c.record + "‖\n", Editor::Lab, s);
        EXPECT_EQ(r.status, c.read ? ParseStatus::Complete : ParseStatus::Partial) << r.reason;
        EXPECT_EQ(r.recordsRead, c.read ? 1 : 0);
    }
}

// A text of separators or of list members that are dropped costs the reader nothing per
// separator; a long list that is kept costs its values, no more.
TEST_F(SceneTextTest, ReadingNeedsAboutTwiceTheTextAtMost) {
    const size_t size = 4u << 20;
    auto repeat = [size](const std::string& piece) {
        std::string s;
        s.reserve(size + piece.size());
        while (s.size() < size) s += piece;
        return s;
    };
    const struct {
        const char* what;
        Editor mode;
        std::string text;
    } cases[] = {
        {"a component of separators", Editor::Lab, "SCENE|1|1‖\n■" + repeat("|") + "‖\n"},
        {"a pen drawing of separators", Editor::Lab, "SCENE|1|1‖\n§2147483647" + repeat("|") + "‖\n"},
        {"a wire path of separators", Editor::Lab, "SCENE|1|1‖\n●0|" + repeat(";") + "|0||‖\n"},
        {"a wire path of points", Editor::Lab, "SCENE|1|1‖\n●0|" + repeat("1,2;") + "3,4|0||‖\n"},
        {"a junction of unknown wires", Editor::Board, "SCENE|1|2‖\n⊙0|0|0|" + repeat("9;") + "9|||‖\n"},
        {"a junction of unknown names", Editor::Board, "SCENE|1|2‖\n⊙0|0|0|||" + repeat("a;") + "a‖\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        AllocationPeak peak;
        ParseSceneText(c.text, c.mode, s);
        EXPECT_LE(peak.Bytes(), 2 * c.text.size() + 65536);
    }
}

TEST_F(SceneTextTest, GlyphsAndSizesOutsideTheirFamiliesStop) {
    struct Case {
        Editor mode;
        const char* third;
    } cases[] = {
        {Editor::Board, "■电阻1|R1|1|电阻|0|0|0|0|0|5|0|0|0|0|49|0|0|0|0‖"},
        {Editor::Board, "■电阻1|R1|1|电阻|0|0|0|0|0|5|0|0|0|0|5|0|0|0|0‖"},
        {Editor::House, "■电灯1|L1|1|电灯|0|0|0|0|0|10|0|0|0|0|38|60|60|0|0‖"},
        {Editor::House, "■电灯1|L1|1|电灯|0|0|0|0|0|10|0|0|0|0|21|0|60|0|0‖"},
        {Editor::House, "■电能表1|电能表1|0|电能表|0|0|0|0|0|0|0|0|-1|0|3|150|180|0|0‖"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.third);
        std::string head = "SCENE|1|" + std::to_string(EditorNumber(c.mode)) + "‖\n";
        std::string first = c.mode == Editor::Board
                                ? "■开关1|S1|1|开关|0|0|0|0|0|0|0|0|0|0|5|0|0|0|0‖\n■开关2|S2|1|开关|"
                                  "0|0|0|0|0|0|0|0|0|0|6|0|0|0|0‖\n"
                                : "■开关1|S1|1|开关|0|0|0|0|0|0|0|0|0|0|5|60|60|0|0‖\n■开关2|S2|1|"
                                  "开关|0|0|0|0|0|0|0|0|0|0|6|60|60|0|0‖\n";
        Scene s;
        ParseResult r = ParseSceneText(head + first + c.third + "\n", c.mode, s);
        EXPECT_EQ(r.status, ParseStatus::Partial);
        EXPECT_EQ(s.components.Count(), 2);
    }
}

TEST_F(SceneTextTest, DanglingReferencesAreDroppedWhileReadingGoesOn) {
    std::string lab = std::string(kLabHead) + kSource +
                      "●0|1,1;2,2|0|电源1∧|灯1∨‖\n"      // unknown owner: that end dropped
                      "●0|1,1;2,2|0|电源1左∧|电源1∨‖\n"  // suffix the source lacks: dropped
                      "●0|1,1|0|电源1∧|电源1∨‖\n"        // one point: the whole wire dropped
                      "●0||0|电源1∧|电源1∨‖\n"           // empty path without a probe: dropped
                      "●0||0|多用表1∧|电源1∨‖\n"         // probe of a multimeter that is not there
                      "●5|1,1;3,3|7|电源1∨||‖\n";        // a lab wire's number is 0
    Scene s;
    ParseResult r = ParseSceneText(lab, Editor::Lab, s);
    ASSERT_EQ(r.status, ParseStatus::Complete) << r.reason;
    ASSERT_EQ(s.wires.Count(), 3);
    EXPECT_EQ(s.wires.At(1).endA, "电源1∧");
    EXPECT_EQ(s.wires.At(1).endB, "");
    EXPECT_EQ(s.wires.At(2).endA, "");
    EXPECT_EQ(s.wires.At(2).endB, "电源1∨");
    EXPECT_EQ(s.wires.At(3).number, 0);
    EXPECT_EQ(r.recordsRead, 4);

    std::string board =
        "SCENE|1|2‖\n"
        "■开关1|S1|1|开关|0|0|0|0|0|0|0|0|0|0|5|0|0|0|0‖\n"
        "●4|0,0;0,2|0|||‖\n"
        "●6|0,2|0|||‖\n"
        "⊙0|2|1|4;9;4|6|开关1∧;开关1∧;开关9∨;开关1∨‖\n";
    Scene b;
    r = ParseSceneText(board, Editor::Board, b);
    ASSERT_EQ(r.status, ParseStatus::Complete) << r.reason;
    ASSERT_EQ(b.wires.Count(), 1);
    const Junction& j = b.junctions.At(1);
    EXPECT_EQ(j.startWires, (IntList{4}));
    EXPECT_EQ(j.endWires, IntList{});
    EXPECT_EQ(j.names, (TextList{"开关1∧", "开关1∨"}));
    EXPECT_EQ(j.dot, 1);  // recomputed: three entries remain
}

// A file's junctions are believed only as far as its drawing bears them out: one that names a
// wire whose end lies elsewhere, or a terminal whose post stands elsewhere, is a bad record (the
// reading keeps what came before), and every dot follows the connections. The program's own texts
// are read as they stand.
TEST_F(SceneTextTest, AFilesJunctionsMustAgreeWithItsWiresAndPosts) {
    // The posts as the layers above place them: the mains entry's live, neutral and earth posts
    // three cells right of its corner and one, two and three down; a switch's on either side.
    PostPort posts;
    posts.house = [](const Component& c, const std::string& suffix, Point& node) {
        const int down = suffix == "◇" ? 1 : suffix == "□" ? 2 : suffix == "⊥" ? 3 : 0;
        if (c.kind != "进户三线" || down == 0) return 0;
        node = {c.x + 3, c.y + down};
        return 1;
    };
    posts.board = [](const Component& c, const std::string& suffix, Point& node) {
        node = {suffix == "∧" ? c.x : c.x + 2, c.y + 1};
        return 1;
    };
    const std::string house =
        "SCENE|1|3‖\n"
        "■电源1|电源|0|进户三线|0|0|0|0|0|0|0|0|0|0|2|90|120|0|0‖\n"
        "●1|3,1;6,1|0|||‖\n";
    const std::string board =
        "SCENE|1|2‖\n"
        "■开关1|S1|1|开关|0|0|4|0|0|0|0|0|0|0|5|0|0|0|0‖\n"
        "●1|0,1;4,1|0|||‖\n"
        "●2|6,1;4,1|0|||‖\n";
    const struct {
        const char* what;
        Editor mode;
        std::string text;
        bool agrees;
    } cases[] = {
        {"a wire starting at its junction and a post standing there", Editor::House,
         house + "⊙3|1|0|1||电源1◇‖\n⊙6|1|0||1|‖\n", true},
        {"a wire listed as starting where it ends", Editor::House, house + "⊙6|1|0|1|||‖\n", false},
        {"a wire listed as ending where it starts", Editor::House, house + "⊙3|1|0||1|电源1◇‖\n", false},
        {"a live post listed where it does not stand", Editor::House, house + "⊙3|2|0|||电源1◇‖\n", false},
        {"live, neutral and earth joined at a bare node", Editor::House,
         house + "⊙9|9|1|||电源1◇;电源1□;电源1⊥‖\n", false},
        {"a board terminal joined at both of its wires' ends", Editor::Board, board + "⊙4|1|1||1;2|开关1∧‖\n",
         true},
        {"a board terminal listed on the far side", Editor::Board, board + "⊙4|1|1||1;2|开关1∨‖\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene file;
        const ParseResult r = ParseSceneText(c.text + "★0|0|0|0|0|0|0|0|0|0|0|9|宋体|0|after‖\n", c.mode,
                                             file, ReadCheck::File, posts);
        if (c.agrees) {
            EXPECT_EQ(r.status, ParseStatus::Complete) << r.reason;
        } else {
            EXPECT_EQ(r.status, ParseStatus::Partial);
            EXPECT_EQ(file.components.Count(), 1);
            EXPECT_TRUE(file.annotations.IsEmpty());
            EXPECT_NE(r.reason.find("elsewhere"), std::string::npos) << r.reason;
        }
        // The same text as the program's own: read as it stands.
        Scene own;
        EXPECT_EQ(ParseSceneText(c.text, c.mode, own).status, ParseStatus::Complete);
    }

    // A dot that disagrees with the connections: a file's follows them, the program's own stays.
    const std::string dots = house + "⊙3|1|1|1||电源1◇‖\n⊙6|1|0||1|‖\n";
    Scene file, own;
    ASSERT_EQ(ParseSceneText(dots, Editor::House, file, ReadCheck::File, posts).status,
              ParseStatus::Complete);
    EXPECT_EQ(file.junctions[1].dot, 0);
    ASSERT_EQ(ParseSceneText(dots, Editor::House, own).status, ParseStatus::Complete);
    EXPECT_EQ(own.junctions[1].dot, 1);
}

TEST_F(SceneTextTest, BoardWireNumbersAndEndsAreChecked) {
    const char* cases[] = {
        "●0|0,0;0,2|0|||‖",        // no number
        "●4|0,0;0,2|0|||‖",        // number used twice
        "●7|0,0;0,2|0|开关1∧||‖",  // board ends are always empty
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        std::string text = std::string("SCENE|1|2‖\n■开关1|S1|1|开关|0|0|0|0|0|0|0|0|0|0|5|0|0|0|0‖\n") +
                           "●4|0,0;0,2|0|||‖\n" + c + "\n";
        Scene s;
        ParseResult r = ParseSceneText(text, Editor::Board, s);
        EXPECT_EQ(r.status, ParseStatus::Partial);
        EXPECT_EQ(r.firstBadRecord, 3);
        EXPECT_EQ(s.wires.Count(), 1);
    }
    std::string twoAtOneNode = "SCENE|1|2‖\n⊙1|1|0|||‖\n⊙1|1|0|||‖\n";
    Scene s;
    EXPECT_EQ(ParseSceneText(twoAtOneNode, Editor::Board, s).status, ParseStatus::Partial);
    EXPECT_EQ(s.junctions.Count(), 1);
}

TEST_F(SceneTextTest, EveryPrefixReadsExactlyItsCompleteRecords) {
    for (Editor mode : {Editor::Lab, Editor::Board, Editor::House}) {
        Scene whole = SampleScene(mode);
        std::string text = SerialiseScene(whole, mode);
        std::string header = "SCENE|1|" + std::to_string(EditorNumber(mode)) + "‖";
        for (size_t cut = 0; cut <= text.size(); ++cut) {
            std::string prefix = text.substr(0, cut);
            Scene s;
            ParseResult r = ParseSceneText(prefix, mode, s);
            if (cut < header.size()) {
                ASSERT_EQ(r.status, ParseStatus::Rejected) << cut;
                continue;
            }
            // The complete records are those whose end mark lies inside the prefix; a cut record
            // (also one cut inside a character) stops the reading without losing them.
            size_t lastEnd = prefix.rfind("‖");
            std::string complete = prefix.substr(0, lastEnd + 3);
            Scene expected;
            ASSERT_EQ(ParseSceneText(complete, mode, expected).status, ParseStatus::Complete) << cut;
            bool onlyBreaksAfter = prefix.find_first_not_of("\r\n", lastEnd + 3) == std::string::npos;
            ASSERT_EQ(r.status, onlyBreaksAfter ? ParseStatus::Complete : ParseStatus::Partial) << cut;
            ASSERT_TRUE(s == expected) << cut;
            int ends = 0;
            for (size_t at = complete.find("‖"); at != std::string::npos; at = complete.find("‖", at + 1))
                ++ends;
            ASSERT_EQ(r.recordsRead, ends - 1) << cut;
        }
    }
}

TEST_F(SceneTextTest, ReadingRestoresTheDerivedStateThatPlacingChecks) {
    std::string text = std::string(kLabHead) + kSource +
                       "■理想电流表5|A1|1|流表单|0|1|0|0|230.8|0|1|0|0|0|0|0|0|0|0‖\n"
                       "■电流表2|A2|1|流表双|0|1|0|0|230.8|0|3|0|0|0|0|0|0|0|0‖\n"
                       "■多用表1|多用表|0|多用表|1|6|0|0|0|0|0|0|0|0|0|0|0|0|0‖\n"
                       "■温变电灯1|L1|1|温变电灯|0|0|0|0|0|10|0|6|10|0|0|0|0|0|0‖\n"
                       "■电阻12|R1|1|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖\n";
    std::string snapshot;
    {
        ASSERT_EQ(ParseExperiment(text, Editor::Lab).status, ParseStatus::Complete);
        snapshot = SerialiseExperiment(Editor::Lab);
    }
    ClearLab();
    EXPECT_EQ(LabMultimeter, 0);
    EXPECT_EQ(LabKindSerials.At(1), 0);
    ASSERT_EQ(ParseExperiment(snapshot, Editor::Lab).status, ParseStatus::Complete);
    EXPECT_EQ(LabKindSerials.At(KindSerialSlot("电源", Editor::Lab)), 1);
    EXPECT_EQ(LabKindSerials.At(7), 5);
    EXPECT_EQ(LabKindSerials.At(KindSerialSlot("多用表", Editor::Lab)), 1);
    EXPECT_EQ(LabKindSerials.At(KindSerialSlot("电阻", Editor::Lab)), 12);
    EXPECT_EQ(LabKindSerials.At(KindSerialSlot("开关", Editor::Lab)), 0);
    EXPECT_EQ(LabMultimeter, 4);
    EXPECT_EQ(LabHasTemperatureLamp, 1);
    // Placing refuses a second source or multimeter by these: their slots are taken, and a new
    // resistor gets the next free serial.
    Component next;
    InitComponentDefaults("电阻", LabScene.components, Editor::Lab, LabKindSerials.At(4) + 1, 0, 0, next);
    EXPECT_EQ(next.name, "电阻13");
    // A second "电源1" or "多用表1" from a text is refused by the reader itself.
    EXPECT_EQ(ParseExperiment(std::string(kLabHead) + kSource, Editor::Lab).status, ParseStatus::Partial);
    EXPECT_EQ(LabScene.components.Count(), 6);
}

TEST_F(SceneTextTest, BoardAndHouseholdRestoreSourceTypeSerialsAndWireCounters) {
    BoardWireSerial = 20;
    ASSERT_EQ(ParseExperiment(SerialiseScene(SampleBoardScene(), Editor::Board), Editor::Board).status,
              ParseStatus::Complete);
    EXPECT_EQ(BoardSourceIsAc, 1);
    EXPECT_EQ(BoardKindSerials.At(15), 1);
    EXPECT_EQ(BoardKindSerials.At(1), 0);
    EXPECT_EQ(BoardKindSerials.At(5), 4);
    EXPECT_EQ(BoardKindSerials.At(8), 2);
    EXPECT_EQ(BoardWireSerial, 20);  // never lowered: numbers are never reused
    BoardScene = Scene{};
    BoardWireSerial = 0;
    ASSERT_EQ(ParseExperiment(SerialiseScene(SampleBoardScene(), Editor::Board), Editor::Board).status,
              ParseStatus::Complete);
    EXPECT_EQ(BoardWireSerial, 9);

    ASSERT_EQ(ParseExperiment(SerialiseScene(SampleHouseScene(), Editor::House), Editor::House).status,
              ParseStatus::Complete);
    EXPECT_EQ(HouseKindSerials.At(1), 0);
    EXPECT_EQ(HouseKindSerials.At(2), 1);
    EXPECT_EQ(HouseKindSerials.At(3), 2);
    EXPECT_EQ(HouseKindSerials.At(9), 1);
    EXPECT_EQ(HouseWireSerial, 1);
}

}  // namespace
