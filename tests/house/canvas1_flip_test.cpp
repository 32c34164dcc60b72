// Mirroring and turning household items: the code tables, the state word that follows the code,
// and the connections rebuilt where the terminals now lie.
#include "canvas1_fixture.h"
#include "house/house_glyphs.h"

namespace {

// Lit codes behave unlike the rest: a mirror leaves them as they are, and a turn puts the lamp
// out.
bool IsLitLamp(int code) {
    return code == 22 || code == 24 || code == 35 || code == 36;
}
int Turn(GlyphMove move, int code) {
    return HouseGlyphAfterMove(code, move);
}
// The unlit code of a lamp of the same orientation.
int Unlit(int code) {
    // Two lit codes share each unlit one: 22 and 35 give 21, 24 and 36 give 23. A code that is not
    // a lit lamp comes back unchanged.
    return code == 22 || code == 35 ? 21 : code == 24 || code == 36 ? 23 : code;
}

TEST(HouseGlyphMoves, TurnsAndMirrorsComeBackToEveryCode) {
    for (int code = 1; code <= kHouseGlyphCount; ++code) {
        SCOPED_TRACE(code);
        // Every move leads to a code of the same kind.
        for (GlyphMove move : {GlyphMove::FlipLeftRight, GlyphMove::FlipUpDown, GlyphMove::TurnClockwise,
                               GlyphMove::TurnCounterClockwise}) {
            const HouseGlyphRow* to = FindHouseGlyphRow(Turn(move, code));
            // Has to stop the test here, since the next line reads the row.
            ASSERT_NE(to, nullptr) << static_cast<int>(move);
            EXPECT_EQ(to->kind, FindHouseGlyphRow(code)->kind) << static_cast<int>(move);
        }
        // Four quarter turns make a full circle. The expected end is the unlit code, because the
        // first turn already puts a lit lamp out: 22 ends at 21, not at 22.
        int cw = code, ccw = code;
        for (int k = 0; k < 4; ++k) {
            cw = Turn(GlyphMove::TurnClockwise, cw);
            ccw = Turn(GlyphMove::TurnCounterClockwise, ccw);
        }
        EXPECT_EQ(cw, Unlit(code));
        EXPECT_EQ(ccw, Unlit(code));
        EXPECT_EQ(Turn(GlyphMove::TurnCounterClockwise, Turn(GlyphMove::TurnClockwise, code)), Unlit(code));
        // A mirror undoes itself and keeps a lamp lit, so here the code itself is expected and not
        // its unlit form.
        EXPECT_EQ(Turn(GlyphMove::FlipLeftRight, Turn(GlyphMove::FlipLeftRight, code)), code);
        EXPECT_EQ(Turn(GlyphMove::FlipUpDown, Turn(GlyphMove::FlipUpDown, code)), code);
        if (IsLitLamp(code)) {
            EXPECT_EQ(Turn(GlyphMove::FlipLeftRight, code), code);
            EXPECT_EQ(Turn(GlyphMove::FlipUpDown, code), code);
        }
    }
    // Fixed values pin the direction of the moves. The loop above would also pass with the two
    // turns exchanged throughout.
    EXPECT_EQ(Turn(GlyphMove::TurnClockwise, 16), 11);
    EXPECT_EQ(Turn(GlyphMove::TurnClockwise, 19), 14);
    EXPECT_EQ(Turn(GlyphMove::FlipUpDown, 16), 17);
    EXPECT_EQ(Turn(GlyphMove::TurnCounterClockwise, 26), 28);
    // A damaged file's code has no picture to turn.
    EXPECT_EQ(Turn(GlyphMove::TurnClockwise, 0), 0);
    EXPECT_EQ(Turn(GlyphMove::FlipLeftRight, kHouseGlyphCount + 1), 0);
}

using HouseFlipTest = HouseCanvasPressTest;

TEST_F(HouseFlipTest, TheStateWordFollowsTheNewCode) {
    // Each row gives the code placed, the button pressed, and the code and state word expected
    // afterwards.
    struct Case {
        int code;
        void (*press)();
        int glyph, state;
    } cases[] = {
        {10, OnHouseFlipLeftRightPressed, 11, 3},          {16, OnHouseFlipUpDownPressed, 17, 3},
        {16, OnHouseRotateClockwisePressed, 11, 3},        {6, OnHouseRotateClockwisePressed, 8, 1},
        {26, OnHouseRotateCounterclockwisePressed, 28, 0}, {37, OnHouseFlipUpDownPressed, 37, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        HouseScene.components.Clear();
        // Fits only the codes in the table above. A new row may need a new branch: 22, a lit lamp,
        // would be placed as 双掷.
        const char* kind = c.code == 37   ? "电能表"
                           : c.code >= 25 ? "空气开关"
                           : c.code >= 9  ? "双掷"
                                          : "开关";
        HouseSelectedComponent = Put(kind, c.code, 4, 4);
        // The same start for each row, so an expected 3 or 0 shows that the move rewrote the word.
        // 26 turns to 28, for instance, and the 1 becomes 0.
        HouseScene.components[1].setting = 1;
        c.press();
        EXPECT_EQ(HouseScene.components[1].glyph, c.glyph);
        EXPECT_EQ(HouseScene.components[1].setting, c.state);
        EXPECT_EQ(HouseSelectedComponent, 1);
    }
}

TEST_F(HouseFlipTest, ATurnedSwitchIsJoinedAtItsNewTerminalsOnly) {
    // A closed switch at (4, 4): "∧" on (4, 5) and "∨" on (6, 5); turned, "∧" on (5, 4).
    PutWire(1, {{1, 5}, {4, 5}});
    // Ends where "∧" will lie only after the turn. Both wires are laid before the switch, because
    // Put joins an item to what is already at its terminals.
    PutWire(2, {{5, 1}, {5, 4}});
    HouseSelectedComponent = Put("开关", 6, 4, 4);
    // Before the turn only the old place is a junction, so the checks after it show a real change.
    ASSERT_NE(JunctionAt({4, 5}), nullptr);
    ASSERT_EQ(JunctionAt({5, 4}), nullptr);

    OnHouseRotateClockwisePressed();

    EXPECT_EQ(HouseScene.components[1].glyph, 8);
    EXPECT_EQ(HouseScene.components[1].setting, 1);
    // Wire 1 still ends here, but with no terminal on the point the junction goes. The wire itself
    // stays, as the count of two below shows.
    EXPECT_EQ(JunctionAt({4, 5}), nullptr);
    const Junction* j = JunctionAt({5, 4});
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->names, TextList{"开关1∧"});
    // Only the wire at the new place is joined; wire 1 must not be carried along with the
    // terminal.
    EXPECT_EQ(j->endWires, List<int32_t>{2});
    EXPECT_EQ(HouseScene.wires.Count(), 2);
    EXPECT_EQ(shown, std::vector<int>{1});
    EXPECT_EQ(undoDepthAtAnalysis, std::vector<int>{0});  // analysed, then pushed
    EXPECT_EQ(Undos(), 1);
}

TEST_F(HouseFlipTest, AnItemOfOneOrientationStillTakesAStepAndNothingSelectedOnlyResetsTheTool) {
    HouseSelectedComponent = Put("二孔插座", 33, 4, 4);
    // The code has nowhere else to turn to, yet the press is still analysed and recorded like any
    // other move.
    OnHouseRotateClockwisePressed();
    EXPECT_EQ(HouseScene.components[1].glyph, 33);
    EXPECT_EQ(Analyses(), 1);
    EXPECT_EQ(Undos(), 1);

    // Index 0 means nothing is selected, as items count from 1.
    HouseSelectedComponent = 0;
    // A tool is chosen first so that the empty tool text below can only come from the press.
    Choose("删除元素");
    OnHouseFlipLeftRightPressed();
    EXPECT_EQ(Tool(), "");
    // Still the one analysis and the one undo step of the first half: the press without a
    // selection added neither.
    EXPECT_EQ(Analyses(), 1);
    EXPECT_EQ(Undos(), 1);
}

}  // namespace
