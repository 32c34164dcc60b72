// Analyses a household scene text once, without a window, and prints what every item shows,
// for tests and for checking household wiring by hand:
//   houseprobe FILE           FILE: a plain household scene text; stdout: one JSON object per item
//                             in list order, then {"message": ..., "short": ..., "irregular": ...,
//                             "liveWires": [...]}
//   houseprobe --time N FILE  analyses the scene once, then N times more, and prints the median and
//                             the 99th percentile of those N calls in microseconds:
//                             {"calls": N, "p50_us": ..., "p99_us": ...}
//                             (the analysis alone: no window, so no redraw; `houserender --time`
//                             times the redraw)
// Exit 0; exit 1 with a message on stderr, and nothing on stdout, when the text is not read whole,
// N is not a count or the output cannot be written.
#include <cstdio>
#include <string>

#include "../common/scene_file.h"
#include "../common/timing.h"
#include "house/analysis/house_analysis.h"
#include "house/analysis/house_probe_report.h"
#include "model/scene.h"
#include "model/scene_text.h"

namespace {

int Usage() {
    std::fputs("usage: houseprobe FILE | houseprobe --time N FILE\n", stderr);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    long calls = 0;
    const char* file = argc == 2 ? argv[1] : nullptr;
    if (argc == 4 && std::string(argv[1]) == "--time") {
        if (!ParseCallCount(argv[2], calls)) {
            std::fprintf(stderr, "houseprobe: not a number of calls: %s\n", argv[2]);
            return 1;
        }
        file = argv[3];
    }
    if (!file) return Usage();
    // Read as every tool reads a scene; the report reads the text again from an empty household.
    std::string text, out, error;
    HouseScene = Scene{};
    if (!ReadToolScene("houseprobe", file, Editor::House, &text)) return 1;
    if (calls > 0) {
        PrintCallTimes(calls, TimeWarmCalls(calls, [] { AnalyseHousehold(); }));
    } else {
        if (!ProbeHouseScene(text, out, error)) {
            std::fprintf(stderr, "houseprobe: %s\n", error.c_str());
            return 1;
        }
        if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size()) {
            std::fputs("houseprobe: cannot write the output\n", stderr);
            return 1;
        }
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("houseprobe: cannot write the output\n", stderr);
        return 1;
    }
    return 0;
}
