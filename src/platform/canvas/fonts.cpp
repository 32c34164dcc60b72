// The fonts of the window's controls: the installed face that stands for a face name of the
// program, as the canvas's text maps it (font_faces.cpp), and the reverse.
#include <cmath>

#include "platform/canvas/font_faces.h"
#include "platform/qt_bridge.h"

namespace platform {

QString MapFaceName(const std::string& face) {
    return Q(CanvasFamilyOf(face));
}

QFont QtFontFor(const CanvasFont& f) {
    QFont font;
    QString family = MapFaceName(f.face);
    // The Chinese face stands behind every Latin face so that Chinese text never shows boxes. Behind
    // itself it adds nothing but a search for fallback faces whenever the font is loaded, which is
    // otherwise made only on the first character the face lacks.
    const QString cjk = MapFaceName("宋体");
    if (family == cjk)
        font.setFamily(family);
    else
        font.setFamilies({family, cjk});
    const int px = static_cast<int>(std::lround(f.size * 96.0 / 72.0));
    font.setPixelSize(px < 1 ? 1 : px);
    font.setBold(f.bold != 0);
    font.setItalic(f.italic != 0);
    font.setStrikeOut(f.strikeOut != 0);
    font.setUnderline(f.underline != 0);
    return font;
}

CanvasFont CanvasFontOf(const QFont& q) {
    CanvasFont f;
    f.face = S(q.family());
    if (q.pixelSize() > 0)
        f.size = std::round(q.pixelSize() * 72.0 / 96.0);
    else
        f.size = q.pointSizeF();
    f.bold = q.bold() ? 1 : 0;
    f.italic = q.italic() ? 1 : 0;
    f.strikeOut = q.strikeOut() ? 1 : 0;
    f.underline = q.underline() ? 1 : 0;
    return f;
}

}  // namespace platform
