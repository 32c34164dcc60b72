#include "platform/text.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <string>

#include "platform/canvas/canvas.h"
#include "platform/list.h"

TEST(Text, GbkWidthCountsWideCharactersTwice) {
    EXPECT_EQ(text::GbkWidth(""), 0);
    EXPECT_EQ(text::GbkWidth("R1"), 2);
    EXPECT_EQ(text::GbkWidth("电灯1"), 5);
    EXPECT_EQ(text::GbkWidth("∧"), 2);
    EXPECT_EQ(text::GbkWidth("\xF0\x9F\x98\x80"), 2);  // outside the BMP
}

TEST(Text, PositionsAreGbkColumnsAndMissesAreMinusOne) {
    EXPECT_EQ(text::Find("电灯1∧", "1"), 5);
    EXPECT_EQ(text::Find("电灯1∧", "∧"), 6);
    EXPECT_EQ(text::Find("电灯1∧", "x"), -1);
    EXPECT_EQ(text::Find("abcabc", "bc", 3), 5);
    EXPECT_EQ(text::FindLast("a|b|c", "|"), 4);
    EXPECT_EQ(text::Mid("电灯12", 5, 1), "1");
    EXPECT_EQ(text::Mid("电灯12", 3), "灯12");
    EXPECT_EQ(text::Left("电灯12", 4), "电灯");
    EXPECT_EQ(text::Left("电灯12", 3), "电");  // never half a character
    EXPECT_EQ(text::Right("电灯12", 2), "12");
}

TEST(Text, PoleSuffixIsTheLastCharacter) {
    EXPECT_EQ(text::LastChar("电阻1∨"), "∨");
    EXPECT_EQ(text::DropLastChar("电阻1∨"), "电阻1");
    EXPECT_EQ(text::DropLastChar("变阻器1左∧"), "变阻器1左");
    EXPECT_EQ(text::LastChar(""), "");
    // A malformed tail with no lead byte in reach loses only its last byte.
    EXPECT_EQ(text::LastChar("ab\x80\x80\x80\x80"), "\x80");
    EXPECT_EQ(text::DropLastChar("\x80\x80"), "\x80");
}

TEST(Text, SplitReplaceTrimFold) {
    TextList parts = text::Split("a|电|", "|");
    ASSERT_EQ(parts.Count(), 3);
    EXPECT_EQ(parts.At(2), "电");
    EXPECT_EQ(parts.At(3), "");
    EXPECT_EQ(text::Split("", "|").Count(), 1);
    EXPECT_EQ(text::Replace("a∧b∧", "∧", "--"), "a--b--");
    EXPECT_EQ(text::Trim("  电 灯\t "), "电 灯");
    EXPECT_EQ(text::Trim("\xE3\x80\x80x\xE3\x80\x80", true), "x");
    EXPECT_EQ(text::ToUpper("abc电z"), "ABC电Z");
    EXPECT_EQ(text::ToHalfWidth("Ｒ１\xE3\x80\x80ａ电"), "R1 a电");
}

