#include "editing/drop_down_list.h"

void ToggleDropDownList(platform::Control& list, const platform::Control& label) {
    list.SetFocus();
    if (list.Visible()) {
        list.SetVisible(false);
        return;
    }
    // Placed at every opening, so that it follows the label when the panels are laid out anew.
    const platform::Rect at = label.Bounds();
    list.SetLeft(at.left - 10);
    list.SetTop(at.top + at.height);
    list.SetVisible(true);
}
