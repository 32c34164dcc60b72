// The diagram probe as a program: what it prints for scenes of the lab and of the board, the
// picture it writes, its refusals and its exit codes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <vector>

#include "diagram/render/symbols.h"
#include "diagram_test_util.h"
#include "model/scene_text.h"
#include "plan_drawing_check.h"
#include "platform/canvas/canvas.h"
#include "platform/files.h"
#include "platform/canvas/picture.h"
#include "platform/text.h"
#include "support/full_device.h"
#include "support/test_paths.h"

namespace {

const std::string kTool = BinPath("diagramtool");

class DiagramtoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(kTool)) GTEST_SKIP() << "diagramtool is not built";
        folder_ = std::filesystem::temp_directory_path() / ("diagramtool-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        LoadDiagramSymbolPictures();
    }
    void TearDown() override {
        ReleaseDiagramSymbolPictures();
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // Writes the scene as the plain text of its editor and runs the tool on it (on a screen of
    // the given scale).
    int Run(const DiagramSource& source, const std::string& extra = "", const std::string& scale = "1") {
        Scene scene;
        scene.components = source.parts;
        scene.wires = source.wires;
        scene.junctions = source.junctions;
        platform::WriteWholeFile(Path("scene.txt"),
                                 SerialiseScene(scene, source.mode == 2 ? Editor::Board : Editor::Lab));
        return RunOn("'" + Path("scene.txt") + "' '" + Path("out.png") + "'" + extra, scale);
    }

    // The tool's exit code; its output lines in `lines`, what it wrote on stderr in `errors`.
    int RunOn(const std::string& args, const std::string& scale = "1") {
        std::filesystem::remove(Path("out.png"));
        const std::string command = "QT_SCALE_FACTOR=" + scale + " '" + kTool + "' " + args + " > '" +
                                    Path("stdout") + "' 2> '" + Path("stderr") + "'";
        const int status = std::system(command.c_str());
        std::string out;
        platform::ReadWholeFile(Path("stdout"), out);
        lines = text::Split(out, "\n");
        if (!lines.IsEmpty() && lines.Last().empty()) lines.RemoveAt(lines.Count());
        errors.clear();
        platform::ReadWholeFile(Path("stderr"), errors);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    platform::Picture Png() const {
        std::string bytes;
        platform::ReadWholeFile(Path("out.png"), bytes);
        return platform::DecodePicture(bytes);
    }

    std::filesystem::path folder_;
    TextList lines;
    std::string errors;
};

// The pixels a symbol picture sets, as DrawDiagramSymbol puts it on white.
struct SymbolPixels {
    int x, y;
    int32_t colour;
};
std::vector<SymbolPixels> PixelsOf(int picture) {
    platform::Canvas patch(kDiagramSymbolWidth, kDiagramSymbolHeight);
    patch.Clear();
    patch.DrawPictureTransparent(DiagramSymbolPictures[picture], 0, 0, 0x00FFFFFF);
    std::vector<SymbolPixels> set;
    for (int y = 0; y < kDiagramSymbolHeight; ++y)
        for (int x = 0; x < kDiagramSymbolWidth; ++x)
            if (patch.GetPixel(x, y) != 0x00FFFFFF) set.push_back({x, y, patch.GetPixel(x, y)});
    return set;
}

// Whether at least 95 in 100 of those pixels show in `png` with the picture's top left at (x, y)
// (a label may cover a few).
bool Shows(const platform::Picture& png, const std::vector<SymbolPixels>& set, int x, int y) {
    size_t missed = 0;
    for (const SymbolPixels& p : set)
        if (png.PixelAt(x + p.x, y + p.y) != p.colour && ++missed * 20 > set.size()) return false;
    return !set.empty();
}

bool ShowsSymbol(const platform::Picture& png, int picture, int x, int y) {
    return Shows(png, PixelsOf(picture), x, y);
}

// The symbol pictures whose file names hold `what` that appear somewhere in `png`.
std::set<int> SymbolsShown(const platform::Picture& png, const std::string& what) {
    std::set<int> found;
    for (int k = 1; k <= DiagramSymbolFiles.Count(); ++k) {
        if (!text::Contains(DiagramSymbolFiles[k], what)) continue;
        const std::vector<SymbolPixels> set = PixelsOf(k);
        for (int y = 0; y + kDiagramSymbolHeight <= png.Height() && !found.count(k); ++y)
            for (int x = 0; x + kDiagramSymbolWidth <= png.Width(); ++x)
                if (Shows(png, set, x, y)) {
                    found.insert(k);
                    break;
                }
    }
    return found;
}

const TextList kWorkedExampleTable = {
    R"({"name": "拟电源1", "kind": "*", "members": ["开关1∨", "电源1∧", ""], "sides": [""], "width": 2, "height": 1})",
    R"({"name": "拟组件2", "kind": "|", "members": ["电灯1∧", "电灯2∧"], "sides": [""], "width": 1.5, "height": 2})",
    R"({"name": "拟组件3", "kind": "-", "members": ["变阻器1∨", "拟组件2∧"], "sides": [""], "width": 2.5, "height": 2})",
};

TEST_F(DiagramtoolTest, TheWorkedExampleFromTheLabAndFromTheBoard) {
    const DiagramSource lab = WorkedExampleLab().Source();
    ASSERT_EQ(Run(lab), 0) << errors;
    TextList expected = kWorkedExampleTable;
    expected.Append(
        R"({"result": 0, "nodes": [["拟电源1∧", "拟组件3∧"], ["拟组件3∨", "拟电源1∨"]], "free": [], )"
        R"("canvas": [348, 248], "ratio": 1})");
    EXPECT_EQ(lines, expected);

    const platform::Picture png = Png();
    ASSERT_EQ(png.Width(), 348);
    ASSERT_EQ(png.Height(), 248);
    // The load's lead at y 86 from x 30, the rails at x 30 and 318 down to y 190.
    EXPECT_EQ(png.PixelAt(40, 86), 0);
    for (int x : {30, 318}) {
        EXPECT_EQ(png.PixelAt(x, 140), 0) << x;
        EXPECT_EQ(png.PixelAt(x, 80), 0x00FFFFFF) << x;
        EXPECT_EQ(png.PixelAt(x, 195), 0x00FFFFFF) << x;
    }
    // The source row at (30, 162) in 288 x 56: the switch centred in its left half, the battery
    // in its right half.
    const int sw = ChooseDiagramSymbol("开关1∨", 102, 190, 0, "", lab.parts).picture;
    const int cell = ChooseDiagramSymbol("电源1∧", 246, 190, 0, "", lab.parts).picture;
    ASSERT_NE(sw, cell);
    EXPECT_TRUE(ShowsSymbol(png, sw, 102 - 17, 190 - 12));
    EXPECT_TRUE(ShowsSymbol(png, cell, 246 - 17, 190 - 12));

    // Drawn from the other pole the battery comes first.
    ASSERT_EQ(Run(lab, " --direction 1"), 0) << errors;
    EXPECT_EQ(lines.Count(), 4);
    const platform::Picture turned = Png();
    EXPECT_TRUE(
        ShowsSymbol(turned, ChooseDiagramSymbol("电源1∨", 102, 190, 0, "", lab.parts).picture, 85, 178));
    EXPECT_TRUE(
        ShowsSymbol(turned, ChooseDiagramSymbol("开关1∧", 246, 190, 0, "", lab.parts).picture, 229, 178));

    // The same circuit drawn on the board, every junction where its wires end and its posts stand.
    ASSERT_EQ(RunOn("'" + SourcePath("tests/diagram/scenes/worked_example.board.txt") + "' '" +
                    Path("out.png") + "'"),
              0)
        << errors;
    ASSERT_EQ(lines.Count(), 4);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(lines[i], kWorkedExampleTable[i]);
}

// Offscreen the window is held to a small screen; the picture is still the whole planned canvas:
// eight lamps in series keep their right rail.
TEST_F(DiagramtoolTest, ADiagramWiderThanTheScreenIsWrittenWhole) {
    SceneBuilder s(1);
    s.Part("电源", "电源1");
    std::string from = "电源1∧";
    for (int i = 1; i <= 8; ++i) {
        const std::string lamp = "电灯" + std::to_string(i);
        s.Part("电灯", lamp).Wire(from, lamp + "∧");
        from = lamp + "∨";
    }
    s.Wire(from, "电源1∨");
    ASSERT_EQ(Run(s.Source()), 0) << errors;
    EXPECT_TRUE(text::EndsWith(lines.Last(), R"("canvas": [828, 200], "ratio": 1})")) << lines.Last();
    const platform::Picture png = Png();
    ASSERT_EQ(png.Width(), 828);
    for (int x : {30, 798}) EXPECT_EQ(png.PixelAt(x, 100), 0) << x;
}

// The canvas a result line reports: its size and the pixel ratio of its raster.
struct DrawnCanvas {
    int width = 0, height = 0;
    double ratio = 0;
    // The raster's device pixels, each side rounded up as the canvas rounds it.
    int64_t DevicePixels() const {
        return static_cast<int64_t>(std::ceil(width * ratio)) *
               static_cast<int64_t>(std::ceil(height * ratio));
    }
};
DrawnCanvas CanvasOf(const std::string& result) {
    DrawnCanvas c;
    const size_t at = result.find(R"("canvas": [)");
    if (at != std::string::npos)
        std::sscanf(result.c_str() + at, R"("canvas": [%d, %d], "ratio": %lf)", &c.width, &c.height,
                    &c.ratio);
    return c;
}

// How many pixels of `b` differ from those of `a`, and how many of `a` are not white; -1 when the
// sizes differ.
struct PictureDifference {
    int64_t differing = -1, ink = 0;
};
PictureDifference Compare(const platform::Picture& a, const platform::Picture& b) {
    PictureDifference d;
    if (a.Width() != b.Width() || a.Height() != b.Height()) return d;
    d.differing = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const int32_t pixel = a.PixelAt(x, y);
            d.ink += pixel != 0x00FFFFFF;
            d.differing += pixel != b.PixelAt(x, y);
        }
    return d;
}

