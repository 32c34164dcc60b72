#include "board/board_window.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "board/board_editor.h"
#include "board/board_pictures.h"
#include "board/board_tools.h"
#include "board/board_window_controls.h"
#include "drawing/primitives.h"
#include "editing/annotation_font.h"
#include "editing/editor_toolbar.h"
#include "editing/switch_menus.h"
#include "editing/unsaved_work.h"
#include "labview/pictures.h"
#include "model/board_kinds.h"
#include "model/component_notes.h"
#include "model/editor_port.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/preferences.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "platform/window.h"

namespace bc = board_controls;

namespace {

// True while the created handler runs: a size change then is the window system's, not the
// user's, and comes before the tool box is ready.
bool Creating = false;
// Layouts run since the window was last created.
int LayoutsSinceCreation = 0;

platform::Picture Carried(const BoardWindowPicture& p) {
    return platform::LoadCarriedPicture(p.path, p.width, p.height);
}

// The carried pointers by the number the tools use, with their hot spots.
struct CarriedPointer {
    int pointer;
    const BoardWindowPicture* picture;
    int hotX, hotY;
};
const CarriedPointer kPointers[] = {
    {PointerBrush, &BrushPointer, 11, 26},
    {PointerEraser, &EraserPointer, 6, 13},
};

void SetPointer(const std::string& control, int pointer) {
    platform::Control* c = BoardControl(control);
    if (!c) return;
    for (const CarriedPointer& p : kPointers)
        if (p.pointer == pointer) {
            c->SetCursorPicture(Carried(*p.picture), p.hotX, p.hotY);
            return;
        }
    c->SetCursor(pointer);
}

platform::Control* ToolButton(int row) {
    return BoardView().pressedButtons.IsValidIndex(row) ? BoardControl(BoardView().pressedButtons[row])
                                                        : nullptr;
}

void SetText(const char* control, const std::string& text) {
    if (platform::Control* c = BoardControl(control)) c->SetText(text);
}

// A number text as the preferences hold it: the number at its start, cut toward zero, held at
// the ends of the integers.
int PreferenceInt(const std::string& text) {
    const double v = text::LeadingNumber(text);
    if (!(v < static_cast<double>(INT_MAX))) return v > 0 ? INT_MAX : 0;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(std::trunc(v));
}

// The preview of the arrow page: the current arrow from (0, 16), 48 pixels long, drawn over
// what the preview shows.
void DrawArrowPreview() {
    platform::Control* c = BoardControl(bc::kArrowPreview);
    if (!c) return;
    const ToolSettings& s = *BoardEditor().settings;
    DrawArrow(c->Raster(), s.arrowKind, s.colour, s.arrowHeadLength, s.arrowShaftWidth, 0, 16, 48, 0);
}

// What the board's tools act on in this window, found by name at every call.
void ConnectBoardControls() {
    EditorControls& p = TheBoardControls;
    p = EditorControls{};
    p.setPanelPage = [](int page) {
        if (platform::Control* c = BoardControl(bc::kPanelTabs)) c->SetSelectedIndex(page);
    };
    p.setRadioChecked = [](const std::string& name, int checked) {
        if (platform::Control* c = BoardControl(name)) c->SetChecked(checked != 0);
    };
    p.setToolButtonChecked = [](int row, int checked) {
        if (platform::Control* c = ToolButton(row)) c->SetChecked(checked != 0);
    };
    p.setToolButtonPicture = [](int row, int entry) {
        platform::Control* c = ToolButton(row);
        if (c && BoardView().toolPictures.IsValidIndex(entry)) c->SetPicture(BoardView().toolPictures[entry]);
    };
    p.setScrollPicture = [](int up) {
        BoardView().scrollPictureUp = up ? 1 : 0;
        if (platform::Control* c = BoardControl(bc::kScrollLabel))
            c->SetPicture(Carried(up ? BoardScrollUpPicture : BoardScrollDownPicture));
    };
    p.setPointer = SetPointer;
    p.setPrompt = [](const std::string& text) { SetText(bc::kPromptBox, text); };
    p.focusCanvas = [] {
        if (platform::Control* c = BoardControl(bc::kFrontCanvas)) c->SetFocus();
    };
    p.drawArrowPreviews = DrawArrowPreview;

    // The annotation box is a child of the front canvas, so its bounds are canvas pixels.
    p.annotationBoxVisible = [] {
        platform::Control* c = BoardControl(bc::kAnnotationBox);
        return c && c->Visible();
    };
    p.hideAnnotationBox = [] {
        if (platform::Control* c = BoardControl(bc::kAnnotationBox)) c->SetVisible(false);
    };
    p.annotationBoxText = [] {
        platform::Control* c = BoardControl(bc::kAnnotationBox);
        return c ? c->Text() : std::string();
    };
    p.setAnnotationBoxText = [](const std::string& text) { SetText(bc::kAnnotationBox, text); };
    p.annotationBoxBounds = [] {
        BoxBounds b;
        if (platform::Control* c = BoardControl(bc::kAnnotationBox)) {
            const platform::Rect r = c->Bounds();
            b = {r.left, r.top, r.width, r.height};
        }
        return b;
    };
    p.annotationBoxFont = [] {
        platform::Control* c = BoardControl(bc::kAnnotationBox);
        return c ? FontRecordOf(c->Font()) : FontRecord{};
    };
    p.openAnnotationBox = [](const BoxBounds& b) {
        if (platform::Control* c = BoardControl(bc::kAnnotationBox)) {
            c->SetBounds(b.left, b.top, b.width, b.height);
            c->SetVisible(true);
            c->SetFocus();
        }
    };
    p.setAnnotationBoxColour = [](int32_t colour) {
        if (platform::Control* c = BoardControl(bc::kAnnotationBox)) c->SetForeColour(colour);
    };
    p.annotationBoxStartCaret = [] {
        Point at;
        if (platform::Control* c = BoardControl(bc::kAnnotationBox)) {
            c->SetCaretPosition(0);
            c->CaretPoint(at.x, at.y);
            c->SetCaretPosition(std::numeric_limits<int>::max());
        }
        return at;
    };
    p.setSwatchColour = [](int32_t colour) {
        if (platform::Control* c = BoardControl(bc::kWireSwatch)) c->SetBackColour(colour);
    };
}

// The toolbar's entries in index order; an empty caption is a separator. Each button takes its
// picture from the strip.
const ToolbarButton kToolbar[] = {
    {"", "", -1},
    {"开始", "清空并开始新的手绘", 4},
    {"打开", "打开手绘文件", 0},
    {"保存", "保存手绘文件", 7},
    {"后退", "后退一步", 3},
    {"", "", -1},
    {"存图片", "保存当前图片", 5},
    {"电路图", "生成简化电路图", 1},
    {"实验室", "转回实验室", 8},
    {"", "", -1},
    {"帮助", "详细使用帮助", 6},
    {"退出", "退出手绘板", 2},
};

void FillToolbar(platform::Window& w) {
    platform::Control& bar = w.Get(bc::kToolbar);
    FillEditorToolbar(bar, kBoardToolbarPictures, kBoardToolbarPictureSize, kToolbar);
    bar.handlers.toolButton = OnBoardToolbarButton;
}

void BuildMenus(platform::Window& w) {
    const char* file = "文件&F";
    w.AddMenu(file, file, bc::kMenuToolbar);
    w.AddMenuItem(file, "开始新的手绘", "开始新的手绘", OnBoardNewSelected);
    w.AddMenuItem(file, "打开手绘文件", "打开手绘文件", OnBoardOpenSelected);
    w.AddMenuItem(file, "保存手绘文件", "保存手绘文件", OnBoardSaveSelected);
    w.AddMenuSeparator(file);
    w.AddMenuSeparator(file);
    AddSwitchMenus(w, Editor::Board, file, SetBoardSwitch);
    const char* help = "帮助&H";
    w.AddMenu(help, help, bc::kMenuToolbar);
    w.AddMenuItem(help, "使用帮助", "使用帮助", OnBoardHelpSelected);
    w.Get(bc::kMenuToolbar).handlers.toolButton = OnBoardMenuToolbarButton;
}

// A left press on a control, its position and keys ignored.
void OnLeftPress(platform::Window& w, const char* name, void (*act)()) {
    w.Get(name).handlers.mouseDown = [act](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) act();
    };
}

