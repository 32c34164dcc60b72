// libFuzzer target: any text through the scene reader of every editor. The reader must not
// crash or reach undefined behaviour, and what it keeps must write back and read again whole,
// to the same scene.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/records.h"
#include "model/scene_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (Editor mode : {Editor::Lab, Editor::Board, Editor::House}) {
        Scene scene;
        if (ParseSceneText(text, mode, scene).status == ParseStatus::Rejected) continue;
        const std::string written = SerialiseScene(scene, mode);
        Scene again;
        if (ParseSceneText(written, mode, again).status != ParseStatus::Complete) std::abort();
        if (SerialiseScene(again, mode) != written) std::abort();
    }
    return 0;
}
