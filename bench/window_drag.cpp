// Whole drag steps in the program's own window, as a user waits for them: the program starts as
// it does for a user, on an experiment file named on its command line, and every step is one
// mouse event sent through the X server to its window, handled, painted and put on the screen.
// A step is timed from the event's sending to the display server's answer after the flush: the
// main thread's CPU time (the figure reported as the time) and the wall time (`wall_ms`, which
// adds what the X server spends on the picture). `painted_kpx` counts the thousands of canvas
// pixels a step repaints.
//
//   Xvfb :95 -screen 0 1920x1080x24 &  DISPLAY=:95 openbox &
//   DISPLAY=:95 build/bin/bench_window_drag
//
// The scenes are those the program accepts, each written as an experiment file, read back by the
// program's reader and refused when it would refuse any record: the labs of lab_scenes.h (the
// F100 circuit, or ten copies of it fed by its one source, packed over one another or spread
// below), the crowded boards and households of crowded_scenes.h (one tile, ten tiles with the
// window showing the last). The settings are the program's defaults (a preference folder of its
// own), so lab wires are 4 pixels wide. The steps:
// - the lab's slider: the first copy's potentiometer, grabbed at its knob, moved one pixel a step
//   between 20 and 80 %; every step analyses the lab and draws it again;
// - a part of the lab: a lamp of the first copy, grabbed and moved three pixels a step; and the top
//   part of a lab kind stacked as the limits allow (galvanometers, wire benches, flasks), moved 10
//   pixels right and 4 down a step and back;
// - the board's and the household's drag: a symbol or item of the lowest row in the window,
//   grabbed and moved one grid cell a step, right and back;
// - over the costliest drawn items (drawn_items.h) in each of the three windows: an annotation,
//   an arrow, the pen drawing and a part, moved 30 pixels a step, right and back.
// Each case runs 400 steps after a first one; the statistics p50 and p99 are those of the steps.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "board/board_editor.h"
#include "board/board_view.h"
#include "board/board_window_controls.h"
#include "costly_scenes.h"
#include "crowded_scenes.h"
#include "house/house_editor.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "lab_scenes.h"
#include "labedit/lab_editor.h"
#include "labview/lab_components.h"
#include "labview/lab_controls.h"
#include "labview/lab_port.h"
#include "model/editor_state.h"
#include "model/files.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "model/seal.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "platform/window.h"
#include "shell/lab_window.h"
#include "shell/startup.h"
#include "single_calls.h"
#include "thread_clock.h"

namespace {

namespace fs = std::filesystem;

// Counts what reaches the program's widgets: mouse events, and the canvas pixels painted.
class Watch : public QObject {
  public:
    int mouse = 0;
    int64_t paintedPixels = 0;
    QWidget* canvas = nullptr;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        switch (e->type()) {
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
                ++mouse;
                break;
            case QEvent::Paint:
                if (o == canvas)
                    for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                        paintedPixels += int64_t{r.width()} * r.height();
                break;
            default:
                break;
        }
        return false;
    }
};

// The pointer as the X server delivers it: core events sent to the program's window on its own
// connection, so that they arrive through the same queue as a user's.
class XPointer {
  public:
    bool Ready() const { return conn_ != nullptr; }
    void Connect() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        conn_ = x11 ? x11->connection() : nullptr;
        if (conn_) root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
    }
    // A press (button 1), a move or a release at a point of the screen over `window`.
    void Send(uint8_t type, QWindow* window, QPoint global, bool held) {
        xcb_button_press_event_t ev;  // the motion and release events have the same layout
        std::memset(&ev, 0, sizeof ev);
        ev.response_type = type;
        ev.detail = type == XCB_MOTION_NOTIFY ? 0 : 1;
        ev.time = static_cast<xcb_timestamp_t>(time_ += 1000);  // never a double click
        ev.root = root_;
        ev.event = static_cast<xcb_window_t>(window->winId());
        // The server counts its own pixels; Qt's points are those times the window's scale (the
        // scale factor the program runs at: an X screen has one pixel per point).
        const qreal scale = window->devicePixelRatio();
        const auto native = [scale](int v) { return static_cast<int16_t>(std::lround(v * scale)); };
        const QPoint local = window->mapFromGlobal(global);
        ev.root_x = native(global.x());
        ev.root_y = native(global.y());
        ev.event_x = native(local.x());
        ev.event_y = native(local.y());
        ev.state = held ? XCB_BUTTON_MASK_1 : 0;
        ev.same_screen = 1;
        char buffer[32] = {};
        std::memcpy(buffer, &ev, sizeof ev);
        xcb_send_event(conn_, 0, ev.event, XCB_EVENT_MASK_NO_EVENT, buffer);
        xcb_flush(conn_);
    }
    // Waits until the X server has carried out every request sent so far, the picture included.
    void RoundTrip() const {
        std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    }

  private:
    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = 0;
    int64_t time_ = 1000000;
};

