#pragma once
// The diagram board's kinds: one row of facts per kind.
#include <string>
#include <string_view>

#include "model/kinds.h"
#include "platform/list.h"

enum class BoardKind {
    Other = 0,
    Source,
    AcSource,
    Switch,
    DoubleThrow,
    Lamp,
    Bell,
    Resistor,
    ResistanceBox,
    Rheostat,
    Motor,
    Galvanometer,
    DualAmmeter,
    DualVoltmeter,
    Diode,
};

struct BoardKindRow {
    BoardKind kind;
    const char* text;
    int serialSlot;  // 1-based slot in BoardKindSerials
    KindDefaults defaults;
    int glyph;           // the symbol a new component is drawn with
    bool threeTerminal;  // posts "左∧", "右∧", "右∨" instead of "∧", "∨"
    // Its button face in the board's component box (71 x 23, under resources/); the box lists
    // the kinds in table order.
    const char* toolFace;
};

// Every board kind, in the order of BoardKind (Other has no row).
const List<BoardKindRow>& BoardKindTable();
BoardKind BoardKindOf(const std::string& kindText);
const BoardKindRow* FindBoardKindRow(const std::string& kindText);
TextList BoardTerminalSuffixes(const std::string& kindText);
// The kind whose name prefix starts `name`, the longest deciding (the two sources share theirs:
// the first row's); BoardKind::Other for none.
BoardKind BoardKindOfName(std::string_view name);
// The number of slots of BoardKindSerials: the highest serialSlot of the table.
int BoardKindSerialSlotCount();
