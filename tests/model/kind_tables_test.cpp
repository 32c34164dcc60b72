#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/board_kinds.h"
#include "model/house_kinds.h"
#include "model/lab_kinds.h"
#include "model/scene.h"

TEST(KindTables, LabRowsStandInEnumOrderWithDistinctTextsAndValidSlots) {
    std::set<std::string> texts;
    const List<LabKindRow>& table = LabKindTable();
    for (int i = 1; i <= table.Count(); ++i) {
        const LabKindRow& row = table[i];
        EXPECT_EQ(static_cast<int>(row.kind), i) << row.text;
        EXPECT_TRUE(texts.insert(row.text).second) << row.text;
        EXPECT_TRUE(LabKindSerials.IsValidIndex(row.serialSlot)) << row.text;
        EXPECT_EQ(LabKindOf(row.text), row.kind);
    }
    EXPECT_EQ(table.Count(), static_cast<int>(kKindFlask));
    EXPECT_EQ(LabKindOf("交流电源"), kKindOther);
    EXPECT_EQ(LabKindOf(""), kKindOther);
}

TEST(KindTables, BoardAndHouseRowsStandInEnumOrderWithValidSlots) {
    const List<BoardKindRow>& board = BoardKindTable();
    for (int i = 1; i <= board.Count(); ++i) {
        EXPECT_EQ(static_cast<int>(board[i].kind), i) << board[i].text;
        EXPECT_TRUE(BoardKindSerials.IsValidIndex(board[i].serialSlot)) << board[i].text;
        EXPECT_EQ(BoardKindOf(board[i].text), board[i].kind);
    }
    const List<HouseKindRow>& house = HouseKindTable();
    for (int i = 1; i <= house.Count(); ++i) {
        EXPECT_EQ(static_cast<int>(house[i].kind), i) << house[i].text;
        EXPECT_TRUE(HouseKindSerials.IsValidIndex(house[i].serialSlot)) << house[i].text;
        EXPECT_FALSE(HouseTerminalSuffixes(house[i].text).IsEmpty()) << house[i].text;
    }
}

TEST(KindTables, MeterSetsComeFromTheRows) {
    int dial = 0, ammeters = 0, voltmeters = 0;
    for (const LabKindRow& row : LabKindTable()) {
        dial += IsDialMeterKind(row.kind);
        ammeters += IsAmmeterKind(row.kind);
        voltmeters += IsVoltmeterKind(row.kind);
    }
    EXPECT_EQ(dial, 5);
    EXPECT_EQ(ammeters, 3);
    EXPECT_EQ(voltmeters, 2);
    EXPECT_FALSE(IsDialMeterKind(kKindOther));
    EXPECT_FALSE(IsDialMeterKind(kKindMultimeter));
}
