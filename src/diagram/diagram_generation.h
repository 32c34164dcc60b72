#pragma once
// The simplified diagram of the apparatus lab or of the diagram board, computed without a
// window: the source editor's lists are copied, turned into nodes, prepared and reduced, and
// the drawing is planned as data. The diagram window sizes itself by the plan and executes
// its steps in order on its canvas, or shows the refusal and closes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"
#include "diagram/reduction_loop.h"
#include "diagram/render/diagram_globals.h"
#include "model/records.h"
#include "platform/list.h"

inline const std::string kNoSourceMessage = "没有元件与电源相连，与电源相连的电路，程序才画出电路图。";
inline const std::string kNoSourceTitle = "提示：";
inline const std::string kBeyondDrawingMessage = "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。";
inline const std::string kBeyondDrawingTitle = "提示";
inline const std::string kTooLargeMessage =
    "电路图太大，超出了程序能绘制的画面大小，请减少元件后再生成电路图。";
inline const std::string kFreeCircuitCaption = "相关编号游离电路：";

// Private copies of the source editor's lists.
struct DiagramSource {
    int mode = 0;  // 1 the apparatus lab, 2 the diagram board
    List<Component> parts;
    List<Wire> wires;
    List<Junction> junctions;  // board only
};

// Copies the lists of the lab (mode 1) or the board (mode 2); any other mode copies nothing.
DiagramSource CopyDiagramSource(int mode);

// The largest diagram drawn, in canvas pixels: what is accepted depends on the circuit alone, not
// on the screen. Its raster at a ratio of 1 takes 64 MiB, and as much again the picture the window
// keeps of it; on a screen of a higher ratio a diagram is drawn at the highest ratio whose raster
// and picture stay within as many device pixels (LargestDiagramRatio), shown scaled beyond.
// Clearing, copying and painting it take time in proportion; and since each real part is drawn in a
// cell of its own (96 x 56 canvas pixels) and each record holds its members' boxes side by side, it
// holds at most some 3,100 parts and as many records, so the drawing's work is bounded by its size
// too.
inline constexpr int64_t kLargestDiagramPixels = int64_t{1} << 24;

// Whether a drawing of width x height canvas pixels is within the largest diagram (and within the
// largest canvas).
bool DiagramSizeFits(double width, double height);

// The most device pixels per canvas pixel a drawing of width x height canvas pixels is drawn at:
// 1, or the highest ratio in quarter steps at which its raster and the picture kept of it (the
// raster's device pixels once more, and its canvas pixels) hold at most what the largest diagram's
// take at 1, twice kLargestDiagramPixels; so every drawing stays within the same memory on every
// screen.
double LargestDiagramRatio(int width, int height);

struct DiagramSettings {
    int powerDirection = 0;    // 0: the source row starts from "拟电源1∧"; 1: from "拟电源1∨"
    int frameExtraHeight = 0;  // the main window's outer height minus its client height
    // The canvas's width once the window has taken the planned size; by default the planned
    // canvas width (the window's resize lays the canvas out to it before anything is drawn).
    std::optional<int> canvasWidth;
    int boardSourceIsAc = 0;
    int cellWidth = 96;  // pixels per grid unit
    int cellHeight = 56;
};

enum class DiagramStepKind {
    Element,  // DrawDiagramElement(text, attach list, parts, table, x, y, w, h, numberStyle)
    Line,     // pen width penWidth, from (x, y) to (x2, y2)
    Ellipse,  // pen width penWidth, corners (x, y) and (x2, y2)
    Text      // text colour `colour`, text at (x, y)
};

struct DiagramStep {
    DiagramStepKind kind = DiagramStepKind::Element;
    std::string text;  // Element: the element's terminal name; Text: the text
    int x = 0, y = 0;
    int x2 = 0, y2 = 0;
    double w = 0, h = 0;  // Element: rectangle size in pixels
    int numberStyle = 0;  // Element
    int penWidth = 0;     // Line, Ellipse
    int colour = 0;       // Text
    bool operator==(const DiagramStep&) const = default;
};

DiagramStep ElementStep(const std::string& element, int x, int y, double w, double h, int numberStyle = 0);
// A line or an ellipse drawn with pen width 0.
DiagramStep ShapeStep(DiagramStepKind kind, int x1, int y1, int x2, int y2);
// Black text.
DiagramStep TextStep(const std::string& text, int x, int y);

enum class DiagramLayout {
    None,           // refused: the nodes left have no drawing
    Normal,         // the load on top, the rails, the source row below
    ShortedSource,  // the source row with a wire across it
    OpenSource      // the source row alone, its attach numbers as dots
};

struct DiagramPlan {
    int result = 1;  // 0 a diagram is drawn, 1 refused
    // A refusal: the message (information icon) and its title; the window then empties its
    // picture and closes.
    std::string refusalMessage, refusalTitle;

    DiagramLayout layout = DiagramLayout::None;
    int canvasWidth = 0, canvasHeight = 0;  // the drawing area
    int windowWidth = 0, windowHeight = 0;  // the window's outer size
    std::string loadTerminal;               // the element drawn as the load (normal layout)
    std::string sourcePole;                 // the pole the source row is drawn from
    // The drawing, executed in order on the cleared canvas.
    List<DiagramStep> steps;
    std::string sourceLabelCaption;  // the caption of the power-direction label

    // What every DrawDiagramElement call of the steps is given; the attach list is emptied
    // entry by entry as the numbers are drawn.
    List<Component> parts;
    PseudoComponentTable table;
    AttachList attach;
    List<ThreeTerminalEntry> threeTerminals;  // also left in ThreeTerminalList
};

// The layout the nodes left by the reduction are drawn in: more than two nodes, or two of
// which one holds more or less than a pole and the load, have none.
DiagramLayout LayoutOfReducedNodes(const NodeList& nodes);

// Watches a generation (tests, the probe).
struct DiagramObserver {
    DiagramPassHook afterPass;
    // The final lists, on every path that reached them: the numbered free circuits are empty
    // when the generation refused before numbering them.
    std::function<void(const DiagramReductionState&, const FreeCircuitList& numbered)> finished;
};

// Runs the whole generation on the copies and plans the drawing. Refills ThreeTerminalList.
DiagramPlan PlanDiagram(const DiagramSource& source, const DiagramSettings& settings,
                        const DiagramObserver* observer = nullptr);
