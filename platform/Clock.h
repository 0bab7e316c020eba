#pragma once

#include "platform/Interface.h"

namespace Platform {

class Clock : public Interface {
public:
    /// Seconds since some fixed moment. Never goes back.
    virtual double Steady() const = 0;

    /// Seconds since 1970 in UTC. The player can move this clock either way.
    virtual double Wall() const = 0;

    /// The seconds that local time is ahead of UTC at the given wall time.
    virtual int UtcOffset(double wall) const = 0;
};

}  // namespace Platform