void BindHandlers(platform::Window& w) {
    platform::ControlHandlers& canvas = w.Get(bc::kFrontCanvas).handlers;
    canvas.mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnBoardCanvasLeftPressed(e.x, e.y, e.keys);
        if (e.button == platform::MouseRight) OnBoardCanvasRightPressed(e.x, e.y, e.keys);
    };
    canvas.mouseUp = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnBoardCanvasLeftReleased(e.x, e.y, e.keys);
    };
    canvas.mouseMove = [](const platform::MouseEvent& e) { OnBoardCanvasMouseMoved(e.x, e.y, e.keys); };
    canvas.mouseDoubleClick = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnBoardCanvasDoubleClicked(e.x, e.y, e.keys);
    };
    canvas.lostFocus = OnBoardCanvasLostFocus;

    OnLeftPress(w, bc::kPromptBox, OnBoardPromptBoxPressed);
    platform::ControlHandlers& box = w.Get(bc::kAnnotationBox).handlers;
    box.mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseRight) OnBoardAnnotationBoxRightPressed();
    };
    box.changed = OnBoardAnnotationTextChanged;

    // The tool box and the component box.
    w.Get(bc::kSelectRadio).handlers.click = OnBoardSelectToolClicked;
    w.Get(bc::kDeleteRadio).handlers.click = OnBoardDeleteToolClicked;
    w.Get(bc::kWireRadio).handlers.click = OnBoardWireToolClicked;
    OnLeftPress(w, bc::kWireSwatch, OnBoardWireLabelPressed);
    w.Get(bc::kFirstToolButton).handlers.click = [] { OnBoardToolButtonClicked(1); };
    OnLeftPress(w, bc::kScrollLabel, OnBoardScrollLabelPressed);

    // Page 0.
    OnLeftPress(w, bc::kFlipLeftRight, OnBoardFlipLeftRightPressed);
    OnLeftPress(w, bc::kFlipUpDown, OnBoardFlipUpDownPressed);
    OnLeftPress(w, bc::kRotateClockwise, OnBoardRotateClockwisePressed);
    OnLeftPress(w, bc::kRotateCounterClockwise, OnBoardRotateCounterClockwisePressed);
    OnLeftPress(w, bc::kNameBox, OnBoardNameBoxPressed);
    platform::ControlHandlers& grid = w.Get(bc::kGridBox).handlers;
    grid.doubleClick = OnBoardGridIconDoubleClicked;
    grid.mouseMove = [](const platform::MouseEvent&) { OnBoardGridBoxMouseMoved(); };

    // Page 1.
    OnLeftPress(w, bc::kFontNameLabel, OnBoardFontNameLabelPressed);
    OnLeftPress(w, bc::kFontNameDrop, OnBoardFontNameLabelPressed);
    w.Get(bc::kFontNameList).handlers.selected = ApplyBoardAnnotationFontName;
    w.Get(bc::kFontNameList).handlers.lostFocus = OnBoardFontNameListLostFocus;
    OnLeftPress(w, bc::kFontSizeLabel, OnBoardFontSizeLabelPressed);
    OnLeftPress(w, bc::kFontSizeDrop, OnBoardFontSizeLabelPressed);
    w.Get(bc::kFontSizeList).handlers.selected = ApplyBoardAnnotationFontSize;
    w.Get(bc::kFontSizeList).handlers.lostFocus = OnBoardFontSizeListLostFocus;
    for (const char* name : {bc::kBoldItem, bc::kBoldValue}) OnLeftPress(w, name, ToggleBoardAnnotationBold);
    for (const char* name : {bc::kItalicItem, bc::kItalicValue})
        OnLeftPress(w, name, ToggleBoardAnnotationItalic);
    for (const char* name : {bc::kUnderlineItem, bc::kUnderlineValue})
        OnLeftPress(w, name, ToggleBoardAnnotationUnderline);

    // Page 2.
    w.Get(bc::kArrowKindSpinner).handlers.spin = OnBoardArrowKindSpin;
    w.Get(bc::kHeadLengthSpinner).handlers.spin = OnBoardHeadLengthSpin;
    w.Get(bc::kShaftWidthSpinner).handlers.spin = OnBoardShaftWidthSpin;

    // Page 3.
    OnLeftPress(w, bc::kLineModeLabel, OnBoardLineModeLabelPressed);
    OnLeftPress(w, bc::kLineModeDrop, OnBoardLineModeDropLabelPressed);
    w.Get(bc::kLineModeList).handlers.selected = OnBoardLineModeSelected;
    w.Get(bc::kLineModeList).handlers.lostFocus = OnBoardLineModeListLostFocus;
    OnLeftPress(w, bc::kPenWidthLabel, OnBoardPenWidthLabelPressed);
    OnLeftPress(w, bc::kPenWidthDrop, OnBoardPenWidthDropLabelPressed);
    w.Get(bc::kPenWidthList).handlers.selected = OnBoardPenWidthSelected;
    w.Get(bc::kPenWidthList).handlers.lostFocus = OnBoardPenWidthListLostFocus;

    // The four colour bars.
    for (const char* bar :
         {bc::kComponentColourBar, bc::kAnnotationColourBar, bc::kArrowColourBar, bc::kPenColourBar}) {
        platform::ControlHandlers& h = w.Get(bar).handlers;
        h.mouseDown = [](const platform::MouseEvent& e) {
            if (e.button == platform::MouseLeft) OnBoardColourBarPressed(e.x, e.y, e.keys);
        };
        h.mouseMove = [](const platform::MouseEvent&) { OnBoardColourBarMouseMoved(); };
    }
}

