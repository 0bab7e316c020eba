#include "framework/Utils/TimerFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace NoxPlugin::TimerFormat {
namespace {

enum Unit { Days, Hours, Minutes, Seconds, UnitCount };

Postfixes s_timeIds{"d", "h", "m", "s"};

/// A duration in whole units.
class Span {
public:
    explicit Span(double seconds) {
        constexpr double longest = 1e12;
        const std::int64_t whole = seconds > 0 ? std::llround(std::min(seconds, longest) * 1000) / 1000 : 0;
        m_count = {whole / 86'400, whole / 3600 % 24, whole / 60 % 60, whole % 60};
    }

    /// The largest unit that is not zero, but none smaller than `smallest`.
    int LargestUnit(Unit smallest) const {
        int unit = Days;
        while (unit < smallest && m_count[unit] == 0) ++unit;
        return unit;
    }

    /// The units from `first` to `last`, each with at least that many digits and its postfix, if it has one.
    std::string Show(int first, int last, int digits, const Postfixes& postfixes, char separator = ' ') const {
        std::string text;
        for (int unit = first; unit <= last; ++unit) {
            if (unit != first) text += separator;
            text += fmt::format("{:0{}}", m_count[unit], digits);
            if (unit < std::ssize(postfixes)) text += postfixes[unit];
        }
        return text;
    }

private:
    std::array<std::int64_t, UnitCount> m_count;
};

std::string TwoLargestUnits(const Span& span, int digits, const Postfixes& postfixes) {
    const int first = span.LargestUnit(Minutes);
    return span.Show(first, first + 1, digits, postfixes);
}

}  // namespace

const Postfixes& TimeIds() {
    return s_timeIds;
}

void SetTimePostfixes(const Postfixes& newTimeIds) {
    if (newTimeIds.size() >= UnitCount) s_timeIds = newTimeIds;
}

std::string OneDigitTime(double seconds) {
    const Span span(seconds);
    const int unit = span.LargestUnit(Seconds);
    return span.Show(unit, unit, 1, s_timeIds);
}

std::string ShortTime_ZeroesFree(double seconds) {
    return TwoLargestUnits(Span(seconds), 1, s_timeIds);
}

std::string ShortTime(double seconds, const Postfixes& timePostfixes) {
    return TwoLargestUnits(Span(seconds), 2, timePostfixes);
}

std::string LongTime(double seconds, const Postfixes& timePostfixes) {
    const Span span(seconds);
    return span.Show(span.LargestUnit(Hours), Seconds, 2, timePostfixes);
}

std::string TimeWithoutLocale(double seconds) {
    const Span span(seconds);
    return span.Show(span.LargestUnit(Minutes), Seconds, 2, {}, ':');
}

}  // namespace NoxPlugin::TimerFormat
