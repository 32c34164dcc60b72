#include "labview/zero_mode.h"

#include "analysis/lab_analysis.h"
#include "analysis/lab_results.h"
#include "labview/dial_window.h"
#include "labview/lab_port.h"
#include "labview/lab_view_state.h"
#include "labview/redraw.h"
#include "model/display_switches.h"
#include "model/lab_kinds.h"
#include "model/scene.h"

namespace {

// The ohm ranges read the "欧姆调零" knob only under manual zeroing, so a knob off its middle
// changes the multimeter's reading with the mode.
bool MultimeterReadsKnob() {
    for (const Component& c : LabScene.components)
        if (LabKindOf(c) == kKindMultimeter) return c.setting >= 2 && c.setting <= 6 && c.direction != 6;
    return false;
}

}  // namespace

bool SetZeroMode(int manual) {
    int& mode = SwitchValues[DisplaySwitch::ZeroMode];
    mode = manual != 0 ? 1 : 0;
    const DisplaySwitchRow& row = RowOf(DisplaySwitch::ZeroMode);
    for (const SwitchChoice& c : row.choices) LabViewPort.setMenuCheck(c.item, c.value == mode);
    bool moved = false;
    if (mode == 0)
        for (Component& c : LabScene.components)
            if (IsDialMeterKind(LabKindOf(c)) && c.voltage != 230.8) {
                c.voltage = 230.8;
                moved = true;
            }
    LabViewPort.writePreference(row.key, SwitchTextOfValue(row, mode));

    // The multimeter's needle and reading depend on the mode through its knob: analyse then, so
    // they do not stay on the old mode until the next change of the circuit.
    if (MultimeterReadsKnob())
        AnalyseCircuit();
    else
        RedrawLabWindow(0);

    // The dials' readings lose (or regain) the zero error at once, and the windows take the
    // height of the mode.
    for (int n = 1; n <= 2; ++n) {
        if ((n == 1 ? DialWindow1Open : DialWindow2Open) != 1) continue;
        const int m = DialMeterIndex(n);
        (n == 1 ? DialReadingText1 : DialReadingText2) =
            m ? MeterReadingText(LabScene.components[m]) : std::string();
        RedrawDialWindow(n);
    }
    return moved;
}
