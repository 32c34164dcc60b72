#pragma once
// The fields of one scene-text record body, separated by "|", found as the reader asks for them.
#include <cstddef>
#include <string_view>
#include <vector>

// A record costs no memory per field, however many separators it holds: the start of a field is
// found from the field asked for before, and kept only for every kBlock-th field passed. A field
// asked for is found from the nearer of the field asked for before (ahead of it, or a few fields
// back in its block) and the kept start of its block, so it costs at most the bytes of its block
// and its own, besides one walk over the record as far as it is read: a record read in any order,
// each field asked for a bounded number of times, costs time linear in its size (a pen drawing
// holds 3 fields a stroke, 300,001 at the points' limit; a cursor that went back to the record's
// start for an earlier field read one in a hundred seconds).
class RecordFields {
  public:
    static constexpr size_t kBlock = 16;

    RecordFields(std::string_view body, size_t count) : body_(body), count_(count) {}
    size_t size() const { return count_; }
    // Field i of the record; i < size().
    std::string_view operator[](size_t i) const;

  private:
    void MoveTo(size_t i) const;

    std::string_view body_;
    size_t count_;
    // The field the cursor stands at, where it starts, and the starts of blocks 1, 2, ... as far
    // as the cursor has gone (block 0 starts at 0).
    mutable size_t index_ = 0, start_ = 0;
    mutable std::vector<size_t> blockStarts_;
};
