// Sheets of the symbol pictures and of drawn diagrams, written as PNG files for checking them
// by eye. They run only when QUORVANE_DIAGRAM_SHEETS names a folder to write into.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "analysis/terminal_names.h"
#include "diagram/render/arrangement.h"
#include "diagram/render/diagram_globals.h"
#include "diagram/render/draw_element.h"
#include "diagram/render/symbols.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/picture_export.h"
#include "platform/text.h"

namespace {

// An unset variable and an empty one both give an empty string, which the tests take as the signal
// to skip.
std::string SheetFolder() {
    const char* dir = std::getenv("QUORVANE_DIAGRAM_SHEETS");
    return dir ? dir : "";
}

// Copies a canvas region enlarged `scale` times, pixel by pixel.
void Magnify(const platform::Canvas& from, int fx, int fy, int w, int h, platform::Canvas& to, int tx, int ty,
             int scale) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A negative reading is skipped, so the target block keeps what it already held.
            int32_t c = from.GetPixel(fx + x, fy + y);
            if (c < 0) continue;
            // Each source pixel fills a square block: at scale 5, pixel (2, 1) covers tx + 10 to
            // tx + 14 and ty + 5 to ty + 9.
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) to.SetPixel(tx + x * scale + dx, ty + y * scale + dy, c);
        }
}

TEST(DiagramSheets, SymbolPictures) {
    const std::string dir = SheetFolder();
    if (dir.empty()) GTEST_SKIP() << "set QUORVANE_DIAGRAM_SHEETS to write the sheets";
    LoadDiagramSymbolPictures();
    const int scale = 5, cols = 8;
    // A cell is 190 x 150 around an enlarged picture of 170 x 120, which leaves 10 pixels on each
    // side and 22 above it for the number.
    const int cellW = 34 * scale + 20, cellH = 24 * scale + 30;
    // The row count is rounded up: 65 pictures at 8 to a row need 9 rows, so the sheet has room
    // for 72.
    platform::Canvas sheet(cols * cellW, ((65 + cols - 1) / cols) * cellH);
    sheet.Clear(0x00D0D0D0);
    platform::Canvas one(34, 24);
    // Pictures count from 1 and cells from 0: picture 10 falls in column 1 of row 1, at x = 200, y
    // = 172.
    for (int n = 1; n <= DiagramSymbolPictures.Count(); ++n) {
        // The small canvas is reused, so the previous picture has to be wiped first.
        one.Clear(0x00FFFFFF);
        one.DrawPictureTransparent(DiagramSymbolPictures[n], 0, 0, 0x00FFFFFF);
        const int x = ((n - 1) % cols) * cellW + 10, y = ((n - 1) / cols) * cellH + 22;
        Magnify(one, 0, 0, 34, 24, sheet, x, y, scale);
        sheet.SetTextColour(0);
        sheet.Text(x, y - 18, text::IntText(n));
    }
    EXPECT_EQ(SaveCanvasAsPng(sheet, dir + "/symbols.png"), 1);
    ReleaseDiagramSymbolPictures();
}

// Real parts for the members of a kind: rheostats (class 0) for its three-terminal members and
// a round of lamps, resistors, bells and meters for the others; `nested` replaces one
// two-terminal member by a series of two lamps.
struct KindFixture {
    List<Component> parts;
    // The nested series, if there is one, comes before the record of the kind, so the record is
    // the last entry.
    PseudoComponentTable table;
    std::string element;
};

// Also appends to the global ThreeTerminalList, so the caller must clear that list before each
// call. A `nested` of 0 means no series; a three-terminal member's number would have no effect, as
// that case is tested first.
KindFixture Fixture(const ArrangementKind& kind, const std::string& suffix, int nested) {
    static const char* const kinds[] = {"电灯", "电阻", "电铃", "理想电流表", "电动机", "理想电压表"};
    static const char* const labels[] = {"L", "R", "HA", "A", "M", "V"};
    KindFixture f;
    PseudoComponent record;
    // The nested series takes number 1, so the record moves to 2 to keep the names distinct.
    record.name = "拟组件" + std::to_string(nested ? 2 : 1);
    record.kindCode = kind.code;
    std::vector<double> w, h;
    int ends = 0;
    for (int m = 1; m <= kind.members; ++m) {
        Component c;
        if (kind.IsThreeTerminal(m)) {
            c.name = "变阻器" + std::to_string(m);
            c.label = "R" + std::to_string(m);
            ThreeTerminalList.Append({c.name, 0, 0, 0});
            // The mark alternates over the three-terminal members alone, whatever stands between
            // them: the first gets ○, the second ●.
            record.members.Append(c.name + (ends++ % 2 == 0 ? "○" : "●"));
            w.push_back(1);
            h.push_back(1);
        } else if (m == nested) {
            PseudoComponent series;
            series.name = "拟组件1";
            series.kindCode = "-";
            series.members = {"电灯91∧", "电灯92∧"};
            series.width = 2;
            series.height = 1;
            f.table.Append(series);
            // Numbers 91 and 92 keep these lamps apart from the members, which are named by their
            // position.
            for (int k : {91, 92}) {
                Component lamp;
                lamp.name = "电灯" + std::to_string(k);
                lamp.label = "L" + std::to_string(k);
                lamp.labelIsAscii = 1;
                f.parts.Append(lamp);
            }
            record.members.Append("拟组件1∧");
            w.push_back(2);
            h.push_back(1);
            continue;
        } else {
            // The round repeats after six, and the position keeps names unique: member 8 becomes
            // 电阻8 with label R8.
            c.name = std::string(kinds[(m - 1) % 6]) + std::to_string(m);
            c.label = std::string(labels[(m - 1) % 6]) + std::to_string(m);
            record.members.Append(c.name + kPoleUp);
            w.push_back(1);
            h.push_back(1);
        }
        c.labelIsAscii = 1;
        f.parts.Append(c);
        record.sides.Append("左");
    }
    // Needs one width and one height per member, in member order, with the series counted as 2 x
    // 1.
    kind.Fill(w, h, record.width, record.height);
    f.table.Append(record);
    f.element = record.name + suffix;
    return f;
}

