/*
 * Decomposes a language key greedily, from the highest value down; the values are plain numbers,
 * so one of them may cover several bits.
 */
#include "game/data/sheets/SupportedLanguagesExtention.h"

namespace Root {

namespace {

constexpr int HighestLanguage = static_cast<int>(CONSTANTS::SupportedLanguages::tr);
// Every key below this is covered by the language values (0..17 spans bits 0..4).
constexpr int CoveredKeys = 32;

int HighestValueWithin(int key) {
    for (int value = HighestLanguage; value > 0; --value) {
        if ((value & ~key) == 0) return value;
    }
    return 0;
}

}  // namespace

std::vector<CONSTANTS::SupportedLanguages> SupportedLanguagesExtention::GetFlags(CONSTANTS::SupportedLanguages modKey) {
    std::vector<CONSTANTS::SupportedLanguages> flags;
    int key = static_cast<int>(modKey);
    if (key <= 0 || key >= CoveredKeys) return flags;
    // Key 19 (binary 10011) gives 17 (10001) and leaves 2, which ends the loop. It must end: a bit
    // still set, at most 16, is itself in the searched range.
    while (true) {
        const int value = HighestValueWithin(key);
        flags.push_back(static_cast<CONSTANTS::SupportedLanguages>(value));
        if (value == key) return flags;
        key ^= value;
    }
}

}  // namespace Root
