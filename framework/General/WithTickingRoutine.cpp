/*
 * Runs `TickRoutine` repeatedly in a routine that the stored handle starts and stops.
 */
#include "framework/General/WithTickingRoutine.h"

namespace NoxPlugin {

void WithTickingRoutine::ToggleTickRoutine(bool bRun, float InitialDelayInSec) {
    InitialDelayTimeInSec = InitialDelayInSec;
    if (!bRun) {
        TickRoutineHandle.Stop();
    } else if (TickRoutineHandle) {
        LogError("The tick routine is already running!");
    } else {
        TickRoutineHandle = Start(TickLoop(TickDeltaTimeInSec));
    }
}

// The period is a parameter, so it stays fixed for the whole run.
Routine WithTickingRoutine::TickLoop(float TickDelta) {
    co_await Seconds(InitialDelayTimeInSec);
    // The loop has no exit of its own; it ends when the routine is stopped.
    while (true) {
        TickRoutine();
        co_await Seconds(TickDelta);
    }
}

}  // namespace NoxPlugin
