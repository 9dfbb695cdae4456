/*
 * Checks the Regex class on patterns for ids, tags and number-word pairs, then its anchors,
 * replacements and error handling. match() needs the pattern to cover the whole text, while
 * isMatch() and search() accept it anywhere inside. Results carry their groups, and a group that
 * took no part is marked as not captured. A pattern that fails to compile is logged on
 * construction and from then on matches nothing.
 */
#include "engine/base/regex.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace engine {
namespace {

// \Z also matches just before one final newline, so "12_3\n" passes and "12_3\n\n" does not. The
// third group is optional and takes letters only.
constexpr const char* kLevelId = R"(\A(\d+)_(\d+)(_[a-zA-Z]+)?\Z)";
// The digits end at the first underscore and the rest goes to the second group, so "3_a_b" gives
// "3" and "a_b".
constexpr const char* kPrefixed = R"(\A(\d+)_(.+)\Z)";

struct WholeCase {
    const char* text;
    bool matches;
};

TEST(Regex, LevelIdPatternMatchesTheWholeText) {
    const Regex regex(kLevelId, RegexOptions::IgnoreCase);
    // An invalid pattern matches nothing, which would let the rows expecting false pass for the
    // wrong reason.
    ASSERT_TRUE(regex.valid());
    const WholeCase cases[] = {
        {"12_3", true},     {"12_3_hard", true}, {"12_3_HARD", true},  {"12_3\n", true},
        {"12_3_x\n", true}, {"12_3\n\n", false}, {"12_3\r\n", false},  {"\n12_3", false},
        {"x12_3", false},   {"12_3x", false},    {"12_3_", false},     {"12_", false},
        {"12_3_a1", false}, {"", false},         {"12_3 ", false},     {"_3", false},
    };
    for (const WholeCase& c : cases) {
        EXPECT_EQ(regex.match(c.text).has_value(), c.matches) << '"' << c.text << '"';
        // The pattern is anchored at both ends, so searching and matching the whole text must
        // agree here.
        EXPECT_EQ(regex.isMatch(c.text), c.matches) << '"' << c.text << '"';
    }
}

TEST(Regex, LevelIdGroupsAndTheUncapturedOptionalGroup) {
    const Regex regex(kLevelId);
    const std::optional<RegexMatch> full = regex.match("12_3_hard\n");
    ASSERT_TRUE(full);
    // The newline that \Z tolerates is not part of the match.
    EXPECT_EQ(full->text(), "12_3_hard");
    EXPECT_EQ(full->group(1).text, "12");
    EXPECT_EQ(full->group(2).text, "3");
    EXPECT_EQ(full->group(2).position, 3u);
    EXPECT_TRUE(full->group(3).captured);
    EXPECT_EQ(full->group(3).text, "_hard");

    const std::optional<RegexMatch> plain = regex.match("7_8");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->group(3).captured);
    EXPECT_EQ(plain->group(3).text, "");
    // Asking for a group the pattern does not have gives an uncaptured group, just like an
    // optional one that was skipped.
    EXPECT_FALSE(plain->group(9).captured);
}

// The dot stops at a newline, so "3_x\ny" fails while a single final newline is still allowed by
// \Z.
TEST(Regex, PrefixedPatternTakesTheRestOfTheLine) {
    const Regex regex(kPrefixed, RegexOptions::IgnoreCase);
    const WholeCase cases[] = {
        {"3_Intro Scene", true}, {"3_a_b", true},   {"3_x\n", true}, {"3_x\n\n", false},
        {"3_x\ny", false},       {"3_", false},     {"a_b", false},  {"_x", false},
    };
    for (const WholeCase& c : cases) {
        EXPECT_EQ(regex.match(c.text).has_value(), c.matches) << '"' << c.text << '"';
        EXPECT_EQ(regex.isMatch(c.text), c.matches) << '"' << c.text << '"';
    }
    const std::optional<RegexMatch> match = regex.search("3_a_b\n");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->group(1).text, "3");
    EXPECT_EQ(match->group(2).text, "a_b");
}

TEST(Regex, BracketedTagFirstMatchOnly) {
    const Regex regex(R"(\[(\w+)\])", RegexOptions::IgnoreCase);
    const std::optional<RegexMatch> match = regex.search("say [hello] then [bye]");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->text(), "[hello]");
    EXPECT_EQ(match->position(), 4u);
    EXPECT_EQ(match->group(1).text, "hello");
    // None of the three brackets holds only word characters: one has a blank, one is empty and one
    // has a hyphen.
    EXPECT_FALSE(regex.search("no [tag here] [] [a-b]"));
    EXPECT_FALSE(regex.match("x [a]"));
    EXPECT_TRUE(regex.match("[a_1]"));
}

