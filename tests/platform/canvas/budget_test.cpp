// What the canvases keep, together, within one budget: lines of text, glyph masks, shapes and
// copies of pictures draw on one account, and past it the value used longest ago in any of them
// goes first.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/canvas/canvas.h"
#include "platform/canvas/kept_by_bytes.h"
#include "platform/canvas/parts.h"
#include "platform/canvas/picture.h"
#include "platform/qt_bridge.h"

using namespace platform;

namespace {

const char* const kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='23' height='17' viewBox='0 0 23 17'>"
    "<rect x='0' y='0' width='18' height='17' fill='#ffffff'/>"
    "<path d='M1 16 L21 1 L22 9 Z' fill='#3050a0'/>"
    "<circle cx='14' cy='11' r='5.5' fill='#d02020' fill-opacity='0.6'/></svg>";

std::string Utf8(char32_t c) {
    return QString::fromUcs4(&c, 1).toStdString();
}

}  // namespace

// Scenes that would each fill a cache of their own past the budget, drawn in turn and then again:
// after every drawing the values kept, whichever caches hold them, take no more than the budget,
// and each scene fills it (so that each cache had to make room in the others).
TEST(CanvasBudget, TheCachesSumStaysWithinOneBudgetWhateverFillsThem) {
    KeptAccount& account = KeptAccount::Canvas();
    ForgetKeptTexts();
    account.SetMost(size_t{3} << 20);
    const Picture pic = DecodePicture(kSvg, 23, 17);
    Canvas c(600, 400);
    size_t most = 0;
    const auto within = [&](const char* scene, int n) {
        most = std::max(most, account.Bytes());
        ASSERT_LE(account.Bytes(), account.Most()) << scene << " " << n;
    };
    const auto scenes = [&](int round) {
        // Lines of text, each shaped and kept.
        c.SetPixelRatio(1);
        c.SetFont(FontOf("宋体", 9));
        most = 0;
        for (int n = 0; n < 3000; ++n) {
            c.Text(3, 3, "R" + std::to_string(round * 100000 + n) + " 电灯 lamp " + std::to_string(n * 7));
            within("lines", n);
        }
        EXPECT_GT(most, account.Most() / 2) << "lines";
        // Glyphs larger than the painter keeps, blended from kept masks.
        c.SetPixelRatio(2);
        c.SetFont(FontOf("宋体", 72));
        most = 0;
        for (int n = 0; n < 300; ++n) {
            c.Text(10, 10, Utf8(0x4E00 + round * 1000 + n));
            within("masks", n);
        }
        EXPECT_GT(most, account.Most() / 2) << "masks";
        // Small shapes, kept at a ratio above 1.
        c.SetPixelRatio(1.5);
        c.SetPen(PenSolid, 2, 0x00204080);
        c.SetBrush(BrushSolid, 0x000000FF);
        most = 0;
        for (int n = 0; n < 4000; ++n) {
            c.Ellipse(5, 5, 5 + 8 + n % 50, 5 + 8 + n / 50 % 50);
            within("shapes", n);
        }
        EXPECT_GT(most, account.Most() / 4) << "shapes";
        // Copies of a picture stretched over boxes of many sizes.
        c.SetPixelRatio(1.25);
        most = 0;
        for (int n = 0; n < 60; ++n) {
            c.DrawPictureStretched(pic, 1, 1, 120 + 4 * n, 90 + 3 * n);
            within("pictures", n);
        }
        EXPECT_GT(most, account.Most() / 2) << "pictures";
    };
    scenes(0);
    scenes(1);
    account.SetMost(KeptAccount::kCanvasMost);
    ForgetKeptTexts();
}

// A redraw that needs twice the budget, drawn again and again: the values made first stay and are
// found again, so that each warm redraw makes fewer than the first, and the third no more than the
// second. (Dropping the value used longest ago first, every warm redraw made all of them again.)
TEST(CanvasBudget, ARedrawPastTheBudgetKeepsAStablePartOfIt) {
    KeptAccount& account = KeptAccount::Canvas();
    ForgetKeptTexts();
    Canvas c(400, 200);
    c.SetFont(FontOf("Arial", 9));
    const auto redraw = [&c, &account] {
        const uint64_t before = account.Made();
        for (int n = 0; n < 2000; ++n)
            c.Text(10, 10, "R" + std::to_string(n) + " U=" + std::to_string(n * 7) + "V");
        return account.Made() - before;
    };
    c.Text(0, 0, "R");
    const size_t font = account.Bytes();
    redraw();
    const size_t needed = account.Bytes();
    ForgetKeptTexts();
    account.SetMost(font + (needed - font) / 2);
    const uint64_t first = redraw(), second = redraw(), third = redraw();
    EXPECT_LE(second, first * 3 / 4);
    EXPECT_LE(third, second);
    EXPECT_LE(account.Bytes(), account.Most());
    account.SetMost(KeptAccount::kCanvasMost);
    ForgetKeptTexts();
}

// With the budget taken, a glyph's mask is rendered, blended and let go. A blank (a space, which has
// no ink) drawn so is blank: a household note's trailing space once showed the digit before it again.
TEST(CanvasBudget, AGlyphDrawnWithoutKeepingIsOnlyItself) {
    KeptAccount& account = KeptAccount::Canvas();
    const auto draw = [](Canvas& c) {
        c.Clear(0xFFFFFF);
        c.SetFont(FontOf("Arial", 12));
        c.Text(4, 4, "78 9 ");
    };
    Canvas kept(120, 40), unkept(120, 40);
    ForgetKeptTexts();
    draw(kept);
    ForgetKeptTexts();
    account.SetMost(1);
    draw(unkept);
    account.SetMost(KeptAccount::kCanvasMost);
    ForgetKeptTexts();
    EXPECT_TRUE(CanvasRaster(kept) == CanvasRaster(unkept));
}

