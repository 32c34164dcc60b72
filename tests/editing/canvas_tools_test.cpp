// The tool rows of an editor and their dispatch, on an editor of the test's own: every slot a
// row has is reached by its event, and choosing a tool shows what its row says.
#include "editing/canvas_tools.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/records.h"
#include "model/scene_text.h"

namespace {

struct TestEditor {
    Scene scene;
    GestureState gesture;
    ToolSettings settings;
    EditorControls controls;
    UndoStack undo;
    EditorContext editor;
    std::vector<std::string> calls;  // "row:slot" in the order they ran
    std::map<std::string, int> pointers;
    std::vector<int> pages;
    std::vector<std::string> prompts;

    // Each row records its slots; `serving` names the rows whose gesture slots answer true.
    explicit TestEditor(std::vector<ToolId> serving = {}) {
        editor.scene = &scene;
        editor.gesture = &gesture;
        editor.settings = &settings;
        editor.controls = &controls;
        editor.undo = &undo;
        editor.canvasName = "canvas";
        controls.setPointer = [this](const std::string& c, int p) { pointers[c] = p; };
        controls.setPanelPage = [this](int page) { pages.push_back(page); };
        controls.setPrompt = [this](const std::string& t) { prompts.push_back(t); };
        editor.setColourBarPointer = [this](const std::string& bar, int p) { pointers["bar " + bar] = p; };
        for (ToolId id : {ToolId::Wire, ToolId::Select, ToolId::Place}) {
            CanvasTool t;
            t.id = id;
            t.word = ToolWord(id);
            const std::string name = id == ToolId::Wire ? "wire" : id == ToolId::Select ? "select" : "place";
            const bool serves = std::find(serving.begin(), serving.end(), id) != serving.end();
            t.press = [this, name](EditorContext&, const CanvasEvent&) { calls.push_back(name + ":press"); };
            auto gesture = [this, name, serves](const char* slot) {
                return [this, name, serves, slot](EditorContext&, const CanvasEvent&) {
                    calls.push_back(name + ":" + slot);
                    return serves;
                };
            };
            t.move = gesture("move");
            t.release = gesture("release");
            t.doubleClick = gesture("doubleClick");
            t.rightPress = gesture("rightPress");
            t.wheel = gesture("wheel");
            t.cancel = [this, name](EditorContext&) { calls.push_back(name + ":cancel"); };
            editor.tools.Append(t);
        }
    }
};

}  // namespace

