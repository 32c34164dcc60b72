// The stages that settle lamps, meters, the live set and residual-current devices; they leave
// the scene as it is until they are built.
#include "house/analysis/house_analysis.h"

void TestResidualCurrentDevice(const HouseNetList&, int) {}
void TraceHouseMains(const HouseNetList&) {}
void AnalyseHouseMeter(const HouseNetList&, int) {}
void BuildHouseLiveSet(const HouseNetList&, HouseNet&) {}