// What a lab draws does not depend on the screen: the largest lab of each shape is drawn at a scale
// of 2 (and the parallel set at 1.5) to the picture it gives at 1, but for the text's hinting, its
// raster at a ratio of 1 so that it keeps within the largest diagram's device pixels (the window
// shows it scaled), and the next larger lab is refused there as at 1. A smaller diagram takes the
// screen's ratio where its raster stays within them, else the highest ratio that does.
TEST_F(DiagramtoolTest, ALabIsDrawnAtEveryScaleWithinTheLargestRaster) {
    for (const LargestOfAShape& lab : kLargestLabs) {
        ASSERT_EQ(Run(ResistorLab(lab.shape, lab.parts)), 0) << lab.what << errors;
        const platform::Picture atOne = Png();
        for (const char* scale : {"1.5", "2"}) {
            if (lab.shape != ResistorShape::Parallel && std::string(scale) == "1.5") continue;
            ASSERT_EQ(Run(ResistorLab(lab.shape, lab.parts), "", scale), 0)
                << lab.what << " at " << scale << errors;
            const DrawnCanvas drawn = CanvasOf(lines.Last());
            EXPECT_EQ(drawn.ratio, 1) << lab.what << " at " << scale << ": " << lines.Last();
            EXPECT_LE(drawn.DevicePixels(), kLargestDiagramPixels) << lab.what << " at " << scale;
            if (std::string(scale) != "2") continue;
            // On a scaled screen glyphs are drawn unhinted, so the labels' pixels move (up to half
            // the ink of a lab of many labels); a blank, blurred or shifted drawing differs in
            // all of its ink or more.
            const PictureDifference d = Compare(atOne, Png());
            EXPECT_GE(d.differing, 0) << lab.what << " at " << scale;
            EXPECT_LT(d.differing * 3, d.ink * 2) << lab.what << " at " << scale;
        }
        EXPECT_EQ(Run(ResistorLab(lab.shape, lab.beyond), "", "2"), 1) << lab.what << errors;
        EXPECT_EQ(lines.Last(), R"({"result": 1, "refused": ")" + kTooLargeMessage + R"("})") << lab.what;
    }

    struct Case {
        int parallel;  // resistors across the supply: 348 x (56 n + 136) canvas pixels
        const char* scale;
        double ratio;
    };
    const Case cases[] = {{180, "2", 2}, {300, "2", 1.5}, {400, "1.5", 1.25}};
    for (const Case& c : cases) {
        ASSERT_EQ(Run(ResistorLab(ResistorShape::Parallel, c.parallel), "", c.scale), 0)
            << c.parallel << errors;
        const DrawnCanvas drawn = CanvasOf(lines.Last());
        EXPECT_EQ(drawn.height, 56 * c.parallel + 136) << c.parallel;
        EXPECT_EQ(drawn.ratio, c.ratio) << c.parallel << " at " << c.scale;
        EXPECT_LE(drawn.DevicePixels(), kLargestDiagramPixels) << c.parallel << " at " << c.scale;
    }
}

