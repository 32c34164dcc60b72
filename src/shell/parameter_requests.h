#pragma once
// The request words with which the property panels open the parameter dialog, and what each
// word makes of the dialog: its layout, its prompt and the entries of its list.
#include <string>

#include "model/editor.h"
#include "model/records.h"
#include "platform/list.h"

// How the dialog arranges its controls for a request.
enum class ParameterLayout {
    IdealOrValue,  // a radio for the ideal meter, or a typed internal resistance
    CommonValues,  // a list of common values, or a typed value
    ChoiceList,    // one entry of a list, nothing typed
    TextEntry,     // a typed text or number only
};

// The editor whose selected component a request changes (the lab for a word it does not know).
Editor ParameterEditorOf(const std::string& request);
ParameterLayout ParameterLayoutOf(const std::string& request);
// The prompt above the controls.
std::string ParameterPromptOf(const std::string& request);
// The three label requests, whose answer is free text.
bool IsLabelRequest(const std::string& request);
// The list's entries for a request; some depend on the kind of the lab's selected component
// (`selected`, nullptr when there is none).
TextList ParameterChoicesOf(const std::string& request, const Component* selected);
// The caption of the ideal radio: "无穷大" for the voltmeter, "约等于零" for the current meters.
std::string IdealRadioCaptionOf(const std::string& request);
