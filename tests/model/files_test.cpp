/*
 * Saves, opens and seals experiment files in a real temporary folder while scripted dialogs stand
 * in for the user. A test fills a scene, queues the answers the dialogs will give, calls the save
 * or open entry point, and then checks the return value, the bytes on disk, the recorded messages
 * and the remembered file name. The scenes, last-file names, undo stacks and ports are globals
 * shared by the tests, so the fixture's base class runs around each one and some tests reset state
 * themselves. Files that no save would produce are built by serialising, converting to GB18030,
 * sealing and writing the bytes directly.
 */
#include "model/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "allocation_peak.h"
#include "model/scene_text.h"
#include "model/seal.h"
#include "model/undo.h"
#include "model_fixture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/full_device.h"
#include "support/huge_scenes.h"
#include "support/special_files.h"
#include "support/test_paths.h"

namespace {

// Expected wherever the file could be read but its content is refused: a broken seal, an empty
// file, plain text, or a scene that belongs to another editor. A file that can't be read at all
// has its own message, and so does one beyond a scene limit.
const std::string kDamaged = "无法打开该文件：文件已损坏，或不是本程序保存的实验文件。";

// A fresh folder per test, removed afterwards.
class FilesTest : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The process id keeps test programs running side by side apart, and the test name keeps
        // tests within one process apart. Process 4711 running PasswordComesFromTheFilePort gets
        // model-files-4711-PasswordComesFromTheFilePort.
        folder_ = std::filesystem::temp_directory_path() /
                  ("model-files-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    // The folder goes first and the base class second, the reverse of SetUp.
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        ModelTest::TearDown();
    }
    // The name is only joined on, not checked or created, so a test can point into a subfolder
    // that doesn't exist.
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // Queues the answer for one file dialog. An open or save that shows its dialog uses one entry,
    // so a test that does both needs two calls in that order; with nothing queued the dialog
    // counts as cancelled.
    static void Answer(platform::ScriptedDialogs& d, const std::string& path) {
        d.fileAnswers.push_back(platform::FileDialogResult{false, path});
    }

    // Writes a sealed scene without going through SaveExperimentFile, so no dialog is used and no
    // last file is remembered. The exact bytes are returned because sealing the same scene again
    // gives different ones: a test that wants to prove the file unchanged must compare with this
    // result.
    std::string SealedFile(const std::string& name, const Scene& scene, Editor mode) {
        std::string sealed =
            SealExperimentBytes(text::ToGb18030(SerialiseScene(scene, mode)), DefaultFilePassword);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so can't be used
        // in a function that returns a string.
        EXPECT_EQ(platform::WriteWholeFile(Path(name), sealed), 1);
        return sealed;
    }

    // Set in SetUp; Path and SealedFile depend on it.
    std::filesystem::path folder_;
};

// Covers the seal alone, with no files or dialogs: the right password gives back the exact plain
// bytes, and a wrong password, a missing last byte, an empty input or a single changed bit gives
// nothing.
TEST_F(FilesTest, SealOpensByteForByteAndRefusesAnyChange) {
    std::string plain = text::ToGb18030(SerialiseScene(SampleLabScene(), Editor::Lab));
    std::string a = SealExperimentBytes(plain, "pw");
    std::string b = SealExperimentBytes(plain, "pw");
    EXPECT_NE(a, b);  // fresh salt and nonce
    EXPECT_EQ(OpenSealedBytes(a, "pw"), plain);
    EXPECT_EQ(OpenSealedBytes(b, "pw"), plain);
    EXPECT_FALSE(OpenSealedBytes(a, "other"));
    EXPECT_FALSE(OpenSealedBytes(a.substr(0, a.size() - 1), "pw"));
    EXPECT_FALSE(OpenSealedBytes("", "pw"));
    // Index 3 is the digit in the four-byte mark that opens a sealed block, so QVX2 becomes QVX3.
    std::string magic = a;
    magic[3] = '3';  // a later format
    EXPECT_FALSE(OpenSealedBytes(magic, "pw"));
    // The positions run from the mark at the start to the very last byte, so a part left out of
    // the check would show. The constants are spelled size_t because a braced list in a range-for
    // needs one element type, and a.size() already has it.
    for (size_t at : {size_t{0}, size_t{10}, size_t{30}, size_t{50}, a.size() / 2, a.size() - 1}) {
        std::string flipped = a;
        // XOR with 1 changes the byte whatever its value, so no case can pass by comparing equal
        // data.
        flipped[at] = static_cast<char>(flipped[at] ^ 0x01);
        EXPECT_FALSE(OpenSealedBytes(flipped, "pw")) << at;
    }
}

