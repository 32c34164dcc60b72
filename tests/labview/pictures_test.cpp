/*
 * Tests the lab's picture tables against the manifest that lists their files, sizes and rotor
 * angles, and against coordinates written out here: wire ends, press areas and the curves of the
 * multimeter leads. LabPictures loads the tables once for its whole suite, and its tests only read
 * them; the plain tests use the manifest or call a function directly. The expected posts, bodies
 * and curves do not come from the loaded data, so moving something in a drawing means changing its
 * numbers here too.
 */
#include "labview/pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/lab_kinds.h"

namespace {

constexpr int32_t kRed = 0x000000FF;
constexpr int32_t kBlack = 0x00000000;
constexpr int32_t kBlue = 0x00FF0000;
constexpr int32_t kBrass = 0x0050AAC8;  // RGB 200, 170, 80
constexpr int32_t kAnyOpaque = -2;      // the LED's bare leads: only that something is drawn

// Each of the three colour bytes may differ by up to 4, so 200 matches 204 but not 205; the top
// byte is not compared.
bool SameColour(int32_t a, int32_t b) {
    for (int shift = 0; shift <= 16; shift += 8)
        if (std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)) > 4) return false;
    return true;
}

struct Post {
    int x, y;
    int32_t colour;
};

struct PictureTerminals {
    int entry;
    std::vector<Post> posts;
};

// Where the wire ends of every kind land on its picture; each must sit on a drawn post.
std::vector<PictureTerminals> TerminalTable() {
    std::vector<PictureTerminals> t;
    t.push_back({1, {{21, 5, kRed}, {54, 5, kBlack}}});
    t.push_back({2, {{21, 5, kBlack}, {54, 5, kRed}}});
    for (int e : {3, 4}) t.push_back({e, {{23, 62, kBrass}, {129, 62, kBrass}}});
    for (int e = 5; e <= 12; ++e) t.push_back({e, {{22, 96, kBrass}, {128, 96, kBrass}}});
    for (int e = 59; e <= 66; ++e) t.push_back({e, {{22, 96, kBrass}, {128, 96, kBrass}}});
    t.push_back({13, {{26, 22, kBrass}, {123, 22, kBrass}}});
    t.push_back({14, {{48, 56, kBrass}, {9, 12, kBrass}, {200, 12, kBrass}, {160, 56, kBrass}}});
    for (int e = 16; e <= 19; ++e) t.push_back({e, {{28, 89, kBlue}, {104, 103, kRed}}});
    for (int e = 20; e <= 22; ++e) t.push_back({e, {{29, 139, kBlack}, {121, 139, kRed}}});
    for (int e : {23, 24}) t.push_back({e, {{29, 139, kBlack}, {74, 139, kRed}, {121, 139, kRed}}});
    // Rows of n dry cells, 72 pixels a cell, in both polarities. For n = 4, entry 28 has its far
    // post at x = 288, which equals its width, so the post test pulls it back to column 287.
    for (int n = 1; n <= 4; ++n) {
        t.push_back({24 + n, {{0, 17, kRed}, {72 * n, 17, kBlack}}});
        t.push_back({28 + n, {{0, 17, kBlack}, {72 * n, 17, kRed}}});
    }
    t.push_back({33, {{20, 48, kBrass}, {154, 48, kBrass}}});
    for (int e = 35; e <= 38; ++e) t.push_back({e, {{23, 62, kBrass}, {94, 67, kBrass}, {182, 62, kBrass}}});
    t.push_back({39, {{62, 105, kBrass}, {89, 105, kBrass}}});
    // Each c takes four entries: two lit states for each of two lead positions. With c = 2 and lit
    // = 1 they are 49 and 51, and the loops together fill 40 to 51 without overlap.
    for (int c = 0; c < 3; ++c)
        for (int lit = 0; lit < 2; ++lit) {
            t.push_back({40 + 4 * c + lit, {{42, 158, kAnyOpaque}, {58, 143, kAnyOpaque}}});
            t.push_back({42 + 4 * c + lit, {{60, 158, kAnyOpaque}, {43, 143, kAnyOpaque}}});
        }
    t.push_back({52, {{115, 60, kRed}, {38, 48, kBlack}}});
    t.push_back({53, {{116, 60, kRed}, {138, 47, kBlack}}});
    t.push_back({54, {{115, 60, kRed}, {84, 21, kBlack}}});
    // The reversed accumulators, 55 to 57, have posts a few pixels away from those of 52 to 54, so
    // their rows cannot be had by swapping colours alone.
    t.push_back({55, {{39, 51, kRed}, {116, 63, kBlack}}});
    t.push_back({56, {{137, 49, kRed}, {116, 64, kBlack}}});
    t.push_back({57, {{85, 23, kRed}, {115, 63, kBlack}}});
    t.push_back({58, {{49, 23, kBrass}}});
    t.push_back({68, {{17, 17, kBrass}}});
    t.push_back({69, {{26, 17, kBrass}}});
    t.push_back({70, {{40, 225, kBrass}, {80, 225, kBrass}}});
    return t;
}

