#include "shell/startup.h"

#include <cstdio>
#include <string>

#include "analysis/lab_analysis.h"
#include "board/board_editor.h"
#include "board/board_shell_port.h"
#include "board/board_tools.h"
#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "diagram/diagram_window.h"
#include "diagram/render/first_diagram.h"
#include "drawing/labels.h"
#include "editing/unsaved_work.h"
#include "house/house_glyphs.h"
#include "house/house_terminals.h"
#include "house/house_window.h"
#include "junctions/board_geometry.h"
#include "junctions/glyph_table.h"
#include "labedit/control_wiring.h"
#include "labedit/lab_editor.h"
#include "labedit/tool_box.h"
#include "labview/animation.h"
#include "labview/lab_controls.h"
#include "labview/lab_port.h"
#include "labview/pictures.h"
#include "model/ascii_path.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/files.h"
#include "model/scene.h"
#include "model/seal.h"
#include "model/undo.h"
#include "platform/app.h"
#include "platform/canvas/picture.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "shell/arrow_settings.h"
#include "shell/display_menus.h"
#include "shell/help.h"
#include "shell/house_glue.h"
#include "shell/lab_menus.h"
#include "shell/lab_pictures.h"
#include "shell/lab_window.h"
#include "shell/layout.h"
#include "shell/panel_locks.h"
#include "shell/parameter_dialog.h"
#include "shell/preferences.h"
#include "shell/property_panel.h"
#include "shell/shell_port.h"
#include "shell/shell_state.h"

const char* const LabPointerPictures[3] = {"lab/cursor-brush.svg", "lab/cursor-eyedropper.svg",
                                           "lab/cursor-eraser.svg"};

namespace {

void SetText(const std::string& name, const std::string& text) {
    if (platform::Control* c = LabControl(name)) c->SetText(text);
}

void SetTwinsText(const std::string& stem, const std::string& text) {
    ForLabTwins(stem, [&](platform::Control& c) { c.SetText(text); });
}

void SetTwinsSelected(const std::string& stem, int index) {
    ForLabTwins(stem, [&](platform::Control& c) { c.SetSelectedIndex(index); });
}

// A font size as the size labels show it: "9", or "10.5" for a fractional size.
std::string SizeText(double size) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.13g", size);
    return buf;
}

// The three carried pointers' hot spots, in the order of their pictures.
struct CarriedPointer {
    int pointer;
    int hotX, hotY;
};
const CarriedPointer kPointers[] = {
    {PointerBrush, 11, 26},
    {PointerEyedropper, 9, 24},
    {PointerEraser, 6, 13},
};

void SetPointer(const std::string& control, int pointer) {
    platform::Control* c = LabControl(control);
    if (!c) return;
    for (const CarriedPointer& p : kPointers)
        if (p.pointer == pointer) {
            static platform::Picture pictures[3];
            const int k = static_cast<int>(&p - kPointers);
            if (pictures[k].IsEmpty())
                pictures[k] = platform::LoadCarriedPicture(LabPointerPictures[k], LabPointerPictureSize,
                                                           LabPointerPictureSize);
            c->SetCursorPicture(pictures[k], p.hotX, p.hotY);
            return;
        }
    c->SetCursor(pointer);
}

void SetScrollPicture(int up) {
    LabScrollPictureUp = up ? 1 : 0;
    const int k = up ? 2 : 1;
    if (platform::Control* c = LabControl(lab_controls::kScrollButton))
        if (ToolScrollPictures.IsValidIndex(k)) c->SetPicture(ToolScrollPictures[k]);
}

void OpenCommandLineLab(const std::string& path, Scene& scratch) {
    SplitPath(path, LabLastFolder, LabLastFile);
    if (platform::Window* w = LabWindow()) w->SetState(platform::StateMaximised);
    AdoptScene(Editor::Lab, scratch);
    AnalyseCircuit();
    ResetLabTool();
}

