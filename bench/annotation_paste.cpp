// A paste into an editor's annotation box, and a key typed into one, as the user waits for them:
// the program's window open, its annotation tool's box opened by a press on the canvas, then the
// key (Ctrl+V, or a letter) handled, the box resized and everything painted. The time is the main
// thread's processor time from the key to the last paint (`wall_ms` beside it).
// - BM_PasteIntoAnnotationBox: a text of 1 or 5 MB pasted into the empty box of the lab, the board
//   or the household: one line of letters, or lines of four letters, in an empty scene, or one line
//   of letters in a scene whose texts leave 100 bytes, or one line of Chinese (kept to the typed
//   text's most, 64 KiB, where the letters stop at the characters' limit first), or a line of narrow
//   letters over one a letter shorter of wide ones, together the characters' limit (whatever the
//   megabytes): the box is as wide as the line of more bytes, and the household's breaks the wider
//   one into rows at its right edge (the others' run on past it);
// - BM_KeyIntoLongestLine: a letter typed at the end of the longest line a paste leaves in the box
//   (one character short of the characters' limit), then taken away again untimed;
// - BM_RedoOfLongestLine: that line's paste taken back (Ctrl+Z, untimed) and put back (Ctrl+Y) in
//   the box it left as narrow as it opened;
// - BM_KeyBesideLargestLabels: a letter typed into the lab's box beside 10,000 parts labelled with
//   100 different characters each (the most text a scene holds, walked for the different
//   characters at every key), then taken away again untimed.
//
//   build/bin/bench_annotation_paste                      (offscreen)
//   Xvfb :95 -screen 0 1920x1080x24 &  DISPLAY=:95 QT_QPA_PLATFORM=xcb build/bin/bench_annotation_paste
//
// On an X server the text may come from another program, as a user's paste does, so that the time
// includes the server's transfer: `bench_annotation_paste --hold_clipboard=5` holds 5 MB on one
// line until it is ended, and `--clipboard_elsewhere` pastes what the clipboard holds (filter the
// cases of that text).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board/board_view.h"
#include "board/board_window_controls.h"
#include "editing/canvas_tools.h"
#include "house/house_editor.h"
#include "house/house_window.h"
#include "labedit/lab_editor.h"
#include "labview/lab_controls.h"
#include "labview/lab_port.h"
#include "model/scene.h"
#include "model/scene_limits.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/window.h"
#include "shell/lab_toolbar.h"
#include "shell/lab_window.h"
#include "shell/startup.h"
#include "single_calls.h"
#include "thread_clock.h"

