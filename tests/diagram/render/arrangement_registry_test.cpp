#include <gtest/gtest.h>

#include "diagram/render/arrangement.h"

namespace {

TEST(ArrangementRegistry, EveryRegisteredTextReadsWithoutFault) {
    for (const std::string& e : ArrangementTableErrors()) ADD_FAILURE() << e;
    for (const char* code : {"*", "-", "|", "#", "〓", "≡", "\\", "/", "∴", "∵", "α", "ε", "γ", "ζ", "β",
                             "☆", "△", "◇", "★", "▲",  "◆", "≮",  "∪", "∝", "≌", "≯", "∩", "∞", "∽"})
        EXPECT_NE(FindArrangement(code), nullptr) << code;
    EXPECT_EQ(DiagramKindCodes().size(), 181u);
}

}  // namespace
