#pragma once
// What a lab component's `setting` means for the kinds whose setting is a state rather than a
// quantity. The values are the ones the scene files hold: they never change.
#include <cstdint>

// A lamp, plain or with a temperature-dependent filament.
inline constexpr int32_t kLampWhole = 0;
inline constexpr int32_t kLampBurnt = 7;  // open: no current, drawn burnt (or unchanged)
inline constexpr int32_t kLampShorted = -1;

// A fixed resistor.
inline constexpr int32_t kResistorWhole = 0;
inline constexpr int32_t kResistorBroken = 1;  // open, drawn with a red cross
inline constexpr int32_t kResistorShorted = -1;

// A single-throw switch.
inline constexpr int32_t kSwitchOpen = 0;
inline constexpr int32_t kSwitchClosed = 1;

// A double-throw switch: each half's blade is up (open) or down (closed). Its left half joins
// "左∧" to "左∨", its right half "左∨" to "右∨"; only one half is down at a time.
inline constexpr int32_t kThrowLeftOpen = 0;
inline constexpr int32_t kThrowLeft = 1;
inline constexpr int32_t kThrowRightOpen = 2;
inline constexpr int32_t kThrowRight = 3;

// A power supply's type: the high-energy battery (its voltage as typed), 1 to 4 dry cells
// (the setting is the count), 1 to 3 accumulators (the setting less 4 is the count).
inline constexpr int32_t kSupplyHighEnergy = 0;
inline constexpr int32_t kSupplyDryCellsFirst = 1, kSupplyDryCellsLast = 4;
inline constexpr int32_t kSupplyAccumulatorsFirst = 5, kSupplyAccumulatorsLast = 7;

constexpr bool IsDryCellSupply(int32_t setting) {
    return setting >= kSupplyDryCellsFirst && setting <= kSupplyDryCellsLast;
}
constexpr bool IsAccumulatorSupply(int32_t setting) {
    return setting >= kSupplyAccumulatorsFirst && setting <= kSupplyAccumulatorsLast;
}
// The number of cells of a dry-cell or accumulator supply.
constexpr int32_t SupplyCellCount(int32_t setting) {
    return IsAccumulatorSupply(setting) ? setting - kSupplyDryCellsLast : setting;
}