// The pictures that do not change while the window is open.
void ShowFixedPictures(platform::Window& w) {
    w.Get(bc::kSelectRadio).SetPicture(Carried(kBoardSelectFace));
    w.Get(bc::kDeleteRadio).SetPicture(Carried(kBoardDeleteFace));
    w.Get(bc::kWireRadio).SetPicture(Carried(kBoardWireFace));
    for (const char* drop : {bc::kFontNameDrop, bc::kFontSizeDrop, bc::kLineModeDrop, bc::kPenWidthDrop})
        w.Get(drop).SetPicture(Carried(kBoardDropDownPicture));
    // The bars show the palette their presses read.
    for (const char* bar :
         {bc::kComponentColourBar, bc::kAnnotationColourBar, bc::kArrowColourBar, bc::kPenColourBar})
        w.Get(bar).SetPicture(PaletteBitmap);
}

void InitBoardAnnotationFont() {
    platform::Control* prompt = BoardControl(bc::kPromptBox);
    platform::Control* box = BoardControl(bc::kAnnotationBox);
    platform::Control* list = BoardControl(bc::kFontNameList);
    if (!prompt || !box || !list) return;
    const std::string name = prompt->Font().face;
    SetText(bc::kFontNameLabel, name);
    platform::CanvasFont font = box->Font();
    font.face = name;
    box->SetFont(font);
    // Every family as the system reports it, in its order, listed when the list is first opened.
    list->SetItemsWhenFirstUsed(platform::FontFamilies, name);
    SetText(bc::kFontSizeLabel, text::NumberText(font.size));
    platform::Control* canvas = BoardControl(bc::kFrontCanvas);
    if (!canvas) return;
    const AnnotationTextSize measured = MeasureAnnotationText("", canvas->Raster(), font);
    BoardEditor().settings->annotationCharWidth = measured.pad;
    BoardEditor().settings->annotationLineHeight = measured.line;
}

