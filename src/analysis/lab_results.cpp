#include "analysis/lab_results.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/reduction/reduction.h"
#include "model/catalogue.h"
#include "model/lab_states.h"

namespace {

constexpr double kEps = kLabEpsilon;

bool AtMost(double a, double b) {
    return a - b <= kEps;
}

int LampLookFor(double u, double ur) {
    if (ur <= kEps) return 0;
    if (AtMost(u, ur / 4)) return 0;
    if (AtMost(u, ur / 2)) return 1;
    if (AtMost(u, 3 * ur / 4)) return 2;
    if (AtMost(u, 1.1 * ur)) return 3;
    return 4;
}

void SetDeflection(AnalysisResult& r, double d) {
    r.Deflection = d;
    r.OverRange = d - 1 > kEps ? 1 : 0;
    r.Reversed = d < -kEps ? 1 : 0;
}

// Rounded to `decimals` places, halves away from zero; "-0…" loses its sign.
std::string FixedText(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    double scaled = std::floor(std::abs(v) * scale + 0.5 + 1e-9);
    if (v < 0) scaled = -scaled;
    if (scaled == 0) scaled = 0;  // no negative zero
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, scaled / scale);
    return buf;
}

int FloorLog10(double x) {
    return static_cast<int>(std::floor(std::log10(x) + 1e-9));
}

// Three significant digits. A value that rounds up into the next decade (99.96 → 100) loses
// one decimal, so that it reads "100", not "100.0".
double ThreeDigits(double x, int& decimals) {
    decimals = std::max(0, 2 - FloorLog10(x));
    double scale = std::pow(10.0, decimals);
    const double rounded = std::floor(x * scale + 0.5 + 1e-9) / scale;
    const int carried = std::max(0, 2 - FloorLog10(rounded));
    if (carried == decimals) return rounded;
    decimals = carried;
    scale = std::pow(10.0, decimals);
    return std::floor(x * scale + 0.5 + 1e-9) / scale;
}

std::string OhmText(double x) {
    int dec = 0;
    double v = ThreeDigits(x, dec);
    if (v < 1000) return FixedText(v, dec) + "Ω";
    v = ThreeDigits(x / 1000, dec);
    if (v < 1000) return FixedText(v, dec) + "kΩ";
    v = ThreeDigits(x / 1e6, dec);
    return FixedText(v, dec) + "MΩ";
}

}  // namespace

int IsLabMeter(const Component& c) {
    const LabKind k = LabKindOf(c.kind);
    return (IsAmmeterKind(k) || IsVoltmeterKind(k) || k == kKindMultimeter) ? 1 : 0;
}

double MeterRestAngle(const Component& c) {
    return MeterRestAngle(c, LabKindOf(c.kind));
}

double MeterRestAngle(const Component& c, LabKind k) {
    if ((IsAmmeterKind(k) || IsVoltmeterKind(k)) && std::isfinite(c.voltage) &&
        std::abs(c.voltage - NeedleRest) - 6 <= kEps)
        return c.voltage;
    return NeedleRest;
}

double MeterNeedleAngle(const Component& c) {
    return MeterNeedleAngle(c, LabKindOf(c.kind));
}

double MeterNeedleAngle(const Component& c, LabKind kind) {
    const double d = std::isfinite(c.results.Deflection) ? c.results.Deflection : 0.0;
    return std::clamp(MeterRestAngle(c, kind) + DialSpan * d, NeedleLeftStop, NeedleRightStop);
}

std::string MeterReadingText(const Component& c) {
    const LabKind k = LabKindOf(c.kind);
    MultimeterRange m;
    if (k == kKindMultimeter) {
        m = MultimeterRangeInfo(c.setting);
        if (m.function == 0) return "";
    } else if (!IsAmmeterKind(k) && !IsVoltmeterKind(k)) {
        return "";
    }
    const bool ohms = k == kKindMultimeter && m.function == 1;
    if (c.results.Reversed) return ohms ? "示数无效" : "指针反偏";
    if (c.results.OverRange) return ohms ? "示数无效" : "超出量程";
    double di = (MeterNeedleAngle(c) - NeedleRest) / DialSpan;
    if (std::abs(di - 1) <= 1e-9) di = 1;
    if (ohms) {
        if (di <= kEps) return "∞";
        const double x = std::max(0.0, m.centre * (1 - di) / di);
        if (x <= 0) return "0Ω";
        return OhmText(x);
    }
    double range = MeterRange(c);
    const char* unit = IsVoltmeterKind(k) || (k == kKindMultimeter && m.function == 2) ? "V" : "A";
    double v = di * range;
    if (k == kKindMultimeter && m.function == 3 && range < 1) {
        v *= 1000;
        range *= 1000;
        unit = "mA";
    }
    const int decimals = std::clamp(2 - FloorLog10(range), 0, 6);
    return FixedText(v, decimals) + unit;
}

