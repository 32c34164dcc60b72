// The household analysis of a generated house of about 100 items: a meter, a main breaker and a
// residual-current device feeding eight branches, each behind its own air breaker (two also
// behind a residual-current device, one behind a second meter), with a switch, lamps side by
// side and in series, and a three-pin socket with its earth. Every repetition is one call of
// AnalyseHousehold, so the p50 and p99 statistics are those of single calls.
// Also the crowded households of crowded_scenes.h at each size (tiles of the form's grid: 1 is the
// 621 x 502 window filled, 10 ten times that), every lamp lit.
//
// The analysis and redraw figures from outside, one process per probe and size (the scenes
// written by benchscenes, timed by houseprobe, houserender and boardrender --time N FILE):
//   bench/time_sizes.sh build/bin [CALLS]
#include "house/analysis/house_analysis.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crowded_scenes.h"
#include "model/house_kinds.h"
#include "model/scene.h"
#include "single_calls.h"

namespace {

class House {
  public:
    void Item(const std::string& name, const std::string& kind, int setting = 0) {
        Component c;
        c.name = name;
        c.kind = kind;
        c.setting = setting;
        const HouseKindRow* row = FindHouseKindRow(kind);
        c.glyph = row->glyph;
        c.resistance = kind == "电灯" ? 10.0 : 0.0;
        HouseScene.components.Append(c);
    }
    void Point(std::initializer_list<std::string> names) {
        Junction j;
        j.point = {static_cast<int32_t>(HouseScene.junctions.Count()), 0};
        for (const std::string& n : names) j.names.Append(n);
        HouseScene.junctions.Append(j);
    }
    void Point(const std::vector<std::string>& names) {
        Junction j;
        j.point = {static_cast<int32_t>(HouseScene.junctions.Count()), 0};
        for (const std::string& n : names) j.names.Append(n);
        HouseScene.junctions.Append(j);
    }
};

void BuildHouse() {
    HouseScene = Scene{};
    House h;
    h.Item("电源1", "进户三线");
    h.Item("电能表1", "电能表");
    h.Item("空开1", "空气开关", 1);
    h.Item("漏保1", "漏保开关", 1);
    h.Point({"电源1◇", "电能表1入∧"});
    h.Point({"电源1□", "电能表1入∨"});
    h.Point({"电能表1出∧", "空开1入∧"});
    h.Point({"电能表1出∨", "空开1入∨"});
    h.Point({"空开1出∧", "漏保1入∧"});
    h.Point({"空开1出∨", "漏保1入∨"});
    std::vector<std::string> busLive = {"漏保1出∧"}, busNeutral = {"漏保1出∨"}, earth = {"电源1⊥"};
    int lamp = 0;
    for (int b = 1; b <= 8; ++b) {
        const std::string n = std::to_string(b + 1), k = std::to_string(b);
        h.Item("空开" + n, "空气开关", 1);
        busLive.push_back("空开" + n + "入∧");
        busNeutral.push_back("空开" + n + "入∨");
        std::string live = "空开" + n + "出∧", neutral = "空开" + n + "出∨";
        if (b <= 2) {  // behind a residual-current device of its own
            h.Item("漏保" + n, "漏保开关", 1);
            h.Point({live, "漏保" + n + "入∧"});
            h.Point({neutral, "漏保" + n + "入∨"});
            live = "漏保" + n + "出∧";
            neutral = "漏保" + n + "出∨";
        } else if (b == 3) {  // behind a second meter
            h.Item("电能表2", "电能表");
            h.Point({live, "电能表2入∧"});
            h.Point({neutral, "电能表2入∨"});
            live = "电能表2出∧";
            neutral = "电能表2出∨";
        }
        h.Item("开关" + k, "开关", 1);
        h.Item("三孔" + k, "三孔插座");
        h.Item("接地" + k, "接地");
        std::vector<std::string> switched = {"开关" + k + "∨"}, back = {neutral, "三孔" + k + "∨"};
        h.Point({live, "开关" + k + "∧", "三孔" + k + "∧"});
        h.Point({"三孔" + k + "⊥", "接地" + k + "⊥"});
        earth.push_back("接地" + k + "⊥");
        for (int p = 0; p < 5; ++p) {  // side by side
            const std::string l = "电灯" + std::to_string(++lamp);
            h.Item(l, "电灯");
            switched.push_back(l + "∧");
            back.push_back(l + "∨");
        }
        const std::string a = "电灯" + std::to_string(++lamp), c = "电灯" + std::to_string(++lamp);
        h.Item(a, "电灯");
        h.Item(c, "电灯");
        switched.push_back(a + "∧");
        h.Point({a + "∨", c + "∧"});
        back.push_back(c + "∨");
        h.Point(switched);
        h.Point(back);
    }
    h.Point(busLive);
    h.Point(busNeutral);
    h.Point(earth);
}

void AnalyseGeneratedHouse(benchmark::State& state) {
    if (HouseScene.components.IsEmpty()) BuildHouse();
    for (auto _ : state) AnalyseHousehold();
    state.counters["items"] = HouseScene.components.Count();
    state.counters["irregular"] = HouseIrregular;
    int32_t closed = 0;
    for (const Component& c : HouseScene.components) closed += IsClosedBreaker(c) ? 1 : 0;
    state.counters["closedBreakers"] = closed;
    state.counters["meter1Load"] = HouseScene.components.At(2).MeterLoad();
}

BENCHMARK(AnalyseGeneratedHouse)->Apply([](benchmark::internal::Benchmark* b) {
    SingleCalls(b, 300, benchmark::kMicrosecond);
});

// Argument: the size in tiles. The household is built at the first repetition of its size.
void AnalyseCrowdedHousehold(benchmark::State& state) {
    static int64_t built = 0;
    if (built != state.range(0)) {
        crowded::BuildCrowdedHousehold(static_cast<int>(state.range(0)));
        built = state.range(0);
    }
    for (auto _ : state) AnalyseHousehold();
    state.counters["items"] = HouseScene.components.Count();
    state.counters["short"] = HouseShortCircuit;
}

BENCHMARK(AnalyseCrowdedHousehold)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int tiles : crowded::kSizes) b->Arg(tiles);
    })
    ->Apply([](benchmark::internal::Benchmark* b) { SingleCalls(b, 300, benchmark::kMicrosecond); });

}  // namespace

BENCHMARK_MAIN();
