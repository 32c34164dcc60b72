// picturebake DIR: rasterises every SVG picture the lab's picture tables, the lab window's
// toolbar and pointers, and the board window's faces, toolbar and pointers name at a fixed size, and at twice
// that size for screens scaled by 2, and writes them as DIR/baked_pictures.cpp: one array of bytes per
// picture and a table that hands them to the platform under their names (platform::BakedPictureName)
// before main. The build runs it, so that the program neither renders these pictures nor opens the
// fonts of their captions when it starts, and draws the pictures at their size from where they lie in
// its own data, with nothing decoded.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board/board_window.h"
#include "labview/pictures.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/canvas/picture.h"
#include "platform/text.h"
#include "shell/lab_window.h"
#include "shell/startup.h"

namespace {

// `bytes` as a C++ string literal, cut into lines; every byte is escaped, so no escape runs into
// the character after it.
std::string Literal(const std::string& bytes) {
    static const char* const kHex = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 4 + bytes.size() / 16);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 256 == 0) out += i == 0 ? "\"" : "\"\n    \"";
        const auto b = static_cast<unsigned char>(bytes[i]);
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    out += "\"";
    return out;
}

int Run(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picturebake DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // nothing is shown; run without a display
#endif
    platform::InitApplication(argc, argv);

    // A knob's pictures are the one file turned by many angles; they stay rendered on use.
    std::vector<ManifestEntry> wanted;
    for (const auto& table : LabPictureManifest)
        for (const auto& e : table.entries)
            if (!e.rotorAngle) wanted.push_back(e);
    for (const char* path : LabToolbarPictures)
        if (*path) wanted.push_back({path, LabToolbarPictureSize, LabToolbarPictureSize, std::nullopt});
    for (const char* path : LabPointerPictures)
        wanted.push_back({path, LabPointerPictureSize, LabPointerPictureSize, std::nullopt});
    for (const BoardWindowPicture& p : BoardWindowPictures())
        wanted.push_back({p.path, p.width, p.height, std::nullopt});

    std::set<std::tuple<std::string, int, int>> done;
    std::string arrays, table;
    int count = 0;
    for (const auto& e : wanted) {
        if (!text::EndsWith(e.path, ".svg") || e.width <= 0 || e.height <= 0) continue;
        if (!done.insert({e.path, e.width, e.height}).second) continue;
        // At its size, and at twice its size for screens scaled by 2.
        for (int ratio : {1, 2}) {
            const std::string name = platform::BakedPictureName(e.path, e.width, e.height, ratio);
            const std::string bytes = platform::BakePicture(e.path, e.width, e.height, ratio);
            if (bytes.empty()) {
                std::fprintf(stderr, "picturebake: cannot rasterise %s at %dx%d (x%d)\n", e.path.c_str(),
                             e.width, e.height, ratio);
                return 1;
            }
            // On a 16-byte step, so that the pixels after the header lie where Qt reads them in place.
            const std::string array = "kPicture" + std::to_string(count++);
            arrays += "alignas(16) const char " + array + "[] =\n    " + Literal(bytes) + ";\n";
            table += "    {\"" + name + "\", " + array + ", sizeof " + array + " - 1},\n";
        }
    }
    const std::string source =
        "// Made by picturebake when the program is built; not to be edited.\n"
        "#include \"platform/canvas/picture.h\"\n\n"
        "namespace {\n\n" +
        arrays + "\nconst platform::BakedBytes kTable[] = {\n" + table +
        "};\n\n"
        "[[maybe_unused]] const bool kCarried =\n    platform::CarryBakedPictures(kTable, sizeof kTable / "
        "sizeof kTable[0]);\n\n"
        "}  // namespace\n";
    if (!platform::WriteWholeFile(dir + "/baked_pictures.cpp", source)) {
        std::fprintf(stderr, "picturebake: cannot write %s/baked_pictures.cpp\n", dir.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int rc = Run(argc, argv);
    platform::ShutdownApplication();
    return rc;
}