struct Figures {
    double cpu = 0, wall = 0;
    int64_t painted = 0;
};

// The program, started on one experiment file, with a drag under way in one canvas.
class Session {
  public:
    std::string key;

    // Starts the program on `file` and waits until it has settled (the work it does a while after
    // start-up done); `canvasControl` finds the canvas the drag is made in.
    bool Start(const std::string& file, const std::function<platform::Control*()>& canvasControl,
               std::string& why) {
        LabCommandLineForTests = TextList{file};
        LabProgramEndForTests = [](int) {};
        OpenLabWindow();
        Settle(2500);
        canvas_ = canvasControl();
        if (!canvas_) {
            why = "the canvas is not shown";
            return false;
        }
        const platform::Rect r = canvas_->ScreenBounds();
        const QPoint centre(r.left + r.width / 2, r.top + r.height / 2);
        // A window whose first drawing takes long comes up late: until then the one below would
        // take the events.
        const auto canvasOnTop = [&r, &centre] {
            for (const QWidget* w = QApplication::widgetAt(centre); w; w = w->parentWidget())
                if (w->mapToGlobal(QPoint(0, 0)) == QPoint(r.left, r.top) && w->width() == r.width &&
                    w->height() == r.height)
                    return true;
            return false;
        };
        for (int wait = 0; wait < 120 && !canvasOnTop(); ++wait) Settle(250);
        window_ = QGuiApplication::topLevelAt(centre);
        watch_.canvas = QApplication::widgetAt(centre);
        if (!window_ || !watch_.canvas || !canvasOnTop()) {
            why = "no window under the canvas";
            return false;
        }
        qApp->installEventFilter(&watch_);
        pointer_.Connect();
        if (!pointer_.Ready()) {
            why = "not on an X server (QT_QPA_PLATFORM=xcb)";
            return false;
        }
        return true;
    }

    // One mouse event at canvas pixel (x, y): sent, handled, painted and flushed.
    Figures Step(uint8_t type, int x, int y) {
        const platform::Rect r = canvas_->ScreenBounds();
        const QPoint global(r.left + x, r.top + y);
        // A release carries the state before it, the button still down.
        const bool down = held_ || type == XCB_BUTTON_RELEASE;
        held_ = type == XCB_BUTTON_PRESS || (held_ && type == XCB_MOTION_NOTIFY);
        const int64_t painted = watch_.paintedPixels;
        const int seen = watch_.mouse;
        const auto wall0 = std::chrono::steady_clock::now();
        const double cpu0 = ThreadSeconds();
        pointer_.Send(type, window_, global, down && type != XCB_BUTTON_PRESS);
        while (watch_.mouse == seen) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The drawing the handler asked for, which the program's loop does before it next waits,
        // then the repaint and its flush to the screen.
        platform::FinishRedraws();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        pointer_.RoundTrip();
        Figures f;
        f.cpu = ThreadSeconds() - cpu0;
        f.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        f.painted = watch_.paintedPixels - painted;
        last_ = {x, y};
        return f;
    }

    void Stop() {
        if (held_ && canvas_) Step(XCB_BUTTON_RELEASE, last_.x(), last_.y());
        qApp->removeEventFilter(&watch_);
        LabBackCanvas = LabFrontCanvas = nullptr;
        platform::DestroyAllWindows();
        Settle(100);
        canvas_ = nullptr;
        window_ = nullptr;
        key.clear();
    }

    static void Settle(int ms) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

