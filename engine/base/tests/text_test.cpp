/*
 * Checks the text helpers: case folding, affixes, trimming, splitting, joining, replacing and
 * colour codes. Texts are UTF-8. Case changes touch ASCII letters only, while white space trimming
 * and collapsing also know the wider Unicode blanks. Colours are parsed into float channels and
 * printed back as hex, so the last test joins both directions.
 */
#include "engine/base/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

using Parts = std::vector<std::string>;

TEST(TextCase, ChangesOnlyAsciiLetters) {
    EXPECT_EQ(toLower("MiXeD 123 \u00C9T\u00C9"), "mixed 123 \u00C9t\u00C9");
    EXPECT_EQ(toUpper("abc-xyz \u00E9"), "ABC-XYZ \u00E9");
}

TEST(TextCase, CompareIgnoringCaseIsOrdinalAfterFolding) {
    EXPECT_TRUE(equalsIgnoreCase("Level_ID", "level_id"));
    EXPECT_FALSE(equalsIgnoreCase("level", "levels"));
    // Folding leaves non-ASCII bytes alone, so the upper and lower case forms of this letter stay
    // different.
    EXPECT_FALSE(equalsIgnoreCase("\u00C9", "\u00E9"));  // ASCII-only folding
    EXPECT_EQ(compareIgnoreCase("apple", "APPLE"), 0);
    EXPECT_LT(compareIgnoreCase("apple", "Banana"), 0);
    EXPECT_GT(compareIgnoreCase("b", "A"), 0);
    // When one text is the start of the other, the shorter comes first.
    EXPECT_LT(compareIgnoreCase("ab", "ABC"), 0);
    // '_' sits between 'Z' and 'a': folding to lower case puts it before letters.
    EXPECT_LT(compareIgnoreCase("_", "A"), 0);
}

TEST(TextAffixes, OrdinalAndIgnoringCase) {
    EXPECT_TRUE(startsWith("lng_English", "lng_"));
    // An affix longer than the text gives false; comparing without a length check would read past
    // the end.
    EXPECT_FALSE(startsWith("lng", "lng_"));
    EXPECT_TRUE(endsWith("file.json", ".json"));
    EXPECT_FALSE(endsWith("file.JSON", ".json"));
    EXPECT_TRUE(endsWithIgnoreCase("file.JSON", ".json"));
    EXPECT_TRUE(startsWithIgnoreCase("LNG_x", "lng_"));
    EXPECT_FALSE(startsWithIgnoreCase("ln", "lng"));
    EXPECT_TRUE(contains("a,b", ','));
    EXPECT_TRUE(contains("hello world", "o w"));
    EXPECT_FALSE(contains("hello", "world"));
}

// Each word gets a capital and its other letters become lower case. A hyphen, underscore or blank
// starts a new word, but an apostrophe does not, and in "3rd" the leading digit uses up the word's
// start. toFirstUppercase changes the first letter only and leaves the rest as it was.
TEST(TextCase, TitleCaseAndFirstUppercase) {
    EXPECT_EQ(toTitleCase("hello WORLD"), "Hello World");
    EXPECT_EQ(toTitleCase("it's a 3rd-rate idea"), "It's A 3rd-Rate Idea");
    EXPECT_EQ(toTitleCase("  two  blanks\tand_tab"), "  Two  Blanks\tAnd_Tab");
    EXPECT_EQ(toTitleCase(""), "");
    EXPECT_EQ(toFirstUppercase("lEVEL"), "LEVEL");
    EXPECT_EQ(toFirstUppercase(""), "");
}

// The blanks beyond ASCII take two or three bytes each and must be removed whole, from either end
// and in any mix.
TEST(TextTrim, UsesTheWideWhiteSpaceSet) {
    struct Case {
        std::string_view text;
        std::string_view trimmed;
        std::string_view start;
        std::string_view end;
    };
    const Case cases[] = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"\u00A0x\u00A0", "x", "x\u00A0", "\u00A0x"},
        {"\u3000\t\n\u2003y z\u205F\u0085\r", "y z", "y z\u205F\u0085\r", "\u3000\t\n\u2003y z"},
        {"\u2028\u2029\u202F\u1680", "", "", ""},
        {"", "", "", ""},
        {"\u00E9", "\u00E9", "\u00E9", "\u00E9"},
        {"\u200Bz", "\u200Bz", "\u200Bz", "\u200Bz"},  // zero-width space is not white space
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trim(c.text), c.trimmed) << c.text;
        EXPECT_EQ(trimStart(c.text), c.start) << c.text;
        EXPECT_EQ(trimEnd(c.text), c.end) << c.text;
    }
}