// A disk that fills up while the diagram is written: the old picture stays and the tool fails.
TEST_F(DiagramtoolTest, AFullDiskKeepsTheOldPicture) {
    ASSERT_EQ(Run(WorkedExampleLab().Source()), 0) << errors;
    const std::string old(5000, 'o');
    ASSERT_EQ(platform::WriteWholeFile(Path("out.png"), old), 1);
    const std::string command =
        FullDeviceCommand(1, "'" + kTool + "' '" + Path("scene.txt") + "' '" + Path("out.png") + "'") +
        " > /dev/null 2> '" + Path("stderr") + "'";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
    std::string back, said;
    ASSERT_EQ(platform::ReadWholeFile(Path("out.png"), back), 1);
    EXPECT_EQ(back, old);
    platform::ReadWholeFile(Path("stderr"), said);
    EXPECT_NE(said.find("cannot write"), std::string::npos) << said;
}

TEST_F(DiagramtoolTest, RefusalsPrintTheTableSoFarAndTheMessage) {
    SceneBuilder noSource(1);
    noSource.Part("电灯", "电灯1").Wire("电灯1∧", "电灯1∨");
    EXPECT_EQ(Run(noSource.Source()), 1);
    EXPECT_EQ(
        lines,
        TextList{R"({"result": 1, "refused": "没有元件与电源相连，与电源相连的电路，程序才画出电路图。"})"});
    EXPECT_FALSE(std::filesystem::exists(Path("out.png")));

    EXPECT_EQ(Run(IrreducibleMeshLab().Source()), 1);
    ASSERT_GE(lines.Count(), 2);
    EXPECT_TRUE(text::StartsWith(lines[1], R"({"name": "拟电源1", "kind": "*")"));
    EXPECT_EQ(lines.Last(),
              R"({"result": 1, "refused": "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。"})");
    EXPECT_FALSE(std::filesystem::exists(Path("out.png")));
}

