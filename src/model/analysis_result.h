#pragma once
// The analysis-results part of a lab component: written by the lab analysis, read by the
// lab drawing and the instruments. Plain data; not carried by the scene text.
#include <cstdint>
#include <string>

struct AnalysisResult {
    bool operator==(const AnalysisResult&) const = default;
};
