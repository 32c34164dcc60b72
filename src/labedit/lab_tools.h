#pragma once
// The lab's canvas handlers and the handlers of its tools, by the file that holds each.
// The tool table (lab_editor.cpp) is built from these; its order is the order in which the
// mouse move and the release serve a gesture: wire, pen, select, arrow.
#include <string>

#include "editing/canvas_tools.h"

// --- The canvas's events: the steps every event shares, then the tools. ---
// lab_mouse.cpp
void OnLabCanvasMouseMoved(int x, int y, int keys);
void OnLabCanvasDoubleClicked(int x, int y, int keys);
void OnLabCanvasRightPressed(int x, int y, int keys);
void OnLabCanvasRightReleased(int x, int y, int keys);
// release.cpp. Every release first puts the sliding flags and leadsStale to 0 and empties the
// follow lists leadWiresA/B/C, then offers the release to the tools; they see leftButtonDown as
// it was when the button went up (a whole-scene or slider drag ends only after a press that
// armed a drag), and it is 0 when the release is done.
void OnLabCanvasLeftReleased(int x, int y, int keys);
// wheel.cpp
void OnLabCanvasWheel(int notches);

// --- Wire tool (wire_tool.cpp). ---
void PressWireTool(EditorContext& editor, const CanvasEvent& event);
bool MoveWireInProgress(EditorContext& editor, const CanvasEvent& event);
// A right press while a wire is drawn drops it; true when it did.
bool RightPressWireTool(EditorContext& editor, const CanvasEvent& event);
// Abandons the wire being drawn, if any.
void CancelLabWire(EditorContext& editor);
// Ends the wire being drawn at (x, y) on `terminal` ("" for a free end): a wire back to its
// start or doubling an existing one is dropped; otherwise the smoothed wire is stored.
void FinishLabWire(EditorContext& editor, const std::string& terminal, int x, int y);
// 1 when a lab wire joins a and b, in either direction ("" compares like any name).
int LabWireExists(const List<Wire>& wires, const std::string& a, const std::string& b);
// The first and last point of a path that is not empty.
void PathEndPoints(const List<Point>& path, int* firstX, int* firstY, int* lastX = nullptr,
                   int* lastY = nullptr);

// --- Delete tool (delete_tool.cpp). ---
void PressDeleteTool(EditorContext& editor, const CanvasEvent& event);

// --- Select and operate (select_tool.cpp): grabs, drags, sliders, probes, reshaping. ---
void PressSelectTool(EditorContext& editor, const CanvasEvent& event);
bool MoveSelectGesture(EditorContext& editor, const CanvasEvent& event);
bool ReleaseSelectGesture(EditorContext& editor, const CanvasEvent& event);
bool WheelSelectTool(EditorContext& editor, const CanvasEvent& event);
// The mouse left the canvas: the drags of parts, wire ends and bends end where they are.
void CancelSelectGesture(EditorContext& editor);

// --- Double click: operating components, and the delete tool's clearing (operate.cpp). ---
bool DoubleClickSelectTool(EditorContext& editor, const CanvasEvent& event);
bool DoubleClickDeleteTool(EditorContext& editor, const CanvasEvent& event);

// --- The lab's details of the shared tools: its canvas, the drawing over its picture, its
// wires' colouring (lab_tool_details.cpp). ---
void SetLabToolDetails(EditorContext& editor);

// --- The lab's annotations under a point (lab_mouse.cpp). ---
int FindLabAnnotationAt(int x, int y);

// --- Deleting (deleting.cpp). ---
int IsLabEmpty(EditorContext& editor);

// --- Ending gestures (release.cpp). ---
// Removes every point within h of (x, y) in both axes (edges included), keeping the others in
// order. It may leave fewer than two points, or none: a wire pulled back this way has lost the
// ends it is drawn and hit by, so the wire-end drop removes a loose wire whose path holds fewer
// than two points.
void RemovePathPointsNear(List<Point>& points, int x, int y, int h);
