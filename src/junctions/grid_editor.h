#pragma once
// One editor for the two grids, the diagram board and the household lab: the wire tool, the
// select tool's grabs, drags, drops and pan, the double click that operates a part, the delete
// tool, the colour brush's wire, and the flips and quarter turns of the selected part, written
// once against the editor's context. What the two editors differ in (where the grid lies, what
// a part covers, where its terminals are, what a change is followed by) is one small record,
// GridRules, held by the context beside the gesture record both share (GridGestureState).
#include <functional>
#include <string>

#include "editing/canvas_tools.h"
#include "junctions/connection_lists.h"
#include "junctions/glyph_table.h"
#include "junctions/grid_background.h"
#include "junctions/grid_drawing.h"
#include "junctions/grid_picture.h"
#include "model/grid_state.h"
#include "platform/canvas/canvas.h"
#include "platform/hook.h"

// What the board and the household differ in as grid editors.
struct GridRules {
    // The grid as it lies on the canvas now.
    Hook<GridGeometry()> grid;

    // The cells a part covers right of and below its corner node, for the hit tests of presses;
    // {0, 0} for a part that covers nothing. And the block, in pixels, that a dropped part keeps
    // inside the grid and with which it makes the part it lands on go.
    Hook<Point(const Component& part)> footprint;
    Hook<Point(const Component& part)> dropBlock;
    // The name of the first terminal on a grid node, "" for none.
    Hook<std::string(const List<Component>& parts, Point node)> terminalAt;
    // The 1-based index of the wire the delete tool takes under a pixel, 0 for none.
    Hook<int(const Scene& scene, const GridGeometry& grid, int x, int y)> wireToDelete;
    // Joining a part to what lies at its terminals, and taking it out of its junctions.
    Hook<void(ConnectionLists&lists, int index)> attach, detach;
    // The glyph a part takes as a drag picks it up (0 keeps its own).
    Hook<int(int glyph)> glyphAtDragStart;
    // The glyph after a flip or quarter turn; 0 when the part cannot turn (it stays as it is).
    Hook<int(int glyph, GlyphMove move)> glyphAfterMove;
    // A select press on part `index`, (dx, dy) pixels from its block's corner: true when the press
    // operated the part (a test button), which is then not grabbed.
    Hook<bool(EditorContext& editor, int index, int dx, int dy)> pressOperates;
    // A double click on part `index` at (dx, dy) from its block's corner: true when it operated
    // the part (its glyph and state changed, and what a newly shown post meets is joined).
    Hook<bool(EditorContext& editor, int index, int dx, int dy)> doubleClickOperates;
    // A part leaving the scene frees the slot of a kind that stands only once (a source, a mains
    // entry), so that one can be placed again.
    Hook<void(EditorContext& editor, const Component& part)> freeSlot;
    // The property panel shows nothing: its part is gone.
    Hook<void(EditorContext& editor)> emptyPropertyPanel;
    // What follows every change of the circuit, before its undo snapshot (after it for a wire
    // ended with a free end, EndGridWire): the board redraws, the household analyses (which
    // redraws).
    Hook<void(EditorContext& editor)> afterChange;
    // True where a wire may not end on a terminal of the junction it started from.
    bool noEndOnStart = false;
    // The select tool becomes the tool, with the window's buttons to match.
    Hook<void(EditorContext& editor)> resetTool;
};

// What only a grid editor holds, given whole by the editor that sets it up (GridEditorParts) and
// kept whole in its context.
struct GridParts {
    GridRules rules;
    // What its picture is made of (grid_drawing.h).
    GridSceneLooks looks;
    int* wireSerial = nullptr;  // the highest wire number in use; a new wire takes the next one
};

// The context of a grid editor: the shared context, its own parts (the rules, the picture's looks,
// the wire counter), and the editor's own gesture record and tool settings, which its `gesture` and
// `settings` point to. It is made in its place and never copied, so those pointers always name its
// own values.
struct GridEditorContext : EditorContext {
    GridEditorContext() {
        gesture = &gridGesture;
        settings = &toolSettings;
    }
    GridEditorContext(const GridEditorContext&) = delete;
    GridEditorContext& operator=(const GridEditorContext&) = delete;

    GridParts parts;
    GridGestureState gridGesture;
    ToolSettings toolSettings;
    // The picture of the scene a drag of the select tool moves its item over (grid_picture.h).
    GridDragPicture dragPicture;
    // White with the grid's lines, which every whole redraw starts from (grid_background.h).
    GridBackground background;
    // What the last redraw drew, for a redraw of only what runs on its own (grid_picture.h).
    GridLastDrawing lastDrawing;
};

// The parts of a grid editor's context (which must be a GridEditorContext).
GridGestureState& GridGestureOf(EditorContext& editor);
const GridRules& GridRulesOf(EditorContext& editor);
GridDragPicture& GridDragPictureOf(EditorContext& editor);
GridBackground& GridBackgroundOf(EditorContext& editor);
// Its components, wires, junctions and wire counter, for the connection routines.
ConnectionLists GridListsOf(EditorContext& editor);
// 1-based index of the first part whose body holds the pixel (2 pixels inside its footprint's left
// and top edges, 3 inside its right and bottom ones), 0 for none.
int GridPartAt(EditorContext& editor, int x, int y);

// The editor at rest: no gesture, default tool settings.
void ResetGridEditorState(EditorContext& editor);

