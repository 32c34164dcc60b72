// The random runs: where a pupil's hand goes on each editor's canvas and which event it chooses
// next (biased toward the places where things happen, toward crowded wiring, and near a scene
// limit toward the steps that add what the limit counts), and the run that asks for the
// comparisons of the canvas and the large pastes on the way.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "board/board_view.h"
#include "house/house_terminals.h"
#include "house/house_view.h"
#include "junctions/board_geometry.h"
#include "junctions/connection_lists.h"
#include "lab_soak_parts.h"
#include "labedit/terminal_hit.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/scene.h"
#include "model/scene_limits.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "support/limit_scenes.h"

using namespace soak_parts;

namespace {

using platform::Control;

bool IsDrawingTool(const std::string& entry) {
    for (ToolId tool : {ToolId::Annotate, ToolId::Arrow, ToolId::Pen})
        if (entry == ToolWord(tool)) return true;
    return false;
}

// The grid of the board's or household's canvas; the lab has none.
GridGeometry GridOf(SoakEditor editor) {
    switch (editor) {
        case SoakEditor::Lab:
            return {};
        case SoakEditor::Board:
            return BoardGridNow();
        case SoakEditor::House:
            return HouseGrid();
    }
    return {};
}

// Computed wide and held to half the integer range: a scene may lie anywhere, and a target far
// off the canvas becomes a point of it (OnCanvas) rather than an overflow.
Point NodePixel(const GridGeometry& grid, Point node) {
    auto held = [](int64_t v) {
        return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2));
    };
    return {held(grid.left + int64_t{kGridCell} * node.x), held(grid.top + int64_t{kGridCell} * node.y)};
}

// What a change of the window in front changes: the editor in front, its window's size, its
// canvas's size.
struct WindowShape {
    SoakEditor editor = SoakEditor::Lab;
    int width = 0, height = 0;
    platform::Rect canvas;
    bool operator==(const WindowShape& o) const {
        return editor == o.editor && width == o.width && height == o.height && canvas.left == o.canvas.left &&
               canvas.top == o.canvas.top && canvas.width == o.canvas.width &&
               canvas.height == o.canvas.height;
    }
};

WindowShape ShapeOf(SoakEditor editor) {
    WindowShape shape;
    shape.editor = editor;
    if (platform::Window* w = WindowOf(editor)) {
        shape.width = w->ClientBounds().width;
        shape.height = w->ClientBounds().height;
    }
    if (Control* canvas = Canvas(editor)) shape.canvas = canvas->Bounds();
    return shape;
}

class Chooser {
  public:
    Chooser(uint32_t seed, SceneLimit aim, SoakEditor home)
        : rng_(seed), aim_(aim), home_(home), refusedBefore_(Refused()) {}

    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Percent(int p) { return Between(1, 100) <= p; }

    // A point of the canvas where something is likely to happen.
    Point Target(SoakEditor editor) {
        if (editor != SoakEditor::Lab) return GridTarget(editor);
        const auto [w, h] = CanvasSize(editor);
        const int roll = Between(1, 100);
        if (!LabScene.components.IsEmpty() && roll <= 35) {
            if (auto p = TerminalPoint()) return *p;
        }
        if (!LabScene.wires.IsEmpty() && roll <= 50) {
            const Wire& wire = LabScene.wires[Between(1, LabScene.wires.Count())];
            if (!wire.path.IsEmpty()) {
                Point p = wire.path[Between(1, wire.path.Count())];
                if (Percent(30) && wire.path.Count() >= 2) {  // along a segment
                    const int i = Between(1, wire.path.Count() - 1);
                    const Point a = wire.path[i], b = wire.path[i + 1];
                    const double t = Between(0, 100) / 100.0;
                    p = {static_cast<int>(a.x + t * (b.x - a.x)), static_cast<int>(a.y + t * (b.y - a.y))};
                }
                return p;
            }
        }
        if (LabMultimeter != 0 && LabScene.components.IsValidIndex(LabMultimeter) && roll <= 58) {
            const Component& m = LabScene.components[LabMultimeter];
            return Percent(50) ? Point{m.aux1, m.aux2} : Point{m.aux3, m.aux4};
        }
        if (!LabScene.components.IsEmpty() && roll <= 88) {
            const Component& c = LabScene.components[ReachablePart()];
            const LabKind kind = LabKindOf(c);
            int bw = 100, top = 0, bh = 80;
            if (kind != kKindOther && LabKindRowOf(kind).body.w > 0) {
                const LabBodyBox& box = LabKindRowOf(kind).body;
                bw = box.w, top = box.top, bh = box.h;
            }
            return {c.x + Between(-5, bw + 5), c.y + top + Between(-5, bh + 5)};
        }
        return {Between(-40, w + 40), Between(-40, h + 40)};
    }

