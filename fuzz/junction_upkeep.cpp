// libFuzzer target: the connection upkeep of the board and the household, on any scene the
// reader keeps as a file. The text is read in both editors; then the input's bytes choose a few of
// the editors' operations (a part moved: detached, placed again and attached; a part deleted; a
// wire drawn between two nodes and joined where the wire tool joins it, or dropped when its end
// finds nothing; a wire deleted). After each, the junctions must still agree with the drawing:
// one junction a node, each entry once, the dot exactly at three or more connections, every wire
// number naming a wire of two points or more whose end lies there, every name a post standing
// there.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "../tools/common/scene_file.h"
#include "house/house_attach.h"
#include "house/house_finding.h"
#include "house/house_terminals.h"
#include "junctions/board_geometry.h"
#include "junctions/component_attachment.h"
#include "junctions/junction_records.h"
#include "junctions/wire_joining.h"
#include "model/scene.h"
#include "model/scene_text.h"

namespace {

// The operations' choices, drawn from the input's bytes.
class Choices {
  public:
    explicit Choices(std::string_view bytes) {
        for (unsigned char c : bytes) state_ = (state_ ^ c) * 0x100000001B3ull;
    }
    uint32_t Next(uint32_t below) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return below == 0 ? 0 : static_cast<uint32_t>(state_ % below);
    }

  private:
    uint64_t state_ = 0xCBF29CE484222325ull;
};

void Fail(Editor mode, const char* what, Point at) {
    std::fprintf(stderr, "editor %d: %s at (%d,%d)\n", EditorNumber(mode), what, at.x, at.y);
    std::abort();
}

// The posts of the parts, each terminal name with its node.
std::unordered_map<std::string, Point> Posts(Editor mode, const List<Component>& parts) {
    std::unordered_map<std::string, Point> posts;
    for (int i = 1; i <= parts.Count(); ++i) {
        if (mode == Editor::Board) {
            for (const TerminalSide& side : BoardComponentTerminals(parts, i))
                if (!side.name.empty()) posts.emplace(side.name, side.node);
        } else {
            for (const TerminalPlace& place : HouseComponentTerminals(parts, i))
                if (!place.name.empty()) posts.emplace(place.name, place.node);
        }
    }
    return posts;
}

void CheckAgreement(Editor mode, const Scene& scene) {
    std::unordered_map<int32_t, const Wire*> wires;
    for (const Wire& w : scene.wires) {
        if (w.path.Count() < 2) Fail(mode, "a wire of fewer than two points", {});
        if (!wires.emplace(w.number, &w).second) Fail(mode, "two wires of one number", {});
    }
    const auto posts = Posts(mode, scene.components);
    std::set<std::pair<int32_t, int32_t>> nodes;
    for (const Junction& j : scene.junctions) {
        if (!nodes.insert({j.point.x, j.point.y}).second) Fail(mode, "two junctions", j.point);
        if (j.dot != (ConnectionCount(j) >= 3 ? 1 : 0)) Fail(mode, "a dot that disagrees", j.point);
        for (const IntList* ends : {&j.startWires, &j.endWires}) {
            std::set<int32_t> seen;
            for (int32_t n : *ends) {
                if (!seen.insert(n).second) Fail(mode, "a wire listed twice", j.point);
                const auto w = wires.find(n);
                if (w == wires.end()) Fail(mode, "a wire that is gone", j.point);
                const List<Point>& path = w->second->path;
                if ((ends == &j.startWires ? path[1] : path.Last()) != j.point)
                    Fail(mode, "a wire whose end lies elsewhere", j.point);
            }
        }
        std::set<std::string> names;
        for (const std::string& name : j.names) {
            if (!names.insert(name).second) Fail(mode, "a name listed twice", j.point);
            const auto post = posts.find(name);
            if (post == posts.end()) Fail(mode, "a name no part has", j.point);
            if (post->second != j.point) Fail(mode, "a post that stands elsewhere", j.point);
        }
    }
}

// A node where something may be joined: a post, a point of a wire, a junction, or one near them.
Point SomeNode(const Scene& scene, Editor mode, Choices& c) {
    Point p{static_cast<int32_t>(c.Next(12)), static_cast<int32_t>(c.Next(12))};
    switch (c.Next(4)) {
        case 0:
            if (!scene.components.IsEmpty()) {
                const auto posts = Posts(mode, scene.components);
                if (!posts.empty()) {
                    auto it = posts.begin();
                    std::advance(it, c.Next(static_cast<uint32_t>(posts.size())));
                    p = it->second;
                }
            }
            break;
        case 1:
            if (!scene.wires.IsEmpty()) {
                const Wire& w = scene.wires[1 + static_cast<int>(c.Next(scene.wires.Count()))];
                p = w.path[1 + static_cast<int>(c.Next(w.path.Count()))];
            }
            break;
        case 2:
            if (!scene.junctions.IsEmpty())
                p = scene.junctions[1 + static_cast<int>(c.Next(scene.junctions.Count()))].point;
            break;
        default:
            break;
    }
    if (c.Next(4) == 0) p.x += static_cast<int32_t>(c.Next(3)) - 1;
    return p;
}