TEST(TextTrim, MalformedUtf8IsKeptNotOverread) {
    // 0xE3 announces a three-byte character but only two bytes follow the blank's place, itself
    // included, so decoding must stop at the end of the text.
    const std::string broken = std::string(" \xE3\x80", 3);  // a cut-off U+3000
    EXPECT_EQ(trim(broken), std::string("\xE3\x80", 2));
    // 0xFF never occurs in valid UTF-8. It is kept, and the blank after it is still removed.
    EXPECT_EQ(trim("\xFF "), "\xFF");
}

TEST(TextTrim, GivenCharacters) {
    EXPECT_EQ(trim("--a-b--", "-"), "a-b");
    EXPECT_EQ(trimStart("\"'x'\"", "\"'"), "x'\"");
    // The second argument is a set of characters, not a suffix, so they are stripped in any order.
    EXPECT_EQ(trimEnd("x;;, ", ";, "), "x");
    // A pound sign takes two bytes in UTF-8 and is stripped as one character.
    EXPECT_EQ(trim("\u00A3\u00A35\u00A3", "\u00A3"), "5");
    // An empty set strips nothing; it does not fall back to white space.
    EXPECT_EQ(trim(" a ", ""), " a ");
}

TEST(TextTrim, BlanksAreAsciiOnlyAndGiveAViewIntoTheText) {
    struct Case {
        std::string_view text;
        std::string_view blanks;
        std::string_view trimmed;
    };
    const Case cases[] = {
        {" \t\n\v\f\ra b\r\n", kAsciiBlanks, "a b"},
        {"\u00A0a\u00A0", kAsciiBlanks, "\u00A0a\u00A0"},
        {"\n\t 1 \n", " \t", "\n\t 1 \n"},
        {" \t1\t ", " \t", "1"},
        {" \t ", kAsciiBlanks, ""},
        {"", kAsciiBlanks, ""},
    };
    for (const Case& c : cases) {
        const std::string_view trimmed = trimBlanks(c.text, c.blanks);
        EXPECT_EQ(trimmed, c.trimmed) << c.text;
        // The result must point into the input, even when it is empty, so callers can work out
        // offsets from it.
        EXPECT_TRUE(trimmed.data() >= c.text.data() && trimmed.data() + trimmed.size() <= c.text.data() + c.text.size());
    }
    EXPECT_TRUE(isAsciiBlank('\v'));
    EXPECT_FALSE(isAsciiBlank('\0'));
}

// A run at either end shrinks to one blank and is not trimmed away. Different kinds of white space
// side by side count as one run.
TEST(TextWhiteSpace, CollapsesEveryRunToOneBlank) {
    EXPECT_EQ(collapseWhiteSpace("a  b\t\t c\n\nd"), "a b c d");
    EXPECT_EQ(collapseWhiteSpace("  lead and trail  "), " lead and trail ");
    EXPECT_EQ(collapseWhiteSpace("x\u00A0\u3000y"), "x y");
    EXPECT_EQ(collapseWhiteSpace("none"), "none");
    EXPECT_EQ(collapseWhiteSpace("\u00E9  \u00E9"), "\u00E9 \u00E9");
}

// Without RemoveEmpty, n separators give n + 1 parts, so "" gives one empty part and "," gives
// two. With it, "" gives no parts at all. An empty separator leaves the text whole.
TEST(TextSplit, ByCharAndByString) {
    EXPECT_EQ(split("a,b,,c", ','), (Parts{"a", "b", "", "c"}));
    EXPECT_EQ(split("a,b,,c,", ',', SplitOptions::RemoveEmpty), (Parts{"a", "b", "c"}));
    EXPECT_EQ(split("", ','), (Parts{""}));
    EXPECT_EQ(split("", ',', SplitOptions::RemoveEmpty), Parts{});
    EXPECT_EQ(split(",", ','), (Parts{"", ""}));
    EXPECT_EQ(split("a::b:c", "::"), (Parts{"a", "b:c"}));
    EXPECT_EQ(split("a::::b", "::"), (Parts{"a", "", "b"}));
    EXPECT_EQ(split("abc", ""), (Parts{"abc"}));
}

