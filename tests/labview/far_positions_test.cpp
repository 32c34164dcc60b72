// Positions anywhere in the range the scene reader accepts: the lab drawing computes them
// without overflow (the sanitized build stops at any) and draws nothing where nothing lies.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "lab_fixture.h"
#include "labview/pictures.h"
#include "labview/redraw.h"
#include "model/display_switches.h"

namespace {

constexpr int32_t kWhite = 0x00FFFFFF;

class FarPositionsTest : public LabCanvasTest {
  protected:
    static void SetUpTestSuite() { LoadLabPictureTables(); }

    void SetUp() override {
        LabCanvasTest::SetUp();
        savedPictures = ComponentPictures;
        LoadLabPictureTables();
        SwitchValues[DisplaySwitch::TerminalTags] = 2;
        SwitchValues[DisplaySwitch::LetterR] = 1;
    }
    void TearDown() override {
        ComponentPictures = savedPictures;
        LabGesture.wiringInProgress = LabGesture.strokeInProgress = LabGesture.arrowInProgress = 0;
        LabGesture.wirePath.Clear();
        LabGesture.strokeDraft = PenStroke();
        LabGesture.arrowStart = LabGesture.arrowEnd = Point();
        LabGesture.leftButtonDown = 0;
        SwitchValues[DisplaySwitch::LetterR] = 0;
        LabCanvasTest::TearDown();
    }

    // Every lab kind in each state that changes its picture or its overlays, at (x, y), with
    // labels; the bench's clips and the multimeter's probe tips at the given offsets.
    static void AddEveryKind(int32_t x, int32_t y, int32_t clip, Point probe) {
        struct Variant {
            const char* kind;
            int setting, direction;
        };
        std::vector<Variant> variants;
        for (int s = 0; s <= 8; ++s)
            for (int d = 0; d <= 1; ++d) variants.push_back({"电源", s, d});
        for (int s = 0; s <= 3; ++s) variants.push_back({"双掷", s, 0});
        for (int s : {0, 1}) variants.push_back({"开关", s, 0});
        for (int s : {0, 7, -1}) {
            variants.push_back({"电灯", s, 0});
            variants.push_back({"温变电灯", s, 0});
        }
        for (int s : {0, 1, -1}) variants.push_back({"电阻", s, 0});
        for (const char* k :
             {"电铃", "电阻箱", "电动机", "流计单", "流表单", "压表单", "流表双", "压表双", "接线柱"})
            variants.push_back({k, 0, 0});
        variants.push_back({"变阻器", 100, 0});
        for (int d : {0, 1}) variants.push_back({"二极管", 0, d});
        variants.push_back({"电阻测试", clip, clip});
        for (int d : {0, 1}) variants.push_back({"电热烧瓶", 0, d});
        variants.push_back({"多用表", 11, 6});
        for (const Variant& v : variants) {
            Component c = Make(v.kind, x, y, v.setting, v.direction);
            c.label = LabScene.components.Count() % 2 ? "R12" : "电源电灯电铃变阻器电动机12";
            c.labelIsAscii = LabScene.components.Count() % 2 ? 1 : 0;
            c.resistance = 12.5;
            c.extra = 50;
            c.ratedCurrent = 1;
            c.results.SourceShorted = 1;
            c.results.Ringing = 1;
            c.results.LampLook = 4;
            c.results.Deflection = 0.5;
            if (c.kind == "多用表") {
                c.aux1 = c.aux3 = probe.x;
                c.aux2 = c.aux4 = probe.y;
            }
            LabScene.components.Append(c);
        }
    }
    static void AddArrow(int kind, Point start, int32_t dx, int32_t dy, int32_t head, int32_t shaft) {
        Arrow a;
        a.kind = kind;
        a.colour = 0x000000FF;
        a.headLength = head;
        a.shaftWidth = shaft;
        a.startX = start.x;
        a.startY = start.y;
        a.dx = dx;
        a.dy = dy;
        LabScene.arrows.Append(a);
    }
    static void AddAnnotation(Point at, int32_t lineHeight) {
        Annotation a;
        a.left = at.x;
        a.top = at.y;
        a.lineHeight = lineHeight;
        a.text = "第一行\r\n第二行\r\n第三行";
        LabScene.annotations.Append(a);
    }
    static void AddPath(List<Point> path, int32_t width) {
        Wire w;
        w.path = path;
        w.colour = 0x00FF0000;
        LabScene.wires.Append(w);  // both ends free: their marks are drawn too
        PenStroke s;
        s.points = path;
        s.width = width;
        PenDrawing d;
        d.strokes.Append(s);
        LabScene.penDrawings.Append(d);
    }
    void InProgress(List<Point> path, Point start, Point end) {
        LabGesture.wiringInProgress = LabGesture.strokeInProgress = LabGesture.arrowInProgress = 1;
        LabGesture.wirePath = path;
        LabGesture.strokeDraft.points = path;
        LabGesture.strokeDraft.width = 5;
        LabGesture.arrowStart = start;
        LabGesture.arrowEnd = end;
    }