  private:
    Watch watch_;
    XPointer pointer_;
    platform::Control* canvas_ = nullptr;
    QWindow* window_ = nullptr;
    bool held_ = false;
    QPoint last_;
};

Session& TheSession() {
    static Session session;
    return session;
}

fs::path& Folder() {
    static fs::path folder;
    return folder;
}

// The editor's scene as an experiment file the program opens whole; "" (and the reason) when the
// program would refuse or drop any of it.
std::string WriteExperiment(Editor mode, const char* ending, std::string& why) {
    const std::string text = lab_scenes::AcceptedSceneText(mode, why);
    if (text.empty()) return "";
    std::string plain;
    if (text::ToGb18030(text, plain) != 1) {
        why = "the scene text does not convert to GB18030";
        return "";
    }
    const std::string path = (Folder() / (std::string("scene.") + ending)).string();
    if (platform::WriteWholeFile(path, SealExperimentBytes(plain, DefaultFilePassword)) != 1) {
        why = "cannot write " + path;
        return "";
    }
    const Scene& scene = mode == Editor::Lab ? LabScene : mode == Editor::Board ? BoardScene : HouseScene;
    Scene read;
    if (LoadExperimentFile(path, mode, read) != LoadStatus::Loaded ||
        read.components.Count() != scene.components.Count() || read.wires.Count() != scene.wires.Count()) {
        why = "the program does not open the scene's file whole";
        return "";
    }
    // The program starts with empty scenes, as it does for a user.
    LabScene = Scene();
    BoardScene = Scene();
    HouseScene = Scene();
    return path;
}

platform::Control* CanvasOf(const char* window, const char* control) {
    platform::Window* w = platform::FindWindow(window);
    return w ? w->Find(control) : nullptr;
}

// Starts the program for a case unless it runs for it already; false (the case skipped) when the
// scene or the window cannot be had.
bool Begin(benchmark::State& state, const std::string& key,
           const std::function<std::string(std::string&)>& file,
           const std::function<platform::Control*()>& canvas, const std::function<bool()>& grab) {
    Session& s = TheSession();
    if (s.key == key) return true;
    s.Stop();
    std::string why;
    const std::string path = file(why);
    if (path.empty() || !s.Start(path, canvas, why) || !grab()) {
        if (why.empty()) why = "the press did not grab what it should";
        state.SkipWithError(why.c_str());
        s.Stop();
        return false;
    }
    s.key = key;
    return true;
}

void Report(benchmark::State& state, const Figures& f) {
    state.SetIterationTime(f.cpu);
    state.counters["wall_ms"] = f.wall * 1e3;
    state.counters["painted_kpx"] = static_cast<double>(f.painted) / 1e3;
}

// ---- The lab ----

std::string LabFile(int copies, bool packed, lab_scenes::F100Copy& first, std::string& why) {
    first = lab_scenes::BuildF100Lab(copies, packed);
    return WriteExperiment(Editor::Lab, "aie", why);
}

platform::Control* LabCanvas() {
    return CanvasOf(lab_controls::kWindow, lab_controls::kFrontCanvas);
}

// Arguments: copies of the circuit (1 or 10), packed (1) or spread (0).
void BM_LabSliderStepInWindow(benchmark::State& state) {
    static lab_scenes::F100Copy first;
    static Point grab;
    static int offset = 0, step = 1;
    const int copies = static_cast<int>(state.range(0));
    const bool packed = state.range(1) == 1;
    const auto file = [&](std::string& why) { return LabFile(copies, packed, first, why); };
    const auto press = [] {
        // The press on the knob at 40 %, as the user grabs it.
        const Component& p = lab_scenes::Named(first.pot);
        grab = {p.x + p.setting + 55, p.y + 10};
        offset = 0;
        step = 1;
        TheSession().Step(XCB_BUTTON_PRESS, grab.x, grab.y);
        return LabGesture.rheostatSliding == 1;
    };
    if (!Begin(state, "slider " + std::to_string(state.range(0)) + std::to_string(state.range(1)), file,
               LabCanvas, press))
        return;
    // The contact sweeps between 20 and 80 %, one pixel and one percent a step.
    for (auto _ : state) {
        if (offset >= 40) step = -1;
        if (offset <= -20) step = 1;
        offset += step;
        Report(state, TheSession().Step(XCB_MOTION_NOTIFY, grab.x + offset, grab.y));
    }
}

