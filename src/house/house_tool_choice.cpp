#include <algorithm>

#include "editing/shared_tools.h"
#include "editing/tool_box_pages.h"
#include "house/house_editor.h"
#include "house/house_tools.h"
#include "house/house_window.h"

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

}  // namespace

TextList HouseToolBoxEntries() {
    TextList entries;
    for (const HousePaletteEntry& e : kHousePalette) entries.Append(e.tool);
    return entries;
}

void SelectHouseTool(const std::string& tool) {
    EditorContext& editor = HouseEditor();
    CommitHouseAnnotation();
    ToolSettings chosen;
    SetToolWord(chosen, tool);
    // A wire in progress ends before another tool takes the canvas: left drawing, its start would
    // stand in the junctions naming a wire that no snapshot holds, and an undo would bring that
    // junction back with its other entry alone.
    if (chosen.tool != ToolId::Wire) EndHouseWire();
    // Typing goes on with the annotation tool and survives a turn to the pen; any other tool ends it.
    GestureState& g = *editor.gesture;
    if (chosen.tool != ToolId::Pen) g.annotationEditing = chosen.tool == ToolId::Annotate ? 1 : 0;
    ChooseTool(editor, chosen.tool, chosen.placeKind);
}

int ResetHouseTool() {
    // A wire in progress ends first: the callers go on to change items and connections, and the
    // draft would otherwise stand in the junctions under the select tool.
    EndHouseWire();
    HouseToolSettings.tool = ToolId::Select;
    HouseToolSettings.placeKind.clear();
    SetToolRadios(1, 0, 0);
    CommitHouseAnnotation();
    SelectHouseTool("");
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
    const std::string current = HouseToolText();
    for (int i = 1; i <= n; ++i) {
        const int position = i + HouseWindowState().toolScroll;
        // A button beyond the entries shows nothing checked.
        const bool known = HouseWindowState().toolNames.IsValidIndex(position) != 0;
        if (known) TheHouseControls.setToolButtonPicture(i, position);
        TheHouseControls.setToolButtonChecked(
            i, known && HouseWindowState().toolNames[position] == current ? 1 : 0);
    }
    return n;
}

// The radios check themselves and uncheck the rest of their group.
void OnHouseSelectToolClicked() {
    SelectHouseTool("");
}

void OnHouseDeleteToolClicked() {
    SelectHouseTool(ToolWord(ToolId::Delete));
}

void OnHouseWireRadioClicked() {
    SelectHouseTool(ToolWord(ToolId::Wire));
}

// The swatch lies over the wire radio, whose group therefore does not see the press.
void OnHouseWireLabelPressed() {
    SelectHouseTool(ToolWord(ToolId::Wire));
    SetToolRadios(0, 0, 1);
    UncheckItemButtons();
}

void OnHouseToolButtonClicked(int tag) {
    const int position = tag + HouseWindowState().toolScroll;
    if (!HouseWindowState().toolNames.IsValidIndex(position)) return;
    SelectHouseTool(HouseWindowState().toolNames[position]);
}

void OnHousePaletteScrollPressed() {
    TheHouseControls.focusCanvas();
    // The layout shows the scroll label only while some entries do not fit.
    ShowHousePaletteFrom(NextToolBoxPage(HouseWindowState().toolScroll, HouseToolCount(),
                                         HouseWindowState().pressedButtons.Count()));
}

void OnHousePaletteWheel(int notches) {
    ShowHousePaletteFrom(ToolBoxScrolledBy(HouseWindowState().toolScroll, HouseToolCount(),
                                           HouseWindowState().pressedButtons.Count(), notches));
}

void ShowHousePaletteFrom(int scroll) {
    HouseWindowState().toolScroll = scroll;
    TheHouseControls.setScrollPicture(
        ToolBoxAtLastPage(scroll, HouseToolCount(), HouseWindowState().pressedButtons.Count()) ? 1 : 0);
    RefreshHouseComponentButtons();
}
