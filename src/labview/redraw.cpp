#include "labview/redraw.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "analysis/lab_results.h"
#include "drawing/drawn_items.h"
#include "drawing/primitives.h"
#include "labview/lab_components.h"
#include "labview/lab_controls.h"
#include "labview/lab_multimeter.h"
#include "labview/lab_overlays.h"
#include "labview/lab_port.h"
#include "labview/lab_view_record.h"
#include "labview/lab_view_state.h"
#include "labview/pictures.h"
#include "labview/powered_clock.h"
#include "labview/prompt_mask.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/scene.h"
#include "platform/canvas/clip_reach.h"
#include "platform/canvas/kept_picture.h"
#include "platform/list.h"
#include "platform/window.h"

namespace {

int FirstOfKind(LabKind kind) {
    for (int i = 1; i <= LabScene.components.Count(); ++i)
        if (LabKindOf(LabScene.components[i]) == kind) return i;
    return 0;
}

// The same from the looks of a redraw, which hold every component's kind.
int FirstOfKind(const std::vector<ComponentLook>& looks, LabKind kind) {
    for (size_t i = 0; i < looks.size(); ++i)
        if (looks[i].kind == kind) return static_cast<int>(i) + 1;
    return 0;
}

void ComposeReadingTexts() {
    for (int n = 1; n <= 2; ++n) {
        if ((n == 1 ? DialWindow1Open : DialWindow2Open) != 1) continue;
        std::string& text = n == 1 ? DialReadingText1 : DialReadingText2;
        std::string& name = n == 1 ? DialReadingName1 : DialReadingName2;
        int m = DialMeterIndex(n);
        text = m ? MeterReadingText(LabScene.components[m]) : std::string();
        name = m ? LabScene.components[m].name : std::string();
    }
    if (MultimeterWindowOpen == 1) {
        int m = FirstOfKind(kKindMultimeter);
        MultimeterReadingText = m ? MeterReadingText(LabScene.components[m]) : std::string();
    }
}

void SetUpCanvas(platform::Canvas& canvas, const LabDisplay& display) {
    canvas.Clear(0x00FFFFFF);
    canvas.SetFont(CanvasFontOf(display.labelFont));
    canvas.SetTextColour(0);
    canvas.SetPen(platform::PenSolid, 1, 0);
    canvas.SetBrush(platform::BrushNone);
}

// Every pixel a wire's drawing may touch: its line with the pen's reach and its free ends' marks.
LabBox WireBox(const Wire& w, int thickness) {
    LabBox b;
    if (w.path.IsEmpty()) return b;  // a probe joint: the pens show it
    LabWireReach(w, thickness, b.left, b.top, b.right, b.bottom);
    ++b.right, ++b.bottom;
    return b;
}

// Every pixel a line of the lab's wire width from a to b may touch, with its free ends' marks.
LabBox PieceBox(const Point& a, const Point& b, int thickness) {
    const int64_t reach = int64_t{thickness} + 8;
    return {std::min<int64_t>(a.x, b.x) - reach, std::min<int64_t>(a.y, b.y) - reach,
            std::max<int64_t>(a.x, b.x) + reach + 1, std::max<int64_t>(a.y, b.y) + reach + 1};
}

// The pieces of a wire, each as the pair of its points (a single point as a piece of its own).
std::vector<std::pair<Point, Point>> WirePieces(const Wire& w) {
    std::vector<std::pair<Point, Point>> pieces;
    if (w.path.Count() == 1) pieces.emplace_back(w.path[1], w.path[1]);
    for (int i = 1; i < w.path.Count(); ++i) pieces.emplace_back(w.path[i], w.path[i + 1]);
    return pieces;
}

// Every pixel that can differ between the drawings of a wire before and after a change, as
// boxes appended to `out`: the pieces one has and the other has not (a part dragged moves the
// ends of its wires, and the rest of a long wire stays as it was), or all of both when the
// colour or a free end changed.
void WireChangeBoxes(const Wire& before, const Wire& after, int thickness, std::vector<LabBox>& out) {
    const bool all = before.colour != after.colour || before.endA.empty() != after.endA.empty() ||
                     before.endB.empty() != after.endB.empty();
    const auto was = WirePieces(before), is = WirePieces(after);
    auto add = [&](const std::pair<Point, Point>& piece, const std::vector<std::pair<Point, Point>>& other) {
        if (!all && std::find(other.begin(), other.end(), piece) != other.end()) return;
        out.push_back(PieceBox(piece.first, piece.second, thickness));
    };
    for (const auto& piece : was) add(piece, is);
    for (const auto& piece : is) add(piece, was);
}

// The wires and drawings the last redraw drew, with the box of each wire: compared where they
// stand. A whole redraw copies them; a step copies only the wires it changed (a lab's wires are
// many).
struct DrawnLists {
    List<Wire> wires;
    std::vector<LabBox> wireBoxes;
    KeptDrawnItems items;
    bool SameDrawings() const { return items.SameBut(LabDrawnItems(), {}); }
    // The wires that differ from those drawn, with the boxes where their drawings differ; false
    // when their number differs.
    bool WireChanges(int thickness, std::vector<int>& changed, std::vector<LabBox>& damage) const {
        if (wires.Count() != LabScene.wires.Count()) return false;
        for (int i = 1; i <= wires.Count(); ++i) {
            if (wires[i] == LabScene.wires[i]) continue;
            changed.push_back(i);
            WireChangeBoxes(wires[i], LabScene.wires[i], thickness, damage);
        }
        return true;
    }
    void Keep(int thickness) {
        wires = LabScene.wires;
        wireBoxes.clear();
        wireBoxes.reserve(static_cast<size_t>(wires.Count()));
        for (const Wire& w : wires) wireBoxes.push_back(WireBox(w, thickness));
        items.Keep(LabDrawnItems());
    }
    void KeepWires(const std::vector<int>& changed, int thickness) {
        for (int i : changed) {
            wires[i] = LabScene.wires[i];
            wireBoxes[static_cast<size_t>(i) - 1] = WireBox(wires[i], thickness);
        }
    }
};

// Where a component's drawing and its label's may reach, as LabComponentBox and
// LabComponentLabelBox give them for its look.
struct LookBoxes {
    LabBox body, label;
};
LookBoxes LookBoxesOf(const ComponentLook& look, const LabDisplay& display) {
    return {LabComponentBox(look), LabComponentLabelBox(look, display)};
}

// Where the flames of a shorted source stand, as DrawSourceFlames puts them.
std::vector<LabBox> FlameBoxes(const LabDisplay& display) {
    std::vector<LabBox> out;
    if (display.switches[DisplaySwitch::ShortCircuitWarning] != 0 || FlamePicture.IsEmpty()) return out;
    for (const Component& c : LabScene.components) {
        if (c.results.SourceShorted != 1 || LabKindOf(c) != kKindSource) continue;
        for (const Point& p : SourceTerminalOffsets(c)) {
            const int64_t x = CanvasCoordinate(int64_t{c.x} + p.x - 17),
                          y = CanvasCoordinate(int64_t{c.y} + p.y - 50);
            out.push_back({x, y, x + FlamePicture.Width(), y + FlamePicture.Height()});
        }
        break;
    }
    return out;
}

// The lab as the last redraw left it on the back canvas.
struct DrawnLab {
    const platform::Canvas* canvas = nullptr;
    uint64_t revision = 0;
    int width = 0, height = 0;
    LabViewRecord view;  // what it was drawn from
    DrawnLists lists;
    std::vector<ComponentLook> looks;
    std::vector<ComponentLook> spare;  // the looks before, whose storage the next redraw reuses
    std::vector<LookBoxes> boxes;      // of `looks`, once a step has needed them
    std::vector<LabBox> flames;
    ClockOverPicture clock;  // drawn over the picture, the picture's pixels under it kept
    // How far each of `looks` reaches right and down, as the last redraw measured it on `canvas` at
    // `ratio` with `view.display`: a running lab's tick changes few looks, and measuring a label is
    // costly.
    struct Reach {
        LabBox picture, label, written;
        bool measured = false;  // `written`: the label as drawn, measured only when needed
    };
    std::vector<Reach> reach;
    bool reachMeasured = false;  // by this redraw: one that holds the extent leaves `reach` behind
    double ratio = 0;
    bool drawing = false;  // a redraw is under way (a scroll of the canvas may come in its midst)
    // While a drag shows a layer over the lab: the lab drawn without it, and which layer it is.
    platform::KeptPicture picture;
    DraggedLayer dragged;
    // Where the canvas holds the lab: the part its window showed at the last whole redraw, or at
    // the last step that drew what a scroll uncovered; empty: all of it.
    LabBox drawnPart;
};

DrawnLab& Drawn() {
    static DrawnLab drawn;
    return drawn;
}

// Clears the canvas (within its clip) and draws the components `drawn(i)` says, their pictures
// foreseen (platform::Canvas::ForeseePictures), each with the box of all the component draws: a
// stack of parts costs what shows of it, and a part the later pictures hide whole is not drawn.
// Should a picture not be drawn as foreseen, they are drawn again without.
template <typename Drawn>
void DrawLabComponents(platform::Canvas& canvas, const std::vector<ComponentLook>& looks,
                       const LabDisplay& display, Drawn drawn) {
    std::vector<platform::ForeseenPicture> pictures;
    std::vector<int> pictureOf(looks.size(), -1);
    for (size_t i = 0; i < looks.size(); ++i) {
        platform::ForeseenPicture p;
        if (drawn(i))
            p.picture = LabComponentPicture(static_cast<int>(i) + 1, looks[i].kind, display, p.x, p.y);
        if (!p.picture) continue;
        const LabBox body = LabComponentBox(looks[i]);
        p.drawing = HeldCanvasBox(body.left, body.top, body.right, body.bottom);
        pictureOf[i] = static_cast<int>(pictures.size());
        pictures.push_back(p);
    }
    for (bool foresee : {true, false}) {
        SetUpCanvas(canvas, display);
        DrawZeroModeMark(canvas, display);
        platform::Canvas& parts = LabBackCanvasRef();
        if (foresee) parts.ForeseePictures(pictures);
        for (size_t i = 0; i < looks.size(); ++i)
            if (drawn(i) &&
                !(foresee && pictureOf[i] >= 0 && parts.ForeseenHidden(static_cast<size_t>(pictureOf[i]))))
                DrawLabComponent(static_cast<int>(i) + 1, looks[i].kind, display);
        if (parts.EndForeseenPictures()) return;
    }
}

void DrawWholeLab(platform::Canvas& canvas, const std::vector<ComponentLook>& looks,
                  const LabViewRecord& view, const DraggedLayer& dragged) {
    const LabDisplay& display = view.display;
    DrawLabComponents(canvas, looks, display, [](size_t) { return true; });
    DrawSourceFlames(canvas, display);
    DrawLabWires(canvas, display);
    for (size_t i = 0; i < looks.size(); ++i)
        DrawLabComponentLabel(static_cast<int>(i) + 1, looks[i].kind, display);
    // The first multimeter, not LabMultimeter: an index left stale by an edit must not reach
    // past the list.
    if (const int m = view.leads.multimeter)
        DrawLabMultimeterLeads(canvas, LabScene.components[m], view.leads, display);
    const DrawnItems items = LabDrawnItems();
    for (const DrawnKind kind : {DrawnKind::Annotation, DrawnKind::Arrow, DrawnKind::PenDrawing})
        DrawDrawnKind(canvas, items, kind, dragged);
    // Over a dragged layer: the kept picture draws them over it.
    if (dragged.Any()) return;
    DrawLabItemsInProgress(canvas, view.drafts, display);
}

// The multimeter's two probe pens as DrawLabMultimeterLeads places their pictures.
std::vector<LabBox> ProbePenBoxes(const Component& m) {
    std::vector<LabBox> boxes;
    const Point pens[2] = {{CanvasCoordinate(m.aux1), CanvasCoordinate(int64_t{m.aux2} - 80)},
                           {CanvasCoordinate(int64_t{m.aux3} - 80), CanvasCoordinate(int64_t{m.aux4} - 80)}};
    for (int i = 1; i <= 2 && i <= ProbePenPictures.Count(); ++i) {
        const platform::Picture& pen = ProbePenPictures[i];
        const Point& at = pens[i - 1];
        boxes.push_back({at.x, at.y, int64_t{at.x} + pen.Width(), int64_t{at.y} + pen.Height()});
    }
    return boxes;
}

LabBox ProbePensBox(const Component& m) {
    LabBox box;
    for (const LabBox& b : ProbePenBoxes(m)) box = UniteBoxes(box, b);
    return box;
}

// Every pixel the multimeter's leads and probes may touch, a box for each piece of a lead and
// each probe: a lead is long and winding, and its box as a whole would meet most damage.
std::vector<LabBox> LeadsBoxes(const Component& m, const LabViewRecord& view) {
    std::vector<LabBox> boxes;
    for (int lead : {1, 2}) {
        const List<Point> points = LabMultimeterLeadPoints(m, lead, view.leads);
        for (int i = 1; i < points.Count(); ++i)
            boxes.push_back(
                PieceBox(points[i], points[i + 1], view.display.switches[DisplaySwitch::WireThickness]));
    }
    for (const LabBox& b : ProbePenBoxes(m)) boxes.push_back(b);
    return boxes;
}

// The lab's front canvas scrolls over at least this much, so that a window that shows less of
// the lab than the one it was made in (a larger scale, a smaller screen) still reaches every
// part. Held so that a file whose items lie far out cannot ask for rasters of gigabytes.
constexpr int64_t kMostScrolledWidth = 4096, kMostScrolledHeight = 3072;

// How far right and down the lab holds something a user grabs or reads: every component's picture
// and label, the multimeter's probe pens, every wire, annotation, arrow and pen stroke. A label
// is measured as it is written on `canvas`.
std::pair<int, int> SceneExtent(platform::Canvas& canvas, const std::vector<ComponentLook>& looks,
                                const LabDisplay& display) {
    int64_t right = 0, bottom = 0;
    auto take = [&](int64_t x, int64_t y) {
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    };
    // A look as the last redraw had it reaches where it reached then.
    DrawnLab& drawn = Drawn();
    const bool kept = drawn.canvas == &canvas && drawn.ratio == canvas.PixelRatio() &&
                      drawn.view.display == display && drawn.reach.size() == drawn.looks.size();
    std::vector<DrawnLab::Reach> reach(looks.size());
    for (size_t i = 0; i < looks.size(); ++i) {
        if (kept && i < drawn.looks.size() && drawn.looks[i] == looks[i])
            reach[i] = drawn.reach[i];
        else
            reach[i] = {LabComponentPictureBox(looks[i]), LabComponentLabelBox(looks[i], display), {}, false};
        take(reach[i].picture.right, reach[i].picture.bottom);
    }
    if (const int m = FirstOfKind(looks, kKindMultimeter)) {
        const LabBox b = ProbePensBox(LabScene.components[m]);
        take(b.right, b.bottom);
    }
    const int width = display.switches[DisplaySwitch::WireThickness];
    for (const Wire& w : LabScene.wires)
        for (const Point& p : w.path) take(int64_t{p.x} + width, int64_t{p.y} + width);
    for (const Annotation& a : LabScene.annotations)
        take(int64_t{a.left} + a.width, int64_t{a.top} + a.height);
    for (const Arrow& a : LabScene.arrows) {
        const int64_t reach = std::max(a.headLength, a.shaftWidth);
        take(std::max<int64_t>(a.startX, int64_t{a.startX} + a.dx) + reach,
             std::max<int64_t>(a.startY, int64_t{a.startY} + a.dy) + reach);
    }
    for (const PenDrawing& d : LabScene.penDrawings)
        for (const PenStroke& s : d.strokes)
            for (const Point& p : s.points) take(int64_t{p.x} + s.width, int64_t{p.y} + s.width);
    // Labels last: only one whose widest reach passes what is taken already is measured.
    for (size_t i = 0; i < looks.size(); ++i) {
        DrawnLab::Reach& r = reach[i];
        if (r.label.IsEmpty() || (r.label.right <= right && r.label.bottom <= bottom)) continue;
        if (!r.measured) r.written = LabComponentLabelDrawnBox(canvas, looks[i], display);
        r.measured = true;
        if (!r.written.IsEmpty()) take(r.written.right, r.written.bottom);
    }
    drawn.reach = std::move(reach);
    drawn.reachMeasured = true;
    return {static_cast<int>(std::min(right, kMostScrolledWidth)),
            static_cast<int>(std::min(bottom, kMostScrolledHeight))};
}

// The front canvas takes the lab's extent, and the back one, drawn in its place, the front's size.
// While a layer is dragged the extent stays as it was (`holdExtent`): a canvas resized at each move
// would be drawn whole at each move, and the view cannot scroll to what lies past it until the
// release, whose redraw takes the extent.
void FitCanvasesToScene(platform::Canvas& back, const std::vector<ComponentLook>& looks,
                        const LabDisplay& display, bool holdExtent) {
    if (!LabFrontCanvas || LabFrontCanvas == &back) return;
    if (!holdExtent) {
        const auto [width, height] = SceneExtent(back, looks, display);
        LabViewPort.setCanvasExtent(width, height);
    }
    if (back.Width() == LabFrontCanvas->Width() && back.Height() == LabFrontCanvas->Height()) return;
    // The whole redraw to come draws every pixel shown: what the back held at the size before goes
    // now, not after it was copied into the new raster. Shown from now on, the front lets go of the
    // pixels it kept from the back at the size before, so that the redraw draws into that raster
    // rather than a second one.
    back.ResizeBlank(LabFrontCanvas->Width(), LabFrontCanvas->Height());
    LabFrontCanvas->Show(back);
}

// The part of the canvas the window shows (a lab larger than its view is scrolled over); all of it
// without a window.
platform::CanvasBox ShownPart() {
    const platform::Rect r = LabViewPort.shownCanvasArea();
    if (r.width <= 0 || r.height <= 0) return {};
    return {r.left, r.top, r.left + r.width, r.top + r.height};
}

// Set while a drawing must hold the whole canvas (a picture saved of it).
bool g_wholeCanvas = false;

// The part of the canvas a whole redraw draws: the part the window shows, so that a lab spread
// over the largest canvas costs a redraw what its view holds; empty for all of it (no window, the
// window shows all, or the whole canvas asked for).
LabBox PartToDraw(const platform::Canvas& canvas) {
    const platform::CanvasBox shown = ShownPart();
    const LabBox part{shown.left, shown.top, shown.right, shown.bottom};
    if (g_wholeCanvas || part.IsEmpty() ||
        (part.left <= 0 && part.top <= 0 && part.right >= canvas.Width() && part.bottom >= canvas.Height()))
        return {};
    return part;
}

// Whether the canvas holds the lab within `shown`, where it holds it within `drawnPart` (empty: all).
bool Holds(const LabBox& drawnPart, const platform::CanvasBox& shown) {
    return drawnPart.IsEmpty() || shown.right <= shown.left || shown.bottom <= shown.top ||
           (shown.left >= drawnPart.left && shown.top >= drawnPart.top && shown.right <= drawnPart.right &&
            shown.bottom <= drawnPart.bottom);
}

// The boxes of `shown` outside `drawnPart`, appended to `out`: what scrolling uncovered.
void AddUncovered(const LabBox& drawnPart, const LabBox& shown, std::vector<LabBox>& out) {
    if (shown.top < drawnPart.top)
        out.push_back({shown.left, shown.top, shown.right, std::min(shown.bottom, drawnPart.top)});
    if (shown.bottom > drawnPart.bottom)
        out.push_back({shown.left, std::max(shown.top, drawnPart.bottom), shown.right, shown.bottom});
    const int64_t top = std::max(shown.top, drawnPart.top), bottom = std::min(shown.bottom, drawnPart.bottom);
    if (top >= bottom) return;
    if (shown.left < drawnPart.left)
        out.push_back({shown.left, top, std::min(shown.right, drawnPart.left), bottom});
    if (shown.right > drawnPart.right)
        out.push_back({std::max(shown.left, drawnPart.right), top, shown.right, bottom});
}

// Draws again everything that meets the boxes, once, clipped to all of them together: the canvas
// then holds there what a whole redraw would give. A wire that crosses many boxes (a reading that
// changes all over a lab) is drawn once, not once for every box it meets. At a ratio where a box's
// edge falls inside a device pixel the clip takes that pixel whole, and what is drawn is what meets
// the canvas pixels it covers (the box's clip reach), so that the pixel gets all a whole redraw
// draws into it.
void DrawLabBoxes(platform::Canvas& canvas, const std::vector<LabBox>& boxes,
                  const std::vector<ComponentLook>& looks, const LabViewRecord& view,
                  const std::vector<LookBoxes>& lookBoxes, const std::vector<LabBox>& wireBoxes,
                  const DraggedLayer& dragged = {}) {
    const LabDisplay& display = view.display;
    std::vector<platform::CanvasBox> clip;
    std::vector<LabBox> reach;
    clip.reserve(boxes.size());
    reach.reserve(boxes.size());
    LabBox all;
    for (const LabBox& box : boxes) {
        clip.push_back({static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.right),
                        static_cast<int>(box.bottom)});
        const platform::CanvasBox r = platform::ClipReach(canvas, clip.back());
        reach.push_back({r.left, r.top, r.right, r.bottom});
        all = UniteBoxes(all, reach.back());
    }
    auto meetsAny = [&reach, &all](const LabBox& b) {
        if (!b.Meets(all)) return false;
        for (const LabBox& box : reach)
            if (b.Meets(box)) return true;
        return false;
    };
    canvas.SetClipBoxes(clip);
    DrawLabComponents(canvas, looks, display, [&](size_t i) { return meetsAny(lookBoxes[i].body); });
    DrawSourceFlames(canvas, display);
    // A wire whose box meets the damage is drawn when one of its pieces does: the box of a long
    // wire with bends takes in much it does not cross.
    auto pieceMeetsAny = [&meetsAny,
                          width = display.switches[DisplaySwitch::WireThickness]](const List<Point>& path) {
        if (path.Count() == 1) return meetsAny(PieceBox(path[1], path[1], width));
        for (int k = 1; k < path.Count(); ++k)
            if (meetsAny(PieceBox(path[k], path[k + 1], width))) return true;
        return false;
    };
    for (int i = 1; i <= LabScene.wires.Count(); ++i)
        if (meetsAny(wireBoxes[static_cast<size_t>(i) - 1]) && pieceMeetsAny(LabScene.wires[i].path))
            DrawLabWire(canvas, LabScene.wires[i], display);
    for (size_t i = 0; i < looks.size(); ++i)
        if (meetsAny(lookBoxes[i].label))
            DrawLabComponentLabel(static_cast<int>(i) + 1, looks[i].kind, display);
    if (const int multimeter = view.leads.multimeter)
        for (const LabBox& box : LeadsBoxes(LabScene.components[multimeter], view))
            if (meetsAny(box)) {
                DrawLabMultimeterLeads(canvas, LabScene.components[multimeter], view.leads, display);
                break;
            }
    const DrawnItems items = LabDrawnItems();
    for (const DrawnKind kind : {DrawnKind::Annotation, DrawnKind::Arrow, DrawnKind::PenDrawing})
        DrawDrawnKind(canvas, items, kind, dragged);
    // Over a dragged layer: the kept picture draws them over it.
    if (!dragged.Any()) DrawLabItemsInProgress(canvas, view.drafts, display);
    canvas.ClearClip();
}

