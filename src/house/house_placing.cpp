// Placing a new household item where the item tool presses.
#include "house/analysis/house_analysis.h"
#include "house/house_attach.h"
#include "house/house_editor.h"
#include "house/house_footprints.h"
#include "house/house_mains.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "junctions/grid_editor.h"
#include "model/catalogue.h"
#include "model/editor_port.h"
#include "model/house_kinds.h"
#include "model/scene.h"
#include "platform/dialogs.h"

namespace {

constexpr char kOneMainsNotice[] = "家电电路图目前只支持一个电源。";

// The serial of a new item of `row`'s kind, 0 when the household refuses it. Only one mains entry
// may stand: a new entry of the other kind takes its place.
int NextSerial(EditorContext& editor, const HouseKindRow& row) {
    IntList& serials = *editor.kindSerials;
    if (!IsHouseMainsKind(row.kind)) return ++serials[row.serialSlot];
    const HouseKind other = OtherHouseMains(row.kind);
    const int otherSlot = HouseKindRowOf(other).serialSlot;
    if (serials[row.serialSlot] != 0) return 0;
    if (serials[otherSlot] != 0) {
        // The flag may have outlived its entry; then there is nothing to take away.
        List<Component>& items = editor.scene->components;
        for (int i = 1; i <= items.Count(); ++i) {
            if (HouseKindOf(items[i].kind) != other) continue;
            ConnectionLists lists = GridListsOf(editor);
            DetachHouseComponent(lists, i);
            items.RemoveAt(i);
            break;
        }
        serials[otherSlot] = 0;
    }
    serials[row.serialSlot] = 1;
    return 1;
}

}  // namespace

void PlaceHouseItem(EditorContext& editor, const CanvasEvent& event) {
    editor.controls->setPanelPage(0);
    const std::string kind = editor.settings->placeKind;
    const HouseKindRow* row = FindHouseKindRow(kind);
    // The palette offers only the household's kinds.
    if (!row) return;
    List<Component>& items = editor.scene->components;
    const GridGeometry grid = GridRulesOf(editor).grid();

    // A press on an item picks it, except a new mains entry pressed onto the other kind of entry,
    // which replaces it.
    const int hit = GridPartAt(editor, event.x, event.y);
    if (hit > 0 &&
        !(IsHouseMainsKind(row->kind) && HouseKindOf(items[hit].kind) == OtherHouseMains(row->kind))) {
        *editor.selectedComponent = hit;
        TheLabPort.showComponentProperties(Editor::House, hit);
        ResetHouseTool();
        return;
    }

    Point node;
    if (HouseGridNodeAt(grid, event.x, event.y, node) == 0) return;
    // The pressed node stays on the grid's inner nodes; the row is corrected only when the column
    // needed no correction.
    if (node.x > grid.columns - 1)
        node.x = grid.columns - 1;
    else if (node.y > grid.rows - 1)
        node.y = grid.rows - 1;

    const Point at{node.x - row->anchorColumns, node.y - row->anchorRows};
    const int serial = NextSerial(editor, *row);
    if (serial == 0) {
        platform::ShowMessage("提示：", kOneMainsNotice, platform::IconInformation, platform::ButtonsOk);
        ResetHouseTool();
        return;
    }
    Component c;
    InitComponentDefaults(kind, items, Editor::House, serial, at.x, at.y, c);
    items.Append(c);
    *editor.selectedComponent = items.Count();
    ConnectionLists lists = GridListsOf(editor);
    AttachHouseComponent(lists, *editor.selectedComponent);
    TheLabPort.showComponentProperties(Editor::House, *editor.selectedComponent);
    EndGridChange(editor);
}