namespace {

namespace fs = std::filesystem;

fs::path& Folder() {
    static fs::path folder;
    return folder;
}

// Whether another program holds the text pasted (--clipboard_elsewhere).
bool& ClipboardElsewhere() {
    static bool elsewhere = false;
    return elsewhere;
}

struct EditorWindow {
    int labButton;  // the lab toolbar's button that opens the window; 0: the lab
    const char *window, *canvas, *box;
    void (*chooseAnnotation)();
};

const EditorWindow& WindowOf(Editor editor) {
    static const EditorWindow lab{0, lab_controls::kWindow, lab_controls::kFrontCanvas,
                                  lab_controls::kAnnotationBox,
                                  [] { ChooseTool(LabEditor(), ToolId::Annotate); }};
    static const EditorWindow board{LabButtonBoard, board_controls::kWindow, board_controls::kFrontCanvas,
                                    board_controls::kAnnotationBox,
                                    [] { ChooseBoardTool(ToolId::Annotate); }};
    static const EditorWindow house{LabButtonHouse, house_controls::kWindow, house_controls::kFrontCanvas,
                                    house_controls::kAnnotationBox,
                                    [] { ChooseHouseTool(ToolId::Annotate); }};
    return editor == Editor::Lab ? lab : editor == Editor::Board ? board : house;
}

// The program's main window, opened once; each editor's window opened from it when first asked.
platform::Window& Lab() {
    static platform::Window* lab = [] {
        LabCommandLineForTests = TextList{};
        LabProgramEndForTests = [](int) {};
        platform::Window* w = OpenLabWindow();
        platform::ProcessEvents();
        return w;
    }();
    return *lab;
}

// The editor's annotation box, opened empty by a press on its canvas in a scene `fill` made.
platform::Control* OpenBox(Editor editor, const std::function<void(Scene&)>& fill) {
    const EditorWindow& e = WindowOf(editor);
    platform::Window& lab = Lab();
    platform::Window* w = platform::FindWindow(e.window);
    if (!w && e.labButton) {
        lab.Get(lab_controls::kToolbar).ClickToolButton(e.labButton);
        platform::ProcessEvents();
        w = platform::FindWindow(e.window);
    }
    if (!w) return nullptr;
    Scene& scene = SceneOfMode(editor);
    scene = Scene{};
    fill(scene);
    e.chooseAnnotation();
    platform::Control& canvas = w->Get(e.canvas);
    canvas.SimulateMouse(platform::Control::SimPress, 200, 120);
    canvas.SimulateMouse(platform::Control::SimRelease, 200, 120);
    platform::ProcessEvents();
    platform::Control& box = w->Get(e.box);
    if (!box.Visible()) return nullptr;
    box.SetFocus();
    return &box;
}

// One key in the box's window, from the event to the last paint.
void TimedKey(benchmark::State& state, platform::Control& box, const char* key) {
    const auto wall0 = std::chrono::steady_clock::now();
    const double cpu0 = ThreadSeconds();
    box.Owner().SimulateKey(key);
    platform::FinishRedraws();
    platform::ProcessEvents();
    state.SetIterationTime(ThreadSeconds() - cpu0);
    state.counters["wall_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count();
}

// Annotations out of the way whose font faces hold `bytes` bytes together, texts empty.
void FillTextBytes(Scene& scene, int64_t bytes) {
    while (bytes > 0) {
        Annotation a;
        a.left = a.top = -10;
        a.width = a.height = 1;
        const auto n = static_cast<size_t>(std::min<int64_t>(bytes, kMostTypedTextBytes));
        a.font.face = std::string(n, 'f');
        bytes -= UsageOf(a).textBytes;
        scene.annotations.Append(std::move(a));
    }
}

// What is pasted (the third argument), in a scene that leaves every limit far, or its texts only
// 100 bytes.
enum Pasted { OneLine, ShortLines, OneLineNearTheTextLimit, OneChineseLine, WideLineUnderANarrowOne };

// Arguments: the editor (1 the lab, 2 the board, 3 the household), the megabytes pasted, and what
// (Pasted).
void BM_PasteIntoAnnotationBox(benchmark::State& state) {
    const auto editor = static_cast<Editor>(state.range(0));
    const auto size = static_cast<size_t>(state.range(1)) << 20;
    const auto pasted = static_cast<Pasted>(state.range(2));
    std::string text;
    if (pasted == ShortLines) {
        text.reserve(size);
        while (text.size() < size) text += "abcd\r\n";
    } else if (pasted == WideLineUnderANarrowOne) {
        const auto half = static_cast<size_t>(kMostCharacters / 2 - 1);
        text = std::string(half, 'i') + "\r\n" + std::string(half - 1, 'W');
    } else if (pasted == OneChineseLine) {
        text.reserve(size);
        while (text.size() < size) text += "注";
    } else {
        text.assign(size, 'a');
    }
    for (auto _ : state) {
        state.PauseTiming();
        platform::Control* box = OpenBox(editor, [pasted](Scene& scene) {
            if (pasted == OneLineNearTheTextLimit)
                FillTextBytes(scene, static_cast<int64_t>(kMostTextBytes) - 100);
        });
        if (!box) {
            state.SkipWithError("the annotation box did not open");
            return;
        }
        // The clipboard holds the text before the user presses the keys.
        if (!ClipboardElsewhere()) {
            auto* data = new QMimeData;
            data->setText(QString::fromStdString(text));
            QGuiApplication::clipboard()->setMimeData(data);
        }
        state.ResumeTiming();
        TimedKey(state, *box, "Ctrl+V");
        state.PauseTiming();
        state.counters["kept_bytes"] = static_cast<double>(box->Text().size());
        box->SetText("");
        if (!ClipboardElsewhere()) QGuiApplication::clipboard()->clear();
        state.ResumeTiming();
    }
}

// The editor's (the benchmark's argument) box opened on an empty scene, holding the longest line
// the characters' limit lets a box keep; null, the benchmark skipped, when it did not open.
platform::Control* OpenBoxWithLongestLine(benchmark::State& state) {
    platform::Control* box = OpenBox(static_cast<Editor>(state.range(0)), [](Scene&) {});
    if (!box) {
        state.SkipWithError("the annotation box did not open");
        return nullptr;
    }
    box->PasteForTests(std::string(kMostCharacters - 1, 'a'));
    return box;
}

// Argument: the editor.
void BM_KeyIntoLongestLine(benchmark::State& state) {
    platform::Control* box = OpenBoxWithLongestLine(state);
    if (!box) return;
    for (auto _ : state) {
        TimedKey(state, *box, "b");
        state.PauseTiming();
        box->Owner().SimulateKey("Backspace");
        platform::ProcessEvents();
        state.ResumeTiming();
    }
    box->SetText("");
}

// Argument: the editor.
void BM_RedoOfLongestLine(benchmark::State& state) {
    platform::Control* box = OpenBoxWithLongestLine(state);
    if (!box) return;
    for (auto _ : state) {
        state.PauseTiming();
        box->Owner().SimulateKey("Ctrl+Z");
        platform::FinishRedraws();
        platform::ProcessEvents();
        state.ResumeTiming();
        TimedKey(state, *box, "Ctrl+Y");
    }
    state.counters["kept_bytes"] = static_cast<double>(box->Text().size());
    box->SetText("");
}

void BM_KeyBesideLargestLabels(benchmark::State& state) {
    platform::Control* box = OpenBox(Editor::Lab, [](Scene& scene) {
        Component part;
        part.kind = "电阻";
        part.x = part.y = -1000;
        for (int i = 1; i <= kMostComponents; ++i) {
            part.name = "电阻" + std::to_string(i);
            part.label.clear();
            // 100 bytes: 33 different characters of three bytes and a letter, 330,000 together.
            for (int c = 0; c < 33; ++c) {
                const int ch = 0x4E00 + (i * 33 + c) % static_cast<int>(kMostDistinctCharacters);
                part.label += static_cast<char>(0xE0 | (ch >> 12));
                part.label += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
                part.label += static_cast<char>(0x80 | (ch & 0x3F));
            }
            part.label += 'a';
            scene.components.Append(part);
        }
    });
    if (!box) {
        state.SkipWithError("the annotation box did not open");
        return;
    }
    for (auto _ : state) {
        TimedKey(state, *box, "b");
        state.PauseTiming();
        box->Owner().SimulateKey("Backspace");
        platform::ProcessEvents();
        state.ResumeTiming();
    }
    box->SetText("");
    LabScene = Scene{};
}

void Calls(benchmark::internal::Benchmark* b) {
    SingleCalls(b, 5, benchmark::kMillisecond)->UseManualTime();
}

BENCHMARK(BM_PasteIntoAnnotationBox)
    ->ArgsProduct({{static_cast<int>(Editor::Lab), static_cast<int>(Editor::Board),
                    static_cast<int>(Editor::House)},
                   {1, 5},
                   {OneLine, ShortLines, OneLineNearTheTextLimit, OneChineseLine, WideLineUnderANarrowOne}})
    ->Apply(Calls);
BENCHMARK(BM_KeyIntoLongestLine)
    ->Args({static_cast<int>(Editor::Lab)})
    ->Args({static_cast<int>(Editor::Board)})
    ->Args({static_cast<int>(Editor::House)})
    ->Apply([](benchmark::internal::Benchmark* b) {
        SingleCalls(b, 20, benchmark::kMillisecond)->UseManualTime();
    });
BENCHMARK(BM_RedoOfLongestLine)
    ->Args({static_cast<int>(Editor::Lab)})
    ->Args({static_cast<int>(Editor::Board)})
    ->Args({static_cast<int>(Editor::House)})
    ->Apply([](benchmark::internal::Benchmark* b) {
        SingleCalls(b, 5, benchmark::kMillisecond)->UseManualTime();
    });
BENCHMARK(BM_KeyBesideLargestLabels)->Apply([](benchmark::internal::Benchmark* b) {
    SingleCalls(b, 20, benchmark::kMillisecond)->UseManualTime();
});

}  // namespace

// Holds `megabytes` of one line on the clipboard until the program is ended.
int HoldClipboard(int argc, char** argv, int megabytes) {
    QApplication app(argc, argv);
    QGuiApplication::clipboard()->setText(QString(static_cast<qsizetype>(megabytes) << 20, u'a'));
    return QApplication::exec();
}

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // on an X server with QT_QPA_PLATFORM=xcb
    const std::string hold = "--hold_clipboard=";
    if (argc > 1 && std::string(argv[1]).starts_with(hold))
        return HoldClipboard(argc, argv, std::atoi(argv[1] + hold.size()));
    if (argc > 1 && std::string(argv[1]) == "--clipboard_elsewhere") {
        ClipboardElsewhere() = true;
        std::copy(argv + 2, argv + argc + 1, argv + 1);
        --argc;
    }
    Folder() = fs::temp_directory_path() / ("quorvane-annotation-paste-" + std::to_string(getpid()));
    fs::create_directories(Folder() / "prefs");
    platform::UsePreferenceFolderForTests((Folder() / "prefs").string());  // the defaults
    platform::SetCommandLine(argc, argv);
    platform::InitApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (platform::FindWindow(lab_controls::kWindow)) {
        LabBackCanvas = LabFrontCanvas = nullptr;
        BoardView().backCanvas = BoardView().frontCanvas = nullptr;
        platform::DestroyAllWindows();
    }
    platform::ShutdownApplication();
    fs::remove_all(Folder());
    return 0;
}
