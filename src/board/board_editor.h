#pragma once
// The diagram board as an editor: its context with its tool table, its view record, and the
// controls its tools act on.
#include "board/board_view.h"
#include "junctions/grid_editor.h"

// The board window's controls that the board's tools act on; the window fills them when it is
// created. There is one board window, so there is one of these.
extern EditorControls TheBoardControls;

// The board's editor. Its tool rows are in the order the mouse move and the release serve
// gestures: the wire in progress, the pen stroke, the select tool's grabs and pan, the arrow;
// then the tools whose gestures end with their press.
EditorContext& BoardEditor();
// The board editor at rest: no gesture, default tool settings.
void ResetBoardEditorState();

// The board's view record, which its context holds (its gesture record is GridGestureOf it).
BoardViewRecord& BoardViewOf(EditorContext& editor);

// The colour bar of a pair ("元件", "注释", "箭头", "画笔") on the board's tab pages.
std::string BoardColourBarName(const std::string& bar);
