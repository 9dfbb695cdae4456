/*
 * Turns counts of 100-nanosecond ticks into dates, spans and text, and back. A DateTime is one
 * tick count from 0001-01-01 plus a kind; civilFromDays splits its days into calendar parts, and
 * ticksFromParts checks parts and joins them again. format and parseExact share tokenize, so one
 * pattern language serves both directions, while parseIso reads its fixed layout by hand; both
 * parsers end in build, which applies the zone. Arithmetic past the range saturates, but bad parts
 * or text give nullopt. Stopwatch stands apart and shares only the tick unit.
 */
#include "engine/base/datetime.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <vector>

#include "engine/base/text.h"

namespace engine {
namespace {

constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01
// 400 x 365 plus 97 leap days; the century and four-year counts below hold 24 and 1 leap days.
constexpr int kDaysPer400Years = 146'097;
constexpr int kDaysPer100Years = 36'524;
constexpr int kDaysPer4Years = 1'461;
// Indexed by the number of missing fraction digits, 0 to 7, to scale a short fraction up to ticks.
constexpr int64_t kPowersOfTen[] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000};
using TickDuration = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// Tests the room left before adding, because signed overflow is undefined and could not be
// detected afterwards.
int64_t saturatingAdd(int64_t a, int64_t b) {
    if (b > 0 && a > kInt64Max - b) return kInt64Max;
    if (b < 0 && a < kInt64Min - b) return kInt64Min;
    return a + b;
}

// Rounded to the nearest tick; NaN is zero and anything past the int64 range saturates.
int64_t ticksFromUnits(double value, int64_t ticksPerUnit) {
    if (std::isnan(value)) return 0;
    const double ticks = value * static_cast<double>(ticksPerUnit);
    // 2^63 is exact as a double while the int64 maximum is not, so comparing with >= keeps llround
    // within its range.
    constexpr double kLimit = 9.223372036854775808e18;  // 2^63
    if (ticks >= kLimit) return kInt64Max;
    if (ticks <= -kLimit) return kInt64Min;
    return std::llround(ticks);
}

// Every DateTime passes through this range, which the date arithmetic below relies on.
int64_t clampTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks); }

