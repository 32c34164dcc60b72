#pragma once
// Moving a component with its wires, and the whole lab scene, with the select tool. Every move
// places what was grabbed at its press-time position shifted by the mouse's offset from the
// press point.
#include "editing/canvas_tools.h"

// The grabbed component (the selected one) follows the mouse; the wires collected at the press
// follow it, the multimeter's probes return under it when it is the multimeter, and a probe
// resting on one of its terminals is lifted off on the first move.
void MoveLabComponent(EditorContext& editor, int x, int y);

// A press on empty canvas: copies of the whole scene; every move places each item at its copy
// shifted; the release lets the copies go.
void KeepLabSceneBase(EditorContext& editor);
void MoveLabScene(EditorContext& editor, int x, int y);
void ForgetLabSceneBase(EditorContext& editor);
