#pragma once
// Text services. Texts are UTF-8 in memory; every rule that counted GBK bytes keeps its
// meaning here: a width or a 1-based position counts 1 for an ASCII character and 2 for
// every other character, and a search that finds nothing returns -1.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/list.h"

namespace text {

// GBK width: 1 per character below U+0080, 2 per other character.
int GbkWidth(std::string_view s);
// Number of characters (code points).
int CharCount(std::string_view s);
// 1 when every byte is below 0x80 (also for the empty text).
int IsAscii(std::string_view s);

// The characters as separate UTF-8 texts.
TextList Chars(std::string_view s);
// The last character ("" for the empty text) and the text without it (a pole suffix and its name).
std::string LastChar(std::string_view s);
std::string DropLastChar(std::string_view s);
std::string FirstChar(std::string_view s);

// 1-based GBK position of the first `needle` at or after `start`; -1 when none.
int Find(std::string_view hay, std::string_view needle, int start = 1);
// 1-based GBK position of the last `needle`; -1 when none.
int FindLast(std::string_view hay, std::string_view needle);
// Substring from 1-based GBK position `pos` of GBK width `len` (len < 0: to the end).
// A position inside a double-width character starts at that character.
std::string Mid(std::string_view s, int pos, int len = -1);
// The first / last `width` GBK columns, never splitting a character.
std::string Left(std::string_view s, int width);
std::string Right(std::string_view s, int width);

bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
bool Contains(std::string_view s, std::string_view part);

// Splits at every `sep`; an empty text gives one empty member, like the platform's split.
TextList Split(std::string_view s, std::string_view sep);
std::string Join(const TextList& parts, std::string_view sep);
std::string Replace(std::string_view s, std::string_view from, std::string_view to);
// Trims ASCII blanks and tabs (and the full-width blank U+3000 when `fullWidth`).
std::string Trim(std::string_view s, bool fullWidth = false);
std::string TrimLeft(std::string_view s, bool fullWidth = false);
std::string TrimRight(std::string_view s, bool fullWidth = false);
std::string ToUpper(std::string_view s);  // ASCII letters only
std::string ToLower(std::string_view s);
// Full-width forms (U+FF01..U+FF5E, U+3000) folded to half-width ASCII (0x21..0x7E, blank).
std::string ToHalfWidth(std::string_view s);

// Numbers as the platform writes them: "%.13g".
std::string NumberText(double v);
std::string IntText(int64_t v);
// The text as a JSON string (quotes, backslashes and control characters escaped) and a number
// as JSON ("null" when it is not finite), for the output of the command-line tools.
std::string JsonText(std::string_view s);
std::string JsonNumber(double v);
// The number at the start of the text (leading blanks skipped; sign, digits, point, exponent),
// 0 when there is none; trailing characters are ignored.
double LeadingNumber(std::string_view s);
// A whole-text parse for file readers: 1 on success, 0 when the text is not exactly a number.
int ParseInt(std::string_view s, int32_t& out);

// GB18030 bytes for files: every character has its bytes, invalid UTF-8 input is written as
// U+FFFD. 1 on success; 0 and `out` empty when the converter is missing or fails, which a
// writer must treat as a failed write, never as an empty text.
int ToGb18030(std::string_view utf8, std::string& out);
// The same for a text known to convert (tests, checks by hand): the empty text on a failure.
std::string ToGb18030(std::string_view utf8);
// 1 on success, 0 when the bytes are not valid GB18030 (out then empty).
int FromGb18030(std::string_view bytes, std::string& out);
// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, uint32_t cp);
// A name as the font libraries match it: its case folded and its blanks left out, so that every
// spelling of one face's name ("DejaVu Sans", "dejavusans") is one name.
std::string FoldedName(std::string_view name);
// Repairs invalid UTF-8 by U+FFFD.
std::string SanitizeUtf8(std::string_view s);

namespace detail {
// Tests: while set, every GB18030 conversion fails as it would without a converter.
inline bool Gb18030UnavailableForTests = false;
}  // namespace detail

}  // namespace text
