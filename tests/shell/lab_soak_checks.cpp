// The random user's checks after each event: the scene's connections, analyses and texts sound in
// every editor, and undo taking back what each step did.
#include <cmath>
#include <sstream>
#include <unordered_map>

#include "analysis/lab_terminals.h"
#include "board/board_editor.h"
#include "board/board_view.h"
#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "diagram/diagram_generation.h"
#include "editing/scene_room.h"
#include "editing/shared_tools.h"
#include "house/analysis/house_analysis.h"
#include "house/analysis/mains_trace.h"
#include "house/house_editor.h"
#include "house/house_terminals.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "junctions/board_geometry.h"
#include "junctions/component_attachment.h"
#include "junctions/grid_background.h"
#include "junctions/grid_editor.h"
#include "junctions/grid_picture.h"
#include "junctions/junction_records.h"
#include "lab_soak.h"
#include "lab_soak_parts.h"
#include "labedit/lab_editor.h"
#include "labedit/terminal_hit.h"
#include "labedit/tool_box.h"
#include "labview/animation.h"
#include "labview/lab_controls.h"
#include "labview/redraw.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/scene.h"
#include "model/scene_limits.h"
#include "model/scene_text.h"
#include "model/undo.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/qt_bridge.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "shell/lab_toolbar.h"
#include "shell/lab_window.h"
#include "shell/parameter_dialog.h"
#include "support/device_pixels.h"

namespace soak_parts {

// The scene text without what changes on its own: a heating flask's water warms while the clock
// runs, and the analysis derives some resistances; they are left out of every comparison.
std::string Comparable(const Scene& scene) {
    Scene copy = scene;
    for (Component& c : copy.components) {
        if (LabKindOf(c) == kKindFlask) c.extra = 0;
        // The analysis writes these resistances from the other values (a motor's U²/P, a
        // temperature lamp's hot resistance), after the edit's snapshot; an undo analyses again.
        if (LabKindOf(c) == kKindMotor || LabKindOf(c) == kKindTemperatureLamp) c.resistance = 0;
        // A wire being drawn from a dual-range meter's range post chooses that range until the
        // wire is finished or dropped; a snapshot taken meanwhile holds it, and undo sets the
        // range again from the posts' wires.
        if (LabKindOf(c) == kKindDualAmmeter || LabKindOf(c) == kKindDualVoltmeter) {
            bool wired = false;
            for (const Wire& w : copy.wires)
                wired = wired || w.endA == c.name + "∧" || w.endB == c.name + "∧";
            if (!wired) {
                c.setting = 0;
                c.ratedVoltage = c.ratedCurrent = 0;
            }
        }
    }
    return SerialiseScene(copy, Editor::Lab);
}

// The household's analysis lights lamps after the edit's snapshot; an undo analyses again.
std::string HouseComparable(const Scene& scene) {
    Scene copy = scene;
    for (Component& c : copy.components) TurnLampOff(c.glyph);
    return SerialiseScene(copy, Editor::House);
}

std::string Comparable(SoakEditor editor, const Scene& scene) {
    switch (editor) {
        case SoakEditor::Lab:
            return Comparable(scene);
        case SoakEditor::Board:
            return SerialiseScene(scene, Editor::Board);
        case SoakEditor::House:
            return HouseComparable(scene);
    }
    return {};
}

std::string Comparable(SoakEditor editor, const std::string& text) {
    Scene scene;
    ParseSceneText(text, FaceOf(editor).editor, scene);
    return Comparable(editor, scene);
}

bool Finite(const AnalysisResult& r) {
    for (double v : {r.TermVoltage, r.Current, r.TermVoltage2, r.Current2, r.Power, r.FilamentTemperature,
                     r.Deflection, r.MeterValue})
        if (!std::isfinite(v)) return false;
    return true;
}

// The first line where two scene texts differ, as "was → is".
std::string FirstDifference(const std::string& was, const std::string& is) {
    std::istringstream a(was), b(is);
    std::string la, lb;
    while (true) {
        const bool ga = static_cast<bool>(std::getline(a, la)), gb = static_cast<bool>(std::getline(b, lb));
        if (!ga && !gb) return "(same)";
        if (!ga) la = "(end)";
        if (!gb) lb = "(end)";
        if (la != lb || !ga || !gb) return "[" + la + "] -> [" + lb + "]";
    }
}

}  // namespace soak_parts

using namespace soak_parts;

