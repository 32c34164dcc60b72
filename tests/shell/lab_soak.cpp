#include "lab_soak.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "analysis/flask_heating.h"
#include "analysis/lab_terminals.h"
#include "board/board_editor.h"
#include "board/board_view.h"
#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "diagram/diagram_generation.h"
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
#include "model/lab_state.h"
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
#include "support/limit_scenes.h"

// Last: Qt's keywords (slots) are macros, which the program's headers use as names.
#include <QGuiApplication>
#include <QWindow>

#include "support/test_paths.h"

namespace {

// Whether the window is the one the keys go to (told by its caption: the platform keeps its
// windows to itself).
bool Active(platform::Window& w) {
    const QWindow* focus = QGuiApplication::focusWindow();
    return focus && focus->title().toStdString() == w.Caption();
}

}  // namespace

namespace {

using platform::Control;

}  // namespace

namespace soak_parts {

platform::Window* Main() {
    return platform::FindWindow(lab_controls::kWindow);
}

const Face& FaceOf(SoakEditor editor) {
    static const Face faces[] = {
        {lab_controls::kWindow, lab_controls::kFrontCanvas, lab_controls::kBackCanvas,
         lab_controls::kPromptBox, lab_controls::kAnnotationBox, lab_controls::kToolbar,
         lab_controls::kSelectRadio, lab_controls::kDeleteRadio, lab_controls::kWireRadio,
         lab_controls::kScrollButton, lab_controls::kToolBoxTop, Editor::Lab, &LabScene, &LabUndoStack,
         &LabSelectedComponent},
        {board_controls::kWindow, board_controls::kFrontCanvas, board_controls::kBackCanvas,
         board_controls::kPromptBox, board_controls::kAnnotationBox, board_controls::kToolbar,
         board_controls::kSelectRadio, board_controls::kDeleteRadio, board_controls::kWireRadio,
         board_controls::kScrollLabel, board_controls::kToolBoxTop, Editor::Board, &BoardScene,
         &BoardUndoStack, &BoardSelectedComponent},
        {house_controls::kWindow, house_controls::kFrontCanvas, house_controls::kBackCanvas,
         house_controls::kHintBox, house_controls::kAnnotationBox, house_controls::kToolbar,
         house_controls::kSelectRadio, house_controls::kDeleteRadio, house_controls::kWireRadio,
         house_controls::kScrollLabel, house_controls::kComponentBoxBottom, Editor::House, &HouseScene,
         &HouseUndoStack, &HouseSelectedComponent},
    };
    return faces[static_cast<int>(editor)];
}

platform::Window* WindowOf(SoakEditor editor) {
    return platform::FindWindow(FaceOf(editor).window);
}

EditorContext& ContextOf(SoakEditor editor) {
    switch (editor) {
        case SoakEditor::Lab:
            return LabEditor();
        case SoakEditor::Board:
            return BoardEditor();
        case SoakEditor::House:
            return HouseEditor();
    }
    return LabEditor();
}

Control* OpenAnnotationBox(SoakEditor editor) {
    platform::Window* w = WindowOf(editor);
    Control* box = w ? w->Find(FaceOf(editor).annotationBox) : nullptr;
    return box && box->Visible() ? box : nullptr;
}

}  // namespace soak_parts

using namespace soak_parts;

namespace {

Control* Canvas(SoakEditor editor) {
    platform::Window* w = WindowOf(editor);
    return w ? w->Find(FaceOf(editor).canvas) : nullptr;
}

// The canvas's width and height in pixels.
std::pair<int, int> CanvasSize(SoakEditor editor) {
    Control* canvas = Canvas(editor);
    return canvas ? std::pair{canvas->Raster().Width(), canvas->Raster().Height()} : std::pair{800, 500};
}

// The part of the canvas the window shows (all of it, unless the canvas scrolls).
platform::Rect ShownArea(SoakEditor editor) {
    Control* canvas = Canvas(editor);
    return canvas ? canvas->ShownCanvasArea() : platform::Rect{0, 0, 800, 500};
}

// What a change of the window in front changes: the editor in front, its window's size, its
// canvas's size.
struct WindowShape {
    SoakEditor editor = SoakEditor::Lab;
    int width = 0, height = 0;
    platform::Rect canvas;
    bool operator==(const WindowShape& o) const {
        return editor == o.editor && width == o.width && height == o.height && canvas.left == o.canvas.left &&
               canvas.top == o.canvas.top && canvas.width == o.canvas.width &&
               canvas.height == o.canvas.height;
    }
};

WindowShape ShapeOf(SoakEditor editor) {
    WindowShape shape;
    shape.editor = editor;
    if (platform::Window* w = WindowOf(editor)) {
        shape.width = w->ClientBounds().width;
        shape.height = w->ClientBounds().height;
    }
    if (Control* canvas = Canvas(editor)) shape.canvas = canvas->Bounds();
    return shape;
}

// A colour no drawing uses, which a whole redraw must paint over everywhere.
constexpr int32_t kUnpaintedColour = 0x0007FB03;

// The component box's buttons as (window, control), in tag order.
std::vector<std::pair<std::string, std::string>> PartButtons(SoakEditor editor) {
    std::vector<std::pair<std::string, std::string>> b;
    switch (editor) {
        case SoakEditor::Lab:
            for (int i = 1; i <= LabPressedButtons.Count(); ++i)
                b.emplace_back(LabPressedButtons[i].window, LabPressedButtons[i].control);
            break;
        case SoakEditor::Board:
            for (int i = 1; i <= BoardView().pressedButtons.Count(); ++i)
                b.emplace_back(board_controls::kWindow, BoardView().pressedButtons[i]);
            break;
        case SoakEditor::House:
            for (int i = 1; i <= HouseWindowState().pressedButtons.Count(); ++i)
                b.emplace_back(HouseWindowState().pressedButtons[i].window,
                               HouseWindowState().pressedButtons[i].control);
            break;
    }
    return b;
}

// The board's or household's component-box entries and how far the box is scrolled: button i
// chooses entry i + scroll.
std::pair<const TextList&, int> ToolEntries(SoakEditor editor) {
    static const TextList none;
    switch (editor) {
        case SoakEditor::Lab:
            return {LabToolNames, LabToolScroll};
        case SoakEditor::Board:
            return {BoardView().toolNames, BoardView().toolScroll};
        case SoakEditor::House:
            return {HouseWindowState().toolNames, HouseWindowState().toolScroll};
    }
    return {none, 0};
}

bool IsDrawingTool(const std::string& entry) {
    for (ToolId tool : {ToolId::Annotate, ToolId::Arrow, ToolId::Pen})
        if (entry == ToolWord(tool)) return true;
    return false;
}

// The grid of the board's or household's canvas; the lab has none.
GridGeometry GridOf(SoakEditor editor) {
    switch (editor) {
        case SoakEditor::Lab:
            return {};
        case SoakEditor::Board:
            return BoardGridNow();
        case SoakEditor::House:
            return HouseGrid();
    }
    return {};
}

// Computed wide and held to half the integer range: a scene may lie anywhere, and a target far
// off the canvas becomes a point of it (OnCanvas) rather than an overflow.
Point NodePixel(const GridGeometry& grid, Point node) {
    auto held = [](int64_t v) {
        return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2));
    };
    return {held(grid.left + int64_t{kGridCell} * node.x), held(grid.top + int64_t{kGridCell} * node.y)};
}