// Days from 0001-01-01 to January 1 of the year. For 1970, y is 1969: 718,685 + 492 - 19 + 4 =
// 719,162, the day count behind kUnixEpochTicks.
int64_t daysBeforeYear(int year) {
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// The month must be 1 to 12, as it indexes the table. The leap day counts only from March on:
// March 2024 gives 59 + 1 = 60.
int daysBeforeMonth(int year, int month) {
    static constexpr int kCumulative[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return kCumulative[month - 1] + ((month > 2 && DateTime::isLeapYear(year)) ? 1 : 0);
}

// A day count split into calendar parts; year, month and day are 1-based, unlike dayOfYear.
struct Civil {
    int year;
    int month;
    int day;
    int dayOfYear;  // 0-based
};

// Takes days since 0001-01-01, where 0 is that day, and peels off whole cycles from the largest
// down. 719,162 gives 4 x 400 years, 3 x 100, 17 x 4 and 1 single year with 0 days left, so the
// year is 1600 + 300 + 68 + 1 + 1 = 1970, on January 1.
Civil civilFromDays(int64_t days) {
    int n = static_cast<int>(days);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    // Day 146,096 of a cycle divides to 4 centuries, which would land in the next cycle; capped at
    // 3 it stays December 31 of year 400.
    const int y100 = std::min(n / kDaysPer100Years, 3);  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    const int y1 = std::min(n / 365, 3);  // the last day of a leap cycle
    n -= y1 * 365;
    // Starts in December and steps back until the month begins on or before day n. With n = 59
    // that is March 1 in a common year, but February 29 in a leap year, where March begins at 60.
    Civil civil{y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1, 12, 0, n};
    while (civil.month > 1 && daysBeforeMonth(civil.year, civil.month) > n) --civil.month;
    civil.day = n - daysBeforeMonth(civil.year, civil.month) + 1;
    return civil;
}

// The defaults stand for whatever a text or pattern leaves out, so a time alone falls on
// 0001-01-01.
struct Parts {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t fractionTicks = 0;  // 0..TicksPerSecond-1
};

// The one range check for fromParts and the parsers, which read digits without judging them.
// Nothing rolls over: February 30 or second 60 gives nullopt.
std::optional<int64_t> ticksFromParts(const Parts& p) {
    // The month needs no test of its own: daysInMonth returns 0 for a bad one, and a day of at
    // least 1 is then too large.
    if (p.year < 1 || p.year > 9999 || p.day < 1 || p.day > DateTime::daysInMonth(p.year, p.month)) return std::nullopt;
    if (p.hour < 0 || p.hour > 23 || p.minute < 0 || p.minute > 59 || p.second < 0 || p.second > 59) return std::nullopt;
    if (p.fractionTicks < 0 || p.fractionTicks >= TimeSpan::TicksPerSecond) return std::nullopt;
    const int64_t days = daysBeforeYear(p.year) + daysBeforeMonth(p.year, p.month) + p.day - 1;
    return days * TimeSpan::TicksPerDay + p.hour * TimeSpan::TicksPerHour + p.minute * TimeSpan::TicksPerMinute +
           p.second * TimeSpan::TicksPerSecond + p.fractionTicks;
}

// Offset of local time from UTC at a UTC instant, from the system's time zone rules.
int64_t localOffsetTicksAt(int64_t utcTicks) {
    const std::time_t seconds = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    // If the system cannot convert the instant, local time is taken to equal UTC.
    if (!localtime_r(&seconds, &local)) return 0;
    // tm_gmtoff is in seconds east of UTC and already includes daylight saving time.
    return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

// Keeps the last two digits of a value that must not be negative: 7 gives "07", 123 gives "23".
std::string twoDigits(int value) {
    return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

// The width is a minimum, never a cut: 7 at width 2 gives "07", 2024 at width 2 stays "2024".
std::string padded(int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

// The sign is written apart from the magnitude, so -330 minutes reads "-05:30" instead of carrying
// a minus into both parts. Zero gives "+00:00", and seconds of an offset are dropped.
std::string zoneText(int64_t offsetTicks) {
    const int64_t minutes = std::abs(offsetTicks) / TimeSpan::TicksPerMinute;
    return (offsetTicks < 0 ? "-" : "+") + twoDigits(static_cast<int>(minutes / 60)) + ":" +
           twoDigits(static_cast<int>(minutes % 60));
}

// Seven fraction digits with the trailing zeros removed; empty for a whole second.
std::string trimmedFraction(int64_t fractionTicks) {
    if (fractionTicks == 0) return "";
    std::string digits = padded(fractionTicks, 7);
    // Zero was handled above, so some digit always remains: 1,200,000 ticks pad to "1200000" and
    // leave ".12".
    digits.erase(digits.find_last_not_of('0') + 1);
    return "." + digits;
}

// Literal doubles as the answer of fieldOf for a character that is no field letter.
enum class Field { Literal, Year, ShortYear, Month, Day, Hour24, Hour12, Minute, Second, Fraction, AmPm, Zone };

// One piece of a pattern. Literal tokens use the text and have width 0; the others use the width,
// the letter count after capping.
struct Token {
    Field field;
    int width;
    std::string literal;
};

// Case matters: M is the month and m the minute, H the 24-hour clock and h the 12-hour one.
Field fieldOf(char c) {
    switch (c) {
    case 'y': return Field::Year;
    case 'M': return Field::Month;
    case 'd': return Field::Day;
    case 'H': return Field::Hour24;
    case 'h': return Field::Hour12;
    case 'm': return Field::Minute;
    case 's': return Field::Second;
    case 'f': return Field::Fraction;
    case 't': return Field::AmPm;
    case 'K': return Field::Zone;
    default: return Field::Literal;
    }
}

int widthLimit(Field field) {
    switch (field) {
    // Nine digits is the longest run that readDigits can hold in an int whatever the digits are.
    case Field::Year: return 9;
    // Seven digits reach down to a single tick, so more could not be stored.
    case Field::Fraction: return 7;
    case Field::Zone: return 1;
    default: return 2;
    }
}

// Extends a literal already at the end, so neighbouring plain characters and quoted text become
// one token.
void addLiteral(std::vector<Token>& tokens, std::string_view text) {
    if (tokens.empty() || tokens.back().field != Field::Literal) tokens.push_back({Field::Literal, 0, ""});
    tokens.back().literal += text;
}

// Splits a pattern into tokens for format and parseExact: "yyyy-MM" gives Year of width 4, the
// literal "-" and Month of width 2.
std::vector<Token> tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            const size_t close = pattern.find(c, i + 1);
            // A quote left open takes the rest of the pattern; i then lands past the end and the
            // loop stops.
            const size_t end = close == std::string_view::npos ? pattern.size() : close;
            addLiteral(tokens, pattern.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            // A backslash makes the next character literal, even a field letter. As the last
            // character it fails the test above and stands for itself.
            addLiteral(tokens, pattern.substr(i + 1, 1));
            i += 2;
        } else if (c == '%') {
            ++i;  // "%d" is "d" standing alone
        } else if (const Field field = fieldOf(c); field != Field::Literal) {
            size_t run = 1;
            while (i + run < pattern.size() && pattern[i + run] == c) ++run;
            // The whole run is skipped below even when the width is capped, so "dddd" is one Day
            // token of width 2, not two tokens.
            const int width = std::min(static_cast<int>(run), widthLimit(field));
            // "y" and "yy" mean the year within its century; three or more letters mean the full
            // year.
            const Field kind = (field == Field::Year && run <= 2) ? Field::ShortYear : field;
            tokens.push_back({kind, width, ""});
            i += run;
        } else {
            addLiteral(tokens, pattern.substr(i, 1));
            ++i;
        }
    }
    return tokens;
}

// Takes up to maxDigits digits off the front of text and leaves the rest. With fewer than
// minDigits it gives nullopt and text is unchanged. Callers keep maxDigits at 9 or less so the
// value fits an int.
std::optional<int> readDigits(std::string_view& text, int minDigits, int maxDigits) {
    int value = 0;
    int count = 0;
    while (count < maxDigits && count < static_cast<int>(text.size()) && text[count] >= '0' && text[count] <= '9') {
        value = value * 10 + (text[count] - '0');
        ++count;
    }
    if (count < minDigits) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(count));
    return value;
}

// Moves text forward only on a match; an empty expected string matches and moves nothing.
bool consume(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

// The zone of a parsed text: none, "Z", or an offset from UTC.
struct Zone {
    // Tells a text without a zone from one that names offset zero.
    bool present = false;
    bool utc = false;
    int64_t offsetTicks = 0;
};

// Has three outcomes: a zone that was read, Zone{} with text untouched when none starts here, and
// nullopt for a malformed one. "+05", "+0530" and "+05:30" are all accepted.
std::optional<Zone> readZone(std::string_view& text) {
    if (consume(text, "Z") || consume(text, "z")) return Zone{true, true, 0};
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return Zone{};
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    const auto hours = readDigits(text, 2, 2);
    if (!hours || *hours > 14) return std::nullopt;
    int minutes = 0;
    const bool colon = consume(text, ":");
    // A colon commits to minutes, so "+05:" is refused while a bare "+05" means zero minutes.
    if (colon || (!text.empty() && text.front() >= '0' && text.front() <= '9')) {
        const auto read = readDigits(text, 2, 2);
        if (!read || *read > 59) return std::nullopt;
        minutes = *read;
    }
    const int64_t offset = *hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
    return Zone{true, false, negative ? -offset : offset};
}

// Fraction digits as ticks: the first seven count, later ones are dropped.
int64_t fractionTicks(std::string_view digits) {
    int64_t ticks = 0;
    // Missing digits count as zeros, which keeps the scale: "5" gives 5,000,000 ticks, and
    // "123456789" gives 1,234,567.
    for (size_t i = 0; i < 7; ++i) ticks = ticks * 10 + (i < digits.size() ? digits[i] - '0' : 0);
    return ticks;
}

// Without a zone the clock reading is kept as it stands. "Z" keeps it as UTC, while a numeric
// offset is resolved to UTC and then shown in this machine's local time.
std::optional<DateTime> build(const Parts& parts, const Zone& zone) {
    const std::optional<int64_t> ticks = ticksFromParts(parts);
    if (!ticks) return std::nullopt;
    if (!zone.present) return DateTime(*ticks);
    if (zone.utc) return DateTime(*ticks, DateTimeKind::Utc);
    // The offset is subtracted to reach UTC: 12:00 at +02:00 is 10:00 UTC. Clamping covers dates
    // at either end of the range that the offset would push out.
    return DateTime(clampTicks(*ticks - zone.offsetTicks), DateTimeKind::Utc).toLocalTime();
}

// Dates allow spaces and tabs around them, no other white space.
std::string_view trimSpacesAndTabs(std::string_view text) { return trimBlanks(text, " \t"); }

// Reads HH:mm with optional seconds and an optional fraction after "." or ",". Parts may be half
// filled when it fails, so the caller must give up then.
bool readIsoTime(std::string_view& text, Parts& parts) {
    const auto hour = readDigits(text, 2, 2);
    if (!hour || !consume(text, ":")) return false;
    const auto minute = readDigits(text, 2, 2);
    if (!minute) return false;
    parts.hour = *hour;
    parts.minute = *minute;
    if (!consume(text, ":")) return true;
    const auto second = readDigits(text, 2, 2);
    if (!second) return false;
    parts.second = *second;
    if (!consume(text, ".") && !consume(text, ",")) return true;
    size_t count = 0;
    while (count < text.size() && text[count] >= '0' && text[count] <= '9') ++count;
    // A separator with no digit after it, as in "12:30:05.", is an error.
    if (count == 0) return false;
    parts.fractionTicks = fractionTicks(text.substr(0, count));
    text.remove_prefix(count);
    return true;
}

// Years and fractions take exactly their width in digits; "M" takes one or two, "MM" two.
std::optional<int> readField(std::string_view& text, const Token& token) {
    // The exact width lets fields touch: with "yyyyMMdd", "20240305" splits into 2024, 03 and 05.
    if (token.field == Field::Year || token.field == Field::Fraction) return readDigits(text, token.width, token.width);
    return readDigits(text, token.width, 2);
}

// Accepts either letter case; width 1 reads only the "A" or "P". On failure neither text nor pm
// changes.
bool readAmPm(std::string_view& text, int width, std::optional<bool>& pm) {
    const std::string_view am = width == 1 ? "A" : "AM";
    const std::string_view pmText = width == 1 ? "P" : "PM";
    const auto matches = [&](std::string_view word) {
        if (text.size() < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            // Clearing bit 0x20 turns an ASCII lower-case letter into its capital, so "pm" matches
            // "PM".
            if ((text[i] & ~0x20) != word[i]) return false;
        }
        return true;
    };
    if (matches(am)) pm = false;
    else if (matches(pmText)) pm = true;
    else return false;
    // Both words have the same length, so the size of am is right for either.
    text.remove_prefix(am.size());
    return true;
}

}  // namespace

// The factories accept fractions and negative values: fromHours(1.5) is 90 minutes.
TimeSpan TimeSpan::fromDays(double days) { return TimeSpan(ticksFromUnits(days, TicksPerDay)); }
TimeSpan TimeSpan::fromHours(double hours) { return TimeSpan(ticksFromUnits(hours, TicksPerHour)); }
TimeSpan TimeSpan::fromMinutes(double minutes) { return TimeSpan(ticksFromUnits(minutes, TicksPerMinute)); }
TimeSpan TimeSpan::fromSeconds(double seconds) { return TimeSpan(ticksFromUnits(seconds, TicksPerSecond)); }
TimeSpan TimeSpan::fromMilliseconds(double ms) { return TimeSpan(ticksFromUnits(ms, TicksPerMillisecond)); }

// These parts truncate toward zero and keep the sign: a span of -90 minutes has hours() -1 and
// minutes() -30.
int TimeSpan::days() const { return static_cast<int>(m_ticks / TicksPerDay); }
int TimeSpan::hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
int TimeSpan::minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
int TimeSpan::seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
int TimeSpan::milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }
// The totals express the whole span in one unit: 90 minutes give totalHours() 1.5, where hours()
// gives 1.
double TimeSpan::totalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
double TimeSpan::totalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
double TimeSpan::totalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
double TimeSpan::totalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
double TimeSpan::totalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }

