// The kinds of every registered table. A drawing reads only the tables that declare the kinds it
// draws, each once, when it first needs them; the full registry (every kind, every fault) is read
// only when asked for.
#include <algorithm>
#include <map>
#include <memory>
#include <string_view>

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

// One registration as read: its kinds and the faults its text has.
struct ReadTable {
    std::vector<std::unique_ptr<ArrangementKind>> kinds;
    std::vector<std::string> errors;
};

bool IsKnownCode(const std::string& code) {
    const std::vector<std::string>& known = DiagramKindCodes();
    return std::find(known.begin(), known.end(), code) != known.end();
}

// The tables, each read on first use; a table's codes are found by its "kind" lines alone.
class Tables {
  public:
    const ReadTable& Read(size_t index) {
        if (read_.size() < Registrations().size()) read_.resize(Registrations().size());
        std::unique_ptr<ReadTable>& slot = read_[index];
        if (!slot) {
            slot = std::make_unique<ReadTable>();
            const Registration& reg = Registrations()[index];
            if (reg.draw) {
                if (auto kind = ParseArrangementCodeKind(reg.table, reg.text, reg.draw, slot->errors))
                    slot->kinds.push_back(std::move(kind));
            } else {
                slot->kinds = ParseArrangementRows(reg.table, reg.text, slot->errors);
            }
        }
        return *slot;
    }

    // True when the table's text has a kind line of the code, as the reader takes kind lines:
    // trimmed, "kind" and the trimmed rest.
    bool Declares(size_t index, const std::string& code) {
        if (declared_.size() < Registrations().size()) declared_.resize(Registrations().size());
        std::vector<std::string>& codes = declared_[index];
        if (codes.empty()) {
            std::string_view rest(Registrations()[index].text);
            while (!rest.empty()) {
                const size_t end = rest.find('\n');
                const std::string line = text::Trim(rest.substr(0, end));
                rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
                if (line == "kind" || line.rfind("kind ", 0) == 0)
                    codes.push_back(text::Trim(line.substr(4)));
            }
            codes.push_back({});  // read: an empty list is never looked at twice
        }
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }

    // The kind of the code as the full registry holds it: the first one read without a fault,
    // tables in registration order.
    const ArrangementKind* Find(const std::string& code) {
        if (auto found = byCode_.find(code); found != byCode_.end()) return found->second;
        const ArrangementKind* kind = nullptr;
        if (!code.empty() && IsKnownCode(code)) {
            for (size_t i = 0; i < Registrations().size() && !kind; ++i) {
                if (!Declares(i, code)) continue;
                for (const auto& k : Read(i).kinds)
                    if (k->code == code) {
                        kind = k.get();
                        break;
                    }
            }
        }
        byCode_[code] = kind;
        return kind;
    }

  private:
    std::vector<std::unique_ptr<ReadTable>> read_;
    std::vector<std::vector<std::string>> declared_;
    std::map<std::string, const ArrangementKind*> byCode_;
};

Tables& TheTables() {
    static Tables tables;
    return tables;
}

// Every table read: the kinds kept, in registration order, and every fault, a kind whose code is
// no kind code or that an earlier table registered included.
struct Registry {
    std::vector<const ArrangementKind*> kinds;
    std::vector<std::string> errors;
};

const Registry& TheRegistry() {
    static const Registry registry = [] {
        Registry r;
        std::map<std::string, const ArrangementKind*> byCode;
        for (size_t i = 0; i < Registrations().size(); ++i) {
            const Registration& reg = Registrations()[i];
            const ReadTable& read = TheTables().Read(i);
            r.errors.insert(r.errors.end(), read.errors.begin(), read.errors.end());
            for (const auto& kind : read.kinds) {
                if (!IsKnownCode(kind->code)) {
                    r.errors.push_back(std::string(reg.table) + ": \"" + kind->code + "\" is no kind code");
                } else if (auto twice = byCode.find(kind->code); twice != byCode.end()) {
                    r.errors.push_back(std::string(reg.table) + ": kind \"" + kind->code +
                                       "\" is also registered by " + twice->second->table);
                } else {
                    byCode[kind->code] = kind.get();
                    r.kinds.push_back(kind.get());
                }
            }
        }
        return r;
    }();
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
    return TheTables().Find(code);
}

std::vector<const ArrangementKind*> AllArrangements() {
    return TheRegistry().kinds;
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