// Boxes that overlap so much that drawing them as one costs no more are joined (in passes over
// the list until none joins: a box taken in may let its new box take in others).
void JoinBoxes(std::vector<LabBox>& boxes) {
    auto area = [](const LabBox& b) { return (b.right - b.left) * (b.bottom - b.top); };
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size();) {
                const LabBox both = UniteBoxes(boxes[i], boxes[j]);
                if (area(both) > area(boxes[i]) + area(boxes[j])) {
                    ++j;
                    continue;
                }
                boxes[i] = both;
                boxes[j] = boxes.back();
                boxes.pop_back();
                joined = true;
            }
    }
}

// Draws again only what changed since the last redraw, when nothing but the looks of components
// (a reading, a lamp, a slider, a part's place) and the wires' courses changed and nothing else
// drew on the canvas; false when the whole lab must be drawn.
bool RedrawChangedParts(platform::Canvas& canvas, DrawnLab& drawn, std::vector<ComponentLook>& looks,
                        const LabViewRecord& view, const LabClockLooks& clock, std::vector<LabBox>& flames,
                        std::vector<LookBoxes>& lookBoxes) {
    // While a drag shows a layer over the lab, and when it ends (its items go back among the
    // others), the lab is drawn whole.
    if (drawn.dragged.Any() || LabGrabbedItem().Any() || drawn.canvas != &canvas ||
        drawn.revision != canvas.Revision() || drawn.width != canvas.Width() ||
        drawn.height != canvas.Height() || drawn.looks.size() != looks.size() || !(drawn.view == view) ||
        !drawn.lists.SameDrawings())
        return false;
    std::vector<int> changedWires;
    std::vector<LabBox> damage;
    if (!drawn.lists.WireChanges(view.display.switches[DisplaySwitch::WireThickness], changedWires, damage))
        return false;
    const LabBox whole{0, 0, canvas.Width(), canvas.Height()};
    // The boxes of the looks drawn last, found once after a whole redraw.
    if (drawn.boxes.size() != drawn.looks.size()) {
        drawn.boxes.clear();
        for (const ComponentLook& look : drawn.looks) drawn.boxes.push_back(LookBoxesOf(look, view.display));
    }
    lookBoxes.resize(looks.size());
    for (size_t i = 0; i < looks.size(); ++i) {
        const ComponentLook &before = drawn.looks[i], &after = looks[i];
        if (before == after) {
            lookBoxes[i] = drawn.boxes[i];
            continue;
        }
        lookBoxes[i] = LookBoxesOf(after, view.display);
        if (before.rest == after.rest) {
            LookChangeBoxes(before, after, damage);
            continue;
        }
        // The leads follow the first multimeter's record.
        if (after.kind == kKindMultimeter || before.kind == kKindMultimeter) return false;
        damage.push_back(drawn.boxes[i].body);
        damage.push_back(drawn.boxes[i].label);
        damage.push_back(lookBoxes[i].body);
        damage.push_back(lookBoxes[i].label);
    }
    if (flames != drawn.flames) {
        damage.insert(damage.end(), drawn.flames.begin(), drawn.flames.end());
        damage.insert(damage.end(), flames.begin(), flames.end());
    }
    // A view scrolled past the part the canvas holds: what it uncovered is drawn with the rest, and
    // from now on the canvas holds the view.
    const platform::CanvasBox shown = ShownPart();
    const bool uncovered = !Holds(drawn.drawnPart, shown);
    if (uncovered) AddUncovered(drawn.drawnPart, {shown.left, shown.top, shown.right, shown.bottom}, damage);
    // Only where the canvas holds the lab (after the step, the view where it uncovered some): what
    // lies outside is drawn when a view comes to show it.
    LabBox held = uncovered ? LabBox{shown.left, shown.top, shown.right, shown.bottom} : drawn.drawnPart;
    if (held.IsEmpty()) held = whole;
    held = {std::max(held.left, whole.left), std::max(held.top, whole.top), std::min(held.right, whole.right),
            std::min(held.bottom, whole.bottom)};
    std::vector<LabBox> boxes;
    for (LabBox b : damage) {
        b = {std::max(b.left, held.left), std::max(b.top, held.top), std::min(b.right, held.right),
             std::min(b.bottom, held.bottom)};
        if (!b.IsEmpty()) boxes.push_back(b);
    }
    JoinBoxes(boxes);
    // Past a share of what the canvas holds, drawing it whole costs less.
    int64_t area = 0;
    for (const LabBox& b : boxes) area += (b.right - b.left) * (b.bottom - b.top);
    if (area * 2 > (held.right - held.left) * (held.bottom - held.top) || boxes.size() > 64) return false;
    drawn.lists.KeepWires(changedWires, view.display.switches[DisplaySwitch::WireThickness]);
    drawn.clock.TakeOff(canvas, clock, boxes);
    if (!boxes.empty()) DrawLabBoxes(canvas, boxes, looks, view, lookBoxes, drawn.lists.wireBoxes);
    if (uncovered) drawn.drawnPart = {shown.left, shown.top, shown.right, shown.bottom};
    ++LabPartialRedraws;
    return true;
}

