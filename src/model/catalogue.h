#pragma once
// The component catalogue: every new component of the three editors gets its name, label and
// per-kind values here.
#include <string>

#include "model/editor.h"
#include "model/records.h"

// Needle position of a meter's dial zero.
inline constexpr double NeedleRest = 230.8;
// Zero errors e[1..8] (index 0 unused) of the dual-range meters ("流表双", "压表双") and of the
// single-range ones ("流计单", "流表单", "压表单").
inline constexpr double DualRangeZeroErrors[9] = {0, -3.6, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6};
inline constexpr double SingleRangeZeroErrors[9] = {0, -4.2, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6};

// Fills `c` as a new component of `kind` in editor `mode` with the given serial and position;
// `list` is the editor's component list, which decides the next free label. Never fails.
void InitComponentDefaults(const std::string& kind, const List<Component>& list, Editor mode, int serial,
                           int x, int y, Component& c);

// Uniform whole number in lo..hi from the platform's random source (tests make it fixed).
int CatalogueRandom(int lo, int hi);

// The name prefix of a kind in a mode's table ("理想电流表" for "流表双"); "" outside the table.
std::string KindNamePrefix(const std::string& kind, Editor mode);
// The five meter kinds, whose names may drop the "理想" of their prefix.
bool IsMeterKind(const std::string& kind);