TEST_F(FilesTest, SavedFilesOpenToTheSameSceneInEveryEditor) {
    // Lives across the whole loop, so requests and messages from all three editors pile up in one
    // record that is checked at the end.
    platform::ScopedScriptedDialogs scripted;
    for (Editor mode : {Editor::Lab, Editor::Board, Editor::House}) {
        SCOPED_TRACE(mode);
        SceneOfMode(mode) = SampleScene(mode);
        std::string text = SerialiseExperiment(mode);
        // The name has no ending on purpose: the save must add the editor's own, giving 实验.aie for
        // the lab.
        Answer(scripted.dialogs, Path("实验"));
        ASSERT_EQ(SaveExperimentFile(mode), 1);
        // Indexed by EditorNumber, which starts at 1, so entry 0 is only padding.
        const char* ext[] = {"", "aie", "aip", "aij"};
        std::string saved = Path(std::string("实验.") + ext[EditorNumber(mode)]);
        EXPECT_TRUE(platform::FileExists(saved));
        EXPECT_EQ(LastFileOfMode(mode), std::string("实验.") + ext[EditorNumber(mode)]);
        // The folder is remembered with its trailing slash, without the file name.
        EXPECT_EQ(LastFolderOfMode(mode), folder_.string() + "/");

        // A fresh editor opens it.
        SceneOfMode(mode) = Scene{};
        // Records the order in which opening calls the ports. The old drawing must be cleared
        // before the tool is reset, and redrawing or analysis comes last, once the new scene is in
        // place.
        std::vector<std::string> calls;
        TheBoardPort.clear = [&] { calls.push_back("clear"); };
        TheBoardPort.resetTool = [&] { calls.push_back("tool"); };
        TheBoardPort.redraw = [&] { calls.push_back("redraw"); };
        TheHousePort.clear = TheBoardPort.clear;
        TheHousePort.resetTool = TheBoardPort.resetTool;
        // The house and lab analyse hooks reuse the board's redraw closure, so they appear in the
        // list as "redraw" and one expected list serves both board and house.
        TheHousePort.analyse = TheBoardPort.redraw;
        TheLabPort.resetTool = TheBoardPort.resetTool;
        TheLabPort.analyse = TheBoardPort.redraw;
        // Emptied so that the later check proves the open set the name, not the save before it.
        LastFileOfMode(mode) = "";
        Answer(scripted.dialogs, saved);
        ASSERT_EQ(OpenExperimentFile(mode), 1);
        EXPECT_EQ(SerialiseExperiment(mode), text);
        EXPECT_EQ(LastFileOfMode(mode), std::string("实验.") + ext[EditorNumber(mode)]);
        // The lab port is given no clear hook here, so its list is one entry shorter.
        if (mode != Editor::Lab)
            EXPECT_EQ(calls, (std::vector<std::string>{"clear", "tool", "redraw"}));
        else
            EXPECT_EQ(calls, (std::vector<std::string>{"tool", "redraw"}));
    }
    // Values derived from a scene must be rebuilt by opening it. LabMultimeter, when not zero, is
    // the position of the multimeter among the lab's components.
    EXPECT_EQ(LabMultimeter, 3);
    EXPECT_EQ(BoardSourceIsAc, 1);
    EXPECT_TRUE(scripted.dialogs.messages.empty());
    // Guards the indexing below. The loop starts with the lab and saves before it opens, so
    // request 0 is the lab's save and request 1 its open.
    ASSERT_GE(scripted.dialogs.fileRequests.size(), 2u);
    const platform::FileDialogRequest& save = scripted.dialogs.fileRequests[0];
    EXPECT_TRUE(save.save);
    EXPECT_EQ(save.title, "保存实验文件：");
    EXPECT_EQ(save.defaultExtension, "aie");
    EXPECT_EQ(scripted.dialogs.fileRequests[1].title, "打开实验文件：");
}

// A small file opened over a large lab holds the memory of the small one: the lists take what was
// read at its size, and what the analysis kept for the large lab is let go.
TEST_F(FilesTest, ASmallFileOpenedOverALargeLabKeepsNothingSizedForIt) {
    platform::ScopedScriptedDialogs scripted;
    LabScene = SampleLabScene();
    // Must be written before the scene is enlarged, since it is the small file to be opened later.
    SealedFile("小.aie", LabScene, Editor::Lab);
    const int small = LabScene.components.Count();
    // Adds 5000 copies of one component, so the list's capacity ends far above what the small file
    // needs.
    for (int n = 0; n < 5000; ++n) LabScene.components.Append(LabScene.components[1]);
    int forgotten = 0;
    TheLabPort.forgetAnalysis = [&] { ++forgotten; };
    Answer(scripted.dialogs, Path("小.aie"));
    ASSERT_EQ(OpenExperimentFile(Editor::Lab), 1);
    EXPECT_EQ(LabScene.components.Count(), small);
    // A list grown by doubling may hold up to twice its count, so that much is allowed. Storage
    // left over from the 5000 copies would go well past it.
    EXPECT_LE(LabScene.components.Items().capacity(), static_cast<size_t>(small) * 2);
    EXPECT_EQ(forgotten, 1);
    // The hook refers to a local variable of this test, so it must be gone before that variable
    // is.
    TheLabPort.forgetAnalysis = {};
}