class LabPictures : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { LoadLabPictureTables(); }
};

TEST_F(LabPictures, EveryManifestEntryExistsAndRendersAtItsSize) {
    int entries = 0;
    for (const auto& table : LabPictureManifest) {
        List<platform::Picture> pictures = LoadManifestTable(table.name);
        ASSERT_EQ(pictures.Count(), table.entries.Count()) << table.name;
        for (int i = 1; i <= table.entries.Count(); ++i) {
            const ManifestEntry& e = table.entries[i];
            SCOPED_TRACE(table.name + " " + std::to_string(i) + " " + e.path);
            // A missing file also gives an empty picture, so this check comes first to tell the
            // two apart.
            ASSERT_TRUE(platform::CarriedExists(e.path));
            ASSERT_FALSE(pictures[i].IsEmpty());
            EXPECT_EQ(pictures[i].Width(), e.width);
            EXPECT_EQ(pictures[i].Height(), e.height);
            ++entries;
        }
    }
    // An empty manifest would skip the loops and pass without a single check.
    EXPECT_GT(entries, 0);
}

TEST_F(LabPictures, LoadingFillsEveryTableByIndex) {
    struct Count {
        const char* name;
        const List<platform::Picture>* table;
        int members;
    };
    const Count counts[] = {
        {"LabToolButtonPictures", &LabToolButtonPictures, 21},
        {"ComponentPictures", &ComponentPictures, 71},
        {"LabMultimeterPictures20", &LabMultimeterPictures20, 20},
        {"LabMultimeterPictures10", &LabMultimeterPictures10, 10},
        {"MeterFacePictures", &MeterFacePictures, 10},
        {"DialPictures", &DialPictures, 10},
        {"ShapePictures", &ShapePictures, 7},
        {"ProbePenPictures", &ProbePenPictures, 2},
        {"ZeroKnobHoverPictures", &ZeroKnobHoverPictures, 2},
        {"DialFacePictures", &DialFacePictures, 5},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.table->Count(), c.members);
        const ManifestTable* m = FindManifestTable(c.name);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->entries.Count(), c.members);
        // Going index by index also catches entries in the wrong order, as far as their sizes
        // differ.
        for (int i = 1; i <= c.members; ++i) {
            EXPECT_EQ((*c.table)[i].Width(), m->entries[i].width) << i;
            EXPECT_EQ((*c.table)[i].Height(), m->entries[i].height) << i;
        }
    }
    for (const platform::Picture* p : {&PaletteBitmap, &PaletteBitmap2, &ZeroModePicture, &FlamePicture})
        EXPECT_FALSE(p->IsEmpty());
    EXPECT_EQ(PaletteBitmap.Width(), 130);
    EXPECT_EQ(PaletteBitmap2.Height(), 36);
    EXPECT_EQ(ComponentPictures[28].Width(), 288);  // four dry cells
}

TEST(LabPictureManifest, TheToolBoxFacesAreTheBoxKindsFacesThenTheSharedTools) {
    const ManifestTable* m = FindManifestTable("LabToolButtonPictures");
    ASSERT_NE(m, nullptr);
    const List<LabKind>& kinds = LabToolBoxKinds();
    // The table has 21 entries, which leaves 18 box kinds, so the annotation tool is entry 19 and
    // the pen entry 21.
    ASSERT_EQ(m->entries.Count(), kinds.Count() + 3);
    for (int i = 1; i <= kinds.Count(); ++i)
        EXPECT_EQ(m->entries[i].path, LabKindRowOf(kinds[i]).toolFace) << i;
    EXPECT_EQ(m->entries[kinds.Count() + 1].path, "lab/tool-19-annotation.svg");
    EXPECT_EQ(m->entries.Last().path, "lab/tool-21-pen.svg");
}

