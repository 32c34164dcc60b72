#include "editing/scene_room.h"

bool RoomFor(EditorContext& editor, const SceneUsage& added) {
    const SceneLimit limit = LimitPassedBy(*editor.scene, editor.editor, added);
    if (limit == SceneLimit::None) return true;
    RefuseAtLimit(editor, limit);
    return false;
}

void RefuseAtLimit(EditorContext& editor, SceneLimit limit) {
    ++editor.refusals[static_cast<size_t>(limit)];
    editor.gesture->refusedAt = limit;
    editor.controls->setPrompt(SceneLimitPrompt(limit));
}

void KeepPointRoom(EditorContext& editor) {
    editor.gesture->pointRoom = kMostPoints - UsageOf(*editor.scene, editor.editor).points;
}
