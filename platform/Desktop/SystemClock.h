#pragma once

#include "platform/Clock.h"

namespace Platform {

/// The operating system's clocks and time zone.
class SystemClock final : public Clock {
public:
    double Steady() const override;
    double Wall() const override;
    int UtcOffset(double wall) const override;
};

}  // namespace Platform
