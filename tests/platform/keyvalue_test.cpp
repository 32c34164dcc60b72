#include "platform/keyvalue.h"

#include <gtest/gtest.h>

namespace {

using platform::KeyValueRecord;
using platform::KeyValueStack;

KeyValueRecord Snapshot(const std::string& scene, int64_t selected) {
    KeyValueRecord r;
    r.SetText("操作文本", scene);
    r.SetBool("灯坏效果", true);
    r.SetInt("当前实物元件号", selected);
    return r;
}

TEST(KeyValueRecord, TypedValuesAndDefaults) {
    KeyValueRecord r = Snapshot("■电源1‖", 3);
    r.SetText("空", "");

    EXPECT_EQ(r.GetText("操作文本"), "■电源1‖");
    EXPECT_EQ(r.GetInt("当前实物元件号"), 3);
    EXPECT_TRUE(r.GetBool("灯坏效果"));
    EXPECT_TRUE(r.Has("空"));
    EXPECT_EQ(r.GetText("空", "默认"), "");  // present and empty is not missing

    // Missing keys and texts read as numbers give the default.
    EXPECT_FALSE(r.Has("缺少"));
    EXPECT_EQ(r.GetText("缺少"), "");
    EXPECT_EQ(r.GetText("缺少", "d"), "d");
    EXPECT_EQ(r.GetInt("缺少"), 0);
    EXPECT_EQ(r.GetInt("缺少", -5), -5);
    EXPECT_FALSE(r.GetBool("缺少"));
    EXPECT_TRUE(r.GetBool("缺少", true));
    EXPECT_EQ(r.GetInt("操作文本"), 0);
    EXPECT_FALSE(r.GetBool("操作文本"));
    EXPECT_EQ(r.GetText("当前实物元件号"), "");

    // Integers and booleans read as each other.
    EXPECT_EQ(r.GetInt("灯坏效果"), 1);
    EXPECT_TRUE(r.GetBool("当前实物元件号"));
    r.SetInt("当前实物元件号", 0);
    EXPECT_FALSE(r.GetBool("当前实物元件号", true));

    EXPECT_EQ(r.GetInt("大数"), 0);
    r.SetInt("大数", int64_t{1} << 40);
    EXPECT_EQ(r.GetInt("大数"), int64_t{1} << 40);
}

TEST(KeyValueRecord, SettingAgainReplacesInPlace) {
    KeyValueRecord r = Snapshot("a", 1);
    r.SetText("灯坏效果", "now text");
    ASSERT_EQ(r.entries.size(), 3u);
    EXPECT_EQ(r.entries[1].key, "灯坏效果");
    EXPECT_EQ(r.GetText("灯坏效果"), "now text");
    EXPECT_FALSE(r.GetBool("灯坏效果"));
}

TEST(KeyValueRecord, EqualityComparesKeysTypesAndValues) {
    EXPECT_EQ(Snapshot("a", 1), Snapshot("a", 1));
    EXPECT_NE(Snapshot("a", 1), Snapshot("b", 1));
    EXPECT_NE(Snapshot("a", 1), Snapshot("a", 2));

    KeyValueRecord asInt;
    asInt.SetInt("k", 1);
    KeyValueRecord asBool;
    asBool.SetBool("k", true);
    EXPECT_NE(asInt, asBool);

    KeyValueRecord more = Snapshot("a", 1);
    more.SetText("extra", "");
    EXPECT_NE(Snapshot("a", 1), more);
    EXPECT_NE(more, Snapshot("a", 1));
    EXPECT_EQ(KeyValueRecord{}, KeyValueRecord{});
}

TEST(KeyValueStack, PushPopPeek) {
    KeyValueStack s;
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.Count(), 0);
    EXPECT_EQ(s.Peek(), nullptr);
    EXPECT_EQ(s.Pop(), KeyValueRecord{});  // nothing happens on an empty stack

    KeyValueRecord first = Snapshot("first", 1);
    s.Push(first);
    first.SetText("操作文本", "changed after the push");  // the stack keeps its own copy
    s.Push(Snapshot("second", 2));
    EXPECT_EQ(s.Count(), 2);
    ASSERT_NE(s.Peek(), nullptr);
    EXPECT_EQ(s.Peek()->GetText("操作文本"), "second");

    EXPECT_EQ(s.Pop(), Snapshot("second", 2));
    ASSERT_NE(s.Peek(), nullptr);
    EXPECT_EQ(*s.Peek(), Snapshot("first", 1));
    EXPECT_EQ(s.Count(), 1);
    EXPECT_FALSE(s.IsEmpty());

    s.Push(Snapshot("third", 3));
    s.Clear();
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.Peek(), nullptr);
}

}  // namespace