    // A press lands on the part of the canvas shown; while the button is held the pointer may
    // leave it by a margin. A target elsewhere (the scene may lie off the canvas, or where it is
    // scrolled out of view) becomes a point shown.
    Point OnCanvas(SoakEditor editor, Point p, int margin) {
        const platform::Rect r = ShownArea(editor);
        if (p.x >= r.left - margin && p.x < r.left + r.width + margin && p.y >= r.top - margin &&
            p.y < r.top + r.height + margin)
            return p;
        return {r.left + Between(0, std::max(0, r.width - 1)), r.top + Between(0, std::max(0, r.height - 1))};
    }

    // Jitter of a few pixels, as a hand that does not hold still.
    Point Near(Point p, int r) { return {p.x + Between(-r, r), p.y + Between(-r, r)}; }

    // A step toward a paste of `kind` into an open annotation box: the annotation tool taken up,
    // a box opened on the part of the canvas shown, the paste. `mayTakeBack`: steps may still be
    // taken back to make room.
    SoakEvent TowardPaste(SoakEditor editor, SoakClipboard kind, bool mayTakeBack) {
        // Lines of two thousand characters, of letters or of Chinese characters by turns: the
        // shape the box takes in soonest, so that every run can paste five megabytes.
        if (OpenAnnotationBox(editor)) return {SoakEvent::Key, Paste, kind, 0, 3 * Between(0, 333) + 1};
        // A scene with no room left for another annotation opens no box (a paste before may have
        // filled it): its last steps are taken back first, and where the text that filled it is
        // older than the steps the stack holds, a run that need not keep its scene starts a new
        // one (the unsaved question may be answered either way; a later try presses again).
        const Face& face = FaceOf(editor);
        if (LimitPassedBy(*face.scene, face.editor, {.drawnItems = 1, .textBytes = 1, .characters = 1}) !=
            SceneLimit::None) {
            if (mayTakeBack && face.undo->Count() > 1) return {SoakEvent::Toolbar, kUndoButton, 0, 0, 0};
            if (aim_ == SceneLimit::None) return {SoakEvent::Toolbar, kNewButton, 0, 0, 0};
        }
        if (auto choice = TakeUp(editor, ToolId::Annotate)) return *choice;
        const platform::Rect r = ShownArea(editor);
        return {SoakEvent::Click, r.left + Between(0, std::max(0, r.width - 100)),
                r.top + Between(0, std::max(0, r.height - 40)), 0, 0};
    }

