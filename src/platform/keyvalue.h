#pragma once
// Key/value records of text, integer and boolean values, and stacks of them (the editors'
// undo snapshots).
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Keys keep the order in which they were first set; setting a key again replaces its value
// and type in place. A getter returns its default when the key is missing or holds a text
// where a number or boolean is asked for (and the reverse); an integer reads as a boolean
// (non-zero is true) and a boolean as an integer (0 or 1).
struct KeyValueRecord {
    void SetText(const std::string& key, const std::string& v);
    void SetInt(const std::string& key, int64_t v);
    void SetBool(const std::string& key, bool v);

    std::string GetText(const std::string& key, const std::string& def = "") const;
    int64_t GetInt(const std::string& key, int64_t def = 0) const;
    bool GetBool(const std::string& key, bool def = false) const;
    bool Has(const std::string& key) const;

    // Equal when both hold the same keys with the same types and values.
    bool operator==(const KeyValueRecord& o) const;

    enum ValueType { TextValue, IntValue, BoolValue };
    struct Entry {
        std::string key;
        ValueType type = TextValue;
        std::string text;
        int64_t number = 0;  // the integer, or 0/1 for a boolean
    };
    std::vector<Entry> entries;

  private:
    Entry* Find(const std::string& key);
    const Entry* Find(const std::string& key) const;
    Entry& Slot(const std::string& key);
};

// A stack of records without a size limit; Push stores a copy.
class KeyValueStack {
  public:
    void Push(const KeyValueRecord& r);
    // Removes and returns the top; an empty record when the stack is empty.
    KeyValueRecord Pop();
    // The top, nullptr when the stack is empty. Valid until the next change of the stack.
    const KeyValueRecord* Peek() const;
    bool IsEmpty() const;
    int Count() const;
    void Clear();

  private:
    std::vector<KeyValueRecord> items_;
};

}  // namespace platform