TEST_F(LabPictures, EveryTerminalSitsOnAPostOfItsColour) {
    for (const auto& pt : TerminalTable()) {
        const platform::Picture& pic = ComponentPictures[pt.entry];
        for (const auto& post : pt.posts) {
            SCOPED_TRACE("entry " + std::to_string(pt.entry) + " at " + std::to_string(post.x) + "," +
                         std::to_string(post.y));
            // A terminal on the right or bottom edge of its picture is checked on the last pixel.
            int x = std::min(post.x, pic.Width() - 1), y = std::min(post.y, pic.Height() - 1);
            EXPECT_EQ(pic.AlphaAt(x, y), 255);
            if (post.colour != kAnyOpaque) {
                int32_t c = pic.PixelAt(x, y);
                EXPECT_TRUE(SameColour(c, post.colour)) << std::hex << c << " wanted " << post.colour;
            }
        }
    }
}

TEST_F(LabPictures, PicturesStayInsideTheBodiesAPressHits) {
    // Body w x t..h where it is smaller than the picture: the accumulators (settings 5, 6, 7 in
    // both polarities) and the lamps, whose rows above 30 hold only the rays of a bright bulb.
    struct Body {
        int entry, w, t;
    };
    std::vector<Body> bodies = {{52, 150, 30}, {53, 171, 20}, {54, 200, 0},
                                {55, 150, 30}, {56, 171, 20}, {57, 200, 0}};
    // Looks 4 and 5, which are entries 8, 9, 62 and 63, are left out and may draw above row 30.
    for (int look : {1, 2, 3, 6, 7, 8}) {
        bodies.push_back({4 + look, 153, 30});
        bodies.push_back({58 + look, 153, 30});
    }
    for (const Body& b : bodies) {
        const platform::Picture& pic = ComponentPictures[b.entry];
        // Counting first gives one failure per picture instead of one per pixel. Column w itself
        // is allowed: for w = 150 a drawn pixel at x = 150 passes and one at 151 counts.
        int outside = 0;
        for (int y = 0; y < pic.Height(); ++y)
            for (int x = 0; x < pic.Width(); ++x)
                if (pic.AlphaAt(x, y) > 0 && (x > b.w || y < b.t)) ++outside;
        EXPECT_EQ(outside, 0) << "entry " << b.entry;
    }
    // The second clamp block is drawn at its offset d and starts at column 4.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(ComponentPictures[69].AlphaAt(x, y), 0) << x << "," << y;
}

TEST_F(LabPictures, RotorPicturesTurnTheirKnob) {
    // The loops run over the size of a, so both pictures must be equally large.
    auto differs = [](const platform::Picture& a, const platform::Picture& b) {
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.PixelAt(x, y) != b.PixelAt(x, y) || a.AlphaAt(x, y) != b.AlphaAt(x, y)) return true;
        return false;
    };
    EXPECT_TRUE(differs(LabMultimeterPictures20[1], LabMultimeterPictures20[2]));
    EXPECT_TRUE(differs(MeterFacePictures[1], MeterFacePictures[6]));
    const ManifestTable* selector = FindManifestTable("LabMultimeterPictures20");
    ASSERT_NE(selector, nullptr);
    // Twenty positions share a full turn, 18 degrees each, so entry 20 stands at 19 * 18 = 342.
    EXPECT_DOUBLE_EQ(*selector->entries[20].rotorAngle, 342.0);
    EXPECT_FALSE(FindManifestTable("ComponentPictures")->entries[1].rotorAngle.has_value());
}

