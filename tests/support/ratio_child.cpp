#include "support/ratio_child.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

void ExpectPassesInChildAtRatio(double ratio, const std::string& environment, const std::string& folder) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::ostringstream figure;
    figure << ratio;
    const std::filesystem::path dir(folder);
    const std::string screen = (dir / ("screen-" + figure.str() + ".json")).string(),
                      output = (dir / ("child-" + figure.str())).string();
    std::ofstream(screen) << "{\"screens\": [{\"name\": \"child\", \"x\": 0, \"y\": 0, \"width\": 800, "
                             "\"height\": 800, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": "
                          << figure.str() << "}]}\n";
    const std::string command = "QT_QPA_PLATFORM=offscreen:configfile='" + screen + "' " + environment +
                                " '" + std::filesystem::read_symlink("/proc/self/exe").string() +
                                "' --gtest_filter='" + name + "' > '" + output + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(output);
    std::stringstream said;
    said << in.rdbuf();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                said.str().find("[  PASSED  ] 1 test") != std::string::npos &&
                said.str().find("[  SKIPPED ]") == std::string::npos)
        << "at a pixel ratio of " << ratio << ":\n"
        << said.str();
}
