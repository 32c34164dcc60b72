#include <gtest/gtest.h>

#include <random>

#include "diagram/render/arrangement.h"

namespace {

TEST(ArrangementRegistry, EveryRegisteredTextReadsWithoutFault) {
    for (const std::string& e : ArrangementTableErrors()) ADD_FAILURE() << e;
    for (const char* code : {"*", "-", "|", "#", "〓", "≡", "\\", "/", "∴", "∵", "α", "ε", "γ", "ζ", "β",
                             "☆", "△", "◇", "★", "▲",  "◆", "≮",  "∪", "∝", "≌", "≯", "∩", "∞", "∽"})
        EXPECT_NE(FindArrangement(code), nullptr) << code;
    EXPECT_EQ(DiagramKindCodes().size(), 181u);
}

// What keeps drawings shallow (draw_element.h): whatever its members' sizes, every kind's record is
// at least a cell wider or a cell taller than each of them, but the shorted element's, a quarter
// cell wider. The source row and the merged runs of three-terminal parts hold real parts alone.
TEST(ArrangementRegistry, EveryKindIsACellLargerThanEachOfItsMembers) {
    const double sizes[] = {1, 1.125, 1.5, 2.25, 7, 40};  // grid units; a real part is 1 x 1
    std::mt19937 random(1);
    auto any = [&] { return sizes[random() % std::size(sizes)]; };
    for (const ArrangementKind* kind : AllArrangements()) {
        const std::string& code = kind->code;
        if (code == "*" || code == "≡" || code == "\\" || code == "/" || code == "∴" || code == "∵") continue;
        const double least = code == "@" ? 0.25 : 1;
        for (int trial = 0; trial < 300; ++trial) {
            std::vector<double> w, h;
            for (int i = 0; i < kind->members; ++i) {
                w.push_back(any());
                h.push_back(any());
            }
            double width = 0, height = 0;
            kind->Fill(w, h, width, height);
            int smaller = 0;
            for (int i = 0; i < kind->members && smaller == 0; ++i)
                if (width - w[i] < least - 1e-9 && height - h[i] < least - 1e-9) smaller = i + 1;
            if (smaller == 0) continue;
            ADD_FAILURE() << code << ": " << width << " x " << height << " for member " << smaller << " of "
                          << w[smaller - 1] << " x " << h[smaller - 1];
            break;
        }
    }
}

}  // namespace
