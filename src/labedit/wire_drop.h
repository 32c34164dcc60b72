#pragma once
// The release of a dragged wire end: it joins the terminal under it, or is refused (the wire is
// removed), or springs back from a dual-range meter's range post or from a multimeter probe, or
// stays loose where it was left.
#include "editing/canvas_tools.h"

void DropLabWireEnd(EditorContext& editor, int x, int y);

// The message of a wire end brought to a probe's tip.
inline constexpr const char* kWireToProbeMessage = "程序只支持用表笔去接触导线端头，不支持用导线去连接表笔。";
