#pragma once
// A seeded random user of the three editors (the lab, the diagram board and the household): it
// clicks, drags, double clicks, right clicks and turns the wheel on the real windows (headless),
// moves between them, biased toward the places where things happen, and checks after every event
// that the program still holds sound scenes; now and then it compares what the canvas shows with
// a whole redraw of it, and after every change of the window in front. One event vocabulary serves
// every editor: the canvas events land on the canvas of the window in front. A failing run is cut
// down to the shortest sequence of events that still fails, printed so it can be replayed.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/scene.h"
#include "model/scene_limits.h"

namespace platform {
class Window;
}

struct SoakEvent {
    enum Kind : int {
        ChooseTool,   // a: 1 select, 2 delete, 3 wire, 4 the component-box button b, 5 scroll
        Click,        // left press and release at (a, b)
        Hover,        // the mouse moves to (a, b)
        Drag,         // left press at (a, b), moves, release at (c, d)
        DoubleClick,  // at (a, b)
        RightClick,   // at (a, b)
        Wheel,        // at (a, b), c notches
        LeaveCanvas,  // the mouse moves onto a tool-box control
        Toolbar,      // the lab toolbar's button a
        Menu,         // the menu item of the driver's list at a
        PanelText,    // presses the property panel's box a (the parameter dialog answers by script)
        Tick,         // a ticks of the animation timer
        GoTo,         // the window of editor a (SoakEditor) to the front, by the toolbars' buttons
        Flip,         // the board's or household's flip and turn label a (0..3)
        Colour,       // a press at x = a on the colour bar of the board's or household's panel
        Panel,        // the side-panel control a of the window's form, acted on with b
        Scroll,       // the canvas's scroll bars moved so that its point (a, b) is at the view's corner
        Key,          // key a (SoakKey) into the annotation box standing open, else (or when c is 1) over
                      // the canvas: typed text b, or the paste of clipboard b (SoakClipboard) made from d
        Look,         // the canvas as shown compared with a whole redraw of it
        DragLook,     // a Drag, the canvas compared with a whole redraw after its second and last moves
        Resize,       // the window in front given size a of the driver's list (0: maximised)
    };
    Kind kind = Click;
    int a = 0, b = 0, c = 0, d = 0;
};

// The keys of a Key event.
enum SoakKey : int { TypeText, Return, Backspace, Escape, Delete, Paste };

// What the clipboard holds at a paste: data without any format (as X hands it when no program owns
// the clipboard), an empty text, a short one, about a megabyte and about five.
enum SoakClipboard : int { NoFormat, EmptyText, ShortText, Megabyte, FiveMegabytes };

// The editors, in the order a run moves between them.
enum class SoakEditor : int { Lab, Board, House };

// Where a run starts: an empty lab or the showcase bench; a generated circuit is an empty lab
// whose first events place and wire parts.
enum class SoakStart { Empty, Showcase, Generated };

// The moments of an event at which a replay may look at the state it reaches (LabSoak::watch):
// before each press it makes on the canvas (the pointer moved there, the button not yet down),
// at each comparison of the canvas with a whole redraw, and after the event.
enum class SoakMoment { BeforePress, Look, AfterEvent };

struct SoakFailure {
    int event = 0;  // 1-based index of the event after which the check failed
    std::string what;
};

class LabSoak {
  public:
    LabSoak();
    // Gives back what the runs took over or left: time to the clock and the timers, chance to its
    // source, and the lab's run (its powered-time clock, frozen or not), which outlives windows.
    ~LabSoak();
    LabSoak(const LabSoak&) = delete;
    LabSoak& operator=(const LabSoak&) = delete;

    // Starts a fresh main window (the previous one, if any, closed first).
    std::function<void()> restart;
    // The editor whose window a run starts in, opened from the lab's toolbar.
    SoakEditor home = SoakEditor::Lab;
    // The file dialogs of the board's and household's open and save: `filePath` gives the path of
    // a file of that name in a folder of the run's own, `answerFile` answers the next dialog with
    // it. Unset, those dialogs are cancelled.
    std::function<std::string(const std::string& name)> filePath;
    std::function<void(const std::string& path)> answerFile;
    // A file of the home editor's kind that every run opens from the toolbar before its first
    // event (answered through `answerFile`); none when empty.
    std::string startFile;
    // The scene limit the start file lies just below, when it does: the random user takes up the
    // tools that add what it counts more often, so that its steps reach the limit.
    SceneLimit aim = SceneLimit::None;
    // A random run compares the canvas with a whole redraw of it after every this many events (a
    // Look), and in the first drag after each (a DragLook); 0 never. It also compares after every
    // change of the window in front (its editor, its size, its canvas's size).
    int lookEvery = 50;
    // Whether a random run pastes about a megabyte and about five megabytes into an open
    // annotation box, from a third and two thirds of the run on.
    bool forcePastes = true;
    // A replay's view of the state its events reach: called with the 1-based index of the event
    // at each of its moments.
    std::function<void(int event, SoakMoment moment)> watch;

