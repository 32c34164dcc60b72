// The prompt as the class may see it while circuit messages are hidden.
#include "labview/prompt_mask.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MaskCircuitPrompt, MasksOnlyCircuitStateMessages) {
    struct Case {
        int flag;
        std::string text;
        bool masked;
    };
    const Case cases[] = {
        {1, "电路畅通，电路中有电流。", true},
        {1, "电源被短接。", true},
        {1, "电路中没有形成回路。", true},
        {1, "多用表欧姆档不能测量带电的电路，请先断开电源再测电阻。", false},
        {0, "电路畅通，电路中有电流。", false},
        {2, "电路畅通，电路中有电流。", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaskCircuitPrompt(c.flag, c.text), c.masked ? std::string(MaskedPromptText) : c.text)
            << c.text;
}

}  // namespace
