/*
 * Checks where a left press on the canvas goes. An annotation still being typed is kept first,
 * then the press reaches the handler in the current tool's row, which the tests replace with
 * recording stubs. A tool word that names a component places that component instead of calling a
 * handler.
 */
#include <gtest/gtest.h>

#include "lab_fixture.h"
#include "labedit/lab_editor.h"

namespace {

using LeftPress = LabTest;

TEST_F(LeftPress, DispatchesOnTheToolAndTurnsThePanels) {
    struct Case {
        const char* tool;
        const char* handler;
        int page;  // -1: left alone
    };
    const Case cases[] = {
        {"导线", "wire", 0},     {"删除元素", "erase", 0}, {"吸管", "eyedropper", -1}, {"染色", "colour", -1},
        {"注释", "annotate", 1}, {"箭头", "arrow", 2},     {"画笔", "pen", 3},         {"", "select", 0},
    };
    std::string called;
    Point at;
    for (const Case& c : cases) {
        // A scratch settings object turns the word into its row id without touching
        // LabToolSettings.
        ToolSettings named;
        SetToolWord(named, c.tool);
        LabEditor().Row(named.tool)->press = [&, name = c.handler](EditorContext&, const CanvasEvent& e) {
            called = name;
            at = {e.x, e.y};
        };
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        SetToolWord(LabToolSettings, c.tool);
        called.clear();
        // 9 is not a page in the table, so it survives only where the tool leaves the panels
        // alone.
        rec.page = 9;
        LabGesture.leftButtonDown = 1;
        OnLabCanvasLeftPressed(31, 47, 0);
        EXPECT_EQ(called, c.handler);
        EXPECT_EQ(at, (Point{31, 47}));
        EXPECT_EQ(LabGesture.arrowStart, (Point{31, 47}));
        EXPECT_EQ(LabGesture.leftButtonDown, 0);
        EXPECT_EQ(rec.page, c.page < 0 ? 9 : c.page);
        EXPECT_TRUE(LabScene.components.IsEmpty());
    }

    SetToolWord(LabToolSettings, "电铃");
    called.clear();
    OnLabCanvasLeftPressed(200, 200, 0);
    EXPECT_EQ(called, "");
    EXPECT_EQ(LabScene.components.Count(), 1);
}

TEST_F(LeftPress, TypedAnnotationIsKeptBeforeTheToolActs) {
    rec.boxVisible = true;
    rec.boxText = "注";
    LabGesture.annotationEditing = 1;
    int annotationsSeenByPen = -1;
    LabEditor().Row(ToolId::Pen)->press = [&](EditorContext&, const CanvasEvent&) {
        annotationsSeenByPen = LabScene.annotations.Count();
    };
    SetToolWord(LabToolSettings, "画笔");
    OnLabCanvasLeftPressed(10, 10, 0);
    EXPECT_EQ(annotationsSeenByPen, 1);
    EXPECT_EQ(LabGesture.annotationEditing, 0);
    EXPECT_FALSE(rec.boxVisible);
}

}  // namespace
