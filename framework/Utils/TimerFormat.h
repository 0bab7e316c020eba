#pragma once

#include <string>
#include <vector>

/// Durations, given in seconds, as short texts. Fractions of a second are dropped, and a negative duration shows as 0.
namespace NoxPlugin::TimerFormat {

/// The postfixes of days, hours, minutes and seconds.
using Postfixes = std::vector<std::string>;

const Postfixes& TimeIds();
/// Ignores a list of fewer than four.
void SetTimePostfixes(const Postfixes& newTimeIds);

/// The largest unit: "3m".
std::string OneDigitTime(double seconds);
/// The two largest units: "1h 5m", "0m 42s".
std::string ShortTime_ZeroesFree(double seconds);
/// "01h 05m"
std::string ShortTime(double seconds, const Postfixes& timePostfixes = TimeIds());
/// "01h 05m 00s", after the days if there are any.
std::string LongTime(double seconds, const Postfixes& timePostfixes = TimeIds());
/// "01:05", after the hours and the days if there are any.
std::string TimeWithoutLocale(double seconds);

}  // namespace NoxPlugin::TimerFormat
