#pragma once
// Whether a planned diagram draws as one connected figure. The plan's element steps are drawn
// into recordings, as DrawDiagramElement would draw them on the canvas, down to the real parts;
// then
//   - every arrangement met on the way passes the arrangement checks with the member sizes it
//     really gets (nothing outside its rectangle, its members and leads wired);
//   - every real part's ends (and its stub) and every wire end meet another wire or another
//     part's end;
//   - all wires and parts form one figure.
// A real part counts as a wire from its left to its right end (its symbol joins its leads),
// with its stub joined to it. Two things meet when their pixels lie at most `reach` apart.
#include <string>
#include <vector>

#include "diagram/diagram_generation.h"

std::vector<std::string> PlanDrawingFaults(const DiagramPlan& plan, int reach = 2);