TEST_F(FilesTest, SaveKeepsAGivenEndingAndAsksBeforeReplacing) {
    platform::ScopedScriptedDialogs scripted;
    LabScene = SampleLabScene();
    // The ending is in capitals: it has to count as the editor's own ending whatever its case, or
    // the save would write 实验.AIE.aie.
    Answer(scripted.dialogs, Path("实验.AIE"));
    ASSERT_EQ(SaveExperimentFile(Editor::Lab), 1);
    EXPECT_TRUE(platform::FileExists(Path("实验.AIE")));
    EXPECT_FALSE(platform::FileExists(Path("实验.AIE.aie")));
    std::string before;
    platform::ReadWholeFile(Path("实验.AIE"), before);

    // No: nothing written, nothing remembered.
    LabLastFile = "";
    Answer(scripted.dialogs, Path("实验.AIE"));
    // The refusal has to be queued. The scripted dialogs let a replacement go ahead when no answer
    // is waiting, as the saves in EveryCharacterSurvivesSaveAndOpen show.
    scripted.dialogs.messageAnswers.push_back(platform::AnswerNo);
    EXPECT_EQ(SaveExperimentFile(Editor::Lab), 0);
    ASSERT_EQ(scripted.dialogs.messages.size(), 1u);
    EXPECT_EQ(scripted.dialogs.messages[0].text, "该文件已存在，是否替换？");
    std::string after;
    platform::ReadWholeFile(Path("实验.AIE"), after);
    // Equal bytes prove that nothing was written: because of the fresh salt, even saving the same
    // scene again would change the file.
    EXPECT_EQ(after, before);
    EXPECT_EQ(LabLastFile, "");

    // Cancel.
    EXPECT_EQ(SaveExperimentFile(Editor::Lab), 0);
}

TEST_F(FilesTest, FailedWriteIsReportedNotPassedAsSaved) {
    platform::ScopedScriptedDialogs scripted;
    // The folder carries the full name while the answer below is just "taken", so the check for an
    // occupied name has to come after the ending is added.
    std::filesystem::create_directories(folder_ / "taken.aie");  // a folder where the file would go
    Answer(scripted.dialogs, Path("taken"));
    EXPECT_EQ(SaveExperimentFile(Editor::Lab), 0);
    Answer(scripted.dialogs, Path("no such folder/实验"));
    EXPECT_EQ(SaveExperimentFile(Editor::Lab), 0);
    // One message for each failed save and no replace question, although the name taken.aie
    // exists.
    ASSERT_EQ(scripted.dialogs.messages.size(), 2u);
    EXPECT_EQ(scripted.dialogs.messages[0].text,
              "文件保存失败：该名称已被文件夹或设备等特殊文件占用，不能替换，请换一个文件名。");
    EXPECT_EQ(scripted.dialogs.messages[1].text, "文件保存失败，请确认磁盘空间充足并且有写入权限。");
    EXPECT_EQ(LabLastFile, "");
}

// A disk that fills up during the save: the old file stays whole and opens, the failure is
// reported and the file is not remembered as saved.
TEST_F(FilesTest, AFullDiskKeepsTheOldFileAndReportsTheFailedSave) {
    // Kept as bytes, not as a scene, so that even a rewrite with the same content would be
    // noticed.
    const std::string old = SealedFile("old.aie", SampleLabScene(), Editor::Lab);
    // Any sealed file takes at least 60 bytes.
    for (rlim_t room : {rlim_t{0}, rlim_t{16}, rlim_t{40}}) {
        platform::ScopedScriptedDialogs scripted;
        Answer(scripted.dialogs, Path("old.aie"));
        scripted.dialogs.messageAnswers.push_back(platform::AnswerYes);  // replace it
        // Declared outside the block so that the full device ends before the checks, which then
        // read files and report under normal conditions.
        int rc;
        {
            FullDevice full(room);
            rc = SaveExperimentFile(Editor::Lab);
        }
        EXPECT_EQ(rc, 0) << room;
        ASSERT_FALSE(scripted.dialogs.messages.empty());
        // The last message is the one checked because the replace question comes before it.
        EXPECT_EQ(scripted.dialogs.messages.back().text, "文件保存失败，请确认磁盘空间充足并且有写入权限。");
        EXPECT_EQ(scripted.dialogs.messages.back().icon, platform::IconWarning);
        std::string back;
        ASSERT_EQ(platform::ReadWholeFile(Path("old.aie"), back), 1);
        EXPECT_EQ(back, old) << room;
        EXPECT_EQ(LabLastFile, "");
        // Only old.aie may be left in the folder; a half-written helper file beside it would make
        // the count 2.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
    }
}