// Field by field: a block clear of each record costs a string instruction's start-up per
// component, more than the stores themselves.
void ClearLabResults(AnalysisResult& r) {
    static_assert(sizeof(AnalysisResult) == 112, "a new result field must be cleared here too");
    r.TermVoltage = r.Current = r.TermVoltage2 = r.Current2 = r.Power = r.FilamentTemperature = 0;
    r.Deflection = r.MeterValue = 0;
    r.LampLook = r.Ringing = r.MotorSpeed = r.MotorDirection = 0;
    r.DiodeConducting = r.DiodeLit = r.Powered = r.SourceShorted = r.OverRange = r.Reversed = 0;
}

int WriteLabResults(List<Component>& components, const std::vector<LabKind>& kinds,
                    const LabTerminalTable& table, const LabCircuit& circuit, const LabSolution& s,
                    const std::vector<int>& diodeConducting, int temperatureLamp, int manualZeroing) {
    const int n = components.Count();
    auto elementCurrent = [&](int c, int part) {
        const int e = circuit.elementOf[part][static_cast<size_t>(c)];
        return e >= 0 ? s.current[static_cast<size_t>(e)] : 0.0;
    };
    auto elementPinned = [&](int c) {
        const int e = circuit.elementOf[0][static_cast<size_t>(c)];
        return e >= 0 ? s.pinned[static_cast<size_t>(e)] : 0;
    };
    // Each record told finite as it is written, while it is at hand: v · 0 is 0 for a finite v
    // and not a number otherwise, so one sum tells for a component, and the sum of those for all.
    double zeroes = 0;
    // Walked by pointer: the list's checked index divides by the record's size at every access.
    Component* const items = components.Items().data();
    const LabKind* const kindOf = kinds.data();
    const LabTerminalTable::EndsReader endsOf = table.EndsLookup();
    for (int i = 1; i <= n; ++i) {
        Component& c = items[i - 1];
        AnalysisResult& r = c.results;
        ClearLabResults(r);
        // The fields beyond the voltage, current and power that only a few kinds write (the
        // others stay the 0 they were cleared to): those kinds set this, and the check below
        // then reads them too.
        bool more = false;
        [&] {
            const LabKind k = kindOf[i];
            // Plain names, not a structured binding: clang before 16 refuses to capture one in
            // the lambdas below.
            const std::pair<int, int> ends = endsOf(i);
            const int t0 = ends.first, t1 = ends.second;
            // One element across the two poles: its voltage, current and power, then in its case
            // what the kind adds to them (one switch over the kinds, not one to pick those that
            // have them and another for what they add).
            const auto one = [&] {
                r.TermVoltage = s.Across(t0, t1);
                r.Current = elementCurrent(i, 0);
                r.Power = r.TermVoltage * r.Current;
            };
            // The voltage across and the rated voltage, read only by the parts that compare them.
            const auto across = [&r] { return std::abs(r.TermVoltage); };
            const auto rated = [&c] { return SaneValue(c.ratedVoltage); };
            switch (k) {
                case kKindSwitch:
                case kKindDoubleThrow:
                case kKindBindingPost:
                case kKindOther:
                    return;
                case kKindRheostat: {
                    more = true;
                    const int right = table.Terminal(i, 3);
                    r.TermVoltage = s.Across(t0, t1);
                    r.Current = elementCurrent(i, 0);
                    r.TermVoltage2 = s.Across(t1, right);
                    r.Current2 = elementCurrent(i, 1);
                    r.Power = r.TermVoltage * r.Current + r.TermVoltage2 * r.Current2;
                    return;
                }
                case kKindSource: {
                    one();
                    const int e = circuit.elementOf[0][static_cast<size_t>(i)];
                    r.SourceShorted = e >= 0 ? s.shorted[static_cast<size_t>(e)] : 0;
                    break;
                }
                case kKindLamp:
                    one();
                    r.LampLook = (c.setting == kLampBurnt || c.setting == kLampShorted)
                                     ? 0
                                     : LampLookFor(across(), rated());
                    break;
                case kKindTemperatureLamp: {
                    one();
                    more = true;
                    const double ur = rated();
                    r.LampLook = (c.setting == kLampBurnt || c.setting == kLampShorted)
                                     ? 0
                                     : LampLookFor(across(), ur);
                    if (i != temperatureLamp) break;
                    const double r0 = SaneValue(c.extra);
                    if (r0 <= kEps) break;
                    const int e = circuit.elementOf[0][static_cast<size_t>(i)];
                    const bool settled = e >= 0 && e == s.temperatureElement && std::abs(r.Current) > kEps;
                    c.resistance = settled ? s.temperatureResistance : r0;
                    const double ratedPower = ur * ur / (HotResistanceRatio * r0);
                    r.FilamentTemperature =
                        ratedPower > kEps ? RoomTemperature + (FilamentRatedTemperature - RoomTemperature) *
                                                                  std::abs(r.Power) / ratedPower
                                          : RoomTemperature;
                    break;
                }
                case kKindBell: {
                    one();
                    const double u = across(), ur = rated();
                    r.Ringing = ur <= kEps ? (u > kEps ? 1 : 0) : (u - BellRingRatio * ur >= -kEps ? 1 : 0);
                    break;
                }
                case kKindMotor: {
                    one();
                    const double u = across(), ur = rated();
                    if (u <= kEps)
                        r.MotorSpeed = 0;
                    else if (ur <= kEps)
                        r.MotorSpeed = 3;
                    else if (AtMost(u, ur / 3))
                        r.MotorSpeed = 1;
                    else if (AtMost(u, 2 * ur / 3))
                        r.MotorSpeed = 2;
                    else
                        r.MotorSpeed = 3;
                    r.MotorDirection = r.MotorSpeed == 0   ? 0
                                       : r.Current > kEps  ? 1
                                       : r.Current < -kEps ? -1
                                                           : 0;
                    const double pr = SaneValue(c.extra);
                    if (ur > kEps && pr > kEps && std::abs(SaneValue(c.resistance) - ur * ur / pr) > kEps)
                        c.resistance = ur * ur / pr;
                    break;
                }
                case kKindDiode:
                    one();
                    r.DiodeConducting = diodeConducting[static_cast<size_t>(i)] ? 1 : 0;
                    // A diode in the unbounded short of an ideal source carries current forwards.
                    r.DiodeLit = r.DiodeConducting && (r.Current > kEps || elementPinned(i) > 0) ? 1 : 0;
                    break;
                case kKindFlask:
                    one();
                    r.Powered = std::abs(r.Current) > kEps ? 1 : 0;
                    break;
                case kKindGalvanometer:
                case kKindAmmeter:
                case kKindDualAmmeter: {
                    one();
                    more = true;
                    const double range = MeterRange(c, k);
                    if (const int pin = elementPinned(i)) {
                        SetDeflection(r, pin * PinnedDeflection);
                        r.MeterValue = r.Deflection * range;
                    } else {
                        SetDeflection(r, r.Current / range);
                        r.MeterValue = r.Current;
                    }
                    break;
                }
                case kKindVoltmeter:
                case kKindDualVoltmeter:
                    one();
                    more = true;
                    SetDeflection(r, r.TermVoltage / MeterRange(c, k));
                    r.MeterValue = r.TermVoltage;
                    break;
                case kKindMultimeter: {
                    one();
                    more = true;
                    const MultimeterRange m = MultimeterRangeInfo(c.setting);
                    if (m.function == 2) {
                        SetDeflection(r, r.TermVoltage / m.range);
                        r.MeterValue = r.TermVoltage;
                    } else if (m.function == 3) {
                        if (const int pin = elementPinned(i)) {
                            SetDeflection(r, pin * PinnedDeflection);
                            r.MeterValue = r.Deflection * m.range;
                        } else {
                            SetDeflection(r, r.Current / m.range);
                            r.MeterValue = r.Current;
                        }
                    } else if (m.function == 1) {
                        SetDeflection(r, r.Current * m.centre / m.battery * OhmZeroFactor(c, manualZeroing));
                        const double d = r.Deflection;
                        r.MeterValue = d <= kEps ? kInfiniteResistance
                                       : d >= 1  ? 0.0
                                                 : m.centre * (1 - d) / d;
                    }
                    break;
                }
                // Nothing beyond the voltage, current and power.
                case kKindResistor:
                case kKindResistanceBox:
                case kKindWireBench:
                    one();
                    break;
            }
        }();
        double zero = (r.TermVoltage * 0.0 + r.Current * 0.0) + (r.Power * 0.0 + c.resistance * 0.0);
        if (more)
            zero += ((r.TermVoltage2 * 0.0 + r.Current2 * 0.0) +
                     (r.FilamentTemperature * 0.0 + r.Deflection * 0.0)) +
                    r.MeterValue * 0.0;
        zeroes += zero;
    }
    return zeroes == 0 ? 1 : 0;
}
