#pragma once
// The electrical model of the lab's kinds: every component becomes terminals, joins and at
// most three circuit elements. Values read from records are sanitised here, so no damaged
// file can make the solve fail or the program stop.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/lab_terminals.h"
#include "model/lab_kinds.h"
#include "model/records.h"

inline constexpr double kLabEpsilon = 1e-7;

inline constexpr double DialFullAngle = 309.2;
inline constexpr double DialSpan = 78.4;
inline constexpr double NeedleLeftStop = 224.8;
inline constexpr double NeedleRightStop = 315.2;
inline constexpr double PinnedDeflection = 10.0;
inline constexpr double DryCellVoltage = 1.5;
inline constexpr double AccumulatorVoltage = 2.0;
inline constexpr double LampBurnRatio = 1.2;
inline constexpr double BellRingRatio = 2.0 / 3.0;
inline constexpr double HotResistanceRatio = 2.0;
inline constexpr double FilamentRatedTemperature = 2500;
inline constexpr double RoomTemperature = 20;
inline constexpr double KeroseneHeatCapacity = 105;
inline constexpr double ThermometerTop = 80;

// A double as the model reads it: non-finite counts as 0. (Inline: it is read for every part at
// every call.)
inline double SaneValue(double v) {
    return std::isfinite(v) ? v : 0.0;
}

enum class LabElementType { Resistor, Source, ZeroLink, TemperatureResistor };

// Every field is written where an element is made, so the constructor leaves them as they are: a
// list sized ahead for a call's elements (as every call does, after the last call cut it to its
// count) writes nothing into places the call then fills.
struct LabElement {
    LabElement() {}
    LabElementType type;
    int a, b;           // terminals: "∧"/"+" end, "∨"/"−" end
    double value;       // resistor R, source E, temperature resistor R0
    double r;           // source: internal resistance; temperature resistor: rated voltage
    int owner;          // 1-based component index
    int part;           // rheostat: 0 "左∧"–bar, 1 bar–"右∨"
    int countsAsShort;  // a resistive ammeter: a zero link for the source-short test only
    int meterBattery;   // the multimeter's ohm-range battery
};

struct LabCircuit {
    std::vector<LabElement> elements;
    std::vector<std::pair<int, int>> joins;  // terminals joined by the parts themselves
    std::vector<int> elementOf[2];           // component → its element (part 0, part 1), -1 none
    int overflow = 0;                        // a resistance derived from finite values overflowed
};

struct MultimeterRange {
    int function = 0;  // 0 off, 1 ohms, 2 volts, 3 current
    double range = 0;  // V or A
    double battery = 0;
    double centre = 0;  // internal (centre) resistance of an ohm range
    std::string label;
};
MultimeterRange MultimeterRangeInfo(int position);
// The knob factor of the ohm ranges under manual zeroing (1 otherwise).
double OhmZeroFactor(const Component& multimeter, int manualZeroing);

int IsIdealMeter(const Component& c);
// Range in A or V (the multimeter: its selected range); a range ≤ ε counts as 1.
double MeterRange(const Component& c);
// The same for a component of the given kind (LabKindOf its kind text), without the kind's lookup.
double MeterRange(const Component& c, LabKind kind);

// The source EMF of a "电源" by its setting.
double SourceEmf(const Component& c);

// Builds the elements of one round. `kinds` holds LabKindOf of every component (index 1..n),
// `diodeConducting` the diode states (same indexing), `temperatureLamp` the index of the
// temperature-dependent lamp (0 none).
void BuildLabElements(const List<Component>& components, const std::vector<LabKind>& kinds,
                      const LabTerminalTable& table, const std::vector<int>& diodeConducting,
                      int temperatureLamp, LabCircuit& circuit);

// The outcome of one round: the groupings of the terminals and the solved values.
struct LabSolution {
    int ok = 0;
    std::vector<int> merged, super, island;  // per terminal: the lowest terminal of its class
    std::vector<double> potential;           // per terminal
    // Per element: resistors, temperature resistor and zero links from a to b; sources delivered out of "+".
    std::vector<double> current;
    std::vector<int> pinned;   // per element: ±1 for a zero link in the short of an ideal source
    std::vector<int> shorted;  // per element: a power supply whose poles are joined without resistance
    std::vector<int> dead;     // per element: in an island left unsolved (ideal-source loop)
    int loopExcluded = 0;      // an ideal source was left out as closing a loop of ideal sources
    uint64_t grouping = 0;     // the serial of the grouping merged, super and island were copied from
    int temperatureElement = -1;
    double temperatureResistance = 0;

    int SameIsland(int a, int b) const {
        return a >= 0 && b >= 0 && island[static_cast<size_t>(a)] == island[static_cast<size_t>(b)];
    }
    double Across(int a, int b) const {
        return SameIsland(a, b) ? potential[static_cast<size_t>(a)] - potential[static_cast<size_t>(b)] : 0.0;
    }
};
