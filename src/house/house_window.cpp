/*
 * Builds the household window, connects its controls to the editor and takes both down again.
 * OpenHouseWindow creates the form, binds the handlers and shows it; OnHouseWindowCreated sets up
 * the palette, pictures, settings, history and meter timer, and OnHouseWindowDestroyed empties the
 * scene, its analysis and the pictures. Editing code reaches the controls through the hooks of
 * TheHouseControls, which look a control up by name at each call. The canvases are different:
 * HouseView holds plain pointers to them, which have to be cleared when the window goes.
 */
#include "house/house_window.h"

#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "drawing/primitives.h"
#include "editing/annotation_font.h"
#include "editing/editor_toolbar.h"
#include "editing/shared_tools.h"
#include "editing/switch_menus.h"
#include "editing/unsaved_work.h"
#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "labview/pictures.h"
#include "model/component_notes.h"
#include "model/editor_port.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/preferences.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace hc = house_controls;

namespace {

constexpr int kMeterTickMs = 150;
// Red sits in the lowest byte and blue in the third, the reverse of the usual web order.
constexpr int32_t kHeadingColour = 0x9600DC;  // red 220, green 0, blue 150

// The toolbar's entries as the platform numbers its clicks: caption, tip and picture; an empty
// caption is a separator.
const ToolbarButton kToolbar[] = {
    {"", "", -1},
    {"开始", "清空并开始新的家庭电路", 0},
    {"打开", "打开家庭电路文件", 1},
    {"保存", "保存家庭电路文件", 2},
    {"后退", "后退一步", 3},
    {"", "", -1},
    {"存图片", "保存当前图片", 4},
    {"手绘板", "转到电路图手绘板", 5},
    {"实验室", "转回实验室", 6},
    {"", "", -1},
    {"帮助", "详细使用帮助", 7},
    {"退出", "退出家庭电路", 8},
};
// The last number of a toolbar entry is a 0-based place in this array: 保存 has 2, which is
// toolbar-save.svg. Moving a path here means renumbering the entries above.
const char* const kToolbarPictures[9] = {
    "house/window/toolbar-new.svg",  "house/window/toolbar-open.svg",    "house/window/toolbar-save.svg",
    "house/window/toolbar-undo.svg", "house/window/toolbar-picture.svg", "house/window/toolbar-board.svg",
    "house/window/toolbar-lab.svg",  "house/window/toolbar-help.svg",    "house/window/toolbar-exit.svg",
};
// Each row is a control's name and its picture, read as face[0] and face[1] when the window is
// created.
const char* const kRadioFaces[3][2] = {{hc::kSelectRadio, "house/window/radio-select.svg"},
                                       {hc::kDeleteRadio, "house/window/radio-delete.svg"},
                                       {hc::kWireRadio, "house/window/radio-wire.svg"}};
const char* const kHeadings[6] = {"家电元件设置标签", "家电元件说明标签",   "家电注释设置标签",
                                  "家电注释用法标签", "家电画箭头设置标签", "家电画箭头说明标签"};

// The carried pointers of the household window, with their hot spots.
struct CarriedPointer {
    // The number by which SetHousePointer finds the row; a number without a row is passed to the
    // platform as one of its own cursors.
    int pointer;
    const char* path;
    // Counted in pixels of the picture at `size`, so a change of size needs a new hot spot. The
    // pens' (3, 118) lies near the lower left corner of a 128-pixel square.
    int hotX, hotY;
    int size = 32;
};
// The test pen's pointers point with the pen's tip.
const CarriedPointer kPointers[] = {
    {PointerBrush, "house/window/cursor-brush.svg", 11, 26},
    {PointerHouseEraser, "house/window/cursor-eraser.svg", 6, 16},
    {TestPenOffCursor, "house/window/pen-cursor-off.svg", 3, 118, 128},
    {TestPenLitCursor, "house/window/pen-cursor-lit.svg", 3, 118, 128},
    {TestPenWrongGripCursor, "house/window/pen-cursor-wrong.svg", 3, 118, 128},
};

// Exists from the window's creation to its destruction; resetting it is what ends the ticks.
std::unique_ptr<platform::Timer> MeterTimer;
// The pointer last asked for, by control name, kept even when the control could not be found.
// HousePointerOf answers from here, so the platform is not asked.
std::map<std::string, int> PointersShown;

platform::Picture Carried(const std::string& path, int w, int h) {
    return platform::LoadCarriedPicture(path, w, h);
}

// Both pictures are loaded at the first call and kept for the rest of the run. A nonzero `up` is
// asked for on the palette's last page, where the next press goes back to the start.
platform::Picture ScrollPicture(int up) {
    static const platform::Picture down = Carried("house/window/scroll-down.svg", 23, 24);
    static const platform::Picture upward = Carried("house/window/scroll-up.svg", 23, 24);
    return up ? upward : down;
}

// The palette picture of the colour bars: the main window's, or the same carried one when the
// household window runs without it.
const platform::Picture& HousePalette() {
    // The colour bars are painted from this function's picture and a press on the item bar reads
    // its pixel from it too. The main window's picture is tested on each call, so it is used once
    // it has been loaded.
    static const platform::Picture own = Carried("lab/palette-small.png", 130, 24);
    return PaletteBitmap.IsEmpty() ? own : PaletteBitmap;
}

// Finds the button by its tag, the 1-based position in pressedButtons. The list holds names
// instead of pointers, so a closed window gives null and not a dangling control.
platform::Control* ItemButton(int tag) {
    if (!HouseWindowState().pressedButtons.IsValidIndex(tag)) return nullptr;
    const HouseButtonRef& ref = HouseWindowState().pressedButtons[tag];
    platform::Window* w = platform::FindWindow(ref.window);
    return w ? w->Find(ref.control) : nullptr;
}

void SetText(const std::string& name, const std::string& text) {
    if (platform::Control* c = HouseControl(name)) c->SetText(text);
}

void SetHousePointer(const std::string& name, int pointer) {
    // Recorded before the control is looked up: the test pen keeps its grip in canvasPointer
    // alone, and the next press reads it there to decide which way to toggle.
    if (name == hc::kFrontCanvas) HouseWindowState().canvasPointer = pointer;
    PointersShown[name] = pointer;
    platform::Control* c = HouseControl(name);
    if (!c) return;
    for (const CarriedPointer& p : kPointers)
        if (p.pointer == pointer) {
            // The picture is asked for at the size its hot spot was measured at.
            c->SetCursorPicture(Carried(p.path, p.size, p.size), p.hotX, p.hotY);
            return;
        }
    c->SetCursor(pointer);
}

void ShowHousePanelPage(int page) {
    // A page outside 0..4 is ignored; going on would hide all five and leave the panel blank.
    if (page < 0 || page > 4) return;
    for (int k = 0; k < 5; ++k)
        if (platform::Control* c = HouseControl(hc::kPages[k])) c->SetVisible(k == page);
}

void DrawHouseArrowPreview() {
    platform::Control* c = HouseControl(hc::kArrowPreview);
    if (!c) return;
    // The settings are read at the time of the call, so the preview has to be drawn again after
    // the arrow's kind, colour, head or shaft changes.
    const ToolSettings& s = *HouseEditor().settings;
    DrawArrow(c->Raster(), s.arrowKind, s.colour, s.arrowHeadLength, s.arrowShaftWidth, 0, 16, 48, 0);
}

// The window's controls behind the household's control port; each call looks the window up, so
// the port does nothing once the window is closed.
void ConnectHouseControls() {
    EditorControls& p = TheHouseControls;
    // Starts from an empty record, so that no hook set for an earlier window survives in a member
    // that is not assigned below.
    p = EditorControls{};
    p.setPanelPage = ShowHousePanelPage;
    p.setRadioChecked = [](const std::string& name, int checked) {
        if (platform::Control* c = HouseControl(name)) c->SetChecked(checked != 0);
    };
    // The household panel has one copy of each box.
    p.setTwinText = SetText;
    p.setToolButtonChecked = [](int tag, int checked) {
        if (platform::Control* c = ItemButton(tag)) c->SetChecked(checked != 0);
    };
    // The position counts through the whole palette and the tag only through the buttons: with a
    // scroll of 6, button 2 takes picture 8. A position without a picture leaves the button's face
    // alone.
    p.setToolButtonPicture = [](int tag, int position) {
        platform::Control* c = ItemButton(tag);
        if (c && HouseWindowState().toolPictures.IsValidIndex(position))
            c->SetPicture(HouseWindowState().toolPictures[position]);
    };
    p.setScrollPicture = [](int up) {
        // Kept in the window's state as 0 or 1 even when the label is missing, so the state does
        // not depend on the control.
        HouseWindowState().scrollPictureUp = up ? 1 : 0;
        if (platform::Control* c = HouseControl(hc::kScrollLabel)) c->SetPicture(ScrollPicture(up));
    };
    p.setPointer = SetHousePointer;
    p.setPrompt = [](const std::string& text) { SetText(hc::kHintBox, text); };
    p.focusCanvas = [] {
        if (platform::Control* c = HouseControl(hc::kFrontCanvas)) c->SetFocus();
    };
    p.drawArrowPreviews = DrawHouseArrowPreview;

    // The annotation box is a child of the canvas, so its bounds are canvas pixels.
    auto box = [] { return HouseControl(hc::kAnnotationBox); };
    // The hooks capture `box` by value because they outlive this function; a reference to the
    // local lambda would dangle as soon as it returns.
    p.annotationBoxVisible = [box] {
        platform::Control* c = box();
        return c && c->Visible();
    };
    p.hideAnnotationBox = [box] {
        if (platform::Control* c = box()) c->SetVisible(false);
    };
    // Without the box the text reads as empty, just as if nothing had been typed.
    p.annotationBoxText = [box] {
        platform::Control* c = box();
        return c ? c->Text() : std::string();
    };
    p.setAnnotationBoxText = [box](const std::string& text) {
        if (platform::Control* c = box()) c->SetText(text);
    };
    p.annotationBoxBounds = [box] {
        // Stays at its default values when the box is not there.
        BoxBounds b;
        if (platform::Control* c = box()) {
            const platform::Rect r = c->Bounds();
            b = {r.left, r.top, r.width, r.height};
        }
        return b;
    };
    p.annotationBoxFont = [box] {
        platform::Control* c = box();
        return c ? FontRecordOf(c->Font()) : FontRecord{};
    };
    p.openAnnotationBox = [box](const BoxBounds& b) {
        if (platform::Control* c = box()) {
            // Placed before it is shown, so that it does not appear at its former place first, and
            // given the focus last, once it is visible.
            c->SetBounds(b.left, b.top, b.width, b.height);
            c->SetVisible(true);
            c->SetFocus();
        }
    };
    p.setAnnotationBoxColour = [box](int32_t colour) {
        if (platform::Control* c = box()) c->SetForeColour(colour);
    };
    // Tells where the text begins inside the box by moving the caret to position 0 and reading its
    // point. The caret is then sent to the largest position, to stand at the end of the text;
    // where it stood before is lost.
    p.annotationBoxStartCaret = [box] {
        Point at;
        if (platform::Control* c = box()) {
            c->SetCaretPosition(0);
            c->CaretPoint(at.x, at.y);
            c->SetCaretPosition(std::numeric_limits<int>::max());
        }
        return at;
    };
    p.setSwatchColour = [](int32_t colour) {
        if (platform::Control* c = HouseControl(hc::kWireSwatch)) c->SetBackColour(colour);
    };
}

void FillToolbars(platform::Window& w) {
    FillEditorToolbar(w.Get(hc::kToolbar), kToolbarPictures, 24, kToolbar);
}

// Runs `act` for the left button alone and passes over a name the window does not have. It
// replaces the control's mouseDown handler, so a control can be given just one action this way.
void LeftPress(platform::Window& w, const char* name, std::function<void(const platform::MouseEvent&)> act) {
    if (platform::Control* c = w.Find(name))
        c->handlers.mouseDown = [act](const platform::MouseEvent& e) {
            if (e.button == platform::MouseLeft) act(e);
        };
}

// Has to run before the window is shown, since OnHouseWindowCreated does the set-up and is reached
// only through the handler bound here. The controls fetched with Get must exist on the form.
void BindHandlers(platform::Window& w) {
    w.handlers.created = OnHouseWindowCreated;
    w.handlers.closing = OnHouseWindowDestroyed;
    // The household's scene goes with the window: a changed one is kept or let go first.
    w.handlers.closeRequested = [] { return ConfirmDiscard(HouseEditor()); };
    w.handlers.moved = OnHouseWindowMoved;
    w.handlers.resized = OnHouseWindowResized;
    BindHouseDrawing(w);
    w.Get(hc::kToolbar).handlers.toolButton = OnHouseToolbarButton;
    w.Get(hc::kMenuToolbar).handlers.toolButton = OnHouseMenuToolbarButton;
    w.Get(hc::kSelectRadio).handlers.click = OnHouseSelectToolClicked;
    w.Get(hc::kDeleteRadio).handlers.click = OnHouseDeleteToolClicked;
    w.Get(hc::kWireRadio).handlers.click = OnHouseWireRadioClicked;
    // The first item button has the fixed tag 1. Its entry is worked out at the click from the
    // scroll, so the binding stays right when the palette moves.
    w.Get(hc::kFirstToolButton).handlers.click = [] { OnHouseToolButtonClicked(1); };
    LeftPress(w, hc::kWireSwatch, [](const platform::MouseEvent&) { OnHouseWireLabelPressed(); });
    LeftPress(w, hc::kScrollLabel, [](const platform::MouseEvent&) { OnHousePaletteScrollPressed(); });
    LeftPress(w, hc::kLineModeLabel, [](const platform::MouseEvent&) { OnHouseLineStyleLabelPressed(); });
    LeftPress(w, "倾斜项标签", [](const platform::MouseEvent&) { OnHouseItalicRowLabelPressed(); });
    // The press position is passed on because it selects the colour.
    LeftPress(w, hc::kColourBars[0],
              [](const platform::MouseEvent& e) { OnHouseItemColourBarPressed(e.x, e.y); });
    LeftPress(w, "家电字大小下拉标签",
              [](const platform::MouseEvent&) { OnHouseFontSizeDropLabelPressed(); });
    LeftPress(w, "家电字体名下拉标签",
              [](const platform::MouseEvent&) { OnHouseFontNameDropLabelPressed(); });

    platform::ControlHandlers& canvas = w.Get(hc::kFrontCanvas).handlers;
    canvas.mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnHouseCanvasLeftPressed(e.x, e.y, e.keys);
        if (e.button == platform::MouseRight) OnHouseCanvasRightPressed(e.x, e.y, e.keys);
    };
    canvas.mouseUp = [](const platform::MouseEvent& e) {
        // The right button acts on its press alone; its release is not passed on.
        if (e.button == platform::MouseLeft) OnHouseCanvasLeftReleased(e.x, e.y, e.keys);
    };
    canvas.mouseMove = [](const platform::MouseEvent& e) { OnHouseCanvasMouseMoved(e.x, e.y, e.keys); };
    canvas.mouseDoubleClick = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnHouseCanvasDoubleClicked(e.x, e.y, e.keys);
    };
    canvas.lostFocus = OnHouseCanvasLostFocus;
    BindHousePanelHandlers(w);
}