void OpenCommandLineBoard(const std::string& path, Scene& scratch) {
    SplitPath(path, BoardLastFolder, BoardLastFile);
    if (platform::Window* w = LabWindow()) w->SetState(platform::StateMaximised);
    AdoptScene(Editor::Board, scratch);
    LabShellPort.openBoardWindow();
    TheBoardPort.redraw();
    BringToFrontAtSecondTick(board_controls::kWindow);
    TheBoardPort.resetTool();
    LabShellPort.startBoardHistory();
}

void OpenCommandLineHouse(const std::string& path, Scene& scratch) {
    SplitPath(path, HouseLastFolder, HouseLastFile);
    // The household window takes the foreground; the main window stays minimised behind it.
    AdoptScene(Editor::House, scratch);
    const bool opened = LabShellPort.openHouseWindow();
    BringToFrontAtSecondTick(house_controls::kWindow);
    TheHousePort.analyse();
    TheHousePort.resetTool();
    LabShellPort.startHouseHistory();
    // Without a household window to show, a minimised main window would leave nothing on screen.
    if (!opened)
        if (platform::Window* w = LabWindow()) w->SetState(platform::StateMaximised);
}

}  // namespace

void EndProgram(int code) {
    if (LabProgramEndForTests)
        LabProgramEndForTests(code);
    else
        platform::QuitApplication(code);
}

void StartGdiPlus() {
    GdiPlusToken = 0;
}

void ShutdownGdiPlus() {
    GdiPlusToken = 0;
}

void OnLabWindowDestroyed() {
    // The canvases go with the window; nothing may draw on them from here on.
    LabBackCanvas = nullptr;
    LabFrontCanvas = nullptr;
    ShutdownGdiPlus();
    EndProgram(0);
}

void InitAnnotationFont() {
    platform::Control* prompt = LabControl(lab_controls::kPromptBox);
    platform::Control* box = LabControl(lab_controls::kAnnotationBox);
    if (!prompt || !box) return;
    const std::string face = prompt->Font().face;
    platform::CanvasFont boxFont = box->Font();
    boxFont.face = face;
    box->SetFont(boxFont);
    LabelFont.face = face;
    LabelFont.bold = LabelFont.italic = LabelFont.strikeOut = LabelFont.underline = 0;
    SetTwinsText(lab_controls::kFontNameLabel, face);
    // Every family as the system reports it, listed when a list is first opened.
    ForLabTwins(lab_controls::kFontList,
                [&](platform::Control& c) { c.SetItemsWhenFirstUsed(platform::FontFamilies, face); });
    SetTwinsText(lab_controls::kFontSizeLabel, SizeText(boxFont.size));
    // The box's margin and line height in its font, measured on the canvas it floats over.
    if (platform::Control* canvas = LabControl(lab_controls::kFrontCanvas)) {
        platform::Canvas& raster = canvas->Raster();
        raster.SetFont(boxFont);
        LabToolSettings.annotationCharWidth = raster.TextWidth("aaa");
        LabToolSettings.annotationLineHeight = raster.TextHeight("f");
    }
}

void InitLineDefaults() {
    LabToolSettings.penWidth = 3;
    SetTwinsText(lab_controls::kLineWidthLabel, "3");
    SetTwinsSelected(lab_controls::kLineWidthList, 2);
    SetTwinsSelected(lab_controls::kLineModeList, 0);
    LabToolSettings.lineMode = "自由曲线";
    SetTwinsText(lab_controls::kLineModeLabel, "自由曲线");
}

