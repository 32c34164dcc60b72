#pragma once
// The operations on terminal-name lists that several household stages share. They compare in
// three ways: a replacement finds its text anywhere with ASCII letter case ignored, a removal
// compares whole texts byte for byte, and the substring test finds its text with case counting.
// A match found inside an entry always begins at a character boundary.
#include <string>

#include "platform/list.h"

// Every entry that contains `search` becomes a copy of `replacement`; count and order stay.
// An empty search matches every entry that is not empty.
void ReplaceTextListEntries(TextList& list, const std::string& search, const std::string& replacement);
// Drops every entry equal to `text`; the others keep their order.
void RemoveFromTextList(TextList& list, const std::string& text);
// 1 when some entry contains `text`; an empty text is found in every non-empty entry.
int TextListHasSubstring(const TextList& list, const std::string& text);