std::string TimeSpan::toString() const {
    // Unsigned magnitude: the most negative span has no positive twin.
    const uint64_t magnitude = m_ticks < 0 ? 0 - static_cast<uint64_t>(m_ticks) : static_cast<uint64_t>(m_ticks);
    // The day count is printed only when it is not zero, and the fraction below has either seven
    // digits or none: 26.5 hours give "1.02:30:00".
    const uint64_t days = magnitude / TicksPerDay;
    const uint64_t inDay = magnitude % TicksPerDay;
    std::string out = m_ticks < 0 ? "-" : "";
    if (days > 0) out += std::to_string(days) + ".";
    out += twoDigits(static_cast<int>(inDay / TicksPerHour)) + ":" +
           twoDigits(static_cast<int>(inDay / TicksPerMinute % 60)) + ":" +
           twoDigits(static_cast<int>(inDay / TicksPerSecond % 60));
    const uint64_t fraction = magnitude % TicksPerSecond;
    if (fraction > 0) out += "." + padded(static_cast<int64_t>(fraction), 7);
    return out;
}

TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(saturatingAdd(a.m_ticks, b.m_ticks)); }
// Built on negation and addition, so it saturates at both steps and cannot overflow.
TimeSpan operator-(TimeSpan a, TimeSpan b) { return a + (-b); }
TimeSpan operator-(TimeSpan a) { return TimeSpan(a.m_ticks == kInt64Min ? kInt64Max : -a.m_ticks); }

