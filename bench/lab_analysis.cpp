// The lab analysis at every step of a slider drag: each call moves one rheostat contact by one
// percent (or, in a lab without one, changes one resistance as a typed value does) and analyses
// the lab. Every repetition is one call, so the p50 and p99 statistics are those of single calls.
// Besides the classroom labs: series chains, square grids and random networks of 10 to 10,000
// parts, chains of ideal ammeters, and calls in which 10 or 1,000 lamps burn.
#include "analysis/lab_analysis.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "model/lab_state.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "single_calls.h"

namespace {

// Builds lab scenes with unique names (a tag keeps the copies of F1000 apart).
class SceneBuilder {
  public:
    explicit SceneBuilder(std::string tag) : tag_(std::move(tag)) {}

    Component& Add(const std::string& kind, const std::string& name, double r = 0, int setting = 0) {
        Component c;
        c.kind = kind;
        c.name = name;
        c.resistance = r;
        c.setting = setting;
        if (kind == "流计单" || kind == "流表单" || kind == "压表单") c.voltage = 230.8;
        LabScene.components.Append(c);
        return LabScene.components.Last();
    }
    std::string Unique(const std::string& prefix) { return prefix + tag_ + std::to_string(++serial_); }
    static void Wire(const std::string& a, const std::string& b) {
        ::Wire w;
        w.endA = a;
        w.endB = b;
        w.path = {Point{0, 0}, Point{10, 10}};
        LabScene.wires.Append(w);
    }
    std::string Post() { return Add("接线柱", Unique("接线柱")).name + "∧"; }
    // A two-terminal part between two points ("" leaves its "∨" for the next part to use).
    Component& Between(const std::string& a, const std::string& b, const std::string& kind, double r,
                       const std::string& prefix = "") {
        Component& c = Add(kind, Unique(prefix.empty() ? kind : prefix), r);
        Wire(a, c.name + "∧");
        if (!b.empty()) Wire(c.name + "∨", b);
        return LabScene.components.Last();
    }
    static std::string Minus(const Component& c) { return c.name + "∨"; }

    // The passive part of F100 between `top` and `ground`: a main switch, a potentiometer feeding
    // ten lamp branches with their switches and ammeters, a ladder of forty resistors, two more
    // rheostats, four voltmeters and a galvanometer bridging the ladder and the lamps. With
    // `burnable`, the ten lamps of the last five branches are rated far below their voltage.
    // Returns the potentiometer, the rheostat a drag moves.
    std::string Passive(const std::string& top, const std::string& ground, bool burnable) {
        const std::string a = Post(), g = Post(), b = Post(), out = Post();
        Wire(top, a);
        Wire(ground, g);
        Between(a, b, "开关", 0).setting = 1;
        Component& pot = Add("变阻器", Unique("变阻器"), 50, 40);
        const std::string potName = pot.name;
        Wire(b, potName + "左∧");
        Wire(potName + "右∨", g);
        Wire(potName + "左∨", out);
        for (int i = 0; i < 10; ++i) {
            Component& sw = Between(out, "", "开关", 0);
            sw.setting = i == 4 ? 0 : 1;
            std::string p = Minus(sw);
            if (i < 4) {
                Component& am = Between(p, "", "流表单", i < 2 ? 0 : 0.1, i < 2 ? "理想电流表" : "电流表");
                am.ratedCurrent = 3;
                p = Minus(am);
            }
            const double rated = burnable && i >= 5 ? 0.05 : 6;
            if (i < 5) {  // two lamps in series
                Component& first = Between(p, "", "电灯", 12);
                first.ratedVoltage = rated;
                Between(Minus(first), g, "电灯", 12).ratedVoltage = rated;
            } else {  // two lamps side by side
                Between(p, g, "电灯", 12).ratedVoltage = rated;
                Between(p, g, "电灯", 12).ratedVoltage = rated;
            }
        }
        std::vector<std::string> rungs;
        std::string node = b;
        for (int i = 0; i < 20; ++i) {
            node = Minus(Between(node, "", "电阻", 10 + i));
            Between(node, g, "电阻", 100 + 7 * i);
            rungs.push_back(node);
        }
        const std::string r2 = Add("变阻器", Unique("变阻器"), 20, 30).name;
        const std::string r3 = Add("变阻器", Unique("变阻器"), 30, 60).name;
        Wire(rungs[5], r2 + "左∧");
        Wire(r2 + "右∨", r3 + "左∧");
        Wire(r3 + "右∨", g);
        Between(rungs[3], g, "压表单", 0, "理想电压表").ratedVoltage = 15;
        Between(rungs[7], g, "压表单", 15000, "电压表").ratedVoltage = 15;
        Between(rungs[9], rungs[11], "压表单", 15000, "电压表").ratedVoltage = 15;
        Between(rungs[1], rungs[13], "压表单", 0, "理想电压表").ratedVoltage = 15;
        Between(rungs[15], out, "流计单", 100).ratedCurrent = 0.003;
        return potName;
    }

