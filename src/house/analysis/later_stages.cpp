// The stages that examine residual-current devices and meters; they leave the scene as it is
// until they are built.
#include "house/analysis/house_analysis.h"

void TestResidualCurrentDevice(const HouseNetList&, int) {}
void AnalyseHouseMeter(const HouseNetList&, int) {}
