#pragma once
// Where a lab component's picture lies, and which component a terminal name belongs to.
#include <string>

// 1 when (X, Y) lies on the picture of the component at that 1-based index of LabScene.components,
// edges included; 0 for a point elsewhere or a kind without a body. An index outside the list
// is the fatal report.
int IsPointOnLabComponent(int index, int X, int Y);

// The owner's name of a lab terminal name: the pole suffix dropped, then every "左" and every
// "右" removed, so the posts of rheostats and double-throw switches give their component too.
std::string ComponentOfLabTerminal(const std::string& terminal);
