#pragma once
// Undo snapshots and the editors' undo histories. The top of a history is the present state.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/keyvalue.h"

// Text, integer and boolean values by key. A getter of a missing key, or of a key holding a
// text where a number is asked for (and the reverse), gives "", 0 or false; an integer reads as
// a boolean (non-zero) and a boolean as 0 or 1.
struct UndoSnapshot {
    void AddText(std::string key, std::string value) { record.SetText(key, value); }
    void AddInt(std::string key, int32_t value) { record.SetInt(key, value); }
    void AddBool(std::string key, bool value) { record.SetBool(key, value); }
    std::string GetText(std::string_view key) const { return record.GetText(std::string(key)); }
    int32_t GetInt(std::string_view key) const {
        return static_cast<int32_t>(record.GetInt(std::string(key)));
    }
    bool GetBool(std::string_view key) const { return record.GetBool(std::string(key)); }
    bool operator==(const UndoSnapshot& o) const { return record == o.record; }

    platform::KeyValueRecord record;
};

// No size limit, no redo.
struct UndoStack {
    void Push(const UndoSnapshot& s) { stack.Push(s.record); }
    void Pop() { stack.Pop(); }
    // A copy of the top; an empty snapshot on an empty stack.
    UndoSnapshot Peek() const {
        UndoSnapshot s;
        if (const platform::KeyValueRecord* top = stack.Peek()) s.record = *top;
        return s;
    }
    bool IsEmpty() const { return stack.IsEmpty(); }
    void Clear() { stack.Clear(); }
    int32_t Count() const { return stack.Count(); }

    platform::KeyValueStack stack;
};

extern UndoStack LabUndoStack, BoardUndoStack, HouseUndoStack;

// The lab's present state: its scene text and the display values an undo restores. The lab's
// editor pushes it (EditorContext::PushUndoSnapshot).
UndoSnapshot TakeLabUndoSnapshot();