    SoakEvent Next(SoakEditor editor) {
        SoakEvent e;
        const Face& face = FaceOf(editor);
        const List<Component>& components = face.scene->components;
        // An annotation box standing open is typed into, and pasted into, most of the time; the
        // keys go over the canvas now and then.
        const bool typing = OpenAnnotationBox(editor) != nullptr;
        if (Percent(typing ? 40 : 2)) return KeyEvent(typing);
        // Near a limit, the steps that add what it counts: half of the time until the home editor
        // refuses one at that limit, then now and then (a refused step takes the whole scene back,
        // which at ten thousand parts is costly, and refused again it shows little more).
        if (aim_ != SceneLimit::None && Percent(Refused() > refusedBefore_ ? 10 : 50)) return Aimed(editor);
        const int roll = Between(1, 100);
        auto at = [&](SoakEvent::Kind k) {
            const Point p = OnCanvas(editor, Target(editor), 0);
            e.kind = k;
            e.a = p.x;
            e.b = p.y;
        };
        // Crowded wiring, where the connection upkeep has the most to keep: on the board and in the
        // household, while the scene holds fewer than two wires a part, the wire tool is taken up
        // often, and while it is in hand most events press terminals, wires and junctions.
        const bool sparse = editor != SoakEditor::Lab && face.scene->wires.Count() < 2 * components.Count();
        if (sparse && WireToolInHand(editor) && Percent(70)) {
            const Point p = OnCanvas(editor, GridTarget(editor), 0);
            e.kind = SoakEvent::Click;
            e.a = p.x;
            e.b = p.y;
            return e;
        }
        if (sparse && Percent(8)) {
            e.kind = SoakEvent::ChooseTool;
            e.a = 3;
            return e;
        }
        if (roll <= 2) {
            // Another window to the front, now and then.
            e.kind = SoakEvent::GoTo;
            e.a = (static_cast<int>(editor) + Between(1, 2)) % 3;
        } else if (roll <= 3 && Percent(50)) {
            // The window resized, seldom.
            e.kind = SoakEvent::Resize;
            e.a = Between(0, 4);
        } else if (roll <= 12) {
            // Select and wire most often; a new part now and then, and seldom once the scene is full.
            e.kind = SoakEvent::ChooseTool;
            const int tool = Between(1, 100);
            const int parts = components.Count() > 25 ? 3 : 25;
            e.a = tool <= 35 ? 1 : tool <= 45 ? 2 : tool <= 100 - parts - 5 ? 3 : tool <= 95 ? 4 : 5;
            if (e.a == 4) e.b = Between(1, std::max(1, static_cast<int>(PartButtons(editor).size())));
            // On the board and in the household the annotation, arrow and pen follow the parts in
            // the box, below its scroll; a pupil scrolls to them, and their panel pages open.
            if (e.a == 4 && editor != SoakEditor::Lab && Percent(35)) {
                const auto [names, scroll] = ToolEntries(editor);
                std::vector<int> drawing;
                for (int i = 1; i <= static_cast<int>(PartButtons(editor).size()); ++i)
                    if (names.IsValidIndex(i + scroll) && IsDrawingTool(names[i + scroll]))
                        drawing.push_back(i);
                if (drawing.empty())
                    e.a = 5;
                else
                    e.b = drawing[static_cast<size_t>(Between(0, static_cast<int>(drawing.size()) - 1))];
            }
        } else if (roll <= 37) {
            at(SoakEvent::Click);
        } else if (roll <= 45) {
            at(SoakEvent::Hover);
        } else if (roll <= 62) {
            at(SoakEvent::Drag);
            const Point to = OnCanvas(editor, Percent(40) ? Target(editor) : Near({e.a, e.b}, 60), 200);
            e.c = to.x;
            e.d = to.y;
        } else if (roll <= 72) {
            // With the delete tool a double click empties the lab; a pupil does that seldom.
            const bool deleting = editor == SoakEditor::Lab
                                      ? LabToolSettings.tool == ToolId::Delete
                                      : WindowOf(editor) && WindowOf(editor)->Get(face.deleteRadio).Checked();
            // Near a limit, never: the scene would go with it.
            at(deleting && (aim_ != SceneLimit::None || !Percent(10)) ? SoakEvent::Click
                                                                      : SoakEvent::DoubleClick);
        } else if (roll <= 79) {
            at(SoakEvent::RightClick);
        } else if (roll <= 84) {
            at(SoakEvent::Wheel);
            e.c = Between(0, 1) ? Between(1, 3) : -Between(1, 3);
        } else if (roll <= 86) {
            e.kind = SoakEvent::LeaveCanvas;
        } else if (roll <= 89) {
            e.kind = SoakEvent::Menu;
            e.a = Between(0, static_cast<int>(MenuItems(editor).size()) - 1);
            // Near a limit, not the items that drop the scene for a new or opened one.
            const std::string& item = MenuItems(editor)[static_cast<size_t>(e.a)];
            if (aim_ != SceneLimit::None && (item == "开始新的实验" || item == "打开实验文件")) e.a = 2;
        } else if (roll <= 92 && editor == SoakEditor::Lab && LabSelectedComponent != 0) {
            e.kind = SoakEvent::PanelText;
            e.a = Between(0, static_cast<int>(std::size(kPanelBoxes)) - 1);
        } else if (editor == SoakEditor::Lab ? roll >= 93 && roll <= 94 : roll <= 93) {
            // The side panel: its controls, the flip and turn labels, the colour bar (the lab's
            // panel has its controls only, its colour bars among them).
            const int what = editor == SoakEditor::Lab ? 1 : Between(1, 100);
            if (what <= 50) {
                e.kind = SoakEvent::Panel;
                e.a = PanelTarget(editor);
                e.b = Between(0, 40);
            } else if (what <= 80) {
                e.kind = SoakEvent::Flip;
                e.a = Between(0, 3);
            } else {
                e.kind = SoakEvent::Colour;
                e.a = Between(0, 160);
            }
        } else if (const std::vector<int> buttons = ToolbarButtons(editor, aim_ != SceneLimit::None);
                   (roll <= 92 || (editor != SoakEditor::Lab && roll <= 94)) && !buttons.empty()) {
            e.kind = SoakEvent::Toolbar;
            e.a = buttons[static_cast<size_t>(Between(0, static_cast<int>(buttons.size()) - 1))];
        } else if (roll <= 95) {
            // Time passes: the animation's ticks warm the flasks, turn the motors, run the clock.
            e.kind = SoakEvent::Tick;
            e.a = Between(1, 30);
        } else if (const auto [w, h] = CanvasSize(editor);
                   roll <= 97 && (ShownArea(editor).width < w || ShownArea(editor).height < h)) {
            // A canvas larger than its view scrolls, mostly to where something stands.
            const platform::Rect r = ShownArea(editor);
            const Point p = Percent(60) ? Target(editor) : Point{Between(0, w), Between(0, h)};
            e.kind = SoakEvent::Scroll;
            e.a = p.x - r.width / 2;
            e.b = p.y - r.height / 2;
        } else {
            at(SoakEvent::Click);
        }
        return e;
    }

