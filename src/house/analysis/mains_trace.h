#pragma once
// The mains trace: the household nets as the mains see them (earth counted as neutral, closed
// breakers passed through), the item rules that take conductors out of them, the lamp rule and
// the reduction between live and neutral that settles every lamp as lit, dim or off.
#include <cstdint>
#include <string>

#include "analysis/pseudo_components.h"
#include "house/analysis/house_nets.h"
#include "platform/list.h"

// Every entry equal to `from` as a whole text becomes a copy of `to`.
void ReplaceEntriesEqual(TextList& list, const std::string& from, const std::string& to);

// Removes the item's terminal names from the first `count` nets: the four "入"/"出" terminals
// of a meter or breaker, the contacts of a switch, double throw, socket or lamp. Reads neither
// state nor glyph, so an open contact loses its names like a closed one.
void DropItemTerminals(int item, HouseNetList& nets, int count);

// What one lamp's scan finds among the trace's nets.
struct LampReach {
    int32_t wedgeNet = 0, veeNet = 0;  // nets holding name + "∧" / name + "∨" (the last one)
    int32_t sameNet = 0;               // both ends in one net
    int32_t wedgeLive = 0, wedgeNeutral = 0, veeLive = 0, veeNeutral = 0;
};

LampReach ScanLamp(const std::string& name, const HouseNetList& nets, int count);
// Settles the lamp `item` at once when its wiring decides it, else appends it to `lamps`.
void TraceHouseLamp(int item, HouseNetList& nets, int count, IntList& lamps);

// Reduces the nets between "电源1◇" and "电源1□" and dims every listed lamp inside the element
// left between the last two nodes. Answers 1 when more than two nodes remain that no pass
// can reduce (wiring beyond the rules), else 0.
int ReduceHouseCircuit(const HouseNetList& nets, const IntList& lamps);
// Dims the listed lamps that the element is, or that a record of the table holds, recursively.
void DimLampsInElement(const std::string& element, const PseudoComponentTable& table, int count,
                       const IntList& lamps);

// Lamp looks, each within the lamp's orientation.
void TurnLampOff(int32_t& glyph);
void TurnLampLit(int32_t& glyph);
void TurnLampDim(int32_t& glyph);
