#include <string>

#include "analysis/text_lists.h"
#include "house/analysis/house_analysis.h"
#include "house/analysis/mains_trace.h"
#include "model/house_kinds.h"
#include "model/scene.h"

void BuildHouseLiveSet(const HouseNetList& nets, HouseNet& live) {
    HouseNetList work = nets;
    for (const Component& c : HouseScene.components)
        if (IsClosedBreaker(c)) {
            work.Append(HouseNet{{}, {c.name + "入∧", c.name + "出∧"}});
            work.Append(HouseNet{{}, {c.name + "入∨", c.name + "出∨"}});
        }
    MergeHouseNets(work, work);

    // A lamp that touches no neutral net passes the live potential from one pole to the other.
    const int merged = work.Count();
    const NetNames names(work, merged);
    for (const Component& c : HouseScene.components) {
        if (HouseKindOf(c.kind) != HouseKind::Lamp) continue;
        bool onNeutral = false;
        for (const std::string& end : {c.name + "∧", c.name + "∨"})
            for (int32_t j : names.Holding(end)) onNeutral = onNeutral || names.Neutral(j);
        if (!onNeutral) work.Append(HouseNet{{}, {c.name + "∧", c.name + "∨"}});
    }
    MergeHouseNets(work, work);

    for (const HouseNet& net : work)
        if (TextListContains(net.terminals, kHouseLive)) {
            live = net;
            break;
        }
    if (!live.terminals.IsEmpty()) return;
    for (const Component& c : HouseScene.components)
        if (c.name == "电源1") {
            live.terminals.Append(kHouseLive);
            return;
        }
}
