#pragma once

#include "framework/Prelude.h"

namespace NoxPlugin {

/// The base of whatever acts at a fixed period of game time.
class WithTickingRoutine : public Component {
public:
    float TickDeltaTimeInSec = 1;  // a change takes effect at the next start

    /// Starts or stops the ticking; the first tick comes after the delay. Starting twice is an error line.
    /// Deactivating the object stops it too.
    void ToggleTickRoutine(bool bRun, float InitialDelayInSec = 0);
    bool IsTickRoutineRunning() const { return bool(TickRoutineHandle); }

protected:
    virtual void TickRoutine() {}

    float InitialDelayTimeInSec = 0;

private:
    Routine TickLoop(float TickDelta);

    RoutineHandle TickRoutineHandle;
};

}  // namespace NoxPlugin
