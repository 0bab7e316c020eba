/*
 * Holds a time as a count of ticks from the start of the year 1, together with a kind: UTC, local
 * or unspecified. Calendar fields are worked out from the count when asked for, and changed counts
 * go through `FromTicks`, which keeps them within the years 1 to 9999. Conversion between local
 * time and UTC goes by way of wall seconds, counted from 1970, for which the engine gives the
 * offset. Parsing and formatting share one set of field letters.
 */
#include "framework/Utils/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/Core/Time.h"

namespace NoxPlugin {
namespace {

namespace chrono = std::chrono;

// A tick is 100 nanoseconds, hence the seven digits of a fraction.
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr int FractionDigits = 7;
constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
// Day 0 is the first of January of the year 1.
constexpr int DaysBefore1970 = 719'162;
constexpr std::int64_t TicksBefore1970 = DaysBefore1970 * TicksPerDay;
constexpr std::int64_t LastTick = 3'652'059 * TicksPerDay - 1;  // the end of the year 9999

constexpr std::string_view IsoFormat = "yyyy-MM-ddTHH:mm:ss";
/// The letters of a format, from the largest field to the smallest.
constexpr std::string_view FieldLetters = "yMdHmsf";

chrono::year_month_day CalendarDate(int dayNumber) {
    return chrono::sys_days(chrono::days(dayNumber - DaysBefore1970));
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // The ranges are checked before the date is built, because chrono keeps months and days in
    // narrow types, where a month of 257 could pass as a valid one.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Refuses days that the month lacks, such as 30 February, with regard to leap years.
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + DaysBefore1970;
    return days * TicksPerDay + ((hour * 60 + minute) * 60 + second) * TicksPerSecond;
}

/// How many times the first character is repeated.
std::size_t RunLength(std::string_view text) {
    // The search gives npos when the whole text is one run, and the minimum turns that into its
    // length. The text must not be empty.
    return std::min(text.find_first_not_of(text.front()), text.size());
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The ticks that the digits after a decimal point stand for.
int FractionTicks(std::string_view digits) {
    int ticks = 0;
    // Missing digits count as zero and those past the seventh are ignored: "5" gives 5,000,000
    // ticks.
    for (std::size_t i = 0; i < FractionDigits; ++i) ticks = ticks * 10 + (i < digits.size() ? digits[i] - '0' : 0);
    return ticks;
}

}  // namespace

// An impossible date does not fail but becomes tick 0.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, EKind kind)
    : m_ticks(TicksOf(year, month, day, hour, minute, second).value_or(0)), m_kind(kind) {}

DateTime DateTime::FromTicks(std::int64_t ticks, EKind kind) {
    DateTime time;
    time.m_ticks = std::clamp<std::int64_t>(ticks, 0, LastTick);
    time.m_kind = kind;
    return time;
}

DateTime DateTime::UtcNow() {
    return FromWall(Engine::Time::Wall());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::FromWall(double seconds) {
    return FromTicks(TicksBefore1970, EKind::Utc).AddSeconds(seconds);
}

int DateTime::Year() const {
    return int(CalendarDate(DayNumber()).year());
}

int DateTime::Month() const {
    return int(unsigned(CalendarDate(DayNumber()).month()));
}

int DateTime::Day() const {
    return int(unsigned(CalendarDate(DayNumber()).day()));
}

int DateTime::Hour() const {
    return int(m_ticks / TicksPerSecond / 3600 % 24);
}

int DateTime::Minute() const {
    return int(m_ticks / TicksPerSecond / 60 % 60);
}

int DateTime::Second() const {
    return int(m_ticks / TicksPerSecond % 60);
}

DateTime DateTime::Date() const {
    return FromTicks(DayNumber() * TicksPerDay, m_kind);
}

int DateTime::DayNumber() const {
    return int(m_ticks / TicksPerDay);
}

DateTime DateTime::ToUtc() const {
    // Changes only the label, not the count. An unspecified time is then treated as local, whereas
    // `ToLocal` treats it as UTC.
    const DateTime asRead = FromTicks(m_ticks, EKind::Utc);
    if (m_kind == EKind::Utc || IsZero()) return asRead;
    // The offset belongs to the moment that is sought; around a change of the clocks the first guess is an hour off.
    const DateTime guess = asRead.AddSeconds(-Engine::Time::UtcOffset(asRead.ToWall()));
    // The offset is looked up again at the guessed moment, and applied to the original reading
    // rather than to the guess.
    return asRead.AddSeconds(-Engine::Time::UtcOffset(guess.ToWall()));
}

DateTime DateTime::ToLocal() const {
    const DateTime asRead = FromTicks(m_ticks, EKind::Local);
    // A zero time is relabelled without a shift, in both directions.
    if (m_kind == EKind::Local || IsZero()) return asRead;
    return asRead.AddSeconds(Engine::Time::UtcOffset(FromTicks(m_ticks, EKind::Utc).ToWall()));
}

double DateTime::ToWall() const {
    // `ToUtc` calls this method only on UTC values, so the two do not call each other endlessly.
    const std::int64_t ticks = (m_kind == EKind::Utc ? m_ticks : ToUtc().m_ticks) - TicksBefore1970;
    const std::int64_t wholeSeconds = ticks / TicksPerSecond;
    // Tick counts of recent years exceed 2^53, beyond which a double skips integers, so whole
    // seconds and the fraction are converted apart.
    return double(wholeSeconds) + double(ticks % TicksPerSecond) / TicksPerSecond;
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    // More than the whole range in seconds. Clamping to it keeps the tick sum within 64 bits, and
    // `FromTicks` then cuts the result to the range.
    constexpr double allOfTime = double(LastTick) / TicksPerSecond + 1;
    double whole = 0;
    const double fraction = std::modf(std::clamp(seconds, -allOfTime, allOfTime), &whole);
    // To the microsecond: a double holds today's wall clock no more finely.
    const std::int64_t ticks = std::int64_t(whole) * TicksPerSecond + std::llround(fraction * 1e6) * 10;
    return FromTicks(m_ticks + ticks, m_kind);
}

std::int64_t DateTime::TicksSince(const DateTime& other) const {
    // Only a local and a UTC time are brought to a common base. An unspecified one is compared by
    // its bare count, whatever the other is.
    const bool mixed = m_kind != other.m_kind && m_kind != EKind::Unspecified && other.m_kind != EKind::Unspecified;
    return mixed ? ToUtc().m_ticks - other.ToUtc().m_ticks : m_ticks - other.m_ticks;
}

double DateTime::operator-(const DateTime& earlier) const {
    return double(TicksSince(earlier)) / TicksPerSecond;
}

std::string DateTime::ToString(std::string_view format) const {
    const int fields[] = {Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text;
    while (!format.empty()) {
        // A run of one character is one field, and the letter's place in `FieldLetters` is also
        // its index in `fields`. Other characters are copied.
        const std::size_t width = RunLength(format), field = FieldLetters.find(format.front());
        if (field == std::string_view::npos) {
            text += format.substr(0, width);
        } else if (format.front() == 'f') {
            // Cut, not rounded: 123,456 ticks are written as "0123456", and "fff" takes "012".
            text += fmt::format("{:0{}}", m_ticks % TicksPerSecond, FractionDigits).substr(0, width);
        } else {
            // The width pads but does not shorten, so a two-digit year needs the remainder.
            const bool shortYear = format.front() == 'y' && width <= 2;
            text += fmt::format("{:0{}}", shortYear ? fields[field] % 100 : fields[field], width);
        }
        format.remove_prefix(width);
    }
    return text;
}

std::string DateTime::ToIso8601() const {
    std::string text = ToString(IsoFormat);
    if (m_ticks % TicksPerSecond != 0) {
        text += ToString(".fffffff");
        // Half a second leaves ".5". The fraction is not zero here, so a digit always remains
        // after the point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (m_kind == EKind::Utc) text += 'Z';
    if (m_kind == EKind::Local) {
        // The offset is the local count minus the UTC one: -210 minutes become "-03:30". The sign
        // is written separately, as division would put it on both parts.
        const std::int64_t minutes = (m_ticks - ToUtc().m_ticks) / TicksPerSecond / 60;
        text += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    // Equal lengths let one position serve both text and format, so every field has a fixed width.
    if (text.size() != format.size()) return std::nullopt;
    // Fields that the format lacks keep these values, so "HH:mm" yields a time on day 0, whose
    // ticks are simply a duration.
    int fields[] = {1, 1, 1, 0, 0, 0, 0};
    for (std::size_t at = 0, width = 0; at < format.size(); at += width) {
        width = RunLength(format.substr(at));
        const std::string_view piece = text.substr(at, width);
        const std::size_t field = FieldLetters.find(format[at]);
        if (field == std::string_view::npos) {
            if (piece != format.substr(at, width)) return std::nullopt;
        } else if (std::ranges::all_of(piece, IsDigit)) {
            fields[field] = format[at] == 'f' ? FractionTicks(piece) : std::stoi(std::string(piece));
        } else {
            return std::nullopt;
        }
    }
    const auto [year, month, day, hour, minute, second, fraction] = fields;
    const std::optional<std::int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    return ticks ? std::optional(FromTicks(*ticks + fraction, EKind::Unspecified)) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    // A text that is too short fails here on its length, so the prefix removed below is there.
    const std::optional<DateTime> asRead = ParseExact(text.substr(0, IsoFormat.size()), IsoFormat);
    if (!asRead) return std::nullopt;
    std::int64_t ticks = asRead->m_ticks;
    text.remove_prefix(IsoFormat.size());

    if (text.starts_with('.')) {
        // When nothing follows the digits, the search gives npos, and `substr` cuts the huge
        // length to what is left.
        const std::string_view digits = text.substr(1, text.find_first_not_of("0123456789", 1) - 1);
        if (digits.empty()) return std::nullopt;
        ticks += FractionTicks(digits);
        text.remove_prefix(1 + digits.size());
    }
    if (text.empty()) return FromTicks(ticks, EKind::Unspecified);
    if (text == "Z") return FromTicks(ticks, EKind::Utc);

    const std::optional<DateTime> offset = ParseExact(text.substr(1), "HH:mm");
    if (!offset || (text.front() != '+' && text.front() != '-')) return std::nullopt;
    // "12:00:00+02:00" is 10:00 UTC. The result is converted to this device's local time, so the
    // written offset is not kept.
    return FromTicks(text.front() == '+' ? ticks - offset->m_ticks : ticks + offset->m_ticks, EKind::Utc).ToLocal();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The first format that fits wins, and ISO 8601 is tried last.
    for (const std::string_view format : {SecondsFormat, MinutesFormat}) {
        if (const std::optional<DateTime> time = ParseExact(text, format)) return time;
    }
    return ParseIso8601(text);
}

}  // namespace NoxPlugin
