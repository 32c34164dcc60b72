// The kinds of every registered table. A drawing reads only the kinds it draws, each from its own
// block of its table when first needed; the full registry (every kind, every fault) is read only
// when asked for, and once read answers every look-up.
#include <algorithm>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "diagram/render/arrangement.h"
#include "diagram/render/arrangement_notation.h"
#include "platform/text.h"

namespace {

// What a table file registered while the program started: rows, or a header and its function.
struct Registration {
    const char* table;
    const char* text;
    ArrangementCode draw;
};

std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

bool IsKnownCode(const std::string& code) {
    const std::vector<std::string>& known = DiagramKindCodes();
    return std::find(known.begin(), known.end(), code) != known.end();
}

// A table's text cut at its kind lines, as the reader takes them (trimmed, "kind" and the trimmed
// rest): the lines before the first kind (comments and the table's own lets) and one block per kind.
struct TableBlocks {
    std::vector<std::string_view> lines;
    size_t headerEnd = 0;  // lines [0, headerEnd) come before the first kind line
    std::vector<std::pair<std::string, size_t>> kinds;  // code, first line of its block
};

// text::Trim without copying: blanks and tabs off both ends.
std::string_view Trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

TableBlocks CutAtKindLines(std::string_view text) {
    TableBlocks cut;
    for (;;) {
        const size_t end = text.find('\n');
        cut.lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    for (size_t n = 0; n < cut.lines.size(); ++n) {
        const std::string_view line = Trimmed(cut.lines[n]);
        if (line == "kind" || line.starts_with("kind ")) cut.kinds.emplace_back(Trimmed(line.substr(4)), n);
    }
    cut.headerEnd = cut.kinds.empty() ? cut.lines.size() : cut.kinds.front().second;
    return cut;
}

// The table's text with every line outside its header and the given kind's block left empty, so
// that reading it reads that kind alone (a kind depends on nothing of another kind) and a fault is
// reported at the line where it stands.
std::string OneKindOf(const TableBlocks& cut, size_t kind) {
    const size_t begin = cut.kinds[kind].second;
    const size_t end = kind + 1 < cut.kinds.size() ? cut.kinds[kind + 1].second : cut.lines.size();
    std::string text;
    for (size_t n = 0; n < cut.lines.size(); ++n) {
        if (n > 0) text += '\n';
        if (n < cut.headerEnd || (n >= begin && n < end)) text += cut.lines[n];
    }
    return text;
}

// The kinds, each read from its own block when a drawing first needs it; the full registry reads
// every table whole.
class Tables {
  public:
    // The kind of the code as the full registry holds it: the first one read without a fault,
    // tables and kinds in order.
    const ArrangementKind* Find(const std::string& code) {
        if (auto found = byCode_.find(code); found != byCode_.end()) return found->second;
        const ArrangementKind* kind = nullptr;
        if (!code.empty() && IsKnownCode(code)) {
            if (cuts_.size() < Registrations().size()) cuts_.resize(Registrations().size());
            for (size_t i = 0; i < Registrations().size() && !kind; ++i) kind = FindIn(i, code);
        }
        byCode_[code] = kind;
        return kind;
    }

  private:
    const ArrangementKind* FindIn(size_t index, const std::string& code) {
        const Registration& reg = Registrations()[index];
        if (!cuts_[index]) cuts_[index] = std::make_unique<TableBlocks>(CutAtKindLines(reg.text));
        const TableBlocks& cut = *cuts_[index];
        for (size_t k = 0; k < cut.kinds.size(); ++k) {
            if (cut.kinds[k].first != code) continue;
            std::vector<std::string> errors;
            std::vector<std::unique_ptr<ArrangementKind>> read;
            if (reg.draw) {
                if (auto one = ParseArrangementCodeKind(reg.table, reg.text, reg.draw, errors))
                    read.push_back(std::move(one));
            } else {
                read = ParseArrangementRows(reg.table, OneKindOf(cut, k), errors);
            }
            for (auto& one : read) {
                if (one->code != code) continue;
                kept_.push_back(std::move(one));
                return kept_.back().get();
            }
        }
        return nullptr;
    }

    std::vector<std::unique_ptr<TableBlocks>> cuts_;
    std::vector<std::unique_ptr<ArrangementKind>> kept_;
    std::map<std::string, const ArrangementKind*> byCode_;
};

Tables& TheTables() {
    static Tables tables;
    return tables;
}

// Every table read: the kinds kept, in registration order, and every fault, a kind whose code is
// no kind code or that an earlier table registered included.
struct Registry {
    std::vector<std::unique_ptr<ArrangementKind>> kinds;
    std::map<std::string, const ArrangementKind*> byCode;
    std::vector<std::string> errors;
};

// Set once the full registry has been read; FindArrangement then answers from it.
const Registry* FullRegistry = nullptr;

const Registry& TheRegistry() {
    static const Registry registry = [] {
        Registry r;
        for (const Registration& reg : Registrations()) {
            std::vector<std::unique_ptr<ArrangementKind>> kinds;
            if (reg.draw) {
                if (auto kind = ParseArrangementCodeKind(reg.table, reg.text, reg.draw, r.errors))
                    kinds.push_back(std::move(kind));
            } else {
                kinds = ParseArrangementRows(reg.table, reg.text, r.errors);
            }
            for (auto& kind : kinds) {
                if (!IsKnownCode(kind->code)) {
                    r.errors.push_back(std::string(reg.table) + ": \"" + kind->code + "\" is no kind code");
                } else if (auto twice = r.byCode.find(kind->code); twice != r.byCode.end()) {
                    r.errors.push_back(std::string(reg.table) + ": kind \"" + kind->code +
                                       "\" is also registered by " + twice->second->table);
                } else {
                    r.byCode[kind->code] = kind.get();
                    r.kinds.push_back(std::move(kind));
                }
            }
        }
        return r;
    }();
    FullRegistry = &registry;
    return registry;
}

}  // namespace

ArrangementRows::ArrangementRows(const char* table, const char* rows) {
    Registrations().push_back({table, rows, nullptr});
}

ArrangementCodeKind::ArrangementCodeKind(const char* header, ArrangementCode draw) {
    Registrations().push_back({"code", header, draw});
}

const ArrangementKind* FindArrangement(const std::string& code) {
    if (FullRegistry) {
        auto found = FullRegistry->byCode.find(code);
        return found == FullRegistry->byCode.end() ? nullptr : found->second;
    }
    return TheTables().Find(code);
}

std::vector<const ArrangementKind*> AllArrangements() {
    std::vector<const ArrangementKind*> all;
    for (const auto& kind : TheRegistry().kinds) all.push_back(kind.get());
    return all;
}

const std::vector<std::string>& ArrangementTableErrors() {
    return TheRegistry().errors;
}

const std::vector<std::string>& DiagramKindCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> all;
        const char* const families[] = {
            "*-|",                         // source row, series, parallel
            "#〓≡\\/∴∵",                   // bridge and pair merge
            "@&!$~^",                      // shorted, dangling, slider
            "┾╆┿╁╉╀╂",                     // bridged three-terminal parts
            "αεγζβ☆△◇★▲◆",                 // single three-terminal groups
            "≮∪∝≌≯∩∞∽",                    // three-terminal groups with a shared end
            "θμνσιξτηλρκπου",              // pairs
            "абвгдеёжзийкл",               //
            "мнопрстуфхцчшщъыьэюя",        //
            "ㄅˋㄉㄞˊ",                    //
            "ˇㄢㄓㄦ˙ㄚㄆ",                //
            "ㄊㄍㄧㄕㄑㄐㄔㄘㄇㄗㄛㄣㄋ",  //
            "ㄨㄜㄠㄤㄈㄌㄏ",              //
            "ㄒㄖㄙㄩㄝㄡㄥφψ",            //
            "ω└┌┕┍┖┎",                     //
            "┗┏┘┐┙┑┛┓",                    //
            "┤├┥┝┞┧┨┡",                    //
            "┦┟┠┩┪┢",                      //
            "┫┣",                          //
            "┴┬┵┭┶┮┷┯┸┰",                  //
            "┹┱┺┲┻┳╄┼╅┽",                  //
        };
        for (const char* family : families)
            for (const std::string& c : text::Chars(family)) all.push_back(c);
        return all;
    }();
    return codes;
}
