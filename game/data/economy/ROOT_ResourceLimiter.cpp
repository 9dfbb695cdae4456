/*
 * Measures how far an amount passes a resource's bound and leaves it to the caller to take the
 * excess off.
 */
#include "game/data/economy/ROOT_ResourceLimiter.h"

#include <utility>

namespace Root {

ROOT_ResourceLimiter::ROOT_ResourceLimiter(std::string resourceName) : _resourceName(std::move(resourceName)) {}

ROOT_ResourceLimiter::ROOT_ResourceLimiter(std::string resourceName, uint32_t limit)
    : _resourceName(std::move(resourceName)), _limit(limit), _isLimited(true) {}

ROOT_ResourceLimiter ROOT_ResourceLimiter::CreateFor(std::string resourceName) {
    return ROOT_ResourceLimiter(std::move(resourceName));
}

ROOT_ResourceLimiter& ROOT_ResourceLimiter::Limit(uint32_t limit) {
    _limit = limit;
    _isLimited = true;
    return *this;
}

uint32_t ROOT_ResourceLimiter::CheckLimit(uint32_t amount) const {
    // With a limit of 100, 130 gives 30 and 100 gives 0; returning early keeps the unsigned
    // subtraction from wrapping.
    if (!_isLimited || amount < _limit) return 0;
    return amount - _limit;
}

}  // namespace Root
