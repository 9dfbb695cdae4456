#include "game/merge/base/MRG_CONSTANTS.h"

#include <limits>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/random.h"

namespace Merge {

int MRG_CONSTANTS::RandomizeRange(std::string_view text) { return RandomizeRange(text, engine::Random::shared()); }

int MRG_CONSTANTS::RandomizeRange(std::string_view text, engine::Random& random) {
    const size_t firstEnd = text.find(RANDOMIZED_DATA_CHAR);
    const size_t lastStart = text.rfind(RANDOMIZED_DATA_CHAR);
    int first = engine::parseIntOr0(text.substr(0, firstEnd));
    int last = lastStart == std::string_view::npos ? first : engine::parseIntOr0(text.substr(lastStart + 1));
    if (first > last) std::swap(first, last);
    // The engine's top bound is exclusive. No part can carry a minus sign (it is the separator), so
    // first - 1 cannot overflow when last + 1 would.
    if (last < std::numeric_limits<int>::max()) return random.range(first, last + 1);
    return random.range(first - 1, last) + 1;
}

}  // namespace Merge
