#pragma once
// Where the four terminals of a four-terminal household item ("电能表", "空气开关",
// "漏保开关") lie among the nodes of a node list, and the breaker short test built on it.
// A pole runs from "入∧" to "出∧" (A) and from "入∨" to "出∨" (B).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/nodes.h"
#include "house/analysis/flat_keys.h"
#include "house/analysis/house_nets.h"

struct FourTerminalConnections {
    // Node numbers (1-based) and node sizes, in the order 入∧, 出∧, 入∨, 出∨. The caller presets
    // the node numbers to 0; they are written only for a terminal that some node holds.
    int32_t InANode = 0, InASize = 0, OutANode = 0, OutASize = 0;
    int32_t InBNode = 0, InBSize = 0, OutBNode = 0, OutBSize = 0;
    // Whether the terminal's node holds the mains' live, neutral or earth terminal, in the order
    // 入∧, 入∨, 出∧, 出∨. Set only from a node that holds more than the terminal itself.
    int32_t InALive = 0, InBLive = 0, OutALive = 0, OutBLive = 0;
    int32_t InANeutral = 0, InBNeutral = 0, OutANeutral = 0, OutBNeutral = 0;
    int32_t InAEarth = 0, InBEarth = 0, OutAEarth = 0, OutBEarth = 0;
    // Pairs of the item's terminals that share a node.
    int32_t InAWithOutA = 0, InAWithOutB = 0, InBWithOutA = 0, InBWithOutB = 0;
    int32_t InAWithInB = 0, OutAWithOutB = 0;
};

// Fills every value but the node numbers anew; `item` is a 1-based index into HouseScene.components
// of which only the name is read. With `skipEarth` non-zero the earth values stay 0.
void ClassifyFourTerminals(const NodeList& nodes, int item, int skipEarth, FourTerminalConnections& out);

// 1 when the classified terminals of a breaker (its earth values unread) show a way from the live
// to the neutral node through its own contacts that closing it would open.
int ClosingJoinsLiveToNeutral(FourTerminalConnections c);

// 1 when closing the breaker `item` would join the live to the neutral node through its own
// contacts, with every other closed breaker conducting. Reads `nets` and changes nothing.
int TestBreakerShort(const HouseNetList& nets, int item);

// The same question for many breakers of one household: the nets are grouped once, each breaker's
// test then costs about the number of closed breakers. Holds what it needs of the closed breakers
// as they stand when it is made, and reads the nets' names where they stand: `nets` must outlive it
// unchanged.
class HouseItems;

class BreakerShortTest {
  public:
    explicit BreakerShortTest(const HouseNetList& nets);
    BreakerShortTest(const HouseNetList& nets, const HouseItems& items);
    int Test(int item) const;

  private:
    // Nets joined by a shared name or wire number: how many nets, how many distinct names (and the
    // names of its only net, repeats counted), whether the mains' live or neutral is among them.
    struct Group {
        int nets = 0, names = 0, rawNames = 0;
        bool live = false, neutral = false;
    };
    int GroupOf(const std::string& name) const;  // -1 for a name no net holds

    std::vector<Group> groups_;
    FlatKeys<std::string_view> names_;  // every name the nets hold
    std::vector<int> groupOfName_;      // by name
    // The closed breakers in list order (1-based item indices) and the groups of their poles'
    // names, [入∧, 出∧, 入∨, 出∨], found once rather than once for every breaker tested.
    struct Closed {
        int item;
        std::array<int, 4> groups;
    };
    std::vector<Closed> closed_;
    // A test's buffers: the joined groups and poles, each group's place among them (-1 none; all -1
    // between tests) and the groups placed.
    struct Joined {
        int parent;
        int nets, names, rawNames;
        bool live, neutral;
    };
    mutable std::vector<Joined> joined_;
    mutable std::vector<int> placeOfGroup_, placed_;
};

// One node per net, holding a copy of its terminal names in order.
NodeList NodesOfNets(const HouseNetList& nets);