// Empties the scene and what belongs to it: the selection, the wire and kind counters, the wire
// being drawn and the flags of a gesture. The undo history and the tool stay.
void EmptyGridScene(EditorContext& editor);
// The gestures that point into the scene at rest, as the scene is put back from a snapshot: no
// wire being drawn, no drawing a stroke may join, the flags of a drag down. The pan stays.
void RestGridGesture(EditorContext& editor);

// Ends what the user is in the middle of before a command acts on the whole scene (the context's
// finishInput): typed text becomes an annotation, and a wire being drawn ends where it stands,
// since saved half-made its start would stand in the file's junctions naming a wire the file
// does not hold.
void FinishGridInput(EditorContext& editor);

// A change of the circuit ends here: the editor's step after a change, then one undo snapshot.
void EndGridChange(EditorContext& editor);

// --- The tool rows (grid_tools.cpp). ---
// What an editor's rows show of it: the prompts its tools write when chosen (they name its
// canvas), the brush hint over its colour bars, its eraser's pointer; its placing press; and the
// rows of its own tools, which go before placing.
struct GridToolLooks {
    const char* selectUsage = "";
    const char* wireUsage = "";
    const char* deleteUsage = "";
    const char* placingUsage = "";
    const char* brushHint = "";
    int eraserPointer = PointerEraser;
    PressHandler place;
    List<CanvasTool> ownTools;
};
// In the order the move and the release serve gestures: the wire in progress, the pen stroke,
// the select tool's grabs and pan, the arrow; then the tools whose gestures end with their press.
List<CanvasTool> GridTools(const GridToolLooks& looks);

// --- Setting up a grid editor. ---
// What one grid editor names of its own besides the shared context's fields it sets itself (the
// editor, its scene, controls, undo history and its hooks, kind serials, selection, the canvas
// control's name, the colour bars' pointer, the tool buttons): its grid parts, taken whole, its
// tool rows' looks, and its annotation box by name and the control of a name in its window
// (nullptr before it exists). The rest of its context is the same for both, made from these: the
// gesture and settings, the tool rows, the redraw, the canvas's size, the origin of stored items,
// the freehand stroke's overlay, the wire's colour brush, and the canvas and annotation box
// controls.
struct GridEditorParts {
    GridParts parts;
    GridToolLooks tools;
    std::string annotationBoxName;
    Hook<platform::Control*(const std::string& name)> control;
};
void SetUpGridEditor(GridEditorContext& e, GridEditorParts parts);

// --- Choosing a tool. ---
// Makes `id` the tool: text being typed becomes an annotation, a wire being drawn ends before
// another tool takes the canvas, the annotation box stays armed only for the annotation tool (and
// through a turn to the pen), then ChooseTool shows the row.
void ChooseGridTool(EditorContext& editor, ToolId id, const std::string& kind = "");
// The same for a tool box entry: a tool's word, or a kind to place.
void ChooseGridToolEntry(EditorContext& editor, const std::string& entry);

// --- The canvas's events besides the press (which goes through PressCanvas). ---
// The left release: the gesture served, then every grab forgotten, so that none outlives it.
void ReleaseGridCanvas(EditorContext& editor, const CanvasEvent& event);
void DoubleClickGridCanvas(EditorContext& editor, const CanvasEvent& event);
// A half-made wire or annotation ends first, and that is all the press does (true); else false.
bool RightPressGridCanvas(EditorContext& editor, const CanvasEvent& event);

// --- The wire tool (grid_wire_tool.cpp). ---
void PressGridWireTool(EditorContext& editor, const CanvasEvent& event);
bool MoveGridWireInProgress(EditorContext& editor, const CanvasEvent& event);
bool RightPressGridWireTool(EditorContext& editor, const CanvasEvent& event);
bool DoubleClickGridWireTool(EditorContext& editor, const CanvasEvent& event);
// The canvas lost the focus: a wire being drawn ends where it stands.
void CancelGridWire(EditorContext& editor);
// The canvas was laid out anew, and the grid with it: the band of a wire being drawn, which ran
// to where the pointer was, shows again from the next move, from the anchor's new place.
void HideGridWireBand(EditorContext& editor);
// Ends the wire being drawn where it stands: kept with a free end when it has two points or
// more (a change, one undo step, whose snapshot is taken before the editor's step after a
// change), else dropped with its start taken out of the junctions. Nothing without a wire in
// progress.
void EndGridWire(EditorContext& editor);

// --- The select tool (grid_select_tool.cpp). ---
void PressGridSelectTool(EditorContext& editor, const CanvasEvent& event);
bool MoveGridSelectGesture(EditorContext& editor, const CanvasEvent& event);
bool ReleaseGridSelectGesture(EditorContext& editor, const CanvasEvent& event);
bool DoubleClickGridSelectTool(EditorContext& editor, const CanvasEvent& event);
// The selected part flipped or turned: the select tool first, then the part keeps its block, its
// terminals leave their junctions and join what lies where the new glyph puts them.
void TurnSelectedGridPart(EditorContext& editor, GlyphMove move);

// --- The delete tool and the colour brush's wire (grid_delete_tool.cpp). ---
void PressGridDeleteTool(EditorContext& editor, const CanvasEvent& event);
bool DoubleClickGridDeleteTool(EditorContext& editor, const CanvasEvent& event);
// Gives the current colour to the wire through the grid node under (x, y); 1 when it coloured one.
int ColourGridWireAt(EditorContext& editor, int x, int y);
// A part leaves: out of its junctions, its one-instance slot freed, out of the list, the
// selection kept on the same part or emptied with the property panel.
void RemoveGridPart(EditorContext& editor, int index);
// Nothing at all is left, pen drawings included.
bool GridSceneEmpty(const Scene& scene);
