#pragma once
// The diagram board's gesture state and tool settings. Data only, like the lab's
// (editor_state.h); the board holds one value of each, its editor (BoardEditor()) points to them,
// and resetting one is assigning a fresh value.
#include <cstdint>
#include <string>

#include "model/grid_state.h"

// The board's values. They live for the whole program; the board window sets them up when it
// opens. The drawing reads them; the board's handlers reach them through the board's editor.
// The current tool (the tool word, a kind to place, or "染色" set by the colour bars), the
// colour of new items, the pen's width and line mode, the arrow settings and the annotation
// font's measures are the shared ToolSettings.
inline GridGestureState BoardGesture;
inline ToolSettings BoardToolSettings;

// The board editor at rest: no gesture, default settings.
inline void ResetBoardEditorState() {
    BoardGesture = GridGestureState{};
    BoardToolSettings = ToolSettings{};
}
