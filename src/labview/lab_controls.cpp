/*
 * Finds the main window's controls by name and runs an action on both copies of a twin. No pointer
 * is kept between calls: ForLabTwins builds a full name and hands it to LabControl, which looks up
 * the window and then the control anew. The name lists are likewise built afresh for each caller.
 */
#include "labview/lab_controls.h"

namespace lab_controls {

// These names are complete. The four nudge labels carry 小 or 大 in front, not at the end, so
// ForLabTwins cannot reach them and they are listed here one by one.
TextList SingleNames() {
    return {kFrontCanvas,     kBackCanvas,         kPromptBox,      kPromptSign,      kAnnotationBox,
            kToolbar,         kMenuToolbar,        kSelectRadio,    kDeleteRadio,     kWireRadio,
            kFirstToolButton, kScrollButton,       kWireSwatch,     kToolBoxTop,      kToolBoxBottom,
            kComponentBoxTop, kComponentBoxBottom, kSmallPlusLabel, kSmallMinusLabel, kLargePlusLabel,
            kLargeMinusLabel};
}

// Stems alone: kSmall or kLarge must be added at the end before LabControl can find a copy.
TextList TwinStems() {
    return {kPanelTabs,
            kComponentColourBar,
            kAnnotationColourBar,
            kArrowColourBar,
            kPenColourBar,
            kFontList,
            kFontNameLabel,
            kFontSizeLabel,
            kLineWidthLabel,
            kLineWidthList,
            kLineModeLabel,
            kLineModeList,
            kArrowHeadBox,
            kArrowShaftBox,
            kComponentHeading,
            kAnnotationHeading,
            kArrowHeading,
            kPenHeading,
            kComponentHelp,
            kComponentHelpTitle,
            kComponentGroup,
            kAnnotationGroup,
            kArrowGroup,
            kPenGroup,
            kResistanceValueBox,
            kNameBox,
            kKindBox,
            kVoltageBox,
            kContactBox,
            kRatedVoltageBox,
            kRatedCurrentBox,
            kVoltageCaption,
            kResistanceCaption,
            kContactCaption,
            kRatedVoltageCaption,
            kRatedCurrentCaption,
            kValuesCheckBox};
}

}  // namespace lab_controls

platform::Control* LabControl(const std::string& name) {
    platform::Window* w = platform::FindWindow(lab_controls::kWindow);
    return w ? w->Find(name) : nullptr;
}

// For kNameBox the names tried are "名称编辑框小", then "名称编辑框大". While the window does not exist, `act`
// is not called at all.
void ForLabTwins(const std::string& stem, const std::function<void(platform::Control&)>& act) {
    for (const char* size : {lab_controls::kSmall, lab_controls::kLarge})
        if (platform::Control* c = LabControl(stem + size)) act(*c);
}
