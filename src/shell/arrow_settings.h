#pragma once
// The arrow page of the tool panels: the kind, head length and shaft width that every new lab
// arrow copies, each stepped by its spinner, previewed in the colour in use and written to the
// preference store at once.
#include <string>

#include "editing/arrow_steps.h"
#include "platform/window.h"

// Each press of a kind spinner toggles between the filled and the open head.
void StepArrowKind(int step);
// The head and shaft texts are those of the pressed spinner's panel: what was typed there
// counts from this press on.
void StepArrowHeadLength(int step, const std::string& headText, const std::string& shaftText);
void StepArrowShaftWidth(int step, const std::string& shaftText);
// Draws the arrow of the current settings on both previews; without clearing it paints over
// the arrow drawn before.
void DrawArrowPreviews(bool clearFirst);

// Binds the spinners of both panels of the window.
void BindArrowSpinners(platform::Window& w);
