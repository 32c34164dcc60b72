#include "junctions/wire_joining.h"

#include <utility>

#include "junctions/junction_records.h"

namespace {

bool StrictlyBetween(int v, int a, int b) {
    return (a < v && v < b) || (b < v && v < a);
}

}  // namespace

WireAtPoint FindBoardWireAtPoint(const List<Wire>& wires, Point node) {
    for (int i = 1; i <= wires.Count(); ++i) {
        const List<Point>& path = wires[i].path;
        for (int j = 1; j <= path.Count(); ++j) {
            if (path[j] == node) return {i, j, 1};
            if (j == 1) continue;
            const Point a = path[j - 1], b = path[j];
            const bool vertical = a.x == node.x && b.x == node.x && StrictlyBetween(node.y, a.y, b.y);
            const bool horizontal = a.y == node.y && b.y == node.y && StrictlyBetween(node.x, a.x, b.x);
            if (vertical || horizontal) return {i, j, 0};
        }
    }
    return {};
}

void SplitPointList(const List<Point>& path, int k, List<Point>& first, List<Point>& second) {
    first.Clear();
    second.Clear();
    for (int i = 1; i <= path.Count(); ++i) {
        if (i <= k) first.Append(path[i]);
        if (i >= k) second.Append(path[i]);
    }
}

void JoinBoardWireAt(ConnectionLists& lists, const JoiningEnd& joining, const WireAtPoint& hit, Point node) {
    Wire& w = lists.wires[hit.index];
    const int32_t number = w.number;
    const int n = w.path.Count();
    if (hit.vertex == 1) {
        AddToJunction(lists.junctions, node,
                      {number, joining.startWire, joining.endWire, 0, joining.terminal, {}});
        return;
    }
    if (hit.vertex == n && hit.isVertex == 1) {
        AddToJunction(lists.junctions, node,
                      {joining.startWire, 0, number, joining.endWire, joining.terminal, {}});
        return;
    }
    // The node is inside the path: the wire ends there and the rest becomes a wire of its own.
    if (hit.isVertex == 0) w.path.InsertAt(hit.vertex, node);
    List<Point> first, second;
    SplitPointList(w.path, hit.vertex, first, second);
    w.path = std::move(first);
    Wire rest;
    rest.number = FaultPlanted(PlantedJunctionFault::SplitKeepsNumber) ? number : ++lists.wireSerial;
    rest.path = std::move(second);
    rest.colour = w.colour;
    const int32_t restNumber = rest.number;
    lists.wires.InsertAt(hit.index + 1, rest);
    // The far end now belongs to the new wire; renumber it before the node's junction is made, so
    // that the junction at the node keeps the old wire as the one ending there.
    UpdateJunctions(lists.junctions, EndRenumbered(number, restNumber));
    AddToJunction(lists.junctions, node,
                  {restNumber, joining.startWire, number, joining.endWire, joining.terminal, {}});
}
