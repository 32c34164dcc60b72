/*
 * Turns presses on the side panel into the household editor's current tool and keeps the radios
 * and item buttons in step with it. The palette is one list, item kinds first and shared tools
 * after them, seen through a row of buttons: button i stands for entry i + toolScroll. Clicks and
 * refreshes both use that sum, so a new scroll has to be stored before the buttons are refreshed.
 * The current tool is matched with the entries by its text.
 */
#include <algorithm>

#include "editing/shared_tools.h"
#include "editing/tool_box_pages.h"
#include "house/house_editor.h"
#include "house/house_tools.h"
#include "house/house_window.h"
#include "junctions/grid_editor.h"
#include "model/house_kinds.h"

namespace {

void SetToolRadios(int select, int erase, int wire) {
    TheHouseControls.setRadioChecked(house_controls::kSelectRadio, select);
    TheHouseControls.setRadioChecked(house_controls::kDeleteRadio, erase);
    TheHouseControls.setRadioChecked(house_controls::kWireRadio, wire);
}

void UncheckItemButtons() {
    for (int i = 1; i <= HouseWindowState().pressedButtons.Count(); ++i)
        TheHouseControls.setToolButtonChecked(i, 0);
}

// The palette's entries and their faces, made together so that they stay in step.
struct PaletteLists {
    // Entry n and face n belong to the same tool: the window builds its names and pictures from
    // these lists and looks both up with one position.
    TextList entries, faces;
};

PaletteLists HousePaletteLists() {
    PaletteLists out;
    for (HouseKind kind : HousePaletteKinds()) {
        const HouseKindRow& row = HouseKindRowOf(kind);
        out.entries.Append(row.text);
        out.faces.Append(row.paletteFace);
    }
    for (const HouseSharedPaletteTool& shared : kHouseSharedPaletteTools) {
        out.entries.Append(ToolWord(shared.tool));
        out.faces.Append(shared.face);
    }
    return out;
}

}  // namespace

TextList HouseToolBoxEntries() {
    return HousePaletteLists().entries;
}

TextList HouseToolBoxFaces() {
    return HousePaletteLists().faces;
}

void ChooseHouseTool(ToolId id, const std::string& kind) {
    ChooseGridTool(HouseEditor(), id, kind);
}

// Sets the radios by hand, since no click has reached their group. The result is the number of
// item buttons gone through.
int ResetHouseTool() {
    EditorContext& editor = HouseEditor();
    ChooseGridTool(editor, ToolId::Select);
    SetToolRadios(1, 0, 0);
    UncheckItemButtons();
    return HouseWindowState().pressedButtons.Count();
}

void CommitHouseAnnotation() {
    CommitAnnotation(HouseEditor());
}

void PushHouseUndoSnapshot() {
    HouseEditor().PushUndoSnapshot();
}

int RefreshHouseComponentButtons() {
    const int n = HouseWindowState().pressedButtons.Count();
    // With toolScroll 6, button 2 is checked when entry 8 equals this text. A tool scrolled out of
    // sight therefore leaves the buttons unchecked.
    const std::string current = HouseToolText();
    for (int i = 1; i <= n; ++i) {
        const int position = i + HouseWindowState().toolScroll;
        // A button beyond the entries shows nothing checked.
        const bool known = HouseWindowState().toolNames.IsValidIndex(position) != 0;
        // Without an entry the button keeps its former picture.
        if (known) TheHouseControls.setToolButtonPicture(i, position);
        TheHouseControls.setToolButtonChecked(
            i, known && HouseWindowState().toolNames[position] == current ? 1 : 0);
    }
    return n;
}

// The radios check themselves and uncheck the rest of their group.
void OnHouseSelectToolClicked() {
    ChooseHouseTool(ToolId::Select);
}

void OnHouseDeleteToolClicked() {
    ChooseHouseTool(ToolId::Delete);
}

void OnHouseWireRadioClicked() {
    ChooseHouseTool(ToolId::Wire);
}

// The swatch lies over the wire radio, whose group therefore does not see the press.
void OnHouseWireLabelPressed() {
    ChooseHouseTool(ToolId::Wire);
    SetToolRadios(0, 0, 1);
    UncheckItemButtons();
}

void OnHouseToolButtonClicked(int tag) {
    const int position = tag + HouseWindowState().toolScroll;
    // A button past the last entry leaves the current tool as it is.
    if (!HouseWindowState().toolNames.IsValidIndex(position)) return;
    ChooseGridToolEntry(HouseEditor(), HouseWindowState().toolNames[position]);
}

void OnHousePaletteScrollPressed() {
    TheHouseControls.focusCanvas();
    // The layout shows the scroll label only while some entries do not fit.
    ShowHousePaletteFrom(NextToolBoxPage(HouseWindowState().toolScroll, HouseToolCount(),
                                         HouseWindowState().pressedButtons.Count()));
}

void ShowHousePaletteFrom(int scroll) {
    // Stored first, because the refresh below reads it to find each button's entry.
    HouseWindowState().toolScroll = scroll;
    TheHouseControls.setScrollPicture(
        ToolBoxAtLastPage(scroll, HouseToolCount(), HouseWindowState().pressedButtons.Count()) ? 1 : 0);
    RefreshHouseComponentButtons();
}
