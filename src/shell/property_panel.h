#pragma once
// The property panel: the selected component of an editor described beside its canvas. The
// lab's panel (twice, on the small and the large tool panel) shows the name, the kind, the
// values in boxes that open the parameter dialog, a check box telling whether the values are
// hidden, and a help text; the board's and household's panels show name, kind and help. The
// panel reads the component and writes controls: no scene data, analysis or undo.
#include <cstdint>
#include <string>

#include "model/editor.h"
#include "model/records.h"
#include "platform/canvas/picture.h"

// The check box's two pictures: the values are shown, the values are hidden.
extern platform::Picture TickPicture;
extern platform::Picture QueryPicture;
void LoadPanelPictures();

// The captions that the lab panel's kinds change, as the form has them.
inline const std::string kDefaultVoltageCaption = "电压(Ⅴ)：";
inline const std::string kDefaultResistanceCaption = "电阻(Ω)：";
inline const std::string kDefaultContactCaption = "触点位置(%)：";
inline const std::string kDefaultRatedVoltageCaption = "额定电压(V)：";
inline const std::string kDefaultRatedCurrentCaption = "额定电流(A)：";

// What a hidden value shows.
inline const std::string kHiddenValueText = "未知";

// Text colours of the resistance boxes: an internal resistance of a source or meter shows red.
inline constexpr int32_t kPanelTextBlack = 0;
inline constexpr int32_t kPanelTextRed = 255;

// One value box of the lab panel (both twins alike).
struct PanelBox {
    std::string text;
    bool enabled = true;
};

// What the lab panel shows for one component. A kind the panel has no row for (`known` false)
// changes only the name, the captions, the resistance colour and the boxes' enabling; the rest
// of the panel keeps what it showed.
struct LabPanelView {
    bool known = false;
    std::string name;  // the display label
    PanelBox kind, voltage, resistance, contact, ratedVoltage, ratedCurrent;
    std::string voltageCaption = kDefaultVoltageCaption;
    std::string resistanceCaption = kDefaultResistanceCaption;
    std::string contactCaption = kDefaultContactCaption;
    std::string ratedVoltageCaption = kDefaultRatedVoltageCaption;
    std::string ratedCurrentCaption = kDefaultRatedCurrentCaption;
    int32_t resistanceColour = kPanelTextBlack;
    std::string help;
    bool valuesHidden = false;  // the check box shows QueryPicture
    bool nudgeShown = false;    // the contact's plus and minus labels
};

// The lab panel for a component; `wired` when some lab wire ends on one of its terminals,
// `temperatureLampInLab` while the lab holds a temperature lamp.
LabPanelView LabPanelViewOf(const Component& c, bool wired, bool temperatureLampInLab);

// What the board's or household's panel shows: kind box, name box, help label.
struct EditorPanelView {
    std::string kind, name, help;
};
EditorPanelView BoardPanelViewOf(const Component& c, const std::string& note);
EditorPanelView HousePanelViewOf(const Component& c, const std::string& note);

// Makes the component at a 1-based index the selected one of its editor and fills that
// editor's panel. The panel of a board or household window that is not open is not written.
// An index outside the editor's list is the platform's fatal index error.
void ShowComponentProperties(Editor mode, int index);

// The lab panel emptied, as for a new experiment: boxes and help texts empty, captions and
// colour back to the form's, no picture in the check boxes. The nudge labels stay as they are.
void ClearLabPropertyPanel();

// Writes to both twins of the lab panel.
void SetLabTwinsText(const std::string& stem, const std::string& text);
void SetLabTwinsEnabled(const std::string& stem, bool enabled);