// A file far beyond the largest experiment file is refused by its size, without being read.
TEST_F(FilesTest, AHugeFileIsRefusedBeforeItIsRead) {
    const std::string big = Path("big.aie");
    { std::ofstream(big, std::ios::binary); }
    // Gives the file a length of 200 MiB without writing any content, which keeps the test quick.
    std::filesystem::resize_file(big, 200u << 20);
    // Measures from here on, so the setup above doesn't count.
    AllocationPeak peak;
    Scene scratch;
    EXPECT_EQ(LoadExperimentFile(big, Editor::Lab, scratch), LoadStatus::Damaged);
    // Staying under 1 MiB for a 200 MiB file shows that its content was never loaded into memory.
    EXPECT_LT(peak.Bytes(), size_t{1} << 20);

    // The smallest size that must be refused: the limit is 64 MiB, or 67108864 bytes, and this
    // file has one byte more.
    std::filesystem::resize_file(big, MaxExperimentFileBytes + 1);
    EXPECT_EQ(LoadExperimentFile(big, Editor::Lab, scratch), LoadStatus::Damaged);
    // A missing file is Unreadable, not Damaged; the two lead to different messages for the user.
    EXPECT_EQ(LoadExperimentFile(Path("none.aie"), Editor::Lab, scratch), LoadStatus::Unreadable);
}

// Files of the first format stay readable: one sealed by the first format's own rule opens to
// the scene of its text, and saving writes the second format.
TEST_F(FilesTest, AFileOfTheFirstFormatOpensAndSavesInTheSecond) {
    std::string text, why;
    // The text file is the reference: the scene parsed from it is what both the stored
    // first-format file and the newly sealed one must give.
    ASSERT_EQ(ReadSceneTextFile(SourcePath("tests/labview/data/showcase.lab.txt"), text, why), 1)
        << why;
    Scene expected;
    ASSERT_EQ(ParseSceneText(text, Editor::Lab, expected).status, ParseStatus::Complete);

    Scene opened;
    ASSERT_EQ(
        LoadExperimentFile(SourcePath("tests/model/data/showcase-format1.aie"), Editor::Lab, opened),
        LoadStatus::Loaded);
    EXPECT_TRUE(opened == expected);

    const std::string sealed = SealedFile("new.aie", expected, Editor::Lab);
    // The digit in the mark tells the formats apart, and sealing writes the second even for a
    // scene that came from a first-format file.
    EXPECT_EQ(sealed.substr(0, 4), "QVX2");
    Scene again;
    ASSERT_EQ(LoadExperimentFile(Path("new.aie"), Editor::Lab, again), LoadStatus::Loaded);
    EXPECT_TRUE(again == expected);
}

