// How every run of the random user starts (the program's state, the driver's own time and chance,
// the scripted answers of the dialogs, the start scene or file) and steps, and the replay of a
// failing sequence, its shrinking to the shortest that still fails and its printing for a test.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "lab_soak.h"
#include "lab_soak_parts.h"
#include "labedit/lab_editor.h"
#include "labview/redraw.h"
#include "model/editor_port.h"
#include "model/lab_state.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "model/undo.h"
#include "platform/app.h"
#include "platform/canvas/canvas.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "shell/parameter_dialog.h"
#include "support/test_paths.h"

using namespace soak_parts;

namespace {

using platform::Control;

// What a pupil types into the parameter dialog.
const char* const kTyped[] = {"0", "1",     "2.5",   "6",   "100",  "-1",   "abc",
                              "",  "1e308", "0.001", "3 V", "理想", "99999"};

std::string ShowcaseText() {
    std::ifstream in(SourcePath("tests/labview/data/showcase.lab.txt"), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

void LabSoak::Begin(SoakStart start) {
    // The same run twice makes the same parts: the catalogue's random values from a fixed source.
    platform::SetRandomSource([state = uint64_t{0x9E3779B97F4A7C15}]() mutable {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    });
    answers_.seed(11);
    fault_.reset();
    commit_.reset();
    event_ = 0;
    std::fill(std::begin(runBoxPastes), std::end(runBoxPastes), 0);
    runMostWires = 0;
    for (std::string& text : readBack_) text.clear();
    for (std::optional<Scene>& scene : checked_) scene.reset();
    diagramChecked_.clear();
    // Nothing drawn before is kept, as in a program just started: what the canvases keep decides
    // whether a picture is drawn from its kept copy or by the painter, and a seed run after others
    // drew otherwise than alone, so that its shortest sequence no longer failed on its own.
    platform::ForgetEverythingKept();
    ForgetLabDrawing();
    // Each run starts as the program does: the lab's run outlives its window (a clock frozen by
    // the last run stood still in the next, and in the tests after).
    ClockFrozen = 0;
    LabPowered = 0;
    PoweredTimeMs = 0;
    restart();
    // Time is the driver's own: the timers' handlers run only as Tick events, and the clock steps
    // a fixed amount per event, so that the 1500 ms rule of the pen tool replays exactly.
    platform::HoldTimers(true);
    clockMs_ = 1000000;
    platform::SetUptimeSource([this] { return clockMs_; });
    // The parameter dialog answers as a pupil would: a typed value, a common value, or cancel.
    ParameterDialogScriptForTests = [rng = std::mt19937(7)](platform::Window& dialog) mutable {
        namespace pd = parameter_dialog;
        const int roll = std::uniform_int_distribution<int>(1, 100)(rng);
        if (roll <= 20) {
            dialog.Get(pd::kCancel).Click();
            return;
        }
        if (roll <= 40) {
            if (Control* list = dialog.Find(pd::kCommonList); list && list->ItemCount() > 0)
                list->ChooseItem(std::uniform_int_distribution<int>(0, list->ItemCount() - 1)(rng));
        } else if (Control* edit = dialog.Find(pd::kEdit)) {
            edit->SetText(kTyped[std::uniform_int_distribution<size_t>(0, std::size(kTyped) - 1)(rng)]);
        }
        dialog.Get(pd::kOk).Click();
    };
    if (start == SoakStart::Showcase) {
        LabScene = Scene{};
        ParseExperiment(ShowcaseText(), Editor::Lab);
        TheLabPort.analyse();
        LabUndoStack.Clear();
        LabEditor().PushUndoSnapshot();
    }
    shown_ = acted_ = SoakEditor::Lab;
    if (home != SoakEditor::Lab) Perform({SoakEvent::GoTo, static_cast<int>(home), 0, 0, 0});
    // A file of the home editor opened from its toolbar, as a pupil opens one.
    if (platform::Window* w = WindowOf(home); w && !startFile.empty() && answerFile) {
        answerFile(startFile);
        w->Get(FaceOf(home).toolbar).ClickToolButton(kOpenButton);
        platform::ProcessEvents();
    }
    // The snapshots the start left are taken as they are; the driver checks what follows.
    for (SoakEditor editor : {SoakEditor::Lab, SoakEditor::Board, SoakEditor::House}) {
        const Face& face = FaceOf(editor);
        shadow_[static_cast<int>(editor)].assign(static_cast<size_t>(face.undo->Count()),
                                                 Comparable(editor, *face.scene));
    }
}

LabSoak::LabSoak() : clockFrozen_(ClockFrozen), labPowered_(LabPowered), poweredMs_(PoweredTimeMs) {}

LabSoak::~LabSoak() {
    platform::HoldTimers(false);
    platform::SetUptimeSource(nullptr);
    platform::SetRandomSource(nullptr);
    ClockFrozen = clockFrozen_;
    LabPowered = labPowered_;
    PoweredTimeMs = poweredMs_;
}

int LabSoak::AnswerUnsavedQuestion(const std::string& question) {
    const int roll = std::uniform_int_distribution<int>(1, 100)(answers_);
    if (roll <= 45) return platform::AnswerNo;
    if (roll <= 75) return platform::AnswerCancel;
    // Saved: now and then into a file of the run's own, else the save dialog is cancelled.
    if (roll <= 90 && filePath && answerFile) {
        const char* extension = question.find("手绘") != std::string::npos   ? ".aip"
                                : question.find("家庭") != std::string::npos ? ".aij"
                                                                             : ".aie";
        answerFile(filePath(std::string("kept") + extension));
    }
    return platform::AnswerYes;
}

std::optional<std::string> LabSoak::Step(int index, const SoakEvent& e) {
    event_ = index;
    ExpectCommit(e);
    Perform(e);
    if (watch) watch(index, SoakMoment::AfterEvent);
    runMostWires = std::max(runMostWires, FaceOf(home).scene->wires.Count());
    return Check(e);
}

std::optional<SoakFailure> LabSoak::Replay(SoakStart start, const std::vector<SoakEvent>& events) {
    Begin(start);
    for (size_t i = 0; i < events.size(); ++i)
        if (auto what = Step(static_cast<int>(i + 1), events[i]))
            return SoakFailure{static_cast<int>(i + 1), *what};
    return std::nullopt;
}

std::vector<SoakEvent> LabSoak::Shrink(SoakStart start, std::vector<SoakEvent> events,
                                       const SoakFailure& failure, int runs) {
    // The same kind of failure: the words before the first quote or number.
    auto kindOf = [](const std::string& what) { return what.substr(0, what.find_first_of("\"0123456789")); };
    const std::string kind = kindOf(failure.what);
    events.resize(static_cast<size_t>(failure.event));
    // A candidate that fails before its end is cut there: what follows adds nothing.
    auto fails = [&](std::vector<SoakEvent>& candidate) {
        --runs;
        const auto f = Replay(start, candidate);
        if (!f || kindOf(f->what) != kind) return false;
        candidate.resize(static_cast<size_t>(f->event));
        return true;
    };
    for (size_t chunk = std::max<size_t>(1, events.size() / 2); chunk >= 1 && runs > 0; chunk /= 2) {
        for (size_t at = 0; at < events.size() && runs > 0;) {
            std::vector<SoakEvent> candidate(events.begin(), events.begin() + static_cast<long>(at));
            candidate.insert(candidate.end(),
                             events.begin() + static_cast<long>(std::min(events.size(), at + chunk)),
                             events.end());
            if (!candidate.empty() && fails(candidate))
                events = candidate;
            else
                at += chunk;
        }
        if (chunk == 1) break;
    }
    return events;
}

std::string LabSoak::Describe(const std::vector<SoakEvent>& events) {
    static const char* const names[] = {
        "ChooseTool",  "Click",   "Hover",  "Drag",      "DoubleClick", "RightClick", "Wheel",
        "LeaveCanvas", "Toolbar", "Menu",   "PanelText", "Tick",        "GoTo",       "Flip",
        "Colour",      "Panel",   "Scroll", "Key",       "Look",        "DragLook",   "Resize"};
    std::ostringstream out;
    for (const SoakEvent& e : events) {
        out << "    {SoakEvent::" << names[e.kind] << ", " << e.a << ", " << e.b << ", " << e.c << ", "
            << e.d;
        out << "},\n";
    }
    return out.str();
}
