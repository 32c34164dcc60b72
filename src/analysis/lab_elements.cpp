/*
 * Translates the lab's component records into a circuit of joins, which merge two terminals, and
 * elements, which are branches with values. BuildLabElements walks the components, picks a case by
 * kind and passes terminal numbers to Builder, which applies the shared rules for tiny, huge and
 * overflowing resistances. A component that conducts nothing leaves no trace, so an open switch
 * and a burnt lamp look the same here. The meter and source helpers read a setting or rating from
 * one record and keep no state, so they can be called on their own.
 */
#include "analysis/lab_elements.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "analysis/filled.h"
#include "analysis/reduction/reduction.h"
#include "model/lab_states.h"
#include "model/physics.h"

namespace {

// Writes through `next` straight into circuit.elements, so that vector must not be resized while a
// Builder is in use. A join leaves no element behind: elementOf stays -1 for a component that was
// merged away.
struct Builder {
    const LabTerminalTable& table;
    LabCircuit& circuit;
    LabElement* next;  // the next place in the list, sized for two elements a component

    void Join(int a, int b) {
        // A missing terminal is negative and is skipped, as is a terminal joined to itself.
        if (a >= 0 && b >= 0 && a != b) circuit.joins.emplace_back(a, b);
    }
    // A new element of `type` from a to b, every field written in its place in the list (an
    // element built on the stack and copied in is reloaded wider than it was stored, a stall per
    // element; one appended pays for the list's checks); null when an end is missing.
    LabElement* Add(LabElementType type, int owner, int part, int a, int b) {
        if (a < 0 || b < 0) return nullptr;
        // Records the element's index under its owner and part, so that a component with two
        // elements, such as a rheostat, can be traced to both.
        circuit.elementOf[part][static_cast<size_t>(owner)] =
            static_cast<int>(next - circuit.elements.data());
        LabElement& e = *next++;
        e.type = type;
        e.a = a;
        e.b = b;
        // The places still hold the previous run's elements, so the fields a caller may leave
        // alone are cleared here.
        e.value = e.r = 0;
        e.owner = owner;
        e.part = part;
        e.countsAsShort = e.meterBattery = 0;
        return &e;
    }
    // A resistance by the value rules: ≤ ε joins, ≥ infinity opens.
    void Resistor(int owner, int part, int a, int b, double r, int countsAsShort = 0) {
        // Negative values fall under the first test too, so they join the ends instead of becoming
        // a negative resistance.
        r = SaneValue(r);
        if (r <= kLabEpsilon) {
            Join(a, b);
            return;
        }
        if (r >= kInfiniteResistance - kLabEpsilon) return;
        if (LabElement* e = Add(LabElementType::Resistor, owner, part, a, b)) {
            e->value = r;
            e->countsAsShort = countsAsShort;
        }
    }
    // A resistance computed from the record's values: one that overflows cannot be solved.
    void DerivedResistor(int owner, int part, int a, int b, double r) {
        if (std::isfinite(r))
            Resistor(owner, part, a, b, r);
        else
            circuit.overflow = 1;
    }
    void ZeroLink(int owner, int a, int b) { Add(LabElementType::ZeroLink, owner, 0, a, b); }
    void Source(int owner, int plus, int minus, double emf, double r, int meterBattery) {
        // Unlike Resistor, a zero here does not join the terminals: the source stays an element
        // with r = 0, since merging its ends would lose the voltage between them.
        r = std::max(0.0, SaneValue(r));
        if (r >= kInfiniteResistance - kLabEpsilon) return;
        if (LabElement* e = Add(LabElementType::Source, owner, 0, plus, minus)) {
            e->value = SaneValue(emf);
            e->r = r;
            e->meterBattery = meterBattery;
        }
    }
};

}  // namespace

// Maps the dial position to a function: 1 for ohms (2 to 6), 2 for volts (7 to 16), 3 for amperes
// (17 to 20), and "OFF" for anything else. The tables are indexed from the first position of their
// group, so position 9 is kVolts[2], 1 V. Adding an entry to a table means moving the bounds and
// offsets of the groups after it.
MultimeterRange MultimeterRangeInfo(int position) {
    static const double kOhmCentre[] = {15, 150, 1500, 15000, 150000};
    static const double kOhmBattery[] = {1.5, 1.5, 1.5, 1.5, 9};
    static const char* const kOhmLabel[] = {"×1", "×10", "×100", "×1K", "×10K"};
    static const double kVolts[] = {0.25, 0.5, 1, 2.5, 5, 10, 25, 50, 100, 250};
    static const char* const kVoltLabel[] = {"0.25V", "0.5V", "1V",  "2.5V", "5V",
                                             "10V",   "25V",  "50V", "100V", "250V"};
    static const double kAmps[] = {0.0025, 0.025, 0.25, 2.5};
    static const char* const kAmpLabel[] = {"2.5mA", "25mA", "250mA", "2.5A"};
    MultimeterRange m;
    if (position >= 2 && position <= 6) {
        m.function = 1;
        m.battery = kOhmBattery[position - 2];
        m.centre = kOhmCentre[position - 2];
        m.range = 1;
        m.label = kOhmLabel[position - 2];
    } else if (position >= 7 && position <= 16) {
        m.function = 2;
        m.range = kVolts[position - 7];
        m.label = kVoltLabel[position - 7];
    } else if (position >= 17 && position <= 20) {
        m.function = 3;
        m.range = kAmps[position - 17];
        m.label = kAmpLabel[position - 17];
    } else {
        m.label = "OFF";
    }
    return m;
}

