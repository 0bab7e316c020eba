#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NoxPlugin {

/// A date and a time of day in the years 1 to 9999. Arithmetic stops at those limits, so no stored date can overflow.
/// The default is the zero date, the first moment of year 1, which stands for "never".
class DateTime {
public:
    enum class EKind { Unspecified, Utc, Local };

    /// The invariant formats.
    static constexpr std::string_view MinutesFormat = "MM/dd/yyyy HH:mm";
    static constexpr std::string_view SecondsFormat = "MM/dd/yyyy HH:mm:ss";
    /// A stored time further ahead of the clock than this was made while the clock was wrong: what waits for it would
    /// wait for years. A count of days waits for one that a clock set back by hours or days left.
    static constexpr double FarAheadSeconds = 30 * 24 * 3600.0;

    DateTime() = default;
    /// Fields that name no real moment give the zero date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             EKind kind = EKind::Unspecified);

    static DateTime UtcNow();
    /// In local time.
    static DateTime Now();
    /// The local midnight that began today.
    static DateTime Today() { return Now().Date(); }
    /// From seconds since 1970; in UTC.
    static DateTime FromWall(double seconds);

    EKind Kind() const { return m_kind; }
    bool IsZero() const { return m_ticks == 0; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// The midnight that began its day.
    DateTime Date() const;
    /// Days since the zero date. The difference of two is a count of calendar days.
    int DayNumber() const;

    /// An unspecified time is taken to be of the other kind. The zero date stays the zero date.
    DateTime ToUtc() const;
    DateTime ToLocal() const;
    /// Seconds since 1970 of `ToUtc()`.
    double ToWall() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }

    /// In seconds. A local time and a UTC time are compared as moments, any other pair as the clocks read.
    double operator-(const DateTime& earlier) const;
    std::strong_ordering operator<=>(const DateTime& other) const { return TicksSince(other) <=> 0; }
    bool operator==(const DateTime& other) const { return TicksSince(other) == 0; }

    /// In `format`, the letters y, M, d, H, m, s and f stand for digits of the year, month, day, hour, minute, second
    /// and its fraction.
    std::string ToString(std::string_view format = SecondsFormat) const;
    /// "2027-01-15T08:00:00.25Z". A local time ends in its offset instead, an unspecified one in nothing.
    std::string ToIso8601() const;

    /// None unless the text is exactly in the format. The result's kind is unspecified.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);
    /// Either invariant format, or ISO 8601.
    static std::optional<DateTime> Parse(std::string_view text);

private:
    static DateTime FromTicks(std::int64_t ticks, EKind kind);
    static std::optional<DateTime> ParseIso8601(std::string_view text);
    std::int64_t TicksSince(const DateTime& other) const;

    std::int64_t m_ticks = 0;  // tenths of a microsecond since the zero date
    EKind m_kind = EKind::Unspecified;
};

}  // namespace NoxPlugin
