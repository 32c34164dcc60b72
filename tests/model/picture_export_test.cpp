/*
 * Runs SaveCanvasPicture with dialog answers queued in advance, then looks at the files on disk
 * and the messages shown. The fixture gives all four ports one noisy canvas and makes a temporary
 * folder for the test; a test that needs another picture replaces a port's callback. Mode 1 saves
 * the lab's canvas, 2 the board's, 3 the household's and 4 the diagram's, while the file name's
 * ending decides the format. Answers must be queued before the call and in the order the questions
 * come: the file, then whether to replace, then whether to view.
 */
#include "model/picture_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "model_fixture.h"
#include "platform/canvas/canvas.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/canvas/picture_export.h"
#include "support/full_device.h"
#include "support/special_files.h"

namespace {

class PictureExportTest : public ModelTest {
  protected:
    void SetUp() override {
        // Has to come first: it replaces the ports, and a canvas installed before it would be
        // lost.
        ModelTest::SetUp();
        // Process id and test name keep runs side by side, and tests in one run, out of each
        // other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("model-pictures-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        // A busy picture, so that the JPEG quality shows in the file size.
        canvas_.Clear(0xFFFFFF);
        for (int y = 0; y < canvas_.Height(); ++y)
            for (int x = 0; x < canvas_.Width(); ++x)
                canvas_.SetPixel(x, y,
                                 ((x * 37 + y * 91) % 256) | (((x ^ y) & 0xFF) << 8) | ((y * 5 % 256) << 16));
        // The callbacks hold a pointer to the member, not a copy. It stays valid while they can be
        // called, since TearDown resets the ports before the fixture is destroyed.
        const platform::Canvas* c = &canvas_;
        TheLabPort.canvasImage = TheBoardPort.canvasImage = TheHousePort.canvasImage =
            TheDiagramPort.canvasImage = [c] { return c; };
    }
    void TearDown() override {
        // TearDown also runs after a failed ASSERT, so the folder goes even when a test stops half
        // way.
        std::filesystem::remove_all(folder_);
        ModelTest::TearDown();
    }
    // Inside this fixture the name hides model_fixture.h's Path, which builds lists of points.
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    // For a file that does not exist yet: with an old one the question about replacing would come
    // first and use up the No. The result is the path asked for, which is not where the picture
    // lands when an ending is added.
    std::string Save(int mode, const std::string& name, platform::ScriptedDialogs& d) {
        d.fileAnswers.push_back(platform::FileDialogResult{false, Path(name)});
        d.messageAnswers.push_back(platform::AnswerNo);  // do not open the picture
        SaveCanvasPicture(mode);
        return Path(name);
    }
    // A file shorter than n comes back whole. That is why tests expecting "old" ask for 10 bytes:
    // anything written after it would show.
    static std::string Head(const std::string& path, size_t n) {
        std::string bytes;
        platform::ReadWholeFile(path, bytes);
        return bytes.substr(0, n);
    }

