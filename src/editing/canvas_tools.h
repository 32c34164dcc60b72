#pragma once
// An editor and its canvas tools. An editor is one context value: its scene, its gesture state
// and tool settings, the controls of its window, its undo history, and a table of tools. The
// mouse handlers of every editor dispatch through that table, so a tool that only touches what
// every editor shares (annotations, arrows, pen drawings) is written once and each editor
// registers the same row.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "editing/editor_controls.h"
#include "model/editor.h"
#include "model/editor_state.h"
#include "model/records.h"
#include "model/scene_limits.h"
#include "model/undo.h"
#include "platform/controls.h"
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

// One tool of an editor, whole: what choosing it shows, and what it does with the canvas's
// events. The press goes to the current tool alone; the other events go to the tools in table
// order until one has served its gesture, since a gesture (a wire, a held probe) may outlive the
// press that armed it, and a tool may end its own half-made action on a right press.
struct CanvasTool {
    ToolId id = ToolId::Select;
    std::string word;  // ToolWord(id): its tool-box entry and the word its prompts use
    // What choosing it shows: the canvas's pointer, the page both tool panels turn to (-1 leaves
    // them; a press on the canvas turns them there too, unless the press leaves the page the user
    // is on), the colour-bar pair it marks ("元件", "注释", "箭头", "画笔") with that pair's
    // pointer, and the prompt box's text (unset leaves the box as it is).
    int pointer = PointerCross;
    int panelPage = 0;
    bool pressTurnsPage = true;
    std::string colourBar = "元件";
    int colourBarPointer = PointerBrush;
    Hook<std::string(EditorContext&)> prompt;
    // A colour picked from a bar while this is the tool: kept for the tool's next item, or the
    // colour brush becomes the tool. The hint says which, over the bars.
    bool keepsToolOnColourPick = false;
    std::string colourBarHint;
    // Steps of choosing it that only this tool has.
    Hook<void(EditorContext&)> chosen;

    PressHandler press;
    GestureHandler move, release, doubleClick, rightPress, wheel;
    Hook<void(EditorContext&)> cancel;  // abandons a half-made gesture
};

struct EditorContext {
    Editor editor = Editor::Lab;
    Scene* scene = nullptr;
    GestureState* gesture = nullptr;  // the editor's own gesture record, which extends this one
    ToolSettings* settings = nullptr;
    EditorControls* controls = nullptr;
    UndoStack* undo = nullptr;
    IntList* kindSerials = nullptr;
    int* selectedComponent = nullptr;
    List<CanvasTool> tools;

    // The editor's undo: its present state as a snapshot; empties the scene (and what the
    // scene's windows show) before a step back; puts a snapshot's state back.
    Hook<UndoSnapshot()> takeSnapshot;
    Hook<void()> clearForUndo;
    Hook<void(EditorContext&, const UndoSnapshot&)> restoreSnapshot;
    // Takes back a step that PushUndoSnapshot refused: the scene as the history's present holds
    // it (PutBackPresentScene), and what the snapshot holds besides (the selection, the lab's
    // display options), while all the step did not change stays as it is: the instrument windows,
    // the running experiment (its clock, a flask's warmth and a meter's disc as they advanced
    // since), the bell, the tool, its buttons and the panels. Unlike an undo, nothing is emptied
    // first.
    Hook<void(EditorContext&, const UndoSnapshot& present)> takeBackStep;
    // Records the present state: one call per action that changed the scene, and the one place
    // where every step is checked against what a file may hold (SceneLimitOf). A step that takes
    // the scene beyond is refused: the scene goes back to what it was before the step
    // (`takeBackStep`), nothing is recorded, and the prompt names the limit until the next press.
    // False when the step was refused.
    bool PushUndoSnapshot();
    // The history starts afresh with the present state (a new, opened or emptied scene); this is
    // no step and refuses nothing.
    void RestartHistory();
    // Back to the snapshot under the present one. The history's first snapshot is the scene it
    // began with (opened, emptied by new, or as the window started): at it, undo leaves the scene
    // as it is, so that no step back can empty a scene the user never emptied. There is no redo.
    void UndoStep();

    // The scene's text when it was last started, opened or saved: the work the user has kept.
    // Unset, the kept scene is the empty one.
    std::optional<std::string> keptSceneText;
    // The scene as the user left it becomes the kept one (a step made without a snapshot is
    // first recorded into the history's top, which stands for the present).
    void MarkSceneKept();
    // Whether the user changed the scene since it was kept, so that throwing it away loses work.
    // Only what the user does counts: the scene as the history's top records it (each action's
    // snapshot), and a step the history does not record (`UndoStack::NotePresentAhead`). What a
    // running experiment advances by itself between actions (a flask's temperature, a meter's
    // disc) is not a change; undo back to the kept scene is none either.
    bool SceneChangedSinceKept() const;