TEST(TextJoinReplace, JoinAndReplaceAll) {
    EXPECT_EQ(join(Parts{"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(join(std::vector<std::string_view>{"x"}, "-"), "x");
    EXPECT_EQ(join(Parts{}, "-"), "");
    EXPECT_EQ(replaceAll("1,5,2", ",", "."), "1.5.2");
    // Matches are taken from the left without overlap: the first two letters become "b" and the
    // third stays.
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    // An empty search text would match at every position, so it leaves the input as it is.
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceAll("a.b", ".", ""), "ab");
    // Inserted text is not searched again; otherwise this replacement would never end.
    EXPECT_EQ(replaceAll("xx", "x", "xx"), "xxxx");
}

struct ColorCase {
    std::string_view text;
    std::optional<Color> expected;
};

// Uses the same scale as the colour codes, 255 for a full channel, with alpha opaque unless given.
Color bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// In the short forms each digit is doubled, so the 8 in "#F80" becomes 0x88 = 136. Only 3, 4, 6 or
// 8 digits are valid, and a missing alpha means 255. Names ignore case, but blanks are not trimmed
// and hex needs its leading "#".
TEST(HtmlColor, ParsesHexFormsAndNames) {
    const ColorCase cases[] = {
        {"#FF8000", bytes(255, 128, 0)},
        {"#ff8000", bytes(255, 128, 0)},
        {"#F80", bytes(255, 136, 0)},
        {"#F808", bytes(255, 136, 0, 136)},
        {"#11223344", bytes(0x11, 0x22, 0x33, 0x44)},
        {"red", bytes(255, 0, 0)},
        {"Cyan", bytes(0, 255, 255)},
        {"grey", bytes(128, 128, 128)},
        {"gray", bytes(128, 128, 128)},
        {"orange", bytes(255, 165, 0)},
        {"black", bytes(0, 0, 0)},
        {"magenta", bytes(255, 0, 255)},
        {"#", std::nullopt},
        {"#12", std::nullopt},
        {"#12345", std::nullopt},
        {"#1234567", std::nullopt},
        {"#123456789", std::nullopt},
        {"#GG0000", std::nullopt},
        {"FF0000", std::nullopt},
        {" red", std::nullopt},
        {"", std::nullopt},
        {"notacolour", std::nullopt},
    };
    for (const ColorCase& c : cases) {
        EXPECT_EQ(parseHtmlColor(c.text), c.expected) << c.text;
    }
}

// Checks only that each name is known; the values of some are pinned in the table above.
TEST(HtmlColor, EveryNameParses) {
    for (std::string_view name : {"red", "cyan", "blue", "darkblue", "lightblue", "purple", "yellow", "lime",
                                  "fuchsia", "white", "silver", "grey", "gray", "black", "orange", "brown",
                                  "maroon", "green", "olive", "navy", "teal", "aqua", "magenta"}) {
        EXPECT_TRUE(parseHtmlColor(name).has_value()) << name;
    }
}

TEST(HtmlColor, PrintsUpperCaseHexAndRoundTrips) {
    EXPECT_EQ(toHtmlRGB(bytes(255, 128, 0)), "FF8000");
    EXPECT_EQ(toHtmlRGBA(bytes(0x12, 0xAB, 0, 0x7F)), "12AB007F");
    EXPECT_EQ(toHtmlRGB({2.0f, -1.0f, 0.5f, 1.0f}), "FF0080");  // clamped; 127.5 rounds to even
    // Small channel values show that each byte keeps its leading zero: the text is "#01020304".
    // Parsing it must give back exactly the same floats.
    const std::optional<Color> parsed = parseHtmlColor("#" + toHtmlRGBA(bytes(1, 2, 3, 4)));
    EXPECT_EQ(parsed, bytes(1, 2, 3, 4));
}

}  // namespace
}  // namespace engine
