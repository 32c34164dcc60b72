#pragma once
// Crowded household and board scenes at several sizes, for the size benchmarks and for the scene
// files the --time probes read (tools/benchscenes). Size 1 fills the form's 621 x 502 grid (18 x 14
// cells, every cell under an item or along a wire); size k is k such tiles side by side, the canvas
// panned so that the window shows the last one and the rest lies off it to the left.
//
// Both are built as a user builds them: the wires first, each end joined where it lands on another
// wire (cut there when it lands inside it), then every item placed and attached, so that it is
// joined to the wires through its terminals. The junctions are what the editors would hold.
//
// The household is wired to be analysed: the first tile holds the mains entry "电源1", the main
// breaker and the residual-current device side by side, a meter feeding that tile's branches, an
// earthed three-pin socket and an earth item; every other tile is a branch of its own, fed from
// the residual-current device by a live and a neutral trunk above the tiles, behind its own
// breaker. A branch is a live bus and a neutral bus down its left side, a closed switch for every
// other row of wire and two-pin sockets between the buses, and upright lamps filling the rest, each
// between a switched live row and a neutral row, so that every lamp lights.
#include <initializer_list>
#include <map>
#include <string>

#include "drawn_items.h"
#include "house/house_attach.h"
#include "junctions/component_attachment.h"
#include "junctions/connection_lists.h"
#include "junctions/glyph_table.h"
#include "junctions/junction_records.h"
#include "junctions/wire_joining.h"
#include "model/board_kinds.h"
#include "model/catalogue.h"
#include "model/house_kinds.h"
#include "model/scene.h"
#include "model/scene_text.h"

namespace crowded {

inline constexpr int kTileColumns = 18, kTileRows = 14;
// The sizes the benchmarks measure, in tiles: neighbours at most twice apart.
inline constexpr int kSizes[] = {1, 2, 3, 5, 7, 10};

inline constexpr int32_t kLive = 0x0000FF, kNeutral = 0xC00000, kEarth = 0x008000;

// Lays a wire as the wire tool does: each end joins the wire it lands on (cut there when it lands
// inside it), else starts a junction of its own, which the item attached there later completes.
inline void LayWire(ConnectionLists lists, const List<Point>& path, int32_t colour) {
    Wire w;
    w.number = ++lists.wireSerial;
    w.colour = colour;
    w.path = path;
    const Point first = w.path[1], last = w.path[w.path.Count()];
    for (const bool start : {true, false}) {
        const Point node = start ? first : last;
        const WireAtPoint hit = FindBoardWireAtPoint(lists.wires, node);
        if (hit.index > 0) {
            JoiningEnd end;
            (start ? end.startWire : end.endWire) = w.number;
            JoinBoardWireAt(lists, end, hit, node);
        } else {
            JunctionEntries end;
            (start ? end.startWire : end.endWire) = w.number;
            AddToJunction(lists.junctions, node, end);
        }
    }
    lists.wires.Append(w);
}

// ---- The household ----

class HouseholdBuilder {
  public:
    HouseholdBuilder() {
        HouseScene = Scene();
        HouseWireSerial = 0;
    }

    // A wire in the coordinates of the tile whose left edge is column `ox`.
    void Wire(int ox, std::initializer_list<Point> points, int32_t colour) {
        List<Point> path;
        for (const Point& p : points) path.Append({ox + p.x, p.y});
        LayWire(HouseConnectionLists(), path, colour);
    }

    // An item of `kind` drawn with `glyph` with its corner at node (x, y), as the item tool makes
    // it; placed when the wires are down (Place).
    void Item(const std::string& kind, int glyph, int x, int y, int setting = -1) {
        const HouseKindRow* row = FindHouseKindRow(kind);
        Component c;
        InitComponentDefaults(kind, pending_, Editor::House, ++serials_[row->serialSlot], x, y, c);
        c.x = x;
        c.y = y;
        c.glyph = glyph;
        if (setting >= 0) c.setting = setting;
        pending_.Append(c);
    }

    // Places and attaches every item, then settles the junctions.
    void Place() {
        ConnectionLists lists = HouseConnectionLists();
        for (const Component& c : pending_) {
            HouseScene.components.Append(c);
            AttachHouseComponent(lists, HouseScene.components.Count());
        }
        UpdateJunctions(HouseScene.junctions);
        RestoreDerivedState(Editor::House);
    }

