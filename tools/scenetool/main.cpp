// Scene texts and sealed experiment files from the command line, for tests and for checking
// files by hand:
// A scene text on stdin is UTF-8 or GB18030 and read as every tool reads one; anything else is
// refused.
//   scenetool roundtrip MODE   stdin: a scene text; stdout: what was read, written back
//                              (exit 0 all read, 1 reading stopped at a bad record)
//   scenetool seal             stdin: a scene text; stdout: the sealed file
//   scenetool open             stdin: a sealed file; stdout: its scene text (exit 1 and nothing
//                              when it does not open)
// Exit 2 on a usage error; exit 1 also when the output cannot be written. Every refusal and
// failure says why on standard error.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "../common/scene_file.h"
#include "model/files.h"
#include "model/scene_text.h"
#include "model/seal.h"
#include "platform/files.h"
#include "platform/text.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// The streams stay as the shell opened them (">>" appends); only Windows needs binary mode.
void UseBinaryStreams() {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

// Every refusal and failure says why on standard error; the exit code follows.
int Fail(const std::string& why) {
    std::fprintf(stderr, "scenetool: %s\n", why.c_str());
    return 1;
}

// 0 when written whole, else 1 with the reason.
int WriteAll(const std::string& bytes) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
        return Fail(std::string("cannot write the output: ") +
                    (errno ? std::strerror(errno) : "write error"));
    return 0;
}

int Usage() {
    std::fputs("usage: scenetool roundtrip 1|2|3 | scenetool seal | scenetool open\n", stderr);
    return 2;
}

int Run(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    const bool roundtrip = command == "roundtrip" && argc == 3;
    if (!roundtrip && !((command == "seal" || command == "open") && argc == 2)) return Usage();
    Editor mode = Editor::Lab;
    if (roundtrip) {
        const std::string m = argv[2];
        if (m.size() != 1 || !EditorOfNumber(m[0] - '0', mode)) return Usage();
    }
    // A file given as the input is refused by its size before it is read, a device other than a
    // terminal at once; a pipe is read no further than one piece beyond the limit, so that an
    // endless input stops early.
    std::string input;
    errno = 0;
    switch (platform::ReadStandardInput(input, MaxExperimentFileBytes)) {
        case 1:
            break;
        case -1:
            return Fail("the input is larger than " + std::to_string(MaxExperimentFileBytes >> 20) + " MiB");
        default:
            return Fail(std::string("cannot read the input: ") +
                        (errno ? std::strerror(errno) : "not a file, a pipe or a terminal"));
    }
    // A scene text is read by the rule every tool follows; a sealed file is bytes.
    std::string sceneText, why;
    if (command != "open" && !DecodeSceneText(std::move(input), "the input", sceneText, why))
        return Fail(why);

    if (roundtrip) {
        const ParseResult r = ParseExperiment(sceneText, mode, ReadCheck::File, ToolPosts());
        if (WriteAll(SerialiseExperiment(mode)) != 0) return 1;
        if (r.limit != SceneLimit::None) return Fail("the input holds more than a scene may: " + r.reason);
        if (r.status == ParseStatus::Rejected)
            return Fail("not a scene text of editor " + std::to_string(EditorNumber(mode)) + " (" + r.reason +
                        ")");
        if (r.status == ParseStatus::Partial)
            return Fail("record " + std::to_string(r.firstBadRecord) + ": " + r.reason);
        return 0;
    }
    if (command == "seal") {
        std::string plain;
        if (text::ToGb18030(sceneText, plain) != 1) return Fail("the text does not convert to GB18030");
        const std::string sealed = SealExperimentBytes(plain, DefaultFilePassword);
        if (sealed.empty()) return Fail("the cipher cannot start or derive its key");
        return WriteAll(sealed);
    }
    std::optional<std::string> plain = OpenSealedBytes(input, DefaultFilePassword);
    if (!plain) return Fail("not a sealed experiment file, damaged, or sealed with another password");
    const size_t zero = plain->find('\0');
    if (zero != std::string::npos) plain->resize(zero);
    std::string opened;
    if (text::FromGb18030(*plain, opened) != 1) return Fail("the sealed text is not GB18030");
    return WriteAll(opened);
}

}  // namespace

int main(int argc, char** argv) {
    UseBinaryStreams();
    return Run(argc, argv);
}