// Out-of-range ticks are pulled to the nearest end rather than refused, so m_ticks is never
// negative and the divisions below round down.
DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_ticks(clampTicks(ticks)), m_kind(kind) {}

// The checked way to build a date: any part out of range gives nullopt, where the tick constructor
// would clamp.
std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    const Parts parts{year, month, day, hour, minute, second, millisecond * TimeSpan::TicksPerMillisecond};
    const std::optional<int64_t> ticks = ticksFromParts(parts);
    if (!ticks) return std::nullopt;
    return DateTime(*ticks, kind);
}

DateTime DateTime::utcNow() {
    // system_clock counts from 1970, so the epoch's ticks are added to reach the 0001-01-01
    // origin.
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<TickDuration>(sinceEpoch);
    return DateTime(kUnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime DateTime::now() { return utcNow().toLocalTime(); }

// Century years are leap only when 400 divides them: 2000 is, 1900 is not.
bool DateTime::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Returns 0 for a month outside 1 to 12; ticksFromParts depends on that to reject it.
int DateTime::daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return kDays[month - 1] + ((month == 2 && isLeapYear(year)) ? 1 : 0);
}

// No calendar part is stored, so each of these getters splits the day count anew; format does it
// once and reuses the result.
int DateTime::year() const { return civilFromDays(m_ticks / TimeSpan::TicksPerDay).year; }
int DateTime::month() const { return civilFromDays(m_ticks / TimeSpan::TicksPerDay).month; }
int DateTime::day() const { return civilFromDays(m_ticks / TimeSpan::TicksPerDay).day; }
int DateTime::hour() const { return timeOfDay().hours(); }
int DateTime::minute() const { return timeOfDay().minutes(); }
int DateTime::second() const { return timeOfDay().seconds(); }
int DateTime::millisecond() const { return timeOfDay().milliseconds(); }
int DateTime::dayOfYear() const { return civilFromDays(m_ticks / TimeSpan::TicksPerDay).dayOfYear + 1; }

// 0001-01-01 was a Monday.
DayOfWeek DateTime::dayOfWeek() const { return static_cast<DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7); }

