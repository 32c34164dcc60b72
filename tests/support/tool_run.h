#pragma once
// A fixture that runs one of the program's tools as a separate process, in a folder of the test's
// own (removed afterwards), with the tool's error output kept; the test is skipped when the tool
// is not built.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"

class ToolRunTest : public ::testing::Test {
  protected:
    explicit ToolRunTest(std::string tool) : tool_(std::move(tool)) {}

    void SetUp() override {
        if (!std::filesystem::exists(tool_)) GTEST_SKIP() << tool_ << " is not built";
        folder_ = std::filesystem::temp_directory_path() /
                  (std::filesystem::path(tool_).filename().string() + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    // The tool's exit code with the arguments (shell words), -1 when it did not exit.
    int Run(const std::string& args) {
        const std::string command = "'" + tool_ + "' " + args + " 2>'" + (folder_ / "err").string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // What the last run wrote to its error output.
    std::string Err() {
        std::string err;
        platform::ReadWholeFile((folder_ / "err").string(), err);
        return err;
    }
    std::string Path(const std::string& name) { return (folder_ / name).string(); }

  private:
    std::string tool_;
    std::filesystem::path folder_;
};
