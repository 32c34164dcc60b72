#pragma once
// An editor and its canvas tools. An editor is one context value: its scene, its gesture state
// and tool settings, the controls of its window, its undo history, and a table of tools. The
// mouse handlers of every editor dispatch through that table, so a tool that only touches what
// every editor shares (annotations, arrows, pen drawings) is written once and each editor
// registers the same row.
#include <cstdint>
#include <string>

#include "labedit/control_port.h"
#include "model/editor.h"
#include "model/editor_state.h"
#include "model/records.h"
#include "model/undo.h"
#include "platform/hook.h"
#include "platform/list.h"

// One mouse event on an editor's canvas: canvas pixels, the key state, and the wheel's notches.
struct CanvasEvent {
    int x = 0, y = 0;
    int keys = 0;
    int delta = 0;
};

struct EditorContext;

using PressHandler = Hook<void(EditorContext&, const CanvasEvent&)>;
// Answers true when it served a gesture of its tool; the editor then stops asking.
using GestureHandler = Hook<bool(EditorContext&, const CanvasEvent&)>;

// One tool of an editor. The press goes to the current tool alone; the other events go to the
// tools in table order until one has served its gesture, since a gesture (a wire, a held probe)
// may outlive the press that armed it.
struct CanvasTool {
    std::string word;          // the tool word it serves
    bool placesKinds = false;  // serves every word that no other row names: a kind to place
    int panelPage = 0;         // the page both tool panels turn to at its press; -1 leaves them
    PressHandler press;
    GestureHandler move, release, doubleClick, rightPress, wheel;
    Hook<void(EditorContext&)> cancel;  // abandons a half-made gesture
};

struct EditorContext {
    Editor editor = Editor::Lab;
    Scene* scene = nullptr;
    GestureState* gesture = nullptr;
    ToolSettings* settings = nullptr;
    EditorControls* controls = nullptr;
    UndoStack* undo = nullptr;
    List<CanvasTool> tools;

    // Where the editors differ in what their shared tools do, as fields rather than copies.
    Hook<void()> pushUndoSnapshot;
    Hook<void()> redraw;       // the picture only, without a new analysis
    std::string canvasName;    // the canvas control, whose pointer the tools change
    Hook<Point()> canvasSize;  // its width and height
    // Added to every stored point, arrow and annotation box before a hit test (the lab: none).
    Hook<Point()> origin;
    // Draws a line over the picture of the last full redraw and shows it, without a redraw: a
    // freehand stroke grows by one point a move and must stay smooth.
    Hook<void(const List<Point>& points, int width, int32_t colour)> drawOverPicture;
    // Gives the current colour to the wire under (x, y); 1 when it coloured one.
    Hook<int(int x, int y)> colourWireAt;

    // The row of the tool word: the named row, else the placing row; nullptr when neither exists.
    CanvasTool* Tool(const std::string& word);
    CanvasTool* CurrentTool() { return Tool(settings->tool); }
};

// The current tool's press, after turning the tool panels to its page.
void DispatchPress(EditorContext& editor, const CanvasEvent& event);
// Offers the event to the tools in table order; true when one served it.
bool DispatchGesture(EditorContext& editor, GestureHandler CanvasTool::*handler, const CanvasEvent& event);
// Every tool abandons its half-made gesture.
void CancelGestures(EditorContext& editor);
