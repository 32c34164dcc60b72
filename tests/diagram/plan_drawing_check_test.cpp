// The connected-drawing check itself: it must see a gap, a wire end that meets nothing and a part
// standing apart, and pass a closed figure.
#include "plan_drawing_check.h"

#include <gtest/gtest.h>

namespace {

DiagramPlan PlanOf(std::initializer_list<DiagramStep> steps) {
    DiagramPlan plan;
    plan.result = 0;
    for (const DiagramStep& s : steps) plan.steps.Append(s);
    return plan;
}

DiagramStep LineStep(int x1, int y1, int x2, int y2) {
    return ShapeStep(DiagramStepKind::Line, x1, y1, x2, y2);
}

TEST(PlanDrawingCheck, SeesGapsAndLooseEnds) {
    // A lamp in a 96 x 56 box at (100, 100): its ends at (100, 128) and (196, 128).
    const DiagramStep lamp = ElementStep("电灯1∧", 100, 100, 96, 56);
    struct Case {
        const char* what;
        DiagramPlan plan;
        size_t faults;
    };
    const Case cases[] = {
        {"a closed loop through the lamp",
         PlanOf({lamp, LineStep(50, 128, 101, 128), LineStep(196, 128, 250, 128), LineStep(50, 128, 50, 201),
                 LineStep(250, 128, 250, 201), LineStep(50, 200, 251, 200)}),
         0},
        {"the return wire three pixels short of the right rail",
         PlanOf({lamp, LineStep(50, 128, 101, 128), LineStep(196, 128, 250, 128), LineStep(50, 128, 50, 201),
                 LineStep(250, 128, 250, 201), LineStep(50, 200, 247, 200)}),
         2},  // the wire's end and the rail's end meet nothing; the left rail still holds it together
        {"the lamp apart", PlanOf({lamp, LineStep(0, 0, 40, 0)}), 5},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = PlanDrawingFaults(c.plan);
        std::string all;
        for (const std::string& f : faults) all += f + "\n";
        EXPECT_EQ(faults.size(), c.faults) << c.what << "\n" << all;
    }
}

}  // namespace
