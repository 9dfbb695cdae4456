/*
 * Checks JSON parsing, dumping and the conversion of one value into cell text. Parsing must turn
 * bad input into an empty result with a reason, whatever the damage or nesting depth, and dumping
 * must survive invalid text. The cell table fixes how numbers, booleans and null look as plain
 * text.
 */
#include "engine/data/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(ParseJson, MalformedTextGivesNoValueAndAReason) {
    // A parser that recursed once per bracket could exhaust the stack here, so such depth must end
    // in an ordinary refusal.
    const std::string deep(100000, '[');
    const char* cases[] = {
        "", "   ", "{", "[1,2", "{\"a\":}", "tru", "nul", "{'a':1}", "[1,]", "{\"a\":1}}", "\"open",
        "1 2", "{\"a\" 1}", "/* note */ {}", "NaN", "[\"\xff\"]", "{\"a\":1,}", "01", "-", "1.", ".5",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(parseJson(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    EXPECT_FALSE(parseJson(deep).has_value());
}

TEST(ParseJson, AcceptsEveryKindOfValue) {
    auto value = parseJson(R"({"s":"x","i":-3,"u":18446744073709551615,"f":0.5,"b":true,"n":null,"a":[1,{}]})");
    ASSERT_TRUE(value.has_value());
    // This number is above the signed 64-bit maximum, so it must be kept as unsigned to stay
    // exact. The dump below also shows that members keep their order.
    EXPECT_EQ((*value)["u"].get<std::uint64_t>(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(dumpJson(*value), R"({"s":"x","i":-3,"u":18446744073709551615,"f":0.5,"b":true,"n":null,"a":[1,{}]})");
}

TEST(ParseJson, BracketsInsideStringsDoNotCountAsNesting) {
    // The escaped quote in the middle does not end the string. A depth count that took it for the
    // end would start counting the 2000 braces after it.
    std::string text = "\"" + std::string(2000, '[') + "\\\"" + std::string(2000, '{') + "\"";
    EXPECT_TRUE(parseJson(text).has_value());
}

TEST(DumpJson, ReplacesInvalidUtf8InsteadOfThrowing) {
    // The byte 0xff never occurs in valid UTF-8.
    Json value = std::string("a\xff");
    EXPECT_NO_THROW(dumpJson(value));
}

TEST(CellText, NumbersBooleansAndNull) {
    // Size alone does not decide the form: 1e15 becomes 1E+15, while the larger 1234567890123456.8
    // stays plain. On the small side 0.0001 stays plain and 0.00001 becomes 1E-05, with at least
    // two exponent digits.
    struct Case {
        const char* json;
        const char* text;
    } cases[] = {
        {"1", "1"},
        {"-5", "-5"},
        {"18446744073709551615", "18446744073709551615"},
        {"3.0", "3"},
        {"0.1", "0.1"},
        {"-0.5", "-0.5"},
        {"0.30000000000000004", "0.30000000000000004"},
        {"100000000.0", "100000000"},
        {"123456789012345.0", "123456789012345"},
        {"1234567890123456.8", "1234567890123456.8"},
        {"1e15", "1E+15"},
        {"1.5e20", "1.5E+20"},
        {"0.0001", "0.0001"},
        {"0.00001", "1E-05"},
        {"1e-7", "1E-07"},
        {"1.25e-100", "1.25E-100"},
        {"true", "True"},
        {"false", "False"},
        {"null", ""},
        {"\"text\"", "text"},
        {"[1,\"a\"]", "[1,\"a\"]"},
    };
    for (const auto& c : cases) EXPECT_EQ(cellText(*parseJson(c.json)), c.text) << c.json;
}

}  // namespace
}  // namespace engine
