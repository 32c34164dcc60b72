#pragma once
// The scene limits as the editors keep them part-way. Every step is checked where it is recorded
// (EditorContext::PushUndoSnapshot), which refuses it whole; what is here serves the steps that go
// on over several events and stop at a limit part-way instead (typed text, a pen stroke, a wire
// being drawn, the drags that lay wires anew): they count the room left before they change
// anything, and the prompt names the limit until the next press.
#include "editing/canvas_tools.h"
#include "model/scene_limits.h"

// Whether the editor's scene has room for `added`; when it has not, the prompt names the limit
// and the caller goes no further.
bool RoomFor(EditorContext& editor, const SceneUsage& added);
// A step refused or stopped at `limit`: the prompt names it, and keeps it while the pointer
// moves, until the next press; the editor counts it (`refusals`).
void RefuseAtLimit(EditorContext& editor, SceneLimit limit);
// The points the scene may still take, kept for the moves of the gesture a press begins.
void KeepPointRoom(EditorContext& editor);
