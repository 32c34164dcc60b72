#pragma once
// What the first diagram of a session would otherwise read and set up while the user waits: the
// fonts of its labels (a face the lab itself never draws in), the rows of the group rules and
// the arrangement kinds and symbols most diagrams draw (the source, series and parallel rows,
// cells, switches, lamps, resistors, rheostats). The
// program does it once, a while after its window is up; later diagrams find it all ready.
void PrepareFirstDiagram();