// The toolbar buttons that move from one editor's window to another's; the GoTo event presses them.
constexpr int kBoardEntryLab = 8, kHouseEntryBoard = 7, kHouseEntryLab = 8;

// A toolbar's buttons a pupil may press without leaving the program: new, open and save (their
// dialogs are cancelled by the script), undo, picture, diagram, and the board's and household's
// exit, which closes their window once a changed scene was kept or let go. Help starts the
// system's browser and the lab's exit ends the program, so neither is pressed; the buttons to the
// other windows are the GoTo event's. New, open and exit are left out where the scene is to be
// kept: each may drop it for another (a board closed and opened again is empty).
std::vector<int> ToolbarButtons(SoakEditor editor, bool keepScene) {
    std::vector<int> b;
    platform::Window* w = WindowOf(editor);
    Control* bar = w ? w->Find(FaceOf(editor).toolbar) : nullptr;
    if (!bar) return b;
    for (int i = 0; i < bar->ToolButtonCount(); ++i) {
        const std::string caption = bar->ToolButtonCaption(i);
        if (caption.empty() || caption == "帮助" || (caption == "退出" && editor == SoakEditor::Lab))
            continue;
        if (editor == SoakEditor::Lab && (i == LabButtonBoard || i == LabButtonHouse)) continue;
        if (editor == SoakEditor::Board && i == kBoardEntryLab) continue;
        if (editor == SoakEditor::House && (i == kHouseEntryBoard || i == kHouseEntryLab)) continue;
        if (keepScene && (i == kNewButton || i == kOpenButton || caption == "退出")) continue;
        b.push_back(i);
    }
    return b;
}

// The board's and the household's display options.
const std::vector<std::string> kBoardMenuItems = {"显示元件名", "隐藏元件名", "显示标识P", "隐藏标识P"};
const std::vector<std::string> kHouseMenuItems = {"显示元件名", "隐藏元件名"};

const std::vector<std::string>& MenuItems(SoakEditor editor);

// The board's and the household's flip and turn labels.
const char* const kBoardFlips[] = {board_controls::kFlipLeftRight, board_controls::kFlipUpDown,
                                   board_controls::kRotateClockwise, board_controls::kRotateCounterClockwise};
const char* const kHouseFlips[] = {"家电左右翻标签", "家电上下翻标签", "家电顺时针标签", "家电逆时针标签"};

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

const std::vector<std::string>& MenuItems(SoakEditor editor) {
    switch (editor) {
        case SoakEditor::Lab:
            return kMenuItems;
        case SoakEditor::Board:
            return kBoardMenuItems;
        case SoakEditor::House:
            return kHouseMenuItems;
    }
    return kMenuItems;
}

// The controls of an editor's side panel, as its window's form lists them: every control whose
// parents lead to the panel (in the lab, to either of its two sizes, of which one shows).
const std::vector<platform::ControlForm>& PanelControls(SoakEditor editor) {
    static const auto collect = [](const platform::WindowForm& form, const std::vector<std::string>& panels) {
        std::unordered_map<std::string, std::string> parentOf;
        for (const platform::ControlForm& c : form.controls) parentOf[c.name] = c.parent;
        std::vector<platform::ControlForm> inside;
        for (const platform::ControlForm& c : form.controls) {
            auto isPanel = [&](const std::string& name) {
                return std::find(panels.begin(), panels.end(), name) != panels.end();
            };
            std::string up = c.parent;
            for (int depth = 0; depth < 8 && !up.empty() && !isPanel(up); ++depth) up = parentOf[up];
            if (isPanel(up)) inside.push_back(c);
        }
        return inside;
    };
    static const std::vector<platform::ControlForm> lab =
        collect(LabWindowForm(), {std::string(lab_controls::kPanelTabs) + lab_controls::kSmall,
                                  std::string(lab_controls::kPanelTabs) + lab_controls::kLarge});
    static const std::vector<platform::ControlForm> board =
        collect(BoardWindowForm(), {board_controls::kPanelTabs});
    static const std::vector<platform::ControlForm> house =
        collect(HouseWindowForm(), {house_controls::kPanel});
    switch (editor) {
        case SoakEditor::Lab:
            return lab;
        case SoakEditor::Board:
            return board;
        case SoakEditor::House:
            return house;
    }
    return lab;
}

// The forms of a side-panel control and of its parents in turn, up to the page the panel holds it
// on; empty for a control outside the panel.
std::vector<const platform::ControlForm*> FormChain(SoakEditor editor, const std::string& name) {
    const std::vector<platform::ControlForm>& forms = PanelControls(editor);
    std::vector<const platform::ControlForm*> chain;
    std::string at = name;
    for (int depth = 0; depth < 8; ++depth) {
        const auto form = std::find_if(forms.begin(), forms.end(),
                                       [&](const platform::ControlForm& f) { return f.name == at; });
        if (form == forms.end()) break;
        chain.push_back(&*form);
        at = form->parent;
    }
    return chain;
}

// The control when a pupil can reach it: shown and enabled, on a shown page of a shown parent.
Control* Reachable(platform::Window& w, SoakEditor editor, const std::string& name) {
    Control* c = w.Find(name);
    if (!c || !c->Visible() || !c->Enabled()) return nullptr;
    for (const platform::ControlForm* form : FormChain(editor, name)) {
        Control* parent = w.Find(form->parent);
        if (!parent || !parent->Visible()) return nullptr;
        if (parent->Kind() == platform::ControlTab && parent->SelectedIndex() != form->page) return nullptr;
    }
    return c;
}

// The page of the side panel a control lies on: the panel's child that holds it.
std::string PageOf(SoakEditor editor, const std::string& name) {
    const std::vector<const platform::ControlForm*> chain = FormChain(editor, name);
    return chain.empty() ? std::string() : chain.back()->name;
}

// What a pupil types into an annotation box.
const char* const kAnnotationTexts[] = {"", "R1", "电源", "A\r\nB", "很长的一段注释文字，超出方框的宽度"};

// What a pupil types key by key (the keys of the keyboard's letters, digits and space).
const char* const kTypedKeys[] = {"r1", "abc", " ", "x y", "7", "lamp"};