// The largest lab of the cost benchmarks, as benchscenes writes it: 9,999 resistors, each across
// the supply, one parallel group 9,999 cells high, refused with the size message.
TEST_F(DiagramtoolTest, TheLabOfParallelResistorsTheBenchmarksMeasureIsRefusedAsTooLarge) {
    const std::string scenes = BinPath("benchscenes");
    if (!std::filesystem::exists(scenes)) GTEST_SKIP() << "benchscenes is not built";
    const std::string lab = Path("parallel.txt");
    ASSERT_EQ(std::system(("'" + scenes + "' lab-parallel 9999 '" + lab + "'").c_str()), 0);
    EXPECT_EQ(RunOn("'" + lab + "' '" + Path("out.png") + "'"), 1) << errors;
    EXPECT_EQ(lines.Last(), R"({"result": 1, "refused": ")" + kTooLargeMessage + R"("})");
    EXPECT_FALSE(std::filesystem::exists(Path("out.png")));
}

TEST_F(DiagramtoolTest, UnreadableInputAndUsageErrors) {
    platform::WriteWholeFile(Path("house.txt"), "SCENE|1|3‖\n");
    platform::WriteWholeFile(Path("bad.txt"), "SCENE|1|1‖\n■电源1|bad‖\n");
    platform::WriteWholeFile(Path("none.txt"), "not a scene\n");
    const std::string out = " '" + Path("out.png") + "'";
    for (const std::string& args :
         {std::string(), "'" + Path("house.txt") + "'", "'" + Path("house.txt") + "'" + out,
          "'" + Path("bad.txt") + "'" + out, "'" + Path("none.txt") + "'" + out,
          "'" + Path("missing.txt") + "'" + out, "'" + Path("bad.txt") + "'" + out + " --direction 2",
          "'" + Path("bad.txt") + "'" + out + " --side 0"}) {
        EXPECT_EQ(RunOn(args), 2) << args;
        EXPECT_FALSE(errors.empty()) << args;
        EXPECT_TRUE(lines.IsEmpty()) << args;
    }
}

