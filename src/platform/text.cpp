/*
 * Measures, cuts, searches, trims and converts UTF-8 text. Positions and widths are counted in
 * columns, one for an ASCII byte and two for any other character; callers count positions from 1,
 * while the helpers here count columns from 0 and turn them into byte offsets. The column
 * functions step through the text with CharLenAt, so their cuts fall between characters.
 * Conversion to and from GB18030 sends runs of text through iconv and writes or reads the few
 * characters of kOwnCodes itself. No function keeps anything from one call to the next.
 */
#include "platform/text.h"

#include <iconv.h>
#include <unicode/uchar.h>

#include <QChar>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace text {
namespace {

// Length in bytes of the UTF-8 sequence starting with `c`; 1 for a stray byte.
int SeqLen(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

// Byte length of the character at `i`, clipped to the text.
size_t CharLenAt(std::string_view s, size_t i) {
    // The clipped length is at least 1 for an i inside the text, so loops that step by it always
    // move on and never pass the end, even when the last sequence is cut short.
    size_t n = static_cast<size_t>(SeqLen(static_cast<unsigned char>(s[i])));
    return i + n > s.size() ? s.size() - i : n;
}

// Looks at the first byte alone: every character outside ASCII counts two columns, whether or not
// GBK has a code for it, and so does a stray byte of 0x80 or more.
int CharWidthAt(std::string_view s, size_t i) {
    return static_cast<unsigned char>(s[i]) < 0x80 ? 1 : 2;
}

// Byte offset where GBK column `col` (0-based) falls; a column inside a wide character
// maps to that character's start.
size_t ByteOfColumn(std::string_view s, int col) {
    size_t i = 0;
    int w = 0;
    while (i < s.size()) {
        int cw = CharWidthAt(s, i);
        // Stops at the character that would reach past `col`. In "a中b" column 1 gives byte 1,
        // column 2 (the second half of 中) also byte 1, and column 3 byte 4. A column past the end
        // gives the text's size.
        if (w + cw > col) return i;
        w += cw;
        i += CharLenAt(s, i);
    }
    return s.size();
}

// The reverse of ByteOfColumn for a byte at which a character starts: the summed width of what
// lies before it.
int ColumnOfByte(std::string_view s, size_t byte) {
    int w = 0;
    for (size_t i = 0; i < byte && i < s.size(); i += CharLenAt(s, i)) w += CharWidthAt(s, i);
    return w;
}

// Needs i inside the text. The three bytes compared are the UTF-8 form of the ideographic space
// U+3000, so a caller that steps over a blank must step by its whole length.
bool IsBlank(std::string_view s, size_t i, bool fullWidth) {
    if (s[i] == ' ' || s[i] == '\t') return true;
    return fullWidth && s.substr(i, 3) == "\xE3\x80\x80";
}

uint32_t DecodeAt(std::string_view s, size_t i, size_t& len) {
    len = CharLenAt(s, i);
    auto c = static_cast<unsigned char>(s[i]);
    if (len == 1) return c;
    // Keeps the payload bits of the lead byte, then adds six from each further byte. For 中 (E4 B8
    // AD) the mask is 0xFF >> 4 = 0x0F, which gives 4, then 0x138, then 0x4E2D. The continuation
    // bytes are not checked here; ToGb18030 cleans its text first.
    uint32_t cp = c & (0xFF >> (len + 1));
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

// Picks the shortest form for the code point. It checks neither for surrogates nor for values
// above 0x10FFFF, so the caller has to pass a valid one.
void EncodeCp(uint32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// One conversion through the C library, fed in pieces. GB18030 keeps no state between
// characters, so pieces cut between characters convert as the whole would.
class Converter {
  public:
    // iconv_open reports failure with the same value as kNone, so a missing converter and the one
    // switched off for tests look alike, and Append refuses both.
    Converter(const char* to, const char* from)
        : cd_(detail::Gb18030UnavailableForTests ? kNone : iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != kNone) iconv_close(cd_);
    }
    // A copy would close the same descriptor a second time.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Appends the converted piece; false when the converter is missing or refuses a byte.
    bool Append(std::string_view in, std::string& out) {
        // On failure `out` may already hold part of the piece; the callers clear it and give up.
        if (cd_ == kNone) return false;
        char buf[65536];
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        while (srcLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            const size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, sizeof buf - dstLeft);
            // E2BIG only means that `buf` is full: what was converted has been appended, and the
            // next round goes on with the rest. Any other error, a sequence cut off at the end of
            // the piece included, ends the conversion.
            if (r == static_cast<size_t>(-1) && errno != E2BIG) return false;
        }
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        // A call without input writes whatever the converter still holds and puts it back in its
        // initial state, so that the same converter can take the next piece.
        if (iconv(cd_, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1)) return false;
        out.append(buf, sizeof buf - dstLeft);
        return true;
    }

  private:
    static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);
    iconv_t cd_;
};

// The 24 private-use characters that the C library's GB18030 tables cannot write, with their
// four-byte codes. Eighteen lost their two-byte codes to the characters they stood in for
// (U+FE10..U+FE19, U+9FB4..U+9FBB), and the library reads those codes as these characters'
// counterparts; the characters themselves take the four-byte codes their counterparts left.
// The other six stand in for characters outside the basic plane that the library writes with
// the six's two-byte codes (FE51 for U+20087 and so on); they take their counterparts'
// four-byte codes the same way, which the library never writes and reads only as a second form
// of the counterparts. Every character then has exactly one byte sequence, and every text the
// library wrote reads as before.
struct OwnCode {
    uint32_t cp;
    char bytes[4];
};
// Searched from end to end, so the order is free, but the bounds tested in OwnGb18030Bytes must
// enclose every code point listed.
constexpr OwnCode kOwnCodes[] = {
    {0xE78D, {'\x84', '\x31', '\x82', '\x36'}}, {0xE78E, {'\x84', '\x31', '\x82', '\x38'}},
    {0xE78F, {'\x84', '\x31', '\x82', '\x37'}}, {0xE790, {'\x84', '\x31', '\x82', '\x39'}},
    {0xE791, {'\x84', '\x31', '\x83', '\x30'}}, {0xE792, {'\x84', '\x31', '\x83', '\x31'}},
    {0xE793, {'\x84', '\x31', '\x83', '\x32'}}, {0xE794, {'\x84', '\x31', '\x83', '\x33'}},
    {0xE795, {'\x84', '\x31', '\x83', '\x34'}}, {0xE796, {'\x84', '\x31', '\x83', '\x35'}},
    {0xE81E, {'\x82', '\x35', '\x90', '\x37'}}, {0xE826, {'\x82', '\x35', '\x90', '\x38'}},
    {0xE82B, {'\x82', '\x35', '\x90', '\x39'}}, {0xE82C, {'\x82', '\x35', '\x91', '\x30'}},
    {0xE832, {'\x82', '\x35', '\x91', '\x31'}}, {0xE843, {'\x82', '\x35', '\x91', '\x32'}},
    {0xE854, {'\x82', '\x35', '\x91', '\x33'}}, {0xE864, {'\x82', '\x35', '\x91', '\x34'}},
    {0xE816, {'\x95', '\x32', '\x90', '\x31'}}, {0xE817, {'\x95', '\x32', '\x90', '\x33'}},
    {0xE818, {'\x95', '\x32', '\x97', '\x30'}}, {0xE831, {'\x95', '\x36', '\xB9', '\x37'}},
    {0xE83B, {'\x96', '\x30', '\xBA', '\x35'}}, {0xE855, {'\x96', '\x35', '\xB6', '\x30'}},
};

// Gives four bytes without a terminating zero, or null for a character left to the library. The
// range test spares nearly all text the search.
const char* OwnGb18030Bytes(uint32_t cp) {
    if (cp < 0xE78D || cp > 0xE864) return nullptr;
    for (const OwnCode& c : kOwnCodes)
        if (c.cp == cp) return c.bytes;
    return nullptr;
}

// 0 means that the four bytes are not in the table; no entry has that code point.
uint32_t OwnGb18030Char(std::string_view four) {
    for (const OwnCode& c : kOwnCodes)
        if (four == std::string_view(c.bytes, 4)) return c.cp;
    return 0;
}

}  // namespace

