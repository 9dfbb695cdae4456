/*
 * Covers the step from a sheet's item tokens to a drawn id: a token is parsed into name and
 * weight, a list keeps the order of its tokens, and a draw picks a name in proportion to its
 * weight. The generator is passed in, so fixed seeds make the draws repeatable.
 */
#include "game/merge/board/producers/MRG_ItemsToProduce.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/base/random.h"

namespace Merge {
namespace {

struct TokenCase {
    const char* token;
    const char* name;
    int weight;
};

// A bare token weighs 1 and the last bracket wins, so a(2)(5) weighs 5. A missing closing bracket
// is accepted, text that is no whole number or is negative gives 0, and a leading space stays in
// the name.
TEST(ItemsToProduce, TokensGiveNameAndWeight) {
    const TokenCase cases[] = {
        {"flower1", "flower1", 1},     {"flower1(3)", "flower1", 3}, {"flower1(3", "flower1", 3},
        {"flower1(x)", "flower1", 0},  {"flower1(2.5)", "flower1", 0}, {"flower1()", "flower1", 0},
        {"a(2)(5)", "a", 5},           {"flower1(-4)", "flower1", 0},  {" lead(2)", " lead", 2},
        {"bush1(7))", "bush1", 7},
    };
    for (const TokenCase& c : cases) {
        const ItemToProduce item = ParseItemToProduce(c.token);
        EXPECT_EQ(item.name, c.name) << c.token;
        EXPECT_EQ(item.weight, c.weight) << c.token;
    }
}

TEST(ItemsToProduce, ListKeepsTokenOrder) {
    const std::vector<ItemToProduce> items = GenerateItemsToProduce({"a(3)", "b"});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name, "a");
    EXPECT_EQ(items[1].name, "b");
    EXPECT_TRUE(GenerateItemsToProduce({}).empty());
}

// An id that is never drawn gets no entry, so count gives 0 for it and at would throw.
std::map<std::string, int> Draws(const std::vector<ItemToProduce>& items, int count) {
    engine::Random random(1234);
    std::map<std::string, int> drawn;
    for (int i = 0; i < count; ++i) ++drawn[RandomizeItem(items, random)];
    return drawn;
}

// Weights 3 and 1 share 8000 draws as about 6000 to 2000.
TEST(ItemsToProduce, WeightThreeDrawsAboutThreeTimesAsOften) {
    const std::map<std::string, int> drawn = Draws(GenerateItemsToProduce({"a(3)", "b"}), 8000);
    ASSERT_EQ(drawn.size(), 2u);
    const double ratio = static_cast<double>(drawn.at("a")) / drawn.at("b");
    EXPECT_NEAR(ratio, 3.0, 0.25);
}

TEST(ItemsToProduce, ZeroWeightIsNeverDrawn) {
    const std::map<std::string, int> drawn = Draws(GenerateItemsToProduce({"a(x)", "b"}), 500);
    EXPECT_EQ(drawn.count("a"), 0u);
    EXPECT_EQ(drawn.at("b"), 500);
}

TEST(ItemsToProduce, NothingToDrawGivesEmptyText) {
    engine::Random random(7);
    EXPECT_EQ(RandomizeItem({}, random), "");
    EXPECT_EQ(RandomizeItem(GenerateItemsToProduce({"a(0)", "b(x)"}), random), "");
}

// The weights add up to 4294967294, twice what a 32-bit int holds. Equal weights mean about 200
// draws each, and 100 leaves a wide margin.
TEST(ItemsToProduce, HugeWeightsDoNotOverflow) {
    const std::map<std::string, int> drawn = Draws(GenerateItemsToProduce({"a(2147483647)", "b(2147483647)"}), 400);
    EXPECT_GT(drawn.at("a"), 100);
    EXPECT_GT(drawn.at("b"), 100);
}

}  // namespace
}  // namespace Merge