void InitBoardLineDefaults() {
    BoardEditor().settings->penWidth = 3;
    SetText(bc::kPenWidthLabel, "3");
    if (platform::Control* c = BoardControl(bc::kPenWidthList)) c->SetSelectedIndex(2);
    if (platform::Control* c = BoardControl(bc::kLineModeList)) c->SetSelectedIndex(0);
    BoardEditor().settings->lineMode = "自由曲线";
    SetText(bc::kLineModeLabel, "自由曲线");
}

}  // namespace

TextList BoardToolWords() {
    TextList words;
    for (const BoardKindRow& row : BoardKindTable()) words.Append(row.text);
    for (ToolId tool : {ToolId::Annotate, ToolId::Arrow, ToolId::Pen}) words.Append(ToolWord(tool));
    return words;
}

TextList BoardToolFaces() {
    TextList faces;
    for (const BoardKindRow& row : BoardKindTable()) faces.Append(row.toolFace);
    for (const char* face : kBoardSharedToolFaces) faces.Append(face);
    return faces;
}

List<BoardWindowPicture> BoardWindowPictures() {
    List<BoardWindowPicture> all;
    for (const BoardKindRow& row : BoardKindTable())
        all.Append({row.toolFace, kBoardFaceWidth, kBoardFaceHeight});
    for (const char* face : kBoardSharedToolFaces) all.Append({face, kBoardFaceWidth, kBoardFaceHeight});
    for (const BoardWindowPicture& p :
         {kBoardSelectFace, kBoardDeleteFace, kBoardWireFace, kBoardTickPicture, kBoardQueryPicture,
          BoardScrollDownPicture, BoardScrollUpPicture, kBoardDropDownPicture, BrushPointer, EraserPointer})
        all.Append(p);
    for (const char* path : kBoardToolbarPictures)
        all.Append({path, kBoardToolbarPictureSize, kBoardToolbarPictureSize});
    return all;
}

