// The breaker short test and the classification of a four-terminal item's terminals.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "house/analysis/four_terminals.h"
#include "house_fixture.h"

namespace {

// The first member, the wires, stays empty: these nets join by terminal names alone.
HouseNet Names(TextList names) {
    return HouseNet{{}, std::move(names)};
}

class BreakerShort : public ::testing::Test {
  protected:
    // The new item goes last in a list counted from 1, so the count after placing it is its index.
    // The glyph picks the kind: 25 gives 空气开关, 29 and above give 漏保开关.
    int Breaker(const std::string& name, int glyph = 25) {
        bench.Item(name, glyph >= 29 ? "漏保开关" : "空气开关", 1, glyph);
        return HouseScene.components.Count();
    }
    // Merges into a list of its own, so a case may name a terminal in several nets and the
    // caller's list stays as it was. The copy taken before the call shows that the test leaves its
    // input unchanged.
    int Test(const HouseNetList& nets, int item) {
        HouseNetList merged;
        MergeHouseNets(nets, merged);
        const HouseNetList before = merged;
        const int answer = TestBreakerShort(merged, item);
        EXPECT_EQ(before, merged) << "the nets are read only";
        return answer;
    }
    HouseBench bench;
};

TEST_F(BreakerShort, EachOfTheTwelveWaysThroughItsContactsTrips) {
    // In the first four rows live and neutral sit at the two ends of one pole, so closing it joins
    // them directly. The other eight need both poles and an outside joint: in row 5 the path runs
    // live, 入∧, 出∧, the joint, 出∨, 入∨, neutral.
    const struct {
        const char *live, *neutral, *joinedA, *joinedB;
    } cases[] = {
        {"入∧", "出∧", nullptr, nullptr}, {"出∧", "入∧", nullptr, nullptr}, {"入∨", "出∨", nullptr, nullptr},
        {"出∨", "入∨", nullptr, nullptr}, {"入∧", "入∨", "出∧", "出∨"},     {"入∨", "入∧", "出∧", "出∨"},
        {"出∧", "出∨", "入∧", "入∨"},     {"出∨", "出∧", "入∧", "入∨"},     {"入∧", "出∨", "入∨", "出∧"},
        {"出∨", "入∧", "入∨", "出∧"},     {"出∧", "入∨", "入∧", "出∨"},     {"入∨", "出∧", "入∧", "出∨"},
    };
    // Closed glyphs of both kinds, two of each. The breakers of earlier passes stay in the scene,
    // so the name carries the glyph and their closed poles touch none of the current nets.
    for (int glyph : {25, 27, 29, 31}) {
        const std::string b = "B" + std::to_string(glyph);
        const int item = Breaker(b, glyph);
        int row = 0;
        for (const auto& c : cases) {
            ++row;
            HouseNetList nets = {Names({kHouseLive, b + c.live}), Names({kHouseNeutral, b + c.neutral})};
            if (c.joinedA) nets.Append(Names({b + c.joinedA, b + c.joinedB}));
            EXPECT_EQ(1, Test(nets, item)) << "case " << row << ", glyph " << glyph;
            // Without the joint between the poles a two-pole path is open.
            if (c.joinedA) {
                // Lists count from 1: these are the live and the neutral net, and the joint,
                // nets[3], is left out.
                EXPECT_EQ(0, Test({nets[1], nets[2]}, item)) << "case " << row;
            }
        }
    }
}

TEST_F(BreakerShort, NoPathThroughItsOwnContactsDoesNotTrip) {
    const int b = Breaker("空开1");
    bench.Lamp("电灯1");
    const std::string in = "空开1入∧", out = "空开1出∧";
    // A lamp is a load and joins nothing in the nets, so live stops at 电灯1∧. Earth does not stand
    // in for neutral, nor 电源2 for the mains the test looks for. In the last row the two conductors
    // meet without the breaker, so closing it joins nothing new and the answer is 0.
    const struct {
        const char* what;
        HouseNetList nets;
    } cases[] = {
        {"a lamp between 出∧ and neutral",
         {Names({kHouseLive, in}), Names({out, "电灯1∧"}), Names({"电灯1∨", kHouseNeutral})}},
        {"the outputs feed a lamp",
         {Names({kHouseLive, in}), Names({kHouseNeutral, "空开1入∨"}), Names({out, "电灯1∧"}),
          Names({"空开1出∨", "电灯1∨"})}},
        {"live to earth only", {Names({kHouseLive, in}), Names({out, kHouseEarth})}},
        {"unwired terminals", {Names({kHouseLive}), Names({kHouseNeutral})}},
        {"no nets", {}},
        {"a mains of another name", {Names({"电源2◇", in}), Names({"电源2□", out})}},
        {"live and neutral ends already share a node", {Names({kHouseLive, kHouseNeutral, in, out})}},
    };
    for (const auto& c : cases) EXPECT_EQ(0, Test(c.nets, b)) << c.what;
}

TEST_F(BreakerShort, OtherClosedBreakersConductAndOpenOnesDoNot) {
    const int a = Breaker("A");
    const int b = Breaker("B");
    // A feeds B, whose outputs are wired together.
    const HouseNetList nets = {Names({kHouseLive, "A入∧"}), Names({kHouseNeutral, "A入∨"}),
                               Names({"A出∧", "B入∧"}), Names({"A出∨", "B入∨"}), Names({"B出∧", "B出∨"})};
    // With B closed, A's outputs meet through B's poles and the joint behind them, which makes A
    // the last gap between live and neutral. Testing B works the other way round: A's closed poles
    // bring live to B入∧ and neutral to B入∨.
    EXPECT_EQ(1, Test(nets, a));
    EXPECT_EQ(1, Test(nets, b));
    // Glyph 26 is the open breaker. The nets are the same as before, so the changed answer comes
    // from the scene alone: B's inputs no longer reach the mains.
    HouseScene.components.At(a).glyph = 26;
    EXPECT_EQ(0, Test(nets, b));
}

TEST_F(BreakerShort, ClassificationSetsEveryValueButThePresetNodeNumbers) {
    bench.Item("表1", "电能表");
    const int item = HouseScene.components.Count();
    // A node's number is its place in this list, from 1, and its size is the number of names in
    // it. 表1入∧ is therefore in node 2 with size 3, and both ∨ terminals share node 4, which sets
    // InBWithOutB.
    const NodeList nodes = {Node{{"x"}}, Node{{"表1入∧", kHouseLive, kHouseEarth}}, Node{{"表1出∧"}},
                            Node{{"表1入∨", "表1出∨", kHouseNeutral}}};
    FourTerminalConnections c;
    // OutAWithOutB has to come back as 0, so a classification that only raised flags would leave
    // the 7 standing.
    c.InALive = c.OutAWithOutB = 7;  // leftovers are overwritten
    ClassifyFourTerminals(nodes, item, 0, c);
    EXPECT_EQ(2, c.InANode);
    EXPECT_EQ(3, c.InASize);
    EXPECT_EQ(3, c.OutANode);
    EXPECT_EQ(1, c.OutASize);
    EXPECT_EQ(4, c.InBNode);
    EXPECT_EQ(4, c.OutBNode);
    EXPECT_EQ(3, c.OutBSize);
    EXPECT_EQ(1, c.InALive);
    EXPECT_EQ(1, c.InAEarth);
    EXPECT_EQ(1, c.InBNeutral);
    EXPECT_EQ(1, c.OutBNeutral);
    EXPECT_EQ(1, c.InBWithOutB);
    EXPECT_EQ(0, c.OutAWithOutB);
    EXPECT_EQ(0, c.OutALive + c.OutANeutral + c.OutAEarth + c.InAWithOutA + c.InAWithInB);

    FourTerminalConnections skip;
    // With 1 as the third argument the earth in node 2 is not reported, while live in the same
    // node still is.
    ClassifyFourTerminals(nodes, item, 1, skip);
    EXPECT_EQ(0, skip.InAEarth);
    EXPECT_EQ(1, skip.InALive);

    // A terminal alone in its node: size 1 and no flag. No nodes: node numbers stay preset.
    FourTerminalConnections alone;
    ClassifyFourTerminals({Node{{"表1入∧"}}}, item, 0, alone);
    EXPECT_EQ(1, alone.InASize);
    EXPECT_EQ(0, alone.InALive);
    FourTerminalConnections none;
    none.InBNode = 9;
    ClassifyFourTerminals({}, item, 0, none);
    EXPECT_EQ(9, none.InBNode);
    EXPECT_EQ(0, none.InBSize);
}

// The test of every breaker against nets grouped once answers as merging the nets with the other
// closed breakers' poles and classifying the breaker's terminals does, on random wiring of a few
// breakers (some open), the mains' conductors and spare names, with repeated entries and shared
// wire numbers, merged or not.
TEST_F(BreakerShort, GroupedOnceAnswersAsMergingForEachBreaker) {
    // A fixed seed repeats the same rounds on every run with one standard library; the
    // distributions may draw differently in another.
    std::mt19937 rng(20261214);
    const std::vector<std::string> suffixes = {"入∧", "入∨", "出∧", "出∨"};
    int trips = 0;
    for (int round = 0; round < 1000; ++round) {
        // Starting from an empty scene makes breaker "B1" item 1 and so on, which lets the loops
        // below use one number as both name and index.
        HouseScene.components.Clear();
        const int breakers = std::uniform_int_distribution<int>(2, 4)(rng);
        // Live and neutral are listed twice, so each is drawn twice as often as any other name and
        // more rounds trip.
        std::vector<std::string> names = {"电源1◇", "电源1□", "电源1◇", "电源1□", "电源1⊥", "灯1∧"};
        for (int b = 1; b <= breakers; ++b) {
            // Three breakers in four are closed.
            const bool closed = std::uniform_int_distribution<int>(0, 3)(rng) != 0;
            const int glyph =
                std::uniform_int_distribution<int>(0, 1)(rng) ? (closed ? 25 : 26) : (closed ? 29 : 30);
            Breaker("B" + std::to_string(b), glyph);
            for (const std::string& s : suffixes) names.push_back("B" + std::to_string(b) + s);
        }
        std::uniform_int_distribution<size_t> pick(0, names.size() - 1);
        std::uniform_int_distribution<int> netCount(3, 8), size(1, 3), wire(0, 6);
        HouseNetList nets;
        for (int n = netCount(rng); n > 0; --n) {
            HouseNet net;
            for (int e = size(rng); e > 0; --e) net.terminals.Append(names[pick(rng)]);
            // Reuses the size draw as a one in three chance of a wire number. With only seven
            // numbers to draw from, nets often share one.
            if (size(rng) == 1) net.wires.Append(wire(rng));
            nets.Append(net);
        }
        if (round % 2 == 0) MergeHouseNets(nets, nets);
        // Built once per round, after the scene and the nets are complete, and then asked about
        // each breaker in turn.
        const BreakerShortTest grouped(nets);
        for (int k = 1; k <= breakers; ++k) {
            HouseNetList work = nets;
            for (int other = 1; other <= breakers; ++other) {
                const Component& c = HouseScene.components.At(other);
                // The breaker under test is left out because its own contacts are what the
                // question is about; an open one conducts nothing.
                if (other == k || !IsClosedBreaker(c)) continue;
                work.Append(Names({c.name + "入∧", c.name + "出∧"}));
                work.Append(Names({c.name + "入∨", c.name + "出∨"}));
            }
            // Joins the added poles with the nets that share their terminals. Unmerged, a path
            // through another breaker would still be spread over several nodes when the terminals
            // are classified.
            MergeHouseNets(work, work);
            FourTerminalConnections c;
            ClassifyFourTerminals(NodesOfNets(work), k, 1, c);
            const int expected = ClosingJoinsLiveToNeutral(c);
            trips += expected;
            ASSERT_EQ(expected, grouped.Test(k)) << "round " << round << ", breaker " << k;
            // Takes the nets as drawn, without the poles added to the work list: the function has
            // to account for the other breakers itself.
            ASSERT_EQ(expected, TestBreakerShort(nets, k)) << "round " << round << ", breaker " << k;
        }
    }
    EXPECT_GT(trips, 10);  // the rounds reach the tripping cases, not only the quiet ones
}

}  // namespace
