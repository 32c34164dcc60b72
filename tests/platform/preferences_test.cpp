#include "platform/preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Values that an INI file could take apart: separators, quotes, escapes, blanks at the ends.
const std::pair<std::string, std::string> kTrickyValues[] = {
    {"XSDMB", "1"},
    {"XSYJBQ", "隐藏电源"},
    {"中文键", "值，含全角逗号"},
    {"COMMA", "a,b, c"},
    {"SEMI", "x;y # z"},
    {"EQ", "k=v"},
    {"QUOTE", "\"quoted\" and \\backslash"},
    {"BLANKS", "  both ends  "},
    {"AT", "@Invalid()"},
    {"EMPTY", ""},
};

class Preferences : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("qv-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_ / "program");
        fs::create_directories(dir_ / "user");
        // Every test keeps the user's store inside its own folder.
        platform::UsePreferenceFolderForTests((dir_ / "user").string());
    }
    void TearDown() override {
        platform::ConfigurePreferenceStore(false, "");
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string ProgramFolder() const { return (dir_ / "program").string(); }

    static void ExpectRoundTrip() {
        for (const auto& [key, value] : kTrickyValues) platform::WriteStoreValue(key, value);
        for (const auto& [key, value] : kTrickyValues) {
            EXPECT_TRUE(platform::StoreHasValue(key)) << key;
            EXPECT_EQ(platform::ReadStoreValue(key, "default"), value) << key;
        }
        EXPECT_FALSE(platform::StoreHasValue("SWJRC"));
        EXPECT_EQ(platform::ReadStoreValue("SWJRC", "15"), "15");
        platform::WriteStoreValue("XSDMB", "");  // written again: now empty, still present
        EXPECT_EQ(platform::ReadStoreValue("XSDMB", "default"), "");
    }

    fs::path dir_;
};

TEST_F(Preferences, PortableStoreIsTheSettingsFileBesideTheProgram) {
    platform::ConfigurePreferenceStore(true, ProgramFolder());
    ExpectRoundTrip();

    const fs::path file = dir_ / "program" / fs::u8path("设置信息.ifo");
    ASSERT_TRUE(fs::exists(file));
    std::stringstream content;
    content << std::ifstream(file).rdbuf();
    EXPECT_NE(content.str().find("[tembrolix]"), std::string::npos);
    EXPECT_NE(content.str().find("XSYJBQ="), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "program"), fs::directory_iterator{}), 1);

    // A fresh configuration (with the folder's trailing slash) reads the same file; the user's
    // store knows none of it.
    platform::ConfigurePreferenceStore(true, ProgramFolder() + "/");
    EXPECT_EQ(platform::ReadStoreValue("中文键", ""), "值，含全角逗号");
    platform::ConfigurePreferenceStore(false, ProgramFolder());
    EXPECT_FALSE(platform::StoreHasValue("中文键"));
    EXPECT_TRUE(fs::is_empty(dir_ / "user"));
}

TEST_F(Preferences, UserStoreStaysInTheTestFolder) {
    platform::ConfigurePreferenceStore(false, ProgramFolder());
    ExpectRoundTrip();

    EXPECT_TRUE(fs::is_directory(dir_ / "user" / "Brimvale"));
    EXPECT_TRUE(fs::is_empty(dir_ / "program"));

    platform::ConfigurePreferenceStore(true, ProgramFolder());
    EXPECT_FALSE(platform::StoreHasValue("XSYJBQ"));
    EXPECT_EQ(platform::ReadStoreValue("XSYJBQ", "全部显示"), "全部显示");
}

TEST_F(Preferences, HandEditedAndUnreadableFiles) {
    platform::ConfigurePreferenceStore(true, ProgramFolder());
    const fs::path file = dir_ / "program" / fs::u8path("设置信息.ifo");
    std::ofstream(file) << "[tembrolix]\nDXCX=C\nSWJRC=\nLIST=a,b\n[other]\nBPDZ=J\n";
    EXPECT_EQ(platform::ReadStoreValue("DXCX", ""), "C");
    EXPECT_TRUE(platform::StoreHasValue("SWJRC"));
    EXPECT_EQ(platform::ReadStoreValue("SWJRC", "15"), "");
    EXPECT_EQ(platform::ReadStoreValue("LIST", ""), "a,b");
    EXPECT_FALSE(platform::StoreHasValue("BPDZ"));  // another section
    EXPECT_EQ(platform::ReadStoreValue("BPDZ", "Z"), "Z");

    // A settings folder that is a file cannot take the write; nothing breaks.
    platform::ConfigurePreferenceStore(true, (dir_ / "program" / fs::u8path("设置信息.ifo")).string());
    platform::WriteStoreValue("XSDMB", "1");
    EXPECT_EQ(platform::ReadStoreValue("XSDMB", "d"), "d");
}

}  // namespace
