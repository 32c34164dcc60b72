#include <algorithm>
#include <cmath>

#include "editing/annotation_font.h"
#include "editing/scene_room.h"
#include "editing/shared_tools.h"
#include "model/scene_limits.h"
#include "platform/controls.h"

void PressAnnotationTool(EditorContext& editor, const CanvasEvent& e) {
    // No box to type into where the scene has no room for another annotation and its text.
    if (!RoomFor(editor, {.drawnItems = 1, .textBytes = 1, .characters = 1})) return;
    GestureState& g = *editor.gesture;
    const ToolSettings& s = *editor.settings;
    EditorControls& box = *editor.controls;
    g.annotationEditing = 1;
    g.annotationBoxWidth = s.annotationCharWidth;
    g.annotationBoxHeight = s.annotationLineHeight + 8;
    box.setAnnotationBoxText("");
    box.setAnnotationBoxColour(s.colour);
    // The box takes no more than the scene has room for, whatever is pasted into it.
    if (platform::Control* control = editor.annotationBox())
        control->handlers.admit = [&editor](const std::string& staying, const std::string& added,
                                            bool pasted) {
            return AnnotationBoxTakes(editor, staying, added, pasted);
        };
    // The box's left edge at the press point, its first line's middle about there.
    const int top = static_cast<int>(std::trunc(e.y - s.annotationLineHeight / 2.0));
    box.openAnnotationBox({e.x, top, g.annotationBoxWidth, g.annotationBoxHeight});
    g.annotationOffset = box.annotationBoxStartCaret();
}

bool RightPressAnnotationTool(EditorContext& editor, const CanvasEvent&) {
    GestureState& g = *editor.gesture;
    if (g.annotationEditing != 1 || !editor.ToolIs(ToolId::Annotate)) return false;
    g.rightPressHandled = 1;
    g.annotationEditing = 0;
    CommitAnnotation(editor);
    return true;
}

bool IsAllBlank(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        if (s[i] == ' ') {
            ++i;
        } else if (s.compare(i, 3, "\u3000") == 0) {
            i += 3;
        } else {
            return false;
        }
    }
    return true;
}

namespace {

// The typed text that the annotation `a` (its text empty) keeps: a pasted text keeps no more than
// one scene's share of text, and no more than the scene has room for beside the annotation's face,
// in bytes, in characters and in different characters, cut at a character's end; `cut` names the
// limit that cut it, None when it keeps all.
std::string KeptText(EditorContext& editor, const Annotation& a, const std::string& typed, SceneLimit& cut) {
    const Scene& scene = *editor.scene;
    const SceneUsage used = UsageOf(scene, editor.editor);
    const int64_t room = static_cast<int64_t>(kMostTextBytes) - used.textBytes - UsageOf(a).textBytes;
    const std::string whole = CutTypedText(typed);
    const std::string bytes = CutTypedText(whole, static_cast<size_t>(std::max<int64_t>(room, 0)));
    const int64_t characters = std::max<int64_t>(kMostCharacters - used.characters, 0);
    const int64_t weight = CharacterWeight(a.font);
    std::string kept = CutToCharacters(bytes, characters, weight);
    cut = kept.size() < bytes.size()    ? SceneLimit::Characters
          : bytes.size() < typed.size() ? SceneLimit::TextBytes
                                        : SceneLimit::None;
    // The different characters are counted one by one only where the scene's texts with the kept
    // text could pass their limit.
    if (DistinctCharactersAtMost(used + SceneUsage{.characters = CharactersOf(kept, weight)}) >
        kMostDistinctCharacters) {
        DistinctCharacterCount distinct;
        distinct.Add(scene);
        const std::string within = distinct.AddWithin(a, kept);
        if (within.size() < kept.size()) {
            kept = within;
            cut = SceneLimit::DistinctCharacters;
        }
    }
    return kept;
}

}  // namespace

std::string AnnotationBoxTakes(EditorContext& editor, const std::string& staying, const std::string& added,
                               bool pasted) {
    Annotation a;
    a.font = editor.controls->annotationBoxFont();
    // What the whole would keep, the text that stays counted first: the counts do not depend on
    // where in it the caret stands.
    SceneLimit cut = SceneLimit::None;
    const std::string kept = KeptText(editor, a, staying + added, cut);
    if (cut == SceneLimit::None) return added;
    std::string taken = kept.size() > staying.size() ? kept.substr(staying.size()) : std::string();
    // A line break goes in whole or not at all: its CR alone would break the line all the same.
    if (!taken.empty() && taken.back() == '\r' && added.compare(taken.size() - 1, 2, "\r\n") == 0)
        taken.pop_back();
    RefuseAtLimit(editor, cut);
    if (pasted && !taken.empty()) editor.controls->setPrompt(kPasteShortenedPrompt);
    return taken;
}

void CommitAnnotation(EditorContext& editor) {
    EditorControls& box = *editor.controls;
    if (!box.annotationBoxVisible || !box.annotationBoxVisible()) return;
    box.hideAnnotationBox();
    const std::string typed = box.annotationBoxText();
    if (!IsAllBlank(typed)) {
        GestureState& g = *editor.gesture;
        const ToolSettings& s = *editor.settings;
        const BoxBounds b = box.annotationBoxBounds();
        Annotation& a = g.annotationDraft;
        // The box lies in canvas pixels; the annotation is stored from the editor's origin.
        const Point o = editor.origin();
        a.left = b.left - o.x + g.annotationOffset.x;
        a.top = b.top - o.y + g.annotationOffset.y;
        a.width = b.width - s.annotationCharWidth + g.annotationOffset.x;
        a.height = b.height - 8;
        a.font = box.annotationBoxFont();
        a.charWidth = s.annotationCharWidth;
        a.lineHeight = s.annotationLineHeight;
        a.colour = s.colour;
        a.text.clear();
        SceneLimit cut = SceneLimit::None;
        a.text = KeptText(editor, a, typed, cut);
        if (cut != SceneLimit::None) RefuseAtLimit(editor, cut);
        if (a.text.size() < typed.size()) {
            // The box grew with the whole text: the annotation's box is that of what it keeps.
            const AnnotationTextSize kept = MeasureAnnotationText(a.text, CanvasFontOf(a.font));
            a.width = kept.width - s.annotationCharWidth + g.annotationOffset.x;
            a.height = kept.height - 8;
        }
        if (!IsAllBlank(a.text)) {
            editor.scene->annotations.Append(a);
            editor.redraw();
            editor.PushUndoSnapshot();
        }
    }
    box.setAnnotationBoxText("");
}

void CommitTypedText(EditorContext& editor) {
    editor.gesture->annotationEditing = 0;
    CommitAnnotation(editor);
}

void PressCanvas(EditorContext& editor, int x, int y, int keys) {
    // A refusal at a scene limit was read; the prompt may follow the pointer again.
    editor.gesture->refusedAt = SceneLimit::None;
    CommitTypedText(editor);
    editor.gesture->arrowStart = {x, y};
    DispatchPress(editor, CanvasEvent{x, y, keys, 0});
}
