#include "labview/lab_controls.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/lab_window.h"

// The names the code reaches controls by are the names the form gives them: a typo would find
// nothing, and the caller would skip its work without a word.
TEST(LabControls, EveryNameTheCodeUsesStandsInTheForm) {
    const platform::WindowForm form = LabWindowForm();
    EXPECT_EQ(form.name, lab_controls::kWindow);
    std::set<std::string> names;
    for (const platform::ControlForm& c : form.controls) names.insert(c.name);
    for (const std::string& name : lab_controls::SingleNames()) EXPECT_TRUE(names.count(name)) << name;
    for (const std::string& stem : lab_controls::TwinStems()) {
        EXPECT_TRUE(names.count(stem + lab_controls::kSmall)) << stem << lab_controls::kSmall;
        EXPECT_TRUE(names.count(stem + lab_controls::kLarge)) << stem << lab_controls::kLarge;
    }
}
