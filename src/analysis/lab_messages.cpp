#include "analysis/lab_messages.h"

#include <cmath>

#include "analysis/lab_terminals.h"
#include "model/lab_kinds.h"
#include "model/lab_states.h"
#include "platform/text.h"

namespace {

std::string KindWord(const Component& c) {
    const LabKind k = LabKindOf(c);
    return k == kKindOther ? c.kind : LabKindRowOf(k).word;
}

}  // namespace

std::string PromptName(const Component& c) {
    const std::string word = KindWord(c);
    if (c.label.empty()) return word;
    if (text::StartsWith(c.label, word)) return c.label;
    return word + c.label;
}

void ListLabPromptParts(const List<Component>& components, const std::vector<LabKind>& kinds,
                        const LabTerminalTable& table, LabPromptParts& parts) {
    parts.source = 0;
    parts.loads.clear();
    parts.multimeters.clear();
    parts.meters.clear();
    parts.shortedFor = 0;
    for (int i = 1; i < static_cast<int>(kinds.size()); ++i) {
        const LabKind k = kinds[static_cast<size_t>(i)];
        if (k == kKindSource && !parts.source) parts.source = i;
        const auto [t0, t1] = table.Ends(i);
        if ((k == kKindLamp || k == kKindTemperatureLamp || k == kKindBell || k == kKindMotor ||
             k == kKindFlask || k == kKindResistor) &&
            t0 >= 0 && t1 >= 0)
            parts.loads.push_back(i);
        if (k == kKindMultimeter) parts.multimeters.push_back(i);
        if (IsAmmeterKind(k) || IsVoltmeterKind(k) || k == kKindMultimeter) parts.meters.push_back(i);
    }
    // By the names and the wire ends, as the table: it stays while they do.
    parts.sourceWired = parts.source && IsTerminalWired(components[parts.source].name) ? 1 : 0;
}

void ComposeLabPrompt(const List<Component>& components, const std::vector<LabKind>& kinds,
                      const LabTerminalTable& table, const LabCircuit& circuit, const LabSolution& s,
                      const LabPromptFacts& facts, LabPromptParts& parts, std::string& prompt) {
    const double eps = kLabEpsilon;
    if (facts.failed) {
        prompt = "电路参数异常，程序无法分析此回路。";
        return;
    }

    const char* line1 = "";
    const int source = parts.source;
    bool flowing = false;
    if (facts.loopExcluded) {
        line1 = "两个理想电源直接并联构成回路，程序无法分析，请为电源设置内阻。";
    } else if (source) {
        const Component& src = components[source];
        if (!parts.sourceWired)
            line1 = "电源还没有接入回路。";
        else if (src.results.SourceShorted)
            line1 = "电源短路：电源两极之间被直接短接，中间没有用电器，电流过大，会损坏电源！";
        else if (std::abs(src.results.Current) <= eps)
            line1 = "电路没有形成闭合回路，电路中没有电流。";
        else {
            line1 = "电路畅通，电路中有电流。";
            flowing = true;
        }
    }
    const int sourceTerminal = source ? table.Terminal(source, 0) : -1;
    auto inSourceIsland = [&](int t) {
        return sourceTerminal >= 0 && t >= 0 &&
               s.island[static_cast<size_t>(t)] == s.island[static_cast<size_t>(sourceTerminal)];
    };
    const bool sourceLive = source && std::abs(components[source].results.Current) > eps;

    std::string line2;
    if (!facts.burnt.empty()) {
        line2 = PromptName(components[facts.burnt.front()]) + "两端电压超过额定电压的1.2倍，灯丝烧断了。";
    }
    if (line2.empty() && flowing) {
        // Which loads are short-circuited depends on the grouping alone.
        if (parts.shortedFor != s.grouping || s.grouping == 0) {
            parts.shortedLoads.clear();
            for (int i : parts.loads) {
                const auto [t0, t1] = table.Ends(i);
                if (s.super[static_cast<size_t>(t0)] == s.super[static_cast<size_t>(t1)])
                    parts.shortedLoads.push_back(i);
            }
            parts.shortedFor = s.grouping;
        }
        for (size_t j = 0; j < parts.shortedLoads.size() && line2.empty(); ++j) {
            const int i = parts.shortedLoads[j];
            const LabKind k = kinds[static_cast<size_t>(i)];
            const int t0 = table.Terminal(i, 0);
            if (!inSourceIsland(t0)) continue;
            const Component& c = components[i];
            const bool loadPart =
                circuit.elementOf[0][static_cast<size_t>(i)] >= 0 ||
                ((k == kKindLamp || k == kKindTemperatureLamp) && c.setting == kLampShorted) ||
                (k == kKindResistor && c.setting == kResistorShorted);
            if (loadPart) line2 = PromptName(c) + "被短接，没有电流通过。";
        }
    }
    if (line2.empty() && sourceLive) {
        for (size_t j = 0; j < parts.multimeters.size() && line2.empty(); ++j) {
            const int i = parts.multimeters[j];
            if (MultimeterRangeInfo(components[i].setting).function != 1) continue;
            if (inSourceIsland(table.Terminal(i, 0)) || inSourceIsland(table.Terminal(i, 1)))
                line2 = "多用表欧姆档不能测量带电的电路，请先断开电源再测电阻。";
        }
    }
    if (line2.empty()) {
        // The first meter whose needle is reversed, else the first one over its range, in one
        // pass over the parts.
        int reversed = 0, over = 0;
        for (size_t j = 0; j < parts.meters.size() && !reversed; ++j) {
            const int i = parts.meters[j];
            const Component& c = components[i];
            if (!c.results.Reversed && (over || !c.results.OverRange)) continue;
            const bool multimeter = kinds[static_cast<size_t>(i)] == kKindMultimeter;
            if (multimeter && MultimeterRangeInfo(c.setting).function < 2) continue;
            if (c.results.Reversed)
                reversed = i;
            else if (!over)
                over = i;
        }
        if (reversed) {
            const Component& c = components[reversed];
            line2 = kinds[static_cast<size_t>(reversed)] == kKindMultimeter
                        ? std::string("多用表的红、黑表笔接反了，指针反向偏转。")
                        : PromptName(c) + "的正负接线柱接反了，指针反向偏转。";
        } else if (over) {
            const Component& c = components[over];
            line2 = kinds[static_cast<size_t>(over)] == kKindMultimeter
                        ? std::string("多用表超过所选档位的量程，应换用更大的量程。")
                        : PromptName(c) + "超过量程，指针偏转超出刻度。";
        }
    }

    prompt = line1;
    if (*line1 && !line2.empty()) prompt += "\r\n";
    prompt += line2;
}
