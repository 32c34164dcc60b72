#include "diagram/diagram_window.h"

#include "diagram/plan_drawing.h"
#include "diagram/render/symbols.h"
#include "model/board_kinds.h"
#include "model/editor_port.h"
#include "model/lab_kinds.h"
#include "model/lab_states.h"
#include "model/picture_export.h"
#include "model/scene.h"
#include "platform/dialogs.h"

namespace {

const char* const kCanvas = "电路图画板";
const char* const kDirectionLabel = "电源方向标签";
const char* const kDirectionChoice = "电源方向组合框";
const char* const kRefreshButton = "刷新电路图按钮";
const char* const kSaveButton = "保存电路图按钮";

platform::Control* DiagramControl(const char* name) {
    platform::Window* w = DiagramWindow();
    return w ? w->Find(name) : nullptr;
}

// A refused diagram leaves no picture beside its message: the last one drew a scene that is gone.
void HideBeforeRefusal() {
    if (platform::Window* w = DiagramWindow()) w->Hide();
}

// A board diagram needs the board: while it is closed the window refuses and closes.
bool RefusedForClosedBoard() {
    if (DiagramSourceMode != 2 || TheBoardPort.windowOpen()) return false;
    HideBeforeRefusal();
    platform::ShowMessage(kBoardClosedTitle, kBoardClosedMessage, platform::IconNone);
    DiagramShown = 0;
    if (platform::Window* w = DiagramWindow()) w->Close();
    return true;
}

void Regenerate() {
    DiagramShown = GenerateDiagram(DiagramSourceMode) == 0 ? 1 : 0;
}

// The controls along the bottom edge follow the window's outer size.
void LayOutControls(platform::Window& w) {
    const platform::Rect outer = w.OuterBounds();
    const int width = outer.width, height = outer.height;
    platform::Control& canvas = w.Get(kCanvas);
    canvas.SetWidth(width - 15);
    canvas.SetHeight(height - 77);
    platform::Control& refresh = w.Get(kRefreshButton);
    refresh.SetTop(height - 65);
    refresh.SetLeft(width - 179);
    platform::Control& save = w.Get(kSaveButton);
    save.SetTop(height - 65);
    save.SetLeft(width - 97);
    w.Get(kDirectionLabel).SetTop(height - 63);
    w.Get(kDirectionChoice).SetTop(height - 61);
}

}  // namespace

platform::WindowForm DiagramWindowForm() {
    platform::WindowForm f;
    f.name = DiagramWindowName;
    f.caption = "简化电路图";
    f.x = 50;
    f.y = 50;
    f.w = 447;
    f.h = 381;
    // Belongs to the main window: a click there does not bury it.
    f.options = "owned";
    f.controls = {
        // The drawing keeps its planned size; a window held to the screen scrolls over it.
        {kCanvas, platform::ControlCanvas, 4, 4, 432, 304, "", "scroll"},
        {kDirectionLabel, platform::ControlLabel, 8, 318, 80, 24, "电源正极指向："},
        {kDirectionChoice, platform::ControlComboBox, 88, 320, 56, 20, "", "list"},
        {kRefreshButton, platform::ControlButton, 268, 316, 64, 27, "刷 新"},
        {kSaveButton, platform::ControlButton, 350, 316, 64, 27, "保 存"},
    };
    return f;
}

platform::Window* DiagramWindow() {
    return platform::FindWindow(DiagramWindowName);
}

platform::Window* CreateDiagramWindow() {
    if (platform::Window* open = DiagramWindow()) return open;
    platform::Window* w = platform::CreateFormWindow(DiagramWindowForm());
    platform::Control& choice = w->Get(kDirectionChoice);
    choice.AddItem("左侧");
    choice.AddItem("右侧");
    choice.handlers.selected = OnPowerDirectionSelected;
    w->Get(kRefreshButton).handlers.click = RefreshDiagram;
    w->Get(kSaveButton).handlers.click = OnSaveDiagramClicked;
    w->handlers.created = [] { OnDiagramWindowCreated(); };
    w->handlers.resized = OnDiagramWindowResized;
    w->handlers.moved = OnDiagramWindowMoved;
    w->handlers.closing = OnDiagramWindowDestroyed;
    TheDiagramPort.canvasImage = []() -> const platform::Canvas* {
        platform::Control* canvas = DiagramControl(kCanvas);
        return canvas ? &canvas->Raster() : nullptr;
    };
    return w;
}

int OnDiagramWindowCreated() {
    LoadDiagramSymbolPictures();
    DiagramCellWidth = 96;
    DiagramCellHeight = 56;
    if (DiagramSourceMode == 1 || DiagramSourceMode == 2) SetDiagramSource(DiagramSourceMode);
    const int result = GenerateDiagram(DiagramSourceMode);
    DiagramShown = result == 0 ? 1 : 0;
    return result;
}

void SetDiagramSource(int mode) {
    platform::Window* w = DiagramWindow();
    if (mode == 1) {
        if (w) w->SetCaption("实物图生成简化电路图");
        for (const Component& part : LabScene.components) {
            if (LabKindOf(part) != kKindSource) continue;
            // Accumulators mark their positive pole the other way round from the battery and
            // the dry cells.
            if (part.setting < kSupplyAccumulatorsFirst)
                PowerDirection = part.direction != 0 ? 1 : 0;
            else
                PowerDirection = part.direction == 0 ? 1 : 0;
            break;
        }
    } else if (mode == 2) {
        if (w) w->SetCaption("手绘图生成简化电路图");
        for (const Component& part : BoardScene.components)
            if (BoardKindOf(part.kind) == BoardKind::Source)
                PowerDirection = part.glyph == 1 || part.glyph == 3 ? 0 : 1;
    }
    // Set quietly: only a choice of the user generates.
    if (platform::Control* choice = DiagramControl(kDirectionChoice))
        choice->SetSelectedIndex(PowerDirection);
}

