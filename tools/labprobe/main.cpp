// Analyses a lab scene text once and prints what every component shows, for tests and for
// checking circuits by hand:
//   labprobe FILE    FILE: a plain lab scene text; stdout: one JSON object per component, in
//                    list order, then {"prompt": ...}
// Exit 0; exit 1 with a message on stderr when the text cannot be read or the output cannot be
// written.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "analysis/lab_analysis.h"
#include "analysis/lab_results.h"
#include "labview/lab_view_state.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/files.h"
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: labprobe FILE\n", stderr);
        return 1;
    }
    std::string bytes;
    if (!platform::ReadWholeFile(argv[1], bytes)) {
        std::fprintf(stderr, "labprobe: cannot read %s\n", argv[1]);
        return 1;
    }
    const ParseResult r = ParseExperiment(bytes, Editor::Lab);
    if (r.status != ParseStatus::Complete) {
        std::fprintf(stderr, "labprobe: not a lab scene text (record %d: %s)\n", r.firstBadRecord,
                     r.reason.c_str());
        return 1;
    }
    RunLabAnalysis();
    for (const Component& c : LabComponents) {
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
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "labprobe: cannot write the output: %s\n",
                     errno ? std::strerror(errno) : "write error");
        return 1;
    }
    return 0;
}
