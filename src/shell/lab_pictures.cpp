/*
 * Loads the lab's picture tables and brings the component box to its starting state. The tables
 * come first, since the steps after them take names, counts and pictures from there. The first
 * button, the list of pressed buttons and the chosen tool are then set to agree, and last the
 * radios and colour bars get their pictures.
 */
#include "shell/lab_pictures.h"

#include "labedit/lab_editor.h"
#include "labedit/tool_box.h"
#include "labview/lab_controls.h"
#include "labview/pictures.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "platform/window.h"
#include "shell/property_panel.h"

void LoadLabPictures() {
    LoadLabPictureTables();
    // The box's entries and faces are copies of the carried lists, so its count is theirs.
    LabToolNames = LabToolBoxEntries();
    LabToolButtonPictures = LoadManifestTable("LabToolButtonPictures");
    // The count is taken from the button pictures, not from the names, so the two lists have to
    // stay the same length.
    LabToolCount = LabToolButtonPictures.Count();
    LoadPanelPictures();

    // The list starts afresh with the first tool button alone, matching the tag and check given to
    // that button below. Without a window the list and the tool are still set, and only the
    // controls are passed over.
    LabPressedButtons.Clear();
    LabPressedButtons.Append({lab_controls::kWindow, lab_controls::kFirstToolButton});
    platform::Window* w = platform::FindWindow(lab_controls::kWindow);
    if (platform::Control* first = w ? w->Find(lab_controls::kFirstToolButton) : nullptr) {
        first->SetTag(1);
        first->SetChecked(true);
    }
    ChooseTool(LabEditor(), ToolId::Place, LabKindRowOf(kKindSource).text, ToolShown::No);
    TheLabControls.setScrollPicture(0);
    LabToolScroll = 0;

    // The three tool radios show their pictures instead of captions.
    if (w) {
        const char* const radios[] = {lab_controls::kSelectRadio, lab_controls::kDeleteRadio,
                                      lab_controls::kWireRadio};
        // The picture table counts from 1 and the array of radios from 0, so picture 1 goes to
        // radios[0]. The second bound stops the loop early when the table holds fewer than three
        // pictures.
        for (int i = 1; i <= 3 && i <= ToolRadioPictures.Count(); ++i)
            if (platform::Control* c = w->Find(radios[i - 1])) c->SetPicture(ToolRadioPictures[i]);
        // The colour bars show the spectrum their presses read.
        for (const char* bar : {lab_controls::kComponentColourBar, lab_controls::kAnnotationColourBar,
                                lab_controls::kArrowColourBar, lab_controls::kPenColourBar}) {
            if (platform::Control* c = w->Find(std::string(bar) + "小")) c->SetPicture(PaletteBitmap);
            if (platform::Control* c = w->Find(std::string(bar) + "大")) c->SetPicture(PaletteBitmap2);
        }
    }
}
