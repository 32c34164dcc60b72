#include "lab_soak.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>

#include "analysis/lab_terminals.h"
#include "labedit/lab_editor.h"
#include "labedit/terminal_hit.h"
#include "labedit/tool_box.h"
#include "labview/animation.h"
#include "labview/lab_controls.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "model/undo.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "shell/parameter_dialog.h"

namespace {

using platform::Control;

platform::Window* Main() {
    return platform::FindWindow(lab_controls::kWindow);
}

Control* Canvas() {
    platform::Window* w = Main();
    return w ? w->Find(lab_controls::kFrontCanvas) : nullptr;
}

// The canvas's width and height in pixels.
std::pair<int, int> CanvasSize() {
    Control* canvas = Canvas();
    return canvas ? std::pair{canvas->Raster().Width(), canvas->Raster().Height()} : std::pair{800, 500};
}

// The scene text without what changes on its own: a heating flask's water warms while the clock
// runs, and the analysis derives some resistances; they are left out of every comparison.
std::string Comparable(const Scene& scene) {
    Scene copy = scene;
    for (Component& c : copy.components) {
        if (LabKindOf(c) == kKindFlask) c.extra = 0;
        // The analysis writes these resistances from the other values (a motor's U²/P, a
        // temperature lamp's hot resistance), after the edit's snapshot; an undo analyses again.
        if (LabKindOf(c) == kKindMotor || LabKindOf(c) == kKindTemperatureLamp) c.resistance = 0;
    }
    return SerialiseScene(copy, Editor::Lab);
}

std::string Comparable(const std::string& text) {
    Scene scene;
    ParseSceneText(text, Editor::Lab, scene);
    return Comparable(scene);
}

std::string SceneText() {
    return Comparable(LabScene);
}

// The lab toolbar's buttons a pupil may press without leaving the program or the lab: new,
// open and save (their dialogs are cancelled by the script), undo, picture, diagram, board,
// household. Help starts the system's browser and exit ends the program, so neither is pressed.
const std::vector<int>& ToolbarButtons() {
    static const std::vector<int> buttons = [] {
        std::vector<int> b;
        platform::Window* w = Main();
        Control* bar = w ? w->Find(lab_controls::kToolbar) : nullptr;
        if (!bar) return b;
        for (int i = 0; i < bar->ToolButtonCount(); ++i) {
            const std::string caption = bar->ToolButtonCaption(i);
            if (caption.empty() || caption == "帮助" || caption == "退出") continue;
            b.push_back(i);
        }
        return b;
    }();
    return buttons;
}

// The display menus' items and the file menu's items that keep the lab open (their dialogs are
// cancelled by the script); help and About are left out, as on the toolbar.
const std::vector<std::string> kMenuItems = {"开始新的实验",
                                             "打开实验文件",
                                             "保存实验文件",
                                             "背景吸管",
                                             "小面板",
                                             "大面板",
                                             "特粗",
                                             "粗",
                                             "中",
                                             "细",
                                             "显示所有元件标签",
                                             "只隐藏电源标签",
                                             "隐藏所有元件标签",
                                             "小字体",
                                             "大字体",
                                             "倾斜",
                                             "不倾斜",
                                             "仅文字提示",
                                             "文字提示加着火效果",
                                             "通电显示时钟",
                                             "不显示时钟",
                                             "显示全部标识",
                                             "只显动触头标识",
                                             "隐藏全部标识",
                                             "显示大字表名",
                                             "隐藏大字表名",
                                             "需手动调零",
                                             "已调零免操作",
                                             "灯泡发黑（默认）",
                                             "灯泡外观无变化"};

// The property panel's boxes that open the parameter dialog (or act at once) when pressed.
const char* const kPanelBoxes[] = {lab_controls::kNameBox,           lab_controls::kKindBox,
                                   lab_controls::kVoltageBox,        lab_controls::kContactBox,
                                   lab_controls::kRatedVoltageBox,   lab_controls::kRatedCurrentBox,
                                   lab_controls::kResistanceValueBox};

// What a pupil types into the parameter dialog.
const char* const kTyped[] = {"0", "1",     "2.5",   "6",   "100",  "-1",   "abc",
                              "",  "1e308", "0.001", "3 V", "理想", "99999"};

class Chooser {
  public:
    explicit Chooser(uint32_t seed) : rng_(seed) {}

    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Percent(int p) { return Between(1, 100) <= p; }

