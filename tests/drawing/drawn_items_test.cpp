// The drawn items every editor shares: an annotation's lines as the one writer writes them, and what
// lies under and over a dragged item by each editor's stacking rule.
#include "drawing/drawn_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/scene.h"
#include "support/drawing_log.h"

namespace {

class DrawnItemsTest : public ::testing::Test {
  protected:
    platform::Canvas canvas{200, 120};
    DrawingLog drawn;

    void Record() {
        drawn.log.clear();
        canvas.SetRecorder(&drawn.log);
    }
    void TearDown() override { canvas.SetRecorder(nullptr); }
};

TEST_F(DrawnItemsTest, AnAnnotationIsWrittenLineByLineFromItsCorner) {
    Annotation a;
    a.left = 100;  // the writer places the lines where it is told, not at the stored place
    a.top = 50;
    a.lineHeight = 20;
    a.colour = 0x00FF00;
    a.font.face = "黑体";
    a.font.size = 12;
    a.font.italic = 1;
    struct Case {
        const char* what;
        std::string text;
        int64_t x, y;
        std::vector<std::string> texts;
    } cases[] = {
        {"one line", "one", 140, 91, {"Text(140,91,one)"}},
        {"an empty middle line counts",
         "one\r\n\r\nthree",
         140,
         91,
         {"Text(140,91,one)", "Text(140,131,three)"}},
        {"a final break adds none", "one\r\ntwo\r\n", 140, 91, {"Text(140,91,one)", "Text(140,111,two)"}},
        {"a lone LF stays in its line", "a\nb\r\nc", 140, 91, {"Text(140,91,a\nb)", "Text(140,111,c)"}},
        {"empty", "", 140, 91, {}},
        {"another corner", "one\r\ntwo", 7, 9, {"Text(7,9,one)", "Text(7,29,two)"}},
        // Far corners are held where canvas coordinates are drawn; the lines keep their spacing.
        {"far out",
         "one\r\ntwo",
         int64_t{1} << 40,
         -(int64_t{1} << 40),
         {"Text(4194304,-4194304,one)", "Text(4194304,-4194304,two)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a.text = c.text;
        Record();
        WriteAnnotation(canvas, a, c.x, c.y);
        EXPECT_EQ(drawn.Ops("Text("), c.texts);
        // The font and colour are set even when nothing is written.
        EXPECT_EQ(canvas.Font().face, "黑体");
        EXPECT_EQ(canvas.Font().italic, 1);
        EXPECT_EQ(canvas.TextColour(), 0x00FF00);
    }
}

}  // namespace

// Which items lie under a dragged one and which over it, by each editor's stacking rule: the lab
// keeps the scene's order; the grid editors put a dragged annotation or arrow on top, and a dragged
// drawing under the drawings after it. Each item has a colour of its own and a place apart, laid
// from the editor's origin.
class DraggedLayerTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 420, kHeight = 200;
    Scene scene;

    // Colours by item: annotations 1-2, arrows 1-2, drawings 1-2.
    static constexpr int32_t kColours[6] = {0x000000C0, 0x0000C000, 0x00C00000,
                                            0x00C000C0, 0x0000C0C0, 0x00C0C000};
    static constexpr const char* kNames[6] = {"note 1",  "note 2",    "arrow 1",
                                              "arrow 2", "drawing 1", "drawing 2"};

    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            Annotation a;
            a.left = 10 + 60 * i;
            a.top = 10;
            a.lineHeight = 30;
            a.text = "WW";
            a.font.face = "Arial";
            a.font.size = 20;
            a.font.bold = 1;
            a.colour = kColours[i];
            scene.annotations.Append(a);
            Arrow r;
            r.kind = 0;
            r.startX = 140 + 60 * i;
            r.startY = 30;
            r.dx = 40;
            r.headLength = 12;
            r.shaftWidth = 6;
            r.colour = kColours[2 + i];
            scene.arrows.Append(r);
            PenDrawing d;
            PenStroke s;
            s.width = 6;
            s.colour = kColours[4 + i];
            s.points.Append(Point{260 + 60 * i, 20});
            s.points.Append(Point{300 + 60 * i, 40});
            d.strokes.Append(s);
            scene.penDrawings.Append(d);
        }
    }

    // Which items show on `canvas`, by their colours.
    static std::vector<std::string> Shown(const platform::Canvas& canvas) {
        std::vector<std::string> shown;
        for (int k = 0; k < 6; ++k) {
            bool found = false;
            for (int y = 0; y < canvas.Height() && !found; ++y)
                for (int x = 0; x < canvas.Width() && !found; ++x)
                    found = canvas.GetPixel(x, y) == kColours[k];
            if (found) shown.push_back(kNames[k]);
        }
        return shown;
    }
};

