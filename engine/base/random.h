#pragma once

#include <cstdint>

namespace engine {

// Seedable pseudo-random numbers that repeat exactly for a seed on every platform and library
// (xoshiro256** seeded through splitmix64, with our own range mappings). The shared generator serves
// the game; battles and tests may create and inject their own.
class Random {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x5EEDu;

    explicit Random(std::uint64_t seed = kDefaultSeed) { reseed(seed); }

    // Restarts the sequence of this seed.
    void reseed(std::uint64_t seed);
    // The next raw 64 bits.
    std::uint64_t nextBits();
    // Whole number in [min, max), top exclusive; max <= min gives min.
    int range(int min, int max);
    // Number in [min, max], both ends reachable; the order of the ends does not matter.
    float range(float min, float max);
    // Number in [0, 1], both ends reachable.
    float value();

    // The generator the game draws from; starts from kDefaultSeed.
    static Random& shared();
    // Reseeds the shared generator (the command-line seed for reproducible runs).
    static void seed(std::uint64_t seed) { shared().reseed(seed); }

private:
    std::uint64_t m_state[4] = {};
};

namespace detail {

// The top 24 bits of raw spread over [0, 1]: 0 gives 0, all ones gives 1.
float unitFromBits(std::uint64_t raw);
// unit in [0, 1] placed between min and max; 0 gives min, 1 gives max exactly.
float rangeFromUnit(float min, float max, float unit);

}  // namespace detail

}  // namespace engine
