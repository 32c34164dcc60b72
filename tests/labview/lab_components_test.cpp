/*
 * Checks how lab components are drawn, in two ways. Where the choice of picture matters, the
 * picture tables are swapped for swatches whose colour is their own number, and a pixel read back
 * from the canvas tells which entry was shown. Where positions matter, the drawing calls are
 * recorded as text and compared. A case puts its component into LabScene, sets the display
 * switches, draws by index (counted from 1) and then inspects the result. Tables and switches are
 * global, so a test that swaps a table keeps a copy to put back. The Meters tests at the end call
 * the dial functions directly, without a scene.
 */
#include "labview/lab_components.h"

#include <cmath>

#include "analysis/lab_results.h"
#include "lab_fixture.h"
#include "labview/lab_multimeter.h"
#include "labview/meters.h"
#include "model/display_switches.h"

namespace {

class LabComponentTest : public LabCanvasTest {
  protected:
    // The ComponentPictures entry that DrawLabComponent shows at the component's corner.
    int DrawnEntry(const Component& c) {
        // Swatch n is filled with colour n, so the pixel under the component's corner is the entry
        // number itself.
        ComponentPictures = Swatches(71);
        LabScene.components.Clear();
        Component placed = c;
        placed.x = 300;
        placed.y = 300;
        LabScene.components.Append(placed);
        canvas.Clear(0x00FFFFFF);
        DrawLabComponent(1);
        int32_t px = canvas.GetPixel(300, 300);
        // White is the cleared background, so it means that no picture was drawn and is reported
        // as 0.
        return px == 0x00FFFFFF ? 0 : px;
    }
};

TEST_F(LabComponentTest, PicksTheEntryOfKindStateDirectionAndLook) {
    struct Case {
        std::string kind;
        int setting, direction, look;
        int entry;
    };
    // For a source, settings 1 to 4 give 24 + setting, or 28 + setting when turned; 5 to 7 give 47
    // + setting, or 50 + setting. In the first group a nonzero direction such as −1 counts as
    // turned, in the second direction 2 does not: 3/−1 gives 31 but 6/2 gives 53. Source settings
    // 9 and −1 draw nothing, while switches fall back to their first picture. 开关X draws nothing,
    // so a matching prefix is not enough.
    const Case cases[] = {
        {"电源", 0, 0, 0, 1},          {"电源", 0, 1, 0, 2},      {"电源", 0, 5, 0, 2},
        {"电源", 1, 0, 0, 25},         {"电源", 4, 0, 0, 28},     {"电源", 1, 1, 0, 29},
        {"电源", 3, 1, 0, 31},         {"电源", 3, -1, 0, 31},    {"电源", 5, 0, 0, 52},
        {"电源", 6, 0, 0, 53},         {"电源", 7, 0, 0, 54},     {"电源", 5, 1, 0, 55},
        {"电源", 7, 1, 0, 57},         {"电源", 6, 2, 0, 53},     {"电源", 9, 0, 0, 0},
        {"电源", -1, 0, 0, 0},         {"开关", 0, 0, 0, 3},      {"开关", 1, 0, 0, 4},
        {"开关", 5, 0, 0, 3},          {"双掷", 0, 0, 0, 35},     {"双掷", 1, 0, 0, 36},
        {"双掷", 2, 0, 0, 37},         {"双掷", 3, 0, 0, 38},     {"双掷", 4, 0, 0, 35},
        {"双掷", -1, 0, 0, 35},        {"电铃", 0, 0, 0, 39},     {"电阻", 0, 0, 0, 13},
        {"电阻箱", 0, 0, 0, 33},       {"变阻器", 50, 0, 0, 14},  {"流计单", 0, 0, 0, 20},
        {"流表单", 0, 0, 0, 21},       {"压表单", 0, 0, 0, 22},   {"流表双", 1, 0, 0, 23},
        {"压表双", 2, 0, 0, 24},       {"多用表", 1, 6, 0, 34},   {"接线柱", 0, 0, 0, 58},
        {"电阻测试", 106, 428, 0, 67}, {"电热烧瓶", 0, 0, 0, 70}, {"开关X", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Component comp = Make(c.kind, 0, 0, c.setting, c.direction);
        comp.results.LampLook = c.look;
        EXPECT_EQ(DrawnEntry(comp), c.entry) << c.kind << " " << c.setting << "/" << c.direction;
    }
}

TEST_F(LabComponentTest, LampsMotorsAndDiodes) {
    for (const std::string kind : {"电灯", "温变电灯"}) {
        // The two lamp kinds have the same run of eight pictures, one after entry 4 and one after
        // entry 58: k = 3 is entry 7 for the first and 61 for the second.
        const int base = kind == "电灯" ? 4 : 58;
        struct Case {
            int state, look, burntUnchanged, k;
        };
        // In states 0 and 3 the picture follows the look, k = look + 1, and an unknown look such
        // as 9 falls back to 1. State 7 ignores the look and gives 6, or 8 when the BurntLamp
        // switch is on. State −1 gives 7 with the switch either way.
        const Case cases[] = {{0, 0, 0, 1}, {0, 1, 0, 2},  {0, 2, 0, 3}, {0, 3, 0, 4},
                              {0, 4, 0, 5}, {0, 9, 0, 1},  {3, 2, 0, 3}, {7, 3, 0, 6},
                              {7, 3, 1, 8}, {-1, 4, 0, 7}, {-1, 0, 1, 7}};
        for (const Case& c : cases) {
            SwitchValues[DisplaySwitch::BurntLamp] = c.burntUnchanged;
            Component lamp = Make(kind, 0, 0, c.state);
            lamp.results.LampLook = c.look;
            EXPECT_EQ(LampPictureEntry(lamp), base + c.k)
                << kind << " state " << c.state << " look " << c.look;
            // LampPictureEntry and the drawing are checked against the same number, so they cannot
            // drift apart.
            EXPECT_EQ(DrawnEntry(lamp), base + c.k);
        }
    }
    SwitchValues[DisplaySwitch::BurntLamp] = 0;

    // The motor's frames are themselves entries 16 to 19; a frame outside that range shows 16.
    for (int frame : {0, 15, 16, 17, 18, 19, 20}) {
        Component motor = Make("电动机", 0, 0);
        motor.results.MotorFrame = frame;
        EXPECT_EQ(DrawnEntry(motor), frame >= 16 && frame <= 19 ? frame : 16) << frame;
    }

    struct Led {
        double colour;
        int direction, lit, entry;
    };
    // The entry is 40 + 4 × colour + 2 × direction + lit. Colour is kept in the voltage field and
    // truncated, so 1.9 counts as 1 and gives 40 + 4 + 2 + 1 = 47. Colours outside 0 to 2, and
    // direction 2, count as 0.
    const Led leds[] = {{0, 0, 0, 40}, {0, 0, 1, 41},   {0, 1, 0, 42}, {0, 1, 1, 43},
                        {1, 0, 0, 44}, {1.9, 1, 1, 47}, {2, 0, 1, 49}, {2, 1, 1, 51},
                        {3, 0, 0, 40}, {-1, 1, 0, 42},  {0, 2, 0, 40}};
    for (const Led& l : leds) {
        Component led = Make("二极管", 0, 0, 0, l.direction);
        led.voltage = l.colour;
        led.results.DiodeLit = l.lit;
        EXPECT_EQ(DrawnEntry(led), l.entry) << l.colour << " " << l.direction << " " << l.lit;
    }
}

TEST_F(LabComponentTest, RheostatSliderAndTags) {
    struct Case {
        int setting, tagMode;
        std::vector<std::string> pictures, texts;
    };
    // The slider stands at x = 41 + setting, with the setting held within 0 to 100, so 250 is
    // drawn at 141 and −5 at 41. The body comes first and the slider over it. Tag mode 0 writes no
    // letters, 1 only the slider's P, and 2 the four terminals as well.
    const Case cases[] = {
        {0, 0, {"DrawPicture(0,0,1)", "DrawPicture(41,0,1)"}, {}},
        {100, 1, {"DrawPicture(0,0,1)", "DrawPicture(141,0,1)"}, {"Text(150,-14,P)"}},
        {250,
         2,
         {"DrawPicture(0,0,1)", "DrawPicture(141,0,1)"},
         {"Text(150,-14,P)", "Text(44,62,A)", "Text(156,62,B)", "Text(5,24,C)", "Text(196,24,D)"}},
        {-5, 0, {"DrawPicture(0,0,1)", "DrawPicture(41,0,1)"}, {}},
    };
    for (const Case& c : cases) {
        SwitchValues[DisplaySwitch::TerminalTags] = c.tagMode;
        LabScene.components.Clear();
        LabScene.components.Append(Make("变阻器", 0, 0, c.setting));
        Record();
        DrawLabComponent(1);
        StopRecording();
        EXPECT_EQ(Ops("DrawPicture("), c.pictures) << c.setting;
        EXPECT_EQ(Ops("Text("), c.texts) << c.setting;
    }
}

TEST_F(LabComponentTest, ResistanceBoxDigitsUnderItsKnobs) {
    struct Case {
        double ohms;
        std::string digits;
    };
    // The same rule as in the box's own window: tenths, held at 99999, with zeros for negative
    // values and NaN. 0.4 is four tenths, hence 00004.
    const Case cases[] = {
        {2350, "23500"}, {0.4, "00004"}, {12345.6, "99999"}, {-3, "00000"}, {0.0 / 0.0, "00000"}};
    for (const Case& c : cases) {
        LabScene.components.Clear();
        Component box = Make("电阻箱", 0, 0);
        box.resistance = c.ohms;
        LabScene.components.Append(box);
        Record();
        DrawLabComponent(1);
        StopRecording();
        std::string shown;
        for (const auto& op : Ops("Text(")) {
            // An entry ends in the digit and a bracket, so the digit is the last character but
            // one. Collecting them in drawing order also checks that they run from the highest
            // place to the lowest.
            shown += op.substr(op.size() - 2, 1);
            EXPECT_NE(op.find(",70,"), std::string::npos) << op;
        }
        EXPECT_EQ(shown, c.digits) << c.ohms;
    }
}

TEST_F(LabComponentTest, FlaskColumnThermometerAndResistanceText) {
    // The shape table is swapped for swatches numbered from 100, so that the magnified view can be
    // told from the component pictures.
    List<platform::Picture> savedShapes = ShapePictures;
    ShapePictures = Swatches(7, 100);
    struct Case {
        double temperature;
        int direction;
        std::string column;
        int scale;  // 0: no magnified view
        std::string magnifiedColumn;
    };
    // The column stands on y = 200 and is 2 pixels tall for each degree, rounded: 29.9 gives 60,
    // so its top is at 140. It stops at 160, is left out at −10, and treats NaN as 20 degrees. The
    // magnified view appears with direction 1, and its scale changes at whole tens: 29.9 is on
    // scale 1, 30 on scale 2. Its column stands on y = 180, 15 tall at the scale's lowest degree
    // plus 12 per degree, so 29.9 gives 134.
    const Case cases[] = {
        {20, 0, "DrawPictureStretched(58,160,4,40)", 0, ""},
        {80, 0, "DrawPictureStretched(58,40,4,160)", 0, ""},
        {95, 1, "DrawPictureStretched(58,40,4,160)", 6, "DrawPictureStretched(146,30,15,150)"},
        {-10, 0, "", 0, ""},
        {29.9, 1, "DrawPictureStretched(58,140,4,60)", 1, "DrawPictureStretched(146,46,15,134)"},
        {30, 1, "DrawPictureStretched(58,140,4,60)", 2, "DrawPictureStretched(146,165,15,15)"},
        {0.0 / 0.0, 1, "DrawPictureStretched(58,160,4,40)", 1, "DrawPictureStretched(146,165,15,15)"},
    };
    for (const Case& c : cases) {
        LabScene.components.Clear();
        Component flask = Make("电热烧瓶", 0, 0, 0, c.direction);
        flask.extra = c.temperature;
        flask.resistance = 5;
        LabScene.components.Append(flask);
        canvas.Clear(0x00FFFFFF);
        Record();
        DrawLabComponent(1);
        StopRecording();
        auto stretched = Ops("DrawPictureStretched(");
        std::vector<std::string> expected;
        if (!c.column.empty()) expected.push_back(c.column);
        if (!c.magnifiedColumn.empty()) expected.push_back(c.magnifiedColumn);
        EXPECT_EQ(stretched, expected) << c.temperature;
        EXPECT_EQ(canvas.GetPixel(121, 30), c.scale ? 100 + c.scale : 0x00FFFFFF) << c.temperature;
        ASSERT_EQ(Ops("Text(").size(), 1u);
        EXPECT_NE(Ops("Text(")[0].find("R=5Ω"), std::string::npos);
    }
    // Reuses the flask left by the last case; hiding its values must replace the number in the
    // text, not remove the text.
    LabScene.components[1].hideValues = 1;
    Record();
    DrawLabComponent(1);
    StopRecording();
    EXPECT_NE(Ops("Text(")[0].find("R=未知"), std::string::npos);
    ShapePictures = savedShapes;
}

TEST_F(LabComponentTest, ResistorMarksBellRingsAndMeterNeedle) {
    LabScene.components.Append(Make("电阻", 0, 0, 1));
    LabScene.components.Append(Make("电阻", 0, 0, -1));
    Component bell = Make("电铃", 0, 0);
    bell.results.Ringing = 1;
    LabScene.components.Append(bell);
    LabScene.components.Append(Make("流表单", 10, 20));
    Record();
    // The meter is drawn last, which is why its needle can be taken from the end of the recorded
    // lines below.
    for (int i = 1; i <= 4; ++i) DrawLabComponent(i);
    StopRecording();
    auto lines = Ops("Line(");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Line(67,14,83,30)");
    EXPECT_EQ(lines[1], "Line(83,14,67,30)");
    EXPECT_EQ(Ops("Polyline("), (std::vector<std::string>{"Polyline(26 16;26 6;123 6;123 16)"}));
    EXPECT_EQ(Ops("Arc(").size(), 3u);
    // A meter at rest: the needle points at the dial's zero, 230.8°.
    double a = MeterNeedleAngle(LabScene.components[4]) * DegreesToRadians;
    // The pivot is the meter's corner (10,20) plus (74,100). At 230.8° the offsets −44.24 and
    // −54.25 are truncated to −44 and −54, so the needle ends at (40,66).
    std::string needle = "Line(84,120," + std::to_string(84 + static_cast<int>(70 * std::cos(a))) + "," +
                         std::to_string(120 + static_cast<int>(70 * std::sin(a))) + ")";
    EXPECT_EQ(lines.back(), needle);
}

TEST_F(LabComponentTest, LabelsSitOnTheirAnchors) {
    Component r = Make("电阻", 100, 60);
    r.label = "R1";
    LabScene.components.Append(r);
    Component mm = Make("多用表", 200, 300, 1, 6);
    mm.label = "多用表";
    mm.labelIsAscii = 0;
    LabScene.components.Append(mm);
    Component src = Make("电源", 0, 400, 2);
    src.label = "电源";
    src.labelIsAscii = 0;
    LabScene.components.Append(src);

    struct Case {
        int large;
        LabelMode mode;
        std::vector<std::string> mains;
    };
    // The large text moves the anchors, as R goes from x 168 to 165. HideSources drops the
    // source's label and keeps the other two.
    const Case cases[] = {
        {0, LabelMode::ShowAll, {"Text(168,107,R)", "Text(249,282,多用表)", "Text(58,436,电源)"}},
        {1, LabelMode::ShowAll, {"Text(165,107,R)", "Text(240,278,多用表)", "Text(52,436,电源)"}},
        {0, LabelMode::HideSources, {"Text(168,107,R)", "Text(249,282,多用表)"}},
        {0, LabelMode::HideAll, {}},
    };
    for (const Case& c : cases) {
        SwitchValues[DisplaySwitch::LabelTextSize] = c.large;
        SwitchValues[DisplaySwitch::ComponentLabels] = static_cast<int>(c.mode);
        Record();
        for (int i = 1; i <= 3; ++i) DrawLabComponentLabel(i);
        StopRecording();
        std::vector<std::string> mains;
        // R1 is written in two parts, R and a subscript 1. The filter drops the subscript, so only
        // the main texts are compared.
        for (const auto& op : Ops("Text("))
            if (op.find(",1)") == std::string::npos) mains.push_back(op);
        EXPECT_EQ(mains, c.mains) << c.large << static_cast<int>(c.mode);
    }
}

TEST_F(LabComponentTest, MultimeterSelectorKnobAndLeads) {
    List<platform::Picture> saved20 = LabMultimeterPictures20, saved10 = LabMultimeterPictures10;
    LabMultimeterPictures20 = Swatches(20, 200);
    LabMultimeterPictures10 = Swatches(10, 300);
    struct Case {
        int setting, second, selector, knob;
    };
    // A selector setting outside its 20 positions is shown as 1 and a knob value outside its 10 as
    // 6; 11 and 3 are in range and kept.
    for (Case c : {Case{25, 0, 1, 6}, Case{11, 3, 11, 3}, Case{0, 11, 1, 6}}) {
        LabScene.components.Clear();
        LabScene.components.Append(Make("多用表", 0, 0, c.setting, c.second));
        canvas.Clear(0x00FFFFFF);
        DrawLabComponent(1);
        EXPECT_EQ(canvas.GetPixel(38, 150), 200 + c.selector);
        EXPECT_EQ(canvas.GetPixel(112, 112), 300 + c.knob);
    }
    LabMultimeterPictures20 = saved20;
    LabMultimeterPictures10 = saved10;

    // A lead runs from its pen's back end to its socket whatever the curve; a moved probe
    // stretches it like a rope.
    IntList savedA = LabMultimeterTableA, savedB = LabMultimeterTableB;
    int savedCountA = LabMultimeterCountA, savedCountB = LabMultimeterCountB;
    // The table holds x,y pairs, offsets from the pen's back end, so eight numbers make the four
    // points counted below.
    LabMultimeterTableA = {0, 0, 1, -1, 20, -20, 31, -32};
    LabMultimeterCountA = 4;
    LabMultimeterTableB = {0, 0, -1, -1, 33, -32};
    LabMultimeterCountB = 3;
    Component m = Make("多用表", 200, 40, 1, 6);
    m.aux1 = 199, m.aux2 = 388, m.aux3 = 277, m.aux4 = 388;
    List<Point> red = LabMultimeterLeadPoints(m, 1), black = LabMultimeterLeadPoints(m, 2);
    EXPECT_EQ(red, (List<Point>{{279, 308}, {280, 307}, {299, 288}, {310, 276}}));
    EXPECT_EQ(black.Last(), (Point{230, 276}));
    // The lead now starts at (680,220), and unstretched it would end at (711,188), while the
    // socket is at (310,276). The difference D is spread evenly along the points: the second of
    // four takes a third of it, −133.67 and 29.33, rounded to −134 and 29.
    m.aux1 = 600, m.aux2 = 300;  // D = (-401, 88)
    red = LabMultimeterLeadPoints(m, 1);
    EXPECT_EQ(red[1], (Point{680, 220}));
    EXPECT_EQ(red[2], (Point{680 + 1 - 134, 220 - 1 + 29}));
    EXPECT_EQ(red.Last(), (Point{310, 276}));
    LabMultimeterCountA = 50;  // more points claimed than carried: only what is there
    EXPECT_EQ(LabMultimeterLeadPoints(m, 1).Count(), 4);
    LabMultimeterTableA = savedA, LabMultimeterTableB = savedB;
    LabMultimeterCountA = savedCountA, LabMultimeterCountB = savedCountB;
}

TEST(Meters, ZeroKnobIndexAndNeedle) {
    struct Case {
        double rest;
        int index;
    };
    // The knob has ten pictures, one for each 0.6° step from 230.8, and they repeat: 233.8 is five
    // steps up, index 6; 226.6 is seven steps down, 1 − 7 + 10 = 4; 236.8 is ten steps up and
    // shows 1 again.
    for (Case c :
         {Case{230.8, 1}, Case{230.2, 10}, Case{226.6, 4}, Case{233.8, 6}, Case{228.4, 7}, Case{236.8, 1}})
        EXPECT_EQ(ZeroKnobIndex(c.rest), c.index) << c.rest;

    platform::Canvas canvas(200, 200);
    std::vector<std::string> log;
    canvas.SetRecorder(&log);
    // At 270° the needle points straight up, because y grows downward: 100 − 70 = 30. The hub of
    // radius 3 reaches from 71 to 78, one past 74 + 3, since the right and bottom edges are
    // exclusive.
    DrawNeedle(canvas, 74, 100, 70, 2, 3, 270);
    canvas.SetRecorder(nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "Line(74,100,74,30)"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Ellipse(71,97,78,104)"), log.end());
}

TEST(Meters, DialTextsOfTheChangeableFaces) {
    struct Case {
        std::string kind;
        double current, voltage;
        std::vector<std::string> numbers;
        std::string unit;
    };
    // The range is split into five steps, in the unit that keeps the numbers readable: 0.0005 A is
    // written as 500 μA and 5000 V as 5 kV. An ammeter with range 0 gets the 1 A scale.
    const Case cases[] = {
        {"流计单", 0.003, 0, {"0", "0.6", "1.2", "1.8", "2.4", "3"}, "mA"},
        {"流表单", 1, 0, {"0", "0.2", "0.4", "0.6", "0.8", "1"}, "A"},
        {"流表单", 0, 0, {"0", "0.2", "0.4", "0.6", "0.8", "1"}, "A"},
        {"流计单", 0.0005, 0, {"0", "100", "200", "300", "400", "500"}, "μA"},
        {"压表单", 0, 300, {"0", "60", "120", "180", "240", "300"}, "V"},
        {"压表单", 0, 0.5, {"0", "100", "200", "300", "400", "500"}, "mV"},
        {"压表单", 0, 5000, {"0", "1", "2", "3", "4", "5"}, "kV"},
    };
    for (const Case& c : cases) {
        Component m;
        m.kind = c.kind;
        m.ratedCurrent = c.current;
        m.ratedVoltage = c.voltage;
        DialTexts t = ComposeDialTexts(m);
        EXPECT_EQ(t.numbers.Items(), c.numbers) << c.kind << c.current << c.voltage;
        EXPECT_EQ(t.unit, c.unit);
    }
    Component g;
    g.kind = "流计单";
    DialTexts t = ComposeDialTexts(g);
    // The numbers lie on a circle of radius 150 about (220,215), the first at 230.8° and the sixth
    // at 309.2°. Truncated offsets of −94 and −116 put the first at (126,99); the last mirrors it
    // at x = 314.
    EXPECT_EQ(t.centres[1], (Point{220 + static_cast<int>(150 * std::cos(230.8 * DegreesToRadians)),
                                   215 + static_cast<int>(150 * std::sin(230.8 * DegreesToRadians))}));
    EXPECT_EQ(t.centres[6].x, 220 + static_cast<int>(150 * std::cos(309.2 * DegreesToRadians)));
}

}  // namespace
