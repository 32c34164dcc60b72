#include "diagram/diagram_generation.h"

#include <algorithm>
#include <cmath>

#include "analysis/terminal_names.h"
#include "analysis/text_lists.h"
#include "diagram/free_circuits.h"
#include "diagram/net_preparation.h"
#include "diagram/pass_records.h"
#include "diagram/pseudo_source.h"
#include "diagram/render/draw_element.h"
#include "diagram/three_terminal_classes.h"
#include "model/board_kinds.h"
#include "model/lab_kinds.h"
#include "model/scene.h"
#include "platform/canvas/canvas.h"

DiagramStep ElementStep(const std::string& element, int x, int y, double w, double h, int numberStyle) {
    DiagramStep step;
    step.kind = DiagramStepKind::Element;
    step.text = element;
    step.x = x;
    step.y = y;
    step.w = w;
    step.h = h;
    step.numberStyle = numberStyle;
    return step;
}

DiagramStep ShapeStep(DiagramStepKind kind, int x1, int y1, int x2, int y2) {
    DiagramStep step;
    step.kind = kind;
    step.x = x1;
    step.y = y1;
    step.x2 = x2;
    step.y2 = y2;
    step.penWidth = 0;
    return step;
}

DiagramStep TextStep(const std::string& text, int x, int y) {
    DiagramStep step;
    step.kind = DiagramStepKind::Text;
    step.text = text;
    step.x = x;
    step.y = y;
    step.colour = 0;
    return step;
}

DiagramSource CopyDiagramSource(int mode) {
    DiagramSource source;
    source.mode = mode;
    if (mode == 1) {
        source.parts = LabScene.components;
        source.wires = LabScene.wires;
    } else if (mode == 2) {
        source.parts = BoardScene.components;
        source.wires = BoardScene.wires;
        source.junctions = BoardScene.junctions;
    }
    return source;
}

