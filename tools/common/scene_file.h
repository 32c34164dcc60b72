#pragma once
// Reading the plain scene text a drawing tool is given: UTF-8 or GB18030, and read whole, or the
// tool says why on standard error in its own name.
#include <cstdio>
#include <string>

#include "model/editor.h"
#include "model/scene_text.h"
#include "platform/files.h"
#include "platform/text.h"

// Reads `path` into the editor's scene; false (after the message) when it cannot be read, is no
// text, or is not read whole. `what` names the kind of scene in the messages ("board").
inline bool ReadToolScene(const char* tool, const char* path, Editor editor, const char* what) {
    std::string bytes;
    if (!platform::ReadWholeFile(path, bytes)) {
        std::fprintf(stderr, "%s: cannot read %s\n", tool, path);
        return false;
    }
    // Scene texts are UTF-8 in memory and GB18030 in files; take either.
    std::string sceneText;
    if (text::SanitizeUtf8(bytes) == bytes)
        sceneText = bytes;
    else if (!text::FromGb18030(bytes, sceneText)) {
        std::fprintf(stderr, "%s: %s is neither UTF-8 nor GB18030 text\n", tool, path);
        return false;
    }
    const ParseResult parsed = ParseExperiment(sceneText, editor);
    if (parsed.status == ParseStatus::Rejected) {
        std::fprintf(stderr, "%s: %s is not a %s scene text (%s)\n", tool, path, what, parsed.reason.c_str());
        return false;
    }
    if (parsed.status == ParseStatus::Partial) {
        std::fprintf(stderr, "%s: %s: record %d cannot be read (%s)\n", tool, path, parsed.firstBadRecord,
                     parsed.reason.c_str());
        return false;
    }
    return true;
}