// A step of a drag that changed nothing but the place of the dragged layer's item since the lab
// was drawn: the layer composed over the kept picture of the rest, where it was and where it is.
bool ComposeDraggedLayer(platform::Canvas& canvas, DrawnLab& drawn, const std::vector<ComponentLook>& looks,
                         const LabViewRecord& view, const LabClockLooks& clock,
                         const std::vector<LabBox>& flames, const DraggedItemLooks& dragged) {
    // The clock lies over the layer, drawn by the kept picture as it was kept: a tick draws anew.
    if (!dragged.layer.Any() || !(drawn.dragged == dragged.layer) || drawn.looks != looks ||
        !(drawn.view == view) || !(drawn.clock.Drawn() == clock) || drawn.flames != flames ||
        !(drawn.lists.wires == LabScene.wires) || !drawn.lists.items.SameBut(dragged.items, dragged.layer))
        return false;
    return drawn.picture.Move(canvas, MovingDraggedItem(canvas, dragged), ShownPart());
}

void WritePromptIfDifferent(const std::string& text) {
    if (LabViewPort.promptText() != text) LabViewPort.setPromptText(text);
}

}  // namespace

int DialMeterIndex(int window) {
    const std::string& name = window == 1 ? DialMeterName1 : DialMeterName2;
    if (name.empty()) return 0;
    for (int i = 1; i <= LabScene.components.Count(); ++i)
        if (LabScene.components[i].name == name && IsDialMeterKind(LabKindOf(LabScene.components[i])))
            return i;
    return 0;
}