void InstallShellPorts() {
    // The board window: button 8, the ".aip" start-up and the redraws the main window asks for.
    // A port a caller has set already is left to it.
    if (!LabShellPort.openBoardWindow) LabShellPort.openBoardWindow = OpenBoardWindow;
    if (!LabShellPort.pushBoardUndoSnapshot) LabShellPort.pushBoardUndoSnapshot = PushBoardUndoSnapshot;
    if (!LabShellPort.startBoardHistory)
        LabShellPort.startBoardHistory = [] { StartHistoryHere(BoardEditor()); };
    if (!TheBoardPort.redraw) InstallBoardPorts();
    BoardShellPortOf(BoardEditor()).openHelp = OpenHelp;
    BoardShellPortOf(BoardEditor()).openParameterDialog = OpenParameterDialogFor;
    BoardShellPortOf(BoardEditor()).labWindowLastState = [] { return MainWindowLastPosition; };
    BoardShellPortOf(BoardEditor()).frameExtraWidth = [] { return FrameExtraWidth; };
    BoardShellPortOf(BoardEditor()).frameExtraHeight = [] { return FrameExtraHeight; };
    DiagramWindowPort.frameExtraHeight = [] { return FrameExtraHeight; };
    InstallLabViewPort();
    InstallLabInstruments();
    InstallLabAnalysisPort();
    InstallLabEditPort();
    InstallHouseWindowGlue();
    ConnectLabControls(lab_controls::kWindow);

    EditorControls& p = TheLabControls;
    p.setPanelPage = ShowLabPanelPage;
    p.setScrollPicture = SetScrollPicture;
    p.setPointer = SetPointer;
    p.placingHint = [] { return PlacingHint; };
    p.drawArrowPreviews = [] { DrawArrowPreviews(false); };
    p.setClockDisplay = [](int shown) { SetLabSwitch(DisplaySwitch::Clock, shown); };
    p.setBurntLampLook = [](int unchanged) { SetLabSwitch(DisplaySwitch::BurntLamp, unchanged); };
    p.updatePanelLocks = [] { LabShellPort.updatePanelLocks(); };
    LabShellPort.updatePanelLocks = UpdateLabPanelLocks;
    TheLabPort.showComponentProperties = ShowComponentProperties;
    TheLabPort.clearPropertyPanel = ClearLabPropertyPanel;
    p.openParameterDialog = OpenParameterDialogFor;

    LabViewPort.placingHint = [] { return PlacingHint; };
    LabViewPort.writePreference = WritePreference;
    LabViewPort.setMenuCheck = SetLabMenuCheck;
    LabViewPort.promptText = [] {
        platform::Control* c = LabControl(lab_controls::kPromptBox);
        return c ? c->Text() : std::string();
    };
    LabViewPort.setPromptText = [](const std::string& text) { SetText(lab_controls::kPromptBox, text); };
    LabViewPort.setPromptSign = [](bool shown) {
        if (platform::Control* c = LabControl(lab_controls::kPromptSign)) c->SetVisible(shown);
    };

    LabViewPort.setCanvasExtent = [](int width, int height) {
        if (platform::Control* c = LabControl(lab_controls::kFrontCanvas)) c->SetCanvasExtent(width, height);
    };
    LabViewPort.shownCanvasArea = [] {
        platform::Control* c = LabControl(lab_controls::kFrontCanvas);
        return c ? c->ShownCanvasArea() : platform::Rect{};
    };

    platform::Control* back = LabControl(lab_controls::kBackCanvas);
    platform::Control* front = LabControl(lab_controls::kFrontCanvas);
    LabBackCanvas = back ? &back->Raster() : nullptr;
    LabFrontCanvas = front ? &front->Raster() : nullptr;

    TheFilePort.password = [] { return ReadPreference("WJMM", DefaultFilePassword); };
}

void OpenCommandLineFile(const TextList& arguments) {
    platform::Window* w = LabWindow();
    const std::string arg = arguments.IsEmpty() ? std::string() : arguments[1];
    // Endings of any case: a file copied from a system that writes names in capitals is the same file.
    const std::string ending = text::ToLower(arg.size() >= 3 ? arg.substr(arg.size() - 3) : arg);
    Editor mode;
    if (ending == "aie")
        mode = Editor::Lab;
    else if (ending == "aip")
        mode = Editor::Board;
    else if (ending == "aij")
        mode = Editor::House;
    else {
        if (w) w->SetState(platform::StateMaximised);
        return;
    }
    // The file is read whole before anything changes; one that cannot be read or deciphered is
    // refused with a message and not remembered, so no later save overwrites it with nothing.
    Scene scratch;
    SceneLimit limit = SceneLimit::None;
    // Its junctions are checked against the posts of the board's and the household's parts.
    const LoadStatus status =
        LoadExperimentFile(arg, mode, scratch, &limit, PostPort{BoardPostAt, HousePostAt});
    if (status != LoadStatus::Loaded && status != LoadStatus::LoadedPartly) {
        ShowLoadFailure(status, mode, limit);
        if (w) w->SetState(platform::StateMaximised);
        return;
    }
    // The window's set-up, the reading and the analysis each ask for a redraw: the window draws
    // the file once, at the size it takes, at its first paint.
    switch (mode) {
        case Editor::Lab:
            OpenCommandLineLab(arg, scratch);
            break;
        case Editor::Board:
            OpenCommandLineBoard(arg, scratch);
            break;
        case Editor::House:
            OpenCommandLineHouse(arg, scratch);
            break;
    }
    if (status == LoadStatus::LoadedPartly) ShowPartialLoad();
}

