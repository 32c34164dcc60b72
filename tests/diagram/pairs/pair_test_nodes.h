#pragma once
// Node lists written as nested lists of entries, and shown back as text in messages.
#include <initializer_list>
#include <string>

#include "analysis/nodes.h"
#include "platform/text.h"

inline NodeList NodesOf(std::initializer_list<std::initializer_list<std::string>> nodes) {
    NodeList out;
    for (const auto& entries : nodes) {
        Node node;
        for (const std::string& e : entries) node.terminals.Append(e);
        out.Append(std::move(node));
    }
    return out;
}

inline std::string NodesText(const NodeList& nodes) {
    std::string out;
    for (const Node& node : nodes) out += "[" + text::Join(node.terminals, ", ") + "] ";
    return out;
}
