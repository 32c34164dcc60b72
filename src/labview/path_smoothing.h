#pragma once
// The smoothing of a hand-made path: a lab wire drawn point by point, or laid anew as a drag moves
// what it joins.
#include <cstdint>

#include "model/records.h"
#include "platform/list.h"

// Smooths a hand-made path: keeps its first and last point and every point more than 40 pixels
// from the last one kept, then lays a Catmull-Rom curve through the kept points sampled about
// every 5 pixels. The output starts and ends exactly on the input's end points.
void ThinPointList(const List<Point>& points, List<Point>& out);
// The same for a path laid anew as a drag moves it, where the scene may take at most `room` more
// points: a smoothed path that would hold more leaves the points as they are (their count is the
// path's own at the grab). Answers how many points the path in `out` holds beyond `points`.
int64_t ThinPointListWithin(const List<Point>& points, int64_t room, List<Point>& out);
// The most points ThinPointList samples along one path (a path of 100,000 pixels still gets a
// point every 5 pixels).
inline constexpr int kMaxSmoothedPoints = 20000;
