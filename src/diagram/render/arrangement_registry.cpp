// The kinds of every registered table, read on first use.
#include <algorithm>
#include <map>
#include <memory>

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

struct Registry {
    std::vector<std::unique_ptr<ArrangementKind>> kinds;
    std::map<std::string, const ArrangementKind*> byCode;
    std::vector<std::string> errors;
};

const Registry& TheRegistry() {
    static const Registry registry = [] {
        Registry r;
        const std::vector<std::string>& known = DiagramKindCodes();
        for (const Registration& reg : Registrations()) {
            std::vector<std::unique_ptr<ArrangementKind>> kinds;
            if (reg.draw) {
                if (auto kind = ParseArrangementCodeKind(reg.table, reg.text, reg.draw, r.errors))
                    kinds.push_back(std::move(kind));
            } else {
                kinds = ParseArrangementRows(reg.table, reg.text, r.errors);
            }
            for (auto& kind : kinds) {
                if (std::find(known.begin(), known.end(), kind->code) == known.end()) {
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
    const Registry& r = TheRegistry();
    auto found = r.byCode.find(code);
    return found == r.byCode.end() ? nullptr : found->second;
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
