#pragma once
// A test run again in a child of its own program on an offscreen screen of another pixel ratio:
// the screen's ratio is fixed when the application starts, so a test that must see what a window
// shows at several ratios runs each in a process of its own.
#include <string>

// Runs the current test in a child of this program on an offscreen screen of 800 x 800 at
// `ratio`, with `environment` (assignments such as "NAME=value NAME2=value") set besides, which
// tells the child that it is one; the child's screen file and output are written into `folder`.
// Expects the child to pass, having run the test rather than skipped or filtered it out.
void ExpectPassesInChildAtRatio(double ratio, const std::string& environment, const std::string& folder);
