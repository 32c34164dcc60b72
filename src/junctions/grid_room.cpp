/*
 * Tests whether a change fits the scene's limits before it is made, first by a cheap upper
 * estimate and, if that passes a limit, by running the change on a copy of the scene.
 */
#include "editing/scene_room.h"
#include "junctions/component_attachment.h"
#include "junctions/grid_editor.h"

SceneLimit GridLimitPassedBy(EditorContext& editor, const SceneUsage& most,
                             const std::function<void(ConnectionLists&)>& change, const SceneUsage& pending) {
    const Scene& scene = *editor.scene;
    const SceneLimit bound = LimitPassed(UsageOf(scene) + pending + most);
    if (bound == SceneLimit::None || !change) return bound;
    // Near a limit: what the change adds depends on what it meets.
    Scene trial = scene;
    int wireSerial = *static_cast<GridEditorContext&>(editor).wireSerial;
    ConnectionLists lists{trial.components, trial.wires, trial.junctions, wireSerial};
    change(lists);
    // The trial already holds what the change really added, so `most` is left out here, while
    // `pending` still counts.
    return LimitPassed(UsageOf(trial) + pending);
}

bool GridRoomForPart(EditorContext& editor, const Component& part) {
    const GridRules& rules = GridRulesOf(editor);
    const SceneLimit limit =
        GridLimitPassedBy(editor, UsageOf(part) + kMostAttachingAdds, [&](ConnectionLists& lists) {
            lists.components.Append(part);
            // The list counts from 1, so the count after the append is the new part's index: 5
            // when four stood before.
            rules.attach(lists, lists.components.Count());
        });
    if (limit == SceneLimit::None) return true;
    RefuseAtLimit(editor, limit);
    return false;
}
