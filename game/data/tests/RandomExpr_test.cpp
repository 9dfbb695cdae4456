/*
 * Checks that weighted word lists parse into trees, and that draws from those trees respect the
 * weights. Parsing is compared through the tree's text form or the failure's message, so one table
 * covers both outcomes. Draw tests either pass a fixed value to ChildFor or use a seeded
 * generator, which keeps their results repeatable. Group builds small trees directly, so the
 * selection rules can be tested without the parser.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "game/data/sheets/RandomExpr.h"
#include "game/data/sheets/RandomExprParser.h"

namespace Root {
namespace {

// A case fills either tree or error and leaves the other at its default.
struct ParseCase {
    std::string text;
    std::string tree = "";   // the parsed tree's text form, when it parses
    std::string error = "";  // the failure's message, when it does not
};

TEST(RandomExprParserTest, ParsesTextsIntoTreesOrReportsWhereTheyFail) {
    // Weights become shares of their list: "3*a b" gives 3/4 and 1/4, an unwritten weight counting
    // as 1. Two zero weights stay 0 instead of dividing by zero. The number after @ is a
    // zero-based position: "a1" reads 1 as a weight, finds no word behind it and fails at 2. Extra
    // brackets around a single member vanish from the text form, and the bracket that exceeds
    // MaxDepth is reported at its own index.
    const std::vector<ParseCase> cases = {
        {.text = "a b", .tree = "(0.5*a 0.5*b)"},
        {.text = "3*a b", .tree = "(0.75*a 0.25*b)"},
        {.text = "50%a 50%b", .tree = "(0.5*a 0.5*b)"},
        {.text = ".5a .5b", .tree = "(0.5*a 0.5*b)"},
        {.text = "1.5fa", .tree = "1.5*a"},
        {.text = "word", .tree = "word"},
        {.text = " \t\nsome_Word\n", .tree = "some_Word"},
        {.text = "3a [b c]", .tree = "(0.75*a 0.25*(0.5*b 0.5*c))"},
        {.text = "{a} b", .tree = "(0.5*a 0.5*b)"},
        {.text = "((a b)) c", .tree = "(0.5*(0.5*a 0.5*b) 0.5*c)"},
        {.text = "0a 0b", .tree = "(0*a 0*b)"},
        {.text = "a b) c", .tree = "(0.5*a 0.5*b)"},  // text after the list is ignored
        {.text = "a #b", .tree = "a"},
        {.text = "a1", .error = "Empty @2"},
        {.text = "(a", .error = "No matching brackets () @2"},
        {.text = "(a]", .error = "No matching brackets () @2"},
        {.text = "[a b", .error = "No matching brackets [] @4"},
        {.text = "a ()", .error = "Empty @3"},
        {.text = "2*", .error = "Empty @2"},
        {.text = "1.5f", .error = "Empty @4"},
        {.text = "", .error = "Empty @0"},
        {.text = "#", .error = "Empty @0"},
        {.text = ".a", .error = "Input string was not in a correct format."},
        {.text = std::string(RandomExprParser::MaxDepth, '(').append("a").append(RandomExprParser::MaxDepth, ')'),
         .tree = "a"},
        {.text = std::string(RandomExprParser::MaxDepth + 1, '(').append("a"),
         .error = "Brackets nested too deep @" + std::to_string(RandomExprParser::MaxDepth)},
    };
    RandomExprParser parser;  // one parser for all: each Parse starts afresh
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Only std::runtime_error is expected from the parser; another exception type leaves the
        // loop and fails the test.
        try {
            const RandomExpr tree = parser.Parse(c.text);
            EXPECT_EQ(tree.ToString(), c.tree);
            EXPECT_TRUE(c.error.empty()) << "parsed, expected " << c.error;
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(failure.what(), c.error);
        }
    }
}

TEST(RandomExprParserTest, KeepsTheWrittenWeightBesideTheShare) {
    // A lone word is wrapped in a node of weight 1, and the written 1.5 survives on the inner
    // node.
    const RandomExpr single = RandomExprParser().Parse("1.5fa");
    ASSERT_NE(single.GetInner(), nullptr);
    EXPECT_FLOAT_EQ(single.GetInner()->BaseWeight(), 1.5f);
    EXPECT_FLOAT_EQ(single.Weight(), 1);

    const RandomExpr pair = RandomExprParser().Parse("3*a b");
    ASSERT_TRUE(pair.IsGroup());
    ASSERT_EQ(pair.GetChildren().size(), 2u);
    // The written 3 stays in BaseWeight while Weight holds the share, 3 / (3 + 1) = 0.75.
    EXPECT_FLOAT_EQ(pair.GetChildren()[0].BaseWeight(), 3);
    EXPECT_FLOAT_EQ(pair.GetChildren()[0].Weight(), 0.75f);
}

TEST(RandomExprParserTest, KeyValueListsBuildNothing) {
    EXPECT_FALSE(RandomExprParser::ParseKeyValueList({{"a", 1.0f}}).has_value());
}

// Builds a group whose children are named a, b, c and so on in the order of the weights. Normalize
// follows the last Add because each share depends on the total: {3, 1} becomes 0.75 and 0.25.
RandomExpr Group(const std::vector<float>& weights) {
    RandomExpr group(RandomExpr::Children{}, 1);
    for (size_t i = 0; i < weights.size(); ++i) group.Add(RandomExpr(std::string(1, char('a' + i)), weights[i]));
    group.Normalize(0);
    return group;
}

struct PickCase {
    std::vector<float> weights;
    float v;
    std::string picked;
};

TEST(RandomExprTest, ADrawPicksTheFirstChildWhoseRunningShareReachesIt) {
    // For {3, 1} the running shares are 0.75 and 1, and the bound is inclusive: 0.75 still picks
    // a, 0.7501 picks b. With all weights zero a draw of 0 is reached by the first child, while
    // 0.5 is reached by none and falls to the last.
    const std::vector<PickCase> cases = {
        {{3, 1}, 0, "a"},
        {{3, 1}, 0.75f, "a"},
        {{3, 1}, 0.7501f, "b"},
        {{3, 1}, 1, "b"},
        {{0, 0, 0}, 0, "a"},
        {{0, 0, 0}, 0.5f, "c"},
        {{1, 1, 1}, 1, "c"},  // shares of a third may sum just short of 1
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.weights) + " v=" + std::to_string(c.v));
        const RandomExpr group = Group(c.weights);
        const RandomExpr* child = group.ChildFor(c.v);
        ASSERT_NE(child, nullptr);
        // The child is a leaf, so Random returns its word whatever value is drawn.
        EXPECT_EQ(child->Random().value_or(""), c.picked);
    }
}

// A group without children has nothing to pick and returns null or no value, whereas a single word
// draws itself.
TEST(RandomExprTest, NodesWithoutChildrenDrawNothing) {
    const RandomExpr empty(RandomExpr::Children{}, 1);
    EXPECT_EQ(empty.ChildFor(0.5f), nullptr);
    EXPECT_EQ(empty.Random(), std::nullopt);
    EXPECT_EQ(RandomExprParser().Parse("word").Random(), "word");
}

// Each call starts a new generator from the seed, so equal arguments give equal lists. An empty
// draw is recorded as "none".
std::vector<std::string> Draws(const RandomExpr& tree, std::uint64_t seed, int count) {
    engine::Random random(seed);
    std::vector<std::string> draws;
    for (int i = 0; i < count; ++i) draws.push_back(tree.Random(random).value_or("none"));
    return draws;
}

TEST(RandomExprTest, ASeedRepeatsItsDrawsAndAnotherSeedDoesNot) {
    const RandomExpr tree = RandomExprParser().Parse("3*a (b 2*c) d");
    EXPECT_EQ(Draws(tree, 42, 50), Draws(tree, 42, 50));
    EXPECT_NE(Draws(tree, 42, 50), Draws(tree, 43, 50));
}

TEST(RandomExprTest, DrawsFollowTheWeights) {
    const RandomExpr tree = Group({3, 1});
    engine::Random random(7);
    engine::Random twin(7);  // replays the values each draw takes
    std::map<std::string, int> counts;
    for (int i = 0; i < 4000; ++i) {
        const std::string drawn = tree.Random(random).value_or("none");
        // The twin stays in step only if each draw from this tree takes exactly one value from its
        // generator.
        EXPECT_EQ(drawn, twin.value() <= 0.75f ? "a" : "b");
        ++counts[drawn];
    }
    // A share of 0.75 of 4000 draws is 3000. The sum below also shows that no draw came back as
    // "none".
    EXPECT_NEAR(counts["a"], 3000, 100);
    EXPECT_EQ(counts["a"] + counts["b"], 4000);
}

TEST(RandomExprTest, DrawsInsideBracketsOfOneMember) {
    // A bracket holding one bracketed pair still shares its weight between the pair.
    const RandomExpr tree = RandomExprParser().Parse("((a b))");
    std::map<std::string, int> counts;
    for (const std::string& drawn : Draws(tree, 3, 400)) ++counts[drawn];
    // About 200 of the 400 draws are expected for each word, so 100 leaves a wide margin.
    EXPECT_GT(counts["a"], 100);
    EXPECT_GT(counts["b"], 100);
}

TEST(RandomExprTest, GetAllListsEveryOutcomeOnceInOrder) {
    // The list starts with c to show that GetAll appends to what is there and skips words already
    // present: c stays first, a and b follow, and only d is new after that.
    std::vector<std::string> all = {"c"};
    RandomExprParser().Parse("a (b a) [c d] b").GetAll(all);
    EXPECT_EQ(all, (std::vector<std::string>{"c", "a", "b", "d"}));
}

TEST(RandomExprTest, TextFormPrefixesWeightsOtherThanOne) {
    EXPECT_EQ(RandomExpr("a", 0.5f).ToString(), "0.5*a");
    EXPECT_EQ(RandomExpr("a", 1).ToString(), "a");
    RandomExpr leaf("a", 1);
    leaf.Add(RandomExpr("b", 1));  // a leaf takes no children
    EXPECT_EQ(leaf.ToString(), "a");
    // A group without children still prints its weight and an empty pair of brackets.
    EXPECT_EQ(RandomExpr(RandomExpr::Children{}, 2).ToString(), "2*()");
}

}  // namespace
}  // namespace Root