std::string SizeText(double size) {
    char buf[32];
    // Writes no needless zeros: 9 becomes "9" and 10.5 becomes "10.5", where std::to_string would
    // give "9.000000".
    std::snprintf(buf, sizeof buf, "%.13g", size);
    return buf;
}

// The annotation box takes the hint box's face; the list shows it (the last of equal entries).
void InitHouseAnnotationFont() {
    platform::Control* hint = HouseControl(hc::kHintBox);
    platform::Control* box = HouseControl(hc::kAnnotationBox);
    if (!hint || !box) return;
    // Only the face comes from the hint box; the size and the other attributes stay those of the
    // annotation box.
    const std::string face = hint->Font().face;
    SetText(hc::kFontNameLabel, face);
    platform::CanvasFont font = box->Font();
    font.face = face;
    box->SetFont(font);
    // The font families of the screen, each as the enumeration reports it, listed when the list
    // is first opened.
    if (platform::Control* list = HouseControl(hc::kFontList))
        list->SetItemsWhenFirstUsed(platform::FontFamilies, face);
    SetText(hc::kFontSizeLabel, SizeText(font.size));
    if (platform::Control* canvas = HouseControl(hc::kFrontCanvas)) {
        // Measured with the font just set and on the canvas that will show the text. Empty text is
        // enough, as just the padding and the line height are wanted; they become the character
        // width and line height in the settings.
        const AnnotationTextSize m = MeasureAnnotationText("", canvas->Raster(), font);
        HouseEditor().settings->annotationCharWidth = m.pad;
        HouseEditor().settings->annotationLineHeight = m.line;
    }
}

