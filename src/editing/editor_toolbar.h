#pragma once
// The toolbar every editor's window carries: a strip of pictures and a row of buttons and
// separators, whose clicks the platform numbers by their place in the row.
#include <span>

#include "platform/controls.h"

struct ToolbarButton {
    const char* caption;  // empty: a separator
    const char* tip;
    int picture;  // its place in the picture strip, -1 none
};

// Gives `bar` the strip of carried pictures (an empty path leaves its place empty), each
// `pictureSize` square, then the buttons in index order.
void FillEditorToolbar(platform::Control& bar, std::span<const char* const> pictures, int pictureSize,
                       std::span<const ToolbarButton> buttons);
