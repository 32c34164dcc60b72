/*
 * Ties each source kind to its slot in the editor's serials and zeroes that slot when a source is
 * taken away. Both the source test and the freeing rest on BoardSourceSlot, where 0 means no
 * source.
 */
#include "board/board_sources.h"

int BoardSourceSlot(BoardKind kind) {
    switch (kind) {
        case BoardKind::Source:
        case BoardKind::AcSource:
            return BoardKindTable()[static_cast<int>(kind)].serialSlot;
        // Placing never refuses these for another of their kind.
        case BoardKind::Other:
        case BoardKind::Switch:
        case BoardKind::DoubleThrow:
        case BoardKind::Lamp:
        case BoardKind::Bell:
        case BoardKind::Resistor:
        case BoardKind::ResistanceBox:
        case BoardKind::Rheostat:
        case BoardKind::Motor:
        case BoardKind::Galvanometer:
        case BoardKind::DualAmmeter:
        case BoardKind::DualVoltmeter:
        case BoardKind::Diode:
            return 0;
    }
    // Reached only by a value that matches no case above; it counts as no source.
    return 0;
}

bool IsBoardSourceKind(BoardKind kind) {
    return BoardSourceSlot(kind) != 0;
}

int& BoardSourceSlotOf(EditorContext& editor, BoardKind kind) {
    // A kind that is not a source falls back to Source, so Lamp yields the same reference as
    // Source.
    const int slot = BoardSourceSlot(IsBoardSourceKind(kind) ? kind : BoardKind::Source);
    return (*editor.kindSerials)[slot];
}

void FreeBoardSourceSlot(EditorContext& editor, const Component& c) {
    const int slot = BoardSourceSlot(BoardKindOf(c.kind));
    if (slot != 0 && editor.kindSerials->IsValidIndex(slot)) (*editor.kindSerials)[slot] = 0;
}