    // A point of the canvas where something is likely to happen.
    Point Target() {
        const auto [w, h] = CanvasSize();
        const int roll = Between(1, 100);
        if (!LabComponents.IsEmpty() && roll <= 35) {
            if (auto p = TerminalPoint()) return *p;
        }
        if (!LabWires.IsEmpty() && roll <= 50) {
            const Wire& wire = LabWires[Between(1, LabWires.Count())];
            if (!wire.path.IsEmpty()) {
                Point p = wire.path[Between(1, wire.path.Count())];
                if (Percent(30) && wire.path.Count() >= 2) {  // along a segment
                    const int i = Between(1, wire.path.Count() - 1);
                    const Point a = wire.path[i], b = wire.path[i + 1];
                    const double t = Between(0, 100) / 100.0;
                    p = {static_cast<int>(a.x + t * (b.x - a.x)), static_cast<int>(a.y + t * (b.y - a.y))};
                }
                return p;
            }
        }
        if (LabMultimeter != 0 && LabComponents.IsValidIndex(LabMultimeter) && roll <= 58) {
            const Component& m = LabComponents[LabMultimeter];
            return Percent(50) ? Point{m.aux1, m.aux2} : Point{m.aux3, m.aux4};
        }
        if (!LabComponents.IsEmpty() && roll <= 88) {
            const Component& c = LabComponents[ReachablePart()];
            const LabKind kind = LabKindOf(c);
            int bw = 100, top = 0, bh = 80;
            if (kind != kKindOther && LabKindRowOf(kind).body.w > 0) {
                const LabBodyBox& box = LabKindRowOf(kind).body;
                bw = box.w, top = box.top, bh = box.h;
            }
            return {c.x + Between(-5, bw + 5), c.y + top + Between(-5, bh + 5)};
        }
        return {Between(-40, w + 40), Between(-40, h + 40)};
    }

    // A press lands on the canvas; while the button is held the pointer may leave it by a margin.
    // A target elsewhere (the scene may lie off the canvas) becomes a point of the canvas.
    Point OnCanvas(Point p, int margin) {
        const auto [w, h] = CanvasSize();
        if (p.x >= -margin && p.x < w + margin && p.y >= -margin && p.y < h + margin) return p;
        return {Between(0, w - 1), Between(0, h - 1)};
    }

    // Jitter of a few pixels, as a hand that does not hold still.
    Point Near(Point p, int r) { return {p.x + Between(-r, r), p.y + Between(-r, r)}; }

    SoakEvent Next() {
        SoakEvent e;
        const int roll = Between(1, 100);
        auto at = [&](SoakEvent::Kind k) {
            const Point p = OnCanvas(Target(), 0);
            e.kind = k;
            e.a = p.x;
            e.b = p.y;
        };
        if (roll <= 12) {
            // Select and wire most often; a new part now and then, and seldom once the lab is full.
            e.kind = SoakEvent::ChooseTool;
            const int tool = Between(1, 100);
            const int parts = LabComponents.Count() > 25 ? 3 : 25;
            e.a = tool <= 35 ? 1 : tool <= 45 ? 2 : tool <= 100 - parts - 5 ? 3 : tool <= 95 ? 4 : 5;
            if (e.a == 4) e.b = Between(1, std::max(1, LabPressedButtons.Count()));
        } else if (roll <= 37) {
            at(SoakEvent::Click);
        } else if (roll <= 45) {
            at(SoakEvent::Hover);
        } else if (roll <= 62) {
            at(SoakEvent::Drag);
            const Point to = OnCanvas(Percent(40) ? Target() : Near({e.a, e.b}, 60), 200);
            e.c = to.x;
            e.d = to.y;
        } else if (roll <= 72) {
            // With the delete tool a double click empties the lab; a pupil does that seldom.
            at(LabToolSettings.tool == ToolId::Delete && !Percent(10) ? SoakEvent::Click
                                                                      : SoakEvent::DoubleClick);
        } else if (roll <= 79) {
            at(SoakEvent::RightClick);
        } else if (roll <= 84) {
            at(SoakEvent::Wheel);
            e.c = Between(0, 1) ? Between(1, 3) : -Between(1, 3);
        } else if (roll <= 86) {
            e.kind = SoakEvent::LeaveCanvas;
        } else if (roll <= 89) {
            e.kind = SoakEvent::Menu;
            e.a = Between(0, static_cast<int>(kMenuItems.size()) - 1);
        } else if (roll <= 92 && LabSelectedComponent != 0) {
            e.kind = SoakEvent::PanelText;
            e.a = Between(0, static_cast<int>(std::size(kPanelBoxes)) - 1);
        } else if (roll <= 92 && !ToolbarButtons().empty()) {
            e.kind = SoakEvent::Toolbar;
            e.a = ToolbarButtons()[static_cast<size_t>(
                Between(0, static_cast<int>(ToolbarButtons().size()) - 1))];
        } else if (roll <= 95) {
            // Time passes: the animation's ticks warm the flasks, turn the motors, run the clock.
            e.kind = SoakEvent::Tick;
            e.a = Between(1, 30);
        } else {
            at(SoakEvent::Click);
        }
        return e;
    }

