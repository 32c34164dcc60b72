#pragma once
// What the random user's files share: the windows and controls it reaches of each editor, what a
// pupil types into them, and the comparable forms of scenes.
#include <string>
#include <utility>
#include <vector>

#include "analysis/lab_analysis.h"
#include "editing/canvas_tools.h"
#include "lab_soak.h"
#include "labview/lab_controls.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/forms.h"
#include "platform/list.h"
#include "platform/window.h"

namespace soak_parts {

platform::Window* Main();

// New, open, save and undo (后退), at the same places on every editor's toolbar.
constexpr int kNewButton = 1, kOpenButton = 2, kSaveButton = 3, kUndoButton = 4;

// What the driver reaches of one editor: its window, its controls by name and its lists.
struct Face {
    const char* window;
    const char* canvas;
    const char* backCanvas;  // the canvas the drawing is made on, which `canvas` shows
    const char* prompt;
    const char* annotationBox;
    const char* toolbar;
    const char* selectRadio;
    const char* deleteRadio;
    const char* wireRadio;
    const char* scroll;   // the component box's scroll control
    const char* toolBox;  // a control off the canvas the mouse may move onto
    Editor editor;
    Scene* scene;
    UndoStack* undo;
    int* selected;
};

const Face& FaceOf(SoakEditor editor);
platform::Window* WindowOf(SoakEditor editor);
EditorContext& ContextOf(SoakEditor editor);
// The annotation box of the editor's window, when it stands open.
platform::Control* OpenAnnotationBox(SoakEditor editor);

// The canvas of the editor's window, when the window is open.
platform::Control* Canvas(SoakEditor editor);
// The canvas's width and height in pixels.
std::pair<int, int> CanvasSize(SoakEditor editor);
// The part of the canvas the window shows (all of it, unless the canvas scrolls).
platform::Rect ShownArea(SoakEditor editor);

// The component box's buttons as (window, control), in tag order.
std::vector<std::pair<std::string, std::string>> PartButtons(SoakEditor editor);
// The board's or household's component-box entries and how far the box is scrolled: button i
// chooses entry i + scroll.
std::pair<const TextList&, int> ToolEntries(SoakEditor editor);

// The toolbar buttons that move from one editor's window to another's; the GoTo event presses them.
constexpr int kBoardEntryLab = 8, kHouseEntryBoard = 7, kHouseEntryLab = 8;

// A toolbar's buttons a pupil may press without leaving the program: new, open and save (their
// dialogs are cancelled by the script), undo, picture, diagram, and the board's and household's
// exit, which closes their window once a changed scene was kept or let go. Help starts the
// system's browser and the lab's exit ends the program, so neither is pressed; the buttons to the
// other windows are the GoTo event's. New, open and exit are left out where the scene is to be
// kept: each may drop it for another (a board closed and opened again is empty).
std::vector<int> ToolbarButtons(SoakEditor editor, bool keepScene);
// The items of the editor's menus a run chooses from.
const std::vector<std::string>& MenuItems(SoakEditor editor);

// The controls of an editor's side panel, as its window's form lists them: every control whose
// parents lead to the panel (in the lab, to either of its two sizes, of which one shows).
const std::vector<platform::ControlForm>& PanelControls(SoakEditor editor);
// The control when a pupil can reach it: shown and enabled, on a shown page of a shown parent.
platform::Control* Reachable(platform::Window& w, SoakEditor editor, const std::string& name);

// The property panel's boxes that open the parameter dialog (or act at once) when pressed.
inline constexpr const char* kPanelBoxes[] = {
    lab_controls::kNameBox,           lab_controls::kKindBox,         lab_controls::kVoltageBox,
    lab_controls::kContactBox,        lab_controls::kRatedVoltageBox, lab_controls::kRatedCurrentBox,
    lab_controls::kResistanceValueBox};

// What a pupil types key by key (the keys of the keyboard's letters, digits and space).
inline constexpr const char* kTypedKeys[] = {"r1", "abc", " ", "x y", "7", "lamp"};

// The scene (or scene text) of an editor without what changes on its own (a heating flask's water,
// resistances the analysis derives, lamps the household's analysis lights).
std::string Comparable(SoakEditor editor, const Scene& scene);
std::string Comparable(SoakEditor editor, const std::string& text);
// Whether every figure of an analysis result is finite.
bool Finite(const AnalysisResult& r);
// The first line where two scene texts differ, as "was → is".
std::string FirstDifference(const std::string& was, const std::string& is);

}  // namespace soak_parts