// Three-terminal parts with the elements around them fold into one record of the group pass.
TEST_F(DiagramtoolTest, APotentiometerAndADoubleThrowSwitchDrawWithTheirSymbols) {
    const std::set<std::string> groupKinds = {"α", "ε", "γ", "ζ", "β", "☆", "△", "◇", "★", "▲",
                                              "◆", "≮", "∪", "∝", "≌", "≯", "∩", "∞", "∽"};
    SceneBuilder potentiometer(1);
    potentiometer.Part("电源", "电源1").Part("变阻器", "变阻器1").Part("电灯", "电灯1");
    potentiometer.Wire("电源1∧", "变阻器1左∧").Wire("变阻器1右∨", "电源1∨");
    potentiometer.Wire("变阻器1右∧", "电灯1∧").Wire("电灯1∨", "变阻器1右∨");
    SceneBuilder selector(1);
    selector.Part("电源", "电源1").Part("双掷", "双掷开关1").Part("电灯", "电灯1").Part("电灯", "电灯2");
    selector.Wire("电源1∧", "双掷开关1左∨").Wire("双掷开关1左∧", "电灯1∧").Wire("双掷开关1右∨", "电灯2∧");
    selector.Wire("电灯1∨", "电灯2∨").Wire("电灯2∨", "电源1∨");
    struct Case {
        const char* what;
        DiagramSource source;
        const char* symbol;
    };
    for (const Case& c : {Case{"potentiometer", potentiometer.Source(), "rheostat"},
                          Case{"double-throw switch", selector.Source(), "-dt-"}}) {
        ASSERT_EQ(Run(c.source), 0) << c.what << "\n" << errors;
        int group = 0;
        for (const std::string& line : lines)
            for (const std::string& kind : groupKinds)
                if (text::Contains(line, "\"kind\": \"" + kind + "\"")) ++group;
        EXPECT_EQ(group, 1) << c.what;
        EXPECT_TRUE(text::StartsWith(lines.Last(), R"({"result": 0, "nodes": [["拟电源1∧", )")) << c.what;
        EXPECT_FALSE(SymbolsShown(Png(), c.symbol).empty()) << c.what;
    }
}

