// The scene reader keeps its own list of each grid kind's glyph codes (the glyph tables lie above
// the model): it must take exactly the codes the board's and the household's glyph tables give
// each kind, or a part the editor drew is refused when its file opens again.
#include <gtest/gtest.h>

#include <string>

#include "house/house_glyphs.h"
#include "junctions/glyph_table.h"
#include "model/board_kinds.h"
#include "model/house_kinds.h"
#include "model/scene_text.h"

namespace {

// A part of the kind, drawn with `glyph`, read back from a file holding it alone.
bool ReadBack(Editor editor, const char* kind, const char* prefix, int glyph, int width, int height) {
    Scene scene;
    Component c;
    c.name = std::string(prefix) + "1";
    c.label = "X";
    c.kind = kind;
    c.glyph = glyph;
    c.aux1 = width;
    c.aux2 = height;
    scene.components.Append(c);
    Scene read;
    const ParseResult result = ParseSceneText(SerialiseScene(scene, editor), editor, read, ReadCheck::File);
    return result.status == ParseStatus::Complete && read.components.Count() == 1;
}

TEST(GlyphFamilies, TheReaderTakesEveryCodeOfAKindAndNoOther) {
    for (const BoardKindRow& kind : BoardKindTable())
        for (int code = 0; code <= kGlyphCount + 1; ++code)
            EXPECT_EQ(ReadBack(Editor::Board, kind.text, kind.defaults.namePrefix, code, 0, 0),
                      GlyphServesKind(code, kind.kind))
                << "board " << kind.text << " " << code;
    for (const HouseKindRow& kind : HouseKindTable())
        for (int code = 0; code <= kHouseGlyphCount + 1; ++code) {
            const HouseGlyphRow* row = FindHouseGlyphRow(code);
            EXPECT_EQ(
                ReadBack(Editor::House, kind.text, kind.defaults.namePrefix, code, kind.width, kind.height),
                row != nullptr && row->kind == kind.kind)
                << "household " << kind.text << " " << code;
        }
}

}  // namespace