// Arguments as above.
void BM_LabPartDragStepInWindow(benchmark::State& state) {
    static lab_scenes::F100Copy first;
    static Point grab;
    static int offset = 0, step = 3;
    const int copies = static_cast<int>(state.range(0));
    const bool packed = state.range(1) == 1;
    const auto file = [&](std::string& why) { return LabFile(copies, packed, first, why); };
    const auto press = [] {
        // The middle of the lamp's glass.
        const Component& lamp = lab_scenes::Named(first.lamp);
        grab = {lamp.x + 76, lamp.y + 60};
        offset = 0;
        step = 3;
        TheSession().Step(XCB_BUTTON_PRESS, grab.x, grab.y);
        return LabGesture.componentDragging == 1;
    };
    if (!Begin(state, "part " + std::to_string(state.range(0)) + std::to_string(state.range(1)), file,
               LabCanvas, press))
        return;
    // Right and back by up to 60 pixels, three a step.
    for (auto _ : state) {
        if (offset >= 60) step = -3;
        if (offset <= 0) step = 3;
        offset += step;
        Report(state, TheSession().Step(XCB_MOTION_NOTIFY, grab.x + offset, grab.y + offset / 3));
    }
}

// A part of a lab kind stacked as the limits allow (costly_scenes.h: 10,000 flasks, meters, wire
// benches, ... over the first view): the part drawn last, the one a press on the top of the stack
// grabs, moved 10 pixels right and 4 down a step, and back. Argument: the lab kind (LabKind).
void BM_LabStackedPartDragStepInWindow(benchmark::State& state) {
    static Point grab;
    static int steps = 0;
    const int kind = static_cast<int>(state.range(0));
    const auto file = [kind](std::string& why) {
        LabScene = Scene();
        costly::CostlyScene s;
        s.editor = Editor::Lab;
        s.shape = costly::Shape::Stacked;
        s.which = kind;
        costly::Build(s);
        return WriteExperiment(Editor::Lab, "aie", why);
    };
    const auto press = [] {
        // Within the top part's picture, on its middle row, where the picture is drawn.
        const Component& top = LabScene.components.Last();
        const LabBox box = LabComponentPictureBox(LookOf(top));
        grab = {static_cast<int>((box.left + box.right) / 2), static_cast<int>((box.top + box.bottom) / 2)};
        steps = 0;
        TheSession().Step(XCB_BUTTON_PRESS, grab.x, grab.y);
        return LabGesture.componentDragging == 1;
    };
    if (!Begin(state, "stacked " + std::to_string(kind), file, LabCanvas, press)) return;
    for (auto _ : state) {
        const int sign = ++steps % 2 ? 1 : 0;
        Report(state, TheSession().Step(XCB_MOTION_NOTIFY, grab.x + 10 * sign, grab.y + 4 * sign));
    }
}

// ---- The board and the household ----

// The crowded board or household of `tiles` tiles (the window shows the last) and the point its
// drags grab: a symbol of the lowest row in the window, or the lamp in the middle of the lowest row
// of lamps, both clear of the drawn items.
struct GridScene {
    bool house = false;
    int tiles = 1;
    std::string File(std::string& why) const {
        if (house) {
            crowded::BuildCrowdedHousehold(tiles);
            return WriteExperiment(Editor::House, "aij", why);
        }
        crowded::BuildCrowdedBoard(tiles);
        return WriteExperiment(Editor::Board, "aip", why);
    }
    platform::Control* Canvas() const {
        return house ? CanvasOf(house_controls::kWindow, house_controls::kFrontCanvas)
                     : CanvasOf(board_controls::kWindow, board_controls::kFrontCanvas);
    }
    Point Grab() const {
        if (house)
            return {HouseGrid().left + 30 * 12 + 30, HouseGrid().top + 30 * (tiles == 1 ? 11 : 12) + 30};
        const GridGeometry grid = BoardGridNow();
        return {grid.left + 30 * 8 + 30, grid.top + 30 * 12 + 30};
    }
    bool Grabbed() const { return (house ? HouseSelectedComponent : BoardSelectedComponent) != 0; }
    std::string Key(const char* what) const {
        return std::string(what) + (house ? " house " : " board ") + std::to_string(tiles);
    }
};

