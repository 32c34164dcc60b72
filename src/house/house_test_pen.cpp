// The test pen: chosen with one of two grips from the side panel, it is toggled between the grips
// by each press on the canvas; held rightly, its lamp lights on a live wire or terminal.
#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_finding.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "model/scene.h"
#include "platform/canvas/picture.h"

namespace {

constexpr char kLargePen[] = "大电笔图片框";

// The large picture that goes with each pen pointer.
const char* LargePenPicture(int pointer) {
    switch (pointer) {
        case TestPenLitCursor:
            return "house/window/pen-large-lit.svg";
        case TestPenWrongGripCursor:
            return "house/window/pen-large-wrong.svg";
        default:
            return "house/window/pen-large-off.svg";
    }
}

// The test pen's row leaves the panel on its page, the bars and the hint box as they are; the
// grip decides the pointer.
void ChooseGrip(int pointer) {
    ReleaseHouseToolButtons();
    ChooseHouseTool(ToolId::TestPen);
    ShowHouseTestPen(pointer);
}

}  // namespace

int IsHousePointLive(int x, int y) {
    if (HouseLiveSet.wires.IsEmpty() && HouseLiveSet.terminals.IsEmpty()) return 0;
    const GridGeometry grid = HouseGrid();
    const Scene& scene = *HouseEditor().scene;
    const int number = FindHouseWireNear(scene.wires, grid, x, y, 4);
    if (number != 0 && HouseLiveSet.wires.Contains(number)) return 1;
    const std::string name = HouseTerminalNameAt(scene.components, grid, x, y);
    return !name.empty() && HouseLiveSet.terminals.Contains(name) ? 1 : 0;
}

void ShowHouseTestPen(int pointer) {
    TheHouseControls.setPointer(house_controls::kFrontCanvas, pointer);
    if (platform::Control* c = HouseControl(kLargePen))
        c->SetPicture(platform::LoadCarriedPicture(LargePenPicture(pointer), 124, 232));
}

void ReleaseHouseToolButtons() {
    TheHouseControls.setRadioChecked(house_controls::kSelectRadio, 0);
    TheHouseControls.setRadioChecked(house_controls::kDeleteRadio, 0);
    TheHouseControls.setRadioChecked(house_controls::kWireRadio, 0);
    for (int i = 1; i <= HouseWindowState().pressedButtons.Count(); ++i)
        TheHouseControls.setToolButtonChecked(i, 0);
}

void OnHouseCorrectGripPressed() {
    ChooseGrip(TestPenOffCursor);
}

void OnHouseWrongGripPressed() {
    ChooseGrip(TestPenWrongGripCursor);
}

void PressHouseTestPen(EditorContext&, const CanvasEvent& e) {
    switch (HouseWindowState().canvasPointer) {
        case TestPenOffCursor:
        case TestPenLitCursor:
            ShowHouseTestPen(TestPenWrongGripCursor);
            break;
        case TestPenWrongGripCursor:
            ShowHouseTestPen(IsHousePointLive(e.x, e.y) == 1 ? TestPenLitCursor : TestPenOffCursor);
            break;
        default:
            break;
    }
}
