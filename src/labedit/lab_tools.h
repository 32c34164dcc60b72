#pragma once
// The lab's canvas handlers and the handlers of its tools, by the file that holds each.
// The tool table (lab_editor.cpp) is built from these; its order is the order in which the
// mouse move and the release serve a gesture: wire, pen, select, arrow.
#include <string>

#include "labedit/canvas_tools.h"

// --- The canvas's events: the steps every event shares, then the tools. ---
// lab_mouse.cpp
void OnLabCanvasMouseMoved(int x, int y, int keys);
void OnLabCanvasDoubleClicked(int x, int y, int keys);
void OnLabCanvasRightPressed(int x, int y, int keys);
void OnLabCanvasRightReleased(int x, int y, int keys);
// release.cpp
void OnLabCanvasLeftReleased(int x, int y, int keys);
// wheel.cpp
void OnLabCanvasWheel(int notches);

// --- Wire tool (wire_tool.cpp). ---
void PressWireTool(EditorContext& editor, const CanvasEvent& event);
bool MoveWireInProgress(EditorContext& editor, const CanvasEvent& event);
// Abandons the wire being drawn, if any.
void CancelLabWire();
// Ends the wire being drawn at (x, y) on `terminal` ("" for a free end): a wire back to its
// start or doubling an existing one is dropped; otherwise the smoothed wire is stored.
void FinishLabWire(const std::string& terminal, int x, int y);
// 1 when a lab wire joins a and b, in either direction ("" compares like any name).
int LabWireExists(const std::string& a, const std::string& b);
// The first and last point of a path that is not empty.
void PathEndPoints(const List<Point>& path, int* firstX, int* firstY, int* lastX = nullptr,
                   int* lastY = nullptr);

// --- Pen, arrow and annotation tools, shared by the three editors (pen_tool.cpp,
// arrow_tool.cpp, annotation_tool.cpp). ---
void PressPenTool(EditorContext& editor, const CanvasEvent& event);
bool MovePenStroke(EditorContext& editor, const CanvasEvent& event);
bool ReleasePenStroke(EditorContext& editor, const CanvasEvent& event);
void PressArrowTool(EditorContext& editor, const CanvasEvent& event);
bool MoveArrowInProgress(EditorContext& editor, const CanvasEvent& event);
bool ReleaseArrow(EditorContext& editor, const CanvasEvent& event);
void PressAnnotationTool(EditorContext& editor, const CanvasEvent& event);

// --- Delete, colour and eyedropper tools (delete_tool.cpp, colour_tool.cpp). ---
void PressDeleteTool(EditorContext& editor, const CanvasEvent& event);
void PressColourTool(EditorContext& editor, const CanvasEvent& event);
void PressEyedropperTool(EditorContext& editor, const CanvasEvent& event);

// --- Select and operate (select_tool.cpp): grabs, drags, sliders, probes, reshaping. ---
void PressSelectTool(EditorContext& editor, const CanvasEvent& event);
bool MoveSelectGesture(EditorContext& editor, const CanvasEvent& event);
bool ReleaseSelectGesture(EditorContext& editor, const CanvasEvent& event);
bool WheelSelectTool(EditorContext& editor, const CanvasEvent& event);

// --- Double click: operating components, and the delete tool's clearing (operate.cpp). ---
bool DoubleClickSelectTool(EditorContext& editor, const CanvasEvent& event);
bool DoubleClickDeleteTool(EditorContext& editor, const CanvasEvent& event);

// --- Hit tests of strokes, arrows, annotations and segments (item_hits.cpp); the strokes',
// arrows' and segments' tests serve every editor. ---
int IsPointNearSegment(Point p, Point a, Point b, double tolerance);
int FindPenStrokeAt(int x, int y, const List<PenDrawing>& drawings, int& drawing, int& stroke,
                    int originX = 0, int originY = 0);
int FindArrowAt(const List<Arrow>& arrows, int x, int y, int originX = 0, int originY = 0);
int FindLabAnnotationAt(int x, int y);

// --- Deleting (deleting.cpp). ---
int IsLabEmpty();

// --- Ending gestures (release.cpp). ---
// Appends the arrow from the press point to (x, y) with the current arrow settings.
void AppendLabArrow(int x, int y);
// Removes every point within h of (x, y) in both axes, keeping the others in order.
void RemovePathPointsNear(List<Point>& points, int x, int y, int h);
