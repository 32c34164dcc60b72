// The help file placed from the carried copy and opened only when it holds exactly that copy,
// and the About window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "labview/lab_view_state.h"
#include "platform/files.h"
#include "platform/canvas/picture.h"
#include "platform/timer.h"
#include "shell/about_window.h"
#include "shell/help.h"
#include "shell_fixture.h"

using namespace platform;

namespace {

// The help tests point the program folder and the user's own folder at temporary places and put a
// recorder where the desktop opener would be, so OpenHelp writes and opens nothing outside the
// test. Which way it went is then read from the bytes on disk, the recorded addresses and the
// message dialogs. The About test needs none of this and uses the plain shell fixture, reading and
// closing a modal window from a timer.
class HelpTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        std::filesystem::create_directories(folder_ / "program");
        ::ProgramFolder = (folder_ / "program").string() + "/";
        UseUserDataFolderForTests((folder_ / "own").string());
        // Returning true reports a successful opening. The lambda keeps this fixture's address, so
        // TearDown has to take it out again before the fixture goes.
        UseDesktopOpenerForTests([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        carried = CarriedBytes(CarriedHelpPath);
    }
    void TearDown() override {
        UseDesktopOpenerForTests(nullptr);
        UseUserDataFolderForTests("");
        ::ProgramFolder.clear();
        ShellTest::TearDown();
    }

    std::filesystem::path Beside() const { return folder_ / "program" / HelpFileName; }
    std::filesystem::path Own() const { return folder_ / "own" / HelpFileName; }
    // The read's result is dropped: a file that cannot be read shows as bytes that differ from the
    // carried copy.
    static std::string Bytes(const std::filesystem::path& p) {
        std::string b;
        ReadWholeFile(p.string(), b);
        return b;
    }

    std::string carried;
    std::vector<std::string> opened;
};

TEST_F(HelpTest, TheCarriedManualIsTheOneTheDigestNames) {
    // The comparisons in the other tests would prove nothing if the carried copy were empty, so
    // its size is checked first.
    ASSERT_GT(carried.size(), 1000u);
    EXPECT_EQ(Md5Hex(carried), HelpDigest);
    EXPECT_NE(carried.find("<html"), std::string::npos);
}

TEST_F(HelpTest, AMissingOrChangedFileIsWrittenAndACorrectOneOnlyOpened) {
    OpenHelp();
    EXPECT_EQ(Bytes(Beside()), carried);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("program/"), std::string::npos);

    std::string changed = carried;
    // Flipping one bit in the middle keeps the length, so the change can be found only by looking
    // at the content.
    changed[changed.size() / 2] ^= 0x01;
    ASSERT_EQ(WriteWholeFile(Beside().string(), changed), 1);
    OpenHelp();
    EXPECT_EQ(Bytes(Beside()), carried);

    // An hour-old time makes a rewrite visible: writing the same bytes again would pass a
    // comparison of content but would move the time.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(Beside(), old);
    OpenHelp();
    EXPECT_EQ(std::filesystem::last_write_time(Beside()), old);
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(Own()));
}

TEST_F(HelpTest, AProgramFolderThatCannotTakeTheFileLeavesItToTheUsersOwnFolder) {
    // Where the file should stand there is a folder: nothing can be written or read there.
    std::filesystem::create_directories(Beside());
    OpenHelp();
    EXPECT_TRUE(std::filesystem::is_directory(Beside()));
    EXPECT_EQ(Bytes(Own()), carried);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("own/"), std::string::npos);

    // Falling back to the user's own folder succeeds without a message.
    EXPECT_TRUE(dialogs.dialogs.messages.empty());

    // With no folder to take it, nothing is opened, and the user is told.
    std::filesystem::remove(Own());
    std::filesystem::create_directories(Own());
    OpenHelp();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(dialogs.dialogs.messages.size(), 1u);
}

TEST_F(HelpTest, WithNothingToOpenTheFileTheUserIsToldWhereItIs) {
    // This opener replaces the recorder and refuses, so the file is in place but cannot be shown.
    UseDesktopOpenerForTests([](const std::string&) { return false; });
    OpenHelp();
    ASSERT_EQ(dialogs.dialogs.messages.size(), 1u);
    const MessageRequest& m = dialogs.dialogs.messages[0];
    EXPECT_EQ(m.title, "帮助");
    EXPECT_NE(m.text.find(Beside().string()), std::string::npos) << m.text;
}

TEST_F(ShellTest, AboutShowsTheProductAndVersionAndClosesWithItsButton) {
    Start();
    FrameExtraHeight = 0;
    std::string title, version, caption;
    int height = 0;
    // OpenAboutWindow returns only when the window has closed, so the window must be inspected
    // from a timer that fires meanwhile. The handler is set afterwards because it names the timer
    // itself, and it stops the timer first so as to run once.
    Timer later(1, nullptr);
    later.SetHandler([&] {
        later.Stop();
        Window* about = FindWindow(AboutWindowName);
        if (!about) return;
        caption = about->Caption();
        title = about->Get("软件标题标签").Text();
        version = about->Get("标签1").Text();
        height = about->ClientBounds().height;
        about->Get("按钮1").Click();
    });
    later.Start();
    OpenAboutWindow();
    EXPECT_EQ(caption, "关于");
    EXPECT_EQ(title, "Quorvane ");
    EXPECT_EQ(version, "当前版本：V7.1");
    EXPECT_EQ(height, 170 - 34);
    EXPECT_EQ(FindWindow(AboutWindowName), nullptr);

    // Enter and Esc close it as its button does.
    for (const char* key : {"Return", "Esc"}) {
        SCOPED_TRACE(key);
        bool closedByKey = false;
        later.SetHandler([&] {
            later.Stop();
            Window* about = FindWindow(AboutWindowName);
            if (!about) return;
            about->SimulateKey(key);
            // Taken before the fallback below closes the window, so that close cannot pass for the
            // key's work.
            closedByKey = FindWindow(AboutWindowName) == nullptr;
            // A key the window ignored must not leave the test waiting on the modal window.
            if (Window* still = FindWindow(AboutWindowName)) still->Close();
        });
        later.Start();
        OpenAboutWindow();
        EXPECT_TRUE(closedByKey);
    }
}

}  // namespace
