/*
 * Lists the carried pictures in one manifest, built while the program's globals are initialized,
 * and later turns it into pictures by table name and position. The global lists hold empty
 * pictures from the start, so they can be indexed before anything is loaded; LoadLabPictureTables
 * then looks the lab's tables up by name and fills the lists in place. A plain entry goes straight
 * to the platform's loader, while an entry with a rotor angle has its SVG text edited first, so
 * one file serves all positions of a knob. A table's name, entry count and global list have to be
 * changed together.
 */
#include "labview/pictures.h"

#include <charconv>
#include <initializer_list>
#include <iterator>

#include "model/lab_kinds.h"

namespace {

// A file and its size with no angle, which keeps the lists in BuildManifest short. Table copies
// the path into the std::string of a ManifestEntry, so the pointer need only last for that call.
struct PlainFile {
    const char* path;
    int width, height;
};

// The entries carry no angle at all, which differs from an angle of 0: nullopt sends
// LoadCarriedPicture to the platform's loader, while 0 would still go through the rotor editing.
ManifestTable Table(const std::string& name, std::initializer_list<PlainFile> files) {
    ManifestTable t;
    t.name = name;
    for (const auto& f : files) t.entries.Append({f.path, f.width, f.height, std::nullopt});
    return t;
}

// A knob drawn from one file: picture k has the rotor turned by step x (k - 1) degrees.
ManifestTable RotorTable(const std::string& name, const std::string& path, int w, int h, int count,
                         double step) {
    ManifestTable t;
    t.name = name;
    // The first picture is unturned and the last stops one step short of a full turn: 20 pictures
    // at 18 degrees run from 0 to 342, and 10 at 36 degrees from 0 to 324.
    for (int k = 1; k <= count; ++k) t.entries.Append({path, w, h, step * (k - 1)});
    return t;
}

// The tool box's faces: a button per kind of the box, in its order, then the shared tools'.
const char* const kSharedToolFaces[] = {"lab/tool-19-annotation.svg", "lab/tool-20-arrow.svg",
                                        "lab/tool-21-pen.svg"};

// A kind added to LabToolBoxKinds gets its button here without a change to this function. The
// shared tools' indices move with the number of kinds: after n kinds they are n + 1 to n + 3.
ManifestTable LabToolButtonTable() {
    ManifestTable t;
    t.name = "LabToolButtonPictures";
    for (LabKind kind : LabToolBoxKinds())
        t.entries.Append({LabKindRowOf(kind).toolFace, 71, 23, std::nullopt});
    for (const char* face : kSharedToolFaces) t.entries.Append({face, 71, 23, std::nullopt});
    return t;
}

// The names given here are keys that FindManifestTable compares letter for letter, and a file's
// position in its list is its index, counted from 1. Adding a file in the middle shifts every
// index after it. Adding one at the end of a lab table also needs a larger EmptyPictures count
// below, since filling does not grow the global list.
List<ManifestTable> BuildManifest() {
    List<ManifestTable> m;
    m.Append(Table("PaletteBitmap", {{"lab/palette-small.png", 130, 24}}));
    m.Append(Table("PaletteBitmap2", {{"lab/palette-large.png", 195, 36}}));
    m.Append(LabToolButtonTable());
    m.Append(Table(
        "ToolRadioPictures",
        {{"lab/tool-select.svg", 71, 23}, {"lab/tool-delete.svg", 71, 23}, {"lab/tool-wire.svg", 71, 23}}));
    m.Append(Table("ToolScrollPictures", {{"lab/scroll-down.svg", 23, 24}, {"lab/scroll-up.svg", 23, 24}}));
    m.Append(Table("ZeroModePicture", {{"lab/zero-mode.svg", 5, 5}}));
    m.Append(Table("ZeroKnobHoverPictures", {{"instruments/zero-hover-left.svg", 87, 77},
                                             {"instruments/zero-hover-right.svg", 87, 77}}));
    // The number in each file name is the picture's index: c13 is the thirteenth entry and so
    // ComponentPictures[13]. The list runs unbroken from c01 to c71, so an entry may be replaced
    // in its place, but removing or reordering entries changes what the later indices mean.
    m.Append(Table("ComponentPictures", {
                                            {"lab/c01-battery-hv-d0.svg", 75, 110},
                                            {"lab/c02-battery-hv-d1.svg", 75, 110},
                                            {"lab/c03-switch-open.svg", 153, 80},
                                            {"lab/c04-switch-closed.svg", 153, 80},
                                            {"lab/c05-lamp-off.svg", 153, 113},
                                            {"lab/c06-lamp-red.svg", 153, 113},
                                            {"lab/c07-lamp-dim.svg", 153, 113},
                                            {"lab/c08-lamp-bright.svg", 153, 113},
                                            {"lab/c09-lamp-dazzling.svg", 153, 113},
                                            {"lab/c10-lamp-burnt.svg", 153, 113},
                                            {"lab/c11-lamp-shorted.svg", 153, 113},
                                            {"lab/c12-lamp-burnt-unchanged.svg", 153, 113},
                                            {"lab/c13-resistor.svg", 150, 45},
                                            {"lab/c14-rheostat.svg", 210, 74},
                                            {"lab/c15-rheostat-slider.svg", 28, 33},
                                            {"lab/c16-motor-f0.svg", 165, 118},
                                            {"lab/c17-motor-f1.svg", 165, 118},
                                            {"lab/c18-motor-f2.svg", 165, 118},
                                            {"lab/c19-motor-f3.svg", 165, 118},
                                            {"lab/c20-galvanometer.svg", 149, 180},
                                            {"lab/c21-ammeter.svg", 149, 180},
                                            {"lab/c22-voltmeter.svg", 149, 180},
                                            {"lab/c23-ammeter-dual.svg", 149, 180},
                                            {"lab/c24-voltmeter-dual.svg", 149, 180},
                                            {"lab/c25-cells1-d0.svg", 72, 34},
                                            {"lab/c26-cells2-d0.svg", 144, 34},
                                            {"lab/c27-cells3-d0.svg", 216, 34},
                                            {"lab/c28-cells4-d0.svg", 288, 34},
                                            {"lab/c29-cells1-d1.svg", 72, 34},
                                            {"lab/c30-cells2-d1.svg", 144, 34},
                                            {"lab/c31-cells3-d1.svg", 216, 34},
                                            {"lab/c32-cells4-d1.svg", 288, 34},
                                            {"lab/c33-resistance-box.svg", 175, 112},
                                            {"lab/c34-multimeter.svg", 140, 251},
                                            {"lab/c35-dtswitch-s0.svg", 206, 80},
                                            {"lab/c36-dtswitch-s1.svg", 206, 80},
                                            {"lab/c37-dtswitch-s2.svg", 206, 80},
                                            {"lab/c38-dtswitch-s3.svg", 206, 80},
                                            {"lab/c39-bell.svg", 154, 121},
                                            {"lab/c40-led-red-d0-off.svg", 100, 158},
                                            {"lab/c41-led-red-d0-on.svg", 100, 158},
                                            {"lab/c42-led-red-d1-off.svg", 100, 158},
                                            {"lab/c43-led-red-d1-on.svg", 100, 158},
                                            {"lab/c44-led-yellow-d0-off.svg", 100, 158},
                                            {"lab/c45-led-yellow-d0-on.svg", 100, 158},
                                            {"lab/c46-led-yellow-d1-off.svg", 100, 158},
                                            {"lab/c47-led-yellow-d1-on.svg", 100, 158},
                                            {"lab/c48-led-blue-d0-off.svg", 100, 158},
                                            {"lab/c49-led-blue-d0-on.svg", 100, 158},
                                            {"lab/c50-led-blue-d1-off.svg", 100, 158},
                                            {"lab/c51-led-blue-d1-on.svg", 100, 158},
                                            {"lab/c52-accu1-d0.svg", 200, 200},
                                            {"lab/c53-accu2-d0.svg", 200, 200},
                                            {"lab/c54-accu3-d0.svg", 200, 200},
                                            {"lab/c55-accu1-d1.svg", 200, 200},
                                            {"lab/c56-accu2-d1.svg", 200, 200},
                                            {"lab/c57-accu3-d1.svg", 200, 200},
                                            {"lab/c58-binding-post.svg", 99, 44},
                                            {"lab/c59-tlamp-off.svg", 153, 113},
                                            {"lab/c60-tlamp-red.svg", 153, 113},
                                            {"lab/c61-tlamp-dim.svg", 153, 113},
                                            {"lab/c62-tlamp-bright.svg", 153, 113},
                                            {"lab/c63-tlamp-dazzling.svg", 153, 113},
                                            {"lab/c64-tlamp-burnt.svg", 153, 113},
                                            {"lab/c65-tlamp-shorted.svg", 153, 113},
                                            {"lab/c66-tlamp-burnt-unchanged.svg", 153, 113},
                                            {"lab/c67-bench.svg", 578, 48},
                                            {"lab/c68-bench-block1.svg", 36, 48},
                                            {"lab/c69-bench-block2.svg", 40, 48},
                                            {"lab/c70-flask.svg", 120, 416},
                                            {"lab/c71-flask-column.svg", 4, 2},
                                        }));
    // Count times step is 360 here and in the other rotor tables, 20 x 18 or 10 x 36, so one step
    // past the last picture is the first one again.
    m.Append(RotorTable("LabMultimeterPictures20", "lab/mm-selector.svg", 65, 64, 20, 18));
    m.Append(RotorTable("LabMultimeterPictures10", "lab/mm-adjust.svg", 17, 16, 10, 36));
    m.Append(RotorTable("MeterFacePictures", "lab/meter-screw.svg", 13, 13, 10, 36));
    m.Append(RotorTable("DialPictures", "instruments/zero-knob.svg", 47, 47, 10, 36));
    // The column is one pixel high and stands last: a scale added before it would move it from
    // index 7.
    m.Append(Table("ShapePictures", {{"lab/thermo-20.svg", 65, 150},
                                     {"lab/thermo-30.svg", 65, 150},
                                     {"lab/thermo-40.svg", 65, 150},
                                     {"lab/thermo-50.svg", 65, 150},
                                     {"lab/thermo-60.svg", 65, 150},
                                     {"lab/thermo-70.svg", 65, 150},
                                     {"lab/thermo-column.svg", 15, 1}}));
    m.Append(Table("ProbePenPictures", {{"lab/probe-red.svg", 81, 81}, {"lab/probe-black.svg", 81, 81}}));
    m.Append(Table("FlamePicture", {{"lab/flame.svg", 35, 57}}));
    m.Append(Table("DialFacePictures", {{"instruments/dial-galvanometer.svg", 441, 232},
                                        {"instruments/dial-ammeter-dual.svg", 441, 232},
                                        {"instruments/dial-voltmeter-dual.svg", 441, 232},
                                        {"instruments/dial-ammeter.svg", 441, 232},
                                        {"instruments/dial-voltmeter.svg", 441, 232}}));
    // The property panel's check box: values shown, values hidden (the main window loads them).
    m.Append(Table("TickPicture", {{"lab/tick.svg", 12, 12}}));
    m.Append(Table("QueryPicture", {{"lab/query.svg", 12, 12}}));
    // The instrument windows load these themselves, for as long as they are open.
    m.Append(RotorTable("ResistanceBoxDigitPictures", "instruments/resbox-knob.svg", 72, 72, 10, 36));
    m.Append(Table("MultimeterFacePicture", {{"instruments/mm-face.svg", 380, 240}}));
    // The same 20 angles as LabMultimeterPictures20, so one index picks the same position in both
    // tables, here from another file at a larger size.
    m.Append(RotorTable("MultimeterSelectorPictures", "instruments/mm-selector-big.svg", 150, 150, 20, 18));
    m.Append(RotorTable("MultimeterAdjustPictures", "instruments/mm-adjust-big.svg", 48, 48, 10, 36));
    return m;
}

// Gives a list its full count before any file is read. FillTable relies on this, since it writes
// only to members that already exist.
List<platform::Picture> EmptyPictures(int n) {
    List<platform::Picture> l;
    l.Resize(n);
    return l;
}

// Sampled at equal arc length along the curves the leads hang in at rest; regenerated and
// compared by the tests.
// clang-format off
const int kLeadOffsetsA[570] = {
    0, 0, 1, -1, 1, -1, 2, -2, 3, -3, 4, -4, 4, -4, 5, -5, 6, -6, 7, -6,
    7, -7, 8, -8, 9, -8, 10, -9, 10, -10, 11, -10, 12, -11, 13, -11, 14, -12, 14, -13,
    15, -13, 16, -14, 17, -14, 18, -15, 18, -16, 19, -16, 20, -17, 21, -17, 22, -18, 22, -19,
    23, -19, 24, -20, 25, -20, 26, -21, 27, -21, 28, -22, 28, -22, 29, -23, 30, -23, 31, -24,
    32, -24, 33, -25, 34, -25, 35, -26, 36, -26, 37, -26, 37, -27, 38, -27, 39, -28, 40, -28,
    41, -28, 42, -29, 43, -29, 44, -30, 45, -30, 46, -30, 47, -31, 48, -31, 49, -31, 50, -31,
    51, -32, 52, -32, 53, -32, 54, -33, 54, -33, 55, -33, 56, -33, 57, -33, 58, -34, 59, -34,
    60, -34, 61, -34, 62, -34, 63, -35, 64, -35, 65, -35, 66, -35, 67, -35, 68, -35, 69, -35,
    70, -35, 71, -35, 72, -35, 73, -35, 74, -35, 75, -35, 76, -35, 77, -35, 78, -35, 79, -35,
    80, -35, 81, -35, 82, -35, 83, -35, 84, -35, 85, -35, 86, -34, 87, -34, 88, -34, 89, -34,
    90, -34, 91, -34, 92, -33, 93, -33, 94, -33, 95, -33, 96, -32, 97, -32, 98, -32, 99, -32,
    100, -31, 101, -31, 102, -31, 103, -30, 104, -30, 105, -30, 106, -29, 107, -29, 108, -28, 109, -28,
    110, -28, 110, -27, 111, -27, 112, -26, 113, -26, 114, -25, 115, -25, 116, -24, 117, -24, 117, -23,
    118, -23, 119, -22, 120, -22, 121, -21, 122, -20, 122, -20, 123, -19, 124, -19, 125, -18, 126, -17,
    126, -17, 127, -16, 128, -15, 129, -15, 129, -14, 130, -13, 131, -12, 131, -12, 132, -11, 133, -10,
    133, -9, 134, -9, 134, -8, 135, -7, 135, -6, 136, -5, 136, -4, 137, -3, 137, -2, 137, -1,
    138, 0, 138, 1, 138, 2, 138, 3, 138, 4, 138, 5, 137, 5, 137, 6, 136, 7, 136, 8,
    135, 9, 134, 9, 133, 10, 132, 10, 131, 10, 130, 11, 129, 11, 128, 11, 127, 11, 126, 11,
    125, 11, 124, 11, 123, 11, 122, 11, 121, 11, 120, 11, 119, 10, 118, 10, 117, 10, 116, 10,
    115, 10, 114, 10, 113, 9, 112, 9, 111, 9, 111, 9, 110, 8, 109, 8, 108, 8, 107, 7,
    106, 7, 105, 7, 104, 6, 103, 6, 102, 6, 101, 5, 100, 5, 99, 5, 98, 4, 97, 4,
    96, 4, 95, 3, 94, 3, 93, 3, 93, 2, 92, 2, 91, 1, 90, 1, 89, 1, 88, 0,
    87, 0, 86, -1, 85, -1, 84, -2, 83, -2, 82, -2, 82, -3, 81, -3, 80, -4, 79, -4,
    78, -5, 77, -5, 76, -6, 75, -6, 74, -6, 73, -7, 73, -7, 72, -8, 71, -8, 70, -9,
    69, -9, 68, -10, 67, -10, 66, -11, 65, -11, 65, -12, 64, -12, 63, -13, 62, -13, 61, -14,
    60, -14, 59, -15, 58, -15, 58, -16, 57, -16, 56, -17, 55, -17, 54, -18, 53, -18, 52, -19,
    51, -19, 51, -20, 50, -20, 49, -21, 48, -21, 47, -22, 46, -22, 45, -23, 45, -23, 44, -24,
    43, -24, 42, -25, 41, -26, 40, -26, 39, -27, 39, -27, 38, -28, 37, -28, 36, -29, 35, -29,
    34, -30, 34, -30, 33, -31, 32, -31, 31, -32,
};
// These are 295 pairs of dx and dy, starting at 0, 0. The dx values fall as far as -107 and come
// back, and the curve ends at 33, -32. The length 590 is written again in LoadLabPictureTables,
// and both must change together, because CopyOffsets gets a bare pointer and cannot check it.
const int kLeadOffsetsB[590] = {
    0, 0, -1, -1, -1, -1, -2, -2, -3, -3, -4, -4, -4, -4, -5, -5, -6, -6, -7, -6,
    -7, -7, -8, -8, -9, -8, -10, -9, -10, -10, -11, -10, -12, -11, -13, -12, -13, -12, -14, -13,
    -15, -13, -16, -14, -17, -15, -17, -15, -18, -16, -19, -16, -20, -17, -21, -18, -21, -18, -22, -19,
    -23, -19, -24, -20, -25, -21, -26, -21, -26, -22, -27, -22, -28, -23, -29, -23, -30, -24, -31, -24,
    -32, -25, -33, -25, -33, -26, -34, -26, -35, -27, -36, -27, -37, -28, -38, -28, -39, -28, -40, -29,
    -41, -29, -42, -30, -43, -30, -43, -30, -44, -31, -45, -31, -46, -31, -47, -32, -48, -32, -49, -32,
    -50, -33, -51, -33, -52, -33, -53, -33, -54, -34, -55, -34, -56, -34, -57, -34, -58, -34, -59, -34,
    -60, -35, -61, -35, -62, -35, -63, -35, -64, -35, -65, -35, -66, -35, -67, -35, -68, -35, -69, -35,
    -70, -35, -71, -35, -72, -35, -73, -35, -74, -35, -75, -34, -76, -34, -77, -34, -78, -34, -79, -34,
    -80, -33, -81, -33, -82, -33, -83, -32, -84, -32, -85, -32, -86, -31, -87, -31, -87, -30, -88, -30,
    -89, -29, -90, -29, -91, -28, -92, -28, -93, -27, -94, -27, -94, -26, -95, -26, -96, -25, -97, -24,
    -97, -23, -98, -23, -99, -22, -99, -21, -100, -21, -101, -20, -101, -19, -102, -18, -102, -17, -103, -16,
    -103, -16, -104, -15, -104, -14, -105, -13, -105, -12, -105, -11, -106, -10, -106, -9, -106, -8, -106, -7,
    -107, -6, -107, -5, -107, -4, -107, -3, -107, -2, -107, -1, -106, 0, -106, 1, -106, 2, -106, 3,
    -105, 4, -105, 5, -104, 6, -104, 7, -103, 7, -103, 8, -102, 9, -101, 10, -101, 10, -100, 11,
    -99, 12, -98, 12, -97, 13, -97, 13, -96, 14, -95, 14, -94, 15, -93, 15, -92, 15, -91, 16,
    -90, 16, -89, 16, -88, 16, -87, 17, -86, 17, -85, 17, -84, 17, -83, 17, -82, 17, -81, 17,
    -80, 17, -79, 17, -78, 17, -77, 17, -76, 17, -75, 17, -74, 17, -73, 17, -72, 17, -71, 17,
    -70, 17, -69, 16, -68, 16, -67, 16, -66, 16, -65, 16, -64, 16, -63, 15, -62, 15, -61, 15,
    -60, 15, -59, 15, -58, 14, -57, 14, -56, 14, -55, 14, -54, 13, -53, 13, -52, 13, -51, 12,
    -50, 12, -49, 12, -48, 12, -48, 11, -47, 11, -46, 11, -45, 10, -44, 10, -43, 10, -42, 9,
    -41, 9, -40, 8, -39, 8, -38, 8, -37, 7, -36, 7, -35, 7, -34, 6, -33, 6, -32, 5,
    -32, 5, -31, 5, -30, 4, -29, 4, -28, 3, -27, 3, -26, 3, -25, 2, -24, 2, -23, 1,
    -22, 1, -21, 0, -21, 0, -20, 0, -19, -1, -18, -1, -17, -2, -16, -2, -15, -3, -14, -3,
    -13, -4, -13, -4, -12, -5, -11, -5, -10, -6, -9, -6, -8, -7, -7, -7, -6, -8, -5, -8,
    -5, -8, -4, -9, -3, -9, -2, -10, -1, -10, 0, -11, 1, -11, 2, -12, 2, -12, 3, -13,
    4, -14, 5, -14, 6, -15, 7, -15, 8, -16, 8, -16, 9, -17, 10, -17, 11, -18, 12, -18,
    13, -19, 14, -19, 14, -20, 15, -20, 16, -21, 17, -21, 18, -22, 19, -23, 20, -23, 20, -24,
    21, -24, 22, -25, 23, -25, 24, -26, 25, -26, 25, -27, 26, -27, 27, -28, 28, -29, 29, -29,
    30, -30, 31, -30, 31, -31, 32, -31, 33, -32,
};
// clang-format on

std::string FormatNumber(double v) {
    // The shortest text that reads back as the same double takes at most 24 characters, so 32 are
    // enough.
    char buf[32];
    // to_chars ignores the locale, so the decimal mark is a point, as SVG requires: 32.5 stays
    // 32.5 even where the locale writes a comma, and 18.0 becomes 18. It writes no closing zero,
    // so the string has to be cut at the returned end pointer.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

// Globals of one source file that need code to run are initialized in the order they are written,
// so the manifest is complete before the lists below are made. Being const, it does not change
// afterwards, and FindManifestTable can hand out pointers into it. The extern declaration in the
// header is what makes this const object visible to other source files.
const List<ManifestTable> LabPictureManifest = BuildManifest();

platform::Picture PaletteBitmap;
platform::Picture PaletteBitmap2;
// The same sum as the entries of LabToolButtonTable, kinds plus shared faces, so each button has a
// member to be filled. std::size follows the array if a shared tool is added.
List<platform::Picture> LabToolButtonPictures =
    EmptyPictures(LabToolBoxKinds().Count() + static_cast<int>(std::size(kSharedToolFaces)));
// The counts from here on repeat the entry counts of BuildManifest by hand. Too small a count
// would leave the last files of a table unused, and too large a one would leave empty pictures at
// the end.
List<platform::Picture> ToolRadioPictures = EmptyPictures(3);
List<platform::Picture> ToolScrollPictures = EmptyPictures(2);
platform::Picture ZeroModePicture;
List<platform::Picture> ZeroKnobHoverPictures = EmptyPictures(2);
List<platform::Picture> ComponentPictures = EmptyPictures(71);
List<platform::Picture> LabMultimeterPictures20 = EmptyPictures(20);
List<platform::Picture> LabMultimeterPictures10 = EmptyPictures(10);
List<platform::Picture> MeterFacePictures = EmptyPictures(10);
List<platform::Picture> DialPictures = EmptyPictures(10);
List<platform::Picture> ShapePictures = EmptyPictures(7);
List<platform::Picture> ProbePenPictures = EmptyPictures(2);
platform::Picture FlamePicture;
List<platform::Picture> DialFacePictures = EmptyPictures(5);

// Both lists are empty and both counts are 0 until LoadLabPictureTables has run, so a loop over
// the points does nothing before that.
IntList LabMultimeterTableA;
IntList LabMultimeterTableB;
int LabMultimeterCountA = 0;
int LabMultimeterCountB = 0;

// Works on the SVG as plain text, without parsing it: finds the first rotor id, in double or
// single quotes, then the bounds of the tag that holds it, and writes a rotation into that tag.
// The centre is in the drawing's own coordinates, not in screen pixels. With angle 36 and centre
// 24, 24, a tag that has just the id gains transform="rotate(36 24 24)" before it.
std::string RotateSvgRotor(const std::string& svg, double angle, double cx, double cy) {
    size_t id = svg.find("id=\"rotor\"");
    if (id == std::string::npos) id = svg.find("id='rotor'");
    if (id == std::string::npos) return svg;
    // Searching back from the id finds the start of its own tag, so a transform written before the
    // id is seen as well as one written after it.
    size_t open = svg.rfind('<', id);
    size_t close = svg.find('>', id);
    // Without both ends of the tag there is no sure place to write to, and the text goes back as
    // it came.
    if (open == std::string::npos || close == std::string::npos) return svg;
    const std::string turn =
        "rotate(" + FormatNumber(angle) + " " + FormatNumber(cx) + " " + FormatNumber(cy) + ")";
    std::string out = svg;
    // A rotor group that is already placed by a transform of its own turns after that placing.
    size_t tr = svg.find("transform=", open);
    // The search for the attribute runs on to the end of the text, so the test against close
    // rejects a transform that belongs to a later element. The name and its equals sign are 10
    // characters, so tr + 10 is the opening quote and tr + 11 the start of the value; the size
    // test keeps that insert position within the text.
    if (tr != std::string::npos && tr < close && tr + 10 < svg.size()) {
        // SVG applies a transform list from right to left, so what stands in front acts last:
        // translate(3 4) becomes rotate(36 24 24) translate(3 4). Put behind the old value, the
        // turn's centre would itself be moved by the translation.
        out.insert(tr + 11, turn + " ");
    } else {
        // The closing space keeps the new attribute apart from the id that follows it. The
        // position was found in svg and still fits out, because nothing has been inserted before
        // this.
        out.insert(id, "transform=\"" + turn + "\" ");
    }
    return out;
}

// The centre of the turn is half the asked size, so a rotor file's own coordinates have to span w
// by h units; with another span the knob would turn about a point off its centre.
platform::Picture LoadCarriedPicture(const std::string& path, int w, int h,
                                     std::optional<double> rotorAngle) {
    // The platform:: is needed: without it the call would find the function it stands in and
    // recurse without end.
    if (!rotorAngle) return platform::LoadCarriedPicture(path, w, h);
    // Asked before the closure is made, so a missing file gives the empty picture at once.
    if (!platform::CarriedExists(path)) return {};
    const double angle = *rotorAngle;
    // Captures by value, so the closure does not depend on path, a reference parameter, if it runs
    // after this call has returned. Reading, turning and decoding all happen inside it.
    return platform::LazyPicture([path, w, h, angle] {
        // Dividing by 2.0 keeps the half of an odd size: a 65 x 64 knob turns about 32.5, 32.
        // Whole division would give 32, 32 and make the knob wobble from picture to picture.
        return platform::DecodePicture(RotateSvgRotor(platform::CarriedBytes(path), angle, w / 2.0, h / 2.0),
                                       w, h);
    });
}

// The loop variable is a reference, so the address returned is that of the manifest's own table
// and lasts as long as the manifest; the address of a copy would dangle. If two tables had the
// same name, the first would be found.
const ManifestTable* FindManifestTable(const std::string& name) {
    for (const auto& t : LabPictureManifest)
        if (t.name == name) return &t;
    return nullptr;
}

// Appends one picture per entry whether or not its file could be loaded, so index k stays the
// manifest's entry k. Leaving out an empty picture would shift all the later ones.
List<platform::Picture> LoadManifestTable(const std::string& name) {
    List<platform::Picture> pictures;
    const ManifestTable* t = FindManifestTable(name);
    if (!t) return pictures;
    for (const auto& e : t->entries)
        pictures.Append(LoadCarriedPicture(e.path, e.width, e.height, e.rotorAngle));
    return pictures;
}

namespace {

// Fills the members of a table in place, by index, as far as both lists reach.
void FillTable(List<platform::Picture>& target, const std::string& name) {
    List<platform::Picture> loaded = LoadManifestTable(name);
    // These lists count from 1. Assigning member by member leaves the target's count alone: if a
    // table gave 5 pictures for a list of 7, members 6 and 7 would stay as they were, and an
    // unknown name changes nothing.
    for (int i = 1; i <= target.Count() && i <= loaded.Count(); ++i) target[i] = loaded[i];
}

// For the globals that are a single picture: takes the table's first entry, and leaves the target
// as it was when the table is unknown or has no entries.
void FillOne(platform::Picture& target, const std::string& name) {
    List<platform::Picture> loaded = LoadManifestTable(name);
    if (loaded.Count() >= 1) target = loaded[1];
}

// The array's length is lost in the pointer, so count must not be larger than the array.
IntList CopyOffsets(const int* values, int count) {
    IntList l;
    for (int i = 0; i < count; ++i) l.Append(values[i]);
    return l;
}

}  // namespace

// A lab table added to BuildManifest needs a line here too, with the same name, or its global
// stays empty. A second call replaces what the first one loaded, the lead offsets included, and
// does not add to it.
void LoadLabPictureTables() {
    FillOne(PaletteBitmap, "PaletteBitmap");
    FillOne(PaletteBitmap2, "PaletteBitmap2");
    FillTable(LabToolButtonPictures, "LabToolButtonPictures");
    FillTable(ToolRadioPictures, "ToolRadioPictures");
    FillTable(ToolScrollPictures, "ToolScrollPictures");
    FillOne(ZeroModePicture, "ZeroModePicture");
    FillTable(ZeroKnobHoverPictures, "ZeroKnobHoverPictures");
    FillTable(ComponentPictures, "ComponentPictures");
    FillTable(LabMultimeterPictures20, "LabMultimeterPictures20");
    FillTable(LabMultimeterPictures10, "LabMultimeterPictures10");
    FillTable(MeterFacePictures, "MeterFacePictures");
    FillTable(DialPictures, "DialPictures");
    FillTable(ShapePictures, "ShapePictures");
    FillTable(ProbePenPictures, "ProbePenPictures");
    FillOne(FlamePicture, "FlamePicture");
    FillTable(DialFacePictures, "DialFacePictures");
    LabMultimeterTableA = CopyOffsets(kLeadOffsetsA, 570);
    LabMultimeterTableB = CopyOffsets(kLeadOffsetsB, 590);
    // A point takes two integers, so 570 give 285 points and 590 give 295. The counts come from
    // the copied lists and so have to be taken after them.
    LabMultimeterCountA = LabMultimeterTableA.Count() / 2;
    LabMultimeterCountB = LabMultimeterTableB.Count() / 2;
}
