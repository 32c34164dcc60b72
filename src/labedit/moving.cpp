#include "labedit/moving.h"

#include <string>

#include "analysis/lab_analysis.h"
#include "editing/item_drag.h"
#include "labedit/body_boxes.h"
#include "labedit/lab_editor.h"
#include "labedit/probes.h"
#include "labedit/wire_grab.h"
#include "labview/probe_leads.h"
#include "model/editor_state.h"
#include "model/scene.h"
#include "model/scene_limits.h"

namespace {

// Where the probes rest under the multimeter, from its corner.
constexpr Point kUpProbeRest{-1, 348};
constexpr Point kDownProbeRest{77, 348};

// A wire without a path between a terminal of the named component and a probe.
bool JoinsProbeTo(const Wire& w, const std::string& component) {
    if (!w.path.IsEmpty()) return false;
    return (ComponentOfLabTerminal(w.endA) == component && IsProbeTerminal(w.endB)) ||
           (ComponentOfLabTerminal(w.endB) == component && IsProbeTerminal(w.endA));
}

// Lifts every probe that rests on the component off it; true when one was lifted.
bool LiftProbesOff(EditorContext& editor, const std::string& component) {
    Scene& scene = *editor.scene;
    int up = 0, down = 0;
    for (int i = 1; i <= scene.wires.Count(); ++i)
        if (JoinsProbeTo(scene.wires[i], component)) MarkProbeLeadWire(i, up, down);
    if (up != 1 && down != 1) return false;
    RemoveProbeLeadWires(up, down);
    return true;
}

}  // namespace

void MoveLabComponent(EditorContext& editor, int x, int y) {
    LabGestureState& g = LabGestureOf(editor);
    Scene& scene = *editor.scene;
    const int dx = x - g.arrowStart.x, dy = y - g.arrowStart.y;
    g.dragChanged = dx != 0 || dy != 0 ? 1 : 0;
    if (!scene.components.IsValidIndex(*editor.selectedComponent)) return;
    bool analyse = false;
    Component& c = scene.components[*editor.selectedComponent];
    c.x = g.dragOrigin.x + dx;
    c.y = g.dragOrigin.y + dy;
    const std::string name = c.name;
    if (name == kMultimeterName) {
        // At the first move the probes go to their rest places under the meter, where they touch
        // nothing; probes taken off other places stay off when the meter comes back.
        if (g.leadsStale == 1) {
            const Point o = g.dragOrigin;
            const bool resting = c.aux1 == o.x + kUpProbeRest.x && c.aux2 == o.y + kUpProbeRest.y &&
                                 c.aux3 == o.x + kDownProbeRest.x && c.aux4 == o.y + kDownProbeRest.y;
            analyse = LetGoOfProbes(editor, true, true);
            if (analyse || !resting) g.unrecordedChange = 1;
        }
        c.aux1 = c.x + kUpProbeRest.x;
        c.aux2 = c.y + kUpProbeRest.y;
        c.aux3 = c.x + kDownProbeRest.x;
        c.aux4 = c.y + kDownProbeRest.y;
    } else if (LabMultimeter > 0 && g.leadsStale == 1) {
        analyse = LiftProbesOff(editor, name);
        // A probe lifted off the part stays lifted when the part comes back to where it was.
        if (analyse) g.unrecordedChange = 1;
    }
    g.leadsStale = 0;
    RelayProbeLeads(dx, dy);
    if (analyse)
        AnalyseCircuit();
    else
        editor.redraw();
}

void KeepLabSceneBase(EditorContext& editor) {
    LabGestureState& g = LabGestureOf(editor);
    Scene& scene = *editor.scene;
    g.moveBaseComponents = scene.components;
    g.moveBaseWires = scene.wires;
    KeepDrawnItemsBase(editor);
}

void MoveLabScene(EditorContext& editor, int x, int y) {
    LabGestureState& g = LabGestureOf(editor);
    Scene& scene = *editor.scene;
    // The scene moves as one, no further than keeps everything where a file can hold it.
    const Point shift = SceneShiftWithinReach(g.moveBaseComponents, g.moveBaseWires, {},
                                              g.moveBaseAnnotations, g.moveBaseArrows, g.moveBasePenDrawings,
                                              Editor::Lab, {x - g.arrowStart.x, y - g.arrowStart.y});
    const int dx = shift.x, dy = shift.y;
    const bool away = dx != 0 || dy != 0;
    // Back on the press point the scene must be back at its place too, not where the previous
    // move left it; when it never left, there is nothing to do.
    if (!away && g.dragChanged != 1) return;
    g.dragChanged = away ? 1 : 0;
    for (int i = 1; i <= scene.components.Count() && i <= g.moveBaseComponents.Count(); ++i) {
        const Component& from = g.moveBaseComponents[i];
        Component& c = scene.components[i];
        c.x = from.x + dx;
        c.y = from.y + dy;
        if (i == LabMultimeter) {
            c.aux1 = from.aux1 + dx;
            c.aux2 = from.aux2 + dy;
            c.aux3 = from.aux3 + dx;
            c.aux4 = from.aux4 + dy;
        }
    }
    for (int i = 1; i <= scene.wires.Count() && i <= g.moveBaseWires.Count(); ++i) {
        List<Point> path;
        for (const Point& p : g.moveBaseWires[i].path) path.Append({p.x + dx, p.y + dy});
        scene.wires[i].path = std::move(path);
    }
    ShiftDrawnItemsFromBase(editor, dx, dy);
    // Nothing is connected differently: the picture alone changes.
    editor.redraw();
}

void ForgetLabSceneBase(EditorContext& editor) {
    LabGestureState& g = LabGestureOf(editor);
    g.moveBaseComponents.Clear();
    g.moveBaseWires.Clear();
    ForgetDrawnItemsBase(editor);
}
