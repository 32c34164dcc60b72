/*
 * Lets tests write node lists as nested braces and compare them as one line of text. The PrintTo
 * overloads make GoogleTest show nodes and records readably when a comparison fails.
 */
#pragma once
// Small builders and printers shared by the node and reduction tests.
#include <initializer_list>
#include <ostream>
#include <string>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"

inline NodeList Nodes(std::initializer_list<TextList> lists) {
    NodeList nodes;
    for (const TextList& list : lists) nodes.Append(Node{list});
    return nodes;
}

// Empty nodes stay visible: a node with A∧ followed by an empty one gives "[{A∧}, {}]".
inline std::string Describe(const NodeList& nodes) {
    std::string out = "[";
    for (int i = 1; i <= nodes.Count(); ++i) {
        out += i > 1 ? ", {" : "{";
        for (int k = 1; k <= nodes[i].terminals.Count(); ++k)
            out += (k > 1 ? ", " : "") + nodes[i].terminals[k];
        out += "}";
    }
    return out + "]";
}

// GoogleTest finds this overload through the argument's type, so it must stay in the namespace of
// Node.
inline void PrintTo(const Node& node, std::ostream* os) {
    *os << Describe(NodeList{node});
}

// The sides are not printed, so records that differ only there look alike in a failure message.
inline void PrintTo(const PseudoComponent& r, std::ostream* os) {
    *os << r.name << " \"" << r.kindCode << "\" [";
    for (int k = 1; k <= r.members.Count(); ++k) *os << (k > 1 ? ", " : "") << r.members[k];
    *os << "] value " << r.value << " " << r.width << " x " << r.height;
}

// A record as the passes make it: one empty side.
inline PseudoComponent Record(const std::string& name, const std::string& kind, const TextList& members,
                              double value, double width, double height) {
    return PseudoComponent{name, kind, members, TextList{""}, value, width, height};
}
