#pragma once
// Reading the plain scene text a tool is given, by the rule the program's own opening follows: a
// file over the largest experiment file is refused by its size before it is read; the bytes are
// UTF-8 or GB18030 (a byte-order mark before them passed over); the text goes through the one
// scene reader, with the scene limits and the junctions checked against the posts of the board's
// and the household's parts. Whatever is refused, the tool says why on standard error in its own
// name.
#include <cstdio>
#include <string>

#include "house/house_terminals.h"
#include "junctions/board_geometry.h"
#include "model/editor.h"
#include "model/files.h"
#include "model/scene_text.h"

// The posts the reader checks junctions against: those of the board's and the household's parts.
inline PostPort ToolPosts() {
    return PostPort{BoardPostAt, HousePostAt};
}

// The decoded scene text of the file; false after the message.
inline bool ReadToolText(const char* tool, const std::string& path, std::string& text) {
    std::string why;
    if (ReadSceneTextFile(path, text, why)) return true;
    std::fprintf(stderr, "%s: %s\n", tool, why.c_str());
    return false;
}

// What a tool does with a text that reads only up to a damaged record: refuses it, or goes on
// with the records before it (saying so).
enum class PartialText { Refused, Kept };

// The text read into the editor's scene, added to what it holds (the tools start from an empty
// one); false after the message.
inline bool ParseToolScene(const char* tool, const std::string& path, const std::string& text, Editor editor,
                           PartialText partial = PartialText::Refused) {
    static const char* const kWhat[] = {"", "lab", "board", "household"};
    const ParseResult parsed = ParseExperiment(text, editor, ReadCheck::File, ToolPosts());
    if (parsed.status == ParseStatus::Rejected) {
        if (parsed.limit != SceneLimit::None)
            std::fprintf(stderr, "%s: %s holds more than a scene may: %s (record %d)\n", tool, path.c_str(),
                         parsed.reason.c_str(), parsed.firstBadRecord);
        else
            std::fprintf(stderr, "%s: %s is not a %s scene text (%s)\n", tool, path.c_str(),
                         kWhat[EditorNumber(editor)], parsed.reason.c_str());
        return false;
    }
    if (parsed.status == ParseStatus::Partial) {
        if (partial == PartialText::Kept) {
            std::fprintf(
                stderr, "%s: %s: record %d cannot be read (%s), going on with the %d records before it\n",
                tool, path.c_str(), parsed.firstBadRecord, parsed.reason.c_str(), parsed.recordsRead);
            return true;
        }
        std::fprintf(stderr, "%s: %s: record %d cannot be read (%s)\n", tool, path.c_str(),
                     parsed.firstBadRecord, parsed.reason.c_str());
        return false;
    }
    return true;
}

// Both: the file read into the editor's scene; `text`, when given, keeps the decoded text.
inline bool ReadToolScene(const char* tool, const std::string& path, Editor editor,
                          std::string* text = nullptr, PartialText partial = PartialText::Refused) {
    std::string own;
    std::string& sceneText = text ? *text : own;
    return ReadToolText(tool, path, sceneText) && ParseToolScene(tool, path, sceneText, editor, partial);
}
