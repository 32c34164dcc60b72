#include "house/analysis/house_probe_report.h"

#include <string_view>

#include "house/analysis/flat_keys.h"
#include "house/analysis/house_analysis.h"
#include "model/house_kinds.h"
#include "model/house_states.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/text.h"

namespace {

class JsonLine {
  public:
    JsonLine& Text(const char* key, const std::string& v) { return Raw(key, text::JsonText(v)); }
    JsonLine& Int(const char* key, long long v) { return Raw(key, std::to_string(v)); }
    JsonLine& Real(const char* key, double v) { return Raw(key, text::JsonNumber(v)); }
    JsonLine& Bool(const char* key, bool v) { return Raw(key, v ? "true" : "false"); }
    JsonLine& Texts(const char* key, const TextList& v) {
        std::string s = "[";
        for (const std::string& t : v) s += (s.size() > 1 ? "," : "") + text::JsonText(t);
        return Raw(key, s + "]");
    }
    JsonLine& Ints(const char* key, const IntList& v) {
        std::string s = "[";
        for (int32_t n : v) s += (s.size() > 1 ? "," : "") + std::to_string(n);
        return Raw(key, s + "]");
    }
    std::string Done() const { return body_ + "}\n"; }

  private:
    JsonLine& Raw(const char* key, const std::string& v) {
        body_ += (body_.size() > 1 ? "," : "") + text::JsonText(key) + ":" + v;
        return *this;
    }
    std::string body_ = "{";
};

const char* LampWord(int32_t glyph) {
    switch (glyph) {
        case kHouseLampLit:
        case kHouseLampLitUpright:
            return "lit";
        case kHouseLampDim:
        case kHouseLampDimUpright:
            return "dim";
        default:
            return "off";
    }
}

bool WasClosedNowOpen(const List<Component>& before, int k) {
    if (!before.IsValidIndex(k)) return false;
    return IsClosedBreaker(before.At(k)) && !IsClosedBreaker(HouseScene.components.At(k));
}

}  // namespace

std::string DescribeHouseRun(const List<Component>& before) {
    std::string out;
    // The live terminals found by name, not by walking the live set for every terminal of every item.
    FlatKeys<std::string_view> live(static_cast<size_t>(HouseLiveSet.terminals.Count()));
    for (const std::string& t : HouseLiveSet.terminals) live.Key(t);
    for (int k = 1; k <= HouseScene.components.Count(); ++k) {
        const Component& item = HouseScene.components.At(k);
        JsonLine line;
        line.Text("name", item.name)
            .Text("kind", item.kind)
            .Int("glyph", item.glyph)
            .Int("state", item.setting);
        switch (HouseKindOf(item.kind)) {
            case HouseKind::Lamp:
                line.Text("lamp", LampWord(item.glyph));
                break;
            case HouseKind::AirBreaker:
                line.Bool("closed", IsClosedBreaker(item)).Bool("tripped", WasClosedNowOpen(before, k));
                break;
            case HouseKind::ResidualCurrentDevice:
                line.Bool("closed", IsClosedBreaker(item))
                    .Bool("tripped", WasClosedNowOpen(before, k))
                    .Bool("armed", item.hideValues != 0);
                break;
            case HouseKind::Meter:
                line.Real("meterLoad", item.extra);
                break;
            case HouseKind::MainsTwoWire:
            case HouseKind::MainsThreeWire:
            case HouseKind::Earth:
            case HouseKind::Switch:
            case HouseKind::DoubleThrow:
            case HouseKind::TwoPinSocket:
            case HouseKind::ThreePinSocket:
            case HouseKind::Other:
                break;
        }
        TextList liveTerminals;
        for (const std::string& suffix : HouseTerminalSuffixes(item.kind))
            if (live.Find(item.name + suffix) >= 0) liveTerminals.Append(item.name + suffix);
        out += line.Texts("live", liveTerminals).Done();
    }
    out += JsonLine()
               .Text("message", HouseMessage)
               .Bool("short", HouseShortCircuit != 0)
               .Bool("irregular", HouseIrregular != 0)
               .Ints("liveWires", HouseLiveSet.wires)
               .Done();
    return out;
}

bool ProbeHouseScene(std::string_view sceneText, std::string& out, std::string& error) {
    out.clear();
    HouseScene = Scene{};
    const ParseResult r = ParseExperiment(sceneText, Editor::House);
    if (r.status != ParseStatus::Complete) {
        error =
            "not a household scene text (record " + std::to_string(r.firstBadRecord) + ": " + r.reason + ")";
        return false;
    }
    const List<Component> before = HouseScene.components;
    AnalyseHousehold();
    out = DescribeHouseRun(before);
    return true;
}