TEST(RotateSvgRotor, TurnsOnlyTheRotorGroup) {
    struct Case {
        std::string in, out;
    };
    // SVG applies a transform list from right to left, so a rotation put in front of an existing
    // translate turns the group after it has been moved, about a centre in the parent's
    // coordinates. A drawing without a rotor comes back unchanged.
    const Case cases[] = {
        {R"x(<g id="base"/><g id="rotor"><path/></g>)x",
         R"x(<g id="base"/><g transform="rotate(36 6.5 6.5)" id="rotor"><path/></g>)x"},
        {R"x(<g transform="translate(1 2)" id='rotor'/>)x",
         R"x(<g transform="rotate(36 6.5 6.5) translate(1 2)" id='rotor'/>)x"},
        {R"x(<g id="base"/>)x", R"x(<g id="base"/>)x"},
    };
    for (const auto& c : cases) EXPECT_EQ(RotateSvgRotor(c.in, 36, 6.5, 6.5), c.out);
}

TEST(LabPictureLoading, MissingFileGivesTheEmptyPicture) {
    // A missing file shows only as an empty picture, with or without a rotor angle, so a caller
    // has to test IsEmpty.
    EXPECT_TRUE(LoadCarriedPicture("lab/no-such-picture.svg", 10, 10).IsEmpty());
    EXPECT_TRUE(LoadCarriedPicture("lab/no-such-picture.svg", 10, 10, 36.0).IsEmpty());
    EXPECT_TRUE(LoadManifestTable("NoSuchTable").IsEmpty());
}

// The leads hang in a cubic curve sampled at equal arc length along 100000 parameter steps.
std::vector<int> SampleLead(const double cp[4][2], int n) {
    const int steps = 100000;
    std::vector<double> px(steps + 1), py(steps + 1), len(steps + 1, 0.0);
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps, u = 1 - t;
        px[i] =
            u * u * u * cp[0][0] + 3 * u * u * t * cp[1][0] + 3 * u * t * t * cp[2][0] + t * t * t * cp[3][0];
        py[i] =
            u * u * u * cp[0][1] + 3 * u * u * t * cp[1][1] + 3 * u * t * t * cp[2][1] + t * t * t * cp[3][1];
        // The length walked up to step i. Equal steps of t do not cover equal distances, which is
        // why samples are placed by length.
        if (i > 0) len[i] = len[i - 1] + std::hypot(px[i] - px[i - 1], py[i] - py[i - 1]);
    }
    std::vector<int> out;
    // The wanted length only grows with k, so j carries on from the last sample and the steps are
    // walked once.
    int j = 0;
    for (int k = 0; k < n; ++k) {
        // The first sample falls at length 0 and the last at the full length; n must be at least 2
        // because of the division.
        double s = len[steps] * k / (n - 1);
        while (j < steps && len[j + 1] < s) ++j;
        // The end point is used when rounding puts s beyond the total length and j runs to the
        // last step.
        double x = px[steps], y = py[steps];
        if (j < steps) {
            // The sample lies the fraction f along its step; a step of zero length would divide by
            // zero, so f is 0 there.
            double seg = len[j + 1] - len[j], f = seg > 0 ? (s - len[j]) / seg : 0;
            x = px[j] + f * (px[j + 1] - px[j]);
            y = py[j] + f * (py[j + 1] - py[j]);
        }
        // Points are stored flat as x, y pairs, so 285 samples make 570 numbers.
        out.push_back(int(std::lround(x)));
        out.push_back(int(std::lround(y)));
    }
    return out;
}

TEST_F(LabPictures, LeadTablesFollowTheirCurves) {
    const double a[4][2] = {{0, 0}, {114, -114}, {228, 96}, {31, -32}};
    const double b[4][2] = {{0, 0}, {-118, -118}, {-177, 112}, {33, -32}};
    EXPECT_EQ(LabMultimeterCountA, 285);
    EXPECT_EQ(LabMultimeterCountB, 295);
    EXPECT_EQ(LabMultimeterTableA.Items(), SampleLead(a, 285));
    EXPECT_EQ(LabMultimeterTableB.Items(), SampleLead(b, 295));
    // Items i and i - 2 are the same axis of neighbouring points. A step of at most 1 pixel on
    // each axis leaves no gap in a lead drawn point by point.
    for (const IntList* t : {&LabMultimeterTableA, &LabMultimeterTableB})
        for (int i = 3; i <= t->Count(); ++i) EXPECT_LE(std::abs((*t)[i] - (*t)[i - 2]), 1) << i;
}

}  // namespace