// Returns 1 unless manual zeroing is on and the dial is on an ohms range. The knob is read from
// `direction`, where 6 is neutral and each step is 4 %: 1 gives 0.8 and 10 gives 1.16. Values
// outside 1 to 10 count as 6.
double OhmZeroFactor(const Component& multimeter, int manualZeroing) {
    if (manualZeroing != 1 || MultimeterRangeInfo(multimeter.setting).function != 1) return 1;
    int q = multimeter.direction;
    if (q < 1 || q > 10) q = 6;
    return 1 + 0.04 * (q - 6);
}

int IsIdealMeter(const Component& c) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // such a name makes the meter ideal whatever its resistance.
    if (c.name.rfind("理想", 0) == 0) return 1;
    return SaneValue(c.resistance) <= kLabEpsilon ? 1 : 0;
}

double MeterRange(const Component& c) {
    return MeterRange(c, LabKindOf(c.kind));
}

// The full-scale value of a meter, taken from the rated current, the rated voltage or the
// multimeter's dial. A result at or below epsilon becomes 1, so callers receive a positive range
// even from a record without a rating.
double MeterRange(const Component& c, LabKind kind) {
    double range = 1;
    switch (kind) {
        case kKindGalvanometer:
        case kKindAmmeter:
        case kKindDualAmmeter:
            range = SaneValue(c.ratedCurrent);
            break;
        case kKindVoltmeter:
        case kKindDualVoltmeter:
            range = SaneValue(c.ratedVoltage);
            break;
        case kKindMultimeter:
            range = MultimeterRangeInfo(c.setting).range;
            break;
        // Not a meter: a range of 1.
        case kKindOther:
        case kKindSource:
        case kKindSwitch:
        case kKindDoubleThrow:
        case kKindLamp:
        case kKindTemperatureLamp:
        case kKindBell:
        case kKindResistor:
        case kKindResistanceBox:
        case kKindRheostat:
        case kKindMotor:
        case kKindDiode:
        case kKindBindingPost:
        case kKindWireBench:
        case kKindFlask:
            break;
    }
    return range <= kLabEpsilon ? 1 : range;
}

// For a cell supply the voltage follows from the cell count in `setting`, and the record's own
// `voltage` is ignored.
double SourceEmf(const Component& c) {
    if (IsDryCellSupply(c.setting)) return DryCellVoltage * SupplyCellCount(c.setting);
    if (IsAccumulatorSupply(c.setting)) return AccumulatorVoltage * SupplyCellCount(c.setting);
    return SaneValue(c.voltage);
}

