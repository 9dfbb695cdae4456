/*
 * Holds the generator to exact outputs for given seeds and checks the bounds and spread of the
 * values drawn from it. Draws advance a generator's state, so comparisons depend on making the
 * same calls in the same order after seeding. The mappings from bits to floats are called
 * directly, because random draws would hardly ever hit their end points.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace engine {
namespace {

// Takes the generator by reference, so each call continues where the last one stopped.
std::vector<std::uint64_t> draws(Random& r, int n) {
    std::vector<std::uint64_t> out;
    for (int i = 0; i < n; ++i)
        out.push_back(r.nextBits());
    return out;
}

// A changed sequence would break every recorded seeded run, so the raw outputs are pinned.
TEST(Random, SeedGivesThePinnedSequence) {
    Random r(42);
    EXPECT_EQ(draws(r, 3), (std::vector<std::uint64_t>{0x15780b2e0c2ec716ull, 0x6104d9866d113a7eull,
                                                       0xae17533239e499a1ull}));
    // Pins the mapping to a range as well, since changing it would alter seeded results even with
    // the raw bits unchanged.
    Random noise(7);
    std::vector<int> picks;
    for (int i = 0; i < 5; ++i)
        picks.push_back(noise.range(-15, 15));
    EXPECT_EQ(picks, (std::vector<int>{9, -1, 3, -11, -1}));
}

TEST(Random, SameSeedSameSequenceAndReseedRestarts) {
    Random a(123);
    Random b(123);
    Random c(124);
    std::vector<std::uint64_t> first = draws(a, 50);
    EXPECT_EQ(first, draws(b, 50));
    EXPECT_NE(first, draws(c, 50));
    // After 50 draws, reseeding must leave nothing of the old state behind.
    a.reseed(123);
    EXPECT_EQ(first, draws(a, 50));
}

TEST(Random, SharedGeneratorFollowsTheSeed) {
    Random::seed(99);
    float first = Random::shared().value();
    // Both calls draw from one shared sequence, so the replay below repeats them in this order.
    int second = Random::shared().range(0, 100);
    Random::seed(99);
    EXPECT_EQ(Random::shared().value(), first);
    EXPECT_EQ(Random::shared().range(0, 100), second);
}

TEST(Random, IntRangeIsTopExclusiveAndCoversEveryValue) {
    struct Case { int min, max; };
    const Case cases[] = {{-15, 15}, {0, 100}, {0, 2}, {5, 6}, {-3, -1}};
    Random r(1);
    for (const Case& c : cases) {
        std::set<int> seen;
        // With at most 100 possible values, 20,000 draws make it practically impossible to miss
        // one.
        for (int i = 0; i < 20000; ++i) {
            int v = r.range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // The draws are already known to lie in range, so this many distinct values means each one
        // appeared.
        EXPECT_EQ(int(seen.size()), c.max - c.min) << c.min << ".." << c.max;
    }
}

// An empty or reversed range returns its lower argument unchanged.
TEST(Random, IntRangeEdges) {
    Random r(5);
    EXPECT_EQ(r.range(4, 4), 4);
    EXPECT_EQ(r.range(10, 3), 10);
    for (int i = 0; i < 1000; ++i) {
        // The width is 2^32 - 1, too large for int, so a signed subtraction inside range() would
        // overflow.
        int v = r.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, IntRangeIsRoughlyUniform) {
    Random r(2024);
    int counts[10] = {};
    for (int i = 0; i < 100000; ++i)
        ++counts[r.range(0, 10)];
    for (int count : counts) {
        // About 10,000 are expected in each slot with a standard deviation near 95, so the margin
        // of 1,000 is wide.
        EXPECT_GT(count, 9000);
        EXPECT_LT(count, 11000);
    }
}

TEST(Random, UnitMappingReachesBothEnds) {
    EXPECT_EQ(detail::unitFromBits(0), 0.0f);
    EXPECT_EQ(detail::unitFromBits(~std::uint64_t{0}), 1.0f);
    // Only bit 63 is set, so the top 24 bits read 2^23, and dividing by 2^24 - 1 lands just above
    // one half.
    EXPECT_EQ(detail::unitFromBits(std::uint64_t{1} << 63), float(double(1 << 23) / ((1 << 24) - 1)));
    // Bits below the top 24 do not move the value.
    EXPECT_EQ(detail::unitFromBits((std::uint64_t{1} << 40) - 1), 0.0f);
}

TEST(Random, FloatRangeMappingHitsBothBoundsExactly) {
    struct Case { float min, max; };
    const Case cases[] = {{0.1f, 0.7f}, {-5, 5}, {3, 3}, {1e-7f, 1e7f}, {0.9f, 0.2f}};
    for (const Case& c : cases) {
        EXPECT_EQ(detail::rangeFromUnit(c.min, c.max, 0), c.min);
        // A plain min + (max - min) * unit can miss max by a rounding step, hence the exact
        // comparison.
        EXPECT_EQ(detail::rangeFromUnit(c.min, c.max, 1), c.max);
        float mid = detail::rangeFromUnit(c.min, c.max, 0.5f);
        // The last case has its bounds reversed, so they are sorted before checking.
        EXPECT_GE(mid, std::min(c.min, c.max));
        EXPECT_LE(mid, std::max(c.min, c.max));
    }
}

TEST(Random, DrawsStayInsideInclusiveBounds) {
    Random r(77);
    for (int i = 0; i < 10000; ++i) {
        float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // Unlike the int form, the float form includes its upper bound.
        float f = r.range(0.1f, 0.7f);
        ASSERT_GE(f, 0.1f);
        ASSERT_LE(f, 0.7f);
    }
}

}  // namespace
}  // namespace engine