// The total in columns: "a中" is 1 + 2 = 3.
int GbkWidth(std::string_view s) {
    int w = 0;
    for (size_t i = 0; i < s.size(); i += CharLenAt(s, i)) w += CharWidthAt(s, i);
    return w;
}

// Counts characters, not columns: "a中" is 2. A stray byte counts as one.
int CharCount(std::string_view s) {
    int n = 0;
    for (size_t i = 0; i < s.size(); i += CharLenAt(s, i)) ++n;
    return n;
}

// 1 for the empty text as well.
int IsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return 0;
    return 1;
}

// The pieces joined again give the text byte for byte, malformed bytes included.
TextList Chars(std::string_view s) {
    TextList out;
    for (size_t i = 0; i < s.size();) {
        size_t n = CharLenAt(s, i);
        out.Append(std::string(s.substr(i, n)));
        i += n;
    }
    return out;
}

std::string LastChar(std::string_view s) {
    if (s.empty()) return {};
    // Walks back over continuation bytes (10xxxxxx) to the lead byte, three steps at most because
    // a UTF-8 character has no more than four bytes. In "a中" (61 E4 B8 AD) it goes from index 3 to
    // 1 and returns E4 B8 AD.
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80 && s.size() - i < 4) --i;
    // A tail of continuation bytes with no lead byte within a character's reach is malformed:
    // it gives up only its last byte, so a name never loses more than one.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) return std::string(s.substr(s.size() - 1));
    return std::string(s.substr(i));
}

