#include "shell/startup.h"

#include <cstdio>
#include <string>

#include "analysis/lab_analysis.h"
#include "diagram/diagram_window.h"
#include "labedit/control_port.h"
#include "labedit/control_wiring.h"
#include "model/editor_state.h"
#include "labedit/tool_box.h"
#include "labview/animation.h"
#include "labview/lab_port.h"
#include "labview/lab_view_state.h"
#include "labview/pictures.h"
#include "model/ascii_path.h"
#include "model/editor_port.h"
#include "model/files.h"
#include "model/scene.h"
#include "model/seal.h"
#include "model/undo.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "shell/lab_pictures.h"
#include "shell/lab_window.h"
#include "shell/layout.h"
#include "shell/preferences.h"
#include "shell/shell_port.h"
#include "shell/shell_state.h"

namespace {

void SetText(const std::string& name, const std::string& text) {
    if (platform::Control* c = LabControl(name)) c->SetText(text);
}

void SetSelected(const std::string& name, int index) {
    if (platform::Control* c = LabControl(name)) c->SetSelectedIndex(index);
}

// A font size as the size labels show it: "9", or "10.5" for a fractional size.
std::string SizeText(double size) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.13g", size);
    return buf;
}

// The three pointers the program carries, 32 x 32, with their hot spots.
struct CarriedPointer {
    int pointer;
    const char* path;
    int hotX, hotY;
};
const CarriedPointer kPointers[] = {
    {PointerBrush, "lab/cursor-brush.svg", 11, 26},
    {PointerEyedropper, "lab/cursor-eyedropper.svg", 9, 24},
    {PointerEraser, "lab/cursor-eraser.svg", 6, 13},
};

void SetPointer(const std::string& control, int pointer) {
    platform::Control* c = LabControl(control);
    if (!c) return;
    for (const CarriedPointer& p : kPointers)
        if (p.pointer == pointer) {
            static platform::Picture pictures[3];
            const int k = static_cast<int>(&p - kPointers);
            if (pictures[k].IsEmpty()) pictures[k] = platform::LoadCarriedPicture(p.path, 32, 32);
            c->SetCursorPicture(pictures[k], p.hotX, p.hotY);
            return;
        }
    c->SetCursor(pointer);
}

void SetScrollPicture(int up) {
    LabScrollPictureUp = up ? 1 : 0;
    const int k = up ? 2 : 1;
    if (platform::Control* c = LabControl("实物上下标签"))
        if (ToolScrollPictures.IsValidIndex(k)) c->SetPicture(ToolScrollPictures[k]);
}

void OpenCommandLineLab(const std::string& path, Scene& scratch) {
    SplitPath(path, LabLastFolder, LabLastFile);
    if (platform::Window* w = LabWindow()) w->SetState(platform::StateMaximised);
    AdoptScene(1, scratch);
    AnalyseCircuit();
    ResetLabTool();
    PushLabUndoSnapshot();
}

void OpenCommandLineBoard(const std::string& path, Scene& scratch) {
    SplitPath(path, BoardLastFolder, BoardLastFile);
    if (platform::Window* w = LabWindow()) w->SetState(platform::StateMaximised);
    AdoptScene(2, scratch);
    LabShellPort.openBoardWindow();
    TheBoardPort.redraw();
    BringBoardToFront = 1;
    TheBoardPort.resetTool();
    LabShellPort.pushBoardUndoSnapshot();
}