// Values under one hash that are not the same: the one asked for is never given another's value.
TEST(CanvasBudget, AValueIsFoundOnlyUnderItsOwnHashAndSameness) {
    KeptAccount account(1 << 20);
    KeptByBytes<std::string> kept(KeptCost::Cheap, account);
    kept.Keep(7, "lamp", 64);
    EXPECT_EQ(nullptr, kept.Find(7, [](const std::string& s) { return s == "bell"; }));
    // The other value under the hash is dropped, never given.
    EXPECT_EQ(nullptr, kept.Find(7, [](const std::string& s) { return s == "lamp"; }));
    kept.Keep(7, "bell", 64);
    const std::string* found = kept.Find(7, [](const std::string& s) { return s == "bell"; });
    ASSERT_NE(nullptr, found);
    EXPECT_EQ("bell", *found);
}

namespace {

// One pass over the values of hashes first to last: each not found is made and kept (when `asked`,
// only if the cache is not Full). Gives how many were made.
int Pass(KeptByBytes<int>& kept, uint64_t first, uint64_t last, bool asked = false) {
    int made = 0;
    for (uint64_t hash = first; hash <= last; ++hash)
        if (!kept.Find(hash, [](int) { return true; })) {
            ++made;
            if (!asked || !kept.Full()) kept.Keep(hash, 0, 64);
        }
    return made;
}

}  // namespace

// The rule itself, on values used in a cycle longer than the budget holds: the first pass keeps what
// it made first, the second finds those again, and from then on each pass finds the same ones.
// Asked first whether it is Full, a cache keeps what fits once and makes only the rest (a redraw of
// 10,000 stacked meters at a ratio of 2 made every needle again).
TEST(CanvasBudget, ACycleLongerThanTheBudgetKeepsWhatItMadeFirst) {
    KeptAccount account(1000);
    KeptByBytes<int> kept(KeptCost::Cheap, account);
    EXPECT_EQ(Pass(kept, 1, 40), 40);
    const int second = Pass(kept, 1, 40);
    EXPECT_LE(second, 40 - 14);
    for (int i = 0; i < 5; ++i) EXPECT_LE(Pass(kept, 1, 40), second);
    EXPECT_LE(account.Bytes(), size_t{1000});

    KeptAccount other(1000);
    KeptByBytes<int> asking(KeptCost::Cheap, other);
    const uint64_t made = other.Made();
    for (int i = 0; i < 20; ++i) Pass(asking, 1, 40, true);
    EXPECT_EQ(other.Made() - made, 15u);  // the 15 that fit in 1,000 bytes, made once
}

// A budget taken by values an earlier scene or pixel ratio used: what is drawn now comes to be kept
// after a few passes, instead of being made again at every use while the old values stay. Then the
// new values are found at every pass.
TEST(CanvasBudget, ABudgetTakenByValuesNoLongerUsedKeepsWhatIsUsedNow) {
    KeptAccount account(1000);
    KeptByBytes<int> kept(KeptCost::Cheap, account);
    for (int i = 0; i < 3; ++i) Pass(kept, 1, 15, true);  // the old scene: 15 values, the whole budget
    int missed = 0;
    for (int i = 0; i < 10; ++i) missed += Pass(kept, 101, 110, true);
    // Made again until the old values have waited twice their cycle and 16 more (about five passes
    // here), then kept.
    EXPECT_LE(missed, 70);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Pass(kept, 101, 110, true), 0) << "pass " << i;
    EXPECT_LE(kept.Bytes(), size_t{1000});
}

// A value dear to make again (a font file opened) stays while cheap ones (glyphs) come and go past
// the budget, and a value in use is passed over: letting it go would free nothing.
TEST(CanvasBudget, DearValuesAndValuesInUseStayWhileCheapOnesGo) {
    KeptAccount account(1000);
    KeptByBytes<std::shared_ptr<int>> dear(KeptCost::Dear, account);
    KeptByBytes<std::shared_ptr<int>> cheap(KeptCost::Cheap, account);
    const auto any = [](const std::shared_ptr<int>&) { return true; };
    // A face used once, another used all the time: by its own cache's pace the first looks stale.
    dear.Keep(1, std::make_shared<int>(1), 150);
    dear.Keep(2, std::make_shared<int>(2), 150);
    for (uint64_t hash = 100; hash < 400; ++hash) {
        if (!cheap.Find(hash, any)) cheap.Keep(hash, std::make_shared<int>(0), 64);
        ASSERT_NE(dear.Find(2, any), nullptr) << hash;
    }
    EXPECT_NE(dear.Find(1, any), nullptr);
    // Past the budget the newest value made goes first, unless it is in use.
    cheap.Keep(500, std::make_shared<int>(0), 64);
    cheap.Keep(501, std::make_shared<int>(0), 64);
    EXPECT_EQ(cheap.Find(500, any), nullptr);
    const std::shared_ptr<int> inUse = cheap.Keep(502, std::make_shared<int>(0), 64);
    cheap.Keep(503, std::make_shared<int>(0), 64);
    EXPECT_NE(cheap.Find(502, any), nullptr);
    EXPECT_LE(account.Bytes(), size_t{1000});
}
