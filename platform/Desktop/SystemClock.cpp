#include "platform/Desktop/SystemClock.h"

#include <chrono>
#include <ctime>

namespace Platform {
namespace {

template <class Source>
double SecondsOn() {
    return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

}  // namespace

double SystemClock::Steady() const {
    return SecondsOn<std::chrono::steady_clock>();
}

double SystemClock::Wall() const {
    return SecondsOn<std::chrono::system_clock>();
}

int SystemClock::UtcOffset(double wall) const {
    tzset();  // the player may have changed the zone since the last call
    const auto time = std::time_t(wall);
    std::tm local{};
    return localtime_r(&time, &local) ? int(local.tm_gmtoff) : 0;
}

}  // namespace Platform
