#include "labview/lab_controls.h"

namespace lab_controls {

TextList SingleNames() {
    TextList names = {kFrontCanvas,     kBackCanvas,        kPromptBox,   kPromptSign,  kAnnotationBox,
                      kToolbar,         kMenuToolbar,       kSelectRadio, kDeleteRadio, kWireRadio,
                      kFirstToolButton, kScrollButton,      kWireSwatch,  kToolBoxTop,  kToolBoxBottom,
                      kComponentBoxTop, kComponentBoxBottom};
    // The property panel's nudge labels.
    for (const char* name : {kSmallPlusLabel, kSmallMinusLabel, kLargePlusLabel, kLargeMinusLabel})
        names.Append(name);
    return names;
}

TextList TwinStems() {
    TextList stems = {
        kPanelTabs,         kComponentColourBar, kAnnotationColourBar, kArrowColourBar, kPenColourBar,
        kFontList,          kFontNameLabel,      kFontSizeLabel,       kLineWidthLabel, kLineWidthList,
        kLineModeLabel,     kLineModeList,       kArrowHeadBox,        kArrowShaftBox,  kComponentHeading,
        kAnnotationHeading, kArrowHeading,       kPenHeading,          kComponentHelp,  kComponentHelpTitle,
        kComponentGroup,    kAnnotationGroup,    kArrowGroup,          kPenGroup,       kFontSizeList,
        kBoldValue,         kBoldItem,           kItalicValue,         kItalicItem,     kUnderlineValue,
        kUnderlineItem,     kResistanceValueBox};
    // The property panel's boxes, the captions its kinds change, and its check box.
    for (const char* stem :
         {kNameBox, kKindBox, kVoltageBox, kContactBox, kRatedVoltageBox, kRatedCurrentBox, kVoltageCaption,
          kResistanceCaption, kContactCaption, kRatedVoltageCaption, kRatedCurrentCaption, kValuesCheckBox})
        stems.Append(stem);
    // The arrow page's preview and spinners, and the drop-down lists' buttons.
    for (const char* stem : {kArrowPreview, kArrowKindSpinner, kArrowHeadSpinner, kArrowShaftSpinner, kFontNameDrop,
                             kFontSizeDrop, kLineModeDrop, kLineWidthDrop})
        stems.Append(stem);
    return stems;
}

}  // namespace lab_controls

platform::Control* LabControl(const std::string& name) {
    platform::Window* w = platform::FindWindow(lab_controls::kWindow);
    return w ? w->Find(name) : nullptr;
}

void ForLabTwins(const std::string& stem, const std::function<void(platform::Control&)>& act) {
    for (const char* size : {lab_controls::kSmall, lab_controls::kLarge})
        if (platform::Control* c = LabControl(stem + size)) act(*c);
}
