// Scene texts and sealed experiment files from the command line, for tests and for checking
// files by hand:
//   scenetool roundtrip MODE   stdin: a scene text; stdout: what was read, written back
//                              (exit 0 all read, 1 reading stopped at a bad record)
//   scenetool seal             stdin: a scene text; stdout: the sealed file
//   scenetool open             stdin: a sealed file; stdout: its scene text (exit 1 and nothing
//                              when it does not open)
// Exit 2 on a usage error.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "model/scene_text.h"
#include "model/seal.h"
#include "platform/text.h"

namespace {

std::string ReadAll() {
    std::freopen(nullptr, "rb", stdin);
    std::string bytes;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, stdin)) > 0) bytes.append(buf, n);
    return bytes;
}

void WriteAll(const std::string& bytes) {
    std::freopen(nullptr, "wb", stdout);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

int Usage() {
    std::fputs("usage: scenetool roundtrip 1|2|3 | scenetool seal | scenetool open\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string command = argv[1];
    if (command == "roundtrip") {
        if (argc != 3) return Usage();
        std::string m = argv[2];
        if (m != "1" && m != "2" && m != "3") return Usage();
        int mode = m[0] - '0';
        ParseResult r = ParseExperiment(ReadAll(), mode);
        WriteAll(SerialiseExperiment(mode));
        if (r.status != ParseStatus::Complete) {
            std::fprintf(stderr, "record %d: %s\n", r.firstBadRecord, r.reason.c_str());
            return 1;
        }
        return 0;
    }
    if (command == "seal" && argc == 2) {
        std::string sealed = SealExperimentBytes(text::ToGb18030(ReadAll()), DefaultFilePassword);
        if (sealed.empty()) return 1;
        WriteAll(sealed);
        return 0;
    }
    if (command == "open" && argc == 2) {
        std::optional<std::string> plain = OpenSealedBytes(ReadAll(), DefaultFilePassword);
        if (!plain) return 1;
        size_t zero = plain->find('\0');
        if (zero != std::string::npos) plain->resize(zero);
        std::string sceneText;
        if (text::FromGb18030(*plain, sceneText) != 1) return 1;
        WriteAll(sceneText);
        return 0;
    }
    return Usage();
}