    // Width and height differ, so a picture with the two swapped fails the size checks.
    platform::Canvas canvas_{97, 61};
    std::filesystem::path folder_;
};

TEST_F(PictureExportTest, EndingsChooseTheFormatAndThePictureKeepsTheCanvasSize) {
    platform::ScopedScriptedDialogs scripted;
    // name is what the user enters, written what must be on disk, magic the file's first bytes.
    // "e" gains ".JPG"; full-width endings, even with a full-width dot, are recognised and the
    // name is left as entered.
    struct Case {
        int mode;
        const char* name;
        const char* written;
        std::string magic;
    } cases[] = {
        {1, "a.JPG", "a.JPG", "\xFF\xD8"}, {3, "b.jpeg", "b.jpeg", "\xFF\xD8"},
        {2, "c.ＢＭＰ", "c.ＢＭＰ", "BM"}, {4, "d.gif", "d.gif", "GIF8"},
        {1, "e", "e.JPG", "\xFF\xD8"},     {2, "f．ＧＩＦ", "f．ＧＩＦ", "GIF8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save(c.mode, c.name, scripted.dialogs);
        std::string path = Path(c.written);
        EXPECT_EQ(Head(path, c.magic.size()), c.magic);
        int w = 0, h = 0;
        ASSERT_EQ(platform::ReadImageFileSize(path, w, h), 1);
        EXPECT_EQ(w, 97);
        EXPECT_EQ(h, 61);
        ASSERT_FALSE(scripted.dialogs.messages.empty());
        EXPECT_EQ(scripted.dialogs.messages.back().text, "成功保存图片，是否查看？");
    }
    const platform::FileDialogRequest& req = scripted.dialogs.fileRequests[0];
    EXPECT_EQ(req.title, "保存当前图片：");
    EXPECT_EQ(req.defaultExtension, "JPG");
    EXPECT_EQ(req.filter, "图片文件(JPG、BMP、GIF)|*.jpg;*.bmp;*.gif");
    EXPECT_EQ(req.startFolder, platform::DesktopFolder());
    EXPECT_EQ(req.proposedName, "");
    EXPECT_TRUE(req.save);
    // No temporary file is left behind.
    int files = 0;
    // Six cases, six files: a leftover temporary file, or "e" written beside "e.JPG", would make
    // seven.
    for (const auto& e : std::filesystem::directory_iterator(folder_)) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 6);
}

TEST_F(PictureExportTest, LabJpegHasTheHigherQuality) {
    platform::ScopedScriptedDialogs scripted;
    // Both modes save the same pixels in the same format, so a difference in size comes from the
    // quality.
    std::string lab = Save(1, "lab.jpg", scripted.dialogs);
    std::string house = Save(3, "house.jpg", scripted.dialogs);
    EXPECT_GT(std::filesystem::file_size(lab), std::filesystem::file_size(house));
}

TEST_F(PictureExportTest, OtherEndingsWriteNothingAndAreNotReportedAsSaved) {
    platform::ScopedScriptedDialogs scripted;
    scripted.dialogs.fileAnswers.push_back(platform::FileDialogResult{false, Path("a.png")});
    SaveCanvasPicture(1);
    EXPECT_FALSE(platform::FileExists(Path("a.png")));
    ASSERT_EQ(scripted.dialogs.messages.size(), 1u);
    EXPECT_EQ(scripted.dialogs.messages[0].text, "图片只能保存为JPG、BMP或GIF格式，请重新保存。");

    // Cancel: nothing at all.
    scripted.dialogs.messages.clear();
    // The single file answer was used up above; with none left the dialog counts as cancelled.
    SaveCanvasPicture(1);
    EXPECT_TRUE(scripted.dialogs.messages.empty());
}

TEST_F(PictureExportTest, ExistingFileIsReplacedOnlyAfterYes) {
    platform::ScopedScriptedDialogs scripted;
    platform::WriteWholeFile(Path("old.bmp"), "old");
    scripted.dialogs.fileAnswers.push_back(platform::FileDialogResult{false, Path("old.bmp")});
    // No ends this save at the question about replacing. The second run needs two answers, Yes to
    // replace and No to view, in that order.
    scripted.dialogs.messageAnswers.push_back(platform::AnswerNo);
    SaveCanvasPicture(2);
    EXPECT_EQ(Head(Path("old.bmp"), 10), "old");
    EXPECT_EQ(scripted.dialogs.messages.back().text, "该文件已存在，是否替换？");
    scripted.dialogs.fileAnswers.push_back(platform::FileDialogResult{false, Path("old.bmp")});
    scripted.dialogs.messageAnswers.push_back(platform::AnswerYes);
    scripted.dialogs.messageAnswers.push_back(platform::AnswerNo);
    SaveCanvasPicture(2);
    EXPECT_EQ(Head(Path("old.bmp"), 2), "BM");
}

// A disk that fills up while the picture is written: the old picture stays and the failure is
// reported, never the question whether to view a saved picture.
TEST_F(PictureExportTest, AFullDiskKeepsTheOldPictureAndSaysSo) {
    platform::Canvas small(30, 20);  // small enough to sit in the write buffer until the commit
    small.Clear(0x336699);
    // The port points at a local canvas from here on, which is fine because nothing saves between
    // the end of this test and the reset in TearDown.
    const platform::Canvas* c = &small;
    TheLabPort.canvasImage = [c] { return c; };
    for (const char* name : {"old.bmp", "old.gif", "old.jpg"}) {
        platform::ScopedScriptedDialogs scripted;
        const std::string old(1151, 'o');
        ASSERT_EQ(platform::WriteWholeFile(Path(name), old), 1);
        scripted.dialogs.fileAnswers.push_back(platform::FileDialogResult{false, Path(name)});
        scripted.dialogs.messageAnswers.push_back(platform::AnswerYes);  // replace it
        {
            // The braces confine the full disk to the save, so that reading the old file back and
            // preparing the next format are not affected.
            FullDevice full(100);
            // Mode 1 throughout: the three formats come from the names' endings.
            SaveCanvasPicture(1);
        }
        std::string back;
        ASSERT_EQ(platform::ReadWholeFile(Path(name), back), 1);
        EXPECT_EQ(back, old) << name;
        ASSERT_FALSE(scripted.dialogs.messages.empty());
        EXPECT_EQ(scripted.dialogs.messages.back().text, "图片保存失败，请确认磁盘空间充足并且有写入权限。")
            << name;
        EXPECT_EQ(scripted.dialogs.messages.back().icon, platform::IconWarning) << name;
        // Counts whatever is in the folder, so the old picture must be alone there; a partly
        // written temporary file would be the second entry.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1) << name;
        // The next format's count relies on an empty folder.
        std::filesystem::remove(Path(name));
    }
}

// A picture wider or taller than its format holds is refused before anything is asked or written,
// with a message that says so and names BMP, which holds every canvas; the old file stays. A GIF
// holds what a JPEG does not.
TEST_F(PictureExportTest, APictureTooLargeForItsFormatIsRefusedNamingBmp) {
    // The refused sizes are one pixel past the limit: 65501 against 65500 for JPG, 65536 against
    // 65535 for GIF. The other side is 2, which keeps these canvases small in memory. The last
    // case has the width refused for JPG and must pass as GIF.
    const struct {
        const char* name;
        int width, height;
        const char* refusal;  // nullptr: saved
    } cases[] = {
        {"wide.jpg", 65501, 2,
         "图片太大，不能保存为JPG格式（JPG图片的宽和高最多 65500 像素），请保存为BMP格式。"},
        {"tall.gif", 2, 65536,
         "图片太大，不能保存为GIF格式（GIF图片的宽和高最多 65535 像素），请保存为BMP格式。"},
        {"wide.gif", 65501, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Canvas large(c.width, c.height);
        const platform::Canvas* shown = &large;
        TheDiagramPort.canvasImage = [shown] { return shown; };
        platform::ScopedScriptedDialogs scripted;
        scripted.dialogs.fileAnswers.push_back(platform::FileDialogResult{false, Path(c.name)});
        // Only a refused name gets an old file. For the GIF that is saved, an existing file would
        // bring up the question about replacing and take the answer meant for viewing.
        if (c.refusal) {
            ASSERT_EQ(platform::WriteWholeFile(Path(c.name), "old"), 1);
        }
        scripted.dialogs.messageAnswers.push_back(platform::AnswerNo);  // do not open the picture
        SaveCanvasPicture(4);
        // One message in either case: a refusal comes without a question about replacing, although
        // the old file is there.
        ASSERT_EQ(scripted.dialogs.messages.size(), 1u);
        if (!c.refusal) {
            EXPECT_EQ(scripted.dialogs.messages[0].text, "成功保存图片，是否查看？");
            continue;
        }
        EXPECT_EQ(scripted.dialogs.messages[0].text, c.refusal);
        EXPECT_EQ(scripted.dialogs.messages[0].icon, platform::IconWarning);
        EXPECT_EQ(Head(Path(c.name), 10), "old");
    }
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder_)) files += e.is_regular_file() ? 1 : 0;
    // The two old files and the new GIF.
    EXPECT_EQ(files, 3);  // no temporary file left
}

