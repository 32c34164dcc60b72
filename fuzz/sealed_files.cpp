// libFuzzer target: the opening of experiment files. Each input is tried three ways, in every
// editor: as the bytes of a file; as the deciphered bytes inside a valid envelope; and as a
// scene text saved the way the program saves it, which must open to the scene the text itself
// reads to as a file (a byte-order mark passed over, the limits and the junctions checked).
//
// Files are sealed in format 2, whose key costs nothing. A file carrying the header of format 1
// gets one fixed salt: its memory-hard key is derived once, and the fuzzer spends its time on
// what comes after it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "../tools/common/scene_file.h"
#include "model/files.h"
#include "model/records.h"
#include "model/scene_text.h"
#include "model/seal.h"
#include "platform/cipher.h"
#include "platform/text.h"

namespace {

const std::string kSalt(16, 'q');

std::string Seal(const std::string& plain) {
    std::string sealed = platform::detail::SealBytesWithSalt(plain, DefaultFilePassword, kSalt);
    if (sealed.empty()) std::abort();
    return sealed;
}

LoadStatus StatusOf(const ParseResult& r) {
    switch (r.status) {
        case ParseStatus::Complete:
            return LoadStatus::Loaded;
        case ParseStatus::Partial:
            return LoadStatus::LoadedPartly;
        case ParseStatus::Rejected:
            return r.limit != SceneLimit::None ? LoadStatus::BeyondLimits : LoadStatus::Damaged;
    }
    return LoadStatus::Damaged;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    std::string file = bytes;
    if (file.size() >= 20 && file.compare(0, 4, "QVX1") == 0) file.replace(4, 16, kSalt);  // format 1
    const std::string deciphered = Seal(bytes);

    std::string plain;
    if (text::ToGb18030(bytes, plain) != 1) std::abort();
    const std::string saved = Seal(plain);
    std::string expected = text::SanitizeUtf8(bytes);
    expected.resize(std::min(expected.size(), expected.find('\0')));
    DropByteOrderMark(expected);

    for (Editor mode : {Editor::Lab, Editor::Board, Editor::House}) {
        Scene a, b;
        LoadExperimentBytes(file, mode, a, nullptr, ToolPosts());
        LoadExperimentBytes(deciphered, mode, b, nullptr, ToolPosts());

        Scene opened, read;
        const LoadStatus status = LoadExperimentBytes(saved, mode, opened, nullptr, ToolPosts());
        const ParseResult r = ParseSceneText(expected, mode, read, ReadCheck::File, ToolPosts());
        if (status != StatusOf(r) || !(opened == read)) std::abort();
    }
    return 0;
}