platform::Picture BoardGridBoxPicture(int gridShown) {
    return Carried(gridShown == 1 ? kBoardTickPicture : kBoardQueryPicture);
}

void OnBoardWindowCreated() {
    platform::Window* w = platform::FindWindow(bc::kWindow);
    if (!w) return;
    EditorContext& editor = BoardEditor();
    BoardViewRecord& view = BoardViewOf(editor);
    // The tools act on this window's controls; the drawing paints on its canvases.
    ConnectBoardControls();
    view.backCanvas = &w->Get(bc::kBackCanvas).Raster();
    view.frontCanvas = &w->Get(bc::kFrontCanvas).Raster();
    ShowFixedPictures(*w);
    // A window closed in the middle of a gesture (a wire half drawn, an item grabbed, the
    // drawing panned) must not leave that gesture to the next one: its stale wire number and
    // one-point path would be stored by the next wire press.
    GridGestureOf(BoardEditor()) = GridGestureState{};

    // A screen without room for the smallest size the layout keeps (a small one, or one scaled
    // up) holds the window at what it allows, so that no control lies beyond its edge.
    w->SetMinimumClientSize(kBoardMinimumWidth - kBoardDesignFrameWidth,
                            kBoardMinimumHeight - kBoardDesignFrameHeight);
    const platform::Rect outer = w->OuterBounds();
    const double left = platform::ScreenWidth() / 2.0 - outer.width / 2.0 + 50;
    w->MoveOuter(static_cast<int>(std::trunc(left)), 0, outer.width, outer.height);
    BoardView().windowOpen = 1;
    w->Get(bc::kFirstToolButton).SetTag(1);
    w->Get(bc::kFirstToolButton).SetChecked(true);
    view.gridShown = 1;
    BoardView().toolNames = BoardToolWords();
    BoardView().toolPictures.Clear();
    for (const std::string& face : BoardToolFaces())
        BoardView().toolPictures.Append(
            platform::LoadCarriedPicture(face, kBoardFaceWidth, kBoardFaceHeight));
    BoardView().pressedButtons = TextList{bc::kFirstToolButton};
    TheBoardControls.setScrollPicture(0);
    BoardView().toolScroll = 0;
    TheBoardControls.setPanelPage(0);
    ChooseTool(editor, ToolId::Place, "电源", ToolShown::No);
    w->Get(bc::kGridBox).SetPicture(BoardGridBoxPicture(1));
    LoadBoardPictures();
    BoardEditor().settings->colour = 0;
    // The strip over the wire button shows the colour of the next wire.
    TheBoardControls.setSwatchColour(BoardEditor().settings->colour);
    GridGestureOf(BoardEditor()).wireDraft.path.Clear();
    SetPointer(bc::kComponentColourBar, PointerBrush);
    w->Get(bc::kPromptBox).SetBackColour(platform::DefaultBackgroundColour());
    const int32_t heading = 0x00C08000;  // red 0, green 128, blue 192
    w->Get(bc::kComponentBoxTop).SetBackColour(heading);
    w->Get(bc::kComponentBoxBottom).SetBackColour(heading);
    BoardComponentNote = BoardComponentNoteText;
    InitBoardAnnotationFont();
    InitBoardLineDefaults();

    BoardEditor().settings->arrowKind = PreferenceInt(platform::ReadStoreValue("SHJLX", "0"));
    BoardEditor().settings->arrowHeadLength = PreferenceInt(platform::ReadStoreValue("SHJRC", "15"));
    BoardEditor().settings->arrowShaftWidth = PreferenceInt(platform::ReadStoreValue("SHJBC", "3"));
    SetText(bc::kHeadLengthBox, std::to_string(BoardEditor().settings->arrowHeadLength));
    SetText(bc::kShaftWidthBox, std::to_string(BoardEditor().settings->arrowShaftWidth));
    ReadSwitches(*w, Editor::Board);
    // The board as the window starts (empty, or a file named on the command line) is where its
    // history begins and the work kept.
    StartHistoryHere(editor);
}