namespace {

// How long after start-up the first diagram's fonts, rules and symbols are read ahead: well after
// the window is up and usable, and long before a user asks for a diagram.
constexpr int kDiagramReadAheadMs = 1500;

// Once a session, off the start-up: the first diagram a user asks for is then as quick as a later one.
void StartDiagramReadAhead() {
    static platform::Timer* timer = nullptr;
    if (timer) return;
    timer = new platform::Timer(kDiagramReadAheadMs, [] {
        timer->Stop();
        PrepareFirstDiagram();
    });
    timer->Start();
}

}  // namespace

void OnLabWindowCreated() {
    platform::Window* w = LabWindow();
    if (!w) return;
    InstallShellPorts();
    // The symbol tables check as they are built that every kind has its symbol: a kind added
    // without one stops the start with its name rather than anything later.
    BoardGlyphTable();
    HouseGlyphTable();
    BuildLabMenus();

    const platform::Rect client = w->ClientBounds();
    FrameExtraHeight = 621 - client.height;
    FrameExtraWidth = 842 - client.width;
    // The window manager learns the layout's minimum as well; without it a frame dragged smaller
    // hides the panel and the prompt box until the program itself next resizes the window.
    w->SetMinimumClientSize(LabMinimumOuterWidth - LabDesignFrameWidth,
                            LabMinimumOuterHeight - LabDesignFrameHeight);

    w->SetState(platform::StateMinimised);
    MainWindowRestored = 0;
    w->SetCaption("Quorvane V7.1");

    DecidePreferenceStore(platform::ProgramFolder());

    if (platform::Control* bar = LabControl(lab_controls::kToolbar))
        if (bar->ToolButtonCount() == 12) bar->InsertToolButton(12, "退出", "退出实验室", 2);

    InitAnnotationFont();
    InitLineDefaults();

    ShowLabPanelPage(0);

    const MainPreferences prefs = ReadMainPreferences();
    SetTwinsText(lab_controls::kArrowHeadBox, std::to_string(LabToolSettings.arrowHeadLength));
    SetTwinsText(lab_controls::kArrowShaftBox, std::to_string(LabToolSettings.arrowShaftWidth));
    ApplyMainPreferences(prefs);

    LabToolSettings.colour = 0;
    if (platform::Control* swatch = LabControl(lab_controls::kWireSwatch))
        swatch->SetBackColour(LabToolSettings.colour);

    for (const char* size : {lab_controls::kSmall, lab_controls::kLarge})
        SetPointer(lab_controls::kComponentColourBar + std::string(size), PointerBrush);
    SetPointer(lab_controls::kFrontCanvas, PointerCross);

    if (platform::Control* prompt = LabControl(lab_controls::kPromptBox))
        prompt->SetBackColour(platform::DefaultBackgroundColour());
    PlacingHint = PlacingHintText;
    SetText(lab_controls::kPromptBox, PlacingHint);

    LoadLabPictures();
    StartGdiPlus();
    OpenCommandLineFile(LabCommandLineForTests ? *LabCommandLineForTests : platform::CommandLineArguments());
    // The lab as started (empty, or the file named on the command line) is where its history
    // begins and the work kept.
    StartHistoryHere(LabEditor());
    StartAnimationTimer();
    StartDiagramReadAhead();
}