  private:
    // A part that lies on the canvas, where the mouse can reach it, when one of a few picks finds
    // one; parts dragged off the canvas are left to the whole-scene drag.
    int ReachablePart() {
        const auto [w, h] = CanvasSize();
        int index = Between(1, LabComponents.Count());
        for (int tries = 0; tries < 8; ++tries) {
            const Component& c = LabComponents[index];
            if (c.x > -100 && c.x < w && c.y > -100 && c.y < h) break;
            index = Between(1, LabComponents.Count());
        }
        return index;
    }

    std::optional<Point> TerminalPoint() {
        const int index = ReachablePart();
        const Component& c = LabComponents[index];
        for (int tries = 0; tries < 120; ++tries) {
            const int x = c.x + Between(-15, 160), y = c.y + Between(-30, 140);
            std::string terminal;
            int tx = 0, ty = 0;
            if (LabTerminalAtPoint(index, x, y, terminal, tx, ty))
                return Percent(70) ? Point{tx, ty} : Point{x, y};
        }
        return std::nullopt;
    }

    std::mt19937 rng_;
};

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

std::string ShowcaseText() {
    std::ifstream in(QUORVANE_SOURCE_DIR "/tests/labview/data/showcase.lab.txt", std::ios::binary);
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
    shadow_.clear();
    // The snapshots the start left are taken as they are; the driver checks what follows.
    for (int i = 1; i <= LabUndoStack.Count(); ++i) shadow_.push_back(SceneText());
}

void LabSoak::Perform(const SoakEvent& e) {
    Control* canvas = Canvas();
    if (!canvas) return;
    clockMs_ += kEventMs;
    using C = Control;
    switch (e.kind) {
        case SoakEvent::ChooseTool: {
            platform::Window* w = Main();
            if (e.a == 1) w->Get(lab_controls::kSelectRadio).Click();
            if (e.a == 2) w->Get(lab_controls::kDeleteRadio).Click();
            if (e.a == 3) w->Get(lab_controls::kWireRadio).Click();
            if (e.a == 4 && LabPressedButtons.IsValidIndex(e.b)) {
                const LabToolButtonRef& ref = LabPressedButtons[e.b];
                if (platform::Window* owner = platform::FindWindow(ref.window))
                    if (C* button = owner->Find(ref.control)) button->Click();
            }
            if (e.a == 5) w->Get(lab_controls::kScrollButton).SimulateMouse(C::SimPress, 2, 2);
            break;
        }
        case SoakEvent::Click:
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            canvas->SimulateMouse(C::SimPress, e.a, e.b);
            canvas->SimulateMouse(C::SimRelease, e.a, e.b);
            break;
        case SoakEvent::Hover:
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            break;
        case SoakEvent::Drag: {
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            canvas->SimulateMouse(C::SimPress, e.a, e.b);
            constexpr int steps = 4;
            for (int i = 1; i <= steps; ++i)
                canvas->SimulateMouse(C::SimMove, e.a + (e.c - e.a) * i / steps,
                                      e.b + (e.d - e.b) * i / steps, platform::MouseLeft,
                                      platform::MouseLeft);
            canvas->SimulateMouse(C::SimRelease, e.c, e.d);
            break;
        }
        case SoakEvent::DoubleClick:
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            canvas->SimulateMouse(C::SimPress, e.a, e.b);
            canvas->SimulateMouse(C::SimRelease, e.a, e.b);
            canvas->SimulateMouse(C::SimDoubleClick, e.a, e.b);
            canvas->SimulateMouse(C::SimRelease, e.a, e.b);
            break;
        case SoakEvent::RightClick:
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            canvas->SimulateMouse(C::SimPress, e.a, e.b, platform::MouseRight);
            canvas->SimulateMouse(C::SimRelease, e.a, e.b, platform::MouseRight);
            break;
        case SoakEvent::Wheel:
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            canvas->SimulateMouse(C::SimWheel, e.a, e.b, 0, 0, e.c);
            break;
        case SoakEvent::LeaveCanvas:
            canvas->SimulateMouse(C::SimLeave, 0, 0);
            Main()->Get(lab_controls::kToolBoxTop).SimulateMouse(C::SimMove, 3, 3);
            break;
        case SoakEvent::Toolbar:
            Main()->Get(lab_controls::kToolbar).ClickToolButton(e.a);
            break;
        case SoakEvent::Menu:
            Main()->TriggerMenuItem(kMenuItems[static_cast<size_t>(e.a)]);
            break;
        case SoakEvent::Tick:
            for (int i = 0; i < e.a; ++i) {
                clockMs_ += AnimationIntervalMs;
                OnAnimationTick();
            }
            break;
        case SoakEvent::PanelText: {
            const std::string box =
                std::string(kPanelBoxes[e.a]) + (LargePanel ? lab_controls::kLarge : lab_controls::kSmall);
            // A box the panel has locked cannot be pressed.
            if (C* c = Main()->Find(box); c && c->Enabled()) {
                c->SimulateMouse(C::SimPress, 3, 3);
                c->SimulateMouse(C::SimRelease, 3, 3);
            }
            break;
        }
    }
    platform::ProcessEvents();
}

LabSoak::~LabSoak() {
    platform::HoldTimers(false);
    platform::SetUptimeSource(nullptr);
}

std::optional<std::string> LabSoak::Check(const SoakEvent& e) {
    ++eventsRun;
    if (!Main()) return "the main window is gone";

    // Every wire end names a live terminal (the multimeter's probes are terminals of it) or is free.
    LabTerminalTable table;
    BuildLabTerminalTable(LabComponents, LabWires, table);
    for (int i = 1; i <= LabWires.Count(); ++i)
        for (const std::string* end : {&LabWires[i].endA, &LabWires[i].endB})
            if (!end->empty() && !table.byName.contains(*end))
                return "wire " + std::to_string(i) + " ends at \"" + *end + "\", which no part has";

    // Indices the editor holds are valid or none.
    auto index = [](int i, int count) { return i == 0 || (i >= 1 && i <= count); };
    if (!index(LabSelectedComponent, LabComponents.Count()))
        return "selected component " + std::to_string(LabSelectedComponent);
    const LabGestureState& g = LabGesture;
    if (!index(g.selectedWire, LabWires.Count())) return "selected wire " + std::to_string(g.selectedWire);
    if (!index(g.dragArrowIndex, LabArrows.Count()))
        return "dragged arrow " + std::to_string(g.dragArrowIndex);
    if (!index(g.dragAnnotationIndex, LabAnnotations.Count()))
        return "dragged annotation " + std::to_string(g.dragAnnotationIndex);
    if (!index(g.dragDrawingIndex, LabPenDrawings.Count()))
        return "dragged drawing " + std::to_string(g.dragDrawingIndex);
    if (!index(g.lastDrawingIndex, LabPenDrawings.Count()))
        return "last drawing " + std::to_string(g.lastDrawingIndex);

    // The scene text read back is the same scene.
    const std::string full = SerialiseScene(LabScene, Editor::Lab);
    Scene back;
    const ParseResult read = ParseSceneText(full, Editor::Lab, back);
    if (read.status != ParseStatus::Complete) return "the scene text does not read back: " + read.reason;
    if (SerialiseScene(back, Editor::Lab) != full) return "the scene text read back differs";
    const std::string text = Comparable(back);

    for (int i = 1; i <= LabComponents.Count(); ++i)
        if (!Finite(LabComponents[i].results))
            return LabComponents[i].name + " has a result that is not finite";

    // Undo brings back the scene as it was before the undone action.
    const int count = LabUndoStack.Count();
    const bool undo =
        e.kind == SoakEvent::Toolbar && Main()->Get(lab_controls::kToolbar).ToolButtonCaption(e.a) == "后退";
    if (undo && count < static_cast<int>(shadow_.size())) {
        shadow_.resize(static_cast<size_t>(count));
        if (count > 0 && text != shadow_.back())
            return "undo did not bring back the scene before the undone action";
    } else if (count > static_cast<int>(shadow_.size())) {
        const std::string taken = Comparable(LabUndoStack.Peek().GetText("操作文本"));
        if (taken != text)
            return "the undo snapshot differs from the scene it was taken of: " +
                   FirstDifference(taken, text);
        while (static_cast<int>(shadow_.size()) < count) shadow_.push_back(text);
    } else if (count < static_cast<int>(shadow_.size())) {
        // New and open start a new history.
        shadow_.assign(static_cast<size_t>(count), text);
    }
    return std::nullopt;
}

std::optional<SoakFailure> LabSoak::RunRandom(uint32_t seed, SoakStart start, int count,
                                              std::vector<SoakEvent>& done) {
    Begin(start);
    Chooser choose(seed);
    done.clear();
    auto step = [&](const SoakEvent& e) -> std::optional<SoakFailure> {
        done.push_back(e);
        Perform(e);
        if (auto what = Check(e)) return SoakFailure{static_cast<int>(done.size()), *what};
        return std::nullopt;
    };
    if (start == SoakStart::Generated) {
        // Parts placed from the component box, then wired terminal to terminal.
        const int parts = choose.Between(2, 8);
        for (int i = 0; i < parts; ++i) {
            const int button = choose.Between(1, std::max(1, LabPressedButtons.Count()));
            if (auto f = step({SoakEvent::ChooseTool, 4, button, 0, 0})) return f;
            if (auto f = step({SoakEvent::Click, choose.Between(20, 700), choose.Between(20, 420), 0, 0}))
                return f;
        }
        if (auto f = step({SoakEvent::ChooseTool, 3, 0, 0, 0})) return f;
        for (int i = 0; i < parts * 2; ++i) {
            const Point from = choose.OnCanvas(choose.Target(), 0), to = choose.OnCanvas(choose.Target(), 0);
            if (auto f = step({SoakEvent::Click, from.x, from.y, 0, 0})) return f;
            if (auto f = step({SoakEvent::Hover, (from.x + to.x) / 2, (from.y + to.y) / 2, 0, 0})) return f;
            if (auto f = step({SoakEvent::Click, to.x, to.y, 0, 0})) return f;
        }
    }
    while (static_cast<int>(done.size()) < count)
        if (auto f = step(choose.Next())) return f;
    return std::nullopt;
}

std::optional<SoakFailure> LabSoak::Replay(SoakStart start, const std::vector<SoakEvent>& events) {
    Begin(start);
    for (size_t i = 0; i < events.size(); ++i) {
        Perform(events[i]);
        if (auto what = Check(events[i])) return SoakFailure{static_cast<int>(i + 1), *what};
    }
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
    static const char* const names[] = {"ChooseTool",  "Click",      "Hover",     "Drag",
                                        "DoubleClick", "RightClick", "Wheel",     "LeaveCanvas",
                                        "Toolbar",     "Menu",       "PanelText", "Tick"};
    std::ostringstream out;
    for (const SoakEvent& e : events) {
        out << "    {SoakEvent::" << names[e.kind] << ", " << e.a << ", " << e.b << ", " << e.c << ", "
            << e.d;
        out << "},\n";
    }
    return out.str();
}