  private:
    SoakEvent KeyEvent(bool typing) {
        SoakEvent e;
        e.kind = SoakEvent::Key;
        const int roll = Between(1, 100);
        e.a = roll <= 40   ? TypeText
              : roll <= 50 ? Return
              : roll <= 60 ? Backspace
              : roll <= 67 ? Escape
              : roll <= 74 ? Delete
                           : Paste;
        if (e.a == TypeText) e.b = Between(0, static_cast<int>(std::size(kTypedKeys)) - 1);
        if (e.a == Paste) {
            const int what = Between(1, 100);
            e.b = what <= 15   ? NoFormat
                  : what <= 25 ? EmptyText
                  : what <= 95 ? ShortText
                  : what <= 99 ? Megabyte
                               : FiveMegabytes;
            e.d = Between(0, 1000);
            // A large paste repeats one character: near another limit it fills the characters
            // and the text's bytes first, and the start would never reach the limit it lies below
            // (a start below the different characters' limit had every box refused at the
            // characters' after one). It stays short there until that limit refuses a step.
            if ((e.b == Megabyte || e.b == FiveMegabytes) && aim_ != SceneLimit::None &&
                aim_ != SceneLimit::TextBytes && aim_ != SceneLimit::Characters &&
                Refused() <= refusedBefore_)
                e.b = ShortText;
        }
        e.c = typing && Percent(10) ? 1 : 0;
        return e;
    }

    // A step toward the limit the run starts below: the tool that adds what it counts taken up,
    // or used where it is in hand (a part placed, a wire's presses, a stroke, an arrow, an
    // annotation's box).
    SoakEvent Aimed(SoakEditor editor) {
        SoakEvent e;
        // Back to the editor whose scene lies near the limit, when another is in front.
        if (editor != home_ && WindowOf(home_)) {
            e.kind = SoakEvent::GoTo;
            e.a = static_cast<int>(home_);
            return e;
        }
        // The tools that add what the limit counts (none: the whole scene dragged toward the edge
        // of the reach).
        const RandomStart& start = TestRowOf(aim_).start;
        const ToolId tool = start.toolCount > 0
                                ? start.tools[static_cast<size_t>(Between(0, start.toolCount - 1))]
                                : ToolId::Select;
        if (auto choice = TakeUp(editor, tool)) return *choice;
        Point p = OnCanvas(editor, Target(editor), 0);
        // A wire begins and ends on a terminal the canvas shows: most parts lie out of the way.
        if (tool == ToolId::Wire && Percent(80))
            if (const auto terminal = ShownTerminal(editor)) p = *terminal;
        e.kind = tool == ToolId::Arrow || tool == ToolId::Pen || tool == ToolId::Select ? SoakEvent::Drag
                                                                                        : SoakEvent::Click;
        e.a = p.x;
        e.b = p.y;
        if (e.kind == SoakEvent::Drag) {
            const Point to = OnCanvas(editor, Near(p, 300), 100);
            e.c = to.x;
            e.d = to.y;
        }
        return e;
    }