// Every step is a move of the grabbed symbol or item by one cell, right and back. A scene gives
// its file, its canvas, the point a press grabs at, whether the press grabbed, and its key.
template <typename SceneOfSteps>
void GridDragSteps(benchmark::State& state, const SceneOfSteps& scene) {
    static Point grab;
    static int steps = 0;
    const auto file = [&scene](std::string& why) { return scene.File(why); };
    const auto canvas = [&scene] { return scene.Canvas(); };
    const auto press = [&scene] {
        grab = scene.Grab();
        steps = 0;
        TheSession().Step(XCB_BUTTON_PRESS, grab.x, grab.y);
        return scene.Grabbed();
    };
    if (!Begin(state, scene.Key("drag"), file, canvas, press)) return;
    for (auto _ : state)
        Report(state, TheSession().Step(XCB_MOTION_NOTIFY, grab.x + (++steps % 2 ? 30 : 0), grab.y));
}

// Every step is the drop of a drag (the release, which attaches, analyses a household and keeps
// the undo step); the press and the move before it are not timed. The next drag takes it back.
void GridDropSteps(benchmark::State& state, const GridScene& scene) {
    static Point grab;
    static int drops = 0;
    const auto file = [&scene](std::string& why) { return scene.File(why); };
    const auto canvas = [&scene] { return scene.Canvas(); };
    const auto find = [&scene] {
        grab = scene.Grab();
        drops = 0;
        return true;
    };
    if (!Begin(state, scene.Key("drop"), file, canvas, find)) return;
    for (auto _ : state) {
        const bool back = drops++ % 2 == 1;
        const Point from{grab.x + (back ? 30 : 0), grab.y}, to{grab.x + (back ? 0 : 30), grab.y};
        TheSession().Step(XCB_BUTTON_PRESS, from.x, from.y);
        TheSession().Step(XCB_MOTION_NOTIFY, to.x, to.y);
        Report(state, TheSession().Step(XCB_BUTTON_RELEASE, to.x, to.y));
    }
    if (!scene.Grabbed()) state.SkipWithError("the drags did not take the symbol");
}

// Arguments: tiles of the crowded scene.
void BM_BoardDragStepInWindow(benchmark::State& state) {
    GridDragSteps(state, GridScene{false, static_cast<int>(state.range(0))});
}
void BM_HouseholdDragStepInWindow(benchmark::State& state) {
    GridDragSteps(state, GridScene{true, static_cast<int>(state.range(0))});
}
void BM_BoardDropInWindow(benchmark::State& state) {
    GridDropSteps(state, {false, static_cast<int>(state.range(0))});
}
void BM_HouseholdDropInWindow(benchmark::State& state) {
    GridDropSteps(state, {true, static_cast<int>(state.range(0))});
}

// ---- The costliest drawn items ----

// What a drag over the costliest drawn items takes: one of the 10,000 annotations at 72 points, an
// arrow over them, the pen drawing of 100,000 points at width 100, or a part of a crowded scene
// (the board's and the household's tile, the lab's F100 circuit) under the annotations.
// ArrowOverLines: an arrow over 10,000 pen drawings at width 10 within the view, at the line
// area's limit (drawn_items.h, WideInk), the costliest lines to draw again.
// SpanningPen: a pen drawing of 2,000 points at width 10 spanning the lab's largest extent (4096 x
// 3072), every other point in the middle of the first view, where it is grabbed.
enum class Dragged { Annotation, Arrow, PenDrawing, Part, ArrowOverLines, SpanningPen };