void ForgetLabDrawing() {
    Drawn() = DrawnLab();
}

namespace {

// The whole lab, drawn on the back canvas and shown on the front one: the lab window's drawing
// (BindLabDrawing), which RedrawLabWindow asks for. `readings` as RedrawLabWindow's.
void RedrawLab(int readings) {
    if (readings == 1) ComposeReadingTexts();

    platform::Canvas& canvas = LabBackCanvasRef();
    DrawnLab& drawn = Drawn();
    drawn.drawing = true;
    // The looks are made in the storage of those before the last (their texts' too); a component's
    // kind is the one it had at the last redraw while its kind text is the same.
    LabDisplay display = LabDisplayNow();
    std::vector<ComponentLook> looks = std::move(drawn.spare);
    const size_t count = static_cast<size_t>(LabScene.components.Count());
    // The storage of a far larger lab before (a file of ten thousand parts replaced by a small
    // one) goes rather than passing from redraw to redraw.
    if (StorageFarBeyond(looks.capacity(), count)) looks = {};
    looks.resize(count);
    for (size_t i = 0; i < looks.size(); ++i) {
        const Component& c = LabScene.components[static_cast<int>(i) + 1];
        const bool known = i < drawn.looks.size() && drawn.looks[i].rest.kind == c.kind;
        LookInto(c, known ? drawn.looks[i].kind : LabKindOf(c), display, looks[i]);
    }
    // Once moved, the grabbed item is a layer moved over a kept picture until the release, back at
    // its place too.
    const DraggedLayer grabbed = LabGrabbedItem();
    const DraggedLayer dragged =
        grabbed.Any() && (LabGesture.dragChanged == 1 || drawn.dragged == grabbed) ? grabbed : DraggedLayer{};
    FitCanvasesToScene(canvas, looks, display, dragged.Any());
    // Read after the canvas took its size: the clock stands in the corner of the view it leaves.
    LabViewRecord view = LabViewNow(std::move(display), FirstOfKind(looks, kKindMultimeter));
    const LabClockLooks clock = LabClockNow();
    std::vector<LabBox> flames = FlameBoxes(view.display);
    std::vector<LookBoxes> lookBoxes;
    const DraggedItemLooks draggedLooks = LabDraggedItemLooks(dragged, view.display);
    // The pixels under the clock drawn last are still the picture's while the canvas is as that
    // redraw left it.
    if (drawn.canvas != &canvas || drawn.revision != canvas.Revision() || drawn.width != canvas.Width() ||
        drawn.height != canvas.Height())
        drawn.clock.Forget();
    if (ComposeDraggedLayer(canvas, drawn, looks, view, clock, flames, draggedLooks)) {
        // The lists stay those of the whole drawing, the dragged item where it was then.
    } else if (RedrawChangedParts(canvas, drawn, looks, view, clock, flames, lookBoxes)) {
        drawn.boxes = std::move(lookBoxes);
    } else {
        drawn.clock.Forget();
        drawn.lists.Keep(view.display.switches[DisplaySwitch::WireThickness]);
        drawn.drawnPart = PartToDraw(canvas);
        if (drawn.drawnPart.IsEmpty()) {
            DrawWholeLab(canvas, looks, view, dragged);
            drawn.boxes.clear();
        } else {
            // Everything that meets the part shown, as a step draws its boxes.
            lookBoxes.clear();
            for (const ComponentLook& look : looks) lookBoxes.push_back(LookBoxesOf(look, view.display));
            DrawLabBoxes(canvas, {drawn.drawnPart}, looks, view, lookBoxes, drawn.lists.wireBoxes, dragged);
            drawn.boxes = std::move(lookBoxes);
        }
        // The dragged layer and what lies over it are drawn over a kept picture of what lies under.
        if (dragged.Any())
            drawn.picture.KeepAndDraw(canvas, MovingDraggedItem(canvas, draggedLooks),
                                      LabOverDraggedLayer(canvas, draggedLooks, view, clock), ShownPart());
        drawn.view = std::move(view);
    }
    // Over everything, clipped to its box: that box is all a tick of the clock repaints.
    if (dragged.Any()) {
        drawn.clock.KeptInPicture(clock);
    } else {
        drawn.picture.Release();
        drawn.clock.PutOver(canvas, clock, drawn.view.display.labelFont);
    }
    drawn.dragged = dragged;
    drawn.canvas = &canvas;
    drawn.revision = canvas.Revision();
    drawn.width = canvas.Width();
    drawn.ratio = canvas.PixelRatio();
    if (!drawn.reachMeasured) drawn.reach.clear();
    drawn.reachMeasured = false;
    drawn.height = canvas.Height();
    drawn.spare = std::move(drawn.looks);
    drawn.looks = std::move(looks);
    drawn.flames = std::move(flames);
    drawn.drawing = false;
    if (LabFrontCanvas && LabFrontCanvas != &canvas) LabFrontCanvas->Show(canvas);

    // The sign above the prompt box shows the mask at every redraw.
    UpdatePromptStateSign();
    if (readings == 1) {
        if (DialWindow1Open == 1 && LabViewPort.redrawMeterDial) LabViewPort.redrawMeterDial(1);
        if (DialWindow2Open == 1 && LabViewPort.redrawMeterDial) LabViewPort.redrawMeterDial(2);
        if (MultimeterWindowOpen == 1 && LabViewPort.drawMultimeterWindow) LabViewPort.drawMultimeterWindow();
    }
}

}  // namespace

