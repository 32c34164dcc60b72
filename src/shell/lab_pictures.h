#pragma once
// The lab's carried pictures into their tables, the component box's entries and faces, and
// the power source as the first tool.

void LoadLabPictures();