// Cuts exactly what LastChar returns, so the two together make up the text; the empty text stays
// empty.
std::string DropLastChar(std::string_view s) {
    return std::string(s.substr(0, s.size() - LastChar(s).size()));
}

std::string FirstChar(std::string_view s) {
    return s.empty() ? std::string() : std::string(s.substr(0, CharLenAt(s, 0)));
}

// Searches bytes but takes and returns columns counted from 1, with -1 for no match; a start below
// 1 counts as 1. In "中a" the "a" is found at byte 3, which is column 2 from 0, so the answer is 3.
int Find(std::string_view hay, std::string_view needle, int start) {
    if (start < 1) start = 1;
    size_t from = ByteOfColumn(hay, start - 1);
    if (from > hay.size()) return -1;
    // A match must begin on a character boundary.
    for (size_t pos = hay.find(needle, from); pos != std::string_view::npos;
         pos = hay.find(needle, pos + 1)) {
        if (pos < hay.size() && (static_cast<unsigned char>(hay[pos]) & 0xC0) == 0x80) continue;
        return ColumnOfByte(hay, pos) + 1;
    }
    return -1;
}

int FindLast(std::string_view hay, std::string_view needle) {
    int found = -1;
    for (int p = Find(hay, needle, 1); p != -1; p = Find(hay, needle, p + 1)) found = p;
    return found;
}

// A negative `len` takes everything to the end, and a position past the end gives the empty text.
std::string Mid(std::string_view s, int pos, int len) {
    if (pos < 1) pos = 1;
    size_t a = ByteOfColumn(s, pos - 1);
    if (len < 0) return std::string(s.substr(a));
    // The length counts from where the first character really starts, not from `pos`. Mid("中ab",
    // 2, 2) starts inside 中, so a = 0 and startCol = 0, and the cut at column 2 returns 中 whole.
    int startCol = ColumnOfByte(s, a);
    size_t b = ByteOfColumn(s, startCol + len);
    // Keep a wide character whose first column falls inside the range only when it fits whole.
    return std::string(s.substr(a, b - a));
}

