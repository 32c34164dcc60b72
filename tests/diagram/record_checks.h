#pragma once
// Checks that every record of a generation's table must pass, whichever pass made it.
#include <string>
#include <vector>

#include "analysis/pseudo_components.h"
#include "diagram/diagram_generation.h"

// The size the record's drawing fills: its kind's registered fill for its members' sizes, or
// for the kinds whose member count varies, their rule for any count. False when the kind has no
// drawing or the record lists another number of members than the drawing places.
bool DrawingFillOf(const PseudoComponent& record, const PseudoComponentTable& table, double& width,
                   double& height);

// What fails of the record: a size other than its drawing fills, a member that stands for no real
// terminal. Empty when it passes.
std::vector<std::string> RecordFaults(const PseudoComponent& record, const PseudoComponentTable& table);

// The records of a drawn plan (made with the default cell sizes) whose cells, with the margins
// around a load or a free circuit, the drawing would not hold: what lets a record too large to
// draw refuse the circuit as soon as it is made. Empty when every record fits.
std::vector<std::string> RecordsBeyondTheDrawing(const DiagramPlan& plan);
