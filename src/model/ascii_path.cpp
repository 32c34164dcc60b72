#include "model/ascii_path.h"

int IsAsciiText(std::string_view text) {
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80) return 0;
    return 1;
}

void SplitPath(const std::string& path, std::string& folder, std::string& fileName) {
    // Both separators are plain ASCII bytes, which never occur inside a multi-byte UTF-8 character.
    size_t cut = path.find_last_of("\\/");
    if (cut == std::string::npos) {
        folder.clear();
        fileName = path;
        return;
    }
    std::string f = path.substr(0, cut + 1);
    std::string n = path.substr(cut + 1);
    folder = std::move(f);
    fileName = std::move(n);
}
