#include "house/house_attach.h"

#include "house/house_terminals.h"
#include "model/house_kinds.h"

void AttachHouseComponent(ConnectionLists& lists, int index) {
    AttachComponent(lists, index, HouseComponentTerminals);
}

void DetachHouseComponent(ConnectionLists& lists, int index) {
    TextList suffixes = HouseTerminalSuffixes(lists.components[index].kind);
    if (suffixes.IsEmpty()) suffixes = {"∧", "∨"};
    DetachComponent(lists, index, suffixes);
}

WireAtPoint FindHouseWireAtPoint(const List<Wire>& wires, Point node) {
    return FindBoardWireAtPoint(wires, node);
}

void JoinHouseWireAt(ConnectionLists& lists, const JoiningEnd& joining, const WireAtPoint& hit, Point node) {
    JoinBoardWireAt(lists, joining, hit, node);
}