void Attach(Editor mode, ConnectionLists& lists, int index) {
    if (mode == Editor::Board)
        AttachBoardComponent(lists, index);
    else
        AttachHouseComponent(lists, index);
}

void Detach(Editor mode, ConnectionLists& lists, int index) {
    if (mode == Editor::Board)
        DetachBoardComponent(lists, index);
    else
        DetachHouseComponent(lists, index);
}

std::string TerminalAt(Editor mode, const List<Component>& parts, Point node) {
    return mode == Editor::Board ? BoardTerminalAtPoint(parts, node) : HouseTerminalAtPoint(parts, node);
}

// A wire from `a` to `b`, across then down, joined at both ends as the wire tool joins them; the
// wire tool starts only where something connects, and drops a wire whose end finds nothing.
void DrawWire(Editor mode, ConnectionLists& lists, Point a, Point b) {
    if (a == b) return;
    const WireAtPoint startHit = FindBoardWireAtPoint(lists.wires, a);
    const std::string startTerminal = startHit.index == 0 ? TerminalAt(mode, lists.components, a) : "";
    if (startHit.index == 0 && startTerminal.empty()) return;
    const int32_t number = ++lists.wireSerial;
    if (startHit.index > 0)
        JoinBoardWireAt(lists, JoiningEnd{number, 0, {}}, startHit, a);
    else
        AddToJunction(lists.junctions, a, JunctionEntries{number, 0, 0, 0, startTerminal, {}});
    const WireAtPoint endHit = FindBoardWireAtPoint(lists.wires, b);
    const std::string endTerminal = endHit.index == 0 ? TerminalAt(mode, lists.components, b) : "";
    if (endHit.index == 0 && endTerminal.empty()) {
        UpdateJunctions(lists.junctions, StartRemoved(number));
        return;
    }
    if (endHit.index > 0)
        JoinBoardWireAt(lists, JoiningEnd{0, number, {}}, endHit, b);
    else
        AddToJunction(lists.junctions, b, JunctionEntries{0, 0, number, 0, endTerminal, {}});
    Wire w;
    w.number = number;
    w.path.Append(a);
    if (a.x != b.x && a.y != b.y) w.path.Append({b.x, a.y});
    w.path.Append(b);
    lists.wires.Append(w);
}

void Exercise(Editor mode, std::string_view text, Choices& c) {
    Scene& scene = SceneOfMode(mode);
    scene = Scene{};
    int& serial = mode == Editor::Board ? BoardWireSerial : HouseWireSerial;
    serial = 0;
    ParseExperiment(text, mode, ReadCheck::File, ToolPosts());
    ConnectionLists lists = mode == Editor::Board ? BoardConnectionLists() : HouseConnectionLists();
    CheckAgreement(mode, scene);
    for (int step = 0; step < 8; ++step) {
        switch (c.Next(5)) {
            case 0:
            case 1:
                if (!scene.components.IsEmpty()) {
                    const int k = 1 + static_cast<int>(c.Next(scene.components.Count()));
                    Detach(mode, lists, k);
                    // Kept within the grid's reach, as the editors' drops keep it.
                    Component& part = scene.components[k];
                    part.x =
                        std::clamp(part.x + static_cast<int32_t>(c.Next(5)) - 2, -kGridReach, kGridReach);
                    part.y =
                        std::clamp(part.y + static_cast<int32_t>(c.Next(5)) - 2, -kGridReach, kGridReach);
                    Attach(mode, lists, k);
                }
                break;
            case 2:
                if (!scene.components.IsEmpty()) {
                    const int k = 1 + static_cast<int>(c.Next(scene.components.Count()));
                    Detach(mode, lists, k);
                    scene.components.RemoveAt(k);
                }
                break;
            case 3:
                DrawWire(mode, lists, SomeNode(scene, mode, c), SomeNode(scene, mode, c));
                break;
            default:
                if (!scene.wires.IsEmpty()) {
                    const int w = 1 + static_cast<int>(c.Next(scene.wires.Count()));
                    UpdateJunctions(scene.junctions, WireRemoved(scene.wires[w].number));
                    scene.wires.RemoveAt(w);
                }
                break;
        }
        CheckAgreement(mode, scene);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Choices choices(text);
    Exercise(Editor::Board, text, choices);
    Exercise(Editor::House, text, choices);
    return 0;
}
