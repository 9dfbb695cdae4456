/*
 * Pins down how text becomes floats, dates and capitalised words, and how a numeric key splits
 * into languages. Most tests are tables of input and expected result; the date tests create an
 * engine loop first and measure against the current time. Unreadable input ends in a fallback
 * value: 0 for a float, now for a date.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/core/loop.h"
#include "game/data/sheets/StringExtension.h"
#include "game/data/sheets/SupportedLanguagesExtention.h"

namespace Root {
namespace {

using Language = CONSTANTS::SupportedLanguages;

engine::DateTime date(int year, int month, int day, int hour, int minute, int second) {
    // The parts must form a real date, since the result is dereferenced unchecked.
    return *engine::DateTime::fromParts(year, month, day, hour, minute, second);
}

TEST(StringExtensionTest, ReadsFloatsWithEitherDecimalSeparator) {
    // The last separator is the decimal one and earlier ones are dropped: "1.234,5" gives 1234.5
    // and "1.234.567" gives 1234.567. Parentheses mean a negative number, and trailing letters
    // make the whole text 0.
    const std::vector<std::pair<std::string, float>> cases = {
        {"1,5", 1.5f},     {"1.5", 1.5f}, {"1.234,5", 1234.5f}, {"1,234,5", 1234.5f}, {"1.234.567", 1234.567f},
        {" -2,5 ", -2.5f}, {"(3)", -3},   {"1e3", 1000},        {"abc", 0},           {"", 0},
        {",", 0},          {"1,5x", 0},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_FLOAT_EQ(StringExtension::TryExtractingFloatFromString(text), expected) << text;
    }
}

TEST(StringExtensionTest, SlotDatesRoundTripToTheSecond) {
    engine::Loop loop;
    // The slot text puts the month first and has no fraction of a second, so a date in whole
    // seconds comes back equal.
    const engine::DateTime written = date(2024, 3, 7, 18, 5, 9);
    const std::string text = StringExtension::ConvertToSlotString(written);
    EXPECT_EQ(text, "03/07/2024 18:05:09");
    EXPECT_EQ(StringExtension::TryExtractingDateFromSlotString(text, true), written);
}

TEST(StringExtensionTest, UnreadableOrFutureDatesGiveNow) {
    engine::Loop loop;
    // Taken before the call, so that "now" can be checked as a range instead of an exact moment.
    const engine::DateTime before = engine::DateTime::now();
    const engine::DateTime unreadable = StringExtension::TryExtractingDateFromSlotString("not a date", false);
    EXPECT_GE(unreadable, before);
    EXPECT_LE(unreadable, engine::DateTime::now());

    const std::string future = StringExtension::ConvertToSlotString(before.addDays(30));
    // The flag demands a past date, so one 30 days ahead becomes the current time.
    const engine::DateTime clamped = StringExtension::TryExtractingDateFromSlotString(future, true);
    EXPECT_LE(clamped, engine::DateTime::now());
    EXPECT_GE(clamped, before);
    // Without the past rule the future date stands.
    EXPECT_EQ(StringExtension::TryExtractingDateFromSlotString(future, false).date(), before.addDays(30).date());
}

TEST(StringExtensionTest, FirstLetterUppercaseRestLowercase) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"mIXeD", "Mixed"}, {"tools", "Tools"}, {"A", "A"}, {"b", "B"}, {"", ""}, {"1st", "1st"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(StringExtension::ToFirstUppercase(text), expected) << text;
}

TEST(SupportedLanguagesExtentionTest, SplitsAKeyIntoLanguageValues) {
    // Keys 5 and 17 each have two bits set but are languages themselves and come back whole; 18 is
    // no single language and splits into two.
    const std::vector<std::pair<int, std::vector<Language>>> cases = {
        {0, {}},
        {5, {Language::it}},
        {17, {Language::tr}},
        {18, {Language::zhHans, Language::de}},
        {24, {Language::zhHans, Language::ru}},
        {31, {Language::tr, Language::vi}},
        // No language covers bit 5 and up, nor a negative key: nothing instead of an endless split.
        {32, {}},
        {33, {}},
        {-1, {}},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(SupportedLanguagesExtention::GetFlags(static_cast<Language>(key)), expected) << key;
    }
}

}  // namespace
}  // namespace Root
