#pragma once
// The arrow page's three spinners as every editor steps them: the kind toggles between the
// filled and the open head, the head length keeps within 10 to 30, and the shaft width within
// 1 to a limit set by the head length. Each spinner starts from the number its box shows, so a
// number typed there counts from the next press on.
#include <string>

inline constexpr int ArrowHeadMin = 10;
inline constexpr int ArrowHeadMax = 30;

// The widest shaft a head of that length takes: floor(head / 2) - 3.
int ArrowShaftCap(int headLength);
// Either step goes to the other kind; a kind outside 0 and 1 comes back into them.
int SteppedArrowKind(int kind, int step);
// The number of the box's text (0 for a text that is none), cut toward zero, plus the step,
// held within the head's range.
int SteppedArrowHead(const std::string& headText, int step);
// The same for the shaft, held within 1 and `cap`.
int SteppedArrowShaft(const std::string& shaftText, int step, int cap);
// Whether the shaft box shows more than the cap of a new head length, so that it must narrow.
bool ArrowShaftAboveCap(const std::string& shaftText, int cap);
// The prompt after a head or shaft step.
std::string ArrowShaftCapHint(int cap);
