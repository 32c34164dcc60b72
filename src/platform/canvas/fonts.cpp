// The canvas's fonts: the installed face that stands for a face name of the program, and the fonts
// every canvas shares, made once per font.
#include <QFontDatabase>
#include <QHash>
#include <cmath>
#include <cstring>

#include "platform/canvas/parts.h"
#include "platform/canvas/kept_by_bytes.h"

namespace platform {

namespace {

// Asks the font database for the one family (as its family list would name it, in any case)
// rather than listing them all; the answers are kept, as the installed fonts do not change while
// the program runs (a file may name thousands of faces: the answers are kept within a budget).
bool HasFamily(const QString& family) {
    struct Known {
        QString family;
        bool installed = false;
    };
    static auto& known = *new KeptByBytes<Known>;
    const QString key = family.toCaseFolded();
    const uint64_t hash = qHash(key);
    if (const Known* k = known.Find(hash, [&key](const Known& k) { return k.family == key; }))
        return k->installed;
    const bool installed = !QFontDatabase::styles(family).isEmpty();
    known.Keep(hash, Known{key, installed}, sizeof(Known) + 64 + 2 * static_cast<size_t>(key.size()));
    return installed;
}

QString FirstInstalled(std::initializer_list<const char*> candidates, const QString& fallback) {
    for (const char* c : candidates)
        if (HasFamily(QString::fromUtf8(c))) return QString::fromUtf8(c);
    return fallback;
}

int PixelSizeOf(double points) {
    int px = static_cast<int>(std::lround(points * 96.0 / 72.0));
    return px < 1 ? 1 : px;
}

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}

// The fonts of every canvas by the hash of the font's fields: the few a redraw uses, made again
// only past the budget (a file's annotations may name thousands of faces).
KeptByBytes<std::pair<CanvasFont, QFont>>& Fonts() {
    static auto& fonts = *new KeptByBytes<std::pair<CanvasFont, QFont>>;
    return fonts;
}

}  // namespace

uint64_t FontHash(const CanvasFont& f) {
    uint64_t size;
    std::memcpy(&size, &f.size, sizeof size);
    uint64_t h = Mix(std::hash<std::string_view>{}(f.face), size);
    const uint64_t flags =
        (f.bold != 0) | (f.italic != 0) << 1 | (f.strikeOut != 0) << 2 | (f.underline != 0) << 3;
    return Mix(h, flags);
}

uint64_t TextHash(const CanvasFont& f, const std::string& text) {
    return Mix(FontHash(f), std::hash<std::string_view>{}(text));
}

const QFont& CanvasData::Font() {
    if (qfont) return *qfont;
    const uint64_t h = FontHash(font);
    const std::pair<CanvasFont, QFont>* kept =
        Fonts().Find(h, [this](const std::pair<CanvasFont, QFont>& k) { return k.first == font; });
    if (!kept) {
        kept = &Fonts().Keep(h, {font, QtFontFor(font)},
                             sizeof(std::pair<CanvasFont, QFont>) + 128 + font.face.size());
    }
    qfont = std::make_unique<QFont>(kept->second);
    return *qfont;
}

void ForgetKeptFonts() {
    Fonts().Clear();
}

QString MapFaceName(const std::string& face) {
    static const QString serifCjk =
        FirstInstalled({"Noto Serif CJK SC", "AR PL UMing CN", "Noto Sans CJK SC"}, QStringLiteral("serif"));
    static const QString sansCjk = FirstInstalled(
        {"Noto Sans CJK SC", "WenQuanYi Micro Hei", "Noto Serif CJK SC"}, QStringLiteral("sans"));
    static const QString sans =
        FirstInstalled({"Liberation Sans", "DejaVu Sans", "Noto Sans"}, QStringLiteral("sans-serif"));
    static const QString serif =
        FirstInstalled({"Liberation Serif", "DejaVu Serif", "Noto Serif"}, QStringLiteral("serif"));
    if (face.empty()) return serifCjk;
    if (face == "黑体" || face == "微软雅黑" || face == "幼圆") return sansCjk;
    if (face == "Arial" || face == "Tahoma" || face == "Verdana" || face == "MS Sans Serif") return sans;
    if (face == "Times New Roman") return serif;
    QString q = Q(face);
    if (HasFamily(q)) return q;
    // Any other face with Chinese characters in its name (宋体, 新宋体, 华文中宋, 楷体...) is a
    // Chinese book face; the serif CJK face is the nearest installed kind.
    for (QChar ch : q)
        if (ch.unicode() >= 0x2E80) return serifCjk;
    return sans;
}

QFont QtFontFor(const CanvasFont& f) {
    QFont font;
    QString family = MapFaceName(f.face);
    // The CJK face stands behind every Latin face so that Chinese text never shows boxes. Behind
    // itself it adds nothing but a search for fallback faces whenever Qt loads the font, which Qt
    // otherwise makes only on the first character the face lacks.
    const QString cjk = MapFaceName("宋体");
    if (family == cjk)
        font.setFamily(family);
    else
        font.setFamilies({family, cjk});
    font.setPixelSize(PixelSizeOf(f.size));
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
