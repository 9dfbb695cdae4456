#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Calendar dates and time spans in 100-ns ticks, with their text forms. Arithmetic saturates at the
// ends of the range instead of overflowing.
namespace engine {

// A signed duration in 100-ns ticks.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}

    // From a count of units, rounded to the nearest tick; out-of-range values saturate, NaN gives zero.
    static TimeSpan fromDays(double days);
    static TimeSpan fromHours(double hours);
    static TimeSpan fromMinutes(double minutes);
    static TimeSpan fromSeconds(double seconds);
    static TimeSpan fromMilliseconds(double milliseconds);

    constexpr int64_t ticks() const { return m_ticks; }
    // Whole components, negative for negative spans: 1.02:03:04.005 has days 1, hours 2, ...
    int days() const;
    int hours() const;
    int minutes() const;
    int seconds() const;
    int milliseconds() const;
    double totalDays() const;
    double totalHours() const;
    double totalMinutes() const;
    double totalSeconds() const;
    double totalMilliseconds() const;

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string toString() const;

    friend TimeSpan operator+(TimeSpan a, TimeSpan b);  // saturating
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);  // saturating
    friend TimeSpan operator-(TimeSpan a);              // saturating
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    int64_t m_ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of day from 0001-01-01 00:00:00 to the last tick of 9999-12-31, with a kind.
// Comparisons look at the ticks only, not the kind.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;  // MinValue, unspecified
    // Ticks outside the range are clamped to it.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime minValue() { return DateTime(); }
    static DateTime maxValue() { return DateTime(MaxTicks); }
    // A calendar date and time; std::nullopt when any part is out of range (month 13, 30 February...).
    [[nodiscard]] static std::optional<DateTime> fromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime now();     // local time
    static DateTime utcNow();

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);  // 0 for a month outside 1..12

    int64_t ticks() const { return m_ticks; }
    DateTimeKind kind() const { return m_kind; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    DayOfWeek dayOfWeek() const;
    int dayOfYear() const;  // 1..366
    DateTime date() const;  // midnight of the same day, same kind
    TimeSpan timeOfDay() const;

    // Saturate at minValue/maxValue; NaN adds nothing. The kind is kept.
    DateTime addTicks(int64_t ticks) const;
    DateTime add(TimeSpan span) const { return addTicks(span.ticks()); }
    DateTime addMilliseconds(double milliseconds) const;
    DateTime addSeconds(double seconds) const;
    DateTime addMinutes(double minutes) const;
    DateTime addHours(double hours) const;
    DateTime addDays(double days) const;

    // Kind conversions through the system's time zone rules; a value already of the target kind is
    // unchanged, an unspecified one is taken as the other kind.
    DateTime toUniversalTime() const;
    DateTime toLocalTime() const;

    // Custom format: yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, f..fffffff (fraction digits),
    // tt (AM/PM), K (Z, +hh:mm or nothing by kind), 'quoted' or \escaped literals; other characters are copied.
    std::string format(std::string_view pattern) const;
    // ISO 8601 round-trip form "yyyy-MM-ddTHH:mm:ss[.fffffff][Z|+hh:mm]": the fraction only when
    // non-zero, without trailing zeros; "Z" for UTC, the local offset for local, nothing otherwise.
    std::string toIsoString() const;
    // "MM/dd/yyyy HH:mm:ss"
    std::string toString() const;

    // ISO 8601: "yyyy-MM-dd", then optionally "T" (or a blank) and "HH:mm[:ss[.f...]]", then optionally
    // "Z" (a UTC value) or "+hh:mm"/"+hhmm"/"+hh" (converted to a local value); without a zone the
    // value is unspecified. Fraction digits past the seventh are dropped. Blanks around are allowed.
    [[nodiscard]] static std::optional<DateTime> parseIso(std::string_view text);
    // Exact parse with the tokens of format(): "MM", "dd", "HH"... take two digits, "M", "d", "H"... one
    // or two, "yyyy" four, "f"s their count; "yy" means 2000..2049 for 00..49 and 1950..1999 otherwise;
    // K reads an optional zone as parseIso does. Missing date parts are 1, missing time parts 0.
    [[nodiscard]] static std::optional<DateTime> parseExact(std::string_view text, std::string_view pattern);
    // ISO 8601, then "MM/dd/yyyy HH:mm:ss", then "MM/dd/yyyy".
    [[nodiscard]] static std::optional<DateTime> parse(std::string_view text);

    friend DateTime operator+(DateTime a, TimeSpan b) { return a.add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.add(-b); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.m_ticks - b.m_ticks); }
    friend bool operator==(DateTime a, DateTime b) { return a.m_ticks == b.m_ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.m_ticks <=> b.m_ticks; }

private:
    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

// Milliseconds since 1970-01-01 00:00:00 UTC.
int64_t unixTimeMillisecondsNow();

// Measures real (wall-clock, monotonic) time; starts stopped.
class Stopwatch {
public:
    static Stopwatch startNew();

    void start();    // resumes; no effect while running
    void stop();     // pauses, keeping the elapsed time
    void reset();    // stops and clears
    void restart();  // clears and starts
    bool isRunning() const { return m_running; }
    int64_t elapsedMilliseconds() const;
    TimeSpan elapsed() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration m_accumulated{};
    Clock::time_point m_startedAt{};
    bool m_running = false;
};

}  // namespace engine
