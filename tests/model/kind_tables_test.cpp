/*
 * Holds the lab, board and household kind tables to the enums, the serial counters, the tool box
 * and the scene reader. Tables are walked row by row and each row is compared with what the lookup
 * functions return for its text or kind, so a row put in the wrong place, or added without its
 * companion entries, fails here. Written-out counts and name lists pin down what a walk over the
 * rows cannot notice. The last test takes a part of each board and household row through the
 * writer and the file reader.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/board_kinds.h"
#include "model/house_kinds.h"
#include "model/lab_kinds.h"
#include "model/scene.h"
#include "model/scene_text.h"

TEST(KindTables, LabRowsStandInEnumOrderWithDistinctTextsAndValidSlots) {
    std::set<std::string> texts;
    const List<LabKindRow>& table = LabKindTable();
    // Lists count from 1, and a row's position must equal its enum value: row 3 holds the kind
    // whose value is 3. An enumerator inserted without its row shifts the ones behind it and fails
    // here.
    for (int i = 1; i <= table.Count(); ++i) {
        const LabKindRow& row = table[i];
        EXPECT_EQ(static_cast<int>(row.kind), i) << row.text;
        EXPECT_TRUE(texts.insert(row.text).second) << row.text;
        EXPECT_TRUE(LabKindSerials.IsValidIndex(row.serialSlot)) << row.text;
        EXPECT_EQ(LabKindOf(row.text), row.kind);
    }
    // The loop stops at Count(), so it would pass a table cut short at its end. Comparing with the
    // value of the last kind catches that; a kind added after the flask has to be named here
    // instead.
    EXPECT_EQ(table.Count(), static_cast<int>(kKindFlask));
    // The board's sample scene uses this text as a kind, but the lab's table has no such row, so
    // the lookup falls back to kKindOther.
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
        // A true result adds one, so each sum is the number of rows in that set.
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

TEST(KindTables, TheToolBoxOffersTheKindsWithAPlaceInTheirOrderEachWithItsFace) {
    // The box's order is the users': it is not the enum's.
    const std::vector<std::string> written = {
        "电源",   "开关",   "双掷",   "电灯",   "电铃",   "电阻",   "电阻箱",   "变阻器",   "电动机",
        "流计单", "流表双", "压表双", "多用表", "二极管", "接线柱", "温变电灯", "电阻测试", "电热烧瓶"};
    std::vector<std::string> box;
    for (LabKind kind : LabToolBoxKinds()) {
        const LabKindRow& row = LabKindRowOf(kind);
        box.push_back(row.text);
        // The row has just been appended, so the box's size is its place counted from 1: the first
        // kind must say 1, the eighteenth 18.
        EXPECT_EQ(row.toolBoxPlace, static_cast<int>(box.size())) << row.text;
        // Fatal, because the next line builds a string from this pointer.
        ASSERT_NE(row.toolFace, nullptr) << row.text;
        EXPECT_EQ(std::string(row.toolFace).rfind("lab/tool-", 0), 0u) << row.text;
    }
    EXPECT_EQ(box, written);
    // A row without a place has no face; a row with one is in the box (no place skipped).
    for (const LabKindRow& row : LabKindTable()) {
        EXPECT_EQ(row.toolBoxPlace == 0, row.toolFace == nullptr) << row.text;
        // A place beyond the box's count would belong to a row the box left out.
        EXPECT_LE(row.toolBoxPlace, LabToolBoxKinds().Count()) << row.text;
    }
}

TEST(KindTables, SerialSlotsAreTheTablesSlots) {
    EXPECT_EQ(LabKindSerialSlotCount(), 18);
    EXPECT_EQ(LabKindSerials.Count(), LabKindSerialSlotCount());
    EXPECT_EQ(BoardKindSerialSlotCount(), 15);
    EXPECT_EQ(BoardKindSerials.Count(), BoardKindSerialSlotCount());
    // Every slot belongs to a kind.
    std::set<int> used;
    for (const LabKindRow& row : LabKindTable()) used.insert(row.serialSlot);
    // Kinds that share a slot count once in the set, so equal numbers mean that no slot is left
    // without a kind.
    EXPECT_EQ(static_cast<int>(used.size()), LabKindSerialSlotCount());
}

TEST(KindTables, TheKindOfANameIsTheLongestNamePrefixOfTheTable) {
    // Some prefixes begin with another one: "电阻箱2" also starts with "电阻", and taking the first
    // match would make it a resistor. The number and terminal marks after the prefix play no part.
    const std::vector<std::pair<std::string, LabKind>> lab = {
        {"电阻1", kKindResistor},
        {"电阻箱2", kKindResistanceBox},
        {"电阻测试1", kKindWireBench},
        {"电热烧瓶1", kKindFlask},
        {"电灯3∧", kKindLamp},
        {"温变电灯1∨", kKindTemperatureLamp},
        {"开关2左∧", kKindSwitch},
        {"双掷开关1右∨", kKindDoubleThrow},
        {"理想电流计1", kKindGalvanometer},
        {"电流计2", kKindGalvanometer},  // a meter with a resistance has lost its "理想"
        {"理想电流表1", kKindAmmeter},   // both ammeters share the prefix: the first row's
        {"电压表4", kKindVoltmeter},
        {"多用表1", kKindMultimeter},
        {"接线柱1", kKindBindingPost},
        {"拟电源1∧", kKindOther},
        {"理想", kKindOther},
        {"", kKindOther},
    };
    for (const auto& [name, kind] : lab) EXPECT_EQ(LabKindOfName(name), kind) << name;
    EXPECT_EQ(BoardKindOfName("电源1"), BoardKind::Source);
    EXPECT_EQ(BoardKindOfName("电流表1∧"), BoardKind::DualAmmeter);
    EXPECT_EQ(BoardKindOfName("电热烧瓶1"), BoardKind::Other);
}

// The reader checks each board and household part's glyph against its kind's family, which it
// lists by kind text: a kind whose family it does not know is refused in every file, so a scene
// holding one is saved but never opens again.
TEST(KindTables, APartOfEveryGridKindWithItsOwnGlyphIsReadBackFromAFile) {
    // What the two tables have in common for this test; board rows supply no width or height and
    // get 0.
    struct Row {
        Editor editor;
        const char* text;
        const char* prefix;
        int glyph, width, height;
    };
    std::vector<Row> rows;
    for (const BoardKindRow& r : BoardKindTable())
        rows.push_back({Editor::Board, r.text, r.defaults.namePrefix, r.glyph, 0, 0});
    for (const HouseKindRow& r : HouseKindTable())
        rows.push_back({Editor::House, r.text, r.defaults.namePrefix, r.glyph, r.width, r.height});
    for (const Row& r : rows) {
        Scene scene;
        Component c;
        c.name = std::string(r.prefix) + "1";
        c.label = "X";
        c.kind = r.text;
        c.glyph = r.glyph;
        c.aux1 = r.width;
        c.aux2 = r.height;
        scene.components.Append(c);
        Scene read;
        // ReadCheck::File turns on the checks made for files. Without it the text is read as the
        // program's own, and a glyph of the wrong family could go unnoticed.
        const ParseResult result =
            ParseSceneText(SerialiseScene(scene, r.editor), r.editor, read, ReadCheck::File);
        EXPECT_EQ(result.status, ParseStatus::Complete) << r.text << ": " << result.reason;
        EXPECT_EQ(read.components.Count(), 1) << r.text;
    }
}
