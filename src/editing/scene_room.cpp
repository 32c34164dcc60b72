#include "editing/scene_room.h"

#include <algorithm>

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

KeptText TextWithinRoom(const Scene& scene, Editor editor, const Annotation& a, const std::string& typed) {
    const SceneUsage used = UsageOf(scene, editor);
    const int64_t room = static_cast<int64_t>(kMostTextBytes) - used.textBytes - UsageOf(a).textBytes;
    const std::string whole = CutTypedText(typed);
    const std::string bytes = CutTypedText(whole, static_cast<size_t>(std::max<int64_t>(room, 0)));
    const int64_t characters = std::max<int64_t>(kMostCharacters - used.characters, 0);
    const int64_t weight = CharacterWeight(a.font);
    KeptText kept{CutToCharacters(bytes, characters, weight)};
    kept.cut = kept.text.size() < bytes.size() ? SceneLimit::Characters
               : bytes.size() < typed.size()   ? SceneLimit::TextBytes
                                               : SceneLimit::None;
    // The different characters and the fonts' writing systems are counted one by one only where
    // the scene's texts with the kept text could pass their limits.
    if (MayPassTextCounts(used + SceneUsage{.characters = CharactersOf(kept.text, weight)})) {
        DistinctCharacterCount distinct;
        distinct.Add(scene);
        const std::string within = distinct.AddWithin(a, kept.text);
        if (within.size() < kept.text.size()) {
            kept.text = within;
            kept.cut = distinct.Cut();
        }
    }
    return kept;
}
