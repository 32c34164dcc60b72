#pragma once
// The help texts of the three editors' property panels, as the panels show them. Lines are
// joined by CR LF; a board or household text that the editor's general note follows ends with
// a line break of its own, so that the note starts on a new line.
#include <string>

#include "model/board_kinds.h"
#include "model/house_kinds.h"
#include "model/lab_kinds.h"

// The lab's help of a kind: a power source by its cells (setting 0, 1..4, 5..7), a dual-range
// meter by its range post (1, 2, else the unchosen range). "" for a kind or setting without one.
const std::string& LabHelpText(LabKind kind, int setting);
// A dual-range meter's help once its range has fallen back to the largest; "" for other kinds.
const std::string& LabRangeResetText(LabKind kind);

// The board's own help of a kind, ended by a line break; "" for a kind without one.
const std::string& BoardHelpText(BoardKind kind);

// The household's help of a kind and picture (glyph code). `withNote` tells whether the
// general note follows it; a kind whose text already holds the moving and connecting
// instructions stands alone. "" for a kind or picture without one.
struct HouseHelp {
    const std::string& text;
    bool withNote;
};
HouseHelp HouseHelpText(HouseKind kind, int glyph);
