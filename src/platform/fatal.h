#pragma once
// The program's only hard stop: an error box, then exit code -1.
#include <string>

namespace platform {

// Shows the error box (title "错误") with the given text and ends the process with exit code -1.
[[noreturn]] void FatalError(const std::string& text);

// The report every checked list access reaches on an index out of range.
[[noreturn]] void FatalListIndex();

}  // namespace platform