// BMP is named only where BMP holds the picture (a file of at most 4 GB), and a BMP too large
// says so; a picture each format holds has no message.
TEST_F(PictureExportTest, TheTooLargeMessageNamesBmpOnlyWhereBmpHoldsThePicture) {
    using platform::PictureFormat;
    // Only sizes are passed and no canvas is made. 30000 x 30000 is 900 million pixels, 3.6 GB
    // even at four bytes each, and fits a BMP; 40000 x 40000 is 1.6 billion, 4.8 GB even at three,
    // and does not.
    const struct {
        PictureFormat format;
        // 64 bits, because 65501 x 65501 is 4,290,381,001, beyond a 32-bit int.
        int64_t width, height;
        std::string message;
    } cases[] = {
        {PictureFormat::Jpeg, 65500, 65500, ""},
        {PictureFormat::Gif, 65535, 1, ""},
        {PictureFormat::Bmp, 30000, 30000, ""},
        {PictureFormat::Jpeg, 1, 65501,
         "图片太大，不能保存为JPG格式（JPG图片的宽和高最多 65500 像素），请保存为BMP格式。"},
        {PictureFormat::Jpeg, 65501, 65501,
         "图片太大，不能保存为JPG格式（JPG图片的宽和高最多 65500 像素）。"},
        {PictureFormat::Gif, 65536, 65536, "图片太大，不能保存为GIF格式（GIF图片的宽和高最多 65535 像素）。"},
        {PictureFormat::Bmp, 40000, 40000, "图片太大，不能保存为BMP格式（BMP文件最大 4 GB）。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureTooLargeMessage(c.format, c.width, c.height), c.message)
            << c.width << " x " << c.height;
}

// A picture is never saved over what is not a regular file: the save is refused with its
// message, asks nothing and leaves the folder, FIFO, device or socket what it was.
TEST_F(PictureExportTest, APictureIsNotSavedOverASpecialFile) {
    for (const SpecialFile& s : MakeSpecialFiles(folder_, ".bmp")) {
        SCOPED_TRACE(s.what);
        platform::ScopedScriptedDialogs scripted;
        scripted.dialogs.fileAnswers.push_back(platform::FileDialogResult{false, s.path});
        // Yes rather than No: if the question were asked after all, the save would go on and the
        // checks below would show it, where a No would hide the mistake.
        scripted.dialogs.messageAnswers.push_back(platform::AnswerYes);  // were it asked to replace
        scripted.dialogs.messageAnswers.push_back(platform::AnswerNo);   // or to view it
        {
            // Opening a FIFO can block until its other end is opened, so a save that tried it
            // might hang the whole run.
            Watchdog watchdog("saving a picture over " + s.what);
            SaveCanvasPicture(1);
        }
        EXPECT_EQ(TypeAfterLinks(s.path), s.type);
        EXPECT_EQ(scripted.dialogs.messages.size(), 1u);
        // Goes on to the next special file instead of ending the test, and keeps messages[0] from
        // being read when there is none.
        if (scripted.dialogs.messages.empty()) continue;
        EXPECT_EQ(scripted.dialogs.messages[0].text,
                  "图片保存失败：该名称已被文件夹或设备等特殊文件占用，不能替换，请换一个文件名。");
        EXPECT_EQ(scripted.dialogs.messages[0].icon, platform::IconWarning);
    }
}

TEST_F(PictureExportTest, GifKeepsTheColoursOfAFewColourCanvas) {
    platform::Canvas small(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            small.SetPixel(x, y, (x * 16) | ((y * 30) << 8) | (x == y ? 0xFF0000 : 0));
    const platform::Canvas* c = &small;
    // Mode 2 takes its picture from the board's port, so this is the one to replace.
    TheBoardPort.canvasImage = [c] { return c; };
    platform::ScopedScriptedDialogs scripted;
    std::string path = Save(2, "few.gif", scripted.dialogs);
    std::string bytes;
    ASSERT_EQ(platform::ReadWholeFile(path, bytes), 1);
    platform::Picture back = platform::DecodePicture(bytes);
    // Fatal, so that pixels are not read from a picture that failed to decode to this width.
    ASSERT_EQ(back.Width(), 16);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(back.PixelAt(x, y), small.GetPixel(x, y)) << x << "," << y;
}

}  // namespace
