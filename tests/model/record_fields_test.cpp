// The fields of a record body are found right in every order the readers may ask for them: front
// to back, back to front, a pen stroke's points before its colour and width, and at random,
// across the blocks whose starts are kept, with empty fields at either end and between.
#include "model/record_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Fields of lengths 0 to 6 by turns, so that runs of empty fields meet the blocks' edges.
std::vector<std::string> FieldsOf(size_t count) {
    std::vector<std::string> fields;
    for (size_t i = 0; i < count; ++i)
        fields.push_back(std::string(i * 5 % 7, static_cast<char>('a' + i % 26)));
    return fields;
}

std::string Joined(const std::vector<std::string>& fields) {
    std::string body;
    for (size_t i = 0; i < fields.size(); ++i) body += (i ? "|" : "") + fields[i];
    return body;
}

TEST(RecordFields, EveryOrderFindsEveryField) {
    std::mt19937 random(117);
    for (size_t count : {size_t{1}, size_t{2}, RecordFields::kBlock - 1, RecordFields::kBlock,
                         RecordFields::kBlock + 1, size_t{3} * RecordFields::kBlock + 2, size_t{1000}}) {
        const std::vector<std::string> fields = FieldsOf(count);
        const std::string body = Joined(fields);
        std::vector<size_t> forward(count);
        for (size_t i = 0; i < count; ++i) forward[i] = i;
        std::vector<size_t> backward(forward.rbegin(), forward.rend());
        std::vector<size_t> shuffled = forward;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        // A pen drawing's reader: the stroke count, then each stroke's points, colour, width and
        // points again.
        std::vector<size_t> pen = {0};
        for (size_t at = 1; at + 2 < count; at += 3) pen.insert(pen.end(), {at + 2, at, at + 1, at + 2});
        // The first and the last by turns, and a walk that jumps ahead and back across blocks.
        std::vector<size_t> ends, jumps;
        for (size_t i = 0; i < 6; ++i) ends.push_back(i % 2 ? count - 1 : 0);
        for (size_t i = 0; i < count; i += 7) jumps.insert(jumps.end(), {i, count - 1 - i / 2, i / 3});
        for (const auto& order : {forward, backward, shuffled, pen, ends, jumps}) {
            const RecordFields f(body, count);
            ASSERT_EQ(f.size(), count);
            for (size_t i : order) ASSERT_EQ(f[i], fields[i]) << "field " << i << " of " << count;
        }
    }
}

}  // namespace
