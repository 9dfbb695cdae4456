/*
 * Pins how text becomes numbers and numbers become text, mostly through tables of input and
 * expected result. A refused parse is an empty optional, so it cannot be confused with a parsed 0.
 * The quick parsers for plain decimals are compared bit for bit with the full rules, first on
 * chosen edge texts and then on 100,000 random ones. The formatting tests cover fixed, grouped,
 * shortest and composite output, and finite shortest text is parsed back to the same value.
 * Malformed composite patterns must also log one error each.
 */
#include "engine/base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/base/log.h"

namespace engine {
namespace {

// An empty expected value means the text must be refused. Comparing optional with optional keeps
// that apart from a valid "0".
struct FloatCase {
    const char* text;
    std::optional<double> expected;
};

// A minus may lead, trail or be written as parentheses, but only one of these at a time:
// "(1,234.5)" gives -1234.5, while "-(1)" and "-1-" are refused. Commas may stand between integer
// digits, not before the first digit or after the point. The currency sign here is U+00A4, so
// dollar and pound signs make the text invalid.
TEST(ParseFloatInvariant, AcceptsAnyStyleAndRejectsBadText) {
    const FloatCase cases[] = {
        {"1.5", 1.5},
        {" -3 ", -3.0},
        {"3-", -3.0},
        {"+2.25", 2.25},
        {"(1,234.5)", -1234.5},
        {"1,234,567", 1234567.0},
        {"1e3", 1000.0},
        {"1.5E-2", 0.015},
        {"2e+2", 200.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"\u00A42.50", 2.5},
        {"-\u00A4 3", -3.0},
        {"4\u00A4", 4.0},
        {"\t7\n", 7.0},
        {"0", 0.0},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"e3", std::nullopt},
        {",5", std::nullopt},
        {"1.2,3", std::nullopt},
        {"--1", std::nullopt},
        {"-1-", std::nullopt},
        {"(1", std::nullopt},
        {"1)", std::nullopt},
        {"-(1)", std::nullopt},
        {"1 2", std::nullopt},
        {"12abc", std::nullopt},
        {"$5", std::nullopt},
        {"\u00A32.50", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const FloatCase& c : cases) {
        // The doubles are compared exactly, so "1.5E-2" must give the very double that the literal
        // 0.015 gives. The quotes in the message make blank-only texts visible.
        EXPECT_EQ(parseFloatInvariant(c.text), c.expected) << '"' << c.text << '"';
    }
}

// The pound sign takes the place of U+00A4, which is refused here. It may follow a minus or stand
// inside parentheses, but only once.
TEST(ParseFloatEnGb, UsesThePoundSignAsCurrency) {
    EXPECT_EQ(parseFloatEnGb("\u00A32.50"), 2.5);
    EXPECT_EQ(parseFloatEnGb("-\u00A31,000"), -1000.0);
    EXPECT_EQ(parseFloatEnGb("(\u00A30.75)"), -0.75);
    EXPECT_EQ(parseFloatEnGb("1.25"), 1.25);
    EXPECT_EQ(parseFloatEnGb("\u00A42.50"), std::nullopt);
    EXPECT_EQ(parseFloatEnGb("\u00A3\u00A31"), std::nullopt);
}

// A magnitude beyond the type's range is still a valid number: too large becomes infinity with the
// sign kept, too small becomes 0. Only malformed text gives an empty result.
TEST(ParseFloat, OutOfRangeMagnitudesSaturateAndSpecialsParse) {
    EXPECT_EQ(parseFloatInvariant("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseFloatInvariant("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseFloatInvariant("1e-400"), 0.0);
    // This exponent does not fit 32 bits. If it wrapped while being read, the result could be some
    // ordinary number or even 0.
    EXPECT_EQ(parseFloatInvariant("1e99999999999999"), std::numeric_limits<double>::infinity());
    // 1e39 fits a double but lies above the largest float, about 3.4e38, so the limit that counts
    // is that of the result type.
    EXPECT_EQ(parseFloat32Invariant("1e39"), std::numeric_limits<float>::infinity());
    // Size can also come from the digits alone: 400 nines are just under 1e400 with no exponent
    // written. The next check does the same for tiny values, with 400 zeros after the point.
    EXPECT_EQ(parseFloatInvariant(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseFloatInvariant("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(parseFloatInvariant("-Infinity"), -std::numeric_limits<double>::infinity());
    // NaN is not equal to itself, so it cannot be checked with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(*parseFloatInvariant(" nan ")));
}

// Parsing to double and then narrowing rounds twice and can land on a neighbouring float. The
// expected literals are rounded once from their decimal text.
TEST(ParseFloat32, RoundsOnceToSinglePrecision) {
    EXPECT_EQ(parseFloat32Invariant("0.1"), 0.1f);
    EXPECT_EQ(parseFloat32EnGb("\u00A30.3"), 0.3f);
    EXPECT_EQ(parseFloat32Invariant("x"), std::nullopt);
}

// Same value to the bit (so -0 differs from 0), or both none.
template <class T>
bool sameBits(std::optional<T> a, std::optional<T> b) {
    // Settles the empty cases first, because reading an empty optional is undefined.
    if (!a || !b) return !a && !b;
    // With == the two zeros would be equal and a NaN would differ from itself. Comparing bytes
    // tells -0 from 0 and lets identical NaNs match.
    return std::memcmp(&*a, &*b, sizeof(T)) == 0;
}

// The short path must give exactly what the full rules give, or step aside for them.
template <class T>
void expectShortPathAgrees(const std::string& text, std::optional<T> plain, std::optional<T> full,
                           std::optional<T> parsed, T parsedOr0) {
    // An empty plain result means the short path stepped aside, which is allowed for any text, so
    // there is nothing to compare yet.
    if (plain) {
        EXPECT_TRUE(sameBits(plain, full)) << '"' << text << "\" " << *plain << " vs " << full.value_or(-1);
    }
    // Checked whichever path took the text: the public parser must neither lose a value nor accept
    // one that the full rules refuse.
    EXPECT_TRUE(sameBits(parsed, full)) << '"' << text << '"';
    // The Or0 form must turn a refusal into +0 yet keep the sign of a parsed "-0", which only the
    // bitwise comparison can notice.
    EXPECT_TRUE(sameBits(std::optional(parsedOr0), std::optional(full.value_or(T(0))))) << '"' << text << '"';
}

// Runs both precisions because their short paths accept different texts: "16777217" is short for
// double but not for float.
void expectShortPathAgrees(const std::string& text) {
    expectShortPathAgrees(text, detail::parsePlainDecimal(text), detail::parseFloatInvariantFullRules(text),
                          parseFloatInvariant(text), parseFloatInvariantOr0(text));
    expectShortPathAgrees(text, detail::parsePlainDecimal32(text), detail::parseFloat32InvariantFullRules(text),
                          parseFloat32Invariant(text), parseFloat32InvariantOr0(text));
}

// The limits follow from which integers a type holds exactly. Read without its point, "3.1415927"
// is 31415927, above 2^24 = 16777216, so a float must leave it to the full rules while a double
// need not. The decimals are bounded too: for float, ten are accepted and eleven are not.
TEST(ParseFloat, PlainDecimalsTakeAShortPathThatAgreesWithTheFullRules) {
    struct Case {
        const char* text;
        // False means the short parser must step aside, not that the text is invalid: "1e5" and "
        // 1" are numbers that the full rules accept.
        bool shortForDouble;
        bool shortForFloat;
    };
    const Case cases[] = {
        {"0", true, true},
        {"-0", true, true},
        {"-0.0", true, true},
        {"12.5", true, true},
        {"-12.5", true, true},
        {"007", true, true},
        {"007.50", true, true},
        {"1.", true, true},
        {".5", true, true},
        {"-.5", true, true},
        {"0.1", true, true},
        {"0.3", true, true},
        {"3.1415927", true, false},  // eight digits: more than a float holds exactly
        {"16777216", true, true},    // 2^24
        {"16777217", true, false},
        {"9007199254740992", true, false},  // 2^53
        {"9007199254740993", false, false},
        {"2147483648", true, false},
        {"4294967296", true, false},
        {"0.0000000001", true, true},    // ten decimals
        {"0.00000000001", true, false},  // eleven
        {"0.0000000000000000000001", false, false},
        {"1234567890123456789", false, false},
        {"12345678901234567890", false, false},
        {"99999999999999999999999", false, false},
        {"340282356779733661637539395458142568448", false, false},
        {"1e5", false, false},
        {"1E5", false, false},
        {"1.5e-3", false, false},
        {"1e39", false, false},
        {" 1", false, false},
        {"1 ", false, false},
        {"+1", false, false},
        {"--1", false, false},
        {"1,000", false, false},
        {"1.2.3", false, false},
        {"", false, false},
        {"-", false, false},
        {".", false, false},
        {"-.", false, false},
        {"nan", false, false},
        {"\u00A41", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(detail::parsePlainDecimal(c.text).has_value(), c.shortForDouble) << '"' << c.text << '"';
        EXPECT_EQ(detail::parsePlainDecimal32(c.text).has_value(), c.shortForFloat) << '"' << c.text << '"';
        // Also run for texts the short path declines, since the public parsers must then give what
        // the full rules give.
        expectShortPathAgrees(c.text);
    }
}

TEST(ParseFloat, RandomPlainDecimalsAgreeWithTheFullRules) {
    // The standard fixes this engine's output for a given seed, so a failing text comes up again
    // on the next run.
    std::mt19937_64 random(20261229);
    for (int i = 0; i < 100000; ++i) {
        std::string text = random() % 4 == 0 ? "-" : "";
        // One to 19 digits fall on both sides of the float limit, at about 8 digits, and of the
        // double limit, at about 16.
        const size_t length = 1 + random() % 19;
        // For length 3 this gives 0 to 4: 0 puts the point first as in ".123", 1 and 2 put it
        // inside, 3 puts it last as in "123.", and 4 leaves it out.
        const size_t point = random() % (length + 2);  // length + 1: no point
        for (size_t j = 0; j < length; ++j) {
            if (j == point) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        // The loop ends at index length - 1, so a point after the last digit has to be added here.
        if (point == length) text += '.';
        expectShortPathAgrees(text);
    }
}

// Integers follow stricter rules than floats: the sign must lead and touch its digits, and commas
// and points are refused, even in "1.0". Blanks around the whole are fine. Both ends of the 32-bit
// range parse, and one step beyond either end is refused instead of wrapping.
TEST(ParseInt, AllowsSignAndBlanksAndRejectsOverflow) {
    struct Case {
        const char* text;
        std::optional<int32_t> expected;
    };
    const Case cases[] = {
        {"42", 42},
        {" -17 ", -17},
        {"+5", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
        {"5-", std::nullopt},
        {"- 5", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseInt(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Pairs the last value that fits with the first one that does not, for the wider and unsigned
// types.
TEST(ParseInt, WiderAndUnsignedRanges) {
    EXPECT_EQ(parseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(parseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(parseUInt32("4294967295"), 4294967295u);
    EXPECT_EQ(parseUInt32("4294967296"), std::nullopt);
    EXPECT_EQ(parseUInt32("-1"), std::nullopt);
    // A minus alone does not rule out an unsigned number; the value has to be in range, and -0 is
    // 0.
    EXPECT_EQ(parseUInt32("-0"), 0u);
    EXPECT_EQ(parseUInt64("18446744073709551615"), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(parseUInt64("18446744073709551616"), std::nullopt);
}

// Malformed and overflowing text both give 0, so callers of these helpers cannot tell either from
// a real "0".
TEST(ParseInt, Or0HelpersGiveZeroForBadText) {
    EXPECT_EQ(parseIntOr0("12"), 12);
    EXPECT_EQ(parseIntOr0("2147483648"), 0);
    EXPECT_EQ(parseUInt32Or0("x"), 0u);
    EXPECT_EQ(parseFloatInvariantOr0("1.2.3"), 0.0);
}

// Rounding looks at the exact binary value, and only a true tie goes to the even digit. 0.125 is a
// tie and gives "0.12", 0.375 is one too and gives "0.38", while 1.005 is stored slightly below
// its decimal form and gives "1.00".
TEST(FormatFixed, RoundsHalfToEvenOnTheExactValue) {
    struct Case {
        double value;
        // May be negative: 1.5 with -1 decimals gives "2", the same text as with 0 decimals.
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {2.675, 2, "2.67"},  // really 2.67499999...
        {0.125, 2, "0.12"},  {0.375, 2, "0.38"},   {2.5, 0, "2"},          {3.5, 0, "4"},
        {-0.125, 2, "-0.12"}, {1.005, 2, "1.00"},  {1234567.891, 2, "1234567.89"},
        {1.0, 2, "1.00"},    {0.0, 3, "0.000"},    {12.0, 0, "12"},        {1.5, -1, "2"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "NaN"},
        {std::numeric_limits<double>::infinity(), 2, "Infinity"},
        {-std::numeric_limits<double>::infinity(), 2, "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatFixed(c.value, c.decimals), c.expected) << c.value << " with " << c.decimals;
    }
}

// Commas must be placed after rounding: 999.999 has three integer digits until two decimals turn
// it into 1,000.00. The sign does not count as a digit, so -100 gets no comma after its minus.
TEST(FormatNumber, GroupsThousandsInTheIntegerPart) {
    EXPECT_EQ(formatNumber(1234.5, 2), "1,234.50");
    EXPECT_EQ(formatNumber(-1234567.0, 0), "-1,234,567");
    EXPECT_EQ(formatNumber(999.999, 2), "1,000.00");
    EXPECT_EQ(formatNumber(123.0, 1), "123.0");
    EXPECT_EQ(formatNumber(-100.0, 0), "-100");
}

// Plain notation holds from 0.0001 up to values below 1E+15. Outside that the text has an E, a
// signed exponent and at least two exponent digits, as in "1E-05".
TEST(FormatShortest, ShortestRoundTripText) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {100.0, "100"},
        {-2.5, "-2.5"},
        {0.0, "0"},
        {-0.0, "-0"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-10, "1.5E-10"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {1.0 / 3.0, "0.3333333333333333"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatShortest(c.value), c.expected);
        // A NaN would fail the round trip even when parsed correctly, because it never equals
        // itself.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(parseFloatInvariant(formatShortest(c.value)), c.value) << c.expected;
        }
    }
}

// Widening a float to double first would show digits the float never meant: 0.1f would print as
// 0.10000000149011612. The switch to E notation also comes earlier than for double, with 1e8f
// already printed as "1E+08".
TEST(FormatShortest, FloatsUseTheirOwnShortestForm) {
    EXPECT_EQ(formatShortest(0.1f), "0.1");
    EXPECT_EQ(formatShortest(16777216.0f), "16777216");
    EXPECT_EQ(formatShortest(1e8f), "1E+08");
    EXPECT_EQ(formatShortest(3.4028235e38f), "3.4028235E+38");
}

TEST(FormatBool, PrintsCapitalisedWords) {
    EXPECT_EQ(formatBool(true), "True");
    EXPECT_EQ(formatBool(false), "False");
}

// An item is an index, then an optional width after a comma, then an optional spec after a colon.
// Items may repeat or come in any order.
TEST(FormatComposite, FormatsItemsSpecsAndAlignment) {
    EXPECT_EQ(formatComposite("{0} of {1}", 3, 10), "3 of 10");
    EXPECT_EQ(formatComposite("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(formatComposite("{0:X2}{1:X2}{2:X2}", 255, 16, 1), "FF1001");
    EXPECT_EQ(formatComposite("{0:x}", 48879), "beef");
    // Negative hex shows the two's complement at the argument's own width: 8 digits for int, 16
    // for int64_t.
    EXPECT_EQ(formatComposite("{0:X}", -1), "FFFFFFFF");
    EXPECT_EQ(formatComposite("{0:X}", int64_t{-1}), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(formatComposite("{0:D3}", 7), "007");
    // The 3 counts digits only, so the minus makes the text one longer.
    EXPECT_EQ(formatComposite("{0:D3}", -7), "-007");
    EXPECT_EQ(formatComposite("{0:F2}", 2.675), "2.67");
    EXPECT_EQ(formatComposite("{0:F}", 1.0), "1.00");
    EXPECT_EQ(formatComposite("{0:F1}", 3), "3.0");
    EXPECT_EQ(formatComposite("{0:N0}", 1234567), "1,234,567");
    EXPECT_EQ(formatComposite("{0:n}", 1234.5), "1,234.50");
    // A positive width pads on the left, a negative one on the right. Text longer than the width
    // is not cut, as "long" in a width of 2 shows.
    EXPECT_EQ(formatComposite("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(formatComposite("[{0,-5}]", "ab"), "[ab   ]");
    // The spec is applied before the padding: 5 becomes "05", then one blank fills it to three.
    EXPECT_EQ(formatComposite("[{0,3:D2}]", 5), "[ 05]");
    EXPECT_EQ(formatComposite("[{0,2}]", "long"), "[long]");
    // Read from the left, "{{" is a literal brace, "{0}" the item and "}}" the closing literal.
    EXPECT_EQ(formatComposite("{{{0}}}", 1), "{1}");
    EXPECT_EQ(formatComposite("{0} {1} {2}", true, 0.1f, 0.5), "True 0.1 0.5");
    EXPECT_EQ(formatComposite("{0:X2}", "text"), "text");
    EXPECT_EQ(formatComposite("{0}", 'c'), "c");
    EXPECT_EQ(formatComposite("no items"), "no items");
}

// Two kinds of error behave differently. An item that cannot be read or has no argument stays in
// the output as written, while a spec that does not suit its argument is dropped and the value
// printed plainly, so "{0:X2}" with 5.0 gives "5".
TEST(FormatComposite, BadItemsAreLoggedAndKept) {
    struct Case {
        const char* pattern;
        FormatArg arg;
        const char* expected;
    };
    const Case cases[] = {
        {"{1}", 5, "{1}"},
        {"a {0", 5, "a {0"},
        {"a } b", 5, "a } b"},
        {"{x}", 5, "{x}"},
        {"{0,}", 5, "{0,}"},
        {"{0:Q}", 5, "5"},
        {"{0:X2}", 5.0, "5"},
        {"{0:D2}", 1.5f, "1.5"},
    };
    for (const Case& c : cases) {
        // One capture for each pattern, so the count of exactly one error belongs to that pattern
        // alone.
        LogCapture capture;
        // The braces pass a list of one argument, which is why "{1}" is out of range.
        EXPECT_EQ(formatComposite(c.pattern, {c.arg}), c.expected) << c.pattern;
        EXPECT_EQ(capture.count(LogLevel::Error), 1u) << c.pattern;
    }
}

}  // namespace
}  // namespace engine
