#pragma once
// The household window as the main window opens it (its toolbar's button 9, an ".aij" named on
// the command line) and the main window's services it uses.

// Fills the ports between the main window and the household window.
void InstallHouseWindowGlue();
