#pragma once
// State of the simplified-diagram window that the generation writes and the renderer reads.
// It outlives one generation only where said; everything else of a generation is local to it.
#include <cstdint>
#include <string>

#include "analysis/nodes.h"
#include "platform/canvas/canvas.h"
#include "platform/list.h"
#include "platform/canvas/picture.h"

// One three-terminal part of a generation (a rheostat or a double-throw switch): how its three
// poles lie in the nodes once the generation has prepared them.
struct ThreeTerminalEntry {
    std::string PartName;       // the part's name, without a pole suffix
    int32_t WiringClass = 0;    // 0..6
    int32_t EndFlag = 0;        // class 2: 1 when ○ shares the slider's node; class 4: 1 when ○ is wired
    int32_t SliderEndFlag = 0;  // class 5: 1 when ○ and the slider are wired (● open)
    bool operator==(const ThreeTerminalEntry&) const = default;
};

// Emptied and refilled by every generation; freed when the diagram window closes.
inline List<ThreeTerminalEntry> ThreeTerminalList;

// One entry per numbered free circuit: a copy of the node where it attaches. A drawing call
// empties an entry once it has drawn its number, so every later call sees it drawn.
using AttachList = List<Node>;

// 1 diagram of the apparatus lab, 2 of the diagram board.
inline int DiagramSourceMode = 1;
// 0 or 1: which pole of the folded source starts the drawing.
inline int PowerDirection = 0;
// 1 while the diagram window shows a generated diagram.
inline int DiagramShown = 0;
// Pixels per grid unit of the diagram.
inline int DiagramCellWidth = 96;
inline int DiagramCellHeight = 56;

// 电路图画板, the canvas the renderer draws on; set by the diagram window (or a tool).
inline platform::Canvas* DiagramCanvas = nullptr;

// The symbol pictures, loaded when the diagram window is created and released when it closes.
inline List<platform::Picture> DiagramSymbolPictures;
