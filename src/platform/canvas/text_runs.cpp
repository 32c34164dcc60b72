// A line laid out in runs of one face, script and direction, each shaped by HarfBuzz (text_runs.h).
#include "platform/canvas/text_runs.h"

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>

#include "platform/canvas/utf32.h"

namespace platform {

namespace {

int64_t laidOut = 0;

// Tab stops stand this many pixels apart from the start of a line, as in a text layout.
constexpr int64_t kTabStop = 80 * 64;
constexpr int64_t kFarthest = int64_t{1} << 30;

hb_unicode_funcs_t* Unicode() {
    static hb_unicode_funcs_t* funcs = hb_unicode_funcs_get_default();
    return funcs;
}

bool CommonScript(hb_script_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

bool IsMark(char32_t c) {
    switch (hb_unicode_general_category(Unicode(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return true;
        default:
            return hb_unicode_script(Unicode(), c) == HB_SCRIPT_INHERITED;
    }
}

// Characters that draw nothing and take no room in a line (controls, the line and paragraph
// separators): laid out as a zero width space.
bool Invisible(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// Whether any character may run right to left, or changes the direction of others: else the line
// runs left to right as it is, and the bidirectional algorithm has nothing to do.
bool MayRunRightToLeft(const std::vector<char32_t>& chars) {
    for (const char32_t c : chars) {
        if (c < 0x0590) continue;
        switch (u_charDirection(static_cast<UChar32>(c))) {
            case U_RIGHT_TO_LEFT:
            case U_RIGHT_TO_LEFT_ARABIC:
            case U_ARABIC_NUMBER:
            case U_RIGHT_TO_LEFT_EMBEDDING:
            case U_RIGHT_TO_LEFT_OVERRIDE:
            case U_RIGHT_TO_LEFT_ISOLATE:
            case U_LEFT_TO_RIGHT_EMBEDDING:
            case U_LEFT_TO_RIGHT_OVERRIDE:
            case U_LEFT_TO_RIGHT_ISOLATE:
            case U_FIRST_STRONG_ISOLATE:
                return true;
            default:
                break;
        }
    }
    return false;
}

// A stretch of the line in one direction, in the order the line shows them.
struct Direction {
    int start = 0, end = 0;  // characters
    bool rightToLeft = false;
};

void DirectionsOf(const std::vector<char32_t>& chars, std::vector<Direction>& out) {
    out.clear();
    const int n = static_cast<int>(chars.size());
    if (!MayRunRightToLeft(chars)) {
        out.push_back({0, n, false});
        return;
    }
    std::vector<UChar> units;
    std::vector<int> charOfUnit;
    units.reserve(chars.size() + 8);
    for (int i = 0; i < n; ++i) {
        const char32_t c = chars[static_cast<size_t>(i)];
        if (c >= 0x10000) {
            units.push_back(static_cast<UChar>(0xD800 + ((c - 0x10000) >> 10)));
            charOfUnit.push_back(i);
            units.push_back(static_cast<UChar>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<UChar>(c));
        }
        charOfUnit.push_back(i);
    }
    charOfUnit.push_back(n);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi(
        ubidi_openSized(static_cast<int32_t>(units.size()), 0, &status), ubidi_close);
    // The paragraph runs the way its first strong character runs, left to right when it has none.
    if (U_SUCCESS(status))
        ubidi_setPara(bidi.get(), units.data(), static_cast<int32_t>(units.size()), UBIDI_DEFAULT_LTR,
                      nullptr, &status);
    const int32_t runs = U_SUCCESS(status) ? ubidi_countRuns(bidi.get(), &status) : 0;
    if (U_FAILURE(status) || runs <= 0) {
        out.push_back({0, n, false});
        return;
    }
    for (int32_t r = 0; r < runs; ++r) {
        int32_t start = 0, length = 0;
        const UBiDiDirection d = ubidi_getVisualRun(bidi.get(), r, &start, &length);
        out.push_back({charOfUnit[static_cast<size_t>(start)],
                       charOfUnit[static_cast<size_t>(start + length)], d == UBIDI_RTL});
    }
}

// A run of one face and one script, in the line's characters.
struct Run {
    int start = 0, end = 0;
    int face = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
};

}  // namespace

void LayOutLine(const FaceSet& set, int pixelSize, std::string_view text, LaidOutLine& out) {
    ++laidOut;
    out.glyphs.clear();
    out.advance = 0;
    thread_local std::vector<char32_t> chars;
    chars.clear();
    DecodeUtf8(text, chars);
    const int n = static_cast<int>(chars.size());
    if (n == 0) return;
    // Each character's script (a character common to scripts takes the script around it) and face.
    std::vector<hb_script_t> scripts(chars.size());
    std::vector<int> faces(chars.size());
    hb_script_t last = HB_SCRIPT_COMMON;
    for (int i = 0; i < n; ++i) {
        char32_t& c = chars[static_cast<size_t>(i)];
        if (Invisible(c) && c != '\t') c = 0x200B;
        const hb_script_t s = hb_unicode_script(Unicode(), c);
        if (!CommonScript(s)) last = s;
        scripts[static_cast<size_t>(i)] = CommonScript(s) ? last : s;
        int face = -1;
        if (i > 0 && IsMark(c) && set.Has(faces[static_cast<size_t>(i) - 1], c))
            face = faces[static_cast<size_t>(i) - 1];
        faces[static_cast<size_t>(i)] = face >= 0 ? face : set.FaceFor(c);
    }
    // Characters common to scripts before the first of a script of its own take that one.
    {
        hb_script_t next = HB_SCRIPT_COMMON;
        for (int i = n - 1; i >= 0; --i) {
            if (!CommonScript(scripts[static_cast<size_t>(i)]))
                next = scripts[static_cast<size_t>(i)];
            else
                scripts[static_cast<size_t>(i)] = next;
        }
    }
    std::vector<Direction> directions;
    DirectionsOf(chars, directions);

    hb_buffer_t* buffer = [] {
        static hb_buffer_t* b = hb_buffer_create();
        return b;
    }();
    int64_t pen = 0;
    std::vector<Run> runs;
    for (const Direction& d : directions) {
        runs.clear();
        for (int i = d.start; i < d.end;) {
            Run r{i, i + 1, faces[static_cast<size_t>(i)], scripts[static_cast<size_t>(i)]};
            if (chars[static_cast<size_t>(i)] != '\t')
                while (r.end < d.end && chars[static_cast<size_t>(r.end)] != '\t' &&
                       faces[static_cast<size_t>(r.end)] == r.face &&
                       scripts[static_cast<size_t>(r.end)] == r.script)
                    ++r.end;
            runs.push_back(r);
            i = r.end;
        }
        for (size_t k = 0; k < runs.size(); ++k) {
            const Run& r = runs[d.rightToLeft ? runs.size() - 1 - k : k];
            if (chars[static_cast<size_t>(r.start)] == '\t') {
                pen = (pen / kTabStop + 1) * kTabStop;
                continue;
            }
            const auto open = OpenFaceOf(set.Face(r.face).file);
            hb_font_t* font = ShapingFontOf(*open, pixelSize);
            hb_buffer_clear_contents(buffer);
            hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(chars.data()), n,
                                static_cast<unsigned>(r.start), r.end - r.start);
            hb_buffer_set_direction(buffer, d.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
            hb_buffer_set_script(buffer, CommonScript(r.script) ? HB_SCRIPT_LATIN : r.script);
            hb_shape(font, buffer, nullptr, 0);
            unsigned count = 0;
            const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
            const hb_glyph_position_t* at = hb_buffer_get_glyph_positions(buffer, nullptr);
            for (unsigned g = 0; g < count; ++g) {
                out.glyphs.push_back({info[g].codepoint, static_cast<int32_t>(pen + at[g].x_offset),
                                      -at[g].y_offset, static_cast<uint16_t>(r.face)});
                // Far past any canvas, the places of a line's glyphs stay within their integers.
                pen = std::min<int64_t>(pen + at[g].x_advance, kFarthest);
            }
        }
    }
    out.advance = pen;
}

int64_t LinesLaidOut() {
    return laidOut;
}

}  // namespace platform