  private:
    std::string tag_;
    int serial_ = 0;
};

std::string Source(SceneBuilder& f, std::string& plus, std::string& minus) {
    Component& s = f.Add("电源", "电源1", 0.5);
    s.voltage = 6;
    plus = f.Post();
    minus = f.Post();
    SceneBuilder::Wire("电源1∧", plus);
    SceneBuilder::Wire("电源1∨", minus);
    return "电源1";
}

std::string BuildF100(bool burnable) {
    LabScene.components.Clear();
    LabScene.wires.Clear();
    SceneBuilder f("_");
    std::string plus, minus;
    Source(f, plus, minus);
    const std::string pot = f.Passive(plus, minus, burnable);
    const std::string d = f.Post();
    f.Between(plus, d, "二极管", 0);
    f.Between(d, minus, "电阻", 220);
    Component& t = f.Between(plus, minus, "温变电灯", 10);
    t.extra = 10;
    t.ratedVoltage = 6;
    Component& m = f.Add("多用表", "多用表1");
    m.setting = 3;
    m.direction = 6;
    SceneBuilder::Wire("多用表1∧", d);
    SceneBuilder::Wire("多用表1∨", minus);
    return pot;
}

// Ten copies of F100's passive part on one source; with `burnable`, the first copy's ten lamps
// burn in one call.
std::string BuildF1000Lab(bool burnable) {
    LabScene.components.Clear();
    LabScene.wires.Clear();
    SceneBuilder f("_");
    std::string plus, minus, first;
    Source(f, plus, minus);
    for (int copy = 0; copy < 10; ++copy) {
        std::string tag = "_";
        tag += std::to_string(copy);
        tag += '_';
        SceneBuilder part(tag);
        const std::string pot = part.Passive(plus, minus, burnable && copy == 0);
        if (copy == 0) first = pot;
    }
    return first;
}

std::string BuildF1000() {
    return BuildF1000Lab(false);
}

Component* Find(const std::string& name) {
    for (Component& c : LabScene.components)
        if (c.name == name) return &c;
    return nullptr;
}

int BurntLamps() {
    int n = 0;
    for (const Component& c : LabScene.components) n += (c.kind == "电灯" && c.setting == 7) ? 1 : 0;
    return n;
}

// Generated networks: one source (6 V, 0.5 Ω) and resistors of 1 Ω to 10 kΩ. Each point of the
// network is a list of terminals chained by wires.
class Network {
  public:
    explicit Network(int points) : points_(static_cast<size_t>(points)) {
        LabScene.components.Clear();
        LabScene.wires.Clear();
        Component& s = builder_.Add("电源", "电源1", 0.5);
        s.voltage = 6;
        points_[0].push_back("电源1∧");
        points_.back().push_back("电源1∨");
    }
    // A part of `kind` between points a and b.
    Component& Part(int a, int b, const std::string& kind, double r, const std::string& prefix = "") {
        Component& c = builder_.Add(kind, builder_.Unique(prefix.empty() ? kind : prefix), r);
        points_[static_cast<size_t>(a)].push_back(c.name + "∧");
        points_[static_cast<size_t>(b)].push_back(c.name + "∨");
        return c;
    }
    void Finish() {
        for (const auto& terminals : points_)
            for (size_t i = 1; i < terminals.size(); ++i) SceneBuilder::Wire(terminals[i - 1], terminals[i]);
        RestoreDerivedState(Editor::Lab);
    }