// Every tool reads a scene file by one rule: UTF-8 as it stands, else GB18030; anything else,
// or a file over the limit, is refused with the reason.
TEST_F(FilesTest, ToolsReadSceneTextsByOneRule) {
    const std::string utf8 = "SCENE|1|1‖\n■电源1|电源‖\n";
    struct Case {
        const char* what;
        std::string bytes;
        int ok;
        // Holds the expected text when ok is 1, otherwise the end of the expected reason, after
        // the file's name and " is ".
        std::string textOrReason;
    } cases[] = {
        {"UTF-8", utf8, 1, utf8},
        {"GB18030", text::ToGb18030(utf8), 1, utf8},
        {"ASCII", "SCENE|1|1", 1, "SCENE|1|1"},
        {"empty", "", 1, ""},
        {"UTF-8 after a byte-order mark", "\xEF\xBB\xBF" + utf8, 1, utf8},
        {"GB18030 after a byte-order mark", text::ToGb18030("\uFEFF" + utf8), 1, utf8},
        {"neither", "SCENE\xFF\xFF|1", 0, "neither UTF-8 nor GB18030 text (byte 5 is not UTF-8)"},
        {"cut GB18030", "SCENE\xB5", 0, "neither UTF-8 nor GB18030 text (byte 5 is not UTF-8)"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(platform::WriteWholeFile(Path("in.txt"), c.bytes), 1);
        // Both start with leftover content, so the checks prove that each output is overwritten:
        // the reason is emptied on success and the text on failure.
        std::string text = "stale", why = "stale";
        EXPECT_EQ(ReadSceneTextFile(Path("in.txt"), text, why), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(text, c.textOrReason) << c.what;
            EXPECT_EQ(why, "") << c.what;
        } else {
            EXPECT_EQ(text, "") << c.what;
            EXPECT_EQ(why, Path("in.txt") + " is " + c.textOrReason) << c.what;
        }
        std::string direct, directWhy;
        // Decoding the same bytes from memory must agree with reading them from a file, so tools
        // that take their input another way follow the same rule.
        EXPECT_EQ(DecodeSceneText(c.bytes, "the input", direct, directWhy), c.ok) << c.what;
        EXPECT_EQ(direct, text) << c.what;
    }
    std::string text, why;
    EXPECT_EQ(ReadSceneTextFile(Path("none.txt"), text, why), 0);
    EXPECT_EQ(why, "cannot read " + Path("none.txt"));
    { std::ofstream(Path("big.txt"), std::ios::binary); }
    std::filesystem::resize_file(Path("big.txt"), MaxExperimentFileBytes + 1);
    EXPECT_EQ(ReadSceneTextFile(Path("big.txt"), text, why), 0);
    EXPECT_EQ(why, Path("big.txt") + " is larger than 64 MiB");
}

// Sends each code point from U+0020 up, surrogates excepted, through the conversion to GB18030 and
// back, spread over as many files as the limits on a scene's text require.
TEST_F(FilesTest, EveryCharacterSurvivesSaveAndOpen) {
    platform::ScopedScriptedDialogs scripted;
    // Every character, in labels of a quarter of a scene's text each, or of nearly as many
    // different characters as a scene may hold, one file after another.
    std::vector<std::string> labels(1);
    int64_t characters = 0;
    for (uint32_t cp = 0x20; cp <= 0x10FFFF; ++cp) {
        // Surrogates are not characters and have no valid UTF-8 form.
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        // Starts a new label before either limit is reached. Each code point occurs once, so the
        // number of characters in a label is also its number of different ones. Stopping 100 short
        // leaves room for the characters the rest of the scene brings.
        if (labels.back().size() >= kMostTextBytes / 4 || characters == kMostDistinctCharacters - 100) {
            labels.emplace_back();
            // Counted afresh because each label is saved in a scene of its own.
            characters = 0;
        }
        text::AppendUtf8(labels.back(), cp);
        ++characters;
    }
    ASSERT_GT(labels.size(), 4u);
    for (const std::string& label : labels) {
        LabScene = SampleLabScene();
        LabScene.components.At(1).label = label;
        // The private-use characters the C library's converter refuses, alone in a label.
        LabScene.components.At(2).label =
            "\uE78D\uE796\uE816\uE818\uE81E\uE826\uE82B\uE82C\uE831\uE832\uE83B"
            "\uE843\uE854\uE855\uE864";
        // Taken before saving, as the reference for the scene that is read back.
        const std::string text = SerialiseExperiment(Editor::Lab);
        Answer(scripted.dialogs, Path("实验.aie"));
        ASSERT_EQ(SaveExperimentFile(Editor::Lab), 1);
        // Loaded into a separate scene, so LabScene still holds the original to compare with.
        Scene opened;
        ASSERT_EQ(LoadExperimentFile(Path("实验.aie"), Editor::Lab, opened), LoadStatus::Loaded);
        EXPECT_TRUE(SerialiseScene(opened, Editor::Lab) == text);  // (too long to print on a failure)
        EXPECT_TRUE(opened.components.At(1).label == label);
        EXPECT_EQ(opened.components.At(2).label, LabScene.components.At(2).label);
    }
    // Only the questions whether to replace the file saved before.
    EXPECT_EQ(scripted.dialogs.messages.size(), labels.size() - 1);
}

TEST_F(FilesTest, AFailedConversionIsAFailedSaveAndKeepsTheOldFile) {
    platform::ScopedScriptedDialogs scripted;
    const std::string before = SealedFile("实验.aie", SampleLabScene(), Editor::Lab);
    LabScene = SampleScene(Editor::Lab);
    LabLastFile = "";
    Answer(scripted.dialogs, Path("实验.aie"));
    // A global switch that makes the conversion fail. It is turned back before the first
    // assertion, because an ASSERT that fails leaves the test at once and later tests would run
    // without a converter.
    text::detail::Gb18030UnavailableForTests = true;
    const int saved = SaveExperimentFile(Editor::Lab);
    text::detail::Gb18030UnavailableForTests = false;
    EXPECT_EQ(saved, 0);
    std::string after;
    ASSERT_EQ(platform::ReadWholeFile(Path("实验.aie"), after), 1);
    EXPECT_EQ(after, before);
    ASSERT_EQ(scripted.dialogs.messages.size(), 2u);  // the replace question, then the failure
    EXPECT_EQ(scripted.dialogs.messages[1].text, "文件保存失败，请确认磁盘空间充足并且有写入权限。");
    EXPECT_EQ(LabLastFile, "");
}

// Runs each way an open can fail through one table, and checks that the scene, the remembered
// folder and file, the undo stacks and the ports are untouched. All input files are prepared
// first; the loop then starts each case from a reset model.
TEST_F(FilesTest, CancelledOrRefusedOpenChangesNothing) {
    SealedFile("good.aie", SampleLabScene(), Editor::Lab);
    std::string sealed;
    platform::ReadWholeFile(Path("good.aie"), sealed);
    std::string flipped = sealed;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x40);
    platform::WriteWholeFile(Path("flipped.aie"), flipped);
    platform::WriteWholeFile(Path("cut.aie"), sealed.substr(0, sealed.size() - 1));
    platform::WriteWholeFile(Path("empty.aie"), "");
    platform::WriteWholeFile(Path("text.aie"), "SCENE|1|1‖\n");
    SealedFile("board.aip", SampleBoardScene(), Editor::Board);
    // The ending suits the board but the content is a lab scene, so the refusal must come from
    // what the file holds, not from its name.
    std::filesystem::copy_file(folder_ / "good.aie", folder_ / "renamed.aip");
    // A sealed file whose plain bytes are not GB18030.
    platform::WriteWholeFile(Path("notgb.aie"),
                             SealExperimentBytes("SCENE|1|1\xE2\x80\x96\x81", DefaultFilePassword));
    // Files beyond what a scene may hold, one of each editor.
    auto sealText = [this](const std::string& name, const std::string& text) {
        platform::WriteWholeFile(Path(name), SealExperimentBytes(text::ToGb18030(text), DefaultFilePassword));
    };
    std::string many = "SCENE|1|1‖\n";
    // Writes one component more than a scene may hold.
    for (int i = 1; i <= kMostComponents + 1; ++i)
        many += "■电阻" + std::to_string(i) + "|R|1|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖\n";
    sealText("many.aie", many);
    // Puts one coordinate a single step beyond the grid's reach; the rest of the scene is one
    // ordinary component.
    sealText("far.aip", "SCENE|1|2‖\n■电阻1|R|1|电阻|0|0|0|" + std::to_string(kGridReach + 1) +
                            "|0|5|0|0|0|0|25|0|0|0|0‖\n");
    // The stroke already starts with the point 0,0, so adding kMostPoints more gives one point too
    // many.
    std::string stroke = "SCENE|1|3‖\n§1|0|3|0,0";
    for (int64_t i = 0; i < kMostPoints; ++i) stroke += ";1,1";
    sealText("pen.aij", stroke + "‖\n");

    struct Case {
        Editor mode;
        std::string file;
        std::string message;  // "" for a cancelled dialog
    } cases[] = {
        {Editor::Lab, "", ""},
        {Editor::Board, "", ""},
        {Editor::House, "", ""},
        {Editor::Lab, "flipped.aie", kDamaged},
        {Editor::Lab, "cut.aie", kDamaged},
        {Editor::Lab, "empty.aie", kDamaged},
        {Editor::Lab, "text.aie", kDamaged},
        {Editor::Lab, "board.aip", kDamaged},
        {Editor::Board, "renamed.aip", kDamaged},
        {Editor::Lab, "notgb.aie", kDamaged},
        {Editor::Lab, "missing.aie", "无法读取该文件，请确认文件存在并且可以访问。"},
        {Editor::Lab, "many.aie", SceneLimitMessage(SceneLimit::Components)},
        {Editor::Board, "far.aip", SceneLimitMessage(SceneLimit::Reach)},
        {Editor::House, "pen.aij", SceneLimitMessage(SceneLimit::Points)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " in mode " + std::to_string(EditorNumber(c.mode)));
        ResetModelState();
        bool cleared = false;
        // The lab signals the start of clearing by stopping its bell sound, the board and house
        // through their clear hooks. One flag catches all three.
        TheLabPort.stopBellSound = [&] { cleared = true; };
        TheBoardPort.clear = TheHousePort.clear = [&] { cleared = true; };
        SceneOfMode(c.mode) = SampleScene(c.mode);
        std::string before = SerialiseExperiment(c.mode);
        // Made-up values that no open could produce, so any write to them is noticed.
        LastFolderOfMode(c.mode) = "/old/";
        LastFileOfMode(c.mode) = "old.file";
        UndoSnapshot snap;
        // One snapshot goes on each of the three stacks, whichever editor is tested, so the total
        // stays 3 only if a refused open neither empties a stack nor adds to it.
        snap.AddText(kSnapshotSceneText, before);
        LabUndoStack.Push(snap);
        BoardUndoStack.Push(snap);
        HouseUndoStack.Push(snap);

        platform::ScopedScriptedDialogs scripted;
        if (!c.file.empty()) Answer(scripted.dialogs, Path(c.file));
        EXPECT_EQ(OpenExperimentFile(c.mode), 0);
        EXPECT_FALSE(cleared);
        EXPECT_EQ(SerialiseExperiment(c.mode), before);
        EXPECT_EQ(LastFolderOfMode(c.mode), "/old/");
        EXPECT_EQ(LastFileOfMode(c.mode), "old.file");
        EXPECT_EQ(LabUndoStack.Count() + BoardUndoStack.Count() + HouseUndoStack.Count(), 3);
        if (c.message.empty()) {
            EXPECT_TRUE(scripted.dialogs.messages.empty());
        } else {
            // ASSERT, because the lines below index the message; exactly one means the failure
            // isn't reported twice.
            ASSERT_EQ(scripted.dialogs.messages.size(), 1u);
            EXPECT_EQ(scripted.dialogs.messages[0].title, "提示");
            EXPECT_EQ(scripted.dialogs.messages[0].text, c.message);
            EXPECT_EQ(scripted.dialogs.messages[0].icon, platform::IconWarning);  // a failure
        }
    }
}

