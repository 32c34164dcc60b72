/*
 * Checks how a terminal's symbol is chosen and then painted. ChooseDiagramSymbol turns a terminal
 * name, a stub, a side and a component list into a label position and a picture number, and its
 * answer also depends on globals for the source mode, the AC flag, the three-terminal list and the
 * lab's multimeter. DrawDiagramSymbol paints the label and picture on DiagramCanvas, and the
 * pictures must have been loaded beforehand or the label appears alone. The fixture resets or
 * restores the globals the choice reads, while tests that load pictures release them themselves.
 */
#include "diagram/render/symbols.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagram/render/diagram_globals.h"
#include "diagram/render/first_diagram.h"
#include "model/catalogue.h"
#include "model/scene.h"

namespace {

// Builds a component with just the fields these tests need. The ASCII flag is worked out from the
// label, so the two cannot disagree, and an empty label counts as ASCII.
Component Part(const std::string& name, const std::string& label, int setting = 0) {
    Component c;
    c.name = name;
    c.label = label;
    c.labelIsAscii = 1;
    // The bytes are read as unsigned because plain char may be signed, and then no byte would
    // compare as 0x80 or more. In UTF-8 every byte of a Chinese character is at least 0x80.
    for (unsigned char ch : label)
        if (ch >= 0x80) c.labelIsAscii = 0;
    c.setting = setting;
    return c;
}

// Globals the choice reads, put back after every test.
class DiagramSymbols : public ::testing::Test {
  protected:
    void SetUp() override {
        DiagramSourceMode = 1;
        BoardSourceIsAc = 0;
        ThreeTerminalList.Clear();
        // The lab's components and multimeter position are saved because some tests overwrite
        // them; the other globals simply go back to fixed values.
        savedLab = LabScene.components;
        savedMultimeter = LabMultimeter;
    }
    void TearDown() override {
        ThreeTerminalList.Clear();
        LabScene.components = savedLab;
        LabMultimeter = savedMultimeter;
        DiagramSourceMode = 1;
        BoardSourceIsAc = 0;
        // The canvases are locals of the tests and are gone by now, also when a failed assertion
        // left a test early.
        DiagramCanvas = nullptr;
    }
    List<Component> savedLab;
    int savedMultimeter = 0;
};

struct SymbolCase {
    const char* what;
    std::string terminal;
    Component part;
    // Source mode 1 stands for a diagram of the lab and 2 for one of the board, the numbers
    // EditorNumber gives further down.
    int sourceMode = 1, ac = 0;
    // The values after the name are the class, the end flag and the slider flag, as the case texts
    // below call them.
    ThreeTerminalEntry entry{};  // used when PartName is set
    int stub = 0;
    std::string side;
    DiagramSymbolChoice expected;
};

// The centre of the symbol. A picture is 34 by 24, so it is drawn from (183, 88), and a label has
// its top at 74.
constexpr int cx = 200, cy = 100;
DiagramSymbolChoice Label(int lx, int picture) {
    return {true, lx, cy - 26, picture};
}
// Without a label both coordinates are expected to be 0, not the place a label would have had.
DiagramSymbolChoice NoLabel(int picture) {
    return {false, 0, 0, picture};
}

TEST_F(DiagramSymbols, ChoiceOfLabelAndPicture) {
    // For most two-terminal parts the label's shift fits half its width at 7 pixels a letter and
    // 14 a Chinese character, rounded down: "S" gives 3, "R1" gives 7 and "灯泡1" gives 17. Double
    // throws and rheostats of some classes have shifts of their own. Several part names begin with
    // another's, such as 电阻箱 with 电阻, so the order in which names are matched matters.
    const std::vector<SymbolCase> cases = {
        {"lab source, ∧", "电源1∧", Part("电源1", "电源"), 1, 0, {}, 0, "", NoLabel(2)},
        {"lab source, ∨", "电源1∨", Part("电源1", "电源"), 1, 0, {}, 0, "", NoLabel(3)},
        {"AC source on the board", "电源1∨", Part("电源1", "电源"), 2, 1, {}, 0, "", NoLabel(1)},
        {"AC flag in a lab diagram", "电源1∧", Part("电源1", "电源"), 1, 1, {}, 0, "", NoLabel(2)},
        {"closed switch, one letter", "开关1∧", Part("开关1", "S", 1), 1, 0, {}, 0, "", Label(cx - 3, 5)},
        {"switch with setting 2", "开关1∧", Part("开关1", "S", 2), 1, 0, {}, 0, "", Label(cx - 3, 0)},
        {"two Chinese characters and a digit",
         "电灯1∨",
         Part("电灯1", "灯泡1"),
         1,
         0,
         {},
         0,
         "",
         Label(cx - 17, 33)},
        {"temperature lamp", "温变电灯1∧", Part("温变电灯1", ""), 1, 0, {}, 0, "", Label(cx, 33)},
        {"resistance box is not a resistor",
         "电阻箱1∧",
         Part("电阻箱1", "R1"),
         1,
         0,
         {},
         0,
         "",
         Label(cx - 7, 36)},
        {"resistor", "电阻2∧", Part("电阻2", "R2"), 1, 0, {}, 0, "", Label(cx - 7, 35)},
        {"heating flask draws a resistor",
         "电热烧瓶1∧",
         Part("电热烧瓶1", "R"),
         1,
         0,
         {},
         0,
         "",
         Label(cx - 3, 35)},
        {"bell", "电铃1∧", Part("电铃1", "HA"), 1, 0, {}, 0, "", Label(cx - 7, 34)},
        {"motor", "电动机1∧", Part("电动机1", "M"), 1, 0, {}, 0, "", Label(cx - 3, 46)},
        {"ammeter ∨ in the lab",
         "理想电流表1∨",
         Part("理想电流表1", "A"),
         1,
         0,
         {},
         0,
         "",
         Label(cx - 3, 52)},
        {"ammeter ∨ on the board",
         "理想电流表1∨",
         Part("理想电流表1", "A"),
         2,
         0,
         {},
         0,
         "",
         Label(cx - 3, 50)},
        {"short meter name", "电压表2∧", Part("电压表2", "V"), 1, 0, {}, 0, "", Label(cx - 3, 54)},
        {"galvanometer ∨", "理想电流计1∨", Part("理想电流计1", "G"), 1, 0, {}, 0, "", Label(cx - 3, 49)},
        {"diode from the lab", "二极管1∨", Part("二极管1", "D"), 1, 0, {}, 0, "", Label(cx - 3, 62)},
        {"diode from the board", "二极管1∧", Part("二极管1", "D"), 2, 0, {}, 0, "", Label(cx - 3, 63)},
        {"binding post: no row", "接线柱A∧", Part("接线柱A", "A"), 1, 0, {}, 0, "", NoLabel(0)},
        {"missing from the list: empty label, open switch",
         "开关9∧",
         Part("别的1", "X", 1),
         1,
         0,
         {},
         0,
         "",
         Label(cx, 4)},
        {"double throw, class 0, right, thrown",
         "双掷开关1○",
         Part("双掷开关1", "S", 1),
         1,
         0,
         {},
         0,
         "右",
         Label(cx + 4, 8)},
        {"double throw, class 0, left, thrown",
         "双掷开关1○",
         Part("双掷开关1", "S", 1),
         1,
         0,
         {},
         0,
         "左",
         Label(cx + 4, 7)},
        {"double throw, class 0, setting 3 right",
         "双掷开关1○",
         Part("双掷开关1", "S", 3),
         1,
         0,
         {},
         0,
         "右",
         Label(cx + 4, 7)},
        {"double throw, class 0, no side, thrown",
         "双掷开关1○",
         Part("双掷开关1", "S", 1),
         1,
         0,
         {},
         0,
         "",
         Label(cx + 4, 0)},
        {"double throw, class 0, stub down",
         "双掷开关1○",
         Part("双掷开关1", "S", 2),
         1,
         0,
         {},
         1,
         "左",
         Label(cx - 13, 9)},
        {"double throw, class 0, stub 2",
         "双掷开关1○",
         Part("双掷开关1", "S", 1),
         1,
         0,
         {},
         2,
         "左",
         NoLabel(0)},
        {"double throw, class 2 ∨, end flag 1",
         "双掷开关1∨",
         Part("双掷开关1", "S", 3),
         1,
         0,
         {"双掷开关1", 2, 1, 0},
         0,
         "",
         Label(cx - 3, 20)},
        {"double throw, class 2, other suffix",
         "双掷开关1◎",
         Part("双掷开关1", "S", 0),
         1,
         0,
         {"双掷开关1", 2, 1, 0},
         0,
         "",
         Label(cx - 3, 0)},
        {"double throw, class 3, any throw",
         "双掷开关1∨",
         Part("双掷开关1", "S", 7),
         1,
         0,
         {"双掷开关1", 3, 0, 0},
         0,
         "",
         Label(cx - 3, 24)},
        {"double throw, class 4 is labelled like stub down",
         "双掷开关1∧",
         Part("双掷开关1", "S", 1),
         1,
         0,
         {"双掷开关1", 4, 0, 0},
         0,
         "",
         Label(cx - 13, 8)},
        {"double throw, class 5 ∧, slider flag 1",
         "双掷开关1∧",
         Part("双掷开关1", "S", 1),
         1,
         0,
         {"双掷开关1", 5, 0, 1},
         0,
         "",
         Label(cx - 3, 27)},
        {"double throw, class 7",
         "双掷开关1∧",
         Part("双掷开关1", "S", 0),
         1,
         0,
         {"双掷开关1", 7, 0, 0},
         0,
         "",
         NoLabel(0)},
        {"rheostat without an entry is class 0",
         "变阻器1○",
         Part("变阻器1", "R"),
         1,
         0,
         {},
         0,
         "",
         Label(cx - 17, 37)},
        {"rheostat class 0, stub down", "变阻器1○", Part("变阻器1", "R"), 1, 0, {}, 1, "", Label(cx - 5, 38)},
        {"rheostat class 3 ∨",
         "变阻器1∨",
         Part("变阻器1", "R"),
         1,
         0,
         {"变阻器1", 3, 0, 0},
         0,
         "",
         Label(cx - 3, 43)},
        {"rheostat class 6 ∧",
         "变阻器1∧",
         Part("变阻器1", "R"),
         1,
         0,
         {"变阻器1", 6, 0, 0},
         0,
         "",
         Label(cx - 3, 44)},
        {"rheostat class 7",
         "变阻器1∧",
         Part("变阻器1", "R"),
         1,
         0,
         {"变阻器1", 7, 0, 0},
         0,
         "",
         Label(cx - 3, 0)},
    };
    for (const SymbolCase& c : cases) {
        DiagramSourceMode = c.sourceMode;
        BoardSourceIsAc = c.ac;
        // Many cases share the name 双掷开关1, so an entry left from an earlier case would give a
        // later one the wrong class.
        ThreeTerminalList.Clear();
        // An empty PartName means the case has no entry, and the part is then expected to be
        // treated as class 0.
        if (!c.entry.PartName.empty()) ThreeTerminalList.Append(c.entry);
        EXPECT_EQ(ChooseDiagramSymbol(c.terminal, cx, cy, c.stub, c.side, List<Component>{c.part}),
                  c.expected)
            << c.what;
    }
}

TEST_F(DiagramSymbols, MultimeterFollowsTheLabMultimetersRange) {
    const List<Component> parts{Part("多用表1", "多用表")};
    // The multimeter is second here but first in the list passed in, whose setting stays 0. The
    // pictures below can therefore come out right only if the range is read from the lab's list.
    LabScene.components = List<Component>{Part("电源1", ""), Part("多用表1", "多用表")};
    // Positions count from 1, so this is the multimeter and not the source.
    LabMultimeter = 2;
    // Each row holds a range, then the picture through "∧" and the one through "∨". The rows test
    // both ends of each band: 1 alone, 2 to 6, 7 to 16 and 17 to 20. Ranges 0 and 21 lie just
    // outside and give the label without a picture.
    const std::vector<std::pair<int, std::pair<int, int>>> bands = {
        {0, {0, 0}},    {1, {56, 57}},  {2, {59, 60}},  {6, {59, 60}}, {7, {54, 55}},
        {16, {54, 55}}, {17, {51, 52}}, {20, {51, 52}}, {21, {0, 0}}};
    for (const auto& [range, pictures] : bands) {
        LabScene.components[2].setting = range;
        EXPECT_EQ(ChooseDiagramSymbol("多用表1∧", cx, cy, 0, "", parts), Label(cx - 21, pictures.first))
            << range;
        EXPECT_EQ(ChooseDiagramSymbol("多用表1∨", cx, cy, 0, "", parts), Label(cx - 21, pictures.second))
            << range;
    }
    LabMultimeter = 0;  // no multimeter in the lab: the label alone
    EXPECT_EQ(ChooseDiagramSymbol("多用表1∧", cx, cy, 0, "", parts), Label(cx - 21, 0));
}

TEST_F(DiagramSymbols, EveryCatalogueKindButTheBindingPostHasItsPicture) {
    struct KindPicture {
        Editor mode;
        const char* kind;
        int picture;  // through the "∧" terminal
    };
    // Some kinds have different pictures in the two editors: 流计单 has 48 in the lab and 47 on the
    // board, and 二极管 has 61 and 63. Each editor therefore has its own rows.
    const std::vector<KindPicture> kinds = {
        {Editor::Lab, "电源", 2},      {Editor::Lab, "开关", 4},      {Editor::Lab, "双掷", 6},
        {Editor::Lab, "电灯", 33},     {Editor::Lab, "温变电灯", 33}, {Editor::Lab, "电铃", 34},
        {Editor::Lab, "电阻", 35},     {Editor::Lab, "电阻箱", 36},   {Editor::Lab, "变阻器", 37},
        {Editor::Lab, "电动机", 46},   {Editor::Lab, "流计单", 48},   {Editor::Lab, "流表双", 51},
        {Editor::Lab, "流表单", 51},   {Editor::Lab, "压表双", 54},   {Editor::Lab, "压表单", 54},
        {Editor::Lab, "多用表", 56},   {Editor::Lab, "二极管", 61},   {Editor::Lab, "电阻测试", 35},
        {Editor::Lab, "电热烧瓶", 35}, {Editor::Board, "电源", 2},    {Editor::Board, "交流电源", 1},
        {Editor::Board, "开关", 4},    {Editor::Board, "双掷", 6},    {Editor::Board, "电灯", 33},
        {Editor::Board, "电铃", 34},   {Editor::Board, "电阻", 35},   {Editor::Board, "电阻箱", 36},
        {Editor::Board, "变阻器", 37}, {Editor::Board, "电动机", 46}, {Editor::Board, "流计单", 47},
        {Editor::Board, "流表双", 50}, {Editor::Board, "压表双", 53}, {Editor::Board, "二极管", 63},
    };
    for (const KindPicture& k : kinds) {
        Component c;
        List<Component> parts;
        InitComponentDefaults(k.kind, parts, k.mode, 1, 0, 0, c);
        // The choice looks the part up by name in this list, so it must be added before the call.
        parts.Append(c);
        DiagramSourceMode = EditorNumber(k.mode);
        // The AC picture depends on this flag together with the board's source mode, so it has to
        // be set for that one kind and cleared for the next.
        BoardSourceIsAc = std::string(k.kind) == "交流电源" ? 1 : 0;
        LabScene.components = parts;
        // The list holds one part, so position 1 is the part under test. For 多用表 the expected
        // picture 56 belongs to range 1, which the catalogue's defaults must therefore supply.
        LabMultimeter = 1;
        EXPECT_EQ(ChooseDiagramSymbol(c.name + "∧", cx, cy, 0, "", parts).picture, k.picture) << k.kind;
    }
    Component post;
    InitComponentDefaults("接线柱", {}, Editor::Lab, 1, 0, 0, post);
    // The default choice has neither label nor picture, although the post does have a name.
    EXPECT_EQ(ChooseDiagramSymbol(post.name + "∧", cx, cy, 0, "", {post}), DiagramSymbolChoice{});
}

TEST_F(DiagramSymbols, DrawsTheLabelInArialAndThePictureWithWhiteLeftOut) {
    LoadDiagramSymbolPictures();
    // Picture numbers are positions in this list, counted from 1, so a missing picture would shift
    // or lose the ones after it. The assertions stop the test before such a list is drawn from.
    ASSERT_EQ(DiagramSymbolPictures.Count(), 65);
    for (int n = 1; n <= 65; ++n) {
        ASSERT_EQ(DiagramSymbolPictures[n].Width(), 34) << n;
        ASSERT_EQ(DiagramSymbolPictures[n].Height(), 24) << n;
    }
    platform::Canvas canvas(300, 200);
    canvas.Clear(0x000000FF);  // red, so that the picture's white shows as left out
    // A grey pen of width 3 tells the two effects apart: drawing must turn the colour black but
    // leave the width as the caller set it.
    canvas.SetPen(platform::PenSolid, 3, 0x00C0C0C0);
    DiagramCanvas = &canvas;
    std::vector<std::string> log;
    // From here the canvas writes its calls to the log as text. Clearing and setting the pen came
    // earlier, so they do not shift the positions checked below.
    canvas.SetRecorder(&log);
    DrawDiagramSymbol("电阻1∧", cx, cy, 0, "", {Part("电阻1", "R1")});
    canvas.SetRecorder(nullptr);

    EXPECT_EQ(canvas.PenColour(), 0);
    EXPECT_EQ(canvas.TextColour(), 0);
    EXPECT_EQ(canvas.PenWidth(), 3);
    EXPECT_EQ(canvas.Font().face, "Arial");
    // Guards the fixed position read next.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[2], "SetFont(Arial,11.000000)");
    // The label "R1" starts at 200 - 7 = 193 and 100 - 26 = 74. The entry holds "R" alone, so the
    // digit is not part of the same text call.
    EXPECT_NE(std::find(log.begin(), log.end(), "Text(193,74,R)"), log.end());
    // The picture comes after the label, and 16777215 is white, 0xFFFFFF, the colour left out.
    EXPECT_EQ(log.back(), "DrawPictureTransparent(183,88,16777215)");
    // The resistor's leads on the middle row reach both picture edges; its corners stay red.
    EXPECT_EQ(canvas.GetPixel(cx - 17, cy), 0);
    // The last column of a picture 34 wide that starts at 183 is 216, which is cx + 16.
    EXPECT_EQ(canvas.GetPixel(cx + 16, cy), 0);
    EXPECT_EQ(canvas.GetPixel(cx - 17, cy - 12), 0x000000FF);
    // The middle of the resistor is white in the picture, so the red background shows through.
    EXPECT_EQ(canvas.GetPixel(cx, cy), 0x000000FF);

    ReleaseDiagramSymbolPictures();
    EXPECT_EQ(DiagramSymbolPictures.Count(), 0);
    // Emptied so that position 2 counts from the second drawing's first call.
    log.clear();
    canvas.SetRecorder(&log);
    DrawDiagramSymbol("电阻1∧", cx, cy, 0, "", {Part("电阻1", "电阻")});  // unloaded: the label only
    canvas.SetRecorder(nullptr);
    // A Chinese label gets size 9, where the ASCII one above got 11.
    EXPECT_EQ(log[2], "SetFont(Arial,9.000000)");
    // Counts the entries that start with "Draw"; none may appear, as there is no picture to paint.
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.rfind("Draw", 0) == 0; }),
        0);
}