namespace {

constexpr int kMinCanvasWidth = 348;
constexpr int kMinCanvasHeight = 200;
constexpr int kMargin = 30;

bool HasPowerSupply(const List<Component>& parts) {
    for (const Component& part : parts)
        if (LabKindOf(part) == kKindSource || BoardKindOf(part.kind) == BoardKind::AcSource) return true;
    return false;
}

// The prepared nets, the three-terminal classes and the folded source. Answers whether a pole
// of a three-terminal part stood alone in its node.
bool Prepare(const DiagramSource& source, DiagramReductionState& state,
             List<ThreeTerminalEntry>& threeTerminals, LonePoles lone) {
    if (source.mode == 1)
        BuildWireNodes(source.wires, state.sourceNodes);
    else
        BuildBoardNodes(source.wires, source.junctions, state.sourceNodes);
    for (Node& node : state.sourceNodes) MapRheostatPosts(node);
    MergeNodes(state.sourceNodes);
    if (source.mode == 1) RemoveBindingPosts(state.sourceNodes);
    KeepSourceNodes(state.sourceNodes);
    const bool lonePole = HasLoneThreeTerminalPole(state.sourceNodes);
    ClassifyThreeTerminals(state.sourceNodes, threeTerminals, lone);
    state.workNodes = state.sourceNodes;
    MakePseudoSource(state.workNodes, state.table, state.counter);
    return lonePole;
}

struct Reduced {
    bool lonePole = false;  // what Prepare answers
    bool tooLarge = false;  // stopped at a record too large to draw
};

// One whole reduction from the copies.
Reduced PrepareAndReduce(const DiagramSource& source, DiagramReductionState& state,
                         List<ThreeTerminalEntry>& threeTerminals, LonePoles lone,
                         const DiagramPassHook& hook, const DiagramRecordTooLarge& tooLarge) {
    state = DiagramReductionState{};
    threeTerminals.Clear();
    ThreeTerminalList.Clear();
    Reduced reduced;
    reduced.lonePole = Prepare(source, state, threeTerminals, lone);
    ThreeTerminalList = threeTerminals;
    reduced.tooLarge = !RunDiagramReduction(state, hook, tooLarge);
    return reduced;
}

// The reduction, with the second one that a lone pole of a three-terminal part may call for. A
// record too large to draw ends it at once when the outcome is known to be a refusal whatever
// the rest of the reduction would do; answers whether it ended so.
bool Reduce(const DiagramSource& source, DiagramReductionState& state,
            List<ThreeTerminalEntry>& threeTerminals, const DiagramPassHook& hook,
            const DiagramRecordTooLarge& tooLarge) {
    const Reduced wired = PrepareAndReduce(source, state, threeTerminals, LonePoles::Wired, hook, tooLarge);
    if (!wired.lonePole) return wired.tooLarge;
    if (!wired.tooLarge) {
        if (LayoutOfReducedNodes(state.workNodes) != DiagramLayout::None) return false;
        return PrepareAndReduce(source, state, threeTerminals, LonePoles::Absent, hook, tooLarge).tooLarge;
    }
    // Whether the second reduction would run is not known, but if it too makes a record too large,
    // the circuit is refused either way.
    if (PrepareAndReduce(source, state, threeTerminals, LonePoles::Absent, hook, tooLarge).tooLarge)
        return true;
    PrepareAndReduce(source, state, threeTerminals, LonePoles::Wired, hook, {});
    if (LayoutOfReducedNodes(state.workNodes) == DiagramLayout::None)
        PrepareAndReduce(source, state, threeTerminals, LonePoles::Absent, hook, {});
    return false;
}

// Whether a record fits on the largest diagram as the layouts would draw it: the load's box or a
// free circuit's takes the record's cells with the margins around it, on a canvas of at least the
// smallest size.
bool FitsOnCanvas(double width, double height, const DiagramSettings& settings) {
    const double a = std::max(std::floor(width * settings.cellWidth + 60), double{kMinCanvasWidth});
    const double b = std::max(std::floor((height + 1) * settings.cellHeight + 60), double{kMinCanvasHeight});
    return DiagramSizeFits(a, b);
}

void Refuse(DiagramPlan& plan, const std::string& message, const std::string& title) {
    plan.result = 1;
    plan.refusalMessage = message;
    plan.refusalTitle = title;
    plan.layout = DiagramLayout::None;
    plan.steps.Clear();
    plan.attach.Clear();
}

struct FreeSummary {
    int count = 0;
    double maxWidth = 0;  // the first of near-equal widths stays
    double sumHeight = 0;
};

FreeSummary Summarise(const FreeCircuitList& numbered) {
    FreeSummary s;
    s.count = numbered.Count();
    for (const FreeCircuit& circuit : numbered) {
        if (circuit.width - s.maxWidth > 1e-7) s.maxWidth = circuit.width;
        s.sumHeight += circuit.height;
    }
    return s;
}

void SizeWindow(DiagramPlan& plan, const DiagramSettings& settings, int a, int b) {
    plan.canvasWidth = a;
    plan.canvasHeight = b;
    plan.windowWidth = a + 15;
    plan.windowHeight = b + settings.frameExtraHeight + 77;
}

// The numbered free circuits under their caption, from y down.
void PlanFreeCircuits(DiagramPlan& plan, const FreeCircuitList& numbered, const DiagramSettings& settings,
                      double y, int captionY) {
    if (numbered.IsEmpty()) return;
    plan.steps.Append(TextStep(kFreeCircuitCaption, kMargin, captionY));
    for (int i = 1; i <= numbered.Count(); ++i) {
        const FreeCircuit& circuit = numbered[i];
        const double hp = circuit.height * settings.cellHeight;
        plan.steps.Append(TextStep(std::to_string(i), kMargin, static_cast<int>(y + hp / 2 - 6)));
        plan.steps.Append(ShapeStep(DiagramStepKind::Ellipse, 36, static_cast<int>(y + hp / 2 - 2), 41,
                                    static_cast<int>(y + hp / 2 + 3)));
        plan.steps.Append(
            ElementStep(circuit.name, 40, static_cast<int>(y), circuit.width * settings.cellWidth, hp));
        y = static_cast<int>(y + hp + 15);
    }
}

// The load between the rails, the source row underneath.
void PlanNormalLayout(DiagramPlan& plan, const NodeList& nodes, const FreeCircuitList& numbered,
                      const FreeSummary& free, const DiagramSettings& settings) {
    const std::string& pole = plan.sourcePole;
    for (const Node& node : nodes) {
        if (node.terminals[1] == pole) {
            plan.loadTerminal = node.terminals[2];
            break;
        }
        if (node.terminals[2] == pole) {
            plan.loadTerminal = node.terminals[1];
            break;
        }
    }
    const std::string load = ComponentOfTerminal(plan.loadTerminal);
    const double loadW = ElementWidth(load, plan.table), loadH = ElementHeight(load, plan.table);
    const double cw = settings.cellWidth, ch = settings.cellHeight;
    int a = static_cast<int>(std::floor(MaxOfTwo(loadW, free.maxWidth) * cw + 60));
    if (a < kMinCanvasWidth) a = kMinCanvasWidth;
    int b = static_cast<int>(std::floor((loadH + free.sumHeight + 1) * ch + free.count * 15 + 80));
    if (b < kMinCanvasHeight) b = kMinCanvasHeight;
    SizeWindow(plan, settings, a, b);

    const int lw = a - 60;
    const int lh = static_cast<int>(loadH * ch);
    plan.steps.Append(ElementStep(plan.loadTerminal, kMargin, kMargin, lw, lh));
    const int railTop = static_cast<int>(lh / 2.0 + 30);
    const int railBottom = static_cast<int>(lh + ch / 2 + 50);
    plan.steps.Append(ShapeStep(DiagramStepKind::Line, kMargin, railTop, kMargin, railBottom));
    plan.steps.Append(ShapeStep(DiagramStepKind::Line, a - 30, railTop, a - 30, railBottom));
    plan.steps.Append(ElementStep(pole, kMargin, lh + 50, a - 60, ch));
    PlanFreeCircuits(plan, numbered, settings, lh + 115, lh + 95);
}

// The source row alone, with a wire across it when its poles are joined.
void PlanSourceOnlyLayout(DiagramPlan& plan, const FreeCircuitList& numbered, const FreeSummary& free,
                          const DiagramSettings& settings) {
    const double cw = settings.cellWidth, ch = settings.cellHeight;
    int a = static_cast<int>(std::floor(free.maxWidth * cw + 60));
    if (a < kMinCanvasWidth) a = kMinCanvasWidth;
    int b = static_cast<int>(std::floor((free.sumHeight + 1) * ch + free.count * 15 + 60));
    if (b < kMinCanvasHeight) b = kMinCanvasHeight;
    SizeWindow(plan, settings, a, b);

    if (plan.layout == DiagramLayout::ShortedSource) {
        plan.steps.Append(ElementStep(plan.sourcePole, kMargin, kMargin, a - 60, ch, 0));
        const double c = ch / 2;
        const int canvasWidth = settings.canvasWidth.value_or(a);
        const int top = static_cast<int>(c + 30), bottom = static_cast<int>(c + 50);
        plan.steps.Append(ShapeStep(DiagramStepKind::Line, kMargin, top, kMargin, bottom));
        plan.steps.Append(ShapeStep(DiagramStepKind::Line, canvasWidth - 30, top, a - 30, bottom));
        plan.steps.Append(ShapeStep(DiagramStepKind::Line, kMargin, bottom, a - 30, bottom));
    } else {
        plan.steps.Append(ElementStep(plan.sourcePole, kMargin, kMargin, a - 60, ch, 1));
    }
    PlanFreeCircuits(plan, numbered, settings, 115, 95);
}

}  // namespace