  private:
    SceneBuilder builder_{"_"};
    std::vector<std::vector<std::string>> points_;
};

double ResistanceOf(std::mt19937& random) {
    return std::round(std::pow(10.0, std::uniform_real_distribution<double>(0, 4)(random)));
}

// `parts` resistors in one loop with the source.
void BuildChain(int parts) {
    std::mt19937 random(1);
    Network net(parts + 1);
    for (int i = 0; i < parts; ++i) net.Part(i, i + 1, "电阻", ResistanceOf(random));
    net.Finish();
}

// Resistors on the edges of a k × k square grid (2k(k − 1) ≈ parts), the source across two
// opposite corners.
void BuildGrid(int parts) {
    const int k = std::max(2, static_cast<int>(std::lround((1 + std::sqrt(1.0 + 2.0 * parts)) / 2)));
    std::mt19937 random(2);
    Network net(k * k);
    auto point = [k](int row, int col) { return row * k + col; };
    for (int row = 0; row < k; ++row)
        for (int col = 0; col < k; ++col) {
            if (col + 1 < k) net.Part(point(row, col), point(row, col + 1), "电阻", ResistanceOf(random));
            if (row + 1 < k) net.Part(point(row, col), point(row + 1, col), "电阻", ResistanceOf(random));
        }
    net.Finish();
}

// A random connected network: half as many points as resistors, a random tree through them and
// random chords.
void BuildRandomNetwork(int parts) {
    const int points = std::max(2, parts / 2);
    std::mt19937 random(3);
    Network net(points);
    for (int i = 1; i < points; ++i)
        net.Part(std::uniform_int_distribution<int>(0, i - 1)(random), i, "电阻", ResistanceOf(random));
    for (int i = points - 1; i < parts; ++i) {
        const int a = std::uniform_int_distribution<int>(0, points - 1)(random);
        int b = std::uniform_int_distribution<int>(0, points - 2)(random);
        if (b >= a) ++b;
        net.Part(a, b, "电阻", ResistanceOf(random));
    }
    net.Finish();
}

// One 10 Ω resistor and `parts` ideal ammeters in series.
void BuildAmmeterChain(int parts) {
    Network net(parts + 2);
    net.Part(0, 1, "电阻", 10);
    for (int i = 1; i <= parts; ++i) net.Part(i, i + 1, "流表单", 0, "理想电流表").ratedCurrent = 3;
    net.Finish();
}

// `lamps` lamps rated 1 mV side by side on the source, each behind its own 1 Ω resistor: every
// call burns them all, one per round.
void BuildBurningLamps(int lamps) {
    Network net(lamps + 2);
    for (int i = 0; i < lamps; ++i) {
        Component& lamp = net.Part(0, i + 1, "电灯", 12);
        lamp.ratedVoltage = 0.001;
        net.Part(i + 1, lamps + 1, "电阻", 1);
    }
    net.Finish();
}

// The drag: the contact sweeps between 20 and 80, one percent per call.
void Drag(Component& rheostat) {
    static int step = 1;
    if (rheostat.setting >= 80) step = -1;
    if (rheostat.setting <= 20) step = 1;
    rheostat.setting += step;
}

void SingleCallStatistics(benchmark::internal::Benchmark* b, int repetitions) {
    SingleCalls(b, repetitions, benchmark::kMillisecond);
}

// Builds the scene on first use; a fixture that burns between calls is reported as an error.
template <std::string (*Build)()>
void DragBenchmark(benchmark::State& state) {
    static const std::string name = Build();
    Component* pot = Find(name);
    if (!pot) {
        state.SkipWithError("no rheostat");
        return;
    }
    for (auto _ : state) {
        Drag(*pot);
        RunLabAnalysis();
    }
    if (BurntLamps() != 0) state.SkipWithError("a lamp burnt during the drag");
    state.counters["components"] = LabScene.components.Count();
    state.counters["wires"] = LabScene.wires.Count();
}

std::string BuildF100Plain() {
    return BuildF100(false);
}

void BM_F100(benchmark::State& state) {
    DragBenchmark<BuildF100Plain>(state);
}
BENCHMARK(BM_F100)->Apply([](benchmark::internal::Benchmark* b) { SingleCallStatistics(b, 500); });

void BM_F1000(benchmark::State& state) {
    DragBenchmark<BuildF1000>(state);
}
BENCHMARK(BM_F1000)->Apply([](benchmark::internal::Benchmark* b) { SingleCallStatistics(b, 200); });

// The call that burns ten lamps, one per round; they are mended before every call.
void BM_FBurn(benchmark::State& state) {
    static const std::string name = BuildF100(true);
    for (auto _ : state) {
        state.PauseTiming();
        for (Component& c : LabScene.components)
            if (c.kind == "电灯") c.setting = 0;
        state.ResumeTiming();
        RunLabAnalysis();
    }
    if (BurntLamps() != 10) state.SkipWithError("the call did not burn exactly ten lamps");
}
BENCHMARK(BM_FBurn)->Apply([](benchmark::internal::Benchmark* b) { SingleCallStatistics(b, 200); });

// A typed value: the first resistor of the lab changes between two values at every call.
void TypeValue() {
    static int flip = 0;
    for (Component& c : LabScene.components)
        if (c.kind == "电阻") {
            c.resistance = (flip ^= 1) ? c.resistance * 1.5 : c.resistance / 1.5;
            return;
        }
}

// The generated networks, built anew for every size.
void NetworkBenchmark(benchmark::State& state, void (*build)(int)) {
    build(static_cast<int>(state.range(0)));
    RunLabAnalysis();  // the first call analyses the structure; the drag reuses it
    for (auto _ : state) {
        TypeValue();
        RunLabAnalysis();
    }
    state.counters["components"] = LabScene.components.Count();
    if (LabPromptText.find("电路畅通") == std::string::npos) state.SkipWithError("no current flows");
}

void NetworkSizes(benchmark::internal::Benchmark* b, int repetitions) {
    for (int parts : {10, 100, 1000, 10000}) b->Arg(parts);
    SingleCallStatistics(b, repetitions);
}

void BM_Chain(benchmark::State& state) {
    NetworkBenchmark(state, BuildChain);
}
BENCHMARK(BM_Chain)->Apply([](benchmark::internal::Benchmark* b) { NetworkSizes(b, 100); });

// The sizes around the former cliff at about 255 unknowns, and between the decades.
BENCHMARK(BM_Chain)->Apply([](benchmark::internal::Benchmark* b) {
    for (int parts : {30, 50, 200, 250, 258, 300, 500, 2000, 3000, 5000}) b->Arg(parts);
    SingleCallStatistics(b, 100);
});

void BM_Grid(benchmark::State& state) {
    NetworkBenchmark(state, BuildGrid);
}
BENCHMARK(BM_Grid)->Apply([](benchmark::internal::Benchmark* b) { NetworkSizes(b, 100); });

void BM_RandomNetwork(benchmark::State& state) {
    NetworkBenchmark(state, BuildRandomNetwork);
}
BENCHMARK(BM_RandomNetwork)->Apply([](benchmark::internal::Benchmark* b) { NetworkSizes(b, 100); });

void BM_AmmeterChain(benchmark::State& state) {
    NetworkBenchmark(state, BuildAmmeterChain);
}
BENCHMARK(BM_AmmeterChain)->Apply([](benchmark::internal::Benchmark* b) {
    for (int parts : {10, 100, 1000, 2000, 10000}) b->Arg(parts);
    SingleCallStatistics(b, 100);
});

// Lamps mended before every call (not timed), so that every call burns them again.
void MendLamps() {
    for (Component& c : LabScene.components)
        if (c.kind == "电灯") c.setting = 0;
}

// F1000 whose first copy holds ten lamps that one call burns; compare with BM_F1000.
void BM_F1000Burn(benchmark::State& state) {
    static const std::string name = BuildF1000Lab(true);
    for (auto _ : state) {
        state.PauseTiming();
        MendLamps();
        state.ResumeTiming();
        RunLabAnalysis();
    }
    if (BurntLamps() != 10) state.SkipWithError("the call did not burn exactly ten lamps");
}
BENCHMARK(BM_F1000Burn)->Apply([](benchmark::internal::Benchmark* b) { SingleCallStatistics(b, 100); });

void BM_BurningLamps(benchmark::State& state) {
    const int lamps = static_cast<int>(state.range(0));
    BuildBurningLamps(lamps);
    for (auto _ : state) {
        state.PauseTiming();
        MendLamps();
        state.ResumeTiming();
        RunLabAnalysis();
    }
    if (BurntLamps() != lamps) state.SkipWithError("the call did not burn every lamp");
}
BENCHMARK(BM_BurningLamps)->Apply([](benchmark::internal::Benchmark* b) {
    b->Arg(10)->Arg(1000);
    SingleCallStatistics(b, 20);
});

}  // namespace

BENCHMARK_MAIN();
