#include "model/editor_state.h"

#include <array>

namespace {

// By ToolId; the place tool has no word of its own, it places a kind.
constexpr std::array<const char*, 10> kToolWords = {"",     "导线", "删除元素", "染色",   "注释",
                                                    "箭头", "画笔", "吸管",     "测电笔", ""};

// A new tool's word goes in its place here, or the build stops.
static_assert(kToolWords.size() == static_cast<size_t>(ToolId::Place) + 1);

}  // namespace

const char* ToolWord(ToolId tool) {
    return kToolWords[static_cast<size_t>(tool)];
}

std::string ToolWordOf(const ToolSettings& settings) {
    return settings.tool == ToolId::Place ? settings.placeKind : ToolWord(settings.tool);
}

void SetToolWord(ToolSettings& settings, const std::string& word) {
    settings.placeKind.clear();
    for (size_t i = 0; i < kToolWords.size(); ++i) {
        if (static_cast<ToolId>(i) != ToolId::Place && word == kToolWords[i]) {
            settings.tool = static_cast<ToolId>(i);
            return;
        }
    }
    settings.tool = ToolId::Place;
    settings.placeKind = word;
}
