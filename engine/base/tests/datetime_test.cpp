/*
 * Pins down the calendar, arithmetic, text forms and clocks of DateTime, TimeSpan and Stopwatch. A
 * DateTime is a count of 100-nanosecond ticks from 0001-01-01 with a kind beside it, and a
 * TimeSpan is a signed count of the same ticks. Most tests build their dates through at() and
 * compare whole values; since equality looks at ticks and not at the kind, the kind has its own
 * checks. Arithmetic is expected to stop at the ends of the range, while bad parts or text give an
 * empty optional.
 */
#include "engine/base/datetime.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

// value() throws on an empty optional, so an impossible date in a test fails that test instead of
// quietly comparing something else.
DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0,
            DateTimeKind kind = DateTimeKind::Unspecified) {
    return DateTime::fromParts(year, month, day, hour, minute, second, ms, kind).value();
}

TEST(DateTime, RangeEndsAndTheirParts) {
    const DateTime min = DateTime::minValue();
    EXPECT_EQ(min.ticks(), 0);
    EXPECT_EQ(min.year(), 1);
    EXPECT_EQ(min.month(), 1);
    EXPECT_EQ(min.day(), 1);
    EXPECT_EQ(min.dayOfWeek(), DayOfWeek::Monday);

    const DateTime max = DateTime::maxValue();
    EXPECT_EQ(max.ticks(), DateTime::MaxTicks);
    EXPECT_EQ(max.format("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    // 9999 is not divisible by 4, so its last day is number 365.
    EXPECT_EQ(max.dayOfYear(), 365);
    EXPECT_EQ(max.dayOfWeek(), DayOfWeek::Friday);
    // A millisecond is 10,000 ticks, so 9,999 more after .999 reach the last tick of the range.
    EXPECT_EQ(at(9999, 12, 31, 23, 59, 59, 999).addTicks(9999), max);

    // The constructor clamps a raw count into the range: -5 becomes 0, and a count above MaxTicks
    // becomes MaxTicks.
    EXPECT_EQ(DateTime(-5).ticks(), 0);
    EXPECT_EQ(DateTime(std::numeric_limits<int64_t>::max()).ticks(), DateTime::MaxTicks);
}

TEST(DateTime, CalendarPartsAndLeapYears) {
    const DateTime t = at(2024, 2, 29, 13, 45, 30, 250);
    EXPECT_EQ(t.year(), 2024);
    EXPECT_EQ(t.month(), 2);
    EXPECT_EQ(t.day(), 29);
    EXPECT_EQ(t.hour(), 13);
    EXPECT_EQ(t.minute(), 45);
    EXPECT_EQ(t.second(), 30);
    EXPECT_EQ(t.millisecond(), 250);
    // 31 days of January plus 29 of February.
    EXPECT_EQ(t.dayOfYear(), 60);
    EXPECT_EQ(t.dayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(t.date(), at(2024, 2, 29));
    // The Unix epoch: 719,162 days after 0001-01-01, at 864,000,000,000 ticks a day.
    EXPECT_EQ(at(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(at(2000, 12, 31).dayOfYear(), 366);

    struct Case {
        int year;
        bool leap;
    };
    // Century years are leap years when divisible by 400: 2000 and 2400 are, 1900 and 2100 are
    // not.
    for (const Case c : {Case{2024, true}, Case{2023, false}, Case{1900, false}, Case{2000, true}, Case{2400, true},
                         Case{2100, false}, Case{4, true}, Case{1, false}}) {
        EXPECT_EQ(DateTime::isLeapYear(c.year), c.leap) << c.year;
        // 29 February exists exactly in leap years, so fromParts must agree with isLeapYear.
        EXPECT_EQ(DateTime::fromParts(c.year, 2, 29).has_value(), c.leap) << c.year;
    }
    EXPECT_EQ(at(2023, 2, 28).addDays(1), at(2023, 3, 1));
    EXPECT_EQ(at(2024, 2, 28).addDays(1), at(2024, 2, 29));
    EXPECT_EQ(at(2024, 12, 31).addDays(1), at(2025, 1, 1));
}

TEST(DateTime, CalendarRoundTripsEveryDayOfSomeCycles) {
    // Crosses the century and 400-year boundaries where day-number arithmetic goes wrong.
    for (int year : {1, 4, 100, 1600, 1900, 2000, 2100, 9999}) {
        // One value walks through the year by addDays(1) while the loops count the expected month
        // and day beside it. A wrong month length or year boundary shows up at the first day that
        // differs, and ASSERT stops there rather than repeating the failure for the days after it.
        DateTime day = at(year, 1, 1);
        for (int month = 1; month <= 12; ++month) {
            for (int d = 1; d <= DateTime::daysInMonth(year, month); ++d) {
                ASSERT_EQ(day.year(), year);
                ASSERT_EQ(day.month(), month);
                ASSERT_EQ(day.day(), d);
                // The step after 9999-12-31 saturates at the end of the range; the loops end
                // before that value is read.
                day = day.addDays(1);
            }
        }
    }
}

TEST(DateTime, FromPartsRejectsOutOfRangeParts) {
    EXPECT_FALSE(DateTime::fromParts(0, 1, 1));
    EXPECT_FALSE(DateTime::fromParts(10000, 1, 1));
    EXPECT_FALSE(DateTime::fromParts(2020, 0, 1));
    EXPECT_FALSE(DateTime::fromParts(2020, 13, 1));
    // The day limit depends on the month: April has 30.
    EXPECT_FALSE(DateTime::fromParts(2020, 4, 31));
    EXPECT_FALSE(DateTime::fromParts(2020, 1, 0));
    // 24, 60, 60 and 1000 are each the first value past their range, so neither a 24:00 midnight
    // nor a leap second can be given.
    EXPECT_FALSE(DateTime::fromParts(2020, 1, 1, 24));
    EXPECT_FALSE(DateTime::fromParts(2020, 1, 1, 0, 60));
    EXPECT_FALSE(DateTime::fromParts(2020, 1, 1, 0, 0, 60));
    EXPECT_FALSE(DateTime::fromParts(2020, 1, 1, 0, 0, 0, 1000));
    EXPECT_FALSE(DateTime::fromParts(2020, 1, 1, -1));
}

TEST(DateTime, ArithmeticSaturatesAtTheEnds) {
    const DateTime max = DateTime::maxValue();
    const DateTime min = DateTime::minValue();
    EXPECT_EQ(max.addSeconds(1), max);
    // 1e300 days do not fit a 64-bit tick count, so the limit has to apply before the conversion
    // to an integer.
    EXPECT_EQ(max.addDays(1e300), max);
    // MaxTicks plus this count would overflow int64_t, so the sum cannot be formed first and
    // clamped afterwards.
    EXPECT_EQ(max.addTicks(std::numeric_limits<int64_t>::max()), max);
    EXPECT_EQ(min.addSeconds(-1), min);
    EXPECT_EQ(min.addTicks(std::numeric_limits<int64_t>::min()), min);
    EXPECT_EQ(min.addHours(-std::numeric_limits<double>::infinity()), min);
    // NaN has no direction to saturate in, so it leaves the date as it was.
    EXPECT_EQ(at(2020, 1, 1).addSeconds(std::numeric_limits<double>::quiet_NaN()), at(2020, 1, 1));
    EXPECT_EQ(min + TimeSpan(std::numeric_limits<int64_t>::max()), max);
    EXPECT_EQ(max - TimeSpan(std::numeric_limits<int64_t>::max()), min);
    // Arithmetic carries the kind over to its result.
    EXPECT_EQ(at(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).addDays(1).kind(), DateTimeKind::Utc);
}

TEST(DateTime, AddsUnitsAndDiffersAsTimeSpan) {
    const DateTime start = at(2021, 3, 14, 1, 59, 26);
    // 26 + 34 seconds carry through the minute and the hour: 01:59:26 becomes 02:00:00.
    EXPECT_EQ(start.addSeconds(34), at(2021, 3, 14, 2, 0, 0));
    EXPECT_EQ(start.addSeconds(0.5).millisecond(), 500);
    EXPECT_EQ(start.addMinutes(-60), at(2021, 3, 14, 0, 59, 26));
    EXPECT_EQ(start.addHours(24), at(2021, 3, 15, 1, 59, 26));
    EXPECT_EQ(start.addMilliseconds(1).ticks() - start.ticks(), TimeSpan::TicksPerMillisecond);
    const TimeSpan span = at(2021, 3, 15, 13, 0, 0) - at(2021, 3, 14, 1, 0, 0);
    // Totals express the whole span in one unit, as 36 hours or 1.5 days; days() and hours() split
    // it into 1 day and 12 hours.
    EXPECT_EQ(span.totalHours(), 36.0);
    EXPECT_EQ(span.totalDays(), 1.5);
    EXPECT_EQ(span.days(), 1);
    EXPECT_EQ(span.hours(), 12);
    EXPECT_EQ((at(2000, 1, 1) - at(2000, 1, 2)).totalSeconds(), -86400.0);
    EXPECT_EQ(DateTime::maxValue() - DateTime::minValue(), TimeSpan(DateTime::MaxTicks));
    EXPECT_LT(at(2000, 1, 1), at(2000, 1, 2));
    EXPECT_EQ(at(2000, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), at(2000, 1, 1));  // kind is not compared
}

TEST(TimeSpan, PrintsSignDaysAndFraction) {
    struct Case {
        TimeSpan span;
        const char* expected;
    };
    // The form is an optional sign, days with a dot when there are any, hh:mm:ss, and seven
    // fraction digits when the fraction is not zero. 25.5 hours thus print as 1.01:30:00. A single
    // sign covers the whole span. The smallest count has no positive counterpart in int64_t, so
    // its magnitude, ending in 5808 rather than 5807, cannot come from plain negation.
    const Case cases[] = {
        {TimeSpan(), "00:00:00"},
        {TimeSpan::fromSeconds(75), "00:01:15"},
        {TimeSpan::fromHours(25.5), "1.01:30:00"},
        {TimeSpan::fromSeconds(-1.5), "-00:00:01.5000000"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan::fromDays(-3) - TimeSpan::fromMinutes(2), "-3.00:02:00"},
        {TimeSpan(std::numeric_limits<int64_t>::max()), "10675199.02:48:05.4775807"},
        {TimeSpan(std::numeric_limits<int64_t>::min()), "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.toString(), c.expected);
    }
}

TEST(TimeSpan, ComponentsTotalsAndSaturation) {
    // A negative span has negative components throughout, unlike the printed form with its one
    // leading sign.
    const TimeSpan span = -(TimeSpan::fromDays(1) + TimeSpan::fromHours(2) + TimeSpan::fromMilliseconds(5));
    EXPECT_EQ(span.days(), -1);
    EXPECT_EQ(span.hours(), -2);
    EXPECT_EQ(span.milliseconds(), -5);
    EXPECT_EQ(TimeSpan::fromMinutes(1.5).totalSeconds(), 90.0);
    EXPECT_EQ(TimeSpan::fromMilliseconds(250).totalMilliseconds(), 250.0);
    EXPECT_EQ(TimeSpan::fromSeconds(1e300).ticks(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TimeSpan::fromSeconds(std::numeric_limits<double>::quiet_NaN()).ticks(), 0);
    const TimeSpan most(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(most + TimeSpan(1), most);
    // -most is one above the smallest count, so taking 5 more would overflow and stops at that
    // smallest count.
    EXPECT_EQ((-most - TimeSpan(5)).ticks(), std::numeric_limits<int64_t>::min());
    // Negating the smallest count would give one more than int64_t can hold, so the result is the
    // largest.
    EXPECT_EQ((-TimeSpan(std::numeric_limits<int64_t>::min())), most);
}

TEST(DateTimeFormat, FixedFormsAndCustomTokens) {
    const DateTime t = at(2023, 7, 4, 9, 5, 3, 120);
    EXPECT_EQ(t.format("yyMMddHHmmss"), "230704090503");
    EXPECT_EQ(t.format("MM/dd/yyyy HH:mm:ss"), "07/04/2023 09:05:03");
    EXPECT_EQ(t.toString(), "07/04/2023 09:05:03");
    // A single letter prints without padding, a doubled one with two digits.
    EXPECT_EQ(t.format("d/M/yy H:m:s"), "4/7/23 9:5:3");
    EXPECT_EQ(t.format("hh:mm tt"), "09:05 AM");
    EXPECT_EQ(t.addHours(12).format("h tt"), "9 PM");
    // Hour 0 shows as 12 on the twelve-hour clock, and a single t gives just the first letter of
    // AM or PM.
    EXPECT_EQ(at(2023, 1, 1, 0, 30).format("h:mm t"), "12:30 A");
    // The number of f letters is the number of digits: 120 ms give 120, 12 and 1200000.
    EXPECT_EQ(t.format("ss.fff|ff|fffffff"), "03.120|12|1200000");
    // Quotes and a backslash keep pattern letters as plain text.
    EXPECT_EQ(t.format("'yyyy' \\d yyyy"), "yyyy d 2023");
    EXPECT_EQ(at(5, 1, 1).format("yyyy"), "0005");
}

TEST(DateTimeIso, WritesTheSaveForm) {
    EXPECT_EQ(DateTime::minValue().toIsoString(), "0001-01-01T00:00:00");
    EXPECT_EQ(at(2023, 7, 4, 9, 5, 3).toIsoString(), "2023-07-04T09:05:03");
    // Trailing zeros of the fraction are dropped, and a zero fraction is left out along with its
    // point.
    EXPECT_EQ(at(2023, 7, 4, 9, 5, 3, 120).toIsoString(), "2023-07-04T09:05:03.12");
    EXPECT_EQ(DateTime::maxValue().toIsoString(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(at(2023, 7, 4, 9, 5, 3).addTicks(1).toIsoString(), "2023-07-04T09:05:03.0000001");
    EXPECT_EQ(at(2023, 7, 4, 0, 0, 0, 0, DateTimeKind::Utc).toIsoString(), "2023-07-04T00:00:00Z");
}

TEST(DateTimeIso, RoundTripsEveryKind) {
    // The two Local values lie in January and July, so in a zone with summer time they fall under
    // different offsets.
    const DateTime values[] = {
        DateTime::minValue(),
        DateTime::maxValue(),
        at(2023, 7, 4, 9, 5, 3, 120).addTicks(4567),
        at(2000, 2, 29, 23, 59, 59, 0, DateTimeKind::Utc),
        at(2019, 1, 15, 12, 0, 0, 0, DateTimeKind::Local),
        at(2019, 7, 15, 12, 0, 0, 0, DateTimeKind::Local),
    };
    for (const DateTime& value : values) {
        const std::string text = value.toIsoString();
        const std::optional<DateTime> back = DateTime::parseIso(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, value) << text;
        // Equality ignores the kind, so a lost zone mark would otherwise pass unnoticed.
        EXPECT_EQ(back->kind(), value.kind()) << text;
        EXPECT_EQ(back->toIsoString(), text);
    }
}

TEST(DateTimeIso, ParsesDatesTimesFractionsAndZones) {
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
        DateTimeKind kind;
    };
    const DateTimeKind none = DateTimeKind::Unspecified;
    // Seconds may be left out, blanks may surround the text, and a blank may stand for the T.
    // Fraction digits past the seventh are cut: .123456789 gives 1,234,567 ticks. A T with no time
    // after it, a point with no digits, or text after the zone refuses the whole input.
    const Case cases[] = {
        {"2023-07-04", at(2023, 7, 4), none},
        {"2023-07-04T09:05", at(2023, 7, 4, 9, 5), none},
        {"2023-07-04T09:05:03", at(2023, 7, 4, 9, 5, 3), none},
        {" 2023-07-04 09:05:03 ", at(2023, 7, 4, 9, 5, 3), none},
        {"2023-07-04T09:05:03.5", at(2023, 7, 4, 9, 5, 3, 500), none},
        {"2023-07-04T09:05:03.123456789", at(2023, 7, 4, 9, 5, 3).addTicks(1234567), none},
        {"2023-07-04T09:05:03Z", at(2023, 7, 4, 9, 5, 3), DateTimeKind::Utc},
        {"2023-07-04T09:05:03.25z", at(2023, 7, 4, 9, 5, 3, 250), DateTimeKind::Utc},
        {"2023-02-30", std::nullopt, none},
        {"2023-7-4", std::nullopt, none},
        {"2023-07-04T", std::nullopt, none},
        {"2023-07-04T25:00:00", std::nullopt, none},
        {"2023-07-04T09:05:03.", std::nullopt, none},
        {"2023-07-04T09:05:03+25:00", std::nullopt, none},
        {"2023-07-04T09:05:03Zjunk", std::nullopt, none},
        {"07/04/2023", std::nullopt, none},
        {"", std::nullopt, none},
    };
    for (const Case& c : cases) {
        const std::optional<DateTime> parsed = DateTime::parseIso(c.text);
        EXPECT_EQ(parsed, c.expected) << c.text;
        // The comparison above already reports a wrong success or failure; this guard keeps an
        // empty optional from being read.
        if (parsed && c.expected) {
            EXPECT_EQ(parsed->kind(), c.kind) << c.text;
        }
    }
}

TEST(DateTimeIso, OffsetsGiveTheSameInstantAsLocalTime) {
    const DateTime utc = at(2023, 7, 4, 7, 5, 3, 0, DateTimeKind::Utc);
    // 09:05:03 less 2 hours and 02:35:03 plus 4:30 are both 07:05:03 UTC. The parsed value is in
    // local time, so the check converts it back and does not depend on the machine's zone.
    for (const char* text : {"2023-07-04T09:05:03+02:00", "2023-07-04T09:05:03+0200", "2023-07-04T09:05:03+02",
                             "2023-07-04T02:35:03-04:30"}) {
        const std::optional<DateTime> parsed = DateTime::parseIso(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->kind(), DateTimeKind::Local) << text;
        EXPECT_EQ(parsed->toUniversalTime(), utc) << text;
    }
}

TEST(DateTimeParse, ExactPatternsAndTheFallbackForms) {
    EXPECT_EQ(DateTime::parseExact("07/04/2023 09:05:03", "MM/dd/yyyy HH:mm:ss"), at(2023, 7, 4, 9, 5, 3));
    EXPECT_EQ(DateTime::parseExact("230704090503", "yyMMddHHmmss"), at(2023, 7, 4, 9, 5, 3));
    // A two-digit year picks its century: 99 is 1999, while 23 above is 2023.
    EXPECT_EQ(DateTime::parseExact("990101000000", "yyMMddHHmmss"), at(1999, 1, 1));
    EXPECT_EQ(DateTime::parseExact("4/7/2023 9:05 pm", "d/M/yyyy h:mm tt"), at(2023, 7, 4, 21, 5));
    // Parts the pattern lacks default to 0001-01-01 at midnight, and 12 AM is hour 0.
    EXPECT_EQ(DateTime::parseExact("12:00 AM", "hh:mm tt"), at(1, 1, 1));
    EXPECT_EQ(DateTime::parseExact("03.120", "ss.fff"), at(1, 1, 1, 0, 0, 3, 120));
    // MM demands two digits, and the pattern must use up the whole text, so the trailing blank in
    // the next case fails as well.
    EXPECT_FALSE(DateTime::parseExact("7/04/2023 09:05:03", "MM/dd/yyyy HH:mm:ss"));
    EXPECT_FALSE(DateTime::parseExact("07/04/2023 09:05:03 ", "MM/dd/yyyy HH:mm:ss"));
    EXPECT_FALSE(DateTime::parseExact("13/04/2023 09:05:03", "MM/dd/yyyy HH:mm:ss"));
    EXPECT_FALSE(DateTime::parseExact("07-04-2023", "MM/dd/yyyy"));
    EXPECT_FALSE(DateTime::parseExact("13 PM", "h tt"));

    EXPECT_EQ(DateTime::parse("2023-07-04T09:05:03"), at(2023, 7, 4, 9, 5, 3));
    // parse() tolerates a leading blank and tries several forms, among them month/day/year with or
    // without a time.
    EXPECT_EQ(DateTime::parse(" 07/04/2023 09:05:03"), at(2023, 7, 4, 9, 5, 3));
    EXPECT_EQ(DateTime::parse("07/04/2023"), at(2023, 7, 4));
    EXPECT_FALSE(DateTime::parse("yesterday"));
}

TEST(DateTime, ClocksAgree) {
    const DateTime utc = DateTime::utcNow();
    EXPECT_EQ(utc.kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::now().kind(), DateTimeKind::Local);
    // Read after utc, so it should not be the earlier of the two; the comparison below relies on
    // this order.
    const int64_t unixMs = unixTimeMillisecondsNow();
    const int64_t fromUtc = (utc.ticks() - at(1970, 1, 1).ticks()) / TimeSpan::TicksPerMillisecond;
    EXPECT_LE(fromUtc, unixMs);
    EXPECT_GT(utc.year(), 2000);
}

TEST(Stopwatch, AccumulatesOnlyWhileRunning) {
    Stopwatch watch;
    EXPECT_FALSE(watch.isRunning());
    EXPECT_EQ(watch.elapsed().ticks(), 0);
    watch.start();
    EXPECT_TRUE(watch.isRunning());
    watch.stop();
    const TimeSpan stopped = watch.elapsed();
    // Zero is allowed, since start and stop may fall within one tick of the clock.
    EXPECT_GE(stopped.ticks(), 0);
    EXPECT_EQ(watch.elapsed(), stopped);
    watch.reset();
    EXPECT_EQ(watch.elapsedMilliseconds(), 0);
    EXPECT_TRUE(Stopwatch::startNew().isRunning());
}

}  // namespace
}  // namespace engine
