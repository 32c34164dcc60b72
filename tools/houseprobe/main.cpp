// Analyses a household scene text once, without a window, and prints what every item shows,
// for tests and for checking household wiring by hand:
//   houseprobe FILE   FILE: a plain household scene text; stdout: one JSON object per item in
//                     list order, then {"message": ..., "short": ..., "irregular": ...,
//                     "liveWires": [...]}
// Exit 0; exit 1 with a message on stderr, and nothing on stdout, when the text is not read whole.
#include <cstdio>
#include <string>

#include "house/analysis/house_probe_report.h"
#include "platform/files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: houseprobe FILE\n", stderr);
        return 1;
    }
    std::string bytes;
    if (!platform::ReadWholeFile(argv[1], bytes)) {
        std::fprintf(stderr, "houseprobe: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string out, error;
    if (!ProbeHouseScene(bytes, out, error)) {
        std::fprintf(stderr, "houseprobe: %s\n", error.c_str());
        return 1;
    }
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        std::fputs("houseprobe: cannot write the output\n", stderr);
        return 1;
    }
    return 0;
}
