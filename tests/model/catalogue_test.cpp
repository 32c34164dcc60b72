/*
 * Checks the values a newly placed component starts with in the lab, board and household editors,
 * and the arithmetic beside them: wire resistance, clip positions on the test bench, path
 * splitting and the ASCII check. Components go through Place, which fills one in from the list as
 * it stands and then appends it, so labels depend on the order of placing. Needle rests and knob
 * positions also depend on the global zeroing switch and on the random source, which a test
 * replaces with a constant to get exact values.
 */
#include "model/catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>

#include "model/ascii_path.h"
#include "model/physics.h"
#include "model_fixture.h"

namespace {

class CatalogueTest : public ModelTest {};

// The caller gives the serial used in the name, while the label is worked out from the components
// already in the list. The new one is appended afterwards, so it does not count itself. The result
// is a copy.
Component Place(const std::string& kind, List<Component>& list, Editor mode, int serial, int x = 0,
                int y = 0) {
    Component c;
    InitComponentDefaults(kind, list, mode, serial, x, y, c);
    list.Append(c);
    return c;
}

TEST_F(CatalogueTest, LabResistorThenRheostatShareTheLabelCount) {
    List<Component> lab;
    Component r = Place("电阻", lab, Editor::Lab, 1, 100, 60);
    EXPECT_EQ(r.name, "电阻1");
    EXPECT_EQ(r.label, "R1");
    EXPECT_EQ(r.labelIsAscii, 1);
    EXPECT_EQ(r.resistance, 5.0);
    EXPECT_EQ(r.x, 100);
    EXPECT_EQ(r.y, 60);
    // The serial is 1 again because names count by kind, but R1 is taken by the resistor, so the
    // label moves on to R2.
    Component rh = Place("变阻器", lab, Editor::Lab, 1);
    EXPECT_EQ(rh.name, "变阻器1");
    EXPECT_EQ(rh.label, "R2");
    EXPECT_EQ(rh.setting, 50);
}

TEST_F(CatalogueTest, LabelNumbersCountOnlyPrefixAndDigits) {
    List<Component> lab;
    // The next number is one above the highest, not the number of labels: R7 leads to R8, where
    // counting the four entries would give R5.
    for (const char* label : {"R1", "R7", "RX", "R2A"}) {
        Component c;
        c.label = label;
        lab.Append(c);
    }
    EXPECT_EQ(Place("电阻", lab, Editor::Lab, 3).label, "R8");
    Component huge;
    huge.label = "R99999999999999";
    lab.Append(huge);
    EXPECT_EQ(Place("电阻", lab, Editor::Lab, 4).label, "R2147483647");  // saturated, no overflow
}

TEST_F(CatalogueTest, BindingPostsTakeTheFirstFreeLetter) {
    List<Component> lab;
    Place("接线柱", lab, Editor::Lab, 1);
    // A lamp holding B blocks that letter for binding posts as well, so after A the next post gets
    // C.
    Component lamp;
    lamp.label = "B";
    lab.Append(lamp);
    EXPECT_EQ(Place("接线柱", lab, Editor::Lab, 2).label, "C");
    List<Component> full;
    for (char ch = 'A'; ch <= 'Z'; ++ch) {
        Component c;
        c.label = std::string(1, ch);
        full.Append(c);
    }
    // With all 26 letters taken the label stays empty, and an empty label counts as ASCII.
    Component none = Place("接线柱", full, Editor::Lab, 27);
    EXPECT_EQ(none.label, "");
    EXPECT_EQ(none.labelIsAscii, 1);
}

TEST_F(CatalogueTest, MultimeterAndBenchAndTemperatureLamp) {
    List<Component> lab;
    Component m = Place("多用表", lab, Editor::Lab, 1, 200, 40);
    EXPECT_EQ(m.name, "多用表1");
    EXPECT_EQ(m.label, "多用表");
    EXPECT_EQ(m.labelIsAscii, 0);
    EXPECT_EQ(m.setting, 1);
    EXPECT_EQ(m.direction, 6);
    // The probe tips are placed relative to the meter: from (200, 40) they lie at offsets (-1,
    // 348) and (77, 348).
    EXPECT_EQ((std::array{m.aux1, m.aux2, m.aux3, m.aux4}), (std::array{199, 388, 277, 388}));

    Component b = Place("电阻测试", lab, Editor::Lab, 1);
    EXPECT_EQ(b.setting, 106);
    EXPECT_EQ(b.direction, 428);
    EXPECT_EQ(b.voltage, 1);
    // Compared bit by bit. It equals WireResistance(1, 50, 0.5), whose arguments are the bench's
    // starting voltage, ratedVoltage and ratedCurrent fields; clips at 106 and 428 span that 50
    // cm.
    EXPECT_EQ(std::bit_cast<uint64_t>(b.resistance), std::bit_cast<uint64_t>(2.546479089543109));
    EXPECT_EQ(b.ratedCurrent, 0.5);
    EXPECT_EQ(b.ratedVoltage, 50.0);

    // Placing the lamp sets this global flag as a side effect; the multimeter and the bench before
    // it must not.
    EXPECT_EQ(LabHasTemperatureLamp, 0);
    Component t = Place("温变电灯", lab, Editor::Lab, 1);
    EXPECT_EQ(LabHasTemperatureLamp, 1);
    EXPECT_EQ(t.extra, 10.0);
    EXPECT_EQ(t.label, "L1");
}

TEST_F(CatalogueTest, MeterNeedlesCarryAZeroErrorOnlyUnderManualZeroing) {
    List<Component> lab;
    EXPECT_EQ(Place("流表双", lab, Editor::Lab, 1).voltage, NeedleRest);
    EXPECT_EQ(Place("压表单", lab, Editor::Lab, 1).voltage, NeedleRest);
    SwitchValues[DisplaySwitch::ZeroMode] = 1;
    platform::SetRandomSource([] { return 0.0; });  // CatalogueRandom(1, 8) = 1
    Component a = Place("流表双", lab, Editor::Lab, 2);
    Component g = Place("流计单", lab, Editor::Lab, 1);
    // The comparison is exact, so the expected values carry the rounding of the sum that makes
    // them. The same random number gives this kind and the galvanometer different rests.
    EXPECT_EQ(a.voltage, 227.20000000000002);
    EXPECT_EQ(g.voltage, 226.60000000000002);
    EXPECT_EQ(a.label, "A2");
    Component board;
    List<Component> boardList;
    InitComponentDefaults("压表双", boardList, Editor::Board, 1, 0, 0, board);
    EXPECT_EQ(board.voltage, 227.20000000000002);  // in every editor
    // Just below 1 reaches the top of a range: CatalogueRandom includes both ends, 1 and 8, and
    // the multimeter's knob goes to 10 instead of the 6 it has without manual zeroing.
    platform::SetRandomSource([] { return 0.9999999; });
    EXPECT_EQ(Place("多用表", lab, Editor::Lab, 1).direction, 10);
    EXPECT_EQ(CatalogueRandom(1, 8), 8);
}

TEST_F(CatalogueTest, BoardAndHouseholdRows) {
    List<Component> board;
    Component a = Place("流表双", board, Editor::Board, 1, 3, 4);
    EXPECT_EQ(a.name, "理想电流表1");
    EXPECT_EQ(a.label, "A1");
    EXPECT_EQ(a.glyph, 45);
    EXPECT_EQ(a.ratedCurrent, 3.0);
    Component ac = Place("交流电源", board, Editor::Board, 1);
    EXPECT_EQ(ac.name, "电源1");
    EXPECT_EQ(ac.glyph, 47);
    EXPECT_EQ(ac.voltage, 220.0);

    List<Component> house;
    Component mains = Place("进户三线", house, Editor::House, 1);
    EXPECT_EQ(mains.name, "电源1");
    EXPECT_EQ(mains.label, "电源");
    EXPECT_EQ(mains.labelIsAscii, 0);
    EXPECT_EQ((std::array{mains.glyph, mains.aux1, mains.aux2}), (std::array{2, 90, 120}));
    Component lamp = Place("电灯", house, Editor::House, 1);
    EXPECT_EQ(lamp.resistance, 10.0);
    // Serial 3 goes into the name, but the label is numbered from the list, where this is the
    // first of its kind.
    Component rcd = Place("漏保开关", house, Editor::House, 3);
    EXPECT_EQ(rcd.name, "漏保3");
    EXPECT_EQ(rcd.label, "漏保开关1");
    EXPECT_EQ(rcd.setting, 1);

    // A kind the editor has no row for still gets a usable name, the kind followed by the serial,
    // and an empty label.
    Component odd = Place("电铃", house, Editor::House, 2);  // not a household kind
    EXPECT_EQ(odd.name, "电铃2");
    EXPECT_EQ(odd.label, "");
    EXPECT_EQ(odd.labelIsAscii, 1);
}

TEST(PhysicsTest, WireResistanceAndBenchGeometry) {
    // Length is in centimetres and diameter in millimetres: 1.0 × 0.5 m / (π × 0.25²) = 2.546. The
    // first argument picks the resistivity, 1.0 for 1 and 0.0175 for 5.
    EXPECT_EQ(WireResistance(1, 50, 0.5), 2.546479089543109);
    EXPECT_EQ(WireResistance(5, 100, 1), 0.022281692033502207);
    EXPECT_EQ(WireResistance(1, 82.4, 3), 0.11657215387686233);
    // An index outside 1 to 5, no length or no diameter gives 0, which also keeps a zero diameter
    // from being divided by.
    EXPECT_EQ(WireResistance(0, 50, 0.5), 0);
    EXPECT_EQ(WireResistance(6, 50, 0.5), 0);
    EXPECT_EQ(WireResistance(1, 0, 0.5), 0);
    EXPECT_EQ(WireResistance(1, 50, 0), 0);
    EXPECT_EQ(WireLengthPixels(50), 293);
    EXPECT_EQ(WireLengthPixels(40), 235);
    EXPECT_EQ(WireLengthPixels(82), 481);
    EXPECT_EQ(WireLengthPixels(0), 0);
    // The clips stand 29 pixels further apart than the wire is long: 106 + 29 + 293 = 428, and
    // from the other end 525 - 29 - 393 = 103.
    EXPECT_EQ(ClipXForWireLength(50, 106), 428);
    EXPECT_EQ(FirstClipXForWireLength(67, 525), 103);
    EXPECT_EQ(FirstClipXForWireLength(82, 525), 15);
}

TEST(PhysicsTest, BenchWireLengthRoundsToTenthsAndSkipsNine) {
    // The narrowest and the widest spread; 9.89 cm rounds to 9.9, which is raised to 10.0, and
    // 0.85 cm to 0.9, raised to 1.0; a typed length comes back from the block it placed.
    struct Case {
        // Clip positions in pixels, 29 of which hold no wire, so 13 and 42 give 0. Clips at 100
        // and 188 leave 59 pixels, at about 5.87 to the centimetre 10.06, rounded to 10.1.
        int first, second;
        double length;
    } cases[] = {
        {13, 42, 0.0},
        {13, 525, 82.4},
        {100, 187, 10.0},
        {100, 188, 10.1},
        {100, 134, 1.0},
        {100, 135, 1.0},
        {106, ClipXForWireLength(50, 106), 50.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(BenchWireLength(c.first, c.second), c.length) << c.first << " " << c.second;
}

TEST(AsciiPathTest, SplitPathAndAsciiText) {
    struct Case {
        const char *path, *folder, *file;
    } cases[] = {
        {"C:\\实验\\电路.aie", "C:\\实验\\", "电路.aie"},
        {"/home/a/b.aip", "/home/a/", "b.aip"},
        {"b.aij", "", "b.aij"},
        {"/", "/", ""},
    };
    for (const Case& c : cases) {
        // Both strings start filled, so the cases with no folder or no file show that SplitPath
        // clears them. It cuts after the last slash or backslash, which stays with the folder.
        std::string folder = "old", file = "old";
        SplitPath(c.path, folder, file);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(file, c.file);
    }
    EXPECT_EQ(IsAsciiText(""), 1);
    EXPECT_EQ(IsAsciiText("R1"), 1);
    // One character outside ASCII is enough for 0, even with a plain digit at the end.
    EXPECT_EQ(IsAsciiText("电灯1"), 0);
}

}  // namespace