bool DiagramSizeFits(double width, double height) {
    if (!(width < platform::kLargestCanvasSide + 1.0 && height < platform::kLargestCanvasSide + 1.0))
        return false;
    const int64_t w = std::max<int64_t>(static_cast<int64_t>(width), 1),
                  h = std::max<int64_t>(static_cast<int64_t>(height), 1);
    return platform::CanvasSizeFits(w, h) && w * h <= kLargestDiagramPixels;
}

double LargestDiagramRatio(int width, int height) {
    const int64_t w = std::max(width, 1), h = std::max(height, 1);
    // The device pixels of the raster and of the picture kept of it at a ratio above 1: the raster
    // twice (the picture keeps it whole) and the picture's own pixels at the canvas's size, each
    // side rounded up as the canvas rounds it.
    const auto kept = [w, h](double ratio) {
        return 2 * static_cast<int64_t>(std::ceil(static_cast<double>(w) * ratio)) *
                   static_cast<int64_t>(std::ceil(static_cast<double>(h) * ratio)) +
               w * h;
    };
    constexpr double kStep = 0.25;
    double ratio = 1;
    while (kept(ratio + kStep) <= 2 * kLargestDiagramPixels) ratio += kStep;
    return ratio;
}

DiagramLayout LayoutOfReducedNodes(const NodeList& nodes) {
    if (nodes.Count() > 2) return DiagramLayout::None;
    if (IsSourceOpen(nodes) == 0 && nodes.Count() == 2) {
        // Such nodes have no drawing; an empty canvas must not pass for a diagram.
        if (nodes[1].terminals.Count() != 2 || nodes[2].terminals.Count() != 2) return DiagramLayout::None;
        return DiagramLayout::Normal;
    }
    const std::string up = kDiagramSourceName + "∧", down = kDiagramSourceName + "∨";
    const bool shorted = nodes.Count() == 1 && nodes[1].terminals.Count() == 2 &&
                         TextListContains(nodes[1].terminals, up) &&
                         TextListContains(nodes[1].terminals, down);
    return shorted ? DiagramLayout::ShortedSource : DiagramLayout::OpenSource;
}

