// Placing a component where the placing tool presses: the block centred on the grid node under
// the press and kept on the grid, numbered by kind, with the board's one power source.
#include <string>

#include "board/board_editor.h"
#include "board/board_sources.h"
#include "board/board_tools.h"
#include "board/board_view.h"
#include "junctions/board_geometry.h"
#include "junctions/component_attachment.h"
#include "junctions/grid_editor.h"
#include "model/board_kinds.h"
#include "model/catalogue.h"
#include "model/editor_port.h"
#include "model/scene.h"
#include "platform/dialogs.h"

namespace {

const char kOneSourceOnly[] = "手绘电路图目前只支持一个电源。";

// Takes the first component of kind `source` off the board, with its junction entries, and
// frees its slot. Without one on the board nothing changes, its slot included.
void RemoveSource(EditorContext& editor, BoardKind source) {
    List<Component>& components = editor.scene->components;
    for (int i = 1; i <= components.Count(); ++i) {
        if (BoardKindOf(components[i].kind) != source) continue;
        ConnectionLists lists = GridListsOf(editor);
        DetachBoardComponent(lists, i);
        components.RemoveAt(i);
        BoardSourceSlotOf(editor, source) = 0;
        return;
    }
}

// The one-source rule for a source of kind `k`: false when it is refused (after the message);
// else the other kind of source is gone, this kind's slot is 1 and the serial is 1.
bool AdmitSource(EditorContext& editor, BoardKind k) {
    const BoardKind other = k == BoardKind::Source ? BoardKind::AcSource : BoardKind::Source;
    // Read both before either changes. A slot is compared with exactly 0 and 1: any other value
    // is no state the board can be in, and is refused with the rest.
    const int mine = BoardSourceSlotOf(editor, k), theirs = BoardSourceSlotOf(editor, other);
    if (mine == 0 && theirs == 1) {
        RemoveSource(editor, other);
    } else if (mine != 0 || theirs != 0) {
        platform::ShowMessage("提示：", kOneSourceOnly, platform::IconInformation, platform::ButtonsOk);
        ResetBoardTool();
        return false;
    }
    BoardSourceSlotOf(editor, k) = 1;
    BoardSourceIsAc = k == BoardKind::AcSource ? 1 : 0;
    return true;
}

// The serial number of a new component of kind row `row`; 0 when it is refused.
int NextSerial(EditorContext& editor, const BoardKindRow& row) {
    if (IsBoardSourceKind(row.kind)) return AdmitSource(editor, row.kind) ? 1 : 0;
    // Every other kind counts on from the highest number given on this board.
    return ++(*editor.kindSerials)[row.serialSlot];
}

// The block's top-left node for a press on `node`: the node becomes its centre, and on the
// grid's outer columns and rows the block moves inwards, each axis on its own.
Point BlockAt(Point node, const GridGeometry& grid) {
    Point at{node.x - 1, node.y - 1};
    if (at.x < 0) at.x = 0;
    if (at.x > grid.columns - 2) at.x = grid.columns - 2;
    if (at.y < 0) at.y = 0;
    if (at.y > grid.rows - 2) at.y = grid.rows - 2;
    return at;
}

}  // namespace

void PressBoardPlaceTool(EditorContext& editor, const CanvasEvent& e) {
    Scene& scene = *editor.scene;
    const std::string kind = editor.settings->placeKind;
    const BoardKindRow* row = FindBoardKindRow(kind);
    const GridGeometry grid = BoardGridNow();
    editor.controls->setPanelPage(0);

    // A press on a component picks it up for the select tool, except a source pressed with the
    // other kind of source, which replaces it.
    if (const int hit = GridPartAt(editor, e.x, e.y); hit > 0) {
        const BoardKind under = BoardKindOf(scene.components[hit].kind);
        const bool replaces =
            row && IsBoardSourceKind(row->kind) && IsBoardSourceKind(under) && under != row->kind;
        if (!replaces) {
            *editor.selectedComponent = hit;
            TheLabPort.showComponentProperties(Editor::Board, hit);
            ResetBoardTool();
            return;
        }
    }
    Point node;
    if (BoardGridNodeAt(grid, e.x, e.y, node) == 0) return;
    // The board's buttons offer only the kinds of its table.
    if (!row) return;
    const Point at = BlockAt(node, grid);
    const int serial = NextSerial(editor, *row);
    if (serial == 0) return;
    Component c;
    InitComponentDefaults(kind, scene.components, Editor::Board, serial, at.x, at.y, c);
    scene.components.Append(c);
    *editor.selectedComponent = scene.components.Count();
    ConnectionLists lists = GridListsOf(editor);
    AttachBoardComponent(lists, *editor.selectedComponent);
    TheLabPort.showComponentProperties(Editor::Board, *editor.selectedComponent);
    // The replaced source, the new component and the wires cut to reach it are one step.
    EndGridChange(editor);
}