// Reading ahead what a first diagram needs changes nothing a diagram draws: the same symbols and
// labels come out to the pixel, and the diagram's canvas and globals stay as they were.
TEST_F(DiagramSymbols, ReadingAheadForTheFirstDiagramChangesNothingItDraws) {
    LoadDiagramSymbolPictures();
    const List<Component> parts = {Part("电阻1", "R1"), Part("电灯1", "电灯1"), Part("开关1", "K", 1),
                                   Part("电源1", "电源")};
    // Draws the four parts side by side on a canvas of its own and returns the pixels. The centres
    // are 100, 160, 220 and 280, so the last picture ends at 296, inside the width of 300. The
    // global is cleared before the canvas goes out of scope.
    auto draw = [&] {
        platform::Canvas canvas(300, 200);
        DiagramCanvas = &canvas;
        int x = 40;
        for (const Component& c : parts) DrawDiagramSymbol(c.name + "∧", x += 60, cy, 0, "", parts);
        DiagramCanvas = nullptr;
        return canvas.ToPicture();
    };
    const platform::Picture before = draw();
    // Null at this point, since draw cleared it, so the preparation must not leave a canvas of its
    // own behind.
    platform::Canvas* shown = DiagramCanvas;
    PrepareFirstDiagram();
    EXPECT_EQ(shown, DiagramCanvas);
    // The pictures were already loaded, and preparing must not add them a second time.
    EXPECT_EQ(DiagramSymbolPictures.Count(), 65);
    const platform::Picture after = draw();
    int differing = 0;
    // Differences are summed so that a failure gives one count instead of a message for each of
    // 60000 pixels.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) differing += before.PixelAt(x, y) != after.PixelAt(x, y);
    EXPECT_EQ(0, differing);
    // The fixture does not release the pictures, so without this they would stay loaded for later
    // tests.
    ReleaseDiagramSymbolPictures();
}

}  // namespace