  private:
    List<Component> pending_;
    std::map<int, int> serials_;
};

// Tile coordinates: x from the tile's left edge; rows from the grid's top.
inline void HouseSupplyTile(HouseholdBuilder& h, int ox, bool trunks, int trunkLiveEnd, int trunkNeutralEnd) {
    // Mains, main breaker and residual-current device side by side: their terminals meet.
    // The device's outputs: live at (9, 1), neutral at (9, 2); the mains' earth at (3, 3).
    h.Wire(ox, {{9, 1}, {10, 1}, {10, 6}, {12, 6}}, kLive);       // to the meter's live in
    h.Wire(ox, {{9, 2}, {9, 7}, {14, 7}, {14, 6}}, kNeutral);     // to its neutral in
    h.Wire(ox, {{13, 6}, {13, 8}, {4, 8}, {4, 10}}, kLive);       // its live out to the bus
    h.Wire(ox, {{15, 6}, {15, 8}, {18, 8}, {18, 11}}, kNeutral);  // its neutral out
    h.Wire(ox, {{4, 10}, {4, 13}}, kLive);                        // the live bus
    h.Wire(ox, {{3, 11}, {3, 13}}, kNeutral);                     // the neutral bus
    h.Wire(ox, {{6, 10}, {6, 9}, {17, 9}}, kLive);                // switched rows
    h.Wire(ox, {{6, 13}, {17, 13}}, kLive);                       //
    h.Wire(ox, {{3, 11}, {18, 11}}, kNeutral);                    // the neutral row
    h.Wire(ox, {{2, 12}, {4, 12}}, kLive);                        // a socket's live
    h.Wire(ox, {{0, 12}, {0, 13}, {3, 13}}, kNeutral);            // and neutral
    h.Wire(ox, {{3, 3}, {7, 3}, {7, 4}}, kEarth);                 // earth to the socket
    h.Wire(ox, {{5, 3}, {5, 4}}, kEarth);                         // and the earth item
    h.Wire(ox, {{8, 5}, {10, 5}}, kLive);                         // the socket's live
    h.Wire(ox, {{6, 5}, {6, 6}, {9, 6}}, kNeutral);               // and neutral
    if (trunks) {
        h.Wire(ox, {{9, 1}, {9, -1}, {trunkLiveEnd, -1}}, kLive);
        h.Wire(ox, {{11, 7}, {11, -2}, {trunkNeutralEnd, -2}}, kNeutral);
    }
    h.Item("进户三线", 2, ox, 0);
    h.Item("空气开关", 25, ox + 3, 0, 1);
    h.Item("漏保开关", 29, ox + 6, 0, 1);
    h.Item("电能表", 3, ox + 11, 0);
    h.Item("接地", 4, ox + 4, 4);
    h.Item("三孔插座", 34, ox + 6, 4);
    for (int y : {0, 2, 4}) h.Item("接地", 4, ox + 16, y);
    for (int y : {4, 6, 8}) h.Item("接地", 4, ox, y);
    h.Item("开关", 6, ox + 4, 9, 1);
    h.Item("开关", 6, ox + 4, 12, 1);
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 6; ++i) h.Item("电灯", 23, ox + 6 + 2 * i, 9 + 2 * k);
    h.Item("二孔插座", 33, ox, 11);
}

