#include "wiring_scene.h"

#include "analysis/terminal_names.h"
#include "platform/text.h"

namespace {

// The lab post a pole name of the pair tests stands for.
std::string Post(const std::string& entry) {
    const std::string owner = ComponentOfTerminal(entry), pole = PoleSuffix(entry);
    if (text::StartsWith(owner, "变阻器")) {
        if (pole == "○") return owner + "左∧";
        if (pole == "◎") return owner + "右∧";
        if (pole == "●") return owner + "右∨";
    } else if (text::StartsWith(owner, "双掷")) {
        if (pole == "○") return owner + "左∧";
        if (pole == "◎") return owner + "左∨";
        if (pole == "●") return owner + "右∨";
    }
    return entry;
}

std::string KindOf(const std::string& owner) {
    for (const char* kind : {"变阻器", "双掷", "电阻", "电灯", "开关"})
        if (text::StartsWith(owner, kind)) return kind;
    return {};
}

}  // namespace

SceneBuilder SceneOfNodes(const NodeList& nodes, bool upFirst) {
    SceneBuilder scene(1);
    scene.Part("电源", "电源1");
    TextList parts;
    const std::string first = upFirst ? "电源1∧" : "电源1∨", second = upFirst ? "电源1∨" : "电源1∧";
    int outerNodes = 0;
    for (const Node& node : nodes) {
        TextList posts;
        bool outer = false;
        for (const std::string& entry : node.terminals) {
            const std::string owner = ComponentOfTerminal(entry);
            if (owner == "拟电源1") {
                posts.Append("电源1" + PoleSuffix(entry));
                continue;
            }
            if (text::StartsWith(owner, "外")) {
                outer = true;
                continue;
            }
            if (!parts.Contains(owner)) {
                parts.Append(owner);
                scene.Part(KindOf(owner), owner);
            }
            posts.Append(Post(entry));
        }
        if (outer) {
            ++outerNodes;
            if (outerNodes <= 2) {
                posts.Append(outerNodes == 1 ? first : second);
            } else {
                const std::string lamp = "电灯" + std::to_string(90 + outerNodes);
                scene.Part("电灯", lamp);
                posts.Append(lamp + "∧");
                scene.Wire(lamp + "∨", second);
            }
        }
        for (int i = 2; i <= posts.Count(); ++i) scene.Wire(posts[i - 1], posts[i]);
    }
    return scene;
}
