#pragma once
// What every editor's seeded random user of the connection routines shares: the wire tool pressed
// node by node from and to posts, wires and free nodes, a wire ended where it is, and a wire
// deleted, as the editors call the routines. Each editor's user derives from it and adds its own
// steps on components.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "junctions/connection_lists.h"
#include "junctions/junction_records.h"
#include "junctions/wire_joining.h"
#include "junctions_fixture.h"

// What the wire presses ask of an editor's connection routines.
struct WiringRules {
    WireAtPoint (*wireAt)(const List<Wire>& wires, Point node);
    std::string (*terminalAt)(const List<Component>& components, Point node);
    void (*join)(ConnectionLists& lists, const JoiningEnd& joining, const WireAtPoint& hit, Point node);
    // The nodes of the posts the component at a 1-based index uses.
    std::vector<Point> (*posts)(const List<Component>& components, int index);
};

class RandomWiring {
  public:
    // Free nodes are pressed from 0 to `span` each way.
    RandomWiring(ConnectionLists& lists, unsigned seed, const WiringRules& rules, int span)
        : l_(lists), rng_(seed), rules_(rules), span_(span) {}

    // The number of the wire being drawn, 0 when none.
    int Draft() const { return drawing_ ? draft_.number : 0; }

  protected:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // A node worth pressing: a post, a point on a wire, or any node.
    Point Target() {
        const int kind = Below(10);
        if (kind < 4 && !l_.components.IsEmpty()) {
            const std::vector<Point> posts = rules_.posts(l_.components, 1 + Below(l_.components.Count()));
            if (!posts.empty()) return posts[static_cast<size_t>(Below(static_cast<int>(posts.size())))];
        }
        if (kind < 7 && !l_.wires.IsEmpty()) {
            const List<Point>& path = l_.wires[1 + Below(l_.wires.Count())].path;
            const int k = 1 + Below(path.Count());
            if (k == 1 || Below(2) == 0) return path[k];
            const Point a = path[k - 1], b = path[k];  // somewhere along the segment
            const int step = Below(1 + std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)));
            return {a.x + (b.x > a.x   ? step
                           : b.x < a.x ? -step
                                       : 0),
                    a.y + (b.y > a.y   ? step
                           : b.y < a.y ? -step
                                       : 0)};
        }
        return {Below(span_ + 1), Below(span_ + 1)};
    }

    // The wire tool's press, in grid units: a wire starts and ends on a wire or a post, and bends
    // at free nodes, straight across or down from its last point.
    const char* WirePress() {
        if (l_.components.IsEmpty()) return "wire press with no component";
        Point p = Target();
        if (drawing_ && p.x != anchor_.x && p.y != anchor_.y) {
            if (std::abs(p.x - anchor_.x) >= std::abs(p.y - anchor_.y))
                p.y = anchor_.y;
            else
                p.x = anchor_.x;
        }
        if (drawing_ && p == anchor_) return "wire press on its last point";
        const WireAtPoint hit = rules_.wireAt(l_.wires, p);
        const std::string terminal = hit.index ? std::string() : rules_.terminalAt(l_.components, p);
        const bool connects = hit.index > 0 || !terminal.empty();
        if (!drawing_) {
            if (!connects) return "wire press on a free node";
            drawing_ = true;
            draft_ = Wire{++l_.wireSerial, PathOf({p}), 0, "", ""};
            if (hit.index)
                rules_.join(l_, {draft_.number, 0, ""}, hit, p);
            else
                AddToJunction(l_.junctions, p, {draft_.number, 0, 0, 0, terminal, {}});
            anchor_ = p;
            return "wire begun";
        }
        draft_.path.Append(p);
        anchor_ = p;
        if (!connects) return "wire bend";
        drawing_ = false;
        if (hit.index)
            rules_.join(l_, {0, draft_.number, ""}, hit, p);
        else
            AddToJunction(l_.junctions, p, {0, 0, draft_.number, 0, terminal, {}});
        l_.wires.Append(draft_);
        return "wire ended";
    }

    const char* EndWire() {
        if (!drawing_) return "nothing to end";
        drawing_ = false;
        if (draft_.path.Count() < 2)
            UpdateJunctions(l_.junctions, StartRemoved(draft_.number));
        else
            l_.wires.Append(draft_);
        return "wire ended where it is";
    }

    const char* DeleteWire() {
        if (l_.wires.IsEmpty()) return "no wire to delete";
        const int i = 1 + Below(l_.wires.Count());
        UpdateJunctions(l_.junctions, WireRemoved(l_.wires[i].number));
        l_.wires.RemoveAt(i);
        return "delete wire";
    }

    ConnectionLists& l_;

  private:
    std::mt19937 rng_;
    const WiringRules rules_;
    const int span_;
    bool drawing_ = false;
    Wire draft_;
    Point anchor_;
};
