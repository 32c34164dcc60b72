#pragma once
// The scene text: the one text form of an editor's scene, shared by the undo snapshots and the
// experiment files. Every field survives a write and a read exactly (doubles bit for bit), list
// order included, and any user text is escaped so that it cannot break the record marks.
//
//   SCENE|1|<mode>‖            header: format name, format version, editor mode
//   ■component fields‖         then, in this order: components, wires (●), junctions (⊙,
//   ●wire fields‖              board and household), annotations (★), arrows (▲) and pen
//   ...                        drawings (§); fields are separated by "|", records by line breaks.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/editor.h"
#include "model/records.h"

enum class ParseStatus { Complete, Partial, Rejected };

struct ParseResult {
    ParseStatus status = ParseStatus::Rejected;
    int32_t recordsRead = 0;     // records appended
    int32_t firstBadRecord = 0;  // 1-based number of the first bad record, 0 when none
    std::string reason;          // for logs and tests; never shown to the user
};

// The largest scene text the reader accepts.
inline constexpr size_t MaxSceneTextBytes = 64u * 1024u * 1024u;

// The scene of an editor as text; pure.
std::string SerialiseScene(const Scene& scene, Editor mode);
// The scene of editor `mode` (1 lab, 2 board, 3 household) as text.
std::string SerialiseExperiment(Editor mode);

// Reads a scene text of editor `mode` and appends its records to `target`. Stops at the first
// record it cannot read and keeps what came before; never ends the program. Pure.
ParseResult ParseSceneText(std::string_view text, Editor mode, Scene& target);
// Reads into the editor's own scene (callers empty it first), then restores its derived state.
ParseResult ParseExperiment(std::string_view text, Editor mode);
// Kind serials, the lab's multimeter index and temperature-lamp flag, the board's source type and
// the wire serials, recomputed from the editor's lists.
void RestoreDerivedState(Editor mode);