void OnBoardWindowDestroyed() {
    BoardUndoStack.Clear();
    // The next window starts from an empty board, which is nothing to ask about.
    BoardEditor().keptSceneText.reset();
    BoardView().windowOpen = 0;
    BoardSelectedComponent = 0;
    BoardWireSerial = 0;
    BoardView().toolScroll = 0;
    GridGestureOf(BoardEditor()).lastDrawingIndex = 0;
    for (int32_t& serial : BoardKindSerials) serial = 0;
    BoardScene = Scene();
    BoardView().pressedButtons.Clear();
    BoardView().toolPictures.Clear();
    ReleaseBoardPictures();
    // The canvases and the controls go with the window.
    BoardViewRecord& view = BoardView();
    view.backCanvas = view.frontCanvas = nullptr;
    view.annotationBoxShown = {};
    view.repaintAnnotationBox = {};
    TheBoardControls = EditorControls{};
}

void OnBoardWindowMoved() {
    platform::Window* w = platform::FindWindow(bc::kWindow);
    if (!w) return;
    BoardView().windowRestored = w->State() != platform::StateMinimised ? 1 : 0;
}

bool OpenBoardWindow() {
    if (platform::Window* open = platform::FindWindow(bc::kWindow)) {
        open->Show();
        open->BringToFront();
        return true;
    }
    platform::Window* w = platform::CreateFormWindow(BoardWindowForm());
    if (!w) return false;
    FillToolbar(*w);
    BuildMenus(*w);
    BindHandlers(*w);
    w->handlers.created = [] {
        Creating = true;
        OnBoardWindowCreated();
        Creating = false;
        LayoutsSinceCreation = 0;
    };
    w->handlers.moved = OnBoardWindowMoved;
    BindBoardDrawing(*w);
    w->handlers.resized = [] {
        if (Creating) return;
        ++LayoutsSinceCreation;
        OnBoardWindowResized();
    };
    w->handlers.closing = OnBoardWindowDestroyed;
    // The board's scene goes with the window: a changed one is kept or let go first.
    w->handlers.closeRequested = [] { return ConfirmDiscard(BoardEditor()); };
    w->Show();
    // The component box gets its rows from a size change; a window system that raised none
    // when the window was first shown gets the one layout here.
    if (LayoutsSinceCreation == 0 && platform::FindWindow(bc::kWindow) == w) {
        ++LayoutsSinceCreation;
        OnBoardWindowResized();
    }
    return true;
}

void InstallBoardPorts() {
    TheBoardPort.clear = ClearBoard;
    TheBoardPort.resetTool = ResetBoardTool;
    TheBoardPort.redraw = RedrawBoardWindow;
    TheBoardPort.focusCanvas = [] { TheBoardControls.focusCanvas(); };
    TheBoardPort.windowOpen = [] { return BoardView().windowOpen == 1; };
    TheBoardPort.canvasImage = []() -> const platform::Canvas* { return BoardView().frontCanvas; };
}