    // Runs `count` events chosen from `seed`; `done` receives the events run.
    std::optional<SoakFailure> RunRandom(uint32_t seed, SoakStart start, int count,
                                         std::vector<SoakEvent>& done);
    // Runs the given events from a fresh window and checks after each.
    std::optional<SoakFailure> Replay(SoakStart start, const std::vector<SoakEvent>& events);
    // The shortest sequence found (by dropping events) that still fails in the same way; at
    // most `runs` replays are spent on it.
    std::vector<SoakEvent> Shrink(SoakStart start, std::vector<SoakEvent> events, const SoakFailure& failure,
                                  int runs = 300);
    // The events as C++ initialisers, one per line, for a replay test.
    static std::string Describe(const std::vector<SoakEvent>& events);

    // The answer to a "save changes?" question, as a pupil might give it: 保存 (its save dialog
    // answered with a file of the run's folder, or cancelled), 不保存 or 取消. Drawn from a source
    // that starts afresh with each run, so that a replay answers alike.
    int AnswerUnsavedQuestion(const std::string& question);

    // Since construction: events run and checked; canvases compared with a whole redraw, and the
    // comparisons the random runs asked for (each Look one, each DragLook two); of those, the ones
    // after a change of the window; scrolls that moved the canvas's view; pastes into an open
    // annotation box whose outcome was checked, by SoakClipboard.
    long long eventsRun = 0;
    long long looks = 0, looksAsked = 0, windowLooks = 0;
    long long viewsMoved = 0;
    long long boxPastes[5] = {};
    // The same pastes in the last run (RunRandom, Replay).
    int runBoxPastes[5] = {};
    // The most wires the home editor's scene held after any event of the last run.
    int runMostWires = 0;

  private:
    void Begin(SoakStart start);
    void Perform(const SoakEvent& e);
    std::optional<std::string> Check(const SoakEvent& e);
    // Opens the side-panel page that holds the control as a pupil would: the drawing tool of that
    // page chosen from the component box, or the test pen's page from the item page's title;
    // false when nothing reachable opens it.
    bool OpenPageOf(platform::Window& w, const std::string& control);
    std::optional<std::string> CheckUndo(SoakEditor editor, const SoakEvent& e);
    // Compares the shown canvas with a whole redraw of it; a difference is kept for the check.
    void LookAtCanvas(const char* when);
    // Runs one event and checks it; the index is the event's in the run.
    std::optional<std::string> Step(int index, const SoakEvent& e);
    // A press on the canvas of the window in front, as each event makes it: the moment before it
    // is shown to the watch, and the band of a grid wire is held to the rule after it.
    void Press(int x, int y, int button);
    // The paste of `pasted` into the open annotation box of the editor in front, whose text was
    // `before`: the box holds what it held with the text put in, whole or cut to the room.
    void CheckPaste(const std::string& before, const std::optional<std::string>& pasted);
    // What the annotation box standing open before an event keeps when the event commits it:
    // its text within the scene's room, taken before the event.
    void ExpectCommit(const SoakEvent& e);
    std::optional<std::string> CheckCommit(const SoakEvent& e);

    static constexpr int64_t kEventMs = 150;  // how long each event takes, as the clock sees it
    int64_t clockMs_ = 0;
    SoakEditor shown_ = SoakEditor::Lab;  // the editor whose window is in front
    SoakEditor acted_ = SoakEditor::Lab;  // the editor the last event acted on
    // By editor: the scene text at each undo snapshot, oldest first ("" where not known).
    std::vector<std::string> shadow_[3];
    // The board's scene text whose simplified diagram was last planned.
    std::string diagramChecked_;
    std::mt19937 answers_{11};
    // A fault seen while the event ran (a Look's difference, a band left up, a paste's outcome),
    // reported by the check after the event.
    std::optional<std::string> fault_;
    // The event being run, for the watch.
    int event_ = 0;
    // The annotation box open before the event: its editor, the annotations then, and what a
    // commit keeps of its text.
    struct Commit {
        SoakEditor editor;
        int annotations;
        std::string text;
        SceneLimit cut;
    };
    std::optional<Commit> commit_;
    // The lab's run as it was before the first run.
    int clockFrozen_ = 0, labPowered_ = 0;
    int64_t poweredMs_ = 0;
    // By editor: the scene as the last check found it, the last scene text it read back, that
    // text's comparable form, and whether it was found to read back to itself. A scene near a
    // limit takes long to write and read: one that is as it was is not checked again.
    std::optional<Scene> checked_[3];
    bool unchanged_[3] = {};
    std::string readBack_[3], comparable_[3];
    bool readBackWhole_[3] = {};
};