// A wide character that would cross the limit is left out, so the result can be a column narrower
// than asked: Left("a中", 2) is "a".
std::string Left(std::string_view s, int width) {
    if (width <= 0) return {};
    return std::string(s.substr(0, ByteOfColumn(s, width)));
}

std::string Right(std::string_view s, int width) {
    if (width <= 0) return {};
    int total = GbkWidth(s);
    if (width >= total) return std::string(s);
    size_t i = 0;
    int w = 0;
    // Drops whole characters from the front until the rest fits. Right("中a", 2) starts with 3
    // columns, drops 中 and returns "a", one column less than asked.
    while (i < s.size() && total - w > width) {
        w += CharWidthAt(s, i);
        i += CharLenAt(s, i);
    }
    return std::string(s.substr(i));
}

// substr shortens itself to the text, so a prefix longer than the text simply compares unequal.
bool StartsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}
bool EndsWith(std::string_view s, std::string_view p) {
    // The size test comes first because the subtraction would wrap round for a suffix longer than
    // the text.
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}
bool Contains(std::string_view s, std::string_view p) {
    return s.find(p) != std::string_view::npos;
}

TextList Split(std::string_view s, std::string_view sep) {
    TextList out;
    // An empty separator would be found at the same place for ever, so the text comes back as one
    // part.
    if (sep.empty()) {
        out.Append(std::string(s));
        return out;
    }
    size_t from = 0;
    for (;;) {
        size_t p = s.find(sep, from);
        if (p == std::string_view::npos) {
            // What follows the last separator is a part even when empty: "a,,b" gives "a", "" and
            // "b", and the empty text gives one empty part.
            out.Append(std::string(s.substr(from)));
            return out;
        }
        out.Append(std::string(s.substr(from, p - from)));
        from = p + sep.size();
    }
}

// Puts back together what Split took apart with the same separator; an empty list gives the empty
// text.
std::string Join(const TextList& parts, std::string_view sep) {
    std::string out;
    for (int i = 1; i <= parts.Count(); ++i) {
        if (i > 1) out += sep;
        out += parts.At(i);
    }
    return out;
}

std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
    // An empty `from` would match without moving on, and the loop below would not end.
    if (from.empty()) return std::string(s);
    std::string out;
    size_t i = 0;
    for (size_t p = s.find(from); p != std::string_view::npos; p = s.find(from, i)) {
        out.append(s.substr(i, p - i));
        out.append(to);
        // Goes on behind the match in the source, so matches do not overlap and inserted text is
        // not searched again: "aaa" with "aa" replaced by "b" becomes "ba".
        i = p + from.size();
    }
    out.append(s.substr(i));
    return out;
}

std::string TrimLeft(std::string_view s, bool fullWidth) {
    size_t i = 0;
    while (i < s.size() && IsBlank(s, i, fullWidth)) i += CharLenAt(s, i);
    return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s, bool fullWidth) {
    std::string t(s);
    // One blank goes in each round, so spaces, tabs and full-width spaces may be mixed in any
    // order.
    for (;;) {
        if (!t.empty() && (t.back() == ' ' || t.back() == '\t')) {
            t.pop_back();
        } else if (fullWidth && EndsWith(t, "\xE3\x80\x80")) {
            t.resize(t.size() - 3);
        } else {
            return t;
        }
    }
}

std::string Trim(std::string_view s, bool fullWidth) {
    return TrimRight(TrimLeft(s, fullWidth), fullWidth);
}

// Changes ASCII letters only, whatever the locale. The bytes of a multi-byte character are all
// 0x80 or above, so none is mistaken for a letter.
std::string ToUpper(std::string_view s) {
    std::string t(s);
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return t;
}