int GenerateDiagram(int mode) {
    if (!DiagramWindow()) return 1;
    DiagramSettings settings;
    settings.powerDirection = PowerDirection;
    settings.frameExtraHeight = DiagramWindowPort.frameExtraHeight();
    settings.boardSourceIsAc = BoardSourceIsAc;
    settings.cellWidth = DiagramCellWidth;
    settings.cellHeight = DiagramCellHeight;
    DiagramPlan plan = PlanDiagram(CopyDiagramSource(mode), settings, DiagramWindowObserver);

    if (plan.result != 0) {
        if (plan.refusalMessage == kBeyondDrawingMessage) DiagramPicture = platform::Picture();
        HideBeforeRefusal();
        platform::ShowMessage(plan.refusalTitle, plan.refusalMessage, platform::IconInformation);
        // Looked up again: the window may have gone while the message was up.
        if (platform::Window* w = DiagramWindow()) w->Close();
        return 1;
    }

    platform::Window& w = *DiagramWindow();
    platform::Control& canvas = w.Get(kCanvas);
    // The last picture goes before the new raster is made, not beside it.
    DiagramPicture = platform::Picture();
    // The raster takes the screen's ratio where it stays within the largest diagram's device
    // pixels, else the highest ratio that does, and a screen of a higher ratio shows it scaled: so
    // the same diagrams are drawn on every screen. The raster never passes that size on the way
    // from the last drawing's: a lower ratio is taken before the new size, a higher one after.
    const double ratio = LargestDiagramRatio(plan.canvasWidth, plan.canvasHeight);
    const bool lower = ratio < canvas.Raster().PixelRatio();
    if (lower) canvas.SetLargestCanvasRatio(ratio);
    // The whole planned drawing is drawn, in the window, in the saved picture and in the picture
    // kept for a restored window, whatever room the screen leaves the window.
    canvas.SetCanvasExtent(plan.canvasWidth, plan.canvasHeight);
    w.SetOuterSizeOnScreen(plan.windowWidth, plan.windowHeight);
    // Laid out here and not left to the resize event, which a hidden window gets only when it
    // is shown: the drawing reads the canvas's width.
    LayOutControls(w);
    if (!lower) {
        canvas.Raster().Clear();  // the last drawing is not scaled to the new ratio: it goes
        canvas.SetLargestCanvasRatio(ratio);
    }
    DiagramCanvas = &canvas.Raster();
    DrawDiagramPlan(plan);
    DiagramPicture = canvas.Raster().ToPicture();
    w.Get(kDirectionLabel).SetText(plan.sourceLabelCaption);
    w.Show();
    // A window shown for the first time gains its frame around the client area it was given, so
    // the planned size is given again. The planned size is the outer one, as far as the screen has
    // room for it: a larger drawing is scrolled, and the buttons stay on the screen.
    const platform::Rect outer = w.OuterBounds();
    if (outer.width != plan.windowWidth || outer.height != plan.windowHeight) {
        w.SetOuterSizeOnScreen(plan.windowWidth, plan.windowHeight);
        LayOutControls(w);
    }
    return 0;
}

void RefreshDiagram() {
    if (RefusedForClosedBoard()) return;
    Regenerate();
}

void OnPowerDirectionSelected() {
    if (RefusedForClosedBoard()) return;
    if (platform::Control* choice = DiagramControl(kDirectionChoice)) {
        const int item = choice->SelectedIndex();
        if (item == 0 || item == 1) PowerDirection = item;
    }
    Regenerate();
}

void OnSaveDiagramClicked() {
    SaveCanvasPicture(4);
}

void OnDiagramWindowResized() {
    if (platform::Window* w = DiagramWindow()) LayOutControls(*w);
}

void OnDiagramWindowMoved() {
    platform::Window* w = DiagramWindow();
    if (!w) return;
    const int state = w->State();
    if (DiagramWasMinimised == 1 && state == platform::StateNormal) {
        w->Get(kCanvas).Raster().DrawPicture(DiagramPicture, 0, 0);
        DiagramWasMinimised = 0;
    } else if (state == platform::StateMinimised) {
        DiagramWasMinimised = 1;
    }
}

void OnDiagramWindowDestroyed() {
    DiagramShown = 0;
    DiagramPicture = platform::Picture();
    DiagramWasMinimised = 0;
    ThreeTerminalList.Clear();
    ReleaseDiagramSymbolPictures();
    // The canvas goes with the window; nothing may draw on it from here on.
    DiagramCanvas = nullptr;
    if (DiagramSourceMode == 1)
        TheLabPort.focusCanvas();
    else if (DiagramSourceMode == 2 && TheBoardPort.windowOpen())
        TheBoardPort.focusCanvas();
}

void OnDiagramToolbarButton(int mode) {
    // DiagramShown is 1 exactly while the window is open (a refusal closes it); the window
    // itself is asked, so that a second one is never made.
    platform::Window* w = DiagramWindow();
    if (!w) {
        DiagramSourceMode = mode;
        CreateDiagramWindow()->Show();
        return;
    }
    if (w->State() == platform::StateMinimised) w->SetState(platform::StateNormal);
    w->BringToFront();
    if (DiagramSourceMode != mode) SetDiagramSource(mode);
    DiagramSourceMode = mode;
    RefreshDiagram();
}

void RegenerateShownDiagram() {
    if (DiagramShown == 1 && DiagramWindow()) GenerateDiagram(DiagramSourceMode);
}
