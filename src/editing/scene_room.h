#pragma once
// The scene limits as the editors keep them: a step that would take an editor's scene beyond a
// count (scene_limits.h) is refused before it changes anything, and the editor's prompt names
// the limit until the next press, so that what an editor makes always opens again.
#include "editing/canvas_tools.h"
#include "model/scene_limits.h"

// Whether the editor's scene has room for a step adding `added`; when it has not, the prompt
// names the limit and the caller takes no step.
bool RoomFor(EditorContext& editor, const SceneUsage& added);
// A step refused at `limit`: the prompt names it, and keeps it while the pointer moves, until
// the next press.
void RefuseAtLimit(EditorContext& editor, SceneLimit limit);
// The points the scene may still take, kept for the moves of the gesture a press begins.
void KeepPointRoom(EditorContext& editor);