std::string ToLower(std::string_view s) {
    std::string t(s);
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return t;
}

std::string ToHalfWidth(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        size_t n;
        uint32_t cp = DecodeAt(s, i, n);
        // The full-width space lies outside the block handled next and needs its own case.
        if (cp == 0x3000) {
            out += ' ';
        } else if (cp >= 0xFF01 && cp <= 0xFF5E) {
            // U+FF01 to U+FF5E stand in the order of ASCII 0x21 to 0x7E, 0xFEE0 higher: U+FF21
            // becomes 0x41, "A". Everything else is copied byte for byte.
            out += static_cast<char>(cp - 0xFEE0);
        } else {
            out.append(s.substr(i, n));
        }
        i += n;
    }
    return out;
}

std::string NumberText(double v) {
    char buf[64];
    // Thirteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3". From 1e13 on, %g
    // changes to the exponent form, "1e+13".
    std::snprintf(buf, sizeof buf, "%.13g", v);
    return buf;
}

std::string IntText(int64_t v) {
    return std::to_string(v);
}

std::string JsonText(std::string_view s) {
    std::string out = "\"";
    // Read as unsigned because a signed byte of 0x80 or more would be negative and be escaped as a
    // control character; UTF-8 sequences thus pass through unchanged.
    for (unsigned char ch : s) {
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (ch < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                    out += buf;
                } else {
                    out += static_cast<char>(ch);
                }
        }
    }
    return out + "\"";
}

std::string JsonNumber(double v) {
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(v)) return "null";
    char buf[40];
    // Seventeen significant digits are enough to read the same double back, at the price of forms
    // such as 0.10000000000000001 for 0.1.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// Reads the number a text begins with and ignores the rest: "12abc" gives 12, ".5" gives 0.5, and
// a text without leading digits 0. The scan picks out the characters itself, so strtod never sees
// the "inf", "nan" or hexadecimal forms it would accept.
double LeadingNumber(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return 0;
    size_t mantissaEnd = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        size_t expDigits = 0;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j, ++expDigits;
        // An "e" without digits after it is not part of the number: "3em" is read as 3.
        i = expDigits ? j : mantissaEnd;
    }
    std::string num(s.substr(start, i - start));
    if (!num.empty() && num[0] == '+') num.erase(0, 1);
    double v = std::strtod(num.c_str(), nullptr);
    // A number too large for a double, such as "1e999", gives 0 rather than infinity.
    return std::isfinite(v) ? v : 0;
}