void RedrawLabWindow(int readings) {
    // The prompt box is written now, in the order of the steps that ask: a step after the
    // analysis (the select tool chosen when a file opens) writes over it, not the drawing that
    // comes later. Without readings it keeps what a tool has just written there.
    if (readings == 1) UpdateLabPrompt();
    if (platform::Window* w = platform::FindWindow(lab_controls::kWindow))
        w->RedrawSoon(readings);
    else
        RedrawLab(readings);
}

void BindLabDrawing(platform::Window& window) {
    window.handlers.redraw = RedrawLab;
}

void OnLabCanvasScrolled() {
    // The extent a redraw sets may move the view; that redraw places the clock after it. While a
    // drag keeps a picture of the part shown, a view moved past it is drawn whole; a view moved
    // past the part the canvas holds is drawn where it uncovers the lab.
    const DrawnLab& drawn = Drawn();
    if (LabClockNow().Shows() || drawn.picture.Held() || !Holds(drawn.drawnPart, ShownPart()))
        if (!drawn.drawing) RedrawLabWindow();
}

void DrawWholeLabCanvas() {
    const DrawnLab& drawn = Drawn();
    if (drawn.canvas == &LabBackCanvasRef() && drawn.drawnPart.IsEmpty()) return;
    g_wholeCanvas = true;
    ForgetLabDrawing();
    RedrawLab(0);
    g_wholeCanvas = false;
}

void UpdateLabPrompt() {
    if (LabGesture.wiringInProgress == 1)
        WritePromptIfDifferent(WiringHintText);
    else if (LabToolSettings.tool == ToolId::Delete)
        WritePromptIfDifferent(DeleteHintText);
    else if (LabScene.wires.IsEmpty())
        WritePromptIfDifferent(LabViewPort.placingHint());
    else if (!LabPromptText.empty())
        WritePromptIfDifferent(MaskCircuitPrompt(PromptHidden, LabPromptText));
    else
        WritePromptIfDifferent("");
}

void UpdatePromptStateSign() {
    LabViewPort.setPromptSign(PromptHidden == 1);
}

void OnPromptBoxDoubleClicked() {
    PromptHidden = 1 - PromptHidden;
    if (!LabPromptText.empty()) {
        const std::string shown = LabViewPort.promptText();
        // A hint in the box stays; only the circuit message follows the mask.
        if (shown == LabPromptText || shown == MaskCircuitPrompt(1, LabPromptText))
            LabViewPort.setPromptText(MaskCircuitPrompt(PromptHidden, LabPromptText));
    }
    UpdatePromptStateSign();
}
