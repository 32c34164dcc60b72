#include "model/record_fields.h"

#include <algorithm>

std::string_view RecordFields::operator[](size_t i) const {
    MoveTo(i);
    const size_t end = body_.find('|', start_);
    return body_.substr(start_, end == std::string_view::npos ? std::string_view::npos : end - start_);
}

void RecordFields::MoveTo(size_t i) const {
    const size_t block = i / kBlock;
    if (i < index_ && index_ / kBlock == block && index_ - i <= i % kBlock) {
        // A few fields back in the same block: over the separators between.
        for (; index_ > i; --index_) start_ = start_ < 2 ? 0 : body_.rfind('|', start_ - 2) + 1;
        return;
    }
    // From the kept start of the field's block, or of the furthest block passed before it, when
    // the cursor stands after the field or before that start.
    const size_t known = std::min(block, blockStarts_.size());
    if (i < index_ || known * kBlock > index_) {
        index_ = known * kBlock;
        start_ = known == 0 ? 0 : blockStarts_[known - 1];
    }
    for (; index_ < i; ++index_) {
        start_ = body_.find('|', start_) + 1;
        if ((index_ + 1) % kBlock == 0 && (index_ + 1) / kBlock == blockStarts_.size() + 1)
            blockStarts_.push_back(start_);
    }
}
