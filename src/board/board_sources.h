#pragma once
// The board's one source: the serial slot of each source kind also says whether that source
// stands on the board, so every way a source leaves the board frees its slot.
#include "editing/canvas_tools.h"
#include "model/board_kinds.h"
#include "model/records.h"

// The slot of a source kind in the editor's serials; 0 for the kinds that are not sources.
int BoardSourceSlot(BoardKind kind);
bool IsBoardSourceKind(BoardKind kind);
// The slot of source kind `kind` (a source kind) in the editor's serials.
int& BoardSourceSlotOf(EditorContext& editor, BoardKind kind);
// A component that leaves the board frees its slot when it is a source, so that the next source
// can be placed; the numbers of the other kinds are never given back.
void FreeBoardSourceSlot(EditorContext& editor, const Component& c);