// Whatever is not a regular file is refused at once by every editor's opening, with the message
// for a file that cannot be read; a save over one is refused with its own message before any
// question, leaves it what it was and is not taken as saved. A link to a regular file is saved
// through and stays a link.
TEST_F(FilesTest, OnlyRegularFilesAreOpenedOrReplaced) {
    const char* const kEnding[] = {"", ".aie", ".aip", ".aij"};
    for (Editor mode : {Editor::Lab, Editor::Board, Editor::House}) {
        const std::filesystem::path folder = folder_ / std::to_string(EditorNumber(mode));
        std::filesystem::create_directories(folder);
        // The files carry the editor's own ending, so the save adds nothing and meets the special
        // file itself.
        for (const SpecialFile& s : MakeSpecialFiles(folder, kEnding[EditorNumber(mode)])) {
            SCOPED_TRACE(s.what + " in mode " + std::to_string(EditorNumber(mode)));
            SceneOfMode(mode) = SampleScene(mode);
            const std::string before = SerialiseExperiment(mode);
            LastFileOfMode(mode) = "old.file";
            platform::ScopedScriptedDialogs scripted;
            // One answer for the open and one for the save, both naming the same file.
            Answer(scripted.dialogs, s.path);
            Answer(scripted.dialogs, s.path);
            // If the save did ask, this answer would let it go on to replace the file, and the
            // checks on the result and the file's type would fail.
            scripted.dialogs.messageAnswers.push_back(platform::AnswerYes);  // were it asked to replace
            int opened, saved;
            {
                // Opening a special file can block: a named pipe, for one, waits for its other
                // end. The watchdog covers both calls so that a hang becomes a failure.
                Watchdog watchdog("opening and saving " + s.what);
                opened = OpenExperimentFile(mode);
                saved = SaveExperimentFile(mode);
            }
            EXPECT_EQ(opened, 0);
            EXPECT_EQ(saved, 0);
            EXPECT_EQ(SerialiseExperiment(mode), before);
            EXPECT_EQ(LastFileOfMode(mode), "old.file");
            EXPECT_EQ(TypeAfterLinks(s.path), s.type);
            EXPECT_EQ(scripted.dialogs.messages.size(), 2u);
            // Skips only the message checks of this file and goes on with the next, where an
            // ASSERT would end the whole test.
            if (scripted.dialogs.messages.size() < 2) continue;
            EXPECT_EQ(scripted.dialogs.messages[0].text, "无法读取该文件，请确认文件存在并且可以访问。");
            EXPECT_EQ(scripted.dialogs.messages[1].title, "提示");
            EXPECT_EQ(scripted.dialogs.messages[1].text,
                      "文件保存失败：该名称已被文件夹或设备等特殊文件占用，不能替换，请换一个文件名。");
            EXPECT_EQ(scripted.dialogs.messages[1].icon, platform::IconWarning);
        }
    }

    platform::ScopedScriptedDialogs scripted;
    SealedFile("target.aie", SampleLabScene(), Editor::Lab);
    std::filesystem::create_symlink(folder_ / "target.aie", folder_ / "link.aie");
    LabScene = SampleScene(Editor::Lab);
    Answer(scripted.dialogs, Path("link.aie"));
    scripted.dialogs.messageAnswers.push_back(platform::AnswerYes);  // replace it
    EXPECT_EQ(SaveExperimentFile(Editor::Lab), 1);
    // Saving by renaming a new file over the name would put a regular file where the link was, so
    // the write has to go to the link's target.
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "link.aie"));
    Scene back;
    EXPECT_EQ(LoadExperimentFile(Path("target.aie"), Editor::Lab, back), LoadStatus::Loaded);
    EXPECT_TRUE(back == SampleScene(Editor::Lab));
}

