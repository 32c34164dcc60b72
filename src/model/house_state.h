#pragma once
// The household lab's gesture state and tool settings. Data only, like the board's
// (board_state.h); the household holds one value of each while its window is open, and resetting
// it is assigning fresh values.
#include "model/grid_state.h"

// The household's values. They live for the whole program; the household window resets them.
// The drawing and the meter timer read them; the household editor reaches them through its
// context.
inline GridGestureState HouseGesture;
inline ToolSettings HouseToolSettings;

// The household editor at rest: no gesture, default settings.
inline void ResetHouseEditorState() {
    HouseGesture = GridGestureState{};
    HouseToolSettings = ToolSettings{};
}