// Cuts back to midnight of the same day and keeps the kind.
DateTime DateTime::date() const { return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind); }
TimeSpan DateTime::timeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }

// m_ticks is within 0..MaxTicks, so the two subtractions cannot overflow.
DateTime DateTime::addTicks(int64_t ticks) const {
    if (ticks > MaxTicks - m_ticks) return DateTime(MaxTicks, m_kind);
    if (ticks < -m_ticks) return DateTime(0, m_kind);
    return DateTime(m_ticks + ticks, m_kind);
}

// These add a fixed length to the clock reading and keep the kind: addDays(0.5) is 12 hours, and a
// local addDays(1) keeps the same time of day even across a daylight saving change.
DateTime DateTime::addMilliseconds(double ms) const { return addTicks(ticksFromUnits(ms, TimeSpan::TicksPerMillisecond)); }
DateTime DateTime::addSeconds(double seconds) const { return addTicks(ticksFromUnits(seconds, TimeSpan::TicksPerSecond)); }
DateTime DateTime::addMinutes(double minutes) const { return addTicks(ticksFromUnits(minutes, TimeSpan::TicksPerMinute)); }
DateTime DateTime::addHours(double hours) const { return addTicks(ticksFromUnits(hours, TimeSpan::TicksPerHour)); }
DateTime DateTime::addDays(double days) const { return addTicks(ticksFromUnits(days, TimeSpan::TicksPerDay)); }

