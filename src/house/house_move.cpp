// The mouse over the household canvas: the hint box kept in step with the editor, then at most
// one gesture carried on, in the order of the tool table: the wire's rubber band, the pen stroke,
// a drag of the select tool, the new arrow, the test pen's lamp.
#include <cstdlib>
#include <string>

#include "editing/item_drag.h"
#include "house/analysis/house_analysis.h"
#include "house/house_attach.h"
#include "house/house_editor.h"
#include "house/house_finding.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "model/scene.h"
#include "platform/picture.h"

namespace {

constexpr char kLargePen[] = "大电笔图片框";
constexpr char kRightGrip[] = "对电笔图片框";
constexpr char kWrongGrip[] = "错电笔图片框";

// The text the hint box should show now; nothing when the box keeps what it has.
bool ChosenHint(EditorContext& editor, std::string& text) {
    const CanvasTool* row = nullptr;
    if (HouseGestureOf(editor).wiring == 1) {
        row = editor.Row(ToolId::Wire);
    } else if (!HouseMessage.empty()) {
        text = HouseMessage;
        return true;
    } else {
        switch (editor.settings->tool) {
            case ToolId::Select:
            case ToolId::Delete:
            case ToolId::Annotate:
            case ToolId::Arrow:
            case ToolId::Pen:
                row = editor.CurrentTool();
                break;
            case ToolId::Wire:
            case ToolId::Colour:
            case ToolId::Eyedropper:
            case ToolId::TestPen:
            case ToolId::Place:
                return false;
        }
    }
    if (!row || !row->prompt) return false;
    text = row->prompt(editor);
    return true;
}

// Written only when the text changes: the box is rich text, and rewriting it on every move
// would flicker and reset its scrolling.
void KeepHintInStep(EditorContext& editor) {
    std::string text;
    if (!ChosenHint(editor, text)) return;
    const platform::Control* box = HouseControl(house_controls::kHintBox);
    if (box && box->Text() == text) return;
    editor.controls->setPrompt(text);
}

}  // namespace

void OnHouseCanvasMouseMoved(int x, int y, int keys) {
    EditorContext& editor = HouseEditor();
    KeepHintInStep(editor);
    DispatchGesture(editor, &CanvasTool::move, {x, y, keys, 0});
}

bool MoveHouseSelectGesture(EditorContext& editor, const CanvasEvent& e) {
    HouseGestureState& g = HouseGestureOf(editor);
    if (!editor.ToolIs(ToolId::Select) || g.leftButtonDown != 1) return false;
    // No threshold: the first move, even one back at the press point, starts the drag.
    const Point d{e.x - g.arrowStart.x, e.y - g.arrowStart.y};
    const Point origin = editor.origin();
    if (g.dragDrawingIndex > 0) {
        g.drawingDragging = 1;
        MoveDrawnItem(editor, e.x, e.y);
    } else if (g.dragArrowIndex > 0 || g.dragAnnotationIndex > 0) {
        // The shared drag moves the stored arrow or annotation; the drawing shows it at the same
        // canvas place.
        (g.dragArrowIndex > 0 ? g.arrowDragging : g.annotationDragging) = 1;
        g.dragPosition = {origin.x + g.dragOrigin.x + d.x, origin.y + g.dragOrigin.y + d.y};
        MoveDrawnItem(editor, e.x, e.y);
    } else if (g.grabbedComponent > 0) {
        g.componentDragging = 1;
        if (g.dragDetached == 0) {
            ConnectionLists lists = HouseConnectionLists();
            DetachHouseComponent(lists, g.grabbedComponent);
            g.dragDetached = 1;
        }
        g.dragPosition = {g.dragOrigin.x + d.x, g.dragOrigin.y + d.y};
        editor.redraw();
    } else {
        // Nothing grabbed: the whole drawing follows the pointer; nothing stored moves yet.
        g.sceneDragging = 1;
        g.sceneOffsetX = d.x;
        g.sceneOffsetY = d.y;
        editor.redraw();
    }
    return true;
}

bool MoveHouseWireInProgress(EditorContext& editor, const CanvasEvent& e) {
    HouseGestureState& g = HouseGestureOf(editor);
    if (g.wiring != 1) return false;
    editor.redraw();  // takes the previous band away
    const Point origin = editor.origin();
    const Point q{origin.x + 30 * g.wireStart.x, origin.y + 30 * g.wireStart.y};
    Point p{e.x, e.y};
    // The band runs along the axis the pointer has moved further on; equal moves go across.
    if (!g.wireDraft.path.IsEmpty() && p.x != q.x && p.y != q.y) {
        if (std::llabs(int64_t{p.x} - q.x) < std::llabs(int64_t{p.y} - q.y))
            p.x = q.x;
        else
            p.y = q.y;
    }
    // On the visible canvas only, so that the next redraw removes it.
    if (HouseFrontCanvas) {
        HouseFrontCanvas->SetPen(platform::PenSolid, 2, g.wireDraft.colour);
        HouseFrontCanvas->Line(q.x, q.y, p.x, p.y);
    }
    return true;
}

bool MoveHouseTestPen(EditorContext& editor, const CanvasEvent& e) {
    if (!editor.ToolIs(ToolId::TestPen)) return false;
    if (platform::Control* large = HouseControl(kLargePen); large && !large->Visible()) {
        large->SetVisible(true);
        for (const char* grip : {kRightGrip, kWrongGrip})
            if (platform::Control* c = HouseControl(grip)) c->SetVisible(false);
    }
    // Held wrongly the pen never lights; with no live net the lamp keeps its state.
    const int pointer = HouseWindowState().canvasPointer;
    if (pointer != TestPenOffCursor && pointer != TestPenLitCursor) return true;
    if (HouseLiveSet.wires.IsEmpty() && HouseLiveSet.terminals.IsEmpty()) return true;
    const bool live = IsHousePointLive(e.x, e.y) == 1;
    if (live && pointer == TestPenOffCursor)
        ShowHouseTestPen(TestPenLitCursor);
    else if (!live && pointer == TestPenLitCursor)
        ShowHouseTestPen(TestPenOffCursor);
    return true;
}