// The household's open and save filters differ on purpose; each editor proposes its own last
// file and starts in its last folder while that folder exists.
TEST_F(FilesTest, EachEditorAsksWithItsOwnTitlesFiltersAndEnding) {
    struct Case {
        Editor mode;
        const char *openTitle, *saveTitle, *openFilter, *saveFilter, *extension;
    } cases[] = {
        {Editor::Lab, "打开实验文件：", "保存实验文件：", "电路实验文件(*.aie)|*.aie",
         "电路实验文件(*.aie)|*.aie", "aie"},
        {Editor::Board, "打开手绘文件：", "保存手绘文件：", "手绘电路文件(*.aip)|*.aip",
         "手绘电路文件(*.aip)|*.aip", "aip"},
        {Editor::House, "打开家庭电路文件：", "保存家庭电路文件：", "电路实验文件(*.aij)|*.aij",
         "家庭电路文件(*.aij)|*.aij", "aij"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each editor is tried with a remembered folder that exists and one that doesn't.
        for (const std::string& last : {folder_.string() + "/", std::string("/no such folder/")}) {
            LastFolderOfMode(c.mode) = last;
            LastFileOfMode(c.mode) = "上次.x";
            platform::ScopedScriptedDialogs scripted;  // nothing queued: both dialogs are cancelled
            EXPECT_EQ(OpenExperimentFile(c.mode), 0);
            EXPECT_EQ(SaveExperimentFile(c.mode), 0);
            ASSERT_EQ(scripted.dialogs.fileRequests.size(), 2u);
            const platform::FileDialogRequest& open = scripted.dialogs.fileRequests[0];
            const platform::FileDialogRequest& save = scripted.dialogs.fileRequests[1];
            // The remembered folder is used only while it exists; otherwise the dialog starts in
            // the documents folder.
            std::string start = last == folder_.string() + "/" ? last : platform::DocumentsFolder();
            EXPECT_FALSE(open.save);
            EXPECT_EQ(open.title, c.openTitle);
            EXPECT_EQ(open.filter, c.openFilter);
            EXPECT_EQ(open.defaultExtension, c.extension);
            EXPECT_EQ(open.startFolder, start);
            EXPECT_TRUE(save.save);
            EXPECT_EQ(save.title, c.saveTitle);
            EXPECT_EQ(save.filter, c.saveFilter);
            EXPECT_EQ(save.defaultExtension, c.extension);
            EXPECT_EQ(save.startFolder, start);
            // The last file's name is proposed unchanged, even with an ending that isn't the
            // editor's and even when its folder is gone.
            EXPECT_EQ(save.proposedName, "上次.x");
            EXPECT_TRUE(scripted.dialogs.messages.empty());
        }
    }
}

// The texts that hung the program's opening: as files, each is refused by the limit it goes
// beyond, within a few times its own size in memory. A sealed text with a byte-order mark opens.
TEST_F(FilesTest, HugeFilesAreRefusedInBoundedMemory) {
    for (const HugeScene& c : HugeScenes()) {
        SCOPED_TRACE(c.what);
        const std::string sealed = SealExperimentBytes(text::ToGb18030(c.text), DefaultFilePassword);
        ASSERT_EQ(platform::WriteWholeFile(Path("huge.aip"), sealed), 1);
        Scene scratch;
        SceneLimit limit = SceneLimit::None;
        // Starts after the text has been built, converted and sealed, so only what loading
        // allocates is counted.
        AllocationPeak peak;
        EXPECT_EQ(LoadExperimentFile(Path("huge.aip"), c.mode, scratch, &limit), LoadStatus::BeyondLimits);
        // Four times the sealed size plus a fixed 32 MiB: a sealed file of 10 MiB may use less
        // than 72 MiB.
        EXPECT_LT(peak.Bytes(), 4 * sealed.size() + (size_t{32} << 20));
        EXPECT_EQ(limit, c.limit);
        // A refused file leaves the target scene empty instead of holding what was read up to the
        // limit.
        EXPECT_TRUE(scratch == Scene{});
    }
    const std::string marked = "\uFEFF" + SerialiseScene(SampleBoardScene(), Editor::Board);
    ASSERT_EQ(platform::WriteWholeFile(Path("marked.aip"),
                                       SealExperimentBytes(text::ToGb18030(marked), DefaultFilePassword)),
              1);
    Scene opened;
    EXPECT_EQ(LoadExperimentFile(Path("marked.aip"), Editor::Board, opened), LoadStatus::Loaded);
}

TEST_F(FilesTest, PartlyReadableFileOpensWithAMessage) {
    // A whole valid scene with one unreadable record at the end, so there is something to keep and
    // something to drop.
    std::string text = SerialiseScene(SampleLabScene(), Editor::Lab) + "■bad‖\n";
    platform::WriteWholeFile(Path("part.aie"),
                             SealExperimentBytes(text::ToGb18030(text), DefaultFilePassword));
    Scene scratch;
    EXPECT_EQ(LoadExperimentFile(Path("part.aie"), Editor::Lab, scratch), LoadStatus::LoadedPartly);
    platform::ScopedScriptedDialogs scripted;
    Answer(scripted.dialogs, Path("part.aie"));
    // A partly read file still counts as opened and replaces the scene; the message is the only
    // sign that something was lost.
    EXPECT_EQ(OpenExperimentFile(Editor::Lab), 1);
    EXPECT_TRUE(LabScene == SampleLabScene());
    ASSERT_EQ(scripted.dialogs.messages.size(), 1u);
    EXPECT_EQ(scripted.dialogs.messages[0].text, "文件部分内容已损坏，只打开了其中可以读出的部分。");
}

TEST_F(FilesTest, PasswordComesFromTheFilePort) {
    SealedFile("default.aie", SampleLabScene(), Editor::Lab);
    // The port's password takes the place of the default one, which is not tried as a second
    // choice: the file sealed with the default no longer opens.
    TheFilePort.password = [] { return std::string("学校自己的"); };
    Scene scratch;
    // A wrong password can't be told from altered content, so both are reported as Damaged.
    EXPECT_EQ(LoadExperimentFile(Path("default.aie"), Editor::Lab, scratch), LoadStatus::Damaged);
    platform::WriteWholeFile(
        Path("own.aie"),
        SealExperimentBytes(text::ToGb18030(SerialiseScene(SampleLabScene(), Editor::Lab)), "学校自己的"));
    EXPECT_EQ(LoadExperimentFile(Path("own.aie"), Editor::Lab, scratch), LoadStatus::Loaded);
    EXPECT_TRUE(scratch == SampleLabScene());
}

}  // namespace
