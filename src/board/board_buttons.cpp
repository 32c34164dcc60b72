// The board canvas's double click, right button and loss of focus, the prompt box, and ending a wire.
#include <string>

#include "board/board_editor.h"
#include "board/board_tools.h"
#include "editing/shared_tools.h"
#include "junctions/board_geometry.h"
#include "junctions/component_attachment.h"
#include "junctions/glyph_table.h"
#include "junctions/junction_records.h"
#include "model/editor_port.h"
#include "model/scene.h"

namespace {

// Whether a code shows a post on a side where the old code showed none: a rheostat's end post
// that a double click brought back, which must join what lies at its node.
bool ShowsAnotherPost(int before, int after) {
    for (Side side : kSides)
        if (*GlyphSuffix(before, side) == '\0' && *GlyphSuffix(after, side) != '\0') return true;
    return false;
}

}  // namespace

void OnBoardCanvasDoubleClicked(int x, int y, int keys) {
    EditorContext& editor = BoardEditor();
    // The press of the first click may have placed the wire's point; the double click ends it.
    if (editor.ToolIs(ToolId::Wire)) {
        if (BoardGestureOf(editor).wiringInProgress == 1) EndBoardWire();
        return;
    }
    DispatchGesture(editor, &CanvasTool::doubleClick, CanvasEvent{x, y, keys, 0});
}

void OnBoardCanvasRightPressed(int x, int y, int keys) {
    EditorContext& editor = BoardEditor();
    switch (editor.settings->tool) {
        case ToolId::Select:
            return;
        case ToolId::Wire:
            // The first right press ends the wire, the next leaves the tool.
            if (BoardGestureOf(editor).wiringInProgress == 1)
                EndBoardWire();
            else
                ResetBoardTool();
            return;
        case ToolId::Annotate:
            // The first right press keeps the text typed, the next leaves the tool.
            if (!RightPressAnnotationTool(editor, CanvasEvent{x, y, keys, 0})) ResetBoardTool();
            return;
        case ToolId::Delete:
        case ToolId::Colour:
        case ToolId::Arrow:
        case ToolId::Pen:
        case ToolId::Eyedropper:
        case ToolId::TestPen:
        case ToolId::Place:
            ResetBoardTool();
            return;
    }
}

void OnBoardCanvasLostFocus() {
    EditorContext& editor = BoardEditor();
    if (editor.ToolIs(ToolId::Wire) && BoardGestureOf(editor).wiringInProgress == 1) EndBoardWire();
}

void OnBoardPromptBoxPressed() {
    BoardEditor().gesture->annotationEditing = 0;
    CommitBoardAnnotation();
}

void OnBoardAnnotationBoxRightPressed() {
    BoardEditor().gesture->annotationEditing = 0;
    CommitBoardAnnotation();
}

bool DoubleClickBoardSelectTool(EditorContext& editor, const CanvasEvent& e) {
    if (!editor.ToolIs(ToolId::Select)) return false;
    const GridGeometry grid = BoardGridNow();
    const int index = BoardComponentAt(BoardComponents, grid, e.x, e.y);
    if (index == 0) return true;
    BoardSelectedComponent = index;
    Component& c = BoardComponents[index];
    // The block's middle lines belong to its left and upper halves.
    const int64_t middleX = int64_t{grid.left} + int64_t{kGridCell} * c.x + kGridCell;
    const int64_t middleY = int64_t{grid.top} + int64_t{kGridCell} * c.y + kGridCell;
    const int before = c.glyph;
    const int after =
        GlyphAfterDoubleClick(before, e.x > middleX, e.y > middleY, BoardRheostatFreeEnd(index));
    if (after == 0) return true;
    c.glyph = after;
    c.setting = StateOfGlyph(after);
    TheLabPort.showComponentProperties(Editor::Board, index);
    if (ShowsAnotherPost(before, after)) {
        ConnectionLists lists = BoardConnectionLists();
        AttachBoardComponent(lists, index);
    }
    editor.redraw();
    editor.PushUndoSnapshot();
    return true;
}

bool DoubleClickBoardDeleteTool(EditorContext& editor, const CanvasEvent&) {
    if (!editor.ToolIs(ToolId::Delete)) return false;
    // The press of this double click removed an item: that was all the user meant.
    if (editor.gesture->deleteHit != 0) return true;
    if (!ClearAllButParts(editor)) return true;
    // The junctions went with the wires, also those where posts of touching components meet:
    // the components stay, and so do their connections to each other.
    ConnectionLists lists = BoardConnectionLists();
    for (int i = 1; i <= BoardComponents.Count(); ++i) AttachBoardComponent(lists, i);
    editor.redraw();
    // Only components can be left; with none the board is empty and its history starts afresh
    // from the empty board.
    if (BoardComponents.IsEmpty())
        editor.RestartHistory();
    else
        editor.PushUndoSnapshot();
    return true;
}

void EndBoardWire() {
    EditorContext& editor = BoardEditor();
    BoardGestureState& g = BoardGestureOf(editor);
    g.wiringInProgress = 0;
    g.leftButtonDown = 0;
    if (g.wireDraft.path.Count() < 2) {
        // A wire of its start point alone is no wire: its number leaves the junction there.
        UpdateJunctions(BoardJunctions, StartRemoved(g.wireDraft.number));
    } else {
        BoardWires.Append(g.wireDraft);
        editor.PushUndoSnapshot();
    }
    g.wireDraft.path.Clear();
    editor.redraw();
}

int BoardRheostatFreeEnd(int index) {
    if (!BoardComponents.IsValidIndex(index)) return 0;
    const std::string& name = BoardComponents[index].name;
    const std::string leftEnd = name + "左∧", rightEnd = name + "右∨";
    bool left = false, right = false;
    for (const Junction& j : BoardJunctions) {
        for (const std::string& t : j.names) {
            if (t == leftEnd) left = true;
            if (t == rightEnd) right = true;
        }
        if (left && right) break;
    }
    if (right && !left) return 1;
    if (left && !right) return 2;
    return 0;
}
