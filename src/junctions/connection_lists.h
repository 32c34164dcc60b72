#pragma once
// What the connection routines work on: one editor's components, wires and junctions, its wire
// counter, and where its grid lies on its canvas. The board and the household lab each pass their
// own, so the same routines serve both editors and neither reads the other's lists.
#include "model/records.h"
#include "platform/list.h"

struct ConnectionLists {
    List<Component>& components;
    List<Wire>& wires;
    List<Junction>& junctions;
    int& wireSerial;  // the highest wire number in use; a new wire takes the next one
};

// The board's and the household lab's own lists and counters.
ConnectionLists BoardConnectionLists();
ConnectionLists HouseConnectionLists();

// Grid node (c, r) lies at canvas pixel (left + 30c, top + 30r) for c = 0..columns and
// r = 0..rows. The editor's redraw sets these from its canvas size.
struct GridGeometry {
    int left = 0, top = 0;
    int columns = 0, rows = 0;
    bool operator==(const GridGeometry&) const = default;
};

inline constexpr int kGridCell = 30;  // pixels between neighbouring grid nodes
