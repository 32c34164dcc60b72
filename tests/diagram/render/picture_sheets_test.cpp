// Sheets of the symbol pictures and of drawn diagrams, written as PNG files for checking them
// by eye. They run only when QUORVANE_DIAGRAM_SHEETS names a folder to write into.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "diagram/render/diagram_globals.h"
#include "diagram/render/symbols.h"
#include "platform/canvas.h"
#include "platform/picture_export.h"
#include "platform/text.h"

namespace {

std::string SheetFolder() {
    const char* dir = std::getenv("QUORVANE_DIAGRAM_SHEETS");
    return dir ? dir : "";
}

// Copies a canvas region enlarged `scale` times, pixel by pixel.
void Magnify(const platform::Canvas& from, int fx, int fy, int w, int h, platform::Canvas& to, int tx, int ty,
             int scale) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int32_t c = from.GetPixel(fx + x, fy + y);
            if (c < 0) continue;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) to.SetPixel(tx + x * scale + dx, ty + y * scale + dy, c);
        }
}

TEST(DiagramSheets, SymbolPictures) {
    const std::string dir = SheetFolder();
    if (dir.empty()) GTEST_SKIP() << "set QUORVANE_DIAGRAM_SHEETS to write the sheets";
    LoadDiagramSymbolPictures();
    const int scale = 5, cols = 8;
    const int cellW = 34 * scale + 20, cellH = 24 * scale + 30;
    platform::Canvas sheet(cols * cellW, ((65 + cols - 1) / cols) * cellH);
    sheet.Clear(0x00D0D0D0);
    platform::Canvas one(34, 24);
    for (int n = 1; n <= DiagramSymbolPictures.Count(); ++n) {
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

}  // namespace