    // The choice of `tool` from the radios or the component box, unless it is in hand.
    std::optional<SoakEvent> TakeUp(SoakEditor editor, ToolId tool) {
        if (ContextOf(editor).ToolIs(tool)) return std::nullopt;
        SoakEvent e;
        e.kind = SoakEvent::ChooseTool;
        switch (tool) {
            case ToolId::Select:
                e.a = 1;
                return e;
            case ToolId::Wire:
                e.a = 3;
                return e;
            case ToolId::Place:
                e.a = 4;
                e.b = Between(1, std::max(1, static_cast<int>(PartButtons(editor).size())));
                return e;
            default:
                break;
        }
        const auto [names, scroll] = ToolEntries(editor);
        e.a = 5;  // scrolled to, when its button is out of sight
        for (int i = 1; i <= static_cast<int>(PartButtons(editor).size()); ++i)
            if (names.IsValidIndex(i + scroll) && names[i + scroll] == ToolWord(tool)) {
                e.a = 4;
                e.b = i;
            }
        return e;
    }

    // The board's or household's wire tool is the one chosen.
    static bool WireToolInHand(SoakEditor editor) {
        platform::Window* w = WindowOf(editor);
        Control* radio = w ? w->Find(FaceOf(editor).wireRadio) : nullptr;
        return radio && radio->Checked();
    }

    // A control of the side panel that does something when pressed, as its index in the panel's
    // form; any control when none does.
    int PanelTarget(SoakEditor editor) {
        const std::vector<platform::ControlForm>& forms = PanelControls(editor);
        std::vector<int> live;
        if (platform::Window* w = WindowOf(editor))
            for (size_t i = 0; i < forms.size(); ++i)
                if (Control* c = w->Find(forms[i].name);
                    c && (c->handlers.mouseDown || c->handlers.spin || c->handlers.selected ||
                          c->handlers.doubleClick || c->handlers.click))
                    live.push_back(static_cast<int>(i));
        if (live.empty()) return Between(0, static_cast<int>(forms.size()) - 1);
        return live[static_cast<size_t>(Between(0, static_cast<int>(live.size()) - 1))];
    }

    // A grid node, a component's block, a wire's point or a junction of the board or household,
    // or any pixel.
    Point GridTarget(SoakEditor editor) {
        const auto [w, h] = CanvasSize(editor);
        const GridGeometry grid = GridOf(editor);
        const Scene& scene = *FaceOf(editor).scene;
        const int roll = Between(1, 100);
        if (!scene.components.IsEmpty() && roll <= 25) {
            // A terminal's node: where wires begin and end.
            const int index = Between(1, scene.components.Count());
            std::vector<Point> nodes;
            if (editor == SoakEditor::Board) {
                for (const TerminalSide& side : BoardComponentTerminals(scene.components, index))
                    if (!side.name.empty()) nodes.push_back(side.node);
            } else {
                for (const TerminalPlace& place : HouseComponentTerminals(scene.components, index))
                    if (!place.name.empty()) nodes.push_back(place.node);
            }
            if (!nodes.empty()) {
                const Point p = NodePixel(
                    grid, nodes[static_cast<size_t>(Between(0, static_cast<int>(nodes.size()) - 1))]);
                return Percent(80) ? p : Near(p, 12);
            }
        }
        if (!scene.components.IsEmpty() && roll <= 40) {
            const Component& c = scene.components[Between(1, scene.components.Count())];
            const Point corner = NodePixel(grid, {c.x, c.y});
            // Its terminals lie on the middles of the block's sides and corners; the body between.
            if (Percent(50))
                return {corner.x + kGridCell * Between(0, 2), corner.y + kGridCell * Between(0, 2)};
            return Near({corner.x + kGridCell, corner.y + kGridCell}, 28);
        }
        if (!scene.wires.IsEmpty() && roll <= 60) {
            const Wire& wire = scene.wires[Between(1, scene.wires.Count())];
            if (!wire.path.IsEmpty()) {
                const Point p = NodePixel(grid, wire.path[Between(1, wire.path.Count())]);
                return Percent(70) ? p : Near(p, 14);
            }
        }
        if (!scene.junctions.IsEmpty() && roll <= 68)
            return NodePixel(grid, scene.junctions[Between(1, scene.junctions.Count())].point);
        if (roll <= 92 && grid.columns > 0 && grid.rows > 0)
            return NodePixel(grid, {Between(0, grid.columns), Between(0, grid.rows)});
        return {Between(-40, w + 40), Between(-40, h + 40)};
    }

