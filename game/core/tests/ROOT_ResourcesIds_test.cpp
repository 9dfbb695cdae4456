/*
 * Pins the mapping between resource names and numeric ids in both directions, together with the
 * hash, the conversions and the test for proper ids. Each test is a table or a few direct calls
 * and keeps no state.
 */
#include "game/core/util/ROOT_ResourcesIds.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Root {
namespace {

TEST(ResourcesIds, OnlyThePremiumCurrencyHasAnId) {
    // The match is exact: a capital letter or a trailing space already gives 0, the id of an
    // unknown name.
    const std::pair<std::string, std::uint64_t> cases[] = {
        {"premium_currency", 2}, {"Premium_currency", 0}, {"premium_currency ", 0}, {"coins", 0}, {"", 0},
    };
    for (const auto& [name, id] : cases) {
        EXPECT_EQ(static_cast<std::uint64_t>(ROOT_ResourcesIds::ResourceNameToId(name)), id) << '"' << name << '"';
    }
}

TEST(ResourcesIds, OnlyPremiumHasAName) {
    const std::pair<std::uint64_t, std::string> cases[] = {{0, ""}, {1, ""}, {2, "premium_currency"}, {3, ""}, {4, ""}};
    for (const auto& [value, name] : cases) EXPECT_EQ(ROOT_ResourcesIds::ResourceIdToName(ROOT_ResourceId(value)), name) << value;
}

TEST(ResourcesIds, EqualIdsHashAlike) {
    EXPECT_EQ(std::hash<ROOT_ResourceId>{}(ROOT_ResourcesIds::Premium), std::hash<ROOT_ResourceId>{}(ROOT_ResourceId(2)));
    EXPECT_EQ(ROOT_ResourcesIds::Premium.Value(), 2u);
}

TEST(ResourcesIds, ProperIdsAreNeitherNoneNorAll) {
    // Proper ids start at 2. The value with just the top bit set would be negative in a signed
    // comparison, so it must still count as proper.
    const std::pair<std::uint64_t, bool> cases[] = {
        {0, false}, {1, false}, {2, true}, {4, true}, {std::uint64_t(1) << 63, true}, {UINT64_MAX, true},
    };
    for (const auto& [value, proper] : cases) {
        EXPECT_EQ(ROOT_ResourcesIds::IsProperResourceId(ROOT_ResourceId(value)), proper) << value;
    }
}

TEST(ResourcesIds, AnIdConvertsBothWays) {
    const ROOT_ResourceId premium = std::uint64_t(2);
    EXPECT_EQ(static_cast<std::uint64_t>(premium), 2u);
    EXPECT_EQ(premium, ROOT_ResourcesIds::Premium);
    // 2^40 does not fit in 32 bits, so a narrowing step in either conversion would lose it.
    EXPECT_EQ(static_cast<std::uint64_t>(ROOT_ResourceId(std::uint64_t(1) << 40)), std::uint64_t(1) << 40);
}

}  // namespace
}  // namespace Root