TEST(Text, NumbersAsThePlatformWritesAndReadsThem) {
    EXPECT_EQ(text::NumberText(1.5), "1.5");
    EXPECT_EQ(text::NumberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(text::NumberText(91929394959.0), "91929394959");
    EXPECT_EQ(text::LeadingNumber("  12.5欧"), 12.5);
    EXPECT_EQ(text::LeadingNumber("-3e2x"), -300);
    EXPECT_EQ(text::LeadingNumber("3e"), 3);
    EXPECT_EQ(text::LeadingNumber("欧12"), 0);
    EXPECT_EQ(text::LeadingNumber(".5"), 0.5);
    int32_t i = 0;
    EXPECT_EQ(text::ParseInt("12x", i), 0);
    EXPECT_EQ(text::ParseInt("-7", i), 1);
    EXPECT_EQ(i, -7);
}

TEST(Text, Gb18030RoundTripsEveryMarkAndRejectsGarbage) {
    const std::string t = "■⊙▲★●§‖|∧∨◇□⊥◎○\r\n电阻\xF0\x9F\x98\x80 abc";
    std::string bytes = text::ToGb18030(t);
    EXPECT_NE(bytes, t);
    std::string back;
    ASSERT_EQ(text::FromGb18030(bytes, back), 1);
    EXPECT_EQ(back, t);
    EXPECT_EQ(text::FromGb18030("\x81", back), 0);  // a lone lead byte
    EXPECT_EQ(back, "");
    EXPECT_EQ(text::SanitizeUtf8("a\xFF"
                                 "b"),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(Text, Gb18030WritesEveryCharacterAndReadsItBack) {
    std::string all;
    for (uint32_t cp = 0x20; cp <= 0x10FFFF; ++cp)
        if (cp < 0xD800 || cp > 0xDFFF) text::AppendUtf8(all, cp);
    std::string bytes, back;
    ASSERT_EQ(text::ToGb18030(all, bytes), 1);
    ASSERT_EQ(text::FromGb18030(bytes, back), 1);
    EXPECT_TRUE(back == all);  // (the text is too long to print on a failure)

    // The private-use characters the C library cannot write, and the characters whose two-byte
    // codes the library reads differently, keep one byte sequence each, in both directions.
    struct Case {
        uint32_t cp;
        const char* bytes;
    };
    const Case cases[] = {
        {0xE78D, "\x84\x31\x82\x36"}, {0xE78E, "\x84\x31\x82\x38"}, {0xE796, "\x84\x31\x83\x35"},
        {0xE81E, "\x82\x35\x90\x37"}, {0xE864, "\x82\x35\x91\x34"}, {0xE816, "\x95\x32\x90\x31"},
        {0xE855, "\x96\x35\xB6\x30"}, {0xFE10, "\xA6\xD9"},         {0x9FB4, "\xFE\x59"},
        {0x20087, "\xFE\x51"},        {0x20AC, "\xA2\xE3"},         {0x1E3F, "\xA8\xBC"},
    };
    for (const Case& c : cases) {
        std::string one;
        text::AppendUtf8(one, c.cp);
        SCOPED_TRACE(c.cp);
        ASSERT_EQ(text::ToGb18030("a" + one + "b", bytes), 1);
        EXPECT_EQ(bytes, "a" + std::string(c.bytes) + "b");
        ASSERT_EQ(text::FromGb18030(bytes, back), 1);
        EXPECT_EQ(back, "a" + one + "b");
    }
    // A damaged sequence next to one of them still fails the whole text.
    EXPECT_EQ(text::FromGb18030("\x84\x31\x82\x36\x81", back), 0);
    EXPECT_EQ(back, "");
}

TEST(Text, Gb18030FailureGivesNoBytes) {
    text::detail::Gb18030UnavailableForTests = true;
    std::string bytes = "left over", back = "left over";
    const int wrote = text::ToGb18030("电源1", bytes);
    const int read = text::FromGb18030("abc", back);
    text::detail::Gb18030UnavailableForTests = false;
    EXPECT_EQ(wrote, 0);
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(read, 0);
    EXPECT_EQ(back, "");
}

TEST(ListDeathTest, IndexOutOfRangeIsTheFatalReport) {
    List<int> l{1, 2, 3};
    EXPECT_EQ(l.At(1), 1);
    EXPECT_EQ(l.At(3), 3);
    EXPECT_EXIT(l.At(0), ::testing::ExitedWithCode(255), "列表序号超出范围");
    EXPECT_EXIT(l.At(4), ::testing::ExitedWithCode(255), "列表序号超出范围");
    EXPECT_EXIT(l.InsertAt(5, 9), ::testing::ExitedWithCode(255), "");
}

TEST(List, InsertRemoveAndDeepCopy) {
    List<std::string> l;
    l.Append("b");
    l.InsertAt(1, "a");
    l.InsertAt(3, "c");
    EXPECT_EQ(text::Join(l, ","), "a,b,c");
    List<std::string> copy = l;
    copy.At(1) = "z";
    EXPECT_EQ(l.At(1), "a");
    l.RemoveAt(2);
    EXPECT_EQ(text::Join(l, ","), "a,c");
    EXPECT_EQ(l.IndexOf("c"), 2);
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
}

TEST(Text, JsonForms) {
    EXPECT_EQ(text::JsonText("电源1∧"), "\"电源1∧\"");
    EXPECT_EQ(text::JsonText("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\n\\u0001\"");
    EXPECT_EQ(text::JsonNumber(2.375), "2.375");
    EXPECT_EQ(text::JsonNumber(0.1), "0.10000000000000001");
    EXPECT_EQ(text::JsonNumber(1.0 / 0.0), "null");
}

namespace {

// Kilobytes of the process's largest resident size so far.
long PeakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

// Measuring and drawing a line far longer than any canvas holds memory in proportion to the
// canvas, not to the text: a 100,000-character label measured and drawn centred on a canvas.
// Measured in a child process, whose largest resident size starts at what it shares.
TEST(CanvasText, ALongLineCostsMemoryBoundedByTheCanvas) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own bookkeeping grows with every allocation";
#endif
    platform::Canvas warm(200, 50);
    warm.Text(0, 0, "R1");  // fonts opened before the measurement
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const long before = PeakResidentKb();
        std::string label;
        for (int i = 0; i < 25000; ++i) label += "Lx9电";
        platform::Canvas canvas(1200, 800);
        canvas.SetFont(platform::FontOf("宋体", 9));
        const int width = canvas.TextWidth(label);
        canvas.Text(600 - width / 2, 300, label);
        int inked = 0;
        for (int x = 0; x < 1200; ++x) inked += canvas.GetPixel(x, 305) != 0x00FFFFFF;
        const long grown = PeakResidentKb() - before;
        // The text runs across the whole canvas; the memory stays far below what an image as
        // wide as the text needs (hundreds of megabytes).
        _exit(width > 500000 && inked > 100 && grown < 48 * 1024 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
}

// Within a clip, text and clears touch only the clip, with the pixels drawing without it gives.
TEST(CanvasText, AClipKeepsTheDrawingInsideItWithThePixelsOfAWholeDrawing) {
    platform::Canvas whole(300, 80), clipped(300, 80);
    for (platform::Canvas* c : {&whole, &clipped}) {
        c->Clear(0x00FFFFFF);
        c->SetFont(platform::FontOf("宋体", 12));
        c->Text(10, 10, "电阻R1 电流表");
        c->SetTextColour(0x000000FF);
    }
    whole.Clear(0x00EEEEEE);
    whole.Text(10, 30, "R12 3.5V");
    const platform::Picture before = clipped.ToPicture();
    clipped.SetClip(40, 5, 120, 60);
    clipped.Clear(0x00EEEEEE);
    clipped.Text(10, 30, "R12 3.5V");
    clipped.ClearClip();
    int differing = 0, outside = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 300; ++x) {
            const bool in = x >= 40 && x < 120 && y >= 5 && y < 60;
            if (in)
                differing += clipped.GetPixel(x, y) != whole.GetPixel(x, y);
            else
                outside += clipped.GetPixel(x, y) != before.PixelAt(x, y);
        }
    EXPECT_EQ(0, differing);
    EXPECT_EQ(0, outside);
}