// What the clipboard holds at a paste of kind `kind`, made from `d`: the large ones in lines of
// sixty or two thousand characters or in one line, of letters or of Chinese characters. Nothing
// but the event chooses it, so that a replay pastes the same. (Lines of a few characters take the
// annotation box seconds to take in, tens of seconds for five megabytes: too slow to run often.)
std::optional<std::string> ClipboardText(int kind, int d) {
    switch (kind) {
        case NoFormat:
            return std::nullopt;
        case EmptyText:
            return std::string();
        case ShortText:
            return std::string(kAnnotationTexts[static_cast<size_t>(d) % std::size(kAnnotationTexts)]);
        default:
            break;
    }
    const size_t size = kind == FiveMegabytes ? size_t{5} << 20 : size_t{1} << 20;
    const size_t widths[] = {60, 2000, size};
    const size_t width = widths[d % 3];
    const std::string character = (d / 3) % 2 ? "注" : std::string(1, static_cast<char>('a' + d % 26));
    std::string line;
    while (line.size() < width) line += character;
    std::string text;
    text.reserve(size + line.size() + 2);
    while (text.size() < size) text += line + "\r\n";
    return text;
}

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
    Chooser(uint32_t seed, SceneLimit aim, SoakEditor home)
        : rng_(seed), aim_(aim), home_(home), refusedBefore_(Refused()) {}

    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Percent(int p) { return Between(1, 100) <= p; }

    // A point of the canvas where something is likely to happen.
    Point Target(SoakEditor editor) {
        if (editor != SoakEditor::Lab) return GridTarget(editor);
        const auto [w, h] = CanvasSize(editor);
        const int roll = Between(1, 100);
        if (!LabScene.components.IsEmpty() && roll <= 35) {
            if (auto p = TerminalPoint()) return *p;
        }
        if (!LabScene.wires.IsEmpty() && roll <= 50) {
            const Wire& wire = LabScene.wires[Between(1, LabScene.wires.Count())];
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
        if (LabMultimeter != 0 && LabScene.components.IsValidIndex(LabMultimeter) && roll <= 58) {
            const Component& m = LabScene.components[LabMultimeter];
            return Percent(50) ? Point{m.aux1, m.aux2} : Point{m.aux3, m.aux4};
        }
        if (!LabScene.components.IsEmpty() && roll <= 88) {
            const Component& c = LabScene.components[ReachablePart()];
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

    // A press lands on the part of the canvas shown; while the button is held the pointer may
    // leave it by a margin. A target elsewhere (the scene may lie off the canvas, or where it is
    // scrolled out of view) becomes a point shown.
    Point OnCanvas(SoakEditor editor, Point p, int margin) {
        const platform::Rect r = ShownArea(editor);
        if (p.x >= r.left - margin && p.x < r.left + r.width + margin && p.y >= r.top - margin &&
            p.y < r.top + r.height + margin)
            return p;
        return {r.left + Between(0, std::max(0, r.width - 1)), r.top + Between(0, std::max(0, r.height - 1))};
    }

    // Jitter of a few pixels, as a hand that does not hold still.
    Point Near(Point p, int r) { return {p.x + Between(-r, r), p.y + Between(-r, r)}; }

    // A step toward a paste of `kind` into an open annotation box: the annotation tool taken up,
    // a box opened on the part of the canvas shown, the paste. `mayTakeBack`: steps may still be
    // taken back to make room.
    SoakEvent TowardPaste(SoakEditor editor, SoakClipboard kind, bool mayTakeBack) {
        // Lines of two thousand characters, of letters or of Chinese characters by turns: the
        // shape the box takes in soonest, so that every run can paste five megabytes.
        if (OpenAnnotationBox(editor)) return {SoakEvent::Key, Paste, kind, 0, 3 * Between(0, 333) + 1};
        // A scene with no room left for another annotation opens no box (a paste before may have
        // filled it): its last steps are taken back first, and where the text that filled it is
        // older than the steps the stack holds, a run that need not keep its scene starts a new
        // one (the unsaved question may be answered either way; a later try presses again).
        const Face& face = FaceOf(editor);
        if (LimitPassedBy(*face.scene, face.editor, {.drawnItems = 1, .textBytes = 1, .characters = 1}) !=
            SceneLimit::None) {
            if (mayTakeBack && face.undo->Count() > 1) return {SoakEvent::Toolbar, kUndoButton, 0, 0, 0};
            if (aim_ == SceneLimit::None) return {SoakEvent::Toolbar, kNewButton, 0, 0, 0};
        }
        if (auto choice = TakeUp(editor, ToolId::Annotate)) return *choice;
        const platform::Rect r = ShownArea(editor);
        return {SoakEvent::Click, r.left + Between(0, std::max(0, r.width - 100)),
                r.top + Between(0, std::max(0, r.height - 40)), 0, 0};
    }

    SoakEvent Next(SoakEditor editor) {
        SoakEvent e;
        const Face& face = FaceOf(editor);
        const List<Component>& components = face.scene->components;
        // An annotation box standing open is typed into, and pasted into, most of the time; the
        // keys go over the canvas now and then.
        const bool typing = OpenAnnotationBox(editor) != nullptr;
        if (Percent(typing ? 40 : 2)) return KeyEvent(typing);
        // Near a limit, the steps that add what it counts: half of the time until the home editor
        // refuses one at that limit, then now and then (a refused step takes the whole scene back,
        // which at ten thousand parts is costly, and refused again it shows little more).
        if (aim_ != SceneLimit::None && Percent(Refused() > refusedBefore_ ? 10 : 50)) return Aimed(editor);
        const int roll = Between(1, 100);
        auto at = [&](SoakEvent::Kind k) {
            const Point p = OnCanvas(editor, Target(editor), 0);
            e.kind = k;
            e.a = p.x;
            e.b = p.y;
        };
        // Crowded wiring, where the connection upkeep has the most to keep: on the board and in the
        // household, while the scene holds fewer than two wires a part, the wire tool is taken up
        // often, and while it is in hand most events press terminals, wires and junctions.
        const bool sparse = editor != SoakEditor::Lab && face.scene->wires.Count() < 2 * components.Count();
        if (sparse && WireToolInHand(editor) && Percent(70)) {
            const Point p = OnCanvas(editor, GridTarget(editor), 0);
            e.kind = SoakEvent::Click;
            e.a = p.x;
            e.b = p.y;
            return e;
        }
        if (sparse && Percent(8)) {
            e.kind = SoakEvent::ChooseTool;
            e.a = 3;
            return e;
        }
        if (roll <= 2) {
            // Another window to the front, now and then.
            e.kind = SoakEvent::GoTo;
            e.a = (static_cast<int>(editor) + Between(1, 2)) % 3;
        } else if (roll <= 3 && Percent(50)) {
            // The window resized, seldom.
            e.kind = SoakEvent::Resize;
            e.a = Between(0, 4);
        } else if (roll <= 12) {
            // Select and wire most often; a new part now and then, and seldom once the scene is full.
            e.kind = SoakEvent::ChooseTool;
            const int tool = Between(1, 100);
            const int parts = components.Count() > 25 ? 3 : 25;
            e.a = tool <= 35 ? 1 : tool <= 45 ? 2 : tool <= 100 - parts - 5 ? 3 : tool <= 95 ? 4 : 5;
            if (e.a == 4) e.b = Between(1, std::max(1, static_cast<int>(PartButtons(editor).size())));
            // On the board and in the household the annotation, arrow and pen follow the parts in
            // the box, below its scroll; a pupil scrolls to them, and their panel pages open.
            if (e.a == 4 && editor != SoakEditor::Lab && Percent(35)) {
                const auto [names, scroll] = ToolEntries(editor);
                std::vector<int> drawing;
                for (int i = 1; i <= static_cast<int>(PartButtons(editor).size()); ++i)
                    if (names.IsValidIndex(i + scroll) && IsDrawingTool(names[i + scroll]))
                        drawing.push_back(i);
                if (drawing.empty())
                    e.a = 5;
                else
                    e.b = drawing[static_cast<size_t>(Between(0, static_cast<int>(drawing.size()) - 1))];
            }
        } else if (roll <= 37) {
            at(SoakEvent::Click);
        } else if (roll <= 45) {
            at(SoakEvent::Hover);
        } else if (roll <= 62) {
            at(SoakEvent::Drag);
            const Point to = OnCanvas(editor, Percent(40) ? Target(editor) : Near({e.a, e.b}, 60), 200);
            e.c = to.x;
            e.d = to.y;
        } else if (roll <= 72) {
            // With the delete tool a double click empties the lab; a pupil does that seldom.
            const bool deleting = editor == SoakEditor::Lab
                                      ? LabToolSettings.tool == ToolId::Delete
                                      : WindowOf(editor) && WindowOf(editor)->Get(face.deleteRadio).Checked();
            // Near a limit, never: the scene would go with it.
            at(deleting && (aim_ != SceneLimit::None || !Percent(10)) ? SoakEvent::Click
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
            e.a = Between(0, static_cast<int>(MenuItems(editor).size()) - 1);
            // Near a limit, not the items that drop the scene for a new or opened one.
            const std::string& item = MenuItems(editor)[static_cast<size_t>(e.a)];
            if (aim_ != SceneLimit::None && (item == "开始新的实验" || item == "打开实验文件")) e.a = 2;
        } else if (roll <= 92 && editor == SoakEditor::Lab && LabSelectedComponent != 0) {
            e.kind = SoakEvent::PanelText;
            e.a = Between(0, static_cast<int>(std::size(kPanelBoxes)) - 1);
        } else if (editor == SoakEditor::Lab ? roll >= 93 && roll <= 94 : roll <= 93) {
            // The side panel: its controls, the flip and turn labels, the colour bar (the lab's
            // panel has its controls only, its colour bars among them).
            const int what = editor == SoakEditor::Lab ? 1 : Between(1, 100);
            if (what <= 50) {
                e.kind = SoakEvent::Panel;
                e.a = PanelTarget(editor);
                e.b = Between(0, 40);
            } else if (what <= 80) {
                e.kind = SoakEvent::Flip;
                e.a = Between(0, 3);
            } else {
                e.kind = SoakEvent::Colour;
                e.a = Between(0, 160);
            }
        } else if (const std::vector<int> buttons = ToolbarButtons(editor, aim_ != SceneLimit::None);
                   (roll <= 92 || (editor != SoakEditor::Lab && roll <= 94)) && !buttons.empty()) {
            e.kind = SoakEvent::Toolbar;
            e.a = buttons[static_cast<size_t>(Between(0, static_cast<int>(buttons.size()) - 1))];
        } else if (roll <= 95) {
            // Time passes: the animation's ticks warm the flasks, turn the motors, run the clock.
            e.kind = SoakEvent::Tick;
            e.a = Between(1, 30);
        } else if (const auto [w, h] = CanvasSize(editor);
                   roll <= 97 && (ShownArea(editor).width < w || ShownArea(editor).height < h)) {
            // A canvas larger than its view scrolls, mostly to where something stands.
            const platform::Rect r = ShownArea(editor);
            const Point p = Percent(60) ? Target(editor) : Point{Between(0, w), Between(0, h)};
            e.kind = SoakEvent::Scroll;
            e.a = p.x - r.width / 2;
            e.b = p.y - r.height / 2;
        } else {
            at(SoakEvent::Click);
        }
        return e;
    }

  private:
    SoakEvent KeyEvent(bool typing) {
        SoakEvent e;
        e.kind = SoakEvent::Key;
        const int roll = Between(1, 100);
        e.a = roll <= 40   ? TypeText
              : roll <= 50 ? Return
              : roll <= 60 ? Backspace
              : roll <= 67 ? Escape
              : roll <= 74 ? Delete
                           : Paste;
        if (e.a == TypeText) e.b = Between(0, static_cast<int>(std::size(kTypedKeys)) - 1);
        if (e.a == Paste) {
            const int what = Between(1, 100);
            e.b = what <= 15   ? NoFormat
                  : what <= 25 ? EmptyText
                  : what <= 95 ? ShortText
                  : what <= 99 ? Megabyte
                               : FiveMegabytes;
            e.d = Between(0, 1000);
            // A large paste repeats one character: near another limit it fills the characters
            // and the text's bytes first, and the start would never reach the limit it lies below
            // (a start below the different characters' limit had every box refused at the
            // characters' after one). It stays short there until that limit refuses a step.
            if ((e.b == Megabyte || e.b == FiveMegabytes) && aim_ != SceneLimit::None &&
                aim_ != SceneLimit::TextBytes && aim_ != SceneLimit::Characters &&
                Refused() <= refusedBefore_)
                e.b = ShortText;
        }
        e.c = typing && Percent(10) ? 1 : 0;
        return e;
    }

    // A step toward the limit the run starts below: the tool that adds what it counts taken up,
    // or used where it is in hand (a part placed, a wire's presses, a stroke, an arrow, an
    // annotation's box).
    SoakEvent Aimed(SoakEditor editor) {
        SoakEvent e;
        // Back to the editor whose scene lies near the limit, when another is in front.
        if (editor != home_ && WindowOf(home_)) {
            e.kind = SoakEvent::GoTo;
            e.a = static_cast<int>(home_);
            return e;
        }
        // The tools that add what the limit counts (none: the whole scene dragged toward the edge
        // of the reach).
        const RandomStart& start = TestRowOf(aim_).start;
        const ToolId tool = start.toolCount > 0
                                ? start.tools[static_cast<size_t>(Between(0, start.toolCount - 1))]
                                : ToolId::Select;
        if (auto choice = TakeUp(editor, tool)) return *choice;
        Point p = OnCanvas(editor, Target(editor), 0);
        // A wire begins and ends on a terminal the canvas shows: most parts lie out of the way.
        if (tool == ToolId::Wire && Percent(80))
            if (const auto terminal = ShownTerminal(editor)) p = *terminal;
        e.kind = tool == ToolId::Arrow || tool == ToolId::Pen || tool == ToolId::Select ? SoakEvent::Drag
                                                                                        : SoakEvent::Click;
        e.a = p.x;
        e.b = p.y;
        if (e.kind == SoakEvent::Drag) {
            const Point to = OnCanvas(editor, Near(p, 300), 100);
            e.c = to.x;
            e.d = to.y;
        }
        return e;
    }

    // The choice of `tool` from the radios or the component box, unless it is in hand.
    std::optional<SoakEvent> TakeUp(SoakEditor editor, ToolId tool) {
        if (ContextOf(editor).ToolIs(tool)) return std::nullopt;
        SoakEvent e;
        e.kind = SoakEvent::ChooseTool;
        switch (tool) {
            case ToolId::Select:
                e.a = 1;
                return e;
            case ToolId::Wire:
                e.a = 3;
                return e;
            case ToolId::Place:
                e.a = 4;
                e.b = Between(1, std::max(1, static_cast<int>(PartButtons(editor).size())));
                return e;
            default:
                break;
        }
        const auto [names, scroll] = ToolEntries(editor);
        e.a = 5;  // scrolled to, when its button is out of sight
        for (int i = 1; i <= static_cast<int>(PartButtons(editor).size()); ++i)
            if (names.IsValidIndex(i + scroll) && names[i + scroll] == ToolWord(tool)) {
                e.a = 4;
                e.b = i;
            }
        return e;
    }

    // The board's or household's wire tool is the one chosen.
    static bool WireToolInHand(SoakEditor editor) {
        platform::Window* w = WindowOf(editor);
        Control* radio = w ? w->Find(FaceOf(editor).wireRadio) : nullptr;
        return radio && radio->Checked();
    }

    // A control of the side panel that does something when pressed, as its index in the panel's
    // form; any control when none does.
    int PanelTarget(SoakEditor editor) {
        const std::vector<platform::ControlForm>& forms = PanelControls(editor);
        std::vector<int> live;
        if (platform::Window* w = WindowOf(editor))
            for (size_t i = 0; i < forms.size(); ++i)
                if (Control* c = w->Find(forms[i].name);
                    c && (c->handlers.mouseDown || c->handlers.spin || c->handlers.selected ||
                          c->handlers.doubleClick || c->handlers.click))
                    live.push_back(static_cast<int>(i));
        if (live.empty()) return Between(0, static_cast<int>(forms.size()) - 1);
        return live[static_cast<size_t>(Between(0, static_cast<int>(live.size()) - 1))];
    }

    // A grid node, a component's block, a wire's point or a junction of the board or household,
    // or any pixel.
    Point GridTarget(SoakEditor editor) {
        const auto [w, h] = CanvasSize(editor);
        const GridGeometry grid = GridOf(editor);
        const Scene& scene = *FaceOf(editor).scene;
        const int roll = Between(1, 100);
        if (!scene.components.IsEmpty() && roll <= 25) {
            // A terminal's node: where wires begin and end.
            const int index = Between(1, scene.components.Count());
            std::vector<Point> nodes;
            if (editor == SoakEditor::Board) {
                for (const TerminalSide& side : BoardComponentTerminals(scene.components, index))
                    if (!side.name.empty()) nodes.push_back(side.node);
            } else {
                for (const TerminalPlace& place : HouseComponentTerminals(scene.components, index))
                    if (!place.name.empty()) nodes.push_back(place.node);
            }
            if (!nodes.empty()) {
                const Point p = NodePixel(
                    grid, nodes[static_cast<size_t>(Between(0, static_cast<int>(nodes.size()) - 1))]);
                return Percent(80) ? p : Near(p, 12);
            }
        }
        if (!scene.components.IsEmpty() && roll <= 40) {
            const Component& c = scene.components[Between(1, scene.components.Count())];
            const Point corner = NodePixel(grid, {c.x, c.y});
            // Its terminals lie on the middles of the block's sides and corners; the body between.
            if (Percent(50))
                return {corner.x + kGridCell * Between(0, 2), corner.y + kGridCell * Between(0, 2)};
            return Near({corner.x + kGridCell, corner.y + kGridCell}, 28);
        }
        if (!scene.wires.IsEmpty() && roll <= 60) {
            const Wire& wire = scene.wires[Between(1, scene.wires.Count())];
            if (!wire.path.IsEmpty()) {
                const Point p = NodePixel(grid, wire.path[Between(1, wire.path.Count())]);
                return Percent(70) ? p : Near(p, 14);
            }
        }
        if (!scene.junctions.IsEmpty() && roll <= 68)
            return NodePixel(grid, scene.junctions[Between(1, scene.junctions.Count())].point);
        if (roll <= 92 && grid.columns > 0 && grid.rows > 0)
            return NodePixel(grid, {Between(0, grid.columns), Between(0, grid.rows)});
        return {Between(-40, w + 40), Between(-40, h + 40)};
    }

    // A part that lies on the canvas, where the mouse can reach it, when one of a few picks finds
    // one; parts dragged off the canvas are left to the whole-scene drag.
    int ReachablePart() {
        const auto [w, h] = CanvasSize(SoakEditor::Lab);
        int index = Between(1, LabScene.components.Count());
        for (int tries = 0; tries < 8; ++tries) {
            const Component& c = LabScene.components[index];
            if (c.x > -100 && c.x < w && c.y > -100 && c.y < h) break;
            index = Between(1, LabScene.components.Count());
        }
        return index;
    }

    // A terminal of a part that lies where the canvas shows it, one of those of a few parts picked
    // at random; none when no part shows one.
    std::optional<Point> ShownTerminal(SoakEditor editor) {
        const platform::Rect r = ShownArea(editor);
        const auto shown = [&r](Point p, int margin) {
            return p.x >= r.left - margin && p.x < r.left + r.width + margin && p.y >= r.top - margin &&
                   p.y < r.top + r.height + margin;
        };
        const Scene& scene = *FaceOf(editor).scene;
        std::vector<int> parts;
        for (int i = 1; i <= scene.components.Count(); ++i) {
            const Component& c = scene.components[i];
            const Point corner =
                editor == SoakEditor::Lab ? Point{c.x, c.y} : NodePixel(GridOf(editor), {c.x, c.y});
            if (shown(corner, 150)) parts.push_back(i);
        }
        for (int tries = 0; tries < 4 && !parts.empty(); ++tries) {
            const int index = parts[static_cast<size_t>(Between(0, static_cast<int>(parts.size()) - 1))];
            std::vector<Point> points;
            if (editor == SoakEditor::Lab) {
                if (const auto p = TerminalPoint(index)) points.push_back(*p);
            } else if (editor == SoakEditor::Board) {
                for (const TerminalSide& side : BoardComponentTerminals(scene.components, index))
                    if (!side.name.empty()) points.push_back(NodePixel(GridOf(editor), side.node));
            } else {
                for (const TerminalPlace& place : HouseComponentTerminals(scene.components, index))
                    if (!place.name.empty()) points.push_back(NodePixel(GridOf(editor), place.node));
            }
            std::erase_if(points, [&shown](Point p) { return !shown(p, 0); });
            if (!points.empty())
                return points[static_cast<size_t>(Between(0, static_cast<int>(points.size()) - 1))];
        }
        return std::nullopt;
    }

    std::optional<Point> TerminalPoint() { return TerminalPoint(ReachablePart()); }

    std::optional<Point> TerminalPoint(int index) {
        const Component& c = LabScene.components[index];
        for (int tries = 0; tries < 120; ++tries) {
            const int x = c.x + Between(-15, 160), y = c.y + Between(-30, 140);
            std::string terminal;
            int tx = 0, ty = 0;
            if (LabTerminalAtPoint(index, x, y, terminal, tx, ty))
                return Percent(70) ? Point{tx, ty} : Point{x, y};
        }
        return std::nullopt;
    }

    // The steps the home editor has refused at the limit the start aims at.
    int64_t Refused() const {
        return ContextOf(home_).refusals[static_cast<size_t>(TestRowOf(aim_).start.refusedAt)];
    }

    std::mt19937 rng_;
    SceneLimit aim_;
    SoakEditor home_;  // the editor whose scene lies near the limit aimed at
    int64_t refusedBefore_;
};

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
    // Each run starts as the program does: the lab's run outlives its window (a clock frozen by
    // the last run stood still in the next, and in the tests after).
    ClockFrozen = 0;
    LabPowered = 0;
    FlaskHeatingTimeMs = 0;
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

bool LabSoak::OpenPageOf(platform::Window& w, const std::string& control) {
    const std::string page = PageOf(shown_, control);
    // The page of each drawing tool, on each panel size in the lab.
    auto isPage = [&](const char* labPage, const char* boardPage, const char* housePage) {
        switch (shown_) {
            case SoakEditor::Lab:
                return page == std::string(labPage) + lab_controls::kSmall ||
                       page == std::string(labPage) + lab_controls::kLarge;
            case SoakEditor::Board:
                return page == boardPage;
            case SoakEditor::House:
                return page == housePage;
        }
        return false;
    };
    ToolId tool = ToolId::Select;
    if (isPage(lab_controls::kAnnotationGroup, board_controls::kAnnotationPanel, house_controls::kPages[1]))
        tool = ToolId::Annotate;
    if (isPage(lab_controls::kArrowGroup, board_controls::kArrowPanel, house_controls::kPages[2]))
        tool = ToolId::Arrow;
    if (isPage(lab_controls::kPenGroup, board_controls::kPenPanel, house_controls::kPages[3]))
        tool = ToolId::Pen;
    // The test pen's page opens from the title of the item page.
    if (shown_ == SoakEditor::House && page == house_controls::kPages[4]) {
        Control* title = Reachable(w, shown_, "家电元件设置标签");
        if (!title) return false;
        title->SimulateMouse(Control::SimPress, 3, 3);
        title->SimulateMouse(Control::SimRelease, 3, 3);
        return true;
    }
    if (tool == ToolId::Select) return false;
    for (int tries = 0; tries < 2; ++tries) {
        const auto [names, scroll] = ToolEntries(shown_);
        const auto buttons = PartButtons(shown_);
        for (int i = 1; i <= static_cast<int>(buttons.size()); ++i) {
            if (!names.IsValidIndex(i + scroll) || names[i + scroll] != ToolWord(tool)) continue;
            const auto& [window, name] = buttons[static_cast<size_t>(i - 1)];
            if (platform::Window* owner = platform::FindWindow(window))
                if (Control* button = owner->Find(name)) button->Click();
            return true;
        }
        Control& scrollControl = w.Get(FaceOf(shown_).scroll);
        scrollControl.SimulateMouse(Control::SimPress, 2, 2);
        scrollControl.SimulateMouse(Control::SimRelease, 2, 2);
    }
    return false;
}

void LabSoak::Perform(const SoakEvent& e) {
    // A window closed by the program (the household's own close, a new lab) leaves the lab in front.
    if (!WindowOf(shown_)) shown_ = SoakEditor::Lab;
    acted_ = shown_;
    Control* canvas = Canvas(shown_);
    if (!canvas) return;
    const Face& face = FaceOf(shown_);
    platform::Window* w = WindowOf(shown_);
    clockMs_ += kEventMs;
    // A press anywhere on a window that is not the active one (an instrument window is) makes it
    // the active one first, as the window manager does before the program sees the press.
    const bool presses = e.kind != SoakEvent::Hover && e.kind != SoakEvent::LeaveCanvas &&
                         e.kind != SoakEvent::Tick && e.kind != SoakEvent::Look && e.kind != SoakEvent::Wheel;
    if (presses && !Active(*w)) {
        w->BringToFront();
        platform::ProcessEvents();
    }
    using C = Control;
    auto press = [](C& c, int x, int y) {
        c.SimulateMouse(C::SimPress, x, y);
        c.SimulateMouse(C::SimRelease, x, y);
    };
    switch (e.kind) {
        case SoakEvent::ChooseTool: {
            if (e.a == 1) w->Get(face.selectRadio).Click();
            if (e.a == 2) w->Get(face.deleteRadio).Click();
            if (e.a == 3) w->Get(face.wireRadio).Click();
            const auto buttons = PartButtons(shown_);
            if (e.a == 4 && e.b >= 1 && e.b <= static_cast<int>(buttons.size())) {
                const auto& [window, control] = buttons[static_cast<size_t>(e.b - 1)];
                if (platform::Window* owner = platform::FindWindow(window))
                    if (C* button = owner->Find(control)) button->Click();
            }
            if (e.a == 5) {
                C& scroll = w->Get(face.scroll);
                scroll.SimulateMouse(C::SimPress, 2, 2);
                if (shown_ != SoakEditor::Lab) scroll.SimulateMouse(C::SimRelease, 2, 2);
            }
            break;
        }
        case SoakEvent::GoTo: {
            const auto to = static_cast<SoakEditor>(e.a);
            auto entry = [](SoakEditor editor, int button) {
                if (platform::Window* from = WindowOf(editor))
                    from->Get(FaceOf(editor).toolbar).ClickToolButton(button);
                platform::ProcessEvents();
            };
            if (to == shown_) break;
            // The board has no way to the household but through the lab.
            if (shown_ == SoakEditor::Board) entry(SoakEditor::Board, kBoardEntryLab);
            if (shown_ == SoakEditor::House && to == SoakEditor::Board)
                entry(SoakEditor::House, kHouseEntryBoard);
            if (shown_ == SoakEditor::House && to == SoakEditor::Lab)
                entry(SoakEditor::House, kHouseEntryLab);
            if (to == SoakEditor::Board && shown_ == SoakEditor::Lab) entry(SoakEditor::Lab, LabButtonBoard);
            if (to == SoakEditor::House) entry(SoakEditor::Lab, LabButtonHouse);
            if (WindowOf(to)) shown_ = to;
            break;
        }
        case SoakEvent::Flip:
            if (C* label = w->Find(shown_ == SoakEditor::Board ? kBoardFlips[e.a] : kHouseFlips[e.a]);
                label && label->Enabled() && label->Visible())
                press(*label, 3, 3);
            break;
        case SoakEvent::Panel: {
            // An annotation box standing open on the canvas is typed into now and then.
            if (C* typed = OpenAnnotationBox(shown_); typed && e.b % 3 == 0) {
                typed->SetText(kAnnotationTexts[static_cast<size_t>(e.b) % std::size(kAnnotationTexts)]);
                break;
            }
            const std::vector<platform::ControlForm>& forms = PanelControls(shown_);
            if (e.a < 0 || e.a >= static_cast<int>(forms.size())) break;
            const std::string& name = forms[static_cast<size_t>(e.a)].name;
            C* c = Reachable(*w, shown_, name);
            // A control on the page of the annotation, arrow or pen: the pupil first chooses
            // that tool from the component box, scrolling to it when it is out of sight.
            if (!c && OpenPageOf(*w, name)) c = Reachable(*w, shown_, name);
            if (!c) break;
            if (c->handlers.spin)
                c->Spin(e.b % 2 ? 1 : -1);
            else if (c->handlers.selected && c->ItemCount() > 0)
                c->ChooseItem(e.b % c->ItemCount());
            else if (c->handlers.doubleClick)
                c->SimulateMouse(C::SimDoubleClick, 3, 3);
            else
                press(*c, std::min(3 + e.b * 3, std::max(0, c->Bounds().width - 1)),
                      std::max(0, c->Bounds().height / 2));
            break;
        }
        case SoakEvent::Colour: {
            const char* bar = shown_ == SoakEditor::Board ? board_controls::kComponentColourBar
                                                          : house_controls::kColourBars[0];
            if (C* c = w->Find(bar); c && c->Enabled() && c->Visible())
                press(*c, std::min(e.a, std::max(0, c->Bounds().width - 1)),
                      std::max(0, c->Bounds().height / 2));
            break;
        }
        case SoakEvent::Click:
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            Press(e.a, e.b, platform::MouseLeft);
            canvas->SimulateMouse(C::SimRelease, e.a, e.b);
            break;
        case SoakEvent::Hover:
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            break;
        case SoakEvent::Drag:
        case SoakEvent::DragLook: {
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            Press(e.a, e.b, platform::MouseLeft);
            constexpr int steps = 4;
            for (int i = 1; i <= steps; ++i) {
                canvas->SimulateMouse(C::SimMove, e.a + (e.c - e.a) * i / steps,
                                      e.b + (e.d - e.b) * i / steps, platform::MouseLeft,
                                      platform::MouseLeft);
                // After a move composed over the picture the first move kept, and after the last
                // move of a picture kept anew by the whole redraw the first look made.
                if (e.kind == SoakEvent::DragLook && i % 2 == 0)
                    LookAtCanvas(i == 2 ? "after a drag's second move" : "after a drag's last move");
            }
            canvas->SimulateMouse(C::SimRelease, e.c, e.d);
            break;
        }
        case SoakEvent::Look:
            LookAtCanvas("between events");
            break;
        case SoakEvent::Key: {
            C* box = OpenAnnotationBox(shown_);
            C& target = box && e.c == 0 ? *box : *canvas;
            if (e.a == Paste) {
                const std::optional<std::string> pasted = ClipboardText(e.b, e.d);
                const std::string before = &target == box ? box->Text() : std::string();
                target.PasteForTests(pasted);
                if (&target == box) {
                    CheckPaste(before, pasted);
                    ++boxPastes[e.b];
                    ++runBoxPastes[e.b];
                }
                break;
            }
            target.SetFocus();
            if (e.a == TypeText) {
                for (const char* k = kTypedKeys[static_cast<size_t>(e.b) % std::size(kTypedKeys)]; *k; ++k)
                    w->SimulateKey(*k == ' ' ? std::string("Space") : std::string(1, *k));
                break;
            }
            static const char* const names[] = {"", "Return", "Backspace", "Esc", "Del"};
            if (e.a >= Return && e.a <= Delete) w->SimulateKey(names[e.a]);
            break;
        }
        case SoakEvent::DoubleClick:
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            Press(e.a, e.b, platform::MouseLeft);
            canvas->SimulateMouse(C::SimRelease, e.a, e.b);
            canvas->SimulateMouse(C::SimDoubleClick, e.a, e.b);
            canvas->SimulateMouse(C::SimRelease, e.a, e.b);
            break;
        case SoakEvent::RightClick:
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            Press(e.a, e.b, platform::MouseRight);
            canvas->SimulateMouse(C::SimRelease, e.a, e.b, platform::MouseRight);
            break;
        case SoakEvent::Scroll: {
            const platform::Rect was = canvas->ShownCanvasArea();
            canvas->ScrollCanvasTo(e.a, e.b);
            if (const platform::Rect is = canvas->ShownCanvasArea(); is.left != was.left || is.top != was.top)
                ++viewsMoved;
            break;
        }
        case SoakEvent::Resize: {
            // As a pupil drags the window's frame, or maximises it.
            constexpr std::pair<int, int> sizes[] = {{0, 0}, {640, 480}, {800, 560}, {1000, 720}, {720, 760}};
            const auto [width, height] = sizes[static_cast<size_t>(e.a) % std::size(sizes)];
            if (width == 0) {
                w->SetState(platform::StateMaximised);
            } else {
                w->SetState(platform::StateNormal);
                platform::ProcessEvents();
                w->SetClientSize(width, height);
            }
            break;
        }
        case SoakEvent::Wheel:
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            canvas->SimulateMouse(C::SimWheel, e.a, e.b, 0, 0, e.c);
            break;
        case SoakEvent::LeaveCanvas:
            canvas->SimulateMouse(C::SimLeave, 0, 0);
            w->Get(face.toolBox).SimulateMouse(C::SimMove, 3, 3);
            break;
        case SoakEvent::Toolbar:
            // The board and household save into a file of the run's own and open what was saved.
            if (shown_ != SoakEditor::Lab && (e.a == kSaveButton || e.a == kOpenButton) && filePath &&
                answerFile) {
                const std::string path = filePath(shown_ == SoakEditor::Board ? "soak.aip" : "soak.aij");
                if (e.a == kSaveButton || std::filesystem::exists(path)) answerFile(path);
            }
            w->Get(face.toolbar).ClickToolButton(e.a);
            break;
        case SoakEvent::Menu:
            if (e.a < static_cast<int>(MenuItems(shown_).size()))
                w->TriggerMenuItem(MenuItems(shown_)[static_cast<size_t>(e.a)]);
            break;
        case SoakEvent::Tick:
            for (int i = 0; i < e.a; ++i) {
                clockMs_ += AnimationIntervalMs;
                OnAnimationTick();
                if (WindowOf(SoakEditor::House)) OnMeterDiscTick();
            }
            break;
        case SoakEvent::PanelText: {
            if (shown_ != SoakEditor::Lab) break;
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
    // A dialog closed leaves no window active here, where no window manager gives the activation
    // back as a desktop does: the window in front takes it, as it takes it from a pupil's next
    // press, so that the keys go where the program puts the focus.
    if (platform::Window* front = WindowOf(WindowOf(shown_) ? shown_ : SoakEditor::Lab);
        front && !QGuiApplication::focusWindow()) {
        front->BringToFront();
        platform::ProcessEvents();
    }
}

namespace {

// What the window shows of a canvas: the lab draws only the part of its canvas its window shows
// (scrolling uncovers the rest), at a ratio that is not whole with every device pixel that part
// touches; the grid editors draw their whole canvas.
QImage ShownRasterOf(SoakEditor editor, Control* canvas) {
    const QImage& raster = platform::CanvasRaster(canvas->Raster());
    if (editor != SoakEditor::Lab) return raster.copy();
    const platform::Rect r = canvas->ShownCanvasArea();
    const double ratio = canvas->Raster().PixelRatio();
    const int left = static_cast<int>(std::floor(r.left * ratio)),
              top = static_cast<int>(std::floor(r.top * ratio));
    const int right = static_cast<int>(std::ceil((r.left + r.width) * ratio)),
              bottom = static_cast<int>(std::ceil((r.top + r.height) * ratio));
    return raster.copy(QRect(left, top, right - left, bottom - top) & raster.rect());
}

}  // namespace

void LabSoak::LookAtCanvas(const char* when) {
    Control* canvas = Canvas(shown_);
    if (!canvas || fault_) return;
    ++looks;
    if (watch) watch(event_, SoakMoment::Look);
    platform::FinishRedraws();
    // Held apart from the canvas, which draws on in its own raster.
    const QImage shownRaster = ShownRasterOf(shown_, canvas);
    // Both canvases filled first with a colour no drawing uses, so that a pixel the whole redraw
    // leaves undrawn shows as that colour rather than as what was there, which may be right.
    uint32_t unpainted = 0;
    for (const char* name : {FaceOf(shown_).backCanvas, FaceOf(shown_).canvas}) {
        platform::Canvas& raster = WindowOf(shown_)->Get(name).Raster();
        raster.Clear(kUnpaintedColour);
        unpainted = platform::CanvasRaster(raster).pixel(0, 0) & 0x00FFFFFFu;
    }
    // What the last drawing kept goes (the lab's looks and kept picture, the grid editors' picture
    // of a drag and background), so that the redraw asked now draws the whole scene.
    switch (shown_) {
        case SoakEditor::Lab:
            ForgetLabDrawing();
            RedrawLabWindow();
            break;
        case SoakEditor::Board:
            GridDragPictureOf(BoardEditor()).Release();
            GridBackgroundOf(BoardEditor()).Release();
            RedrawBoardWindow();
            break;
        case SoakEditor::House:
            GridDragPictureOf(HouseEditor()).Release();
            GridBackgroundOf(HouseEditor()).Release();
            RedrawHouseWindow();
            break;
    }
    platform::FinishRedraws();
    static const char* const names[] = {"the lab's", "the board's", "the household's"};
    const QImage wholeRaster = ShownRasterOf(shown_, canvas);
    const DevicePixels whole = DevicePixelsOf(wholeRaster);
    if (const auto undrawn = std::count(whole.pixels.begin(), whole.pixels.end(), unpainted); undrawn > 0) {
        std::ostringstream what;
        what << names[static_cast<int>(shown_)] << " whole redraw " << when << " leaves " << undrawn
             << " device pixels of the canvas undrawn at a pixel ratio of " << canvas->Raster().PixelRatio();
        fault_ = what.str();
        return;
    }
    // The rasters compared whole first; where they differ, pixel by pixel without the alpha.
    if (shownRaster == wholeRaster) return;
    const DevicePixels shown = DevicePixelsOf(shownRaster);
    std::ostringstream what;
    what << names[static_cast<int>(shown_)] << " canvas " << when << " differs from a whole redraw";
    if (shown.width != whole.width || shown.height != whole.height) {
        what << ": " << shown.width << " x " << shown.height << " device pixels, whole " << whole.width
             << " x " << whole.height;
    } else {
        // How many pixels, within which box, and the first of them.
        int left = whole.width, top = whole.height, right = -1, bottom = -1;
        size_t first = whole.pixels.size();
        for (size_t i = 0; i < whole.pixels.size(); ++i) {
            if (shown.pixels[i] == whole.pixels[i]) continue;
            const int x = static_cast<int>(i % static_cast<size_t>(whole.width)),
                      y = static_cast<int>(i / static_cast<size_t>(whole.width));
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x),
            bottom = std::max(bottom, y);
            first = std::min(first, i);
        }
        char colours[64];
        std::snprintf(colours, sizeof colours, "%06X where whole %06X", shown.pixels[first],
                      whole.pixels[first]);
        what << " in " << DifferingPixels(shown, whole) << " device pixels, within (" << left << "," << top
             << ")-(" << right << "," << bottom << ") at a pixel ratio of " << canvas->Raster().PixelRatio()
             << "; the first shown " << colours;
    }
    fault_ = what.str();
}

void LabSoak::Press(int x, int y, int button) {
    Control* canvas = Canvas(shown_);
    if (watch) watch(event_, SoakMoment::BeforePress);
    if (shown_ == SoakEditor::Lab) {
        canvas->SimulateMouse(Control::SimPress, x, y, button);
        return;
    }
    // The wire's band is the pointer's: the moves draw it over the picture, and a press that draws
    // the canvas anew leaves none until the next move. It is held to the press, not to a whole
    // redraw, which draws the band whenever the gesture says it is up. What the move before asked
    // is drawn first (as it is before the window takes the press), so that what the press draws
    // is told by the revision of the canvas drawn on.
    platform::FinishRedraws();
    platform::Window* w = WindowOf(shown_);
    const platform::Canvas& drawnOn = w->Get(FaceOf(shown_).backCanvas).Raster();
    const uint64_t revision = drawnOn.Revision();
    canvas->SimulateMouse(Control::SimPress, x, y, button);
    const GridGestureState& g = GridGestureOf(ContextOf(shown_));
    const bool drawnAnew = w->RedrawWaits() || drawnOn.Revision() != revision;
    if (!fault_ && drawnAnew && g.wiringInProgress == 1 && g.wireBandShown == 1) {
        static const char* const names[] = {"", "the board's", "the household's"};
        fault_ = std::string(names[static_cast<int>(shown_)]) + " wire band is still up after a press at (" +
                 std::to_string(x) + "," + std::to_string(y) + ") that draws the canvas anew";
    }
}

LabSoak::LabSoak() : clockFrozen_(ClockFrozen), labPowered_(LabPowered), heatingMs_(FlaskHeatingTimeMs) {}

LabSoak::~LabSoak() {
    platform::HoldTimers(false);
    platform::SetUptimeSource(nullptr);
    platform::SetRandomSource(nullptr);
    ClockFrozen = clockFrozen_;
    LabPowered = labPowered_;
    FlaskHeatingTimeMs = heatingMs_;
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

std::optional<SoakFailure> LabSoak::RunRandom(uint32_t seed, SoakStart start, int count,
                                              std::vector<SoakEvent>& done) {
    Begin(start);
    Chooser choose(seed, aim, home);
    done.clear();
    auto step = [&](const SoakEvent& e) -> std::optional<SoakFailure> {
        done.push_back(e);
        if (auto what = Step(static_cast<int>(done.size()), e))
            return SoakFailure{static_cast<int>(done.size()), *what};
        return std::nullopt;
    };
    // A comparison the driver asks for, and whether the canvas was compared as asked.
    auto look = [&]() -> std::optional<SoakFailure> {
        ++looksAsked;
        return step({SoakEvent::Look, 0, 0, 0, 0});
    };
    if (start == SoakStart::Generated) {
        // Parts placed from the component box, then wired terminal to terminal.
        const int parts = choose.Between(2, 8);
        for (int i = 0; i < parts; ++i) {
            const int button = choose.Between(1, std::max(1, static_cast<int>(PartButtons(shown_).size())));
            if (auto f = step({SoakEvent::ChooseTool, 4, button, 0, 0})) return f;
            if (auto f = step({SoakEvent::Click, choose.Between(20, 700), choose.Between(20, 420), 0, 0}))
                return f;
        }
        if (auto f = step({SoakEvent::ChooseTool, 3, 0, 0, 0})) return f;
        for (int i = 0; i < parts * 2; ++i) {
            const Point from = choose.OnCanvas(shown_, choose.Target(shown_), 0),
                        to = choose.OnCanvas(shown_, choose.Target(shown_), 0);
            if (auto f = step({SoakEvent::Click, from.x, from.y, 0, 0})) return f;
            if (auto f = step({SoakEvent::Hover, (from.x + to.x) / 2, (from.y + to.y) / 2, 0, 0})) return f;
            if (auto f = step({SoakEvent::Click, to.x, to.y, 0, 0})) return f;
        }
    }
    // Every lookEvery events the canvas is compared with a whole redraw, and in the first drag
    // after; the Looks are the driver's own and not counted among the events. So is the Look after
    // each change of the window in front.
    bool dragLookDue = false;
    // A paste of about a megabyte and one of five into an open annotation box (forcePastes): from
    // a third and two thirds of the run on, the events take up the annotation tool, open a box
    // and paste, within a few tries (a scene at a limit may open none).
    struct ForcedPaste {
        SoakClipboard kind;
        int from;
        int triesLeft;
        int stepsBackLeft;  // undos to make room, beside the tries
    } forced[] = {{Megabyte, count / 3, forcePastes ? 12 : 0, 60},
                  {FiveMegabytes, 2 * count / 3, forcePastes ? 12 : 0, 60}};
    for (int events = static_cast<int>(done.size()); events < count; ++events) {
        const SoakEditor editor = WindowOf(shown_) ? shown_ : SoakEditor::Lab;
        ForcedPaste* paste = nullptr;
        for (ForcedPaste& p : forced)
            if (!paste && p.triesLeft > 0 && events >= p.from) paste = &p;
        SoakEvent e =
            paste ? choose.TowardPaste(editor, paste->kind, paste->stepsBackLeft > 0) : choose.Next(editor);
        if (paste && e.kind == SoakEvent::Key)
            paste->triesLeft = 0;
        else if (paste && e.kind == SoakEvent::Toolbar && e.a == kUndoButton && paste->stepsBackLeft > 0)
            --paste->stepsBackLeft;
        else if (paste)
            --paste->triesLeft;
        if (e.kind == SoakEvent::Drag && dragLookDue) {
            e.kind = SoakEvent::DragLook;
            dragLookDue = false;
        }
        if (e.kind == SoakEvent::DragLook) looksAsked += 2;
        const WindowShape was = ShapeOf(editor);
        if (auto f = step(e)) return f;
        if (ShapeOf(WindowOf(shown_) ? shown_ : SoakEditor::Lab) != was) {
            ++windowLooks;
            if (auto f = look()) return f;
        }
        if (lookEvery > 0 && (events + 1) % lookEvery == 0) {
            if (auto f = look()) return f;
            dragLookDue = true;
        }
    }
    return std::nullopt;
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