TEST(CanvasToolDispatch, EverySlotOfARowIsReachedByItsEvent) {
    struct Case {
        const char* event;
        GestureHandler CanvasTool::*slot;
    };
    const Case cases[] = {
        {"move", &CanvasTool::move},
        {"release", &CanvasTool::release},
        {"doubleClick", &CanvasTool::doubleClick},
        {"rightPress", &CanvasTool::rightPress},
        {"wheel", &CanvasTool::wheel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Offered in table order until a row serves it: the select row serves, the place row
        // after it is not asked.
        TestEditor t({ToolId::Select});
        EXPECT_TRUE(DispatchGesture(t.editor, c.slot, CanvasEvent{1, 2, 0, 0}));
        const std::string e = c.event;
        EXPECT_EQ(t.calls, (std::vector<std::string>{"wire:" + e, "select:" + e}));
        // No row serving: every row was asked and the event reports it unserved.
        TestEditor none;
        EXPECT_FALSE(DispatchGesture(none.editor, c.slot, CanvasEvent{}));
        EXPECT_EQ(none.calls.size(), 3u);
    }
}

TEST(CanvasToolDispatch, PressGoesToTheCurrentRowAloneAndCancelToEvery) {
    TestEditor t;
    t.settings.tool = ToolId::Place;
    t.settings.placeKind = "电灯";
    DispatchPress(t.editor, CanvasEvent{});
    EXPECT_EQ(t.calls, std::vector<std::string>{"place:press"});
    t.calls.clear();
    CancelGestures(t.editor);
    EXPECT_EQ(t.calls, (std::vector<std::string>{"wire:cancel", "select:cancel", "place:cancel"}));
    // A tool the editor does not offer presses nothing.
    t.calls.clear();
    t.settings.tool = ToolId::TestPen;
    DispatchPress(t.editor, CanvasEvent{});
    EXPECT_TRUE(t.calls.empty());
}

TEST(CanvasToolDispatch, ChoosingAToolShowsItsRow) {
    TestEditor t;
    CanvasTool& wire = *t.editor.Row(ToolId::Wire);
    wire.pointer = PointerCross;
    wire.panelPage = 2;
    wire.colourBar = "箭头";
    wire.colourBarPointer = PointerIBeam;
    wire.prompt = [](EditorContext&) { return std::string("wire hint"); };
    int chosen = 0;
    wire.chosen = [&chosen](EditorContext&) { ++chosen; };
    ChooseTool(t.editor, ToolId::Wire);
    EXPECT_EQ(t.settings.tool, ToolId::Wire);
    EXPECT_EQ(t.pointers["canvas"], PointerCross);
    EXPECT_EQ(t.pointers["bar 箭头"], PointerIBeam);
    EXPECT_EQ(t.pages, std::vector<int>{2});
    EXPECT_EQ(t.prompts, std::vector<std::string>{"wire hint"});
    EXPECT_EQ(chosen, 1);

    // A row with no page, no bar and no prompt leaves those as they are; a kind to place is kept
    // only by the place tool.
    CanvasTool& select = *t.editor.Row(ToolId::Select);
    select.pointer = PointerHand;
    select.panelPage = -1;
    select.colourBar.clear();
    ChooseTool(t.editor, ToolId::Select, "电灯");
    EXPECT_EQ(t.pointers["canvas"], PointerHand);
    EXPECT_EQ(t.pages.size(), 1u);
    EXPECT_EQ(t.prompts.size(), 1u);
    EXPECT_EQ(t.settings.placeKind, "");
    ChooseTool(t.editor, ToolId::Place, "电灯");
    EXPECT_EQ(ToolWordOf(t.settings), "电灯");
}

TEST(EditorUndo, PushRestartAndStepBack) {
    TestEditor t;
    int state = 0, cleared = 0;
    std::vector<int> restored;
    t.editor.takeSnapshot = [&state] {
        UndoSnapshot s;
        s.AddInt("state", state);
        return s;
    };
    t.editor.clearForUndo = [&cleared] { ++cleared; };
    t.editor.restoreSnapshot = [&restored](EditorContext&, const UndoSnapshot& s) {
        restored.push_back(s.GetInt("state"));
    };
    t.editor.RestartHistory();  // state 0
    state = 1;
    t.editor.PushUndoSnapshot();
    state = 2;
    t.editor.PushUndoSnapshot();
    EXPECT_EQ(t.undo.Count(), 3);
    t.editor.UndoStep();
    t.editor.UndoStep();
    EXPECT_EQ(restored, (std::vector<int>{1, 0}));
    // At the first step there is nothing under it: the scene stays as the history began.
    t.editor.UndoStep();
    EXPECT_EQ(restored.size(), 2u);
    EXPECT_EQ(cleared, 2);
    EXPECT_EQ(t.undo.Count(), 1);
    state = 5;
    t.editor.RestartHistory();
    EXPECT_EQ(t.undo.Count(), 1);
}

// The question before a scene is thrown away counts only what the user did: each action's
// snapshot, and a step that takes none (a rheostat's wheel); what the scene advances by itself
// between them (a flask warming) is no change, and a scene kept while a step had no snapshot of
// its own keeps that step, also for an undo back to it.
TEST(KeptScene, OnlyWhatTheUserDidChangesIt) {
    TestEditor t;
    t.editor.takeSnapshot = [&t] {
        UndoSnapshot s;
        s.AddText(kSnapshotSceneText, SerialiseScene(t.scene, Editor::Lab));
        return s;
    };
    t.editor.clearForUndo = [&t] { t.scene = Scene{}; };
    t.editor.restoreSnapshot = [&t](EditorContext&, const UndoSnapshot& s) {
        ParseSceneText(s.GetText(kSnapshotSceneText), Editor::Lab, t.scene);
    };
    Component part;
    part.kind = "电热烧瓶";
    part.name = part.label = "电热烧瓶1";
    part.extra = 20;
    t.scene.components.Append(part);
    t.editor.RestartHistory();
    t.editor.MarkSceneKept();
    auto flask = [&t]() -> Component& { return t.scene.components[1]; };

    flask().extra = 21.5;  // warmed by the running experiment
    EXPECT_FALSE(t.editor.SceneChangedSinceKept());
    flask().setting = 3;  // a step without a snapshot
    t.undo.NotePresentAhead();
    EXPECT_TRUE(t.editor.SceneChangedSinceKept());

    t.editor.MarkSceneKept();  // saved
    EXPECT_FALSE(t.editor.SceneChangedSinceKept());
    EXPECT_EQ(t.undo.Count(), 1);
    flask().setting = 4;
    t.undo.NotePresentAhead();
    EXPECT_TRUE(t.editor.SceneChangedSinceKept());

    flask().x = 50;  // an action
    t.editor.PushUndoSnapshot();
    EXPECT_TRUE(t.editor.SceneChangedSinceKept());
    t.editor.UndoStep();
    EXPECT_FALSE(t.editor.SceneChangedSinceKept());
    EXPECT_EQ(flask().setting, 3);
    EXPECT_EQ(flask().extra, 21.5);
}

TEST(ToolWords, EveryWordNamesItsToolAndAnyOtherAKind) {
    for (ToolId id : {ToolId::Select, ToolId::Wire, ToolId::Delete, ToolId::Colour, ToolId::Annotate,
                      ToolId::Arrow, ToolId::Pen, ToolId::Eyedropper, ToolId::TestPen}) {
        ToolSettings s;
        SetToolWord(s, ToolWord(id));
        EXPECT_EQ(s.tool, id) << ToolWord(id);
        EXPECT_EQ(ToolWordOf(s), ToolWord(id));
    }
    ToolSettings s;
    SetToolWord(s, "电阻箱");
    EXPECT_EQ(s.tool, ToolId::Place);
    EXPECT_EQ(ToolWordOf(s), "电阻箱");
}