// Lab scenes of the pair families, their pairs' outer nodes on the source's two poles: the tool
// prints the pair's record and draws it, and the same scene planned here draws one connected
// figure. The sizes are the mended ones where they differ from the rule's first formula: "и" with
// its Q (three resistors in series) wider than P and A together keeps 4.5, and "ν" with A a merged
// pair of two rheostats (2.5 x 2.25) is as high as that pair and its element.
TEST_F(DiagramtoolTest, LabScenesOfThePairFamiliesDrawConnected) {
    struct SceneCase {
        const char* file;
        std::vector<std::string> kinds;
        const char* size = "";  // of the first kind, as printed
    };
    const SceneCase cases[] = {
        {"pair_case_013", {"μ"}, R"("width": 3, "height": 1.125)"},
        {"pair_case_017_merged_a", {"ν", "≡"}, R"("width": 5, "height": 3.25)"},
        {"pair_case_093", {"ω"}},
        {"pair_case_117", {"ж"}, R"("width": 4.5, "height": 3)"},
        {"pair_case_123", {"и"}},
        {"pair_case_123_wide_q", {"и"}, R"("width": 4.5, "height": 3)"},
        {"pair_case_209", {"ㄅ"}, R"("width": 4.5, "height": 2.125)"},
        {"pair_case_213", {"ㄉ"}, R"("width": 4.5, "height": 2.125)"},
        {"pair_case_233", {"˙"}},
        {"pair_case_253", {"ㄆ"}},
        {"pair_case_257", {"ㄍ"}},
        {"pair_case_301", {"ㄨ"}},
        {"pair_case_325", {"ㄏ"}},
        {"pair_case_329", {"ㄒ"}},
        {"pair_case_365", {"└"}},
        {"pair_case_401", {"┐"}},
        {"pair_case_411", {"┓"}},
        {"pair_case_413", {"┤"}},
        {"pair_case_445", {"┨"}, R"("width": 3.75, "height": 3.125)"},
        {"pair_case_465", {"┢"}},
        {"pair_case_473", {"┣"}, R"("width": 5.75, "height": 3.125)"},
        {"pair_case_477", {"┴"}, R"("width": 3.5, "height": 2.125)"},
        {"pair_case_517", {"┹"}, R"("width": 3.5, "height": 3)"},
        {"pair_case_557", {"〓", "α"}, R"("width": 1.75, "height": 2.375)"},
        // A pair of every family of the chain, in series, each behind a lamp.
        {"pair_families", {"η",  "μ",  "σ",  "м", "а", "ж", "н", "ф", "э", "ㄉ", "ㄚ",
                           "ㄍ", "ㄕ", "ㄒ", "└", "┐", "┤", "┨", "┴", "┹", "〓"}},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path =
            SourcePath("tests/diagram/scenes/") + std::string(c.file) + ".lab.txt";
        ASSERT_EQ(RunOn("'" + path + "' '" + Path("out.png") + "'"), 0) << errors;
        EXPECT_TRUE(text::StartsWith(lines.Last(), R"({"result": 0, )")) << lines.Last();
        for (const std::string& kind : c.kinds) {
            int made = 0;
            for (const std::string& line : lines)
                if (text::Contains(line, "\"kind\": \"" + kind + "\"")) {
                    ++made;
                    if (kind == c.kinds.front() && *c.size) {
                        EXPECT_TRUE(text::Contains(line, c.size)) << line;
                    }
                }
            EXPECT_EQ(made, 1) << kind;
        }
        EXPECT_TRUE(std::filesystem::exists(Path("out.png")));

        std::string sceneText;
        ASSERT_TRUE(platform::ReadWholeFile(path, sceneText));
        Scene scene;
        ASSERT_EQ(ParseSceneText(sceneText, Editor::Lab, scene).status, ParseStatus::Complete);
        DiagramSource source;
        source.mode = 1;
        source.parts = scene.components;
        source.wires = scene.wires;
        DiagramSettings settings;
        for (int direction : {0, 1}) {
            settings.powerDirection = direction;
            for (const std::string& fault : PlanDrawingFaults(PlanDiagram(source, settings)))
                ADD_FAILURE() << "direction " << direction << ": " << fault;
        }
    }
}

}  // namespace
