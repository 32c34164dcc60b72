#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "model/scene.h"

void ClearHouse() {
    EditorControls& c = TheHouseControls;
    HouseMessage.clear();
    c.setPrompt("");
    c.setTwinText(house_controls::kItemHelp, "");
    c.setTwinText(house_controls::kNameBox, "");
    c.setTwinText(house_controls::kKindBox, "");
    // A text still being typed goes with the household, uncommitted.
    c.setAnnotationBoxText("");
    HouseSelectedComponent = 0;
    HouseWireSerial = 0;
    HouseGesture.lastDrawingIndex = 0;
    c.setPanelPage(0);
    HouseKindSerials.Fill(0);
    HouseScene = Scene{};

    HouseNets.Clear();
    HouseTrippedBreakers.Clear();
    HouseLiveSet = HouseNet{};
    HouseGesture.wireDraft.path.Clear();
    HouseShortCircuit = 0;
    HouseIrregular = 0;
    HouseGesture.wiringInProgress = 0;
    HouseGesture.leftButtonDown = 0;
    HouseGesture.componentMoved = 0;
    HouseGesture.panning = 0;
    HouseGesture.dragDetached = 0;
    c.hideAnnotationBox();
    RedrawHouse();
}