DateTime DateTime::toUniversalTime() const {
    // Any kind other than Utc is read as local time.
    if (m_kind == DateTimeKind::Utc) return *this;
    // The offset depends on the UTC instant we are looking for: estimate it, then correct once.
    const int64_t guess = m_ticks - localOffsetTicksAt(m_ticks);
    // For 12:00 local at +02:00, the offset looked up at 12:00 UTC gives a guess of 10:00. The
    // offset at that instant is what counts, and it matters when the two lookups straddle a clock
    // change.
    return DateTime(addTicks(-localOffsetTicksAt(guess)).ticks(), DateTimeKind::Utc);
}

DateTime DateTime::toLocalTime() const {
    // Any kind other than Local is read as UTC, the mirror of toUniversalTime.
    if (m_kind == DateTimeKind::Local) return *this;
    return DateTime(addTicks(localOffsetTicksAt(m_ticks)).ticks(), DateTimeKind::Local);
}

std::string DateTime::format(std::string_view pattern) const {
    const Civil civil = civilFromDays(m_ticks / TimeSpan::TicksPerDay);
    const TimeSpan time = timeOfDay();
    std::string out;
    for (const Token& token : tokenize(pattern)) {
        switch (token.field) {
        case Field::Literal: out += token.literal; break;
        case Field::Year: out += padded(civil.year, token.width); break;
        // 2005 gives "05" for "yy" and "5" for "y".
        case Field::ShortYear: out += padded(civil.year % 100, token.width); break;
        case Field::Month: out += padded(civil.month, token.width); break;
        case Field::Day: out += padded(civil.day, token.width); break;
        case Field::Hour24: out += padded(time.hours(), token.width); break;
        // Maps 0 to 12 and 13 to 1: (0 + 11) % 12 + 1 = 12, and (13 + 11) % 12 + 1 = 1.
        case Field::Hour12: out += padded((time.hours() + 11) % 12 + 1, token.width); break;
        case Field::Minute: out += padded(time.minutes(), token.width); break;
        case Field::Second: out += padded(time.seconds(), token.width); break;
        // Padded to seven digits first and then cut, so it truncates: 1,290,000 ticks with "ff"
        // give "12", not "13".
        case Field::Fraction: out += padded(m_ticks % TimeSpan::TicksPerSecond, 7).substr(0, token.width); break;
        case Field::AmPm: out += std::string_view(time.hours() < 12 ? "AM" : "PM").substr(0, token.width); break;
        case Field::Zone:
            if (m_kind == DateTimeKind::Utc) out += "Z";
            // The offset is the gap between this clock reading and its UTC twin, so it is the one
            // in force on that date. A kind that is neither Utc nor Local prints nothing.
            if (m_kind == DateTimeKind::Local) out += zoneText(m_ticks - toUniversalTime().m_ticks);
            break;
        }
    }
    return out;
}

std::string DateTime::toIsoString() const {
    // "T" is no field letter, so it passes through as a literal. The fraction is added apart
    // because a pattern's width is fixed while this one varies.
    return format("yyyy-MM-ddTHH:mm:ss") + trimmedFraction(m_ticks % TimeSpan::TicksPerSecond) + format("K");
}

// Drops the fraction and the zone; parse accepts this form as its second choice.
std::string DateTime::toString() const { return format("MM/dd/yyyy HH:mm:ss"); }

// The date is required in full; time and zone are optional, and the zone may follow the date
// directly.
std::optional<DateTime> DateTime::parseIso(std::string_view text) {
    text = trimSpacesAndTabs(text);
    Parts parts;
    const auto year = readDigits(text, 4, 4);
    if (!year || !consume(text, "-")) return std::nullopt;
    const auto month = readDigits(text, 2, 2);
    if (!month || !consume(text, "-")) return std::nullopt;
    const auto day = readDigits(text, 2, 2);
    if (!day) return std::nullopt;
    parts.year = *year;
    parts.month = *month;
    parts.day = *day;
    // Blanks at the ends are already trimmed, so a space here must introduce a time, just like
    // "T".
    if ((consume(text, "T") || consume(text, " ")) && !readIsoTime(text, parts)) return std::nullopt;
    const std::optional<Zone> zone = readZone(text);
    // Anything left after the zone makes the whole text invalid.
    if (!zone || !text.empty()) return std::nullopt;
    return build(parts, *zone);
}

