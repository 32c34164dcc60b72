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
#include "model/scene_limits.h"
#include "platform/hook.h"

enum class ParseStatus { Complete, Partial, Rejected };

struct ParseResult {
    ParseStatus status = ParseStatus::Rejected;
    int32_t recordsRead = 0;     // records appended
    int32_t firstBadRecord = 0;  // 1-based number of the first bad record, 0 when none
    std::string reason;          // for logs and tests; never shown to the user
    // Rejected because the file holds more than a scene may (scene_limits.h); the user is told
    // which limit. Nothing of it is kept, also not the records before the one that went beyond.
    SceneLimit limit = SceneLimit::None;
};

// Where a terminal's post stands, so that the reader can check that a junction naming it lies
// there: the glyph tables that place the board's and the household's terminals lie above the
// model, so whoever reads a file hands the reader theirs (BoardPostAt, HousePostAt). Each answers
// 1 and the grid node of the component's terminal with that suffix, 0 when its glyph has none.
// Unset (a program of the model alone), names are checked against the parts only.
struct PostPort {
    Hook<int(const Component&, const std::string&, Point&)> board, house;  // (component, suffix, node)
};

// The largest scene text the reader accepts.
inline constexpr size_t MaxSceneTextBytes = 64u * 1024u * 1024u;

// The scene of an editor as text; pure.
std::string SerialiseScene(const Scene& scene, Editor mode);
// The scene of editor `mode` (1 lab, 2 board, 3 household) as text.
std::string SerialiseExperiment(Editor mode);

// How far the reader believes a text. A file may come from anywhere: one beyond the scene limits
// (scene_limits.h) is refused whole, a junction that names a wire whose end lies elsewhere, or a
// terminal whose post stands elsewhere, is a bad record, and every dot follows the connections
// kept. The program's own texts (undo snapshots, a scene written and read back) hold what its
// editors made, and are read as they stand: only what refers to nothing is dropped.
enum class ReadCheck { Scene, File };

// Reads a scene text of editor `mode` and appends its records to `target`. Stops at the first
// record it cannot read and keeps what came before; refuses a file beyond the scene limits whole;
// never ends the program. Pure but for the post port, which a file's junctions are checked against.
ParseResult ParseSceneText(std::string_view text, Editor mode, Scene& target,
                           ReadCheck check = ReadCheck::Scene, const PostPort& posts = {});
// The first byte of `s` that does not begin a strictly valid UTF-8 character (overlong forms,
// surrogates and values above U+10FFFF are not), s.size() when there is none.
size_t FirstNonUtf8Byte(std::string_view s);

// Reads into the editor's own scene (callers empty it first), then restores its derived state.
ParseResult ParseExperiment(std::string_view text, Editor mode, ReadCheck check = ReadCheck::Scene,
                            const PostPort& posts = {});
// Kind serials, the lab's multimeter index and temperature-lamp flag, the board's source type and
// the wire serials, recomputed from the editor's lists.
void RestoreDerivedState(Editor mode);