TEST(Regex, NumberThenWordPairs) {
    // The second class reads as "a word character that is not a digit". The lone 3 in the text is
    // skipped, because a blank follows it.
    const Regex regex(R"((\d+)([^\d\W]+))", RegexOptions::IgnoreCase);
    const std::vector<RegexMatch> all = regex.searchAll("10gold 5Gems 3 7_x 9");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].group(1).text, "10");
    EXPECT_EQ(all[0].group(2).text, "gold");
    EXPECT_EQ(all[1].group(2).text, "Gems");
    EXPECT_EQ(all[2].group(1).text, "7");
    EXPECT_EQ(all[2].group(2).text, "_x");  // '_' is a word character and not a digit
    EXPECT_FALSE(regex.search("12 34"));
}

TEST(Regex, DigitsEverywhere) {
    const Regex regex(R"(\d+)");
    const std::vector<RegexMatch> all = regex.searchAll("a1b22c333");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].text(), "333");
    EXPECT_EQ(all[2].position(), 6u);
    // The three calls from here contrast searching with matching: "x9" contains digits but is not
    // made of digits alone.
    EXPECT_TRUE(regex.isMatch("x9"));
    EXPECT_FALSE(regex.match("x9"));
    EXPECT_TRUE(regex.match("09"));
    EXPECT_TRUE(regex.searchAll("none").empty());
    EXPECT_EQ(regex.replace("a1b22", "#"), "a#b#");
    // "$&" inserts the whole match.
    EXPECT_EQ(regex.replace("a1b22", "<$&>"), "a<1>b<22>");
    // The callback's result replaces each match, here with its length: "1" becomes "1" and "22"
    // becomes "2".
    EXPECT_EQ(regex.replace("a1b22", [](const RegexMatch& m) { return std::to_string(m.length()); }), "a1b2");
}

TEST(Regex, IgnoreCaseIsOptIn) {
    EXPECT_FALSE(Regex("abc").isMatch("ABC"));
    EXPECT_TRUE(Regex("abc", RegexOptions::IgnoreCase).isMatch("xABCx"));
    // Ignoring case affects only the comparison; the group keeps the text as it was given.
    EXPECT_EQ(Regex(R"(\A(a)\Z)", RegexOptions::IgnoreCase).match("A")->group(1).text, "A");
}

// \A, \z and \Z are anchors only outside a class and after an unescaped backslash. \z accepts
// nothing but the very end, whereas \Z also allows a final newline.
TEST(Regex, AnchorsAreLeftAloneWhenEscapedOrInAClass) {
    EXPECT_TRUE(Regex(R"(\\A)").isMatch(R"(x\A)"));  // an escaped backslash, then a letter
    EXPECT_TRUE(Regex(R"([\A]+)").isMatch("A"));
    EXPECT_TRUE(Regex(R"(a\z)").match("a"));
    EXPECT_FALSE(Regex(R"(a\z)").match("a\n"));
    EXPECT_TRUE(Regex(R"(a\Z)").isMatch("ba\n"));
    EXPECT_FALSE(Regex(R"(\Aa)").isMatch("ba"));
}

TEST(Regex, ReplaceUsesGroupReferences) {
    const Regex regex(R"((\d+)_(\d+))");
    EXPECT_EQ(regex.replace("1_2 and 30_40", "$2-$1"), "2-1 and 40-30");
    // A doubled dollar gives one literal dollar sign.
    EXPECT_EQ(regex.replace("1_2", "$$"), "$");
    EXPECT_EQ(regex.replace("no match", "x"), "no match");
}

TEST(Regex, BadPatternIsLoggedAndMatchesNothing) {
    // The last pattern shows that named groups are refused too.
    for (const char* pattern : {"(unclosed", "[a-", "*x", "(?<name>a)"}) {
        // Must exist before the Regex, since the error is logged while the pattern is compiled.
        LogCapture capture;
        const Regex regex(pattern);
        EXPECT_FALSE(regex.valid()) << pattern;
        EXPECT_FALSE(regex.error().empty()) << pattern;
        EXPECT_EQ(capture.count(LogLevel::Error), 1u) << pattern;
        EXPECT_FALSE(regex.match("anything")) << pattern;
        // The text equals the first bad pattern, so falling back to a literal search would be
        // noticed.
        EXPECT_FALSE(regex.isMatch("(unclosed")) << pattern;
        EXPECT_TRUE(regex.searchAll("x").empty()) << pattern;
        // Replacing with an invalid pattern hands the text back unchanged instead of emptying it.
        EXPECT_EQ(regex.replace("keep", "y"), "keep") << pattern;
    }
}

}  // namespace
}  // namespace engine
