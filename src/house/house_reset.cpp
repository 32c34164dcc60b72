#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_view.h"
#include "house/house_window.h"

void ClearHouse() {
    EditorContext& editor = HouseEditor();
    EditorControls& c = *editor.controls;
    HouseMessage.clear();
    c.setPrompt("");
    c.setTwinText(house_controls::kItemHelp, "");
    c.setTwinText(house_controls::kNameBox, "");
    c.setTwinText(house_controls::kKindBox, "");
    // A text still being typed goes with the household, uncommitted.
    c.setAnnotationBoxText("");
    c.setPanelPage(0);
    EmptyGridScene(editor);

    HouseNets = HouseNetList{};  // its storage too: the next household may be far smaller
    HouseTrippedBreakers = IntList{};
    HouseLiveSet = HouseNet{};
    HouseShortCircuit = 0;
    HouseIrregular = 0;
    c.hideAnnotationBox();
    editor.redraw();
}
