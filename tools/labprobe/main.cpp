// Analyses a lab scene text once and prints what every component shows, for tests and for
// checking circuits by hand:
//   labprobe FILE           FILE: a plain lab scene text; stdout: one JSON object per component,
//                           in list order, then {"prompt": ...}
//   labprobe --time N FILE  analyses the scene once, then N times more, and prints the median
//                           and the 99th percentile of those N calls in microseconds:
//                           {"calls": N, "p50_us": ..., "p99_us": ...}
//   labprobe --time-typed N FILE
//                           the same with a typed value before every call: the first resistor's
//                           value alternates between its own and 1.5 times it, so every call
//                           factorises new numbers (as a simulator's operating point does)
// Exit 0; exit 1 with a message on stderr when the text cannot be read, N is not a count or the
// output cannot be written.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../common/scene_file.h"
#include "../common/timing.h"
#include "analysis/lab_analysis.h"
#include "analysis/lab_results.h"
#include "labview/lab_view_state.h"
#include "model/files.h"
#include "model/lab_kinds.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/text.h"

namespace {

class JsonLine {
  public:
    JsonLine& Text(const char* key, const std::string& v) { return Raw(key, text::JsonText(v)); }
    JsonLine& Real(const char* key, double v) { return Raw(key, text::JsonNumber(v)); }
    JsonLine& Int(const char* key, long long v) { return Raw(key, std::to_string(v)); }
    std::string Done() const { return body_ + "}"; }

  private:
    JsonLine& Raw(const char* key, const std::string& v) {
        body_ += (body_.size() > 1 ? ", " : "") + text::JsonText(key) + ": " + v;
        return *this;
    }
    std::string body_ = "{";
};

// The warm calls' times; `typed`, when given, changes its value before each timed call (outside
// the timing): the first resistor's value alternates between 1.5 times its own and its own.
void TimeCalls(long calls, double* typed) {
    const double value = typed ? *typed : 0;
    const CallTimes t = TimeWarmCalls(
        calls, [] { RunLabAnalysis(); },
        [&](long i) {
            if (typed) *typed = i % 2 == 0 ? value * 1.5 : value;
        });
    PrintCallTimes(calls, t);
}

void PrintResults() {
    RunLabAnalysis();
    for (const Component& c : LabScene.components) {
        const AnalysisResult& a = c.results;
        JsonLine line;
        line.Text("name", c.name)
            .Text("kind", c.kind)
            .Int("setting", c.setting)
            .Real("resistance", c.resistance)
            .Real("Current", a.Current)
            .Real("TermVoltage", a.TermVoltage)
            .Real("Current2", a.Current2)
            .Real("TermVoltage2", a.TermVoltage2)
            .Real("Power", a.Power)
            .Real("Deflection", a.Deflection)
            .Int("OverRange", a.OverRange)
            .Int("Reversed", a.Reversed)
            .Real("MeterValue", a.MeterValue)
            .Int("LampLook", a.LampLook)
            .Real("FilamentTemperature", a.FilamentTemperature)
            .Int("DiodeConducting", a.DiodeConducting)
            .Int("DiodeLit", a.DiodeLit)
            .Int("Ringing", a.Ringing)
            .Int("MotorSpeed", a.MotorSpeed)
            .Int("MotorDirection", a.MotorDirection)
            .Int("Powered", a.Powered)
            .Int("SourceShorted", a.SourceShorted);
        if (IsLabMeter(c)) line.Real("NeedleAngle", MeterNeedleAngle(c)).Text("Reading", MeterReadingText(c));
        std::printf("%s\n", line.Done().c_str());
    }
    std::printf("%s\n", JsonLine().Text("prompt", LabPromptText).Done().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    long calls = 0;
    bool typed = false;
    const char* file = argc == 2 ? argv[1] : nullptr;
    if (argc == 4 && (std::string(argv[1]) == "--time" || std::string(argv[1]) == "--time-typed")) {
        typed = std::string(argv[1]) == "--time-typed";
        if (!ParseCallCount(argv[2], calls)) {
            std::fprintf(stderr, "labprobe: not a number of calls: %s\n", argv[2]);
            return 1;
        }
        file = argv[3];
    }
    if (!file) {
        std::fputs("usage: labprobe FILE | labprobe --time N FILE | labprobe --time-typed N FILE\n", stderr);
        return 1;
    }
    if (!ReadToolScene("labprobe", file, Editor::Lab)) return 1;
    double* value = nullptr;
    if (typed) {
        for (Component& c : LabScene.components)
            if (LabKindOf(c.kind) == kKindResistor) {
                value = &c.resistance;
                break;
            }
        if (!value) {
            std::fputs("labprobe: the scene has no resistor whose value could be typed\n", stderr);
            return 1;
        }
    }
    if (calls > 0)
        TimeCalls(calls, value);
    else
        PrintResults();
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "labprobe: cannot write the output: %s\n",
                     errno ? std::strerror(errno) : "write error");
        return 1;
    }
    return 0;
}
