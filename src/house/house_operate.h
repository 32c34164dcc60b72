#pragma once
// Operating household items by their glyph code: the test button of a residual-current device,
// and the code a double click gives each switching item. The glyph code holds both the picture
// and the switching position, so operating an item is a change of code.

struct EditorContext;

// 1 when the pixel (dx, dy) from the item's top-left grid node lies on the test button "T" of a
// residual-current device drawn with `glyph` (29, 30 horizontal; 31, 32 vertical), bounds
// included; 0 for every other code.
int IsOnHouseTestButton(int glyph, int dx, int dy);
// The code a press on the test button of a powered device gives: 29 -> 30, 31 -> 32; 0 for a
// code the test button does not trip.
int HouseGlyphAfterTest(int glyph);
// The code after a double click at (dx, dy) from the item's top-left grid node; 0 when the code
// is not operated by a double click (mains entries, earth, lamps, sockets). The halves split at
// 30 pixels, the middle line counting to the left or the upper half.
int HouseGlyphAfterDoubleClick(int glyph, int dx, int dy);

// The household's select press on item `index` at (dx, dy) from its corner: a powered
// residual-current device pressed on its test button trips (true; the item is not grabbed).
bool PressHouseTestButton(EditorContext& editor, int index, int dx, int dy);
// The household's double click on item `index` at (dx, dy) from its corner: its code and state
// change (true), also when the code stays, since a double click on the test button is still an
// operation; false for an item nothing operates.
bool OperateHouseItem(EditorContext& editor, int index, int dx, int dy);
