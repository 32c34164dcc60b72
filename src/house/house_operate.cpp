#include "house/house_operate.h"

#include "editing/canvas_tools.h"
#include "junctions/glyph_table.h"

namespace {

// The test button's box, measured from the item's corner node: the same 12 columns on both
// pictures, at the top right of the horizontal one and the bottom right of the vertical one.
struct TestButtonRow {
    int closed, tripped;
    int top;
};
constexpr TestButtonRow kTestButtons[] = {{29, 30, 10}, {31, 32, 69}};
constexpr int kButtonLeft = 69, kButtonSize = 12;

// How a double click moves a code: to a fixed code, or by the half of the item it lands on.
enum class Split { None, Columns, Rows, TestButton };
struct ClickRow {
    int code;
    Split split;
    int first;   // the code for the left or upper half, off the test button, or always
    int second;  // the code for the right or lower half, or on the test button
};
constexpr ClickRow kClicks[] = {
    {3, Split::None, 37, 0},         {37, Split::None, 3, 0},         {5, Split::None, 6, 0},
    {6, Split::None, 5, 0},          {7, Split::None, 8, 0},          {8, Split::None, 7, 0},
    {9, Split::Columns, 10, 11},     {10, Split::Columns, 9, 11},     {11, Split::Columns, 10, 9},
    {12, Split::Columns, 13, 14},    {13, Split::Columns, 12, 14},    {14, Split::Columns, 13, 12},
    {15, Split::Rows, 16, 17},       {16, Split::Rows, 15, 17},       {17, Split::Rows, 16, 15},
    {18, Split::Rows, 19, 20},       {19, Split::Rows, 18, 20},       {20, Split::Rows, 19, 18},
    {25, Split::None, 26, 0},        {26, Split::None, 25, 0},        {27, Split::None, 28, 0},
    {28, Split::None, 27, 0},        {29, Split::TestButton, 30, 29}, {30, Split::TestButton, 29, 30},
    {31, Split::TestButton, 32, 31}, {32, Split::TestButton, 31, 32},
};

// The halves of a double-throw switch's 60-pixel box.
constexpr int kMiddle = 30;

}  // namespace

int IsOnHouseTestButton(int glyph, int dx, int dy) {
    for (const TestButtonRow& row : kTestButtons)
        if (glyph == row.closed || glyph == row.tripped)
            return dx >= kButtonLeft && dx < kButtonLeft + kButtonSize && dy >= row.top &&
                           dy < row.top + kButtonSize
                       ? 1
                       : 0;
    return 0;
}

int HouseGlyphAfterTest(int glyph) {
    for (const TestButtonRow& row : kTestButtons)
        if (glyph == row.closed) return row.tripped;
    return 0;
}

int HouseGlyphAfterDoubleClick(int glyph, int dx, int dy) {
    for (const ClickRow& row : kClicks) {
        if (row.code != glyph) continue;
        switch (row.split) {
            case Split::None:
                return row.first;
            case Split::Columns:
                return dx > kMiddle ? row.second : row.first;
            case Split::Rows:
                return dy > kMiddle ? row.second : row.first;
            case Split::TestButton:
                return IsOnHouseTestButton(glyph, dx, dy) == 1 ? row.second : row.first;
        }
    }
    return 0;
}

bool PressHouseTestButton(EditorContext& editor, int index, int dx, int dy) {
    Component& c = editor.scene->components[index];
    // The test button trips only a device the analysis found powered; the device stays put.
    const int tripped = HouseGlyphAfterTest(c.glyph);
    if (tripped == 0 || c.TestButtonArmed() != 1 || IsOnHouseTestButton(c.glyph, dx, dy) != 1) return false;
    c.glyph = tripped;
    return true;
}

bool OperateHouseItem(EditorContext& editor, int index, int dx, int dy) {
    Component& c = editor.scene->components[index];
    const int glyph = HouseGlyphAfterDoubleClick(c.glyph, dx, dy);
    if (glyph == 0) return false;
    c.glyph = glyph;
    c.setting = StateOfGlyph(glyph);
    return true;
}
