#pragma once
// The parameter dialog's answer checked and applied to the selected component of the asking
// editor, with what follows it: the undo snapshot (only when something really changed), the
// analysis or redraw, and the property panel.
#include <string>

#include "editing/canvas_tools.h"
#include "model/editor.h"

// What a launcher hands to the dialog: the request word and the values at open. A launcher
// writes only the values its request needs; the others keep what an earlier one left.
inline std::string ParameterRequest;
inline std::string ParameterText;  // the label or the kind text at open
inline double ParameterValue = 0;
inline double ParameterValue2 = 0;  // the rated voltage or the wire length at open

// The dialog's controls as OK finds them.
struct ParameterAnswer {
    int chosen = -1;             // 0-based entry of the list, -1 none
    bool commonShown = false;    // the common-value radio is visible ...
    bool commonChecked = false;  // ... and checked: the list (or the ideal meter) is the answer
    bool inputChecked = false;   // the typed text is the answer
    std::string text;            // the edit box as typed
};

enum class ParameterOutcome {
    Applied,  // the answer was applied (or found nothing to change) and followed up
    Closed,   // nothing to apply: the dialog closes and nothing changes
    Refused,  // a message was shown; nothing changed and the dialog stays open
};

// Checks and applies the answer to the request in ParameterRequest.
ParameterOutcome AcceptParameterAnswer(const ParameterAnswer& answer);

// Every lab wire end at the old name's "∧" or "∨" carries the new name with the same pole.
void RenameWireEnds(const std::string& oldName, const std::string& newName);

// The editor context of an editor number: the shell is the layer that knows all three editors.
EditorContext& EditorContextOf(Editor editor);