inline void HouseBranchTile(HouseholdBuilder& h, int ox) {
    // Fed from the trunks above: live into the breaker's right input, neutral into its left.
    h.Wire(ox, {{2, -1}, {2, 0}}, kLive);
    h.Wire(ox, {{1, -2}, {1, 0}}, kNeutral);
    h.Wire(ox, {{4, 1}, {4, 12}}, kLive);     // the live bus
    h.Wire(ox, {{3, 2}, {3, 14}}, kNeutral);  // the neutral bus
    h.Wire(ox, {{2, 3}, {4, 3}}, kLive);      // from the breaker's outputs
    h.Wire(ox, {{1, 3}, {1, 4}, {3, 4}}, kNeutral);
    h.Wire(ox, {{6, 1}, {6, 0}, {17, 0}}, kLive);  // switched rows
    for (int y : {4, 8, 12}) h.Wire(ox, {{6, y}, {17, y}}, kLive);
    for (int y : {2, 6, 10, 14}) h.Wire(ox, {{3, y}, {17, y}}, kNeutral);
    for (int y : {4, 6, 8, 10}) {  // the sockets'
        h.Wire(ox, {{2, y + 1}, {4, y + 1}}, kLive);
        h.Wire(ox, {{0, y + 1}, {0, y + 2}, {3, y + 2}}, kNeutral);
    }
    h.Item("空气开关", 27, ox, 0, 1);
    for (int y : {0, 3, 7, 11}) h.Item("开关", 6, ox + 4, y, 1);
    for (int k = 0; k < 7; ++k)
        for (int i = 0; i < 6; ++i) h.Item("电灯", 23, ox + 6 + 2 * i, 2 * k);
    for (int y : {4, 6, 8, 10}) h.Item("二孔插座", 33, ox, y);
}

// A household of `tiles` tiles; the window shows the last one.
inline void BuildCrowdedHousehold(int tiles) {
    HouseholdBuilder h;
    const int first = -kTileColumns * (tiles - 1);
    const int lastOx = 0;
    HouseSupplyTile(h, first, tiles > 1, lastOx + 2 - first, lastOx + 1 - first);
    for (int t = 1; t < tiles; ++t) HouseBranchTile(h, first + kTileColumns * t);
    h.Place();
    AddDrawnItems(HouseScene.annotations, HouseScene.arrows, HouseScene.penDrawings, 200, 20, 240, 190);
}

// ---- The board ----

// A kind that draws the code, for the component's label and letter.
inline const char* BoardKindOfGlyph(int glyph) {
    for (const BoardKindRow& row : BoardKindTable())
        if (GlyphServesKind(glyph, row.kind)) return row.text;
    return "电阻";
}

// A board of `tiles` tiles of 63 components, each filling a 2 x 2 block of the grid, with a wire
// along every row of nodes between the blocks; the components are attached after the wires, so
// every terminal on a row is joined to the wire through it and to the terminal of the component
// across the row.
inline void BuildCrowdedBoard(int tiles) {
    BoardScene = Scene();
    BoardWireSerial = 0;
    const int first = -kTileColumns * (tiles - 1), right = kTileColumns;
    ConnectionLists lists = BoardConnectionLists();
    for (int y = 0; y <= kTileRows; y += 2)
        LayWire(lists, {{first, y}, {right, y}}, (y / 2) % 2 ? 0 : 0x0000FF);
    int n = 0;
    bool source = false;  // a board holds one source; the codes of later ones draw a resistor
    std::map<std::string, int> serials;
    for (int t = 0; t < tiles; ++t)
        for (int y = 0; y + 2 <= kTileRows; y += 2)
            for (int x = 0; x + 2 <= kTileColumns; x += 2, ++n) {
                Component c;
                c.glyph = n % kGlyphCount + 1;
                c.kind = BoardKindOfGlyph(c.glyph);
                const BoardKindRow* row = FindBoardKindRow(c.kind);
                if (row->kind == BoardKind::Source || row->kind == BoardKind::AcSource) {
                    if (source) {
                        c.glyph = 25;
                        c.kind = BoardKindOfGlyph(c.glyph);
                        row = FindBoardKindRow(c.kind);
                    }
                    source = true;
                }
                c.name = row->defaults.namePrefix + std::to_string(++serials[row->defaults.namePrefix]);
                c.label = n % 5 == 0 ? "电阻" + std::to_string(n) : "R" + std::to_string(n);
                c.labelIsAscii = n % 5 == 0 ? 0 : 1;
                c.x = first + kTileColumns * t + x;
                c.y = y;
                BoardScene.components.Append(c);
                AttachBoardComponent(lists, BoardScene.components.Count());
            }
    UpdateJunctions(BoardScene.junctions);
    RestoreDerivedState(Editor::Board);
    AddDrawnItems(BoardScene.annotations, BoardScene.arrows, BoardScene.penDrawings, 30, 60, 300, 200);
}

}  // namespace crowded