// One file per kind, variant and member set: "kind-N-V-M.png", enlarged twice.
TEST(DiagramSheets, EveryKindWithRealMembers) {
    const std::string dir = SheetFolder();
    if (dir.empty()) GTEST_SKIP() << "set QUORVANE_DIAGRAM_SHEETS to write the sheets";
    LoadDiagramSymbolPictures();
    int number = 0;
    for (const ArrangementKind* kind : AllArrangements()) {
        ++number;
        std::vector<std::pair<std::string, std::pair<int, std::string>>> variants;  // suffix, stub, side
        // Here the suffix stays the same and stub and side vary, giving four drawings; the other
        // kinds vary only the suffix and give two.
        if (kind->choice == VariantChoice::ByStubAndSide)
            variants = {{"○", {0, "左"}}, {"○", {0, "右"}}, {"○", {1, "左"}}, {"○", {1, "右"}}};
        else
            variants = {{kPoleUp, {0, "左"}}, {kPoleDown, {0, "左"}}};
        // Counting down leaves the lowest two-terminal member, or 0 if there is none, and then the
        // nested row is left out.
        int firstTwo = 0;
        for (int m = kind->members; m >= 1; --m)
            if (!kind->IsThreeTerminal(m)) firstTwo = m;
        for (int row = 0; row < (firstTwo ? 2 : 1); ++row)
            for (size_t i = 0; i < variants.size(); ++i) {
                ThreeTerminalList.Clear();
                KindFixture f = Fixture(*kind, variants[i].first, row == 1 ? firstTwo : 0);
                const PseudoComponent& r = f.table.Last();
                // Truncated to whole pixels for the canvas and frame only; the drawing call below
                // gets the real sizes.
                const int w = static_cast<int>(r.width * 96), h = static_cast<int>(r.height * 56);
                platform::Canvas cell(w + 60, h + 70);
                cell.Clear(0x00FFFFFF);
                // Must be set before drawing, and reset after the loops because each cell lives
                // for one pass only.
                DiagramCanvas = &cell;
                const int x = 30, y = 40;
                cell.SetTextColour(0x000000FF);
                cell.Text(4, 2,
                          kind->code + " " + variants[i].first + " stub " +
                              text::IntText(variants[i].second.first) + " " + variants[i].second.second);
                cell.SetPen(platform::PenDot, 0, 0x00FF8080);
                // The dotted frame starts one pixel outside the layout size, so parts that stray
                // beyond it show up.
                cell.Rectangle(x - 1, y - 1, x + w + 2, y + h + 2);
                cell.SetPen(platform::PenSolid, 0, 0);
                AttachList attach;
                DrawDiagramElement(f.element, attach, f.parts, f.table, x, y, r.width * 96, r.height * 56, 0,
                                   variants[i].second.first, variants[i].second.second);
                platform::Canvas big(cell.Width() * 2, cell.Height() * 2);
                Magnify(cell, 0, 0, cell.Width(), cell.Height(), big, 0, 0, 2);
                // The last number is 1 for plain members and 2 for the nested series:
                // kind-3-2-2.png is the third kind, second variant, with the series.
                EXPECT_EQ(SaveCanvasAsPng(big, dir + "/kind-" + text::IntText(number) + "-" +
                                                   text::IntText(static_cast<int>(i) + 1) + "-" +
                                                   text::IntText(row + 1) + ".png"),
                          1);
            }
    }
    DiagramCanvas = nullptr;
    ThreeTerminalList.Clear();
    ReleaseDiagramSymbolPictures();
}

}  // namespace
