#pragma once
// The household lab as an editor: its context with its tool table, its tool state (the current
// tool and what shows it), its item palette, its undo, and the household window's commands.
#include <string>

#include "house/house_view.h"
#include "junctions/grid_editor.h"
#include "platform/controls.h"
#include "platform/hook.h"
#include "platform/list.h"
#include "platform/canvas/picture.h"

// The household window's controls that its tools act on; the window fills them when it is
// created and empties them when it closes.
extern EditorControls TheHouseControls;

// The household's editor. Its tool rows are in the order the mouse-move dispatch serves gestures.
EditorContext& HouseEditor();
// The household editor at rest: no gesture, default tool settings.
void ResetHouseEditorState();
// The household's view record, which its context holds (its gesture record is GridGestureOf it).
HouseViewRecord& HouseViewOf(EditorContext& editor);

// The current tool as the household names it: "" select, "导线", "删除元素", "染色", "注释",
// "箭头", "画笔", "测电笔", or, while placing, the kind of item placed.
std::string HouseToolText();

// --- Tool state (house_tool_choice.cpp). ---
// Makes `id` the tool (with `kind` the kind to place) and shows it, as every tool choice of the
// grid editors does (ChooseGridTool): the side panel's page, the canvas's pointer, the pointer
// over the page's colour bar and the hint box, each as the tool's row says. The checked buttons
// are left to the caller.
void ChooseHouseTool(ToolId id, const std::string& kind = "");
// The select tool, with its radio checked and every item button unchecked. Answers the number of
// item buttons.
int ResetHouseTool();
// The text typed in 家电注释编辑框 becomes an annotation (nothing while the box is hidden; an
// all-blank text is dropped), then the box is emptied.
void CommitHouseAnnotation();
void PushHouseUndoSnapshot();
// Gives every item button the face and the check of the palette entry it shows; answers their number.
int RefreshHouseComponentButtons();

void OnHouseSelectToolClicked();
void OnHouseDeleteToolClicked();
void OnHouseWireRadioClicked();
void OnHouseWireLabelPressed();
// Item button `tag` (1-based from the top) clicked.
void OnHouseToolButtonClicked(int tag);
// The scroll label turns the palette's pages.
void OnHousePaletteScrollPressed();
// The palette shows its entries from `scroll` + 1 on, its scroll label pointing up on the last page.
void ShowHousePaletteFrom(int scroll);

// --- The item palette. ---
// A button of the palette, by the names of its window and control.
struct HouseButtonRef {
    std::string window, control;
    bool operator==(const HouseButtonRef&) const = default;
};

// What the household window keeps of its controls between events, reached from the household's
// editor.
struct HouseWindowRecord {
    // The pointer 家电前画板 shows, as the tools set it: a standard pointer's number or one of
    // the carried pointers of CanvasPointer. Tools that depend on the pointer shown (the double
    // click of the select tool, the test pen's grip) read this rather than the pointer's picture.
    int canvasPointer = 0;
    // The palette: its words and faces, copied from the carried tables each time the window
    // opens and released when it closes; entries scrolled past (0, or the count less the
    // buttons at its end); its buttons in the order of their tags 1, 2, …: 家电父按钮 and its
    // copies; 1 while the scroll label 家电上下标签 shows the up arrow (the palette at its end).
    TextList toolNames;
    List<platform::Picture> toolPictures;
    int toolScroll = 0;
    List<HouseButtonRef> pressedButtons;
    int scrollPictureUp = 0;
    // 1 while the window is not minimised; written only by the moved handler.
    int windowRestored = 0;
};
// The household window's record.
HouseWindowRecord& HouseWindowState();
// The palette's entries in their order: the item kinds of the kind table by their palette places,
// then "注释", "箭头", "画笔"; and their faces, carried 71 x 23 pictures, in the same order (the
// kinds' faces from the table, then those of the three drawing tools).
struct HouseSharedPaletteTool {
    ToolId tool;
    const char* face;
};
inline constexpr HouseSharedPaletteTool kHouseSharedPaletteTools[3] = {
    {ToolId::Annotate, "house/window/item-12-annotation.svg"},
    {ToolId::Arrow, "house/window/item-13-arrow.svg"},
    {ToolId::Pen, "house/window/item-14-pen.svg"},
};
TextList HouseToolBoxFaces();
TextList HouseToolBoxEntries();
// The number of palette entries, once the window has set them up.
int HouseToolCount();

// --- Clearing (house_reset.cpp). ---
// Empties the household: its lists, serials, selection, the analysis results, the gestures in
// progress, the property panel and the hint box; shows the item page and redraws. The tool,
// the undo history and the display switches stay.
void ClearHouse();
