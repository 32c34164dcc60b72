/*
 * Keeps typed values under string keys in a flat vector, searched from the front, and stacks
 * copies of whole records. The setters reach their entry through Slot, which finds or appends it,
 * and then overwrite type, text and number together. Getters and the comparison go through Find
 * and change nothing.
 */
#include "platform/keyvalue.h"

#include <utility>

namespace platform {

KeyValueRecord::Entry* KeyValueRecord::Find(const std::string& key) {
    for (auto& e : entries)
        if (e.key == key) return &e;
    return nullptr;
}

const KeyValueRecord::Entry* KeyValueRecord::Find(const std::string& key) const {
    for (const auto& e : entries)
        if (e.key == key) return &e;
    return nullptr;
}

// A new key goes to the end. The reference points into the vector, so it holds only until the next
// append.
KeyValueRecord::Entry& KeyValueRecord::Slot(const std::string& key) {
    if (Entry* e = Find(key)) return *e;
    entries.push_back(Entry{key, TextValue, {}, 0});
    return entries.back();
}

void KeyValueRecord::SetText(const std::string& key, const std::string& v) {
    Entry& e = Slot(key);
    e.type = TextValue;
    e.text = v;
    e.number = 0;
}

void KeyValueRecord::SetInt(const std::string& key, int64_t v) {
    Entry& e = Slot(key);
    e.type = IntValue;
    // Equality compares text and number whatever the type, so the unused one is reset: a key set
    // to "x" and then to 5 must equal one only ever set to 5.
    e.text.clear();
    e.number = v;
}

void KeyValueRecord::SetBool(const std::string& key, bool v) {
    Entry& e = Slot(key);
    e.type = BoolValue;
    e.text.clear();
    e.number = v ? 1 : 0;
}

std::string KeyValueRecord::GetText(const std::string& key, const std::string& def) const {
    const Entry* e = Find(key);
    return e && e->type == TextValue ? e->text : def;
}

int64_t KeyValueRecord::GetInt(const std::string& key, int64_t def) const {
    const Entry* e = Find(key);
    return e && e->type != TextValue ? e->number : def;
}

bool KeyValueRecord::GetBool(const std::string& key, bool def) const {
    const Entry* e = Find(key);
    return e && e->type != TextValue ? e->number != 0 : def;
}

bool KeyValueRecord::Has(const std::string& key) const {
    return Find(key) != nullptr;
}

bool KeyValueRecord::operator==(const KeyValueRecord& o) const {
    // With equal sizes and unique keys, which Slot ensures, looking up one side's keys is enough;
    // their order does not matter.
    if (entries.size() != o.entries.size()) return false;
    for (const auto& e : entries) {
        const Entry* f = o.Find(e.key);
        if (!f || f->type != e.type || f->text != e.text || f->number != e.number) return false;
    }
    return true;
}

void KeyValueStack::Push(const KeyValueRecord& r) {
    items_.push_back(r);
}

KeyValueRecord KeyValueStack::Pop() {
    if (items_.empty()) return {};
    KeyValueRecord top = std::move(items_.back());
    items_.pop_back();
    return top;
}

const KeyValueRecord* KeyValueStack::Peek() const {
    return items_.empty() ? nullptr : &items_.back();
}

bool KeyValueStack::IsEmpty() const {
    return items_.empty();
}

int KeyValueStack::Count() const {
    return static_cast<int>(items_.size());
}

void KeyValueStack::Clear() {
    items_.clear();
}

}  // namespace platform
