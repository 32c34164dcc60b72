// The lab analysis at every step of a slider drag: each call moves one rheostat contact by one
// percent and analyses the lab, as a drag does. Every repetition is one call, so the p50 and
// p99 statistics are those of single calls.
#include "analysis/lab_analysis.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/scene.h"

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
        LabComponents.Append(c);
        return LabComponents.Last();
    }
    std::string Unique(const std::string& prefix) { return prefix + tag_ + std::to_string(++serial_); }
    static void Wire(const std::string& a, const std::string& b) {
        ::Wire w;
        w.endA = a;
        w.endB = b;
        w.path = {Point{0, 0}, Point{10, 10}};
        LabWires.Append(w);
    }
    std::string Post() { return Add("接线柱", Unique("接线柱")).name + "∧"; }
    // A two-terminal part between two points ("" leaves its "∨" for the next part to use).
    Component& Between(const std::string& a, const std::string& b, const std::string& kind, double r,
                       const std::string& prefix = "") {
        Component& c = Add(kind, Unique(prefix.empty() ? kind : prefix), r);
        Wire(a, c.name + "∧");
        if (!b.empty()) Wire(c.name + "∨", b);
        return LabComponents.Last();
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
    LabComponents.Clear();
    LabWires.Clear();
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

std::string BuildF1000() {
    LabComponents.Clear();
    LabWires.Clear();
    SceneBuilder f("_");
    std::string plus, minus, first;
    Source(f, plus, minus);
    for (int copy = 0; copy < 10; ++copy) {
        std::string tag = "_";
        tag += std::to_string(copy);
        tag += '_';
        SceneBuilder part(tag);
        const std::string pot = part.Passive(plus, minus, false);
        if (copy == 0) first = pot;
    }
    return first;
}

Component* Find(const std::string& name) {
    for (Component& c : LabComponents)
        if (c.name == name) return &c;
    return nullptr;
}

int BurntLamps() {
    int n = 0;
    for (const Component& c : LabComponents) n += (c.kind == "电灯" && c.setting == 7) ? 1 : 0;
    return n;
}

// The drag: the contact sweeps between 20 and 80, one percent per call.
void Drag(Component& rheostat) {
    static int step = 1;
    if (rheostat.setting >= 80) step = -1;
    if (rheostat.setting <= 20) step = 1;
    rheostat.setting += step;
}

double Percentile(const std::vector<double>& v, double q) {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s[std::min(s.size() - 1, static_cast<size_t>(q * static_cast<double>(s.size())))];
}

void SingleCallStatistics(benchmark::internal::Benchmark* b, int repetitions) {
    b->Iterations(1)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("p50", [](const std::vector<double>& v) { return Percentile(v, 0.5); })
        ->ComputeStatistics("p99", [](const std::vector<double>& v) { return Percentile(v, 0.99); });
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
    state.counters["components"] = LabComponents.Count();
    state.counters["wires"] = LabWires.Count();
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
        for (Component& c : LabComponents)
            if (c.kind == "电灯") c.setting = 0;
        state.ResumeTiming();
        RunLabAnalysis();
    }
    if (BurntLamps() != 10) state.SkipWithError("the call did not burn exactly ten lamps");
}
BENCHMARK(BM_FBurn)->Apply([](benchmark::internal::Benchmark* b) { SingleCallStatistics(b, 200); });

}  // namespace

BENCHMARK_MAIN();
