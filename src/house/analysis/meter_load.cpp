#include "house/analysis/meter_load.h"

#include <cmath>
#include <limits>
#include <string>

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "house/analysis/four_terminals.h"
#include "house/analysis/house_analysis.h"
#include "house/analysis/house_items.h"
#include "house/analysis/house_text_lists.h"
#include "house/analysis/item_reduction.h"
#include "house/analysis/mains_trace.h"
#include "house/analysis/pruning.h"
#include "model/house_kinds.h"
#include "model/house_states.h"
#include "model/scene.h"
#include "platform/text.h"

namespace {

constexpr ReductionMode kMeterMode = 7;

// How the meter's supply is valued: normal, or with its neutral input on earth.
struct SupplyRule {
    double lampOhms;             // a lamp's fixed value
    double pseudoExtraOhms;      // added to a pseudo-component's value
    int32_t inNeutralOnOutLive;  // the figure when "入∨" shares its node with "出∧"
};
constexpr SupplyRule kNormalSupply{10.0, 0.0, 0};
constexpr SupplyRule kEarthReturn{12.0, 2.0, 20};

bool IsUnlitLamp(const HouseItems& items, int item) {
    const int32_t glyph = HouseScene.components.At(item).glyph;
    return items.Kind(item) == HouseKind::Lamp && (glyph == kHouseLampOff || glyph == kHouseLampOffUpright);
}

int32_t ValueSupply(const NodeList& nodes, int item, const FourTerminalConnections& c,
                    const PseudoComponentTable& table, const SupplyRule& rule) {
    if (c.InAWithOutA) return 0;
    if (c.InAWithInB) return 0;
    if (c.InBWithOutA) return rule.inNeutralOnOutLive;
    TextList a, b;
    const int link = ClassifyNodeLink(nodes, item, c.OutANode, a, c.InBNode, b);
    if (link != 1 || c.OutASize != 2) return 0;
    const std::string& entry = a.At(1);
    double ohms = 0.0;
    if (HouseKindOfName(entry) == HouseKind::Lamp) {
        ohms = rule.lampOhms;
    } else if (text::StartsWith(entry, kPseudoComponentPrefix)) {
        const int n = PseudoComponentNumber(ComponentOfTerminal(entry));
        if (!table.IsValidIndex(n)) return 0;
        ohms = table.At(n).value + rule.pseudoExtraOhms;
    }
    return MeterFigure(ohms);
}

}  // namespace

int32_t MeterFigure(double ohms) {
    const double figure = ohms * 10.0;
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    if (!std::isfinite(figure) || figure > static_cast<double>(kLargest)) return kLargest;
    // No merge gives a negative value; the bound only keeps the conversion defined.
    if (figure < static_cast<double>(std::numeric_limits<int32_t>::min())) return 0;
    return static_cast<int32_t>(figure);
}

int32_t ComputeMeterLoad(const HouseNetList& nets, int item) {
    const std::string meter = HouseScene.components.At(item).name;
    NodeList nodes = DistinctNodesOfNets(nets);
    PseudoComponentTable table;
    int32_t counter = 0;
    ReduceAroundItem(nodes, kMeterMode, meter, table, counter);

    FourTerminalConnections c;
    ClassifyFourTerminals(nodes, item, 0, c);
    if (c.InASize < 2 || c.OutASize < 2 || c.InBSize < 3) return 0;
    if (c.InALive && c.InBNeutral) return ValueSupply(nodes, item, c, table, kNormalSupply);
    if (c.InALive && c.InBEarth) return ValueSupply(nodes, item, c, table, kEarthReturn);
    return 0;
}

void AnalyseHouseMeter(const HouseNetList& nets, int item) {
    AnalyseHouseMeter(nets, item, HouseItems());
}

void AnalyseHouseMeter(const HouseNetList& nets, int item, const HouseItems& items) {
    const std::string meter = HouseScene.components.At(item).name;
    HouseNetList work = nets;
    for (HouseNet& net : work) {
        ReplaceTextListEntries(net.terminals, "接地", kHouseEarth);
        ReplaceTextListEntries(net.terminals, meter + "出∨", meter + "入∨");
    }
    for (int k = 1; k <= items.Count(); ++k) {
        const std::string& name = HouseScene.components.At(k).name;
        if (k == item) continue;
        if (items.IsClosedBreaker(k) || items.Kind(k) == HouseKind::Meter) {
            AppendPassThroughNets(work, name);
        } else if (IsUnlitLamp(items, k)) {
            work.Append(HouseNet{{}, {name + "∧", name + "∨"}});
        }
    }
    MergeHouseNets(std::move(work), work);
    const int count = work.Count();
    // Everything but the meter, the mains, earth items and lit lamps leaves the nets.
    IntList dropped;
    for (int k = 1; k <= items.Count(); ++k) {
        if (k == item) continue;
        switch (items.Kind(k)) {
            case HouseKind::Meter:
            case HouseKind::AirBreaker:
            case HouseKind::ResidualCurrentDevice:
            case HouseKind::Switch:
            case HouseKind::DoubleThrow:
            case HouseKind::TwoPinSocket:
            case HouseKind::ThreePinSocket:
                dropped.Append(k);
                break;
            case HouseKind::Lamp:
                if (IsUnlitLamp(items, k)) dropped.Append(k);
                break;
            case HouseKind::MainsTwoWire:
            case HouseKind::MainsThreeWire:
            case HouseKind::Earth:
            case HouseKind::Other:
                break;
        }
    }
    DropItemsTerminals(dropped, work, count, items);
    HouseNetList load;
    for (int j = 1; j <= count; ++j)
        if (!work.At(j).terminals.IsEmpty()) load.Append(std::move(work.At(j)));
    HouseScene.components.At(item).MeterLoad() = static_cast<double>(ComputeMeterLoad(load, item));
}
