// The installed face each character of a line is drawn in, found once per font family list, style
// and script and kept. Left to itself, the font machinery searches a font's fallback faces for every
// script of every font it lays out (each size of each face a font of its own), and its own cache lets
// those searches go and makes them again: a scene of a few hundred fonts over a score of scripts
// spent nearly all of its first redraw there. Here the face a character's script falls to is found
// once by laying out one of its characters in the font, as the font machinery would choose it, and
// every line after that is laid out with each character's face named outright, so that nothing is
// searched for. A face name the machine lacks stands for an installed face before it gets here, so
// every name that stands for one face shares its answers.
//
// The choice follows the machinery's own order: the font's first face where it has the character;
// a combining mark not there in the face of the character it marks, where that face has it; else
// the face found for the character's script (or, for characters common to all scripts, for the
// script they stand in and their block of code points), then, where that face lacks the character,
// the face found for the script and the block. A character no face has is drawn as the first
// face's missing glyph; one drawn from more than one face leaves the line to the font machinery's
// own search, as every line was before.
#include <QFontMetrics>
#include <QRawFont>
#include <QTextLayout>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/canvas/parts.h"
#include "platform/canvas/kept_by_bytes.h"

namespace platform {

namespace {

int64_t& Resolutions() {
    static int64_t resolved = 0;
    return resolved;
}

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}

uint64_t HashOf(const QString& s) {
    return qHash(s, 0x51ED270B);
}

// The face a script's characters fall to in a family list and style, the same at every size;
// empty when none is certain.
struct Found {
    QString families;  // the list, one family a line
    bool bold = false, italic = false;
    int script = 0;
    int block = -1;  // the block of code points (256 each), or -1 for the whole script
    QString face;
    bool missing = false;  // no face has the character: the first face's missing glyph stands for it
};

KeptByBytes<Found>& FoundFaces() {
    static auto& found = *new KeptByBytes<Found>;
    return found;
}

// A face at a size and style, as a layout's format names it, with the face itself to ask which
// characters it has. The font is kept so that what the font machinery made for it stays made.
struct Sized {
    QString face;
    int pixelSize = 0;
    bool bold = false, italic = false;
    QFont font;
    QTextCharFormat format;
    QTextCharFormat alone;  // the face alone, searching no other face for what it lacks
    QRawFont raw;
};

KeptByBytes<Sized>& SizedFaces() {
    static auto& sized = *new KeptByBytes<Sized>;
    return sized;
}

// A face as it is kept: its family, and after a tab the style of it found (none for the font's
// first face, whose style the font itself chooses).
QString FamilyOf(const QString& face) {
    return face.section(QLatin1Char('\t'), 0, 0);
}

// The same font in one face alone, undecorated (the canvas draws its own decorations).
QFont InFace(const QFont& font, const QString& face) {
    QFont f = font;
    f.setFamilies({FamilyOf(face)});
    const QString style = face.section(QLatin1Char('\t'), 1);
    if (!style.isEmpty()) f.setStyleName(style);
    f.setUnderline(false);
    f.setStrikeOut(false);
    f.setOverline(false);
    return f;
}

// The face at the font's size and style; null when the font machinery gives another face for it.
const Sized* SizedOf(const QFont& font, const QString& face) {
    const uint64_t h = Mix(Mix(HashOf(face), static_cast<uint64_t>(font.pixelSize())),
                           uint64_t{font.bold()} << 1 | uint64_t{font.italic()});
    if (const Sized* s = SizedFaces().Find(h, [&](const Sized& s) {
            return s.pixelSize == font.pixelSize() && s.bold == font.bold() && s.italic == font.italic() &&
                   s.face == face;
        }))
        return s->raw.isValid() ? s : nullptr;
    Sized s{face, font.pixelSize(), font.bold(), font.italic(), InFace(font, face), {}, {}, {}};
    s.format.setFont(s.font);
    QFont alone = s.font;
    alone.setStyleStrategy(QFont::StyleStrategy(alone.styleStrategy() | QFont::NoFontMerging));
    s.alone.setFont(alone);
    // A layout lays out a copy of the format's font, which finds what the font machinery made for
    // the fonts kept here as long as they are kept: made now.
    s.font = s.format.font();
    s.raw = QRawFont::fromFont(s.font);
    if (!s.raw.isValid() || s.raw.familyName().compare(FamilyOf(face), Qt::CaseInsensitive) != 0)
        s.raw = QRawFont();
    const bool valid = s.raw.isValid();
    const Sized& kept = SizedFaces().Keep(h, std::move(s), sizeof(Sized) + 16384 + 2 * size_t(face.size()));
    return valid ? &kept : nullptr;
}

bool Common(QChar::Script s) {
    return s == QChar::Script_Common || s == QChar::Script_Inherited || s == QChar::Script_Unknown;
}

struct Face {
    QString face;  // empty when none is certain
    bool missing = false;
};

// The face the font machinery draws the character at `at` of `sample` in, laid out in `font`: none
// certain when it draws it from more than one face; missing when it
// draws no glyph of a face for it (the missing glyph, or a box of its own).
Face FaceOfSample(const QFont& font, const QString& sample, int at, int length) {
    ++Resolutions();
    QTextLayout layout(sample, font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QString face;
    QList<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns(at, length)) {
        if (run.glyphIndexes().isEmpty()) continue;
        if (!face.isEmpty()) return {};  // more than one face: left to the machinery
        // A face of no file (the machinery's boxes) has no name to ask for.
        if (run.rawFont().fontTable("cmap").isEmpty()) return {{}, true};
        face = run.rawFont().familyName() + QLatin1Char('\t') + run.rawFont().styleName();
        glyphs = run.glyphIndexes();
    }
    if (face.isEmpty()) return {};
    if (glyphs.contains(0u)) return {{}, glyphs.count(0u) == glyphs.size()};
    return {face, false};
}

// The font faces are found with for a family list and style: one size for all, so that what the
// font machinery loads to search for one script's face serves every other script's and size's; kept,
// so that what it loaded stays loaded.
struct Finder {
    QString families;
    bool bold = false, italic = false;
    QFont font;
};

constexpr int kFinderPixels = 16;

KeptByBytes<Finder>& Finders() {
    static auto& finders = *new KeptByBytes<Finder>;
    return finders;
}

QFont FinderOf(const QFont& font, const QString& families) {
    const uint64_t h = Mix(HashOf(families), uint64_t{font.bold()} << 1 | uint64_t{font.italic()});
    if (const Finder* f = Finders().Find(h, [&](const Finder& f) {
            return f.bold == font.bold() && f.italic == font.italic() && f.families == families;
        }))
        return f->font;
    Finder f{families, font.bold(), font.italic(), font};
    f.font.setPixelSize(kFinderPixels);
    f.font.setUnderline(false);
    f.font.setStrikeOut(false);
    f.font.setOverline(false);
    return Finders().Keep(h, std::move(f), sizeof(Finder) + 4096 + 2 * size_t(families.size())).font;
}

// The face kept for the script (and block) in the font's family list and style, found now when
// none is kept.
Face FaceFor(const QFont& font, const QString& families, int script, int block, const QString& sample, int at,
             int length) {
    uint64_t h = Mix(HashOf(families), uint64_t{font.bold()} << 1 | uint64_t{font.italic()});
    h = Mix(Mix(h, static_cast<uint64_t>(script)), static_cast<uint64_t>(block + 1));
    if (const Found* f = FoundFaces().Find(h, [&](const Found& f) {
            return f.script == script && f.block == block && f.bold == font.bold() &&
                   f.italic == font.italic() && f.families == families;
        }))
        return {f->face, f->missing};
    const Face face = FaceOfSample(FinderOf(font, families), sample, at, length);
    Found f{families, font.bold(), font.italic(), script, block, face.face, face.missing};
    const size_t bytes = sizeof(Found) + 64 + 2 * size_t(families.size() + f.face.size());
    FoundFaces().Keep(h, std::move(f), bytes);
    return face;
}

}  // namespace

