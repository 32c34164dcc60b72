#pragma once
// Meters that must be zeroed by hand (1) or that are zeroed already (0).

// Sets the mode and its menu checks and preference; pre-zeroed puts every meter's needle rest
// at the dial zero. The lab, the multimeter's reading and the open dial windows follow at once.
// True when a meter's needle rest moved.
bool SetZeroMode(int manual);