void InitHouseLineDefaults() {
    // Width and line mode are each held in three places, the setting, the label and the list's
    // selection, and nothing here derives one from another. A new default has to be changed in all
    // three: 3, "3" and index 2 for the width.
    HouseEditor().settings->penWidth = 3;
    SetText(hc::kLineWidthLabel, "3");
    if (platform::Control* c = HouseControl(hc::kLineWidthList)) c->SetSelectedIndex(2);
    if (platform::Control* c = HouseControl(hc::kLineModeList)) c->SetSelectedIndex(0);
    HouseEditor().settings->lineMode = "自由曲线";
    SetText(hc::kLineModeLabel, "自由曲线");
}

// The default is given as text because it takes the same path as a stored value: "15" is parsed to
// 15. The cast drops a fraction.
int PreferenceNumberOf(const std::string& key, const std::string& def) {
    return static_cast<int>(text::LeadingNumber(platform::ReadStoreValue(key, def)));
}

// Hands the drawing the rasters of the two canvases, which belong to the controls and last no
// longer than they do. A missing control gives null: the drawing then falls back to its own back
// canvas, or shows nothing in front.
void InstallHouseViewPorts() {
    platform::Control* back = HouseControl(hc::kBackCanvas);
    platform::Control* front = HouseControl(hc::kFrontCanvas);
    HouseView().backCanvas = back ? &back->Raster() : nullptr;
    HouseView().frontCanvas = front ? &front->Raster() : nullptr;
    HouseView().annotationBoxShown = [] { return TheHouseControls.annotationBoxVisible(); };
    // Every analysis ends with a redraw, which a file's opening joins with its others.
    TheHouseAnalysisPort.redrawHouse = RedrawHouseWindow;
    TheHouseAnalysisPort.showHint = [](const std::string& text) { SetText(hc::kHintBox, text); };
}

}  // namespace

