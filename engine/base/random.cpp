/*
 * Turns a 64-bit seed into a repeatable stream of raw bits and maps those bits onto int and float
 * ranges. Seeding spreads the seed over four state words through splitMix64. Every draw then goes
 * through nextBits, which changes that state, so the number and order of calls decide all later
 * results.
 */
#include "engine/base/random.h"

#include <algorithm>

namespace engine {
namespace {

std::uint64_t splitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::reseed(std::uint64_t seed) {
    for (std::uint64_t& word : m_state)
        word = splitMix64(seed);
}

std::uint64_t Random::nextBits() {
    std::uint64_t* s = m_state;
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

int Random::range(int min, int max) {
    // An empty range returns without a draw, so the sequence does not advance.
    if (max <= min)
        return min;
    const std::uint64_t span = std::uint64_t(std::int64_t(max) - min);
    // Draws below 2^64 mod span would make the low values likelier; skip them.
    const std::uint64_t threshold = (0 - span) % span;
    // For a span of 10 the threshold is 6: raws 0 to 5 are redrawn, and the count of those left is
    // a multiple of 10.
    std::uint64_t raw = nextBits();
    while (raw < threshold)
        raw = nextBits();
    return int(std::int64_t(min) + std::int64_t(raw % span));
}

float Random::range(float min, float max) { return detail::rangeFromUnit(min, max, value()); }

float Random::value() { return detail::unitFromBits(nextBits()); }

Random& Random::shared() {
    static Random generator;
    return generator;
}

namespace detail {

float unitFromBits(std::uint64_t raw) {
    constexpr double kTop = double((1u << 24) - 1);
    // Dividing by 2^24 - 1 rather than 2^24 is what lets the top value reach exactly 1.
    return float(double(raw >> 40) / kTop);
}

float rangeFromUnit(float min, float max, float unit) {
    float lo = std::min(min, max);
    float hi = std::max(min, max);
    float out = float(double(min) + (double(max) - double(min)) * unit);
    // Rounding must not carry the result past either end; clamp needs its bounds in order, hence
    // lo and hi.
    return std::clamp(out, lo, hi);
}

}  // namespace detail

}  // namespace engine