void BuildLabElements(const List<Component>& components, const std::vector<LabKind>& kinds,
                      const LabTerminalTable& table, const std::vector<int>& diodeConducting,
                      int temperatureLamp, LabCircuit& circuit) {
    const int n = components.Count();
    circuit.joins.clear();
    circuit.overflow = 0;
    // Component numbers start at 1, hence one entry more than n; -1 means no element.
    for (auto& v : circuit.elementOf) Filled(v, static_cast<size_t>(n) + 1, -1);
    // Two places a component is the most any case below uses (the rheostat); a kind that adds
    // three would need more room here.
    circuit.elements.resize(2 * static_cast<size_t>(n));
    Builder b{table, circuit, circuit.elements.data()};
    // Walked by pointer: the list's checked index divides by the record's size at every access.
    const Component* const items = components.Items().data();
    const LabKind* const kindOf = kinds.data();
    const LabTerminalTable::EndsReader endsOf = table.EndsLookup();
    for (int i = 1; i <= n; ++i) {
        const Component& c = items[i - 1];
        const auto [t0, t1] = endsOf(i);
        switch (kindOf[i]) {
            case kKindSource:
                b.Source(i, t0, t1, SourceEmf(c), c.resistance, 0);
                break;
            case kKindSwitch:
                if (c.setting == kSwitchClosed) b.Join(t0, t1);
                break;
            case kKindDoubleThrow:
                // Terminal 1 is the common contact; a setting that is neither throw leaves all
                // three apart.
                if (c.setting == kThrowLeft) b.Join(t0, t1);
                if (c.setting == kThrowRight) b.Join(t1, table.Terminal(i, 2));
                break;
            case kKindLamp:
                if (c.setting == kLampBurnt) break;
                if (c.setting == kLampShorted)
                    b.Join(t0, t1);
                else
                    b.Resistor(i, 0, t0, t1, c.resistance);
                break;
            case kKindTemperatureLamp: {
                if (c.setting == kLampBurnt) break;
                if (c.setting == kLampShorted) {
                    b.Join(t0, t1);
                    break;
                }
                const double r0 = SaneValue(c.extra), ur = SaneValue(c.ratedVoltage);
                if (r0 <= kLabEpsilon) {
                    b.Resistor(i, 0, t0, t1, c.resistance);
                } else if (i != temperatureLamp || ur <= kLabEpsilon ||
                           r0 >= kInfiniteResistance - kLabEpsilon) {
                    b.Resistor(i, 0, t0, t1, r0);
                } else if (LabElement* e = b.Add(LabElementType::TemperatureResistor, i, 0, t0, t1)) {
                    e->value = r0;
                    e->r = ur;
                }
                break;
            }
            case kKindBell:
            case kKindResistanceBox:
            case kKindFlask:
                b.Resistor(i, 0, t0, t1, c.resistance);
                break;
            case kKindResistor:
                if (c.setting == kResistorBroken) break;
                if (c.setting == kResistorShorted)
                    b.Join(t0, t1);
                else
                    b.Resistor(i, 0, t0, t1, c.resistance);
                break;
            case kKindRheostat: {
                const int left = t0, bar = t1, bar2 = table.Terminal(i, 2), right = table.Terminal(i, 3);
                // The slider bar has two terminals that are one conductor, so both halves of the
                // track may be wired from either.
                b.Join(bar, bar2);
                const int pos = std::clamp(c.setting, 0, 100);
                const double r = std::max(0.0, SaneValue(c.resistance));
                // A share of a finite resistance is finite: divide first where the product would
                // overflow.
                auto share = [r](int percent) {
                    const double product = r * percent;
                    return std::isfinite(product) ? product / 100 : r / 100 * percent;
                };
                // With 200 ohms at position 30 the left part is 60 and the right 140. At position
                // 0 the left share is 0, so Resistor joins the left end to the bar and the whole
                // resistance lies on the right.
                b.Resistor(i, 0, left, bar, share(pos));
                b.Resistor(i, 1, bar, right, share(100 - pos));
                break;
            }
            case kKindMotor: {
                const double ur = SaneValue(c.ratedVoltage), pr = SaneValue(c.extra);
                if (ur > kLabEpsilon && pr > kLabEpsilon)
                    b.DerivedResistor(i, 0, t0, t1, ur * ur / pr);
                else
                    b.Resistor(i, 0, t0, t1, c.resistance);
                break;
            }
            case kKindGalvanometer:
            case kKindAmmeter:
            case kKindDualAmmeter:
                if (IsIdealMeter(c))
                    b.ZeroLink(i, t0, t1);
                else
                    b.Resistor(i, 0, t0, t1, c.resistance, 1);
                break;
            case kKindVoltmeter:
            case kKindDualVoltmeter:
                // Zero resistance marks a voltmeter as ideal, which means an open branch. Passing
                // it to Resistor would join its terminals and short the circuit it measures.
                if (!IsIdealMeter(c)) b.Resistor(i, 0, t0, t1, c.resistance);
                break;
            case kKindMultimeter: {
                const MultimeterRange m = MultimeterRangeInfo(c.setting);
                // Ohms: the battery drives current out of the black probe, as in a real analogue meter.
                if (m.function == 1) b.Source(i, t1, t0, m.battery, m.centre, 1);
                // Volts ranges and OFF add nothing, so the multimeter is then an open branch like
                // an ideal voltmeter.
                if (m.function == 3) b.ZeroLink(i, t0, t1);
                break;
            }
            case kKindDiode:
                // The caller decides beforehand which diodes conduct; a blocking one is left open.
                // The vector is indexed by component number, so it needs n + 1 entries.
                if (diodeConducting[static_cast<size_t>(i)]) b.ZeroLink(i, t0, t1);
                break;
            case kKindWireBench: {
                const double diameter = SaneValue(c.ratedCurrent);
                if (diameter > kLabEpsilon) {
                    const double m = SaneValue(c.voltage);
                    // The range is checked before the cast because converting an out-of-range
                    // double to int is undefined. Fractions are cut, so 2.7 selects material 2,
                    // and values outside the range select 0.
                    const int material = (m >= 0 && m < 100) ? static_cast<int>(m) : 0;
                    b.DerivedResistor(i, 0, t0, t1,
                                      WireResistance(material, SaneValue(c.ratedVoltage), diameter));
                } else {
                    b.Resistor(i, 0, t0, t1, c.resistance);
                }
                break;
            }
            case kKindBindingPost:
            case kKindOther:
                break;
        }
    }
    // Cuts off the unused places, so that the list's size is the number of elements written.
    circuit.elements.resize(static_cast<size_t>(b.next - circuit.elements.data()));
}