    // A part that lies on the canvas, where the mouse can reach it, when one of a few picks finds
    // one; parts dragged off the canvas are left to the whole-scene drag.
    int ReachablePart() {
        const auto [w, h] = CanvasSize(SoakEditor::Lab);
        int index = Between(1, LabScene.components.Count());
        for (int tries = 0; tries < 8; ++tries) {
            const Component& c = LabScene.components[index];
            if (c.x > -100 && c.x < w && c.y > -100 && c.y < h) break;
            index = Between(1, LabScene.components.Count());
        }
        return index;
    }

    // A terminal of a part that lies where the canvas shows it, one of those of a few parts picked
    // at random; none when no part shows one.
    std::optional<Point> ShownTerminal(SoakEditor editor) {
        const platform::Rect r = ShownArea(editor);
        const auto shown = [&r](Point p, int margin) {
            return p.x >= r.left - margin && p.x < r.left + r.width + margin && p.y >= r.top - margin &&
                   p.y < r.top + r.height + margin;
        };
        const Scene& scene = *FaceOf(editor).scene;
        std::vector<int> parts;
        for (int i = 1; i <= scene.components.Count(); ++i) {
            const Component& c = scene.components[i];
            const Point corner =
                editor == SoakEditor::Lab ? Point{c.x, c.y} : NodePixel(GridOf(editor), {c.x, c.y});
            if (shown(corner, 150)) parts.push_back(i);
        }
        for (int tries = 0; tries < 4 && !parts.empty(); ++tries) {
            const int index = parts[static_cast<size_t>(Between(0, static_cast<int>(parts.size()) - 1))];
            std::vector<Point> points;
            if (editor == SoakEditor::Lab) {
                if (const auto p = TerminalPoint(index)) points.push_back(*p);
            } else if (editor == SoakEditor::Board) {
                for (const TerminalSide& side : BoardComponentTerminals(scene.components, index))
                    if (!side.name.empty()) points.push_back(NodePixel(GridOf(editor), side.node));
            } else {
                for (const TerminalPlace& place : HouseComponentTerminals(scene.components, index))
                    if (!place.name.empty()) points.push_back(NodePixel(GridOf(editor), place.node));
            }
            std::erase_if(points, [&shown](Point p) { return !shown(p, 0); });
            if (!points.empty())
                return points[static_cast<size_t>(Between(0, static_cast<int>(points.size()) - 1))];
        }
        return std::nullopt;
    }

    std::optional<Point> TerminalPoint() { return TerminalPoint(ReachablePart()); }

    std::optional<Point> TerminalPoint(int index) {
        const Component& c = LabScene.components[index];
        for (int tries = 0; tries < 120; ++tries) {
            const int x = c.x + Between(-15, 160), y = c.y + Between(-30, 140);
            std::string terminal;
            int tx = 0, ty = 0;
            if (LabTerminalAtPoint(index, x, y, terminal, tx, ty))
                return Percent(70) ? Point{tx, ty} : Point{x, y};
        }
        return std::nullopt;
    }

    // The steps the home editor has refused at the limit the start aims at.
    int64_t Refused() const {
        return ContextOf(home_).refusals[static_cast<size_t>(TestRowOf(aim_).start.refusedAt)];
    }

    std::mt19937 rng_;
    SceneLimit aim_;
    SoakEditor home_;  // the editor whose scene lies near the limit aimed at
    int64_t refusedBefore_;
};

}  // namespace