TEST_F(DraggedLayerTest, WhatLiesUnderAndOverADraggedItemByEachEditorsRule) {
    using V = std::vector<std::string>;
    const V all = {"note 1", "note 2", "arrow 1", "arrow 2", "drawing 1", "drawing 2"};
    struct Case {
        const char* editor;
        DragStacking stacking;
        WidePoint origin;
        DraggedLayer dragged;
        V under, over;
    } cases[] = {
        {"lab", DragStacking::SceneOrder, {}, {}, all, {}},
        {"lab",
         DragStacking::SceneOrder,
         {},
         DraggedLayer::Of(DrawnKind::Annotation, 1),
         {},
         {"note 2", "arrow 1", "arrow 2", "drawing 1", "drawing 2"}},
        {"lab",
         DragStacking::SceneOrder,
         {},
         DraggedLayer::Of(DrawnKind::Arrow, 1),
         {"note 1", "note 2"},
         {"arrow 2", "drawing 1", "drawing 2"}},
        {"lab",
         DragStacking::SceneOrder,
         {},
         DraggedLayer::Of(DrawnKind::PenDrawing, 1),
         {"note 1", "note 2", "arrow 1", "arrow 2"},
         {"drawing 2"}},
        {"grid", DragStacking::OnTop, {7, 5}, {}, all, {}},
        {"grid",
         DragStacking::OnTop,
         {7, 5},
         DraggedLayer::Of(DrawnKind::Annotation, 1),
         {"note 2", "arrow 1", "arrow 2", "drawing 1", "drawing 2"},
         {}},
        {"grid",
         DragStacking::OnTop,
         {7, 5},
         DraggedLayer::Of(DrawnKind::Arrow, 1),
         {"note 1", "note 2", "arrow 2", "drawing 1", "drawing 2"},
         {}},
        {"grid",
         DragStacking::OnTop,
         {7, 5},
         DraggedLayer::Of(DrawnKind::PenDrawing, 1),
         {"note 1", "note 2", "arrow 1", "arrow 2"},
         {"drawing 2"}},
        // A part dragged on a grid lies over every drawn item.
        {"grid", DragStacking::OnTop, {7, 5}, DraggedLayer::Of(DrawnKind::Part, 1), all, {}},
    };
    const FontRecord labelFont;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.editor) + " dragging kind " +
                     std::to_string(static_cast<int>(c.dragged.kind)) + " #" +
                     std::to_string(c.dragged.index));
        const DrawnItems items{scene.annotations, scene.arrows, scene.penDrawings, c.origin, c.stacking};
        platform::Canvas under(kWidth, kHeight);
        under.Clear(0x00FFFFFF);
        for (const DrawnKind kind : {DrawnKind::Annotation, DrawnKind::Arrow, DrawnKind::PenDrawing})
            DrawDrawnKind(under, items, kind, c.dragged);
        EXPECT_EQ(Shown(under), c.under);

        const DraggedItemLooks looks{items, c.dragged, StoredCorner(items, c.dragged), labelFont};
        platform::Canvas over(kWidth, kHeight);
        over.Clear(0x00FFFFFF);
        for (const platform::LyingOver& o : OverDraggedItem(over, looks)) o.draw(over, 0, 0);
        EXPECT_EQ(Shown(over), c.over);

        // The dragged item alone on its layer, at its place from the origin.
        platform::Canvas layer(kWidth, kHeight);
        layer.Clear(0x00FFFFFF);
        DrawDraggedItem(layer, looks, 0, 0);
        const int k = c.dragged.kind == DrawnKind::Annotation   ? 0
                      : c.dragged.kind == DrawnKind::Arrow      ? 2
                      : c.dragged.kind == DrawnKind::PenDrawing ? 4
                                                                : -1;
        EXPECT_EQ(Shown(layer), k < 0 || !c.dragged.Any() ? V{} : V{kNames[k]});
        if (c.dragged.kind == DrawnKind::PenDrawing) {  // its stroke's first point, from the origin
            EXPECT_EQ(layer.GetPixel(260 + static_cast<int>(c.origin.x), 20 + static_cast<int>(c.origin.y)),
                      kColours[4]);
        }
        // Where the drag has put it, the whole layer shifted.
        if (c.dragged.kind == DrawnKind::Arrow) {
            platform::Canvas moved(kWidth, kHeight);
            moved.Clear(0x00FFFFFF);
            DrawDraggedItem(moved, looks, 0, 100);
            EXPECT_EQ(moved.GetPixel(150 + static_cast<int>(c.origin.x), 130 + static_cast<int>(c.origin.y)),
                      kColours[2]);
        }
    }
}
