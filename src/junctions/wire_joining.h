#pragma once
// Joining at a grid node that a wire passes through: a wire connects only at its two end points,
// so a connection made inside its path first cuts it in two there.
#include <cstdint>
#include <string>

#include "junctions/connection_lists.h"
#include "model/scene_limits.h"

// Where a node lies on a wire: the wire's 1-based index (0 for none), the 1-based place of the
// node in its path (for a node strictly inside a segment, the segment's later point, the place
// the node takes when inserted), and 1 when the node is one of the path's points.
struct WireAtPoint {
    int index = 0;
    int vertex = 0;
    int isVertex = 0;
};

// The first wire in list order whose path passes through the node: at a point, or strictly inside
// a horizontal or vertical segment. A diagonal segment matches only at its end points.
WireAtPoint FindBoardWireAtPoint(const List<Wire>& wires, Point node);

// What is connected at the node besides the wire: a wire starting or ending there, or a terminal.
struct JoiningEnd {
    int32_t startWire = 0;
    int32_t endWire = 0;
    std::string terminal;
};

// Records the joining end with the wire `hit` found at `node` (FindBoardWireAtPoint on the
// unchanged wire list): at the wire's first or last point it joins the junction there; anywhere
// else it cuts the wire, the far half becoming a new wire right after it under the next number.
void JoinBoardWireAt(ConnectionLists& lists, const JoiningEnd& joining, const WireAtPoint& hit, Point node);
// The most one join adds to the scene: the wire cut in two with the node inserted (a wire and two
// points), and the node's junction.
inline constexpr SceneUsage kMostJoiningAdds{.wires = 1, .junctions = 1, .points = 2};

// first := points 1..k, second := points k..n of the path; point k goes into both.
void SplitPointList(const List<Point>& path, int k, List<Point>& first, List<Point>& second);
