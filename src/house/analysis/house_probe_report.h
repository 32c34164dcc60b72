#pragma once
// What one run of the household analysis leaves on the items, as JSON lines: the household
// probe prints it, and tests read it without a window.
#include <string>
#include <string_view>

#include "model/records.h"
#include "platform/list.h"

// One JSON object per item of HouseScene.components in list order, then the run's summary line.
// `before` is the item list as it stood before the run, to tell which breakers it tripped.
std::string DescribeHouseRun(const List<Component>& before);

// Replaces the household scene by the scene text, runs AnalyseHousehold once and describes it.
// Answers false, with a reason in `error` and nothing in `out`, when the text is not read whole.
bool ProbeHouseScene(std::string_view sceneText, std::string& out, std::string& error);