    // How many steps this editor refused or stopped at each limit, by SceneLimit (RefuseAtLimit):
    // the random user's figures.
    std::array<int64_t, kSceneLimits> refusals{};

    // Ends what the user is in the middle of before a command acts on the whole scene (new, open,
    // save, leaving): typed text becomes an annotation, a wire being drawn ends.
    Hook<void(EditorContext&)> finishInput;

    // Where the editors differ in what their shared tools do, as fields rather than copies.
    Hook<void()> redraw;       // the picture only, without a new analysis
    std::string canvasName;    // the canvas control, whose pointer the tools change
    Hook<Point()> canvasSize;  // its width and height
    // Added to every stored point, arrow and annotation box before a hit test (the lab: none),
    // and taken from the canvas pixels of a new stroke, arrow or annotation when it is stored.
    Hook<Point()> origin;
    // Draws the last piece of a line being drawn (its last two points) over the picture of the last
    // redraw and shows it, without a redraw: a freehand stroke grows by one point a move and must
    // stay smooth; the redraw draws it a piece at a time alike.
    Hook<void(const List<Point>& points, int width, int32_t colour)> drawOverPicture;
    // Gives the current colour to the wire under (x, y); 1 when it coloured one.
    Hook<int(EditorContext& editor, int x, int y)> colourWireAt;
    // Whether a gesture of the editor's own draws in the current colour while it goes on (the lab's
    // wire following the mouse, which takes the colour it is finished in).
    Hook<bool(EditorContext& editor)> drawsInCurrentColour;
    // The colour bars' pointer, by pair ("元件", "注释", "箭头", "画笔"), on every panel that shows it.
    Hook<void(const std::string& bar, int pointer)> setColourBarPointer;
    // Unchecks every tool radio and component button: a tool was chosen by other means.
    Hook<void()> uncheckToolButtons;
    // The canvas control and the annotation edit box over it (nullptr before the window exists).
    Hook<platform::Control*()> canvasControl;
    Hook<platform::Control*()> annotationBox;

    // The row of a tool; nullptr when the editor does not offer it.
    CanvasTool* Row(ToolId id);
    CanvasTool* CurrentTool() { return Row(settings->tool); }
    bool ToolIs(ToolId id) const { return settings->tool == id; }
};

// The scene the history's `present` holds read into the editor's scene in place of the one a
// refused step left, without the step: `keepRunning` (when given) carries onto each part read
// what the running experiment advanced since the snapshot, from the part of the same name the
// step left. The editor's derived state (kind serials, ...) follows the scene read.
void PutBackPresentScene(EditorContext& editor, const UndoSnapshot& present,
                         void (*keepRunning)(const Component& now, Component& restored) = nullptr);

// Whether choosing a tool shows its row. A window's start makes its first tool current without
// showing it: the form's own pointer and prompt stand until the user chooses.
enum class ToolShown { Yes, No };
// Makes `id` the tool (with `kind` the kind to place, for ToolId::Place) and shows what its row
// says: pointer, panel page, colour bar, prompt, and the row's own steps. The one routine that
// makes a tool current. A step refused or cut at a scene limit since the last press (the typed
// text kept as the tool changes) keeps its prompt instead of the tool's.
void ChooseTool(EditorContext& editor, ToolId id, const std::string& kind = "",
                ToolShown shown = ToolShown::Yes);
// The current tool's press, after turning the tool panels to its page where its press does.
void DispatchPress(EditorContext& editor, const CanvasEvent& event);
// Offers the event to the tools in table order; true when one served it.
bool DispatchGesture(EditorContext& editor, GestureHandler CanvasTool::*handler, const CanvasEvent& event);
// Every tool abandons its half-made gesture.
void CancelGestures(EditorContext& editor);

// A tool's row as every editor's table starts it: its id and word, the canvas pointer, the page
// of the side panel, the hint over the colour bars, and the prompt written when it is chosen
// (nullptr: the prompt box keeps its text).
CanvasTool ToolRow(ToolId id, int pointer, int page, const char* colourBarHint, const char* prompt);
// A drawing tool keeps a colour picked from a bar for its next item, and says so over the bars.
void KeepsPickedColour(CanvasTool& tool, const char* hint);
