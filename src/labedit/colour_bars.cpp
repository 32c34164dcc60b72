#include "labedit/colour_bars.h"

#include <string>

#include "editing/shared_tools.h"
#include "labedit/lab_editor.h"
#include "labedit/tool_box.h"
#include "labview/lab_controls.h"
#include "labview/pictures.h"
#include "model/display_switches.h"
#include "model/editor_state.h"
#include "platform/text.h"

namespace {

// Both lists of a pair show the chosen item and close; both labels show its text.
void ChooseInBothPanels(const char* list, const char* label, int item, const std::string& text) {
    ForLabTwins(list, [item](platform::Control& c) {
        c.SetSelectedIndex(item);
        c.SetVisible(false);
    });
    ForLabTwins(label, [&text](platform::Control& c) { c.SetText(text); });
}

}  // namespace

void PickLabColour(int x, int y) {
    const platform::Picture& bar =
        SwitchValues[DisplaySwitch::PanelSize] == 1 ? PaletteBitmap2 : PaletteBitmap;
    PickColour(LabEditor(), bar.PixelAt(x, y));
}

void ShowLabColourBarHint() {
    ShowColourBarHint(LabEditor());
}
void ApplyLabLineWidth(platform::Control& list) {
    const int item = list.SelectedIndex();
    if (item < 0) return;  // nothing chosen
    const std::string text = list.ItemText(item);
    int32_t width = 0;
    // The items are the widths 1 to 10; a text that is no width leaves the pen as it is.
    if (text::ParseInt(text, width) == 0 || width < 1 || width > 10) return;
    ChooseInBothPanels(lab_controls::kLineWidthList, lab_controls::kLineWidthLabel, item, text);
    LabEditor().settings->penWidth = width;
}

void ApplyLabLineStyle(platform::Control& list) {
    const int item = list.SelectedIndex();
    if (item < 0) return;
    const std::string mode = list.ItemText(item);
    ChooseInBothPanels(lab_controls::kLineModeList, lab_controls::kLineModeLabel, item, mode);
    LabEditor().settings->lineMode = mode;
}