// Fills the port through which the rest of the program clears, analyses and redraws the household.
// It is done before the window is shown, so the port is ready when the set-up runs.
void InstallHouseEditPort() {
    TheHousePort.clear = ClearHouse;
    // The wrapper drops the button count that ResetHouseTool returns.
    TheHousePort.resetTool = [] { ResetHouseTool(); };
    TheHousePort.analyse = AnalyseHousehold;
    TheHousePort.redraw = RedrawHouseWindow;
    TheHousePort.focusCanvas = [] { TheHouseControls.focusCanvas(); };
    // Reads the pointer at each call, so the answer is null once the window has been destroyed.
    TheHousePort.canvasImage = []() -> const platform::Canvas* { return HouseView().frontCanvas; };
}

int HousePointerOf(const std::string& control) {
    // Looked up with find, since operator[] would add an entry for each control asked about. 0
    // means that no pointer has been set since the window was created.
    const auto it = PointersShown.find(control);
    return it == PointersShown.end() ? 0 : it->second;
}

// Searched by name each time and null while the window is closed; callers must test the result.
platform::Window* HouseWindow() {
    return platform::FindWindow(hc::kWindow);
}

platform::Control* HouseControl(const std::string& name) {
    platform::Window* w = HouseWindow();
    return w ? w->Find(name) : nullptr;
}