std::optional<SoakFailure> LabSoak::RunRandom(uint32_t seed, SoakStart start, int count,
                                              std::vector<SoakEvent>& done) {
    Begin(start);
    Chooser choose(seed, aim, home);
    done.clear();
    auto step = [&](const SoakEvent& e) -> std::optional<SoakFailure> {
        done.push_back(e);
        if (auto what = Step(static_cast<int>(done.size()), e))
            return SoakFailure{static_cast<int>(done.size()), *what};
        return std::nullopt;
    };
    // A comparison the driver asks for, and whether the canvas was compared as asked.
    auto look = [&]() -> std::optional<SoakFailure> {
        ++looksAsked;
        return step({SoakEvent::Look, 0, 0, 0, 0});
    };
    if (start == SoakStart::Generated) {
        // Parts placed from the component box, then wired terminal to terminal.
        const int parts = choose.Between(2, 8);
        for (int i = 0; i < parts; ++i) {
            const int button = choose.Between(1, std::max(1, static_cast<int>(PartButtons(shown_).size())));
            if (auto f = step({SoakEvent::ChooseTool, 4, button, 0, 0})) return f;
            if (auto f = step({SoakEvent::Click, choose.Between(20, 700), choose.Between(20, 420), 0, 0}))
                return f;
        }
        if (auto f = step({SoakEvent::ChooseTool, 3, 0, 0, 0})) return f;
        for (int i = 0; i < parts * 2; ++i) {
            const Point from = choose.OnCanvas(shown_, choose.Target(shown_), 0),
                        to = choose.OnCanvas(shown_, choose.Target(shown_), 0);
            if (auto f = step({SoakEvent::Click, from.x, from.y, 0, 0})) return f;
            if (auto f = step({SoakEvent::Hover, (from.x + to.x) / 2, (from.y + to.y) / 2, 0, 0})) return f;
            if (auto f = step({SoakEvent::Click, to.x, to.y, 0, 0})) return f;
        }
    }
    // Every lookEvery events the canvas is compared with a whole redraw, and in the first drag
    // after; the Looks are the driver's own and not counted among the events. So is the Look after
    // each change of the window in front.
    bool dragLookDue = false;
    // A paste of about a megabyte and one of five into an open annotation box (forcePastes): from
    // a third and two thirds of the run on, the events take up the annotation tool, open a box
    // and paste, within a few tries (a scene at a limit may open none).
    struct ForcedPaste {
        SoakClipboard kind;
        int from;
        int triesLeft;
        int stepsBackLeft;  // undos to make room, beside the tries
    } forced[] = {{Megabyte, count / 3, forcePastes ? 12 : 0, 60},
                  {FiveMegabytes, 2 * count / 3, forcePastes ? 12 : 0, 60}};
    for (int events = static_cast<int>(done.size()); events < count; ++events) {
        const SoakEditor editor = WindowOf(shown_) ? shown_ : SoakEditor::Lab;
        ForcedPaste* paste = nullptr;
        for (ForcedPaste& p : forced)
            if (!paste && p.triesLeft > 0 && events >= p.from) paste = &p;
        SoakEvent e =
            paste ? choose.TowardPaste(editor, paste->kind, paste->stepsBackLeft > 0) : choose.Next(editor);
        if (paste && e.kind == SoakEvent::Key)
            paste->triesLeft = 0;
        else if (paste && e.kind == SoakEvent::Toolbar && e.a == kUndoButton && paste->stepsBackLeft > 0)
            --paste->stepsBackLeft;
        else if (paste)
            --paste->triesLeft;
        if (e.kind == SoakEvent::Drag && dragLookDue) {
            e.kind = SoakEvent::DragLook;
            dragLookDue = false;
        }
        if (e.kind == SoakEvent::DragLook) looksAsked += 2;
        const WindowShape was = ShapeOf(editor);
        if (auto f = step(e)) return f;
        if (ShapeOf(WindowOf(shown_) ? shown_ : SoakEditor::Lab) != was) {
            ++windowLooks;
            if (auto f = look()) return f;
        }
        if (lookEvery > 0 && (events + 1) % lookEvery == 0) {
            if (auto f = look()) return f;
            dragLookDue = true;
        }
    }
    return std::nullopt;
}
