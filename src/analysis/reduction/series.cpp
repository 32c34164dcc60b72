// Series runs: elements chained through nodes of exactly two entries become one "-" record.
#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "analysis/text_lists.h"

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

bool RunHolds(const List<RunElement>& run, const std::string& owner) {
    for (const RunElement& element : run)
        if (element.owner == owner) return true;
    return false;
}

// The next element beyond `outer` (a terminal of the run's end element), or false when the
// run stops there: an open end, a node that is no joint, a joint already used, or a ring
// closing on the run itself (that node then stays as the outer node of both ends).
bool NextElement(const NodeList& nodes, const std::string& outer, const List<RunElement>& run,
                 const IntList& usedJoints, ReductionMode mode, const ReductionOptions& options, int& joint,
                 std::string& inner) {
    joint = FindNodeHolding(nodes, outer);
    if (joint == 0 || IntListContains(usedJoints, joint) || !IsJoint(nodes[joint], mode, options))
        return false;
    const TextList& pair = nodes[joint].terminals;
    inner = pair[1] == outer ? pair[2] : pair[1];
    return !RunHolds(run, ComponentOfTerminal(inner));
}

int FirstJoint(const NodeList& nodes, ReductionMode mode, const ReductionOptions& options) {
    for (int i = 1; i <= nodes.Count(); ++i)
        if (IsJoint(nodes[i], mode, options)) return i;
    return 0;
}

PseudoComponent SeriesRecord(const List<RunElement>& run, ReductionMode mode,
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
        record.height = ElementHeight(run[1].owner, table);
        for (int i = 1; i <= run.Count(); ++i) {
            record.width += ElementWidth(run[i].owner, table);
            if (i > 1) record.height = MaxOfTwo(record.height, ElementHeight(run[i].owner, table));
        }
    }
    return record;
}

}  // namespace

int ReduceSeries(NodeList& nodes, ReductionMode mode, PseudoComponentTable& table, int32_t& counter,
                 const ReductionOptions& options) {
    if (!IsReductionModeBuilt(mode)) return 0;
    int result = 0;
    for (int first = FirstJoint(nodes, mode, options); first != 0; first = FirstJoint(nodes, mode, options)) {
        const std::string e1 = nodes[first].terminals[1];
        const std::string e2 = nodes[first].terminals[2];
        List<RunElement> run;
        run.Append({ComponentOfTerminal(e1), OppositeTerminal(e1), e1});
        run.Append({ComponentOfTerminal(e2), e2, OppositeTerminal(e2)});
        IntList usedJoints{first};

        int joint = 0;
        std::string inner;
        while (NextElement(nodes, run[1].left, run, usedJoints, mode, options, joint, inner)) {
            run.InsertAt(1, {ComponentOfTerminal(inner), OppositeTerminal(inner), inner});
            usedJoints.Append(joint);
        }
        while (NextElement(nodes, run.Last().right, run, usedJoints, mode, options, joint, inner)) {
            run.Append({ComponentOfTerminal(inner), inner, OppositeTerminal(inner)});
            usedJoints.Append(joint);
        }

        const std::string name =
            AppendPseudoComponent(table, counter, SeriesRecord(run, mode, table, options));
        for (int i = nodes.Count(); i >= 1; --i)
            if (IntListContains(usedJoints, i)) nodes.RemoveAt(i);
        RewriteAllNodes(nodes, {{run[1].left, name + kPoleUp}, {run.Last().right, name + kPoleDown}});
        result = 1;
    }
    return result;
}
