/*
 * Turns a Scene into marked text records and reads such text back into a Scene. Writing goes from
 * SerialiseScene through a RecordWriter per record, which escapes the characters that give the
 * text its structure, so reading can find separators and marks by plain search. ParseSceneText
 * checks the header, cuts out one record at a time, and hands its fields to a Reader, which checks
 * them against the target and appends the result. Records must come in mark order, because wires
 * name terminals of components already read, and junctions name wires and terminals already read.
 * A bad record stops the reading and keeps what came before it, while a broken scene limit takes
 * the target back to its earlier counts. ParseExperiment does this on an editor's own scene and
 * then rebuilds the serial counters that depend on it.
 */
#include "model/scene_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/ascii_path.h"
#include "model/board_kinds.h"
#include "model/catalogue.h"
#include "model/house_kinds.h"
#include "model/lab_kinds.h"
#include "model/lab_states.h"
#include "model/record_fields.h"
#include "model/scene.h"
#include "platform/text.h"

namespace {

// Record marks in the order the writer puts their records; a record whose row comes before one
// already read is refused.
const char* const kMarks[] = {"■", "●", "⊙", "★", "▲", "§"};
// The values index kMarks, so both lists must stay in the same order. ParseSceneText also compares
// them as numbers to refuse a record that comes too late.
enum MarkRow { ComponentRow = 0, WireRow, JunctionRow, AnnotationRow, ArrowRow, PenRow, MarkCount };
// Takes several bytes in UTF-8, so code that steps over it uses size() and not 1. IsReserved lists
// its code point, 0x2016, so it cannot appear raw inside a text field.
const std::string_view kEnd = "‖";

// ---- writing -------------------------------------------------------------------------------

bool IsReserved(uint32_t cp) {
    // The listed characters are the backslash, the separators "|", ";" and ",", the end mark and
    // the six record marks. All of them fit in four hex digits, which the fixed-width escape in
    // WriteText relies on. A new mark or separator has to be added here as well, or a label that
    // contains it would break the record.
    switch (cp) {
        case 0x5C:
        case 0x7C:
        case 0x3B:
        case 0x2C:
        case 0x2016:
        case 0x25A0:
        case 0x25CF:
        case 0x2299:
        case 0x2605:
        case 0x25B2:
        case 0xA7:
            return true;
        default:
            // Control characters are escaped too, so a label with a line break stays inside one
            // record: LF is written as \000A. HoldsRawMarkOrBreak can therefore treat a raw CR or
            // LF in a body as damage.
            return cp < 0x20 || cp == 0x7F;
    }
}

// Decodes one strictly valid UTF-8 character at s[i]; its length, or 0 when the bytes there are
// not valid UTF-8 (overlong forms, surrogates and values above U+10FFFF included).
size_t DecodeUtf8(std::string_view s, size_t i, uint32_t& cp) {
    // The cast matters where char is signed: a byte from 0x80 up would be negative there and pass
    // the c < 0x80 test as ASCII. The caller must give an i below s.size().
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    size_t n;
    uint32_t min;
    // The lead byte gives the length and the top bits of the value, and min is the smallest value
    // that needs that length. The bytes C0 80 decode to 0, which is below 0x80, so they are
    // refused as an overlong form.
    if ((c & 0xE0) == 0xC0) {
        n = 2, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4, cp = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // Comes before the loop, which would otherwise read past the end of a character that is cut
    // short.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits. For E2 80 96 the value goes from 0x2 to 0x80 and then
        // to 0x2016, the end mark.
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// Returns the offset of the first byte at which decoding fails, or s.size() when there is none. An
// empty string gives 0, which equals its size and so counts as valid.
size_t FirstBadUtf8(std::string_view s) {
    uint32_t cp;
    for (size_t i = 0; i < s.size();) {
        size_t n = DecodeUtf8(s, i, cp);
        if (n == 0) return i;
        i += n;
    }
    return s.size();
}

bool IsValidUtf8(std::string_view s) {
    return FirstBadUtf8(s) == s.size();
}

// ParseTextField is the inverse and must accept whatever is written here. A reserved character
// becomes a backslash and exactly four upper-case hex digits, so "a|b" is written as a\007Cb;
// other characters are copied byte for byte.
void WriteText(std::string& out, std::string_view raw) {
    // Text that is not valid UTF-8 (a fault elsewhere) would make the reader refuse the record;
    // it is written with replacement characters instead.
    std::string clean;
    if (!IsValidUtf8(raw)) {
        clean = text::SanitizeUtf8(raw);
        // raw now views clean, which is why clean is declared outside this block: it has to live
        // until the loop below ends.
        raw = clean;
    }
    static const char kHex[] = "0123456789ABCDEF";
    uint32_t cp;
    for (size_t i = 0; i < raw.size();) {
        size_t n = DecodeUtf8(raw, i, cp);
        if (n == 0) {  // SanitizeUtf8 leaves nothing here; skip a byte rather than loop
            ++i;
            continue;
        }
        if (IsReserved(cp)) {
            out += '\\';
            out += kHex[(cp >> 12) & 0xF];
            out += kHex[(cp >> 8) & 0xF];
            out += kHex[(cp >> 4) & 0xF];
            out += kHex[cp & 0xF];
        } else {
            out.append(raw.substr(i, n));
        }
        i += n;
    }
}

void WriteInt(std::string& out, int64_t v) {
    // The longest int64_t takes 20 characters with its sign, so to_chars cannot run out of room
    // and its error code needs no check.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void WriteReal(std::string& out, double v) {
    // A non-finite value (a fault elsewhere) would make the next read refuse the record and
    // everything after it.
    if (!std::isfinite(v)) v = 0;
    // Without a format, to_chars writes the shortest text that reads back as the same double,
    // whatever the locale. That takes far fewer than 64 characters, and ParseRealField gets the
    // exact value back.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// Writes "x,y" pairs joined by ";", so (3,4) and (5,6) become 3,4;5,6. An empty list leaves the
// field empty, which ForEachListMember reads back as no members.
void WritePoints(std::string& out, const List<Point>& points) {
    bool first = true;
    for (const Point& p : points) {
        if (!first) out += ';';
        first = false;
        WriteInt(out, p.x);
        out += ',';
        WriteInt(out, p.y);
    }
}

// The same list form as for points, with one number per member: 4 and 7 become 4;7.
void WriteInts(std::string& out, const List<int32_t>& values) {
    bool first = true;
    for (int32_t v : values) {
        if (!first) out += ';';
        first = false;
        WriteInt(out, v);
    }
}

// A field separator before every field but the first of a record.
struct RecordWriter {
    // A reference, so records go straight into the caller's string, which must outlive the writer.
    // The constructor appends the record mark at once; a writer that has been created must
    // therefore be finished with End.
    std::string& out;
    bool first = true;
    RecordWriter(std::string& o, MarkRow row) : out(o) { out += kMarks[row]; }
    // Must be called exactly once per field, since it writes the separator. It returns the output
    // string so that a caller can compose a field by hand, as SerialiseScene does for the terminal
    // names of a junction.
    std::string& Next() {
        if (!first) out += '|';
        first = false;
        return out;
    }
    void Int(int64_t v) { WriteInt(Next(), v); }
    void Real(double v) { WriteReal(Next(), v); }
    void Text(std::string_view t) { WriteText(Next(), t); }
    void Points(const List<Point>& p) { WritePoints(Next(), p); }
    void Ints(const List<int32_t>& v) { WriteInts(Next(), v); }
    // The line break stands outside the record and is there for readability; ParseSceneText skips
    // any run of CR and LF between records, including none.
    void End() {
        out += kEnd;
        out += '\n';
    }
};

// ---- reading -------------------------------------------------------------------------------

bool ParseIntField(std::string_view s, int32_t& out) {
    // Accepts an optional minus and decimal digits that fill the whole field, so "+5", " 5", "-"
    // and "5x" are refused. Leading zeros pass: "007" reads as 7.
    if (s.empty()) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    // The digits are already checked, so what can still fail here is a value outside int32_t, such
    // as 2147483648.
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Compares the text and not a number, so "01" and "2" are refused as well as an empty field.
bool ParseFlagField(std::string_view s, int32_t& out) {
    if (s == "0") return out = 0, true;
    if (s == "1") return out = 1, true;
    return false;
}

// The upper bound is 0xFFFFFF, so a colour fits in 24 bits. On a value outside the range, out has
// already been overwritten and must not be used.
bool ParseColourField(std::string_view s, int32_t& out) {
    return ParseIntField(s, out) && out >= 0 && out <= 16777215;
}

// from_chars also reads "inf" and "nan", hence the test for a finite value. The comparison of
// r.ptr refuses a number followed by anything else.
bool ParseRealField(std::string_view s, double& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// Takes digits of either case, though WriteText writes upper case; -1 marks any other character.
int HexValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// The record body is valid UTF-8 and holds no "|", "‖", mark, CR or LF here.
bool ParseTextField(std::string_view s, std::string& out) {
    out.clear();
    uint32_t cp;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '\\') {
            // An escape is five bytes long, the backslash and four digits. A shorter tail such as
            // \7C at the end of the field is refused before its digits are read.
            if (i + 5 > s.size()) return false;
            uint32_t v = 0;
            for (size_t k = 1; k <= 4; ++k) {
                int h = HexValue(s[i + k]);
                if (h < 0) return false;
                v = (v << 4) | static_cast<uint32_t>(h);
            }
            // Surrogates are not characters of their own and have no valid UTF-8 form. Any other
            // four-digit value is accepted, also for characters that need no escape: \0041 reads
            // as "A".
            if (v >= 0xD800 && v <= 0xDFFF) return false;
            text::AppendUtf8(out, v);
            i += 5;
            continue;
        }
        size_t n = DecodeUtf8(s, i, cp);
        // A reserved character has to come as an escape, so a raw ";" or "," in a label makes the
        // field fail, although neither would disturb the splitting at "|".
        if (n == 0 || IsReserved(cp)) return false;
        out.append(s.substr(i, n));
        i += n;
    }
    return true;
}

// Calls `each` with every member of a ";" list field, front to back, keeping none of them; false
// as soon as `each` refuses one. An empty field has no members.
template <typename Each>
bool ForEachListMember(std::string_view s, Each each) {
    if (s.empty()) return true;
    for (size_t start = 0;;) {
        // Empty members are handed over too: "1;;2" gives "1", "" and "2", and "1;" gives "1" and
        // "". It is left to the callback to refuse them, as ParseIntField does.
        const size_t cut = s.find(';', start);
        if (!each(s.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start)))
            return false;
        if (cut == std::string_view::npos) return true;
        start = cut + 1;
    }
}

// The members of a ";" list field, counted without reading them.
size_t ListMembers(std::string_view s) {
    // A field with n separators has n + 1 members, the same number that ForEachListMember hands
    // over. Limits are checked with this count before a long list is read.
    return s.empty() ? 0 : 1 + static_cast<size_t>(std::count(s.begin(), s.end(), ';'));
}

bool ParsePointListField(std::string_view s, List<Point>& out) {
    out.Clear();
    // Room for the points at once, but never for more than the field can hold ("0,0;" each).
    out.Items().reserve(std::min(ListMembers(s), (s.size() + 1) / 4));
    // The reservation above uses the smaller of two counts. "1,2;3,4;5,6" has 11 bytes and 3
    // members, and (11 + 1) / 4 is also 3. A field of seven ";" claims 8 members but gets room for
    // 2, and then fails at its first one.
    return ForEachListMember(s, [&out](std::string_view part) {
        // Splits at the first comma. A further comma, as in "1,2,3", ends up in the y part, where
        // ParseIntField refuses it.
        const size_t comma = part.find(',');
        if (comma == std::string_view::npos) return false;
        Point p;
        if (!ParseIntField(part.substr(0, comma), p.x) || !ParseIntField(part.substr(comma + 1), p.y))
            return false;
        out.Append(p);
        return true;
    });
}

// No record holds more fields than a component's 19, except a pen drawing: 1 + 3 per stroke.
// A record with more is refused as soon as its count passes that, before any field is read.
constexpr size_t kMostRecordFields = 19;

// For a pen drawing the allowance comes from the stroke count in its first field: 10 strokes allow
// 1 + 3 * 10 = 31 fields. A count that does not parse or is below 1 gets the ordinary allowance,
// and ReadPen then refuses the record with its own reason.
size_t MostFieldsOf(MarkRow row, std::string_view body) {
    if (row != PenRow) return kMostRecordFields;
    int32_t strokes = 0;
    if (!ParseIntField(body.substr(0, body.find('|')), strokes) || strokes < 1) return kMostRecordFields;
    // The cast comes before the multiplication, which could overflow in int32_t. A single stroke
    // needs 4 fields, so the larger ordinary allowance applies to it.
    return std::max(kMostRecordFields, 1 + 3 * static_cast<size_t>(strokes));
}

// The number of fields of a record body, or 0 when it has more than `most`.
size_t CountFields(std::string_view body, size_t most) {
    // Even an empty body is one field, so the count starts at 1 and the result 0 is free to mean
    // too many.
    size_t count = 1;
    for (size_t at = body.find('|'); at != std::string_view::npos; at = body.find('|', at + 1))
        if (++count > most) return 0;
    return count;
}

// Any editor other than the lab and the board gets the household's suffixes. ParseSceneText
// refuses an editor number outside 1 to 3 before a Reader is made.
TextList SuffixesOf(const std::string& kind, Editor mode) {
    if (mode == Editor::Lab) return LabTerminalSuffixes(kind);
    if (mode == Editor::Board) return BoardTerminalSuffixes(kind);
    return HouseTerminalSuffixes(kind);
}

// Every suffix any terminal of the three editors ends with, longest first.
const char* const kAllSuffixes[] = {"左∧", "左∨", "右∧", "右∨", "入∧", "入∨", "出∧",
                                    "出∨", "∧",   "∨",   "◇",   "□",   "⊥",   "◎"};

// Both bounds are included. The parameters are int64_t so that int32_t fields and sums of them can
// be compared without overflow.
bool InRange(int64_t v, int64_t lo, int64_t hi) {
    return v >= lo && v <= hi;
}

// The board and the household number their glyphs separately, so a glyph has meaning only together
// with its editor: 25 belongs to 电阻 on the board and to 空气开关 in the household. A kind without a
// row here is refused. The lab does not come here, since ReadComponent sets its glyph to 0.
bool GlyphInFamily(const std::string& kind, int glyph, Editor mode) {
    auto in = [&](int lo, int hi) { return glyph >= lo && glyph <= hi; };
    if (mode == Editor::Board) {
        if (kind == "电源") return in(1, 4);
        if (kind == "开关") return in(5, 8);
        if (kind == "双掷") return in(9, 20);
        if (kind == "电灯") return in(21, 22);
        if (kind == "电铃") return in(23, 24);
        if (kind == "电阻") return in(25, 26);
        if (kind == "电阻箱") return in(27, 28);
        // Two ranges, because 33 to 36 in between belong to 二极管.
        if (kind == "变阻器") return in(29, 32) || in(37, 44);
        if (kind == "二极管") return in(33, 36);
        // These four kinds share their glyphs, so the kind cannot be worked out from the glyph
        // alone.
        if (kind == "电动机" || kind == "流计单" || kind == "流表双" || kind == "压表双") return in(45, 46);
        if (kind == "交流电源") return in(47, 48);
        return false;
    }
    if (kind == "进户二线") return glyph == 1;
    if (kind == "进户三线") return glyph == 2;
    if (kind == "电能表") return glyph == 3 || glyph == 37;
    if (kind == "接地") return glyph == 4;
    if (kind == "开关") return in(5, 8);
    if (kind == "双掷") return in(9, 20);
    if (kind == "电灯") return in(21, 24) || glyph == 35 || glyph == 36;
    if (kind == "空气开关") return in(25, 28);
    if (kind == "漏保开关") return in(29, 32);
    if (kind == "二孔插座") return glyph == 33;
    if (kind == "三孔插座") return glyph == 34;
    return false;
}

// A kind belongs to an editor when it has a naming prefix there. NameSerial relies on this check
// having been made, since an empty prefix matches no name.
bool KindInMode(const std::string& kind, Editor mode) {
    return !KindNamePrefix(kind, mode).empty();
}

// The serial of a well-formed decimal tail (no leading zero, 1..2147483647), or -1.
int64_t SerialOfTail(std::string_view tail) {
    // At most ten digits get through, so v cannot overflow int64_t in the loop, and the last line
    // then brings the bound down to int32_t. "12" gives 12, while "012", "0" and "3000000000" give
    // -1.
    if (tail.empty() || tail[0] == '0' || tail.size() > 10) return -1;
    int64_t v = 0;
    for (char ch : tail) {
        if (ch < '0' || ch > '9') return -1;
        v = v * 10 + (ch - '0');
    }
    return v <= 2147483647 ? v : -1;
}

// The serial of a name that follows its kind's naming rule, or -1.
int64_t NameSerial(const std::string& name, const std::string& kind, Editor mode) {
    std::vector<std::string> prefixes;
    // A meter may be named with or without 理想 in front, so two prefixes are tried. For 流表双 both
    // 理想电流表3 and 电流表3 give serial 3.
    if (IsMeterKind(kind)) {
        std::string base = kind == "流计单"                         ? "电流计"
                           : (kind == "流表单" || kind == "流表双") ? "电流表"
                                                                    : "电压表";
        prefixes = {"理想" + base, base};
    } else {
        prefixes = {KindNamePrefix(kind, mode)};
    }
    for (const std::string& p : prefixes)
        if (!p.empty() && name.size() > p.size() && name.compare(0, p.size(), p) == 0) {
            // The rest of the name must be a serial and nothing else. If it is not, the loop goes
            // on to the next prefix instead of failing at once.
            int64_t s = SerialOfTail(std::string_view(name).substr(p.size()));
            if (s > 0) return s;
        }
    return -1;
}

// The group of kinds of which an editor holds at most one, named with serial 1; "" for others.
std::string OneInstanceGroup(const std::string& kind, Editor mode) {
    // In the lab the group is the kind itself, for kinds whose catalogue row has a refusal set.
    if (mode == Editor::Lab) {
        const LabKindRow* row = FindLabKindRow(kind);
        return row && row->refusal ? kind : "";
    }
    // Both kinds of source share one group, so a 交流电源 is refused as a second instance when the
    // board already holds a 电源. The two mains kinds of the household are paired in the same way.
    if (mode == Editor::Board && (kind == "电源" || kind == "交流电源")) return "source";
    if (mode == Editor::House && (kind == "进户二线" || kind == "进户三线")) return "mains";
    return "";
}

// The same field holds different things for different kinds: setting is a position from 0 to 100
// for a rheostat and one of 20 values for a multimeter. Each range here therefore belongs to one
// kind and cannot be merged with another.
bool LabKindValuesValid(const Component& c) {
    switch (LabKindOf(c)) {
        case kKindSource:
            return InRange(c.setting, kSupplyHighEnergy, kSupplyAccumulatorsLast) &&
                   InRange(c.direction, 0, 1);
        case kKindSwitch:
            return InRange(c.setting, kSwitchOpen, kSwitchClosed);
        case kKindDoubleThrow:
            return InRange(c.setting, kThrowLeftOpen, kThrowRight);
        case kKindLamp:
        case kKindTemperatureLamp:
            return c.setting == kLampShorted || c.setting == kLampWhole || c.setting == kLampBurnt;
        case kKindResistor:
            return InRange(c.setting, kResistorShorted, kResistorBroken);
        case kKindRheostat:
            return InRange(c.setting, 0, 100);
        case kKindDualAmmeter:
        case kKindDualVoltmeter:
            return InRange(c.setting, 0, 2);
        case kKindMultimeter:
            return InRange(c.setting, 1, 20) && InRange(c.direction, 1, 10);
        case kKindDiode:
            if (!InRange(c.direction, 0, 1)) return false;
            // The colour is stored as a double in voltage, so it is compared with a small
            // tolerance instead of for equality.
            for (double colour : {0.0, 1.0, 2.0})
                if (std::fabs(c.voltage - colour) <= 1e-7) return true;
            return false;
        case kKindWireBench: {
            // Only the whole part selects the material, so 3.7 counts as 3 and 5.9 still passes as
            // 5.
            double material = std::trunc(c.voltage);
            // direction must lie at least 29 beyond setting and at most at 525, so setting ends up
            // between 13 and 496. The sum is formed in int64_t because a setting near the top of
            // int32_t would overflow.
            return c.setting >= 13 && static_cast<int64_t>(c.setting) + 29 <= c.direction &&
                   c.direction <= 525 && material >= 1 && material <= 5 && c.ratedCurrent > 1e-7 &&
                   c.ratedVoltage >= 0 && c.ratedVoltage <= 82.4 + 1e-7;
        }
        case kKindFlask:
            return InRange(c.direction, 0, 1);
        // Any value reads.
        case kKindOther:
        case kKindBell:
        case kKindResistanceBox:
        case kKindMotor:
        case kKindGalvanometer:
        case kKindAmmeter:
        case kKindVoltmeter:
        case kKindBindingPost:
            return true;
    }
    // Reached when LabKindOf returns a value that has no case above; such a component is not
    // restricted.
    return true;
}

// Appended and Dropped both let the reading go on, but only Appended counts towards recordsRead.
// Bad ends the reading and keeps the earlier records. Beyond makes ParseSceneText take back
// everything the text added.
enum class Outcome { Appended, Dropped, Bad, Beyond };

// Reads records into a target, with indexes of what the target holds for the checks, and what it
// holds counted against the scene limits as the editors count their scenes (UsageOf).
class Reader {
  public:
    // The target may already hold a drawing, so its contents are indexed and counted first. New
    // records are then checked for repeated names, wire numbers and nodes against the old ones as
    // well as against each other. posts is kept by reference and must outlive the reader.
    Reader(Editor mode, Scene& target, ReadCheck check, const PostPort& posts)
        : mode_(mode), t_(target), check_(check), posts_(posts), usage_(UsageOf(target, mode)) {
        // Positions in these lists start at 1, which leaves 0 free for "no component" in
        // TerminalOwner.
        for (int i = 1; i <= t_.components.Count(); ++i) names_[t_.components.At(i).name] = i;
        for (const Wire& w : t_.wires) TakeWire(w);
        for (const Junction& j : t_.junctions) junctionPoints_.insert(PointKey(j.point));
        if (Limited()) {
            for (const Annotation& a : t_.annotations) distinct_.Add(a);
            for (const Component& c : t_.components) distinct_.AddLabel(c.label);
        }
    }

    // On Bad the record methods put the reason in why; on Beyond the reason is in Limit() instead.
    // Each method builds its record in a local object, so a record that fails leaves the target's
    // lists untouched.
    Outcome Read(MarkRow row, const RecordFields& f, std::string& why) {
        switch (row) {
            case ComponentRow:
                return ReadComponent(f, why);
            case WireRow:
                return ReadWire(f, why);
            case JunctionRow:
                return ReadJunction(f, why);
            case AnnotationRow:
                return ReadAnnotation(f, why);
            case ArrowRow:
                return ReadArrow(f, why);
            case PenRow:
                return ReadPen(f, why);
            default:
                return Outcome::Bad;
        }
    }

    // The limit the last record went beyond.
    SceneLimit Limit() const { return limit_; }

  private:
    // Packs x into the upper and y into the lower 32 bits, so different points have different
    // keys. y goes through uint32_t because a negative value would otherwise be sign-extended into
    // the half of x: (1,-1) becomes 0x1FFFFFFFF.
    static int64_t PointKey(const Point& p) {
        return (static_cast<int64_t>(p.x) << 32) ^ static_cast<int64_t>(static_cast<uint32_t>(p.y));
    }

    static Outcome Bad(std::string& why, const char* reason) {
        why = reason;
        return Outcome::Bad;
    }

    // Remembers which limit was passed, so that the methods can return a bare Outcome and
    // ParseSceneText can ask for the limit afterwards.
    Outcome Beyond(SceneLimit limit) {
        limit_ = limit;
        return Outcome::Beyond;
    }

    // The scene limits hold a file; the program's own texts are read as they stand (a snapshot
    // holds no more than the scene it was taken of).
    bool Limited() const { return check_ == ReadCheck::File; }
    // The limit that a record adding `added` takes the target beyond. A record is measured before
    // its long fields are read, from their members and lengths, so that a huge one costs nothing.
    SceneLimit Passes(const SceneUsage& added) const {
        return Limited() ? LimitPassed(usage_ + added) : SceneLimit::None;
    }
    // The record read, counted; Appended, or Beyond when it takes the target past a limit.
    template <typename Item>
    Outcome Counted(const Item& item) {
        SceneUsage added;
        // Decided at compile time, so for each record type just the matching call of UsageOf is
        // compiled. The usage of a wire is counted with the editor taken into account.
        if constexpr (std::is_same_v<Item, Wire>)
            added = UsageOf(item, mode_);
        else
            added = UsageOf(item);
        if (const SceneLimit limit = Passes(added); limit != SceneLimit::None) return Beyond(limit);
        // Added after the check has passed, so usage_ keeps step with the records that are
        // appended. Passes itself changes nothing and can be called early with an estimate.
        usage_ += added;
        return Outcome::Appended;
    }

    // The first rule of the record's own values that it breaks (RecordLimit: sizes and reach).
    template <typename... Record>
    SceneLimit Breaks(const Record&... record) const {
        return Limited() ? RecordLimit(record...) : SceneLimit::None;
    }

    void TakeWire(const Wire& w) {
        // Lab wires all get number 0 and are tied to terminals by name, so an index by number
        // would have nothing to tell them apart.
        if (mode_ == Editor::Lab) return;
        // Stores the first and last point for the junction checks. A wire without a path gets
        // default points, so its number is still known and cannot be used twice.
        wireEnds_[w.number] = {w.path.IsEmpty() ? Point{} : w.path.At(1),
                               w.path.IsEmpty() ? Point{} : w.path.Last()};
    }

    // The points of a list field, counted without reading them.
    static int64_t PointsOf(std::string_view field) { return static_cast<int64_t>(ListMembers(field)); }

    // A free text field whose raw form cannot fit the scene's text (an escape of five characters
    // is the most a character shrinks) is refused before it is read.
    bool RawTextFits(std::string_view field) const {
        // Five raw bytes yield at least one byte of text, so size / 5 is the least the field can
        // become: 5000 raw bytes hold 1000 bytes or more. Passing a different limit is left to the
        // other checks.
        return Passes({.textBytes = static_cast<int64_t>(field.size() / 5)}) != SceneLimit::TextBytes;
    }

    // The component that `end` names a terminal of (owner name + a suffix of its kind), with that
    // suffix; 0 when it names none of the components read so far.
    int TerminalOwner(const std::string& end, std::string& suffixOut) const {
        for (const char* s : kAllSuffixes) {
            std::string_view suffix(s);
            // At least one byte must remain for the owner's name; an end that is nothing but a
            // suffix names no terminal.
            if (end.size() <= suffix.size() ||
                end.compare(end.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            auto it = names_.find(end.substr(0, end.size() - suffix.size()));
            // Not yet a failure, since a shorter suffix may still fit. An end in 左∧ also ends in
            // ∧, and the two leave different owner names to look up.
            if (it == names_.end()) continue;
            // Names hold no suffix characters, so the owner and its suffix are found at most once.
            suffixOut = suffix;
            // The owner exists, but its kind must also have this suffix in this editor; otherwise
            // the end names no terminal and 0 is returned.
            return SuffixesOf(t_.components.At(it->second).kind, mode_).Contains(suffixOut) ? it->second : 0;
        }
        return 0;
    }
    bool IsTerminal(const std::string& end) const {
        std::string suffix;
        return TerminalOwner(end, suffix) != 0;
    }

    // Whether the terminal's post stands on the node, as far as the post port can tell.
    bool PostStandsAt(int owner, const std::string& suffix, const Point& node) const {
        // An unset function cannot contradict the drawing, so the terminal is accepted. When it is
        // set, it must return 1 and give exactly the node's point.
        const auto& post = mode_ == Editor::Board ? posts_.board : posts_.house;
        if (!post) return true;
        Point at;
        return post(t_.components.At(owner), suffix, at) == 1 && at == node;
    }

    Outcome ReadComponent(const RecordFields& f, std::string& why) {
        // Eighteen fields are enough because aux4, the nineteenth, is optional and is read
        // separately below.
        if (f.size() < 18) return Bad(why, "component: too few fields");
        if (const SceneLimit limit = Passes({.components = 1}); limit != SceneLimit::None)
            return Beyond(limit);
        if (!RawTextFits(f[1])) return Beyond(SceneLimit::TextBytes);
        Component c;
        // The order of the fields here must match the order in which SerialiseScene writes them.
        // The chain stops at the first field that fails.
        if (!ParseTextField(f[0], c.name) || !ParseTextField(f[1], c.label) ||
            !ParseFlagField(f[2], c.labelIsAscii) || !ParseTextField(f[3], c.kind) ||
            !ParseIntField(f[4], c.setting) || !ParseIntField(f[5], c.direction) ||
            !ParseIntField(f[6], c.x) || !ParseIntField(f[7], c.y) || !ParseRealField(f[8], c.voltage) ||
            !ParseRealField(f[9], c.resistance) || !ParseRealField(f[10], c.ratedCurrent) ||
            !ParseRealField(f[11], c.ratedVoltage) || !ParseRealField(f[12], c.extra) ||
            !ParseFlagField(f[13], c.hideValues) || !ParseIntField(f[14], c.glyph) ||
            !ParseIntField(f[15], c.aux1) || !ParseIntField(f[16], c.aux2) || !ParseIntField(f[17], c.aux3))
            return Bad(why, "component: a field does not parse");
        if (f.size() >= 19 && !ParseIntField(f[18], c.aux4))
            return Bad(why, "component: aux4 does not parse");
        // The kind comes first, because the naming rule checked next depends on it.
        if (!KindInMode(c.kind, mode_)) return Bad(why, "component: kind not of this editor");
        int64_t serial = NameSerial(c.name, c.kind, mode_);
        if (serial < 0) return Bad(why, "component: name does not follow its kind's rule");
        if (names_.count(c.name)) return Bad(why, "component: name used twice");
        std::string group = OneInstanceGroup(c.kind, mode_);
        if (!group.empty()) {
            // Checked before looking for a second instance, so a single-instance kind with serial
            // 2 is refused even when it is the only one.
            if (serial != 1) return Bad(why, "component: single-instance kind with a serial other than 1");
            for (const Component& other : t_.components)
                if (OneInstanceGroup(other.kind, mode_) == group)
                    return Bad(why, "component: second instance");
        }
        if (const SceneLimit limit = Breaks(c, mode_); limit != SceneLimit::None) return Beyond(limit);
        // Worked out again from the label; the stored flag has to parse but its value is not used.
        c.labelIsAscii = IsAsciiText(c.label);
        if (mode_ == Editor::Lab) {
            // Whatever glyph the text holds is discarded in the lab, and the checks on setting and
            // direction take the place of the glyph check.
            c.glyph = 0;
            if (!LabKindValuesValid(c)) return Bad(why, "component: value out of range for its kind");
        } else {
            if (!GlyphInFamily(c.kind, c.glyph, mode_))
                return Bad(why, "component: glyph outside its family");
            if (mode_ == Editor::House) {
                if (!InRange(c.aux1, 1, 1000) || !InRange(c.aux2, 1, 1000))
                    return Bad(why, "component: size");
                if (c.kind == "电能表" && !(c.extra >= 0)) return Bad(why, "component: negative meter load");
            }
        }
        if (Counted(c) == Outcome::Beyond) return Outcome::Beyond;
        // The comma puts the label into the count first and then asks whether the count has passed
        // its limit. Limited() comes first so that texts which are not files skip both.
        if (Limited() && (distinct_.AddLabel(c.label), distinct_.Passed() != SceneLimit::None))
            return Beyond(distinct_.Passed());
        // Has to come before the move, which may leave c.name empty. Count() + 1 is the position
        // that Append is about to give the component.
        names_[c.name] = t_.components.Count() + 1;
        t_.components.Append(std::move(c));
        return Outcome::Appended;
    }

    Outcome ReadWire(const RecordFields& f, std::string& why) {
        if (f.size() < 5) return Bad(why, "wire: too few fields");
        // Measured whole, also a wire that is then dropped.
        if (const SceneLimit limit = Passes({.wires = 1, .points = PointsOf(f[1])});
            limit != SceneLimit::None)
            return Beyond(limit);
        Wire w;
        // The path is measured from its separators just above, so a list beyond the limit never
        // gets as far as being parsed here.
        if (!ParseIntField(f[0], w.number) || !ParsePointListField(f[1], w.path) ||
            !ParseColourField(f[2], w.colour) || !ParseTextField(f[3], w.endA) ||
            !ParseTextField(f[4], w.endB))
            return Bad(why, "wire: a field does not parse");
        if (const SceneLimit limit = Breaks(w, mode_); limit != SceneLimit::None) return Beyond(limit);
        if (mode_ == Editor::Lab) {
            w.number = 0;
            // An end that names no known terminal is cleared rather than refused: the wire stays
            // as a drawn line if it has a path of two or more points.
            if (!w.endA.empty() && !IsTerminal(w.endA)) w.endA.clear();
            if (!w.endB.empty() && !IsTerminal(w.endB)) w.endB.clear();
            // A lab wire without a path is kept only if both ends are connected and at least one
            // of them is a terminal of 多用表1. Since unknown ends are cleared above, that meter must
            // already have been read.
            if (w.path.Count() == 0) {
                bool probe = w.endA == "多用表1∧" || w.endA == "多用表1∨" || w.endB == "多用表1∧" ||
                             w.endB == "多用表1∨";
                if (w.endA.empty() || w.endB.empty() || !probe) return Outcome::Dropped;
            } else if (w.path.Count() < 2) {
                return Outcome::Dropped;
            }
        } else {
            // Junctions refer to wires by number, so each number must be positive and stand for
            // one wire.
            if (w.number < 1 || wireEnds_.count(w.number))
                return Bad(why, "wire: number missing or used twice");
            if (!w.endA.empty() || !w.endB.empty()) return Bad(why, "wire: ends must be empty here");
            // Dropped before its number is recorded, so a junction that lists this wire finds it
            // unknown and leaves it out.
            if (w.path.Count() < 2) return Outcome::Dropped;
        }
        if (Counted(w) == Outcome::Beyond) return Outcome::Beyond;
        // Has to come before the move below, which may empty the path that it reads.
        TakeWire(w);
        t_.wires.Append(std::move(w));
        return Outcome::Appended;
    }

    Outcome ReadJunction(const RecordFields& f, std::string& why) {
        if (f.size() < 6) return Bad(why, "junction: too few fields");
        if (const SceneLimit limit = Passes({.junctions = 1}); limit != SceneLimit::None)
            return Beyond(limit);
        Junction j;
        if (!ParseIntField(f[0], j.point.x) || !ParseIntField(f[1], j.point.y) ||
            !ParseFlagField(f[2], j.dot))
            return Bad(why, "junction: a field does not parse");
        if (const SceneLimit limit = Breaks(j, mode_); limit != SceneLimit::None) return Beyond(limit);
        // A node has at most one junction, counting those that the target held before.
        if (junctionPoints_.count(PointKey(j.point))) return Bad(why, "junction: second junction at a node");
        // Members that refer to nothing, or repeat one before them, are dropped as they are read,
        // so that a list of them costs nothing. In a file, one that names a wire whose end lies
        // elsewhere, or a terminal whose post stands elsewhere, joins what the drawing keeps
        // apart: the record is bad.
        const bool file = check_ == ReadCheck::File;
        bool dropped = false;
        const char* contradiction = nullptr;
        // starts selects which end of the wire is compared with the node. Returning false ends the
        // list, and contradiction then tells a misplaced wire apart from a member that does not
        // parse.
        auto keepNumbers = [&](std::string_view field, List<int32_t>& to, bool starts) {
            // One set per field: a wire that both starts and ends at this node may stand once in
            // each list, while a repeat within one list is dropped.
            std::unordered_set<int32_t> seen;
            return ForEachListMember(field, [&](std::string_view part) {
                int32_t n;
                if (!ParseIntField(part, n)) return false;
                const auto wire = wireEnds_.find(n);
                if (wire == wireEnds_.end() || !seen.insert(n).second) {
                    dropped = true;
                    return true;
                }
                if (file && (starts ? wire->second.first : wire->second.second) != j.point) {
                    contradiction = starts ? "junction: a wire listed as starting here starts elsewhere"
                                           : "junction: a wire listed as ending here ends elsewhere";
                    return false;
                }
                to.Append(n);
                return true;
            });
        };
        std::unordered_set<std::string> seenNames;
        auto keepName = [&](std::string_view part) {
            std::string n, suffix;
            // An empty member is refused here, which is why SerialiseScene leaves empty names out.
            if (part.empty() || !ParseTextField(part, n)) return false;
            const int owner = TerminalOwner(n, suffix);
            if (owner == 0 || !seenNames.insert(n).second) {
                dropped = true;
                return true;
            }
            if (file && !PostStandsAt(owner, suffix, j.point)) {
                contradiction = "junction: a terminal listed here has its post elsewhere";
                return false;
            }
            j.names.Append(std::move(n));
            return true;
        };
        // The lists are read in field order, and the first one that fails stops the rest, so
        // contradiction holds at most one reason.
        const bool parsed = keepNumbers(f[3], j.startWires, true) && keepNumbers(f[4], j.endWires, false) &&
                            ForEachListMember(f[5], keepName);
        // Tested before parsed, which is false in this case as well and would give the less exact
        // reason.
        if (contradiction) return Bad(why, contradiction);
        if (!parsed) return Bad(why, "junction: a field does not parse");
        // The dot follows the connections kept; a file's stored one is not believed.
        if (dropped || file) j.dot = ConnectionCountOf(j) >= 3 ? 1 : 0;
        if (Counted(j) == Outcome::Beyond) return Outcome::Beyond;
        junctionPoints_.insert(PointKey(j.point));
        t_.junctions.Append(std::move(j));
        return Outcome::Appended;
    }

    // Three or more connections make a dot: two wires that start here and one terminal give 3 and
    // dot 1. If one of them is dropped, 2 remain and the dot becomes 0.
    static int ConnectionCountOf(const Junction& j) {
        return j.startWires.Count() + j.endWires.Count() + j.names.Count();
    }

    Outcome ReadAnnotation(const RecordFields& f, std::string& why) {
        if (f.size() < 15) return Bad(why, "annotation: too few fields");
        if (const SceneLimit limit = Passes({.drawnItems = 1}); limit != SceneLimit::None)
            return Beyond(limit);
        // The font face and the text are free strings, so both are measured raw before anything is
        // parsed.
        if (!RawTextFits(f[12]) || !RawTextFits(f[14])) return Beyond(SceneLimit::TextBytes);
        Annotation a;
        if (!ParseIntField(f[0], a.left) || !ParseIntField(f[1], a.top) || !ParseIntField(f[2], a.width) ||
            !ParseIntField(f[3], a.height) || !ParseIntField(f[4], a.charWidth) ||
            !ParseIntField(f[5], a.lineHeight) || !ParseIntField(f[6], a.font.angle) ||
            !ParseFlagField(f[7], a.font.bold) || !ParseFlagField(f[8], a.font.italic) ||
            !ParseFlagField(f[9], a.font.strikeOut) || !ParseFlagField(f[10], a.font.underline) ||
            !ParseRealField(f[11], a.font.size) || !ParseTextField(f[12], a.font.face) ||
            !ParseColourField(f[13], a.colour) || !ParseTextField(f[14], a.text))
            return Bad(why, "annotation: a field does not parse");
        if (!(a.font.size > 0)) return Bad(why, "annotation: font size");
        if (const SceneLimit limit = Breaks(a); limit != SceneLimit::None) return Beyond(limit);
        // An empty face is the default one, and counts as that.
        if (a.font.face.empty()) a.font.face = FontRecord{}.face;
        // Comes after the default face is filled in, so both this count and the count of
        // characters per font see the face that is really stored.
        if (Counted(a) == Outcome::Beyond) return Outcome::Beyond;
        if (Limited() && (distinct_.Add(a), distinct_.Passed() != SceneLimit::None))
            return Beyond(distinct_.Passed());
        t_.annotations.Append(std::move(a));
        return Outcome::Appended;
    }

    Outcome ReadArrow(const RecordFields& f, std::string& why) {
        if (f.size() < 8) return Bad(why, "arrow: too few fields");
        if (const SceneLimit limit = Passes({.drawnItems = 1}); limit != SceneLimit::None)
            return Beyond(limit);
        Arrow a;
        // kind goes through ParseFlagField, so just 0 and 1 are accepted.
        if (!ParseFlagField(f[0], a.kind) || !ParseColourField(f[1], a.colour) ||
            !ParseIntField(f[2], a.headLength) || !ParseIntField(f[3], a.shaftWidth) ||
            !ParseIntField(f[4], a.startX) || !ParseIntField(f[5], a.startY) || !ParseIntField(f[6], a.dx) ||
            !ParseIntField(f[7], a.dy))
            return Bad(why, "arrow: a field does not parse");
        if (a.headLength < 0 || a.shaftWidth < 0) return Bad(why, "arrow: negative size");
        if (const SceneLimit limit = Breaks(a); limit != SceneLimit::None) return Beyond(limit);
        if (Counted(a) == Outcome::Beyond) return Outcome::Beyond;
        t_.arrows.Append(a);
        return Outcome::Appended;
    }

    Outcome ReadPen(const RecordFields& f, std::string& why) {
        int32_t n;
        if (!ParseIntField(f[0], n)) return Bad(why, "pen: stroke count does not parse");
        // The product is formed in int64_t, since three times a large count overflows int32_t. Two
        // strokes need 7 fields; further fields, if any, are ignored.
        if (n < 1 || 1 + 3 * static_cast<int64_t>(n) > static_cast<int64_t>(f.size()))
            return Bad(why, "pen: stroke count does not match the fields");
        // A running estimate for this drawing: one item, plus the points of each stroke as it is
        // reached. The limit can thus stop the record before the stroke that passes it is parsed.
        SceneUsage added{.drawnItems = 1};
        if (const SceneLimit limit = Passes(added); limit != SceneLimit::None) return Beyond(limit);
        PenDrawing d;
        for (int32_t k = 0; k < n; ++k) {
            PenStroke s;
            // Field 0 is the count, so stroke 0 takes fields 1 to 3 and stroke 1 takes fields 4 to
            // 6.
            const size_t at = 1 + 3 * static_cast<size_t>(k);
            const std::string_view colour = f[at], width = f[at + 1], points = f[at + 2];
            added.points += PointsOf(points);
            if (const SceneLimit limit = Passes(added); limit != SceneLimit::None) return Beyond(limit);
            if (!ParseColourField(colour, s.colour) || !ParseIntField(width, s.width) ||
                !ParsePointListField(points, s.points))
                return Bad(why, "pen: a field does not parse");
            if (!InRange(s.width, 1, 100) || s.points.Count() == 0) return Bad(why, "pen: width or points");
            if (const SceneLimit limit = Breaks(s); limit != SceneLimit::None) return Beyond(limit);
            d.strokes.Append(std::move(s));
        }
        // Counts the finished drawing afresh and adds it to usage_. The estimate in added was for
        // the early checks and is not added itself.
        if (Counted(d) == Outcome::Beyond) return Outcome::Beyond;
        t_.penDrawings.Append(std::move(d));
        return Outcome::Appended;
    }

    Editor mode_;
    Scene& t_;
    ReadCheck check_;
    const PostPort& posts_;
    // Component name to position in the target, starting at 1. It serves both the check for
    // repeated names and the search for a terminal's owner.
    std::unordered_map<std::string, int> names_;
    // The board's and the household's wires by number: where each starts and ends.
    std::unordered_map<int32_t, std::pair<Point, Point>> wireEnds_;
    std::unordered_set<int64_t> junctionPoints_;
    // What the target holds, kept up by Counted as records are accepted.
    SceneUsage usage_;
    // The different characters in each font, counted only for a file.
    DistinctCharacterCount distinct_;
    SceneLimit limit_ = SceneLimit::None;
};

// For editor number 2 this gives SCENE|1|2‖. ParseSceneText compares the whole string, so the text
// of one editor is refused by the others.
std::string Header(Editor mode) {
    return "SCENE|1|" + std::to_string(EditorNumber(mode)) + std::string(kEnd);
}

// length is set to the mark's size in bytes and only when one is found. pos must lie within s; a
// mark cut off by the end of the text does not match.
int MarkAt(std::string_view s, size_t pos, size_t& length) {
    for (int r = 0; r < MarkCount; ++r) {
        std::string_view m(kMarks[r]);
        if (s.compare(pos, m.size(), m) == 0) {
            length = m.size();
            return r;
        }
    }
    return -1;
}

// WriteText escapes marks and line breaks, so a raw one shows a damaged record. If the end mark of
// one record is lost, the search runs on to the next end mark, and the mark of the swallowed
// record is found here.
bool HoldsRawMarkOrBreak(std::string_view body) {
    if (body.find('\r') != std::string_view::npos || body.find('\n') != std::string_view::npos) return true;
    for (const char* m : kMarks)
        if (body.find(m) != std::string_view::npos) return true;
    return false;
}

// Trailing decimal digits of a name as a number (names were checked when they were read).
int64_t TrailingSerial(const std::string& name) {
    // 电灯12 gives 12, and a name without digits at its end gives 0.
    size_t i = name.size();
    while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
    int64_t v = 0;
    for (size_t k = i; k < name.size(); ++k) {
        v = v * 10 + (name[k] - '0');
        // Stops at the largest int32_t, which keeps v from overflowing on a long run of digits and
        // makes the narrowing cast in RaiseSlot exact.
        if (v > 2147483647) return 2147483647;
    }
    return v;
}

// Raises and never lowers a slot, so calling it for every component leaves the highest serial. A
// slot that is not in the list is ignored.
void RaiseSlot(IntList& serials, int slot, int64_t serial) {
    if (serials.IsValidIndex(slot) && serial > serials.At(slot))
        serials.At(slot) = static_cast<int32_t>(serial);
}

}  // namespace

// The loops follow the order of kMarks, and the fields follow the order in which the Reader takes
// them by index. Changing either here without changing the Reader makes texts unreadable.
std::string SerialiseScene(const Scene& scene, Editor mode) {
    std::string out = Header(mode);
    out += '\n';
    for (const Component& c : scene.components) {
        RecordWriter w(out, ComponentRow);
        w.Text(c.name);
        w.Text(c.label);
        w.Int(c.labelIsAscii);
        w.Text(c.kind);
        w.Int(c.setting);
        w.Int(c.direction);
        w.Int(c.x);
        w.Int(c.y);
        // The household keeps only its meters' load across files and undos.
        w.Real(mode == Editor::House ? 0 : c.voltage);
        w.Real(c.resistance);
        w.Real(mode == Editor::House ? 0 : c.ratedCurrent);
        w.Real(mode == Editor::House ? 0 : c.ratedVoltage);
        w.Real(c.extra);
        w.Int(c.hideValues);
        w.Int(c.glyph);
        w.Int(c.aux1);
        w.Int(c.aux2);
        w.Int(c.aux3);
        // Stays last, because the reader accepts a component record that ends before it.
        w.Int(c.aux4);
        w.End();
    }
    for (const Wire& wire : scene.wires) {
        RecordWriter w(out, WireRow);
        w.Int(wire.number);
        w.Points(wire.path);
        w.Int(wire.colour);
        w.Text(wire.endA);
        w.Text(wire.endB);
        w.End();
    }
    // The reader stops at a junction in a lab text, so the lab writes none.
    if (mode != Editor::Lab) {
        for (const Junction& j : scene.junctions) {
            RecordWriter w(out, JunctionRow);
            w.Int(j.point.x);
            w.Int(j.point.y);
            w.Int(j.dot);
            w.Ints(j.startWires);
            w.Ints(j.endWires);
            // Written by hand because each name is escaped on its own and then joined by raw ";".
            // A ";" within a name becomes \003B and does not split the list.
            std::string& field = w.Next();
            bool first = true;
            for (const std::string& n : j.names) {
                // An empty entry names nothing, and the reader would refuse the record for it.
                if (n.empty()) continue;
                if (!first) field += ';';
                first = false;
                WriteText(field, n);
            }
            w.End();
        }
    }
    for (const Annotation& a : scene.annotations) {
        RecordWriter w(out, AnnotationRow);
        w.Int(a.left);
        w.Int(a.top);
        w.Int(a.width);
        w.Int(a.height);
        w.Int(a.charWidth);
        w.Int(a.lineHeight);
        w.Int(a.font.angle);
        w.Int(a.font.bold);
        w.Int(a.font.italic);
        w.Int(a.font.strikeOut);
        w.Int(a.font.underline);
        w.Real(a.font.size);
        w.Text(a.font.face);
        w.Int(a.colour);
        w.Text(a.text);
        w.End();
    }
    for (const Arrow& a : scene.arrows) {
        RecordWriter w(out, ArrowRow);
        w.Int(a.kind);
        w.Int(a.colour);
        w.Int(a.headLength);
        w.Int(a.shaftWidth);
        w.Int(a.startX);
        w.Int(a.startY);
        w.Int(a.dx);
        w.Int(a.dy);
        w.End();
    }
    for (const PenDrawing& d : scene.penDrawings) {
        // Strokes without points draw nothing; written, they would make the reader stop at this
        // drawing and lose every drawing after it.
        int strokes = 0;
        // The count is the first field of the record, so it has to be known before any stroke is
        // written.
        for (const PenStroke& s : d.strokes) strokes += s.points.Count() > 0 ? 1 : 0;
        if (strokes == 0) continue;
        RecordWriter w(out, PenRow);
        w.Int(strokes);
        for (const PenStroke& s : d.strokes) {
            // Must skip exactly the strokes left out of the count above, or the reader would take
            // the fields of one stroke for another's.
            if (s.points.Count() == 0) continue;
            w.Int(s.colour);
            w.Int(s.width);
            w.Points(s.points);
        }
        w.End();
    }
    return out;
}

// Makes the check used for reading available to callers. The result equals s.size() when the whole
// text is valid.
size_t FirstNonUtf8Byte(std::string_view s) {
    return FirstBadUtf8(s);
}

std::string SerialiseExperiment(Editor mode) {
    return SerialiseScene(SceneOfMode(mode), mode);
}

// Appends to whatever target already holds and does not clear it. After Partial the records before
// the bad one stay in place; after a limit is passed the target is cut back to its former counts.
// Records are numbered from 1 in firstBadRecord, and dropped records take a number too.
ParseResult ParseSceneText(std::string_view text, Editor mode, Scene& target, ReadCheck check,
                           const PostPort& posts) {
    ParseResult result;
    if (EditorNumber(mode) < 1 || EditorNumber(mode) > 3) {
        result.reason = "no such editor";
        return result;
    }
    if (text.size() > MaxSceneTextBytes) {
        result.reason = "text too large";
        return result;
    }
    std::string header = Header(mode);
    // The match is exact, with nothing allowed before the header. The line break that
    // SerialiseScene writes after it is skipped by the loop and may be absent.
    if (text.compare(0, header.size(), header) != 0) {
        result.reason = "no scene-text header of this editor";
        return result;
    }
    Reader reader(mode, target, check, posts);
    // A text beyond the limits is refused whole: the target goes back to what it held.
    const int components = target.components.Count(), wires = target.wires.Count(),
              junctions = target.junctions.Count(), annotations = target.annotations.Count(),
              arrows = target.arrows.Count(), drawings = target.penDrawings.Count();
    size_t pos = header.size();
    // The lowest row, so the first record may be of any type: a text without components can begin
    // with a wire.
    int lastRow = ComponentRow;
    int32_t recordNumber = 0;
    // Ends the reading at the current record. result is captured by reference, so recordsRead
    // keeps the number of records appended so far.
    auto stop = [&](std::string reason) {
        result.status = ParseStatus::Partial;
        result.firstBadRecord = recordNumber;
        result.reason = std::move(reason);
        return result;
    };
    for (;;) {
        while (pos < text.size() && (text[pos] == '\r' || text[pos] == '\n')) ++pos;
        if (pos >= text.size()) break;
        ++recordNumber;
        size_t markLength = 0;
        int row = MarkAt(text, pos, markLength);
        if (row < 0) return stop("no record mark");
        // A plain search is enough, because an end mark inside a text is written as \2016.
        size_t end = text.find(kEnd, pos + markLength);
        if (end == std::string_view::npos) return stop("record without its end mark");
        std::string_view body = text.substr(pos + markLength, end - pos - markLength);
        pos = end + kEnd.size();
        if (!IsValidUtf8(body)) return stop("invalid UTF-8");
        if (HoldsRawMarkOrBreak(body)) return stop("raw mark or line break inside a record");
        // An equal row is fine, since records of one type follow one another; only a step back is
        // refused.
        if (row < lastRow) return stop("record out of order");
        if (row == JunctionRow && mode == Editor::Lab) return stop("junction in the lab");
        lastRow = row;
        std::string why;
        // Counted before the body is split, so a body of countless separators is refused without
        // storing its fields.
        const size_t fieldCount = CountFields(body, MostFieldsOf(static_cast<MarkRow>(row), body));
        if (fieldCount == 0) return stop("more fields than any record holds");
        Outcome o = reader.Read(static_cast<MarkRow>(row), RecordFields(body, fieldCount), why);
        if (o == Outcome::Beyond) {
            // Reading only appends to these lists, so cutting each one back to its old count
            // undoes all of it. Changes to a record already present would not be undone this way.
            target.components.Resize(components);
            target.wires.Resize(wires);
            target.junctions.Resize(junctions);
            target.annotations.Resize(annotations);
            target.arrows.Resize(arrows);
            target.penDrawings.Resize(drawings);
            result.status = ParseStatus::Rejected;
            result.recordsRead = 0;
            result.firstBadRecord = recordNumber;
            result.limit = reader.Limit();
            result.reason = SceneLimitReason(result.limit);
            return result;
        }
        if (o == Outcome::Bad) return stop(why);
        // A dropped record is neither counted nor an error, so a Complete text can have fewer
        // recordsRead than it has records.
        if (o == Outcome::Appended) ++result.recordsRead;
    }
    result.status = ParseStatus::Complete;
    return result;
}

ParseResult ParseExperiment(std::string_view text, Editor mode, ReadCheck check, const PostPort& posts) {
    // Checked here as well as in ParseSceneText, because SceneOfMode is called with the mode
    // before ParseSceneText can refuse it.
    if (EditorNumber(mode) < 1 || EditorNumber(mode) > 3)
        return ParseResult{ParseStatus::Rejected, 0, 0, "no such editor", SceneLimit::None};
    ParseResult r = ParseSceneText(text, mode, SceneOfMode(mode), check, posts);
    // Runs whatever the result, since a partial read has also added components and wires that the
    // counters must cover.
    RestoreDerivedState(mode);
    return r;
}

// Rebuilds the counters from the components and wires that the editor's scene holds now. It must
// run after the scene has changed, or a counter can lag behind a serial already in use.
void RestoreDerivedState(Editor mode) {
    if (mode == Editor::Lab) {
        // Cleared first, because RaiseSlot only goes up. If the names of one slot end in 2 and 5,
        // the slot ends at 5.
        LabKindSerials.Fill(0);
        LabMultimeter = 0;
        LabHasTemperatureLamp = 0;
        for (int i = 1; i <= LabScene.components.Count(); ++i) {
            const Component& c = LabScene.components.At(i);
            RaiseSlot(LabKindSerials, KindSerialSlot(c.kind, Editor::Lab), TrailingSerial(c.name));
            // Keeps the position, starting at 1, of the first 多用表; 0 means the lab has none.
            if (c.kind == "多用表" && LabMultimeter == 0) LabMultimeter = i;
            if (c.kind == "温变电灯") LabHasTemperatureLamp = 1;
        }
    } else if (mode == Editor::Board) {
        BoardKindSerials.Fill(0);
        BoardSourceIsAc = 0;
        for (const Component& c : BoardScene.components) {
            RaiseSlot(BoardKindSerials, KindSerialSlot(c.kind, Editor::Board), TrailingSerial(c.name));
            if (c.kind == "交流电源") BoardSourceIsAc = 1;
        }
        // Unlike the kind serials, the wire serial is not cleared first: it rises to the highest
        // number present and otherwise keeps its value.
        for (const Wire& w : BoardScene.wires)
            if (w.number > BoardWireSerial) BoardWireSerial = w.number;
    } else if (mode == Editor::House) {
        HouseKindSerials.Fill(0);
        for (const Component& c : HouseScene.components) {
            int slot = KindSerialSlot(c.kind, Editor::House);
            // Slots up to 2 get 1 whatever the name ends in, so they show presence; the later
            // slots hold the highest serial.
            RaiseSlot(HouseKindSerials, slot, slot <= 2 ? 1 : TrailingSerial(c.name));
        }
        for (const Wire& w : HouseScene.wires)
            if (w.number > HouseWireSerial) HouseWireSerial = w.number;
    }
}