// Accepts the text only when the number fills it: no blanks and nothing behind it. For "12a" the
// result is 0 although `out` already holds 12, so the result has to be tested before `out` is
// used.
int ParseInt(std::string_view s, int32_t& out) {
    if (s.empty()) return 0;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    // from_chars does not accept a plus sign.
    if (*b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e ? 1 : 0;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    EncodeCp(cp, out);
}

std::string SanitizeUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        int n = SeqLen(c);
        // SeqLen gives 1 for ASCII and for a stray byte alike; the first test tells them apart. A
        // sequence running past the end is bad too.
        bool ok = (c < 0x80) || (n > 1 && i + static_cast<size_t>(n) <= s.size());
        uint32_t cp = c;
        if (ok && n > 1) {
            cp = c & (0xFF >> (n + 1));
            for (int k = 1; k < n; ++k) {
                auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
                if ((cc & 0xC0) != 0x80) {
                    ok = false;
                    break;
                }
                cp = (cp << 6) | (cc & 0x3F);
            }
            // The smallest code point for each length. A lower value is an overlong form: C0 80
            // decodes to 0, below 0x80, and is refused, as are surrogates and values above
            // 0x10FFFF.
            static const uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
            if (ok && (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        }
        if (!ok) {
            out += "\xEF\xBF\xBD";
            // Only one byte is given up, so a valid character right after a broken sequence
            // survives. C0 80 becomes two replacement characters, one for each byte.
            ++i;
            continue;
        }
        out.append(s.substr(i, static_cast<size_t>(n)));
        i += static_cast<size_t>(n);
    }
    return out;
}

// Returns 1 on success, or 0 with `out` empty. `utf8` must not view `out`, which is cleared before
// it is read.
int ToGb18030(std::string_view utf8, std::string& out) {
    out.clear();
    const std::string clean = SanitizeUtf8(utf8);
    const std::string_view s = clean;
    Converter library("GB18030", "UTF-8");
    size_t run = 0;  // start of the characters not yet converted
    for (size_t i = 0; i < s.size();) {
        size_t n;
        const uint32_t cp = DecodeAt(s, i, n);
        const char* own = OwnGb18030Bytes(cp);
        if (own) {
            // The characters waiting before this one go out first, to keep the order. With U+E816
            // between "a" and "b", "a" is converted, then 95 32 90 31 is appended, and "b" waits
            // for the call after the loop.
            if (!library.Append(s.substr(run, i - run), out)) return out.clear(), 0;
            out.append(own, 4);
            run = i + n;
        }
        i += n;
    }
    if (!library.Append(s.substr(run), out)) return out.clear(), 0;
    return 1;
}

// A failed conversion also gives the empty text; the form with two arguments tells the two apart.
std::string ToGb18030(std::string_view utf8) {
    std::string out;
    ToGb18030(utf8, out);
    return out;
}

// Walks the bytes character by character, since a search for the table's codes at any offset could
// match across two characters. `bytes` must not view `out`.
int FromGb18030(std::string_view bytes, std::string& out) {
    out.clear();
    Converter library("UTF-8", "GB18030");
    size_t run = 0;  // start of the bytes not yet converted
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // A single byte, or a lead byte with nothing after it; the library decides later whether
        // it is acceptable.
        if (lead < 0x81 || lead == 0xFF || i + 1 >= bytes.size()) {
            ++i;
            continue;
        }
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        // A digit 0x30 to 0x39 in second place marks the four-byte form; any other second byte
        // makes a pair.
        if (second < 0x30 || second > 0x39) {
            i += 2;
            continue;
        }
        // Four bytes: the form the characters above are written in.
        const uint32_t cp = i + 4 <= bytes.size() ? OwnGb18030Char(bytes.substr(i, 4)) : 0;
        if (cp) {
            if (!library.Append(bytes.substr(run, i - run), out)) return out.clear(), 0;
            EncodeCp(cp, out);
            run = i + 4;
        }
        // May pass the end when the last character is cut short; `run` does not move with it, so
        // the call below still gets those bytes and refuses them.
        i += 4;
    }
    if (!library.Append(bytes.substr(run), out)) return out.clear(), 0;
    return 1;
}

// Gives names that differ only in letter case or white space the same text: "Ab C" becomes "abc".
// Full-width letters are folded but stay full-width.
std::string FoldedName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    const std::string valid = SanitizeUtf8(name);
    for (size_t i = 0; i < valid.size();) {
        const unsigned char b = static_cast<unsigned char>(valid[i]);
        // Plain thresholds are enough for the length, since SanitizeUtf8 has left only well-formed
        // sequences.
        const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        uint32_t c = n == 1 ? b : n == 2 ? b & 0x1Fu : n == 3 ? b & 0x0Fu : b & 0x07u;
        for (size_t k = 1; k < n && i + k < valid.size(); ++k)
            c = c << 6 | (static_cast<unsigned char>(valid[i + k]) & 0x3Fu);
        i += n;
        if (c == ' ' || c == '\t' || u_isUWhiteSpace(static_cast<UChar32>(c))) continue;
        if (c < 0x80) {
            out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            continue;
        }
        // Simple folding turns one character into exactly one, so ß stays ß and does not become
        // "ss".
        AppendUtf8(out, static_cast<uint32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT)));
    }
    return out;
}

}  // namespace text