platform::Window* OpenHouseWindow() {
    // There is one household window at a time: a second request raises the open one and leaves its
    // scene and handlers untouched.
    if (platform::Window* open = HouseWindow()) {
        open->BringToFront();
        return open;
    }
    platform::Window* w = platform::CreateFormWindow(HouseWindowForm());
    // Returns before any port or handler is installed, so a failed creation leaves those of the
    // household unchanged.
    if (!w) return nullptr;
    InstallHouseEditPort();
    BindHandlers(*w);
    BuildHouseMenus(*w);
    w->Show();
    // The first layout waits for neither event: whichever order the platform reports the move
    // and the size of the maximised window in, the window is laid out once it is shown.
    OnHouseWindowMoved();
    OnHouseWindowResized();
    return w;
}

// Sets up everything the open window relies on. The order matters: the control hooks come before
// the code that calls them, the palette's names before the first tool is chosen, and the history
// and the maximising after the rest.
void OnHouseWindowCreated() {
    platform::Window* w = HouseWindow();
    if (!w) return;
    PointersShown.clear();
    HouseWindowState().canvasPointer = 0;
    ResetHouseEditorState();
    ConnectHouseControls();
    InstallHouseViewPorts();
    FillToolbars(*w);
    for (const auto& face : kRadioFaces)
        if (platform::Control* c = w->Find(face[0])) c->SetPicture(Carried(face[1], 71, 23));
    for (const char* bar : hc::kColourBars)
        if (platform::Control* c = w->Find(bar)) c->SetPicture(HousePalette());

    platform::Control& first = w->Get(hc::kFirstToolButton);
    // The tag, the 1 bound to the click and the button's place in pressedButtons have to agree, or
    // presses and check marks would go to different entries.
    first.SetTag(1);
    // The first button is checked by hand to match the first palette entry, which is made the tool
    // below without the panel being told.
    first.SetChecked(true);
    HouseView().gridShown = 1;
    // Names and pictures are filled in the same order, so one 1-based position serves both. At
    // least one entry is needed, as the starting tool is taken from position 1.
    HouseWindowState().toolNames = HouseToolBoxEntries();
    HouseWindowState().toolPictures.Clear();
    for (const std::string& face : HouseToolBoxFaces())
        HouseWindowState().toolPictures.Append(Carried(face, 71, 23));
    // Only the form's own button is listed here. The loops over item buttons run to this list's
    // count, so a button has to be listed to be refreshed.
    HouseWindowState().pressedButtons.Append({hc::kWindow, hc::kFirstToolButton});
    TheHouseControls.setScrollPicture(0);
    HouseWindowState().toolScroll = 0;
    ShowHousePanelPage(0);
    // The tool is set without being chosen: the hint box and the canvas pointer keep the form's.
    ChooseTool(HouseEditor(), ToolId::Place, HouseWindowState().toolNames[1], ToolShown::No);
    if (platform::Control* c = w->Find(hc::kGridIcon))
        c->SetPicture(Carried("house/window/grid-tick.svg", 12, 12));
    LoadHousePictures();
    // The setting and the swatch are separate, so both are put to 0, which is black.
    HouseEditor().settings->colour = 0;
    TheHouseControls.setSwatchColour(0);
    GridGestureOf(HouseEditor()).wireDraft.path.Clear();
    SetHousePointer(hc::kColourBars[0], PointerBrush);
    if (platform::Control* c = w->Find(hc::kHintBox)) c->SetBackColour(platform::DefaultBackgroundColour());
    for (const char* heading : kHeadings)
        if (platform::Control* c = w->Find(heading)) c->SetBackColour(kHeadingColour);
    HouseComponentNote = HouseComponentNoteText;
    InitHouseAnnotationFont();
    InitHouseLineDefaults();

    // The arrow page's spinners store their values as preferences, and they are read back here; a
    // first start gets kind 0, head 15 and shaft 3. The two boxes below are filled from the
    // settings, so they show the numbers that are drawn with.
    HouseEditor().settings->arrowKind = PreferenceNumberOf("JDJLX", "0");
    HouseEditor().settings->arrowHeadLength = PreferenceNumberOf("JDJRC", "15");
    HouseEditor().settings->arrowShaftWidth = PreferenceNumberOf("JDJBC", "3");
    SetText(hc::kArrowHeadBox, std::to_string(HouseEditor().settings->arrowHeadLength));
    SetText(hc::kArrowShaftBox, std::to_string(HouseEditor().settings->arrowShaftWidth));
    ReadSwitches(*w, Editor::House);

    // The window manager learns the minimum too, so that a frame dragged smaller stops there.
    const HouseWindowPortRecord& port = HouseWindowPortOf(HouseEditor());
    // The minimum constants count the frame, while the window wants the size inside it: a frame
    // adding 16 pixels across makes the client minimum 16 less than kHouseMinimumWidth.
    w->SetMinimumClientSize(kHouseMinimumWidth - port.frameExtraWidth(),
                            kHouseMinimumHeight - port.frameExtraHeight());
    // Assigning a new timer destroys one left from an earlier window, so two never turn the discs
    // together.
    MeterTimer = std::make_unique<platform::Timer>(kMeterTickMs, [] {
        // A window taken down without its closing handler leaves no canvas to turn the discs on.
        if (!HouseWindow()) {
            // The canvases went with their controls, so these pointers would dangle. They are
            // cleared before anything can draw, and the tick ends without touching the meters.
            HouseView().backCanvas = nullptr;
            HouseView().frontCanvas = nullptr;
            return;
        }
        OnMeterDiscTick();
    });
    MeterTimer->Start();
    // The household as the window starts is where its history begins and the work kept (a file
    // named on the command line starts its history again once it has been analysed).
    StartHistoryHere(HouseEditor());
    // Maximised last: the layout that the new size sets off reads everything set above.
    w->SetState(platform::StateMaximised);
}

