#include "editing/editor_toolbar.h"

#include <vector>

#include "platform/canvas/picture.h"

void FillEditorToolbar(platform::Control& bar, std::span<const char* const> pictures, int pictureSize,
                       std::span<const ToolbarButton> buttons) {
    std::vector<platform::Picture> strip;
    for (const char* path : pictures)
        strip.push_back(*path ? platform::LoadCarriedPicture(path, pictureSize, pictureSize)
                              : platform::Picture());
    bar.SetToolPictures(strip);
    int index = 0;
    for (const ToolbarButton& b : buttons) {
        if (*b.caption)
            bar.InsertToolButton(index, b.caption, b.tip, b.picture);
        else
            bar.InsertToolSeparator(index);
        ++index;
    }
}