void OpenCommandLineHouse(const std::string& path, Scene& scratch) {
    SplitPath(path, HouseLastFolder, HouseLastFile);
    // The household window takes the foreground; the main window stays minimised behind it.
    AdoptScene(3, scratch);
    const bool opened = LabShellPort.openHouseWindow();
    BringHouseToFront = 1;
    TheHousePort.analyse();
    TheHousePort.resetTool();
    LabShellPort.pushHouseUndoSnapshot();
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

void OnLabToolbarButton(int index) {
    if (index == 12) {
        LabAnnotationEditing = 0;
        CommitLabAnnotation();
        EndProgram(0);
        return;
    }
    LabShellPort.labToolbarButton(index);
}

void FillFontLists() {
    const TextList families = platform::FontFamilies();
    for (const char* list : {"实物字体名列表框小", "实物字体名列表框大"})
        if (platform::Control* c = LabControl(list))
            for (const std::string& face : families) c->AddItem(face);
}

void InitAnnotationFont() {
    platform::Control* prompt = LabControl("实物提示超级编辑框");
    platform::Control* box = LabControl("实物注释编辑框");
    if (!prompt || !box) return;
    const std::string face = prompt->Font().face;
    platform::CanvasFont boxFont = box->Font();
    boxFont.face = face;
    box->SetFont(boxFont);
    LabelFont.face = face;
    LabelFont.bold = LabelFont.italic = LabelFont.strikeOut = LabelFont.underline = 0;
    SetText("实物字体名标签小", face);
    SetText("实物字体名标签大", face);
    int current = -1;
    if (platform::Control* list = LabControl("实物字体名列表框小"))
        for (int i = 0; i < list->ItemCount(); ++i)
            if (list->ItemText(i) == face) current = i;
    SetSelected("实物字体名列表框小", current);
    SetSelected("实物字体名列表框大", current);
    SetText("实物字体大小标签小", SizeText(boxFont.size));
    SetText("实物字体大小标签大", SizeText(boxFont.size));
    // The box's margin and line height in its font, measured on the canvas it floats over.
    if (platform::Control* canvas = LabControl("实物前画板")) {
        platform::Canvas& raster = canvas->Raster();
        raster.SetFont(boxFont);
        LabAnnotationCharWidth = raster.TextWidth("aaa");
        LabAnnotationLineHeight = raster.TextHeight("f");
    }
}

void InitLineDefaults() {
    LabPenWidth = 3;
    SetText("实物线粗细标签大", "3");
    SetText("实物线粗细标签小", "3");
    SetSelected("实物线粗细列表框大", 2);
    SetSelected("实物线粗细列表框小", 2);
    SetSelected("实物线画法列表框大", 0);
    SetSelected("实物线画法列表框小", 0);
    LabLineMode = "自由曲线";
    SetText("实物线画法标签大", "自由曲线");
    SetText("实物线画法标签小", "自由曲线");
}

void InstallShellPorts() {
    InstallLabViewPort();
    InstallLabInstruments();
    InstallLabAnalysisPort();
    InstallLabEditPort();
    ConnectLabControls("LabWindow");

    EditorControls& p = TheLabControls;
    p.setPanelPage = ShowLabPanelPage;
    p.setScrollPicture = SetScrollPicture;
    p.setPointer = SetPointer;
    p.placingHint = [] { return PlacingHint; };
    p.drawArrowPreviews = [] { LabShellPort.drawArrowPreviews(); };
    p.updatePanelLocks = [] { LabShellPort.updatePanelLocks(); };

    LabViewPort.placingHint = [] { return PlacingHint; };
    LabViewPort.writePreference = WritePreference;
    LabViewPort.setMenuCheck = SetLabMenuCheck;
    LabViewPort.promptText = [] {
        platform::Control* c = LabControl("实物提示超级编辑框");
        return c ? c->Text() : std::string();
    };
    LabViewPort.setPromptText = [](const std::string& text) { SetText("实物提示超级编辑框", text); };
    LabViewPort.setPromptSign = [](bool shown) {
        if (platform::Control* c = LabControl("提示状态标签")) c->SetVisible(shown);
    };

    platform::Control* back = LabControl("实物后画板");
    platform::Control* front = LabControl("实物前画板");
    LabBackCanvas = back ? &back->Raster() : nullptr;
    LabFrontCanvas = front ? &front->Raster() : nullptr;

    TheFilePort.password = [] { return ReadPreference("WJMM", DefaultFilePassword); };

    // The diagram button; the toolbar's other buttons are not wired yet.
    LabShellPort.labToolbarButton = [](int index) {
        if (index == 7) OnDiagramToolbarButton(1);
    };
}

void OpenCommandLineFile(const TextList& arguments) {
    platform::Window* w = LabWindow();
    const std::string arg = arguments.IsEmpty() ? std::string() : arguments[1];
    const std::string ending = arg.size() >= 3 ? arg.substr(arg.size() - 3) : arg;
    const int mode = ending == "aie" ? 1 : ending == "aip" ? 2 : ending == "aij" ? 3 : 0;
    if (mode == 0) {
        if (w) w->SetState(platform::StateMaximised);
        return;
    }
    // The file is read whole before anything changes; one that cannot be read or deciphered is
    // refused with a message and not remembered, so no later save overwrites it with nothing.
    Scene scratch;
    const LoadStatus status = LoadExperimentFile(arg, mode, scratch);
    if (status == LoadStatus::Unreadable || status == LoadStatus::Damaged) {
        ShowLoadFailure(status, mode);
        if (w) w->SetState(platform::StateMaximised);
        return;
    }
    if (mode == 1)
        OpenCommandLineLab(arg, scratch);
    else if (mode == 2)
        OpenCommandLineBoard(arg, scratch);
    else
        OpenCommandLineHouse(arg, scratch);
    if (status == LoadStatus::LoadedPartly) ShowPartialLoad();
}

void OnLabWindowCreated() {
    platform::Window* w = LabWindow();
    if (!w) return;
    InstallShellPorts();
    LabShellPort.buildMenus();

    const platform::Rect client = w->ClientBounds();
    FrameExtraHeight = 621 - client.height;
    FrameExtraWidth = 842 - client.width;

    w->SetState(platform::StateMinimised);
    MainWindowRestored = 0;
    w->SetCaption("Quorvane V7.1");

    DecidePreferenceStore(platform::ProgramFolder());

    if (platform::Control* bar = LabControl("实物工具条"))
        if (bar->ToolButtonCount() == 12) bar->InsertToolButton(12, "退出", "退出实验室", 2);

    FillFontLists();
    InitAnnotationFont();
    InitLineDefaults();

    ShowLabPanelPage(0);

    const MainPreferences prefs = ReadMainPreferences();
    SetText("实物箭刃编辑框小", std::to_string(ArrowHeadLength));
    SetText("实物箭刃编辑框大", std::to_string(ArrowHeadLength));
    SetText("实物箭柄编辑框小", std::to_string(ArrowShaftWidth));
    SetText("实物箭柄编辑框大", std::to_string(ArrowShaftWidth));
    ApplyMainPreferences(prefs);

    CurrentColour = 0;
    if (platform::Control* swatch = LabControl("实物导线标签")) swatch->SetBackColour(CurrentColour);

    SetPointer("实物元件彩条框小", PointerBrush);
    SetPointer("实物元件彩条框大", PointerBrush);
    SetPointer("实物前画板", PointerCross);

    if (platform::Control* prompt = LabControl("实物提示超级编辑框"))
        prompt->SetBackColour(platform::DefaultBackgroundColour());
    PlacingHint = PlacingHintText;
    SetText("实物提示超级编辑框", PlacingHint);

    LoadLabPictures();
    StartGdiPlus();
    OpenCommandLineFile(LabCommandLineForTests ? *LabCommandLineForTests : platform::CommandLineArguments());
    StartAnimationTimer();
}