// The board, the household or the lab holding nothing but the costliest drawn items its limits
// allow (10,000 annotations at 72 points, or a pen drawing of 100,000 points at width 100) over the
// window's first view, with the arrow or the parts the drag takes; a drag moves what it took by a
// cell, right and back.
struct ItemsScene {
    Editor mode = Editor::Board;
    Dragged what = Dragged::Annotation;
    Scene& TheScene() const {
        return mode == Editor::Lab ? LabScene : mode == Editor::Board ? BoardScene : HouseScene;
    }
    // The view the items are spread over: the grid editors' form, the lab's larger canvas.
    int Width() const { return mode == Editor::Lab ? 1200 : kBoardFormWidth; }
    int Height() const { return mode == Editor::Lab ? 800 : kBoardFormHeight; }
    std::string File(std::string& why) const {
        if (what == Dragged::Part) {
            if (mode == Editor::Lab) LabFirst() = lab_scenes::BuildF100Lab(1, true);
            if (mode == Editor::Board) crowded::BuildCrowdedBoard(1);
            if (mode == Editor::House) crowded::BuildCrowdedHousehold(1);
        } else {
            TheScene() = Scene();
        }
        Scene& scene = TheScene();
        scene.annotations.Clear();
        scene.arrows.Clear();
        scene.penDrawings.Clear();
        if (what == Dragged::SpanningPen) {
            PenDrawing d;
            PenStroke st;
            st.width = 10;
            st.colour = 0xC00000;
            uint32_t seed = 5;
            for (int i = 0; i < 2000; ++i) {
                seed = seed * 1664525u + 1013904223u;
                const int x = static_cast<int>((seed >> 8) % 4096u),
                          y = static_cast<int>((seed >> 4) % 3072u);
                st.points.Append(i % 2 ? Point{Width() / 2, Height() / 2} : Point{x, y});
            }
            st.points.Append({4095, 3071});
            d.strokes.Append(st);
            scene.penDrawings.Append(d);
        } else if (what == Dragged::ArrowOverLines) {
            AddWideInk(scene, mode, WideInk::PenDrawings, Width(), Height());
            scene.penDrawings.RemoveAt(scene.penDrawings.Count());  // room for the arrow
        } else {
            AddLargestDrawnItems(
                scene.annotations, scene.penDrawings,
                what == Dragged::PenDrawing ? LargestItems::PenDrawing : LargestItems::Annotations, Width(),
                Height());
        }
        // The boxes the annotation tool gives such a line of text, by which a press grabs it; none
        // where the press must reach the part under them.
        for (Annotation& an : scene.annotations) {
            an.width = what == Dragged::Part ? 0 : 32 * 96;
            an.height = what == Dragged::Part ? 0 : 96;
        }
        if (what == Dragged::Arrow || what == Dragged::ArrowOverLines) {
            // In the place of the last annotation: a scene holds at most 10,000 drawn items.
            if (what == Dragged::Arrow) scene.annotations.RemoveAt(scene.annotations.Count());
            Arrow a;
            a.colour = 0x0000FF;
            a.headLength = 15;
            a.shaftWidth = 3;
            a.startX = Width() / 2 - 60;
            a.startY = Height() / 2 + 30;
            a.dx = 120;
            a.dy = -60;
            scene.arrows.Append(a);
        }
        const char* ending = mode == Editor::Lab ? "aie" : mode == Editor::Board ? "aip" : "aij";
        return WriteExperiment(mode, ending, why);
    }
    platform::Control* Canvas() const {
        if (mode == Editor::Lab) return LabCanvas();
        return mode == Editor::House ? CanvasOf(house_controls::kWindow, house_controls::kFrontCanvas)
                                     : CanvasOf(board_controls::kWindow, board_controls::kFrontCanvas);
    }
    // Where the drawing walks from, the middle of the arrow, where the first annotation's first
    // line is written, or the part the grid scenes' drags take (the lab's lamp).
    Point Grab() const {
        if (what == Dragged::Part) {
            if (mode == Editor::Lab) {
                const Component& lamp = lab_scenes::Named(LabFirst().lamp);
                return {lamp.x + 76, lamp.y + 60};
            }
            return GridScene{mode == Editor::House, 1}.Grab();
        }
        const GridGeometry grid = mode == Editor::Lab     ? GridGeometry{}
                                  : mode == Editor::House ? HouseGrid()
                                                          : BoardGridNow();
        const Scene& scene = TheScene();
        if ((what == Dragged::Arrow || what == Dragged::ArrowOverLines) && !scene.arrows.IsEmpty()) {
            const Arrow& a = scene.arrows[1];
            return {grid.left + a.startX + a.dx / 2, grid.top + a.startY + a.dy / 2};
        }
        if (what == Dragged::PenDrawing || what == Dragged::SpanningPen || scene.annotations.IsEmpty())
            return {grid.left + Width() / 2, grid.top + Height() / 2};
        const Annotation& a = scene.annotations[1];
        return {grid.left + std::max(a.left, 0) + 48, grid.top + std::max(a.top, 0) + 48};
    }
    bool Grabbed() const {
        if (mode == Editor::Lab) {
            if (what == Dragged::Part) return LabGesture.componentDragging == 1;
            return LabGesture.dragDrawingIndex > 0 || LabGesture.dragArrowIndex > 0 ||
                   LabGesture.dragAnnotationIndex > 0;
        }
        const GridGestureState& g = GridGestureOf(mode == Editor::House ? HouseEditor() : BoardEditor());
        if (what == Dragged::Part) return g.grabbedComponent > 0;
        return g.dragDrawingIndex > 0 || g.dragArrowIndex > 0 || g.dragAnnotationIndex > 0;
    }
    std::string Key(const char* step) const {
        return std::string(step) + " items " + std::to_string(static_cast<int>(mode)) + " " +
               std::to_string(static_cast<int>(what));
    }
    static lab_scenes::F100Copy& LabFirst() {
        static lab_scenes::F100Copy first;
        return first;
    }
};