    // Every pixel that is not white, as (x, y).
    std::vector<Point> Ink() const {
        std::vector<Point> ink;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                if (canvas.GetPixel(x, y) != kWhite) ink.push_back({x, y});
        return ink;
    }

    List<platform::Picture> savedPictures;
};

TEST_F(FarPositionsTest, EverythingBeyondAnEdgeDrawsNothing) {
    const int32_t far = INT_MAX - 1000, nearMin = INT_MIN + 1000;
    struct Case {
        const char* what;
        bool alongY;  // every item lies beyond the top or bottom edge (else beyond the left or right)
        int32_t edge;
    };
    const Case cases[] = {
        {"below", true, INT_MAX},  {"below, short of the limit", true, far},
        {"above", true, INT_MIN},  {"above, short of the limit", true, nearMin},
        {"right", false, INT_MAX}, {"left", false, INT_MIN},
    };
    for (const Case& k : cases)
        for (int large : {0, 1}) {
            SCOPED_TRACE(std::string(k.what) + (large ? ", large labels" : ""));
            LabScene = Scene();
            SwitchValues[DisplaySwitch::LabelTextSize] = large;
            const int32_t dir = k.edge > 0 ? 1 : -1;
            // A point at the far edge with the other coordinate anywhere (along the edge).
            auto at = [&](int32_t along) { return k.alongY ? Point{along, k.edge} : Point{k.edge, along}; };
            for (int32_t along : {INT_MIN, -5, 300, INT_MAX}) {
                const Point p = at(along);
                // Along the edge the bench's clips and the probe tips may lie anywhere too.
                AddEveryKind(p.x, p.y, k.alongY ? along : 0, at(k.alongY ? -along - 1 : along));
                for (int kind : {0, 1, 2}) {
                    const int32_t wide = k.alongY ? INT_MIN : -dir * 500;
                    AddArrow(kind, p, k.alongY ? wide : 0, k.alongY ? 0 : wide, INT_MAX, INT_MAX);
                    AddArrow(kind, p, k.alongY ? INT_MAX : 0, k.alongY ? 0 : -dir * 3, 15, 5);
                }
                AddAnnotation(p, dir * INT_MAX);
                AddPath({p, at(-along - 1), at(0)}, 9);
            }
            InProgress({at(INT_MIN), at(INT_MAX)}, at(INT_MAX), at(INT_MIN));
            RedrawLabWindow(0);
            EXPECT_TRUE(Ink().empty())
                << Ink().size() << " pixels drawn, the first at (" << Ink()[0].x << ", " << Ink()[0].y << ")";
        }
}

TEST_F(FarPositionsTest, LinesToFarPointsKeepTheirCourseOnTheCanvas) {
    // A wire, a pen stroke and arrows from points on the canvas to the integer limits: only their
    // course across the canvas shows, where it lies.
    AddPath({{100, 100}, {INT_MAX, 100}}, 3);
    AddArrow(0, {600, 300}, INT_MIN, 0, 15, 5);
    AddArrow(1, {600, 500}, 0, INT_MIN, 15, 3);
    AddArrow(0, {800, 700}, INT_MIN, INT_MIN, 15, 1);
    RedrawLabWindow(0);
    for (const Point& p : Ink()) {
        const bool wire = p.y >= 97 && p.y <= 103 && p.x >= 95;  // free-end mark and stroke included
        const bool flat = p.y >= 297 && p.y <= 303 && p.x <= 600;
        const bool upright = p.x >= 598 && p.x <= 602 && p.y <= 501;
        const bool diagonal = std::abs((p.x - 800) - (p.y - 700)) <= 2 && p.x <= 801;
        EXPECT_TRUE(wire || flat || upright || diagonal) << "ink at (" << p.x << ", " << p.y << ")";
    }
    // Each one crosses the whole canvas to its edge.
    for (const Point& p : std::vector<Point>{{1199, 100}, {0, 300}, {600, 0}, {100, 0}})
        EXPECT_NE(kWhite, canvas.GetPixel(p.x, p.y)) << p.x << ", " << p.y;
}

}  // namespace
