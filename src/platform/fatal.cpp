#include "platform/fatal.h"

#include <cstdio>
#include <cstdlib>

#include "platform/dialogs.h"

namespace platform {

void FatalError(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    ShowErrorBox("错误", text);
    std::_Exit(-1);
}

void FatalListIndex() { FatalError("程序内部错误：列表序号超出范围，程序将退出。"); }

}  // namespace platform