// Arguments: the editor (as `Editor` numbers them: 1 the lab, 2 the board, 3 the household) and
// what is dragged (Dragged).
void BM_DrawnItemDragStepInWindow(benchmark::State& state) {
    GridDragSteps(state,
                  ItemsScene{static_cast<Editor>(state.range(0)), static_cast<Dragged>(state.range(1))});
}

void Steps(benchmark::internal::Benchmark* b) {
    SingleCalls(b, 400, benchmark::kMillisecond)->UseManualTime();
}

BENCHMARK(BM_LabSliderStepInWindow)->Args({1, 1})->Args({10, 1})->Args({10, 0})->Apply(Steps);
BENCHMARK(BM_LabPartDragStepInWindow)->Args({1, 1})->Args({10, 1})->Apply(Steps);
BENCHMARK(BM_LabStackedPartDragStepInWindow)
    ->Arg(kKindGalvanometer)
    ->Arg(kKindWireBench)
    ->Arg(kKindFlask)
    ->Apply([](benchmark::internal::Benchmark* b) {
        SingleCalls(b, 40, benchmark::kMillisecond)->UseManualTime();
    });
BENCHMARK(BM_BoardDragStepInWindow)->Arg(1)->Arg(10)->Apply(Steps);
BENCHMARK(BM_HouseholdDragStepInWindow)->Arg(1)->Arg(10)->Apply(Steps);
BENCHMARK(BM_BoardDropInWindow)->Arg(1)->Arg(10)->Apply(Steps);
BENCHMARK(BM_HouseholdDropInWindow)->Arg(1)->Arg(10)->Apply(Steps);
BENCHMARK(BM_DrawnItemDragStepInWindow)
    ->ArgsProduct({{static_cast<int>(Editor::Board), static_cast<int>(Editor::House),
                    static_cast<int>(Editor::Lab)},
                   {static_cast<int>(Dragged::Annotation), static_cast<int>(Dragged::Arrow),
                    static_cast<int>(Dragged::PenDrawing), static_cast<int>(Dragged::Part),
                    static_cast<int>(Dragged::ArrowOverLines), static_cast<int>(Dragged::SpanningPen)}})
    ->Apply([](benchmark::internal::Benchmark* b) {
        SingleCalls(b, 20, benchmark::kMillisecond)->UseManualTime();
    });

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::fputs("bench_window_drag: no DISPLAY; run it on an X server (Xvfb)\n", stderr);
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);  // the real window, as a user sees it
    Folder() = fs::temp_directory_path() / ("quorvane-window-drag-" + std::to_string(getpid()));
    fs::create_directories(Folder() / "prefs");
    platform::UsePreferenceFolderForTests(
        (Folder() / "prefs").string());  // the defaults; the user's stay untouched
    platform::SetCommandLine(argc, argv);
    platform::InitApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheSession().Stop();
    platform::ShutdownApplication();
    fs::remove_all(Folder());
    return 0;
}
