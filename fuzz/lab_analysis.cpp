// libFuzzer target: the lab's analysis of any scene the reader keeps. It must not crash or
// reach undefined behaviour, whatever the circuit.
#include "analysis/lab_analysis.h"

#include <cstdint>
#include <string_view>

#include "model/editor_port.h"
#include "model/scene_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ClearLab();
    ParseExperiment(std::string_view(reinterpret_cast<const char*>(data), size), Editor::Lab);
    RunLabAnalysis();
    return 0;
}
