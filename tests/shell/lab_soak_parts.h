#pragma once
// What the random user's driver and its checks share: the windows it reaches of each editor, and
// the comparable forms of scenes.
#include <string>

#include "analysis/lab_analysis.h"
#include "editing/canvas_tools.h"
#include "lab_soak.h"
#include "model/scene.h"
#include "model/undo.h"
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

// The scene (or scene text) of an editor without what changes on its own (a heating flask's water,
// resistances the analysis derives, lamps the household's analysis lights).
std::string Comparable(SoakEditor editor, const Scene& scene);
std::string Comparable(SoakEditor editor, const std::string& text);
// Whether every figure of an analysis result is finite.
bool Finite(const AnalysisResult& r);
// The first line where two scene texts differ, as "was → is".
std::string FirstDifference(const std::string& was, const std::string& is);

}  // namespace soak_parts
