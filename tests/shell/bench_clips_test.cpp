#include "shell/bench_clips.h"

#include <gtest/gtest.h>

#include "model/physics.h"
#include "parameter_fixture.h"

using BenchClipsTest = ParameterTest;

// The second clip follows the whole centimetres of the length; past the bench's end it stops
// there and the first clip gives way. The resistance is that of the exact length.
TEST_F(BenchClipsTest, TypedLengthPlacesTheClips) {
    const struct {
        int first;
        double length;
        int firstAfter, secondAfter;
    } rows[] = {
        {106, 50, 106, 428},   {106, 66, 106, 522}, {106, 67, 103, 525}, {106, 82.4, 15, 525},
        {106, 50.7, 106, 428}, {106, 0, 106, 135},  {15, 50, 15, 337},  // after a long wire moved the first
                                                                        // clip, a shorter one moves only the
                                                                        // second
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.length);
        LabScene = Scene{};
        const int b = Add("电阻测试");
        LabScene.components[b].setting = r.first;
        ApplyBenchWireLength(b, r.length);
        const Component& bench = LabScene.components[b];
        EXPECT_EQ(bench.setting, r.firstAfter);
        EXPECT_EQ(bench.direction, r.secondAfter);
        EXPECT_DOUBLE_EQ(bench.ratedVoltage, r.length);
        EXPECT_DOUBLE_EQ(bench.resistance,
                         r.length > 0 ? WireResistance(1, r.length, bench.ratedCurrent) : 0);
    }
}

// The wires on each clip's terminal follow it: a wire to another part stretches with its end on
// the clip, a free-ended wire moves whole; the follow lists are left empty.
TEST_F(BenchClipsTest, WiresFollowTheMovedClips) {
    const int b = Add("电阻测试");
    const std::string name = LabScene.components[b].name;
    AddWire(name + "∧", "电源1∨", {{206, 130}, {300, 300}});
    AddWire("", name + "∨", {{400, 400}, {528, 130}});
    AddWire("电源1∧", "开关1∨", {{1, 1}, {2, 2}});
    ParameterValue2 = 50;
    ASSERT_EQ(Ok("修改金属丝长度", Typed("67")), ParameterOutcome::Applied);
    EXPECT_EQ(LabScene.wires[1].path[1], (Point{203, 130}));
    EXPECT_EQ(LabScene.wires[1].path.Last(), (Point{300, 300}));
    EXPECT_EQ(LabScene.wires[2].path[1], (Point{497, 400}));
    EXPECT_EQ(LabScene.wires[2].path.Last(), (Point{625, 130}));
    EXPECT_EQ(LabScene.wires[3].path, (List<Point>{{1, 1}, {2, 2}}));
    EXPECT_TRUE(LabGesture.leadWiresA.IsEmpty() && LabGesture.leadWiresB.IsEmpty() &&
                LabGesture.leadWiresC.IsEmpty());
    EXPECT_EQ(calls, (std::vector<std::string>{"panel", "analyse"}));
    EXPECT_EQ(LabUndoStack.Count(), 1);

    // Length 0 ("0" is a length, not a refusal) puts the second clip next to the first.
    ParameterValue2 = 67;
    ASSERT_EQ(Ok("修改金属丝长度", Typed("0")), ParameterOutcome::Applied);
    EXPECT_EQ(LabScene.components[b].direction, 103 + 29);
    EXPECT_DOUBLE_EQ(LabScene.components[b].resistance, 0);
    EXPECT_EQ(LabUndoStack.Count(), 2);
}

// The same length given again is no step, yet it still lays the clips anew when they stood
// elsewhere (a block drag leaves lengths in tenths; the clips go by whole centimetres) or a probe
// rested on a clip, which is lifted off: the lab notes that change. Where nothing moves, nothing
// is noted either.
TEST_F(BenchClipsTest, TheSameLengthIsNoStepButLaidAnewIsNoted) {
    const struct {
        const char* what;
        int second;  // the second clip's place; the first stands at the catalogue's
        bool probe;
        bool noted;
    } rows[] = {
        {"clips as the length places them", 0, false, false},
        {"clips of a dragged length", 1, false, true},
        {"a probe on the second clip", 0, true, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        LabScene = Scene{};
        LabUndoStack.Clear();
        LabMultimeter = 0;
        const int b = Add("电阻测试");
        ApplyBenchWireLength(b, 30);
        LabScene.components[b].direction += r.second;
        if (r.probe) {
            LabMultimeter = Add("多用表");
            AddWire("多用表1∧", LabScene.components[b].name + "∨", {});
            LabSelectedComponent = b;
        }
        ParameterValue2 = 30;
        ASSERT_EQ(Ok("修改金属丝长度", Typed("30")), ParameterOutcome::Applied);
        EXPECT_EQ(LabUndoStack.Count(), 0);
        EXPECT_EQ(LabUndoStack.PresentAhead(), r.noted);
        EXPECT_TRUE(LabScene.wires.IsEmpty());
    }
}