namespace {

// The posts of the board's or household's parts: each terminal's name and grid node.
std::unordered_map<std::string, Point> PostsOf(SoakEditor editor, const Scene& scene) {
    std::unordered_map<std::string, Point> posts;
    for (int i = 1; i <= scene.components.Count(); ++i) {
        if (editor == SoakEditor::Board) {
            for (const TerminalSide& side : BoardComponentTerminals(scene.components, i))
                if (!side.name.empty()) posts.emplace(side.name, side.node);
        } else {
            for (const TerminalPlace& place : HouseComponentTerminals(scene.components, i))
                if (!place.name.empty()) posts.emplace(place.name, place.node);
        }
    }
    return posts;
}

// The board's and household's connection bookkeeping: one junction per grid node, each entry
// once, the dot exactly at three or more connections, every entry naming a live wire that starts
// or ends there or a post of a live part standing there, and every wire of at least two points.
// The wire being drawn is in the junctions at its start before it is in the wires.
std::optional<std::string> CheckJunctions(SoakEditor editor, const Scene& scene, bool wiring,
                                          const Wire& draft) {
    // Each wire by its number, and each junction by its node (a scene near the limits holds
    // tens of thousands).
    std::unordered_map<int32_t, int> wireOf;
    for (int i = 1; i <= scene.wires.Count(); ++i) {
        const Wire& wire = scene.wires[i];
        if (wire.path.Count() < 2)
            return "wire " + std::to_string(wire.number) + " has fewer than two points";
        if (wire.number < 1) return "a wire has number " + std::to_string(wire.number);
        if (!wireOf.emplace(wire.number, i).second)
            return "two wires have number " + std::to_string(wire.number);
    }
    auto at = [](Point p) { return " at (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; };
    const std::unordered_map<std::string, Point> posts = PostsOf(editor, scene);
    std::unordered_map<int64_t, int> junctionAt;
    for (int j = 1; j <= scene.junctions.Count(); ++j) {
        const Junction& junction = scene.junctions[j];
        const std::string where = at(junction.point);
        const int64_t node = (int64_t{junction.point.x} << 32) ^ static_cast<uint32_t>(junction.point.y);
        if (!junctionAt.emplace(node, j).second) return "two junctions" + where;
        if (junction.dot != (ConnectionCount(junction) >= 3 ? 1 : 0))
            return "the dot flag disagrees with the connections" + where;
        if (ConnectionCount(junction) < 2) return "a junction of fewer than two connections" + where;
        for (const List<int32_t>* ends : {&junction.startWires, &junction.endWires}) {
            const bool starts = ends == &junction.startWires;
            for (int k = 1; k <= ends->Count(); ++k) {
                const int32_t number = (*ends)[k];
                for (int m = 1; m < k; ++m)
                    if ((*ends)[m] == number)
                        return "a junction lists wire " + std::to_string(number) + " twice" + where;
                const auto found = wireOf.find(number);
                const int w = found == wireOf.end() ? 0 : found->second;
                if (w == 0 && wiring && number == draft.number && starts && !draft.path.IsEmpty() &&
                    draft.path[1] == junction.point)
                    continue;
                if (w == 0)
                    return "a junction names wire " + std::to_string(number) + ", which is gone" + where;
                const List<Point>& path = scene.wires[w].path;
                if ((starts ? path[1] : path[path.Count()]) != junction.point)
                    return "a junction names wire " + std::to_string(number) + ", whose end lies elsewhere" +
                           where;
            }
        }
        for (int k = 1; k <= junction.names.Count(); ++k) {
            const std::string& name = junction.names[k];
            for (int m = 1; m < k; ++m)
                if (junction.names[m] == name) return "a junction lists \"" + name + "\" twice" + where;
            const auto post = posts.find(name);
            if (post == posts.end()) return "a junction names \"" + name + "\", which no part has" + where;
            if (post->second != junction.point)
                return "a junction names \"" + name + "\", whose post stands elsewhere" + where;
        }
    }
    return std::nullopt;
}

// The household's analysis at rest, and a lamp lit only where the live set reaches it.
std::optional<std::string> CheckHouseAnalysis() {
    if (HouseAnalysisBusy != 0) return "the household analysis is left busy";
    for (int k = 1; k <= HouseTrippedBreakers.Count(); ++k) {
        const int item = HouseTrippedBreakers[k];
        if (!HouseScene.components.IsValidIndex(item))
            return "a tripped breaker " + std::to_string(item) + " is gone";
        if (IsClosedBreaker(HouseScene.components[item]))
            return HouseScene.components[item].name + " is tripped but closed";
    }
    for (int i = 1; i <= HouseScene.components.Count(); ++i) {
        const Component& c = HouseScene.components[i];
        int32_t unlit = c.glyph;
        TurnLampOff(unlit);
        if (unlit == c.glyph || c.glyph == 35 || c.glyph == 36) continue;  // not a lit lamp
        bool live = false;
        for (int k = 1; k <= HouseLiveSet.terminals.Count() && !live; ++k)
            live = HouseLiveSet.terminals[k].starts_with(c.name) &&
                   HouseLiveSet.terminals[k].size() > c.name.size();
        if (!live) return c.name + " is lit with no terminal in the live set";
    }
    return std::nullopt;
}

const char* Prefix(SoakEditor editor) {
    static const char* const prefixes[] = {"", "board: ", "household: "};
    return prefixes[static_cast<int>(editor)];
}

// A clipboard's text as the annotation box reads it back: its line breaks, of any kind, "\r\n".
std::string InBoxForm(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

// The length of the character (a line break "\r\n" one) that starts at `at`.
size_t CharacterAt(const std::string& text, size_t at) {
    if (text.compare(at, 2, "\r\n") == 0) return 2;
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(n, text.size() - at);
}

// The annotation a box of the editor commits, before its text is given: the box's font, which
// weighs its characters.
Annotation BoxAnnotation(SoakEditor editor) {
    Annotation a;
    a.font = ContextOf(editor).controls->annotationBoxFont();
    return a;
}

// The events that commit an open annotation box before they do anything else: a press on the
// canvas, a tool chosen. (An undo or a new scene may bring other annotations with it.)
bool CommitsTheBox(const SoakEvent& e) {
    return e.kind == SoakEvent::Click || e.kind == SoakEvent::DoubleClick || e.kind == SoakEvent::Drag ||
           e.kind == SoakEvent::DragLook || e.kind == SoakEvent::RightClick ||
           e.kind == SoakEvent::ChooseTool;
}

// The editor's prompt as shown ("" when its window is closed).
std::string PromptText(SoakEditor editor) {
    platform::Window* w = WindowOf(editor);
    platform::Control* prompt = w ? w->Find(FaceOf(editor).prompt) : nullptr;
    return prompt ? prompt->Text() : std::string();
}

// Whether the prompt names a limit the last steps met.
bool PromptNamesALimit(SoakEditor editor) {
    return ContextOf(editor).gesture->refusedAt != SceneLimit::None && !PromptText(editor).empty();
}

}  // namespace

void LabSoak::CheckPaste(const std::string& before, const std::optional<std::string>& pasted) {
    if (fault_) return;
    const std::string prefix = Prefix(shown_);
    platform::Control* box = OpenAnnotationBox(shown_);
    if (!box) {
        fault_ = prefix + "the annotation box closed at a paste";
        return;
    }
    const std::string after = box->Text();
    const std::string text = pasted ? InBoxForm(*pasted) : std::string();
    // What the box held before and after the caret, and what went in between.
    size_t head = 0, tail = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    if (head + tail != before.size()) {
        fault_ = prefix +
                 "a paste into the annotation box changed what it held: " + FirstDifference(before, after);
        return;
    }
    const std::string put = after.substr(head, after.size() - head - tail);
    // Whether the box's text with the first `bytes` of the paste put in is within the scene's room
    // (the rule a commit keeps).
    const Scene& scene = *FaceOf(shown_).scene;
    const Annotation a = BoxAnnotation(shown_);
    auto fits = [&](size_t bytes) {
        // More bytes than any scene holds never fit (most pastes of megabytes).
        if (bytes > kMostTextBytes) return false;
        const std::string whole = before.substr(0, head) + text.substr(0, bytes) + before.substr(head);
        return TextWithinRoom(scene, FaceOf(shown_).editor, a, whole).cut == SceneLimit::None;
    };
    // An empty paste puts nothing in, whatever room is left.
    if (text.empty() && put.empty()) return;
    auto sizes = [&] {
        return " (" + std::to_string(put.size()) + " of " + std::to_string(text.size()) + " bytes kept)";
    };
    // Kept whole where the scene has room for it; else cut, before it is laid out, to the longest
    // start the scene has room for, the prompt saying it was shortened and kept (or, where nothing
    // fits, naming the limit).
    if (text.compare(0, put.size(), put) != 0)
        fault_ = prefix + "the annotation box took other text than was pasted" + sizes();
    else if (put == text && !fits(text.size()))
        fault_ = prefix + "a paste beyond the scene's room was kept whole" + sizes();
    else if (put == text)
        return;
    else if (fits(text.size()))
        fault_ = prefix + "a paste the scene has room for was cut" + sizes();
    else if (!put.empty() && !fits(put.size()))
        fault_ = prefix + "a paste was cut to more than the scene has room for" + sizes();
    else if (fits(put.size() + CharacterAt(text, put.size())))
        fault_ = prefix +
                 (put.empty() ? "a paste into the annotation box was lost"
                              : "a paste was cut short of the room the scene has") +
                 sizes();
    else if (!put.empty() && PromptText(shown_) != kPasteShortenedPrompt)
        fault_ = prefix + "a paste was cut without the prompt saying it was shortened and kept" + sizes();
    else if (put.empty() && !PromptNamesALimit(shown_))
        fault_ = prefix + "a paste was refused without the prompt naming the limit" + sizes();
}

void LabSoak::ExpectCommit(const SoakEvent& e) {
    commit_.reset();
    // Only before an event that commits it: the box's text is read out whole (megabytes, after a
    // large paste).
    if (!CommitsTheBox(e)) return;
    const SoakEditor editor = WindowOf(shown_) ? shown_ : SoakEditor::Lab;
    platform::Control* box = OpenAnnotationBox(editor);
    if (!box) return;
    const std::string typed = box->Text();
    if (IsAllBlank(typed)) return;
    const Face& face = FaceOf(editor);
    const KeptText kept = TextWithinRoom(*face.scene, face.editor, BoxAnnotation(editor), typed);
    commit_ = Commit{editor, face.scene->annotations.Count(), kept.text, kept.cut};
}

std::optional<std::string> LabSoak::CheckCommit(const SoakEvent& e) {
    if (!commit_ || !CommitsTheBox(e)) return std::nullopt;
    const Commit c = *std::exchange(commit_, std::nullopt);
    const List<Annotation>& annotations = FaceOf(c.editor).scene->annotations;
    // Nothing kept (blank, or the step refused at a limit), or more than the commit changed.
    if (annotations.Count() != c.annotations + 1) return std::nullopt;
    const std::string& kept = annotations.Last().text;
    if (kept != c.text)
        return std::string(Prefix(c.editor)) + "the annotation committed keeps " +
               std::to_string(kept.size()) + " bytes of the box's text where the scene has room for " +
               std::to_string(c.text.size());
    if (c.cut != SceneLimit::None && !PromptNamesALimit(c.editor))
        return std::string(Prefix(c.editor)) +
               "the annotation committed was cut without the prompt saying so";
    return std::nullopt;
}

std::optional<std::string> LabSoak::Check(const SoakEvent& e) {
    ++eventsRun;
    if (!Main()) return "the main window is gone";
    if (fault_) return std::exchange(fault_, std::nullopt);
    if (auto f = CheckCommit(e)) return f;
    for (SoakEditor editor : {SoakEditor::Lab, SoakEditor::Board, SoakEditor::House}) {
        const int at = static_cast<int>(editor);
        unchanged_[at] = checked_[at] && *checked_[at] == *FaceOf(editor).scene;
    }
    const bool boardWiring = GridGestureOf(BoardEditor()).wiringInProgress == 1,
               houseWiring = GridGestureOf(HouseEditor()).wiringInProgress == 1;

    // Every wire end names a live terminal (the multimeter's probes are terminals of it) or is free.
    if (!unchanged_[static_cast<int>(SoakEditor::Lab)]) {
        LabTerminalTable table;
        BuildLabTerminalTable(LabScene.components, LabScene.wires, table);
        for (int i = 1; i <= LabScene.wires.Count(); ++i)
            for (const std::string* end : {&LabScene.wires[i].endA, &LabScene.wires[i].endB})
                if (!end->empty() && !table.byName.contains(*end))
                    return "wire " + std::to_string(i) + " ends at \"" + *end + "\", which no part has";
    }

    // Indices the editors hold are valid or none.
    auto index = [](int i, int count) { return i == 0 || (i >= 1 && i <= count); };
    if (!index(LabSelectedComponent, LabScene.components.Count()))
        return "selected component " + std::to_string(LabSelectedComponent);
    const LabGestureState& g = LabGesture;
    if (!index(g.selectedWire, LabScene.wires.Count()))
        return "selected wire " + std::to_string(g.selectedWire);
    if (!index(g.dragArrowIndex, LabScene.arrows.Count()))
        return "dragged arrow " + std::to_string(g.dragArrowIndex);
    if (!index(g.dragAnnotationIndex, LabScene.annotations.Count()))
        return "dragged annotation " + std::to_string(g.dragAnnotationIndex);
    if (!index(g.dragDrawingIndex, LabScene.penDrawings.Count()))
        return "dragged drawing " + std::to_string(g.dragDrawingIndex);
    if (!index(g.lastDrawingIndex, LabScene.penDrawings.Count()))
        return "last drawing " + std::to_string(g.lastDrawingIndex);
    if (!index(BoardSelectedComponent, BoardScene.components.Count()))
        return "board: selected component " + std::to_string(BoardSelectedComponent);
    if (!index(GridGestureOf(BoardEditor()).grabbedComponent, BoardScene.components.Count()))
        return "board: dragged component " + std::to_string(GridGestureOf(BoardEditor()).grabbedComponent);
    if (!index(HouseSelectedComponent, HouseScene.components.Count()))
        return "household: selected item " + std::to_string(HouseSelectedComponent);
    // The probes are picked up and put down through this index: it names the lab's multimeter.
    int multimeter = 0;
    for (int i = 1; i <= LabScene.components.Count() && multimeter == 0; ++i)
        if (LabKindOf(LabScene.components[i]) == kKindMultimeter) multimeter = i;
    if (LabMultimeter != multimeter)
        return "the multimeter's index is " + std::to_string(LabMultimeter) + ", its place " +
               std::to_string(multimeter);

    for (int i = 1; i <= LabScene.components.Count(); ++i)
        if (!Finite(LabScene.components[i].results))
            return LabScene.components[i].name + " has a result that is not finite";

    if (boardWiring || !unchanged_[static_cast<int>(SoakEditor::Board)])
        if (auto f = CheckJunctions(SoakEditor::Board, BoardScene, boardWiring,
                                    GridGestureOf(BoardEditor()).wireDraft))
            return "board: " + *f;
    if (houseWiring || !unchanged_[static_cast<int>(SoakEditor::House)])
        if (auto f = CheckJunctions(SoakEditor::House, HouseScene, houseWiring,
                                    GridGestureOf(HouseEditor()).wireDraft))
            return "household: " + *f;
    if (auto f = CheckHouseAnalysis()) return "household: " + *f;

    // The board's simplified diagram draws, or refuses with one of its messages; planned again
    // whenever the board changed. The window's own list of three-terminal parts is left as it was.
    if (std::string board = unchanged_[static_cast<int>(SoakEditor::Board)]
                                ? diagramChecked_
                                : SerialiseScene(BoardScene, Editor::Board);
        board != diagramChecked_) {
        diagramChecked_ = std::move(board);
        const List<ThreeTerminalEntry> shown = ThreeTerminalList;
        const DiagramPlan plan = PlanDiagram(CopyDiagramSource(2), DiagramSettings{});
        ThreeTerminalList = shown;
        if (plan.result == 0 && plan.steps.IsEmpty()) return "board: the simplified diagram draws nothing";
        if (plan.result != 0 && plan.refusalMessage != kNoSourceMessage &&
            plan.refusalMessage != kBeyondDrawingMessage && plan.refusalMessage != kTooLargeMessage)
            return "board: the simplified diagram refuses with \"" + plan.refusalMessage + "\"";
    }

    for (SoakEditor editor : {SoakEditor::Lab, SoakEditor::Board, SoakEditor::House})
        if (auto f = CheckUndo(editor, e)) return *f;
    for (SoakEditor editor : {SoakEditor::Lab, SoakEditor::Board, SoakEditor::House})
        if (const int at = static_cast<int>(editor); !unchanged_[at]) checked_[at] = *FaceOf(editor).scene;
    return std::nullopt;
}

std::optional<std::string> LabSoak::CheckUndo(SoakEditor editor, const SoakEvent& e) {
    static const char* const prefixes[] = {"", "board: ", "household: "};
    const std::string prefix = prefixes[static_cast<int>(editor)];
    const Face& face = FaceOf(editor);
    std::vector<std::string>& shadow = shadow_[static_cast<int>(editor)];

    // The scene text read back is the same scene. While a wire is drawn the junction at its start
    // names a wire the text does not hold yet, and reading drops that entry; the scene is then
    // compared as read, the way an undo snapshot of it comes back.
    const bool wiring = (editor == SoakEditor::Board && GridGestureOf(BoardEditor()).wiringInProgress == 1) ||
                        (editor == SoakEditor::House && GridGestureOf(HouseEditor()).wiringInProgress == 1);
    // Within the limits a file may hold, counted as the editors count: with the wire being drawn,
    // which its presses counted with the scene.
    const SceneUsage drafted =
        wiring ? UsageOf(GridGestureOf(editor == SoakEditor::Board ? BoardEditor() : HouseEditor()).wireDraft,
                         face.editor)
               : SceneUsage{};
    if (const SceneLimit limit = LimitPassed(UsageOf(*face.scene, face.editor) + drafted);
        limit != SceneLimit::None)
        return prefix + "the scene is beyond a limit: " + SceneLimitReason(limit);
    // Read as a file is opened: what the editors make must open again. A scene as it was, or a
    // text read back before, is not read again.
    const int at = static_cast<int>(editor);
    std::string& readBack = readBack_[at];
    std::string& text = comparable_[at];
    const std::string full =
        unchanged_[at] && !readBack.empty() ? readBack : SerialiseScene(*face.scene, face.editor);
    // Read unless this text was read before, and read back to itself (which is not asked while a
    // wire is drawn).
    if (full != readBack || readBack.empty() || (!wiring && !readBackWhole_[at])) {
        Scene back;
        const ParseResult read =
            ParseSceneText(full, face.editor, back, ReadCheck::File, PostPort{BoardPostAt, HousePostAt});
        if (read.status != ParseStatus::Complete)
            return prefix + "the scene text does not read back: " + read.reason;
        std::string again = SerialiseScene(back, face.editor);
        if (again != full && !wiring)
            return prefix + "the scene text read back differs: " + FirstDifference(full, again);
        // The board's comparable text is its text.
        text = editor == SoakEditor::Board ? std::move(again) : Comparable(editor, back);
        readBack = full;
        readBackWhole_[at] = !wiring;
    }

    // Undo brings back the scene as it was before the undone action.
    const int count = face.undo->Count();
    const bool undo = e.kind == SoakEvent::Toolbar && acted_ == editor && e.a == kUndoButton;
    const bool fresh = e.kind == SoakEvent::Toolbar && acted_ == editor && editor != SoakEditor::Lab &&
                       (e.a == kNewButton || e.a == kOpenButton) && count <= 1;
    if (fresh) {
        // A file opened or a new scene: a history of its one snapshot (a cancelled dialog leaves
        // the history as it was).
        shadow.assign(static_cast<size_t>(count), text);
    } else if (undo && count > 0 && count == static_cast<int>(shadow.size())) {
        // Nothing to go back to: the scene the history began with stays.
        if (!shadow.back().empty() && text != shadow.back())
            return prefix + "undo at the start of the history changed the scene: " +
                   FirstDifference(shadow.back(), text);
    } else if (undo && count < static_cast<int>(shadow.size())) {
        shadow.resize(static_cast<size_t>(count));
        if (count > 0 && !shadow.back().empty() && text != shadow.back())
            return prefix + "undo did not bring back the scene before the undone action: " +
                   FirstDifference(shadow.back(), text);
    } else if (count > static_cast<int>(shadow.size())) {
        // A snapshot of the text read is the scene read (the usual case, taken without reading it).
        const std::string snapshot = face.undo->Peek().GetText("操作文本");
        const std::string taken = snapshot == full ? text : Comparable(editor, snapshot);
        if (taken != text)
            return prefix + "the undo snapshot differs from the scene it was taken of: " +
                   FirstDifference(taken, text);
        // One event may take several snapshots (a flip ends the wire in progress first, then
        // turns): only the last is seen here, the ones between are not checked ("").
        while (static_cast<int>(shadow.size()) < count - 1) shadow.push_back("");
        shadow.push_back(text);
    } else if (count < static_cast<int>(shadow.size())) {
        // A closed window takes its history with it; new and open start a new one.
        shadow.assign(static_cast<size_t>(count), text);
    }
    return std::nullopt;
}
