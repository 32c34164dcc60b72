#include "house/analysis/house_text_lists.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace {

char FoldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// 1 when `needle` occurs in `hay` at a character start; letters A to Z match their lower case
// when `foldCase` is set. An empty needle is found in every non-empty text.
bool OccursAtCharacterStart(std::string_view hay, std::string_view needle, bool foldCase) {
    if (hay.empty()) return false;
    for (size_t at = 0; at + needle.size() <= hay.size(); ++at) {
        if (IsContinuationByte(hay[at])) continue;
        size_t k = 0;
        while (k < needle.size() &&
               (foldCase ? FoldAscii(hay[at + k]) == FoldAscii(needle[k]) : hay[at + k] == needle[k]))
            ++k;
        if (k == needle.size()) return true;
    }
    return false;
}

}  // namespace

void ReplaceTextListEntries(TextList& list, const std::string& search, const std::string& replacement) {
    for (std::string& entry : list)
        if (OccursAtCharacterStart(entry, search, true)) entry = replacement;
}

void RemoveFromTextList(TextList& list, const std::string& text) {
    std::erase(list.Items(), text);
}

int TextListHasSubstring(const TextList& list, const std::string& text) {
    for (const std::string& entry : list)
        if (OccursAtCharacterStart(entry, text, false)) return 1;
    return 0;
}
