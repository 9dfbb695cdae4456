#pragma once

#include <vector>

#include "game/core/util/CONSTANTS.h"

namespace Root {

// Splits a combined language key into language values.
class SupportedLanguagesExtention {
public:
    // Repeatedly takes the highest language value whose bits all lie in what is left of the key. 0, a
    // negative key or one with a bit no language covers (32 and up) gives nothing.
    static std::vector<CONSTANTS::SupportedLanguages> GetFlags(CONSTANTS::SupportedLanguages modKey);
};

}  // namespace Root
