#pragma once
// A wire from one post to another as the editors leave it in a scene: the wire, a junction at its
// first point naming the post there with the wire starting, and one at its last point naming the
// other post with the wire ending.
#include <string>

#include "model/records.h"

inline void AppendPostToPostWire(Scene& scene, int number, const List<Point>& path,
                                 const std::string& startPost, const std::string& endPost) {
    Wire w;
    w.number = number;
    w.path = path;
    scene.wires.Append(w);
    Junction start, end;
    start.point = path[1];
    start.startWires.Append(number);
    start.names.Append(startPost);
    end.point = path[path.Count()];
    end.endWires.Append(number);
    end.names.Append(endPost);
    scene.junctions.Append(start);
    scene.junctions.Append(end);
}