// Walks the tokens and the text side by side. Blanks are not trimmed, so the text must match the
// pattern to the last character.
std::optional<DateTime> DateTime::parseExact(std::string_view text, std::string_view pattern) {
    Parts parts;
    Zone zone;
    std::optional<int> hour12;
    std::optional<bool> pm;
    for (const Token& token : tokenize(pattern)) {
        if (token.field == Field::Literal) {
            if (!consume(text, token.literal)) return std::nullopt;
            continue;
        }
        if (token.field == Field::AmPm) {
            if (!readAmPm(text, token.width, pm)) return std::nullopt;
            continue;
        }
        if (token.field == Field::Zone) {
            const std::optional<Zone> read = readZone(text);
            if (!read) return std::nullopt;
            zone = *read;
            continue;
        }
        const std::optional<int> value = readField(text, token);
        if (!value) return std::nullopt;
        switch (token.field) {
        case Field::Year: parts.year = *value; break;
        // Two-digit years pivot at 50: 49 becomes 2049 and 50 becomes 1950.
        case Field::ShortYear: parts.year = *value + (*value < 50 ? 2000 : 1900); break;
        case Field::Month: parts.month = *value; break;
        case Field::Day: parts.day = *value; break;
        case Field::Hour24: parts.hour = *value; break;
        case Field::Hour12: hour12 = *value; break;
        case Field::Minute: parts.minute = *value; break;
        case Field::Second: parts.second = *value; break;
        // Scales by the digits left out: "123" at width 3 becomes 123 x 10,000 = 1,230,000 ticks.
        case Field::Fraction: parts.fractionTicks = *value * kPowersOfTen[7 - token.width]; break;
        default: break;
        }
    }
    if (!text.empty()) return std::nullopt;
    // Settled after the loop, because the AM/PM marker may stand before or after the hour in the
    // pattern. It replaces an hour read through "H".
    if (hour12) {
        if (*hour12 < 1 || *hour12 > 12) return std::nullopt;
        // 12 % 12 is 0, so 12 AM becomes hour 0 and 12 PM hour 12. Without a marker the hour
        // counts as AM.
        parts.hour = *hour12 % 12 + (pm.value_or(false) ? 12 : 0);
    }
    return build(parts, zone);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    // The layouts are tried from ISO to the two slash forms, which take the month first:
    // "03/05/2024" is March 5.
    if (auto iso = parseIso(text)) return iso;
    const std::string_view trimmed = trimSpacesAndTabs(text);
    if (auto full = parseExact(trimmed, "MM/dd/yyyy HH:mm:ss")) return full;
    return parseExact(trimmed, "MM/dd/yyyy");
}

// Counts from 1970 in UTC, unlike DateTime ticks, which start at year 1.
int64_t unixTimeMillisecondsNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

Stopwatch Stopwatch::startNew() {
    Stopwatch stopwatch;
    stopwatch.start();
    return stopwatch;
}

void Stopwatch::start() {
    // Starting twice keeps the first start time, so no measured time is lost.
    if (m_running) return;
    m_startedAt = Clock::now();
    m_running = true;
}

void Stopwatch::stop() {
    if (!m_running) return;
    // Adds to earlier runs, so start after stop continues the count; only reset clears it.
    m_accumulated += Clock::now() - m_startedAt;
    m_running = false;
}

// Also stops the watch, which is why restart must call start afterwards.
void Stopwatch::reset() {
    m_accumulated = {};
    m_running = false;
}

void Stopwatch::restart() {
    reset();
    start();
}

TimeSpan Stopwatch::elapsed() const {
    // Includes the run in progress, so it can be read without stopping the watch.
    const Clock::duration total = m_accumulated + (m_running ? Clock::now() - m_startedAt : Clock::duration{});
    return TimeSpan(std::chrono::duration_cast<TickDuration>(total).count());
}

// Whole milliseconds only: 1.9 ms reads as 1.
int64_t Stopwatch::elapsedMilliseconds() const { return elapsed().ticks() / TimeSpan::TicksPerMillisecond; }

}  // namespace engine
