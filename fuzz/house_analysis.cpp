// libFuzzer target: the household analysis of any household text the reader keeps, read as a file
// is opened. It must not crash, reach undefined behaviour or be left busy, and what it shows must
// hold: a tripped breaker open, a lit lamp only where the live set reaches.
#include "house/analysis/house_analysis.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../tools/common/scene_file.h"
#include "house/analysis/mains_trace.h"
#include "model/scene.h"
#include "model/scene_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HouseScene = Scene{};
    HouseWireSerial = 0;
    ParseExperiment(std::string_view(reinterpret_cast<const char*>(data), size), Editor::House,
                    ReadCheck::File, ToolPosts());
    AnalyseHousehold();
    if (HouseAnalysisBusy != 0) std::abort();
    for (int k = 1; k <= HouseTrippedBreakers.Count(); ++k) {
        const int item = HouseTrippedBreakers[k];
        if (!HouseScene.components.IsValidIndex(item) || IsClosedBreaker(HouseScene.components[item])) std::abort();
    }
    for (const Component& c : HouseScene.components) {
        int32_t unlit = c.glyph;
        TurnLampOff(unlit);
        if (unlit == c.glyph || c.glyph == 35 || c.glyph == 36) continue;  // not a lit lamp
        bool live = false;
        for (const std::string& t : HouseLiveSet.terminals)
            live = live || (t.size() > c.name.size() && t.compare(0, c.name.size(), c.name) == 0);
        if (!live) std::abort();
    }
    return 0;
}
