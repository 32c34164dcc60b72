// Series runs: elements chained through nodes of exactly two entries become one "-" record.
#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"

namespace {

struct RunElement {
    std::string owner;
    std::string left;   // terminal facing the record's "∧" end
    std::string right;  // terminal facing its "∨" end
};

bool IsJoint(const Node& node, ReductionMode mode, const ReductionOptions& options) {
    if (node.terminals.Count() != 2) return false;
    const std::string& a = node.terminals[1];
    const std::string& b = node.terminals[2];
    return IsMergeableTerminal(a, mode, options) && IsMergeableTerminal(b, mode, options) &&
           ComponentOfTerminal(a) != ComponentOfTerminal(b);
}

PseudoComponent SeriesRecord(const std::deque<RunElement>& run, ReductionMode mode,
                             const PseudoComponentTable& table, const ReductionOptions& options) {
    PseudoComponent record;
    record.kindCode = kSeriesKind;
    record.sides.Append("");
    for (const RunElement& element : run) record.members.Append(element.left);
    if (mode == 7) {
        for (const std::string& member : record.members) {
            const double value = MemberValue(member, table, options.components);
            if (value > 1e-7) record.value += value;
        }
    }
    if (mode == 4) {
        record.height = ElementHeight(run.front().owner, table);
        for (size_t i = 0; i < run.size(); ++i) {
            record.width += ElementWidth(run[i].owner, table);
            if (i > 0) record.height = MaxOfTwo(record.height, ElementHeight(run[i].owner, table));
        }
    }
    return record;
}

// The nodes of one sweep, read by terminal: a run is followed from node to node by the terminals
// at its ends, and the first joint is wanted again after every run, so both are kept up to date as
// the sweep takes joints out and renames the ends of a run; the list is compacted at the end. A
// node keeps its place (its number) until then, so the first node holding a terminal, and the
// first joint, are those of the list the sweep would have left at that point.
class SeriesSweep {
  public:
    SeriesSweep(NodeList& nodes, ReductionMode mode, const ReductionOptions& options)
        : nodes_(nodes), mode_(mode), options_(options), gone_(static_cast<size_t>(nodes.Count()) + 1, 0) {
        for (int i = 1; i <= nodes_.Count(); ++i)
            if (IsJoint(nodes_[i], mode_, options_)) joints_.insert(i);
        // Without a joint the sweep ends at once and reads no terminal.
        if (joints_.empty()) return;
        for (int i = 1; i <= nodes_.Count(); ++i)
            for (const std::string& entry : nodes_[i].terminals) Hold(entry, i);
    }

    int FirstJoint() const { return joints_.empty() ? 0 : *joints_.begin(); }
    bool IsJointNode(int i) const { return joints_.contains(i); }

    // The first node holding the terminal, 0 when none does.
    int FirstHolding(const std::string& terminal) const {
        const auto at = holders_.find(terminal);
        return at == holders_.end() || at->second.empty() ? 0 : at->second.front();
    }

    const Node& operator[](int i) const { return nodes_[i]; }

    void Remove(int i) {
        for (const std::string& entry : nodes_[i].terminals) Release(entry, i);
        joints_.erase(i);
        gone_[static_cast<size_t>(i)] = 1;
    }

    // Every node holding one of the finds is rewritten; no other node holds them.
    void Rewrite(const List<TerminalRewrite>& pairs) {
        std::vector<int> touched;
        for (const TerminalRewrite& pair : pairs)
            if (const auto at = holders_.find(pair.find); at != holders_.end())
                touched.insert(touched.end(), at->second.begin(), at->second.end());
        std::sort(touched.begin(), touched.end());
        touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
        for (int i : touched) {
            for (const std::string& entry : nodes_[i].terminals) Release(entry, i);
            RewriteNodeTerminals(nodes_[i], pairs);
            for (const std::string& entry : nodes_[i].terminals) Hold(entry, i);
            if (IsJoint(nodes_[i], mode_, options_))
                joints_.insert(i);
            else
                joints_.erase(i);
        }
    }

    // The list without the removed nodes.
    void Finish() {
        NodeList kept;
        for (int i = 1; i <= nodes_.Count(); ++i)
            if (!gone_[static_cast<size_t>(i)]) kept.Append(std::move(nodes_[i]));
        nodes_ = std::move(kept);
    }

  private:
    void Hold(const std::string& entry, int i) {
        std::vector<int>& at = holders_[entry];
        const auto place = std::lower_bound(at.begin(), at.end(), i);
        if (place == at.end() || *place != i) at.insert(place, i);
    }
    void Release(const std::string& entry, int i) {
        const auto found = holders_.find(entry);
        if (found == holders_.end()) return;
        std::vector<int>& at = found->second;
        const auto place = std::lower_bound(at.begin(), at.end(), i);
        if (place != at.end() && *place == i) at.erase(place);
    }

    NodeList& nodes_;
    ReductionMode mode_;
    const ReductionOptions& options_;
    std::vector<char> gone_;
    std::unordered_map<std::string, std::vector<int>> holders_;  // ascending node numbers
    std::set<int> joints_;
};

// The run grows while the node beyond its end element's outer terminal is a joint not used yet
// and leads to an element not in the run yet (a ring closing on the run stops it, and that node
// then stays as the outer node of both ends).
bool NextElement(const SeriesSweep& sweep, const std::string& outer,
                 const std::unordered_set<std::string>& owners, const std::unordered_set<int>& usedJoints,
                 int& joint, std::string& inner) {
    joint = sweep.FirstHolding(outer);
    if (joint == 0 || usedJoints.contains(joint) || !sweep.IsJointNode(joint)) return false;
    const TextList& pair = sweep[joint].terminals;
    inner = pair[1] == outer ? pair[2] : pair[1];
    return !owners.contains(ComponentOfTerminal(inner));
}

}  // namespace

int ReduceSeries(NodeList& nodes, ReductionMode mode, PseudoComponentTable& table, int32_t& counter,
                 const ReductionOptions& options) {
    if (!IsReductionModeBuilt(mode)) return 0;
    int result = 0;
    SeriesSweep sweep(nodes, mode, options);
    for (int first = sweep.FirstJoint(); first != 0; first = sweep.FirstJoint()) {
        const std::string e1 = sweep[first].terminals[1];
        const std::string e2 = sweep[first].terminals[2];
        std::deque<RunElement> run;
        run.push_back({ComponentOfTerminal(e1), OppositeTerminal(e1), e1});
        run.push_back({ComponentOfTerminal(e2), e2, OppositeTerminal(e2)});
        std::unordered_set<std::string> owners{run.front().owner, run.back().owner};
        std::unordered_set<int> usedJoints{first};

        int joint = 0;
        std::string inner;
        while (NextElement(sweep, run.front().left, owners, usedJoints, joint, inner)) {
            run.push_front({ComponentOfTerminal(inner), OppositeTerminal(inner), inner});
            owners.insert(run.front().owner);
            usedJoints.insert(joint);
        }
        while (NextElement(sweep, run.back().right, owners, usedJoints, joint, inner)) {
            run.push_back({ComponentOfTerminal(inner), inner, OppositeTerminal(inner)});
            owners.insert(run.back().owner);
            usedJoints.insert(joint);
        }

        const std::string name =
            AppendPseudoComponent(table, counter, SeriesRecord(run, mode, table, options));
        for (int j : usedJoints) sweep.Remove(j);
        sweep.Rewrite({{run.front().left, name + kPoleUp}, {run.back().right, name + kPoleDown}});
        result = 1;
    }
    sweep.Finish();
    return result;
}
