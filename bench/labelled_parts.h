#pragma once
// Parts stacked in view, each with a label, for what the labels cost a redraw at each pixel ratio:
// `None` is 10,000 parts without labels, what the parts cost alone; `Bytes` 10,000 parts with labels of 100
// bytes (what a file held when a label counted only its bytes); `Shared` 10,000 parts sharing the characters'
// limit between their labels; `Long` labels of 100 bytes on as many parts as the characters' limit takes. The
// labels are letters (`Latin`), Chinese characters, or Latin and Hebrew letters by turns (`TwoDirections`:
// every letter a run of its own writing direction, the costliest to lay out). Within a view of `width` x
// `height` in the units the editor keeps positions in (pixels in the lab, grid cells on the board and in the
// household).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "model/ascii_path.h"
#include "model/catalogue.h"
#include "model/scene.h"
#include "model/scene_limits.h"

enum class LabelScript { Latin, Chinese, TwoDirections };
enum class LabelAmount { None, Bytes, Shared, Long };
inline constexpr int kLabelAmounts = static_cast<int>(LabelAmount::Long) + 1;

inline const char* NameOf(LabelScript script) {
    constexpr const char* names[] = {"Latin", "Chinese", "two directions"};
    return names[static_cast<int>(script)];
}

inline const char* NameOf(LabelAmount amount) {
    constexpr const char* names[] = {"10,000 parts without labels", "10,000 labels of 100 bytes",
                                     "10,000 labels at the characters' limit",
                                     "labels of 100 bytes to the characters' limit"};
    return names[static_cast<int>(amount)];
}

// A label of at most `bytes` bytes in the script, from `seed`.
inline std::string LabelText(LabelScript script, size_t bytes, uint32_t& seed) {
    const auto next = [&seed](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % below);
    };
    std::string label;
    for (int k = 0;; ++k) {
        std::string ch;
        const bool hebrew = script == LabelScript::TwoDirections && k % 2 == 1;
        if (script == LabelScript::Chinese) {
            const int c = 0x4E00 + next(2000);
            ch = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                  static_cast<char>(0x80 | (c & 0x3F))};
        } else if (hebrew) {
            const int c = 0x05D0 + next(27);
            ch = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        } else {
            ch = std::string(1, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"[next(52)]);
        }
        if (label.size() + ch.size() > bytes) break;
        label += ch;
    }
    return label;
}

// Adds the labelled parts of `kind` to the scene, at random places within the view.
inline void AddLabelledParts(Scene& scene, Editor editor, const char* kind, LabelScript script,
                             LabelAmount amount, int width, int height) {
    uint32_t seed = 5;
    const auto next = [&seed](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % below);
    };
    // 50,000 characters over 10,000 labels are five each.
    const size_t shared = script == LabelScript::Chinese ? 15 : script == LabelScript::TwoDirections ? 7 : 5;
    const int64_t room = kMostCharacters;
    int64_t characters = 0;
    for (int n = 1; n <= kMostComponents; ++n) {
        Component c;
        InitComponentDefaults(kind, scene.components, editor, n, next(static_cast<uint32_t>(width)),
                              next(static_cast<uint32_t>(height)), c);
        c.label = amount == LabelAmount::None
                      ? ""
                      : LabelText(script, amount == LabelAmount::Shared ? shared : 100, seed);
        c.labelIsAscii = IsAsciiText(c.label);
        const int64_t more = CharactersOf(c.label);
        if ((amount == LabelAmount::Shared || amount == LabelAmount::Long) && characters + more > room) break;
        characters += more;
        scene.components.Append(c);
    }
}

// Arguments: the script, the amount and the ratio in tenths; parts without labels in one script.
inline void LabelledPartsCases(benchmark::internal::Benchmark* b) {
    for (int script = 0; script <= static_cast<int>(LabelScript::TwoDirections); ++script)
        for (int amount = script == 0 ? 0 : 1; amount < kLabelAmounts; ++amount)
            for (int ratio : {10, 15, 20}) b->Args({script, amount, ratio});
    b->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

inline std::string LabelledPartsName(const benchmark::State& state) {
    return std::string(NameOf(static_cast<LabelAmount>(state.range(1)))) + ", " +
           NameOf(static_cast<LabelScript>(state.range(0)));
}
