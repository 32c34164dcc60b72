/*
 * Copies the fields both font types share, one by one in each direction; a field added to both
 * types needs a line in each function.
 */
#include "model/records.h"

platform::CanvasFont CanvasFontOf(const FontRecord& f) {
    platform::CanvasFont c;
    c.bold = f.bold;
    c.italic = f.italic;
    c.strikeOut = f.strikeOut;
    c.underline = f.underline;
    c.size = f.size;
    c.face = f.face;
    return c;
}

FontRecord FontRecordOf(const platform::CanvasFont& c) {
    FontRecord f;
    f.bold = c.bold;
    f.italic = c.italic;
    f.strikeOut = c.strikeOut;
    f.underline = c.underline;
    f.size = c.size;
    f.face = c.face;
    return f;
}