void OnHouseWindowDestroyed() {
    // The timer goes first, so that no tick meets a household that is half emptied.
    MeterTimer.reset();
    // The old steps belong to the scene being dropped; kept, they would let an undo in the next
    // window bring it back.
    HouseUndoStack.Clear();
    // The next window starts from an empty household, which is nothing to ask about.
    HouseEditor().keptSceneText.reset();
    // The selection, serial numbers and drawing index refer to the scene and go back to 0 with it;
    // a selection left behind would point at an item that is gone.
    HouseSelectedComponent = 0;
    HouseWireSerial = 0;
    HouseWindowState().toolScroll = 0;
    HouseWindowState().scrollPictureUp = 0;
    GridGestureOf(HouseEditor()).lastDrawingIndex = 0;
    HouseKindSerials.Fill(0);
    HouseScene = Scene{};
    // The analysis of the closed household goes with it, so that the next opening shows no
    // message or short circuit of a scene that no longer exists.
    HouseNets.Clear();
    HouseMeterNets.Clear();
    HouseTrippedBreakers.Clear();
    HouseLiveSet = HouseNet{};
    HouseShortCircuit = 0;
    HouseIrregular = 0;
    HouseMessage.clear();
    HouseWindowState().pressedButtons.Clear();
    // These are filled by appending, so they are emptied here for the next window to start at
    // position 1 again.
    HouseWindowState().toolPictures.Clear();
    ReleaseHousePictures();
    // Nothing may draw on the canvases once they are gone.
    HouseView().backCanvas = nullptr;
    // With both pointers null, a late redraw uses the drawing's own canvas and shows nothing.
    HouseView().frontCanvas = nullptr;
}

