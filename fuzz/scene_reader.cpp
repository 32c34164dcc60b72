// libFuzzer target: any text through the scene reader of every editor, as the program's own text
// and as a file (junctions checked against the wires and posts). The reader must not crash or
// reach undefined behaviour, and what it keeps must write back and read again whole, to the same
// scene; a text refused for going beyond the scene limits keeps nothing.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../tools/common/scene_file.h"
#include "model/records.h"
#include "model/scene_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const PostPort posts = ToolPosts();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (Editor mode : {Editor::Lab, Editor::Board, Editor::House})
        for (ReadCheck check : {ReadCheck::Scene, ReadCheck::File}) {
            Scene scene;
            const ParseResult r = ParseSceneText(text, mode, scene, check, posts);
            if (r.limit != SceneLimit::None && !(scene == Scene{})) std::abort();
            if (r.status == ParseStatus::Rejected) continue;
            const std::string written = SerialiseScene(scene, mode);
            Scene again;
            if (ParseSceneText(written, mode, again, check, posts).status != ParseStatus::Complete)
                std::abort();
            if (SerialiseScene(again, mode) != written) std::abort();
        }
    return 0;
}