bool FaceFormatsOf(const QFont& font, QString& text, QList<QTextLayout::FormatRange>& formats) {
    formats.clear();
    const QString families = font.families().join(QLatin1Char('\n'));
    if (families.isEmpty()) return false;
    // Copies: finding another face may let a kept one go.
    const Sized* firstKept = SizedOf(font, font.families().first());
    const QRawFont first = firstKept ? firstKept->raw : QRawFont();
    const QTextCharFormat firstFormat = firstKept ? firstKept->format : QTextCharFormat(),
                          firstAlone = firstKept ? firstKept->alone : QTextCharFormat();
    QRawFont previous;
    std::vector<std::pair<int, int>> missing;  // where a character no face has stands, its length
    int strong = -1;                           // where the last character of a script of its own starts
    QChar::Script strongScript = QChar::Script_Common;
    for (int i = 0; i < text.size();) {
        char32_t c = text.at(i).unicode();
        int length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            length = 2;
        }
        const QChar::Script script = QChar::script(c);
        QRawFont raw;
        QTextCharFormat format;
        if (first.isValid() && first.supportsCharacter(c)) {
            raw = first;
            format = firstFormat;
        } else if (script == QChar::Script_Inherited && previous.isValid() && previous.supportsCharacter(c)) {
            raw = previous;
            format = formats.back().format;
        } else {
            // A character common to all scripts is laid out in the script it stands in, which
            // decides where the machinery searches: found after the character before it.
            const bool common = Common(script);
            const int in = common ? strongScript : script;
            QString sample = text.mid(i, length);
            int at = 0;
            if (common && strong >= 0) {
                sample = text.mid(strong, i + length - strong);
                at = i - strong;
            }
            // The script's face, then, where it lacks the character (or none has the script's
            // character found first), the face of the character's block.
            for (int block : {common ? static_cast<int>(c >> 8) : -1, static_cast<int>(c >> 8)}) {
                const Face found = FaceFor(font, families, in, block, sample, at, length);
                if (found.missing && (block >= 0 || common) && first.isValid()) {
                    raw = first;
                    format = firstAlone;
                    // Laid out as it is, a character of a script the first face lacks has the
                    // machinery search every face for that script at every size and style (and
                    // open each) before it draws the missing glyph; a private-use character in its
                    // place draws that glyph at once. Only where it runs left to right, as the
                    // private-use characters do, so that the line's order stays.
                    if (QChar::direction(c) == QChar::DirL) missing.push_back({i, length});
                    break;
                }
                const Sized* face = found.face.isEmpty() ? nullptr : SizedOf(font, found.face);
                if (face && face->raw.supportsCharacter(c)) {
                    raw = face->raw;
                    format = face->format;
                    break;
                }
                if (common || (!found.missing && found.face.isEmpty())) break;
            }
            if (!raw.isValid()) return false;
        }
        if (!Common(script)) {
            strong = i;
            strongScript = script;
        }
        if (!formats.isEmpty() && format == formats.back().format) {
            formats.back().length += length;
        } else {
            // A mark (or joiner) laid out in another face than the character before it would be
            // shaped apart from it, where the machinery shapes the two together: left to it.
            if (!formats.isEmpty() && (QChar::isMark(c) || script == QChar::Script_Inherited)) return false;
            formats.push_back({i, length, format});
        }
        previous = raw;
        i += length;
    }
    for (const auto& [at, length] : missing)
        text.replace(at, length, length == 2 ? QStringLiteral(u"\U000F0000") : QStringLiteral(u"\uE000"));
    return true;
}

int64_t FontResolutions() {
    return Resolutions();
}

void ForgetKeptFaces() {
    FoundFaces().Clear();
    SizedFaces().Clear();
    Finders().Clear();
}

}  // namespace platform
