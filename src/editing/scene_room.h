#pragma once
// The scene limits as the editors keep them part-way. Every step is checked where it is recorded
// (EditorContext::PushUndoSnapshot), which refuses it whole; what is here serves the steps that go
// on over several events and stop at a limit part-way instead (typed text, a pen stroke, a wire
// being drawn, the drags that lay wires anew): they count the room left before they change
// anything, and the prompt names the limit until the next press.
#include <string>

#include "editing/canvas_tools.h"
#include "model/scene.h"
#include "model/scene_limits.h"

// Whether the editor's scene has room for `added`; when it has not, the prompt names the limit
// and the caller goes no further.
bool RoomFor(EditorContext& editor, const SceneUsage& added);
// A step refused or stopped at `limit`: the prompt names it, and keeps it while the pointer
// moves, until the next press; the editor counts it (`refusals`).
void RefuseAtLimit(EditorContext& editor, SceneLimit limit);
// The points the scene may still take, kept for the moves of the gesture a press begins.
void KeepPointRoom(EditorContext& editor);

// What of a typed or pasted text the annotation `a` (its text empty) keeps in `scene`: no more
// than one annotation's share of typed text, and no more than the scene has room for beside the
// annotation's face, in bytes, in characters and in different characters, cut at a character's
// end; `cut` names the limit that cut it, None when the text is kept whole.
struct KeptText {
    std::string text;
    SceneLimit cut = SceneLimit::None;
};
KeptText TextWithinRoom(const Scene& scene, Editor editor, const Annotation& a, const std::string& typed);
