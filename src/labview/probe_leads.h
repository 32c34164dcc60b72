#pragma once
// The wires that follow a moved component, bench clip or probe, and the multimeter probes that
// are lifted off a terminal when the part under them moves away.
#include <string>

// When the follow lists were just collected (LabGesture.leadsStale = 1) and the lab holds a multimeter,
// lifts every probe resting on `terminal` and removes its joints; then relays the follow lists
// by (dx, 0). True when a probe was lifted.
bool MoveProbeLeadsAtTerminal(const std::string& terminal, int dx);

// For a wire ending at a probe: lifts that probe's tip 20 pixels (both tips, set 20 apart, when
// they lie on one point) and sets `up` (the "∧" probe) or `down` (the "∨" probe). A flag not
// concerned keeps its value.
void MarkProbeLeadWire(int wireIndex, int& up, int& down);

// Removes the wires that end at the lifted probes and re-matches the follow lists and the
// selected wire to the wires that stay.
void RemoveProbeLeadWires(int up, int down);

// Rewrites every wire of the follow lists from its copy taken at the grab: list A shifted whole,
// lists B and C stretched so that only their end on the moved part follows (then smoothed, while
// the scene has room for the points: LabGesture.pointRoom, counted at the grab).
void RelayProbeLeads(int dx, int dy);