DiagramPlan PlanDiagram(const DiagramSource& source, const DiagramSettings& settings,
                        const DiagramObserver* observer) {
    DiagramPlan plan;
    DiagramReductionState state;
    FreeCircuitList numbered;
    auto finish = [&]() {
        if (observer != nullptr && observer->finished) observer->finished(state, numbered);
        plan.table = state.table;
        return plan;
    };

    // Any other mode copies nothing and so finds no power supply.
    const bool known = source.mode == 1 || source.mode == 2;
    if (known) plan.parts = source.parts;
    if (!known || !HasPowerSupply(source.parts)) {
        Refuse(plan, kNoSourceMessage, kNoSourceTitle);
        return finish();
    }

    const DiagramPassHook hook = observer != nullptr ? observer->afterPass : DiagramPassHook{};
    // A pole of a rheostat or a double-throw switch alone in its node joins nothing: a loose wire
    // on an unused post (deleting a part on the board leaves its wires), or a post wired only to
    // an otherwise unused binding post. Counted as wired, some such circuits draw, with that post
    // in the drawing, and they keep their drawing; where it leaves a part that no rule reduces,
    // the pole counts as absent, as an open pole of a two-terminal element does, and the circuit
    // draws as it would without that wire.
    // A diagram too large to draw is refused as soon as a record shows it, not after the cycles
    // that would follow (a ladder of resistors grows by a record a cycle).
    const DiagramRecordTooLarge tooLarge = [&settings](const PseudoComponent& record) {
        return !FitsOnCanvas(record.width, record.height, settings);
    };
    if (Reduce(source, state, plan.threeTerminals, hook, tooLarge)) {
        Refuse(plan, kTooLargeMessage, kBeyondDrawingTitle);
        return finish();
    }

    const NodeList& nodes = state.workNodes;
    if (nodes.Count() > 2) {
        Refuse(plan, kBeyondDrawingMessage, kBeyondDrawingTitle);
        return finish();
    }

    ReverseFreeCircuits(state.freeCircuits, numbered);
    FindFreeCircuitAttachNodes(numbered, state.sourceNodes, state.table, plan.attach);
    const FreeSummary free = Summarise(numbered);

    plan.table = state.table;
    plan.sourcePole = kDiagramSourceName + (settings.powerDirection == 1 ? "∨" : "∧");
    const DiagramLayout layout = LayoutOfReducedNodes(nodes);
    if (layout == DiagramLayout::None) {
        // Two nodes of which one holds more than a pole and the load: refused as a circuit
        // that keeps more nodes is.
        Refuse(plan, kBeyondDrawingMessage, kBeyondDrawingTitle);
        return finish();
    }
    plan.layout = layout;
    if (layout == DiagramLayout::Normal)
        PlanNormalLayout(plan, nodes, numbered, free, settings);
    else
        PlanSourceOnlyLayout(plan, numbered, free, settings);
    // A diagram larger than the largest is refused, not drawn into gigabytes.
    if (!DiagramSizeFits(plan.canvasWidth, plan.canvasHeight)) {
        Refuse(plan, kTooLargeMessage, kBeyondDrawingTitle);
        return finish();
    }
    plan.result = 0;
    plan.sourceLabelCaption =
        source.mode == 2 && settings.boardSourceIsAc == 1 ? "电源火线方向：" : "电源正极指向：";
    return finish();
}