void OnHouseLineStyleLabelPressed() {
    platform::Control* list = HouseControl(hc::kLineModeList);
    platform::Control* label = HouseControl(hc::kLineModeLabel);
    // The label is passed along with the list, and without either of them the press does nothing.
    if (list && label) HouseWindowPortOf(HouseEditor()).toggleDropDownList(*list, *label);
}

void OnHouseItalicRowLabelPressed() {
    ToggleHouseAnnotationItalic();
}

void OnHouseItemColourBarPressed(int x, int y) {
    // The press point is used directly as a pixel of the palette picture, so the bar has to show
    // that picture unscaled from its top left corner; stretched, it would yield a colour other
    // than the one pressed.
    PickColour(HouseEditor(), HousePalette().PixelAt(x, y));
}

void OnHouseFontSizeDropLabelPressed() {
    platform::Control* list = HouseControl(hc::kFontSizeList);
    platform::Control* label = HouseControl(hc::kFontSizeLabel);
    if (list && label) HouseWindowPortOf(HouseEditor()).toggleDropDownList(*list, *label);
}

void OnHouseFontNameDropLabelPressed() {
    platform::Control* list = HouseControl(hc::kFontList);
    platform::Control* label = HouseControl(hc::kFontNameLabel);
    if (list && label) HouseWindowPortOf(HouseEditor()).toggleDropDownList(*list, *label);
}
