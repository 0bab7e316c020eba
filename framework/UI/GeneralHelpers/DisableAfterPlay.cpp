/*
 * Each enabling starts a countdown and disabling stops it, so an object that is reused waits its
 * full time again.
 */
#include "framework/UI/GeneralHelpers/DisableAfterPlay.h"

#include "framework/ObjectPool/PoolExtensionMethods.h"

namespace NoxPlugin {

void DisableAfterPlay::OnEnable() {
    // A duration of 2 s at speed 2 with a delay of 0.5 waits 1.5 s.
    if (PS) m_pending = CallAfter(PS->Style.Duration / PS->SimulationSpeed + Delay, [this] { PutAway(); });
}

void DisableAfterPlay::PutAway() {
    if (bDestroy) {
        PoolDestroy(&Owner());
    } else {
        Owner().SetActive(false);
    }
}

}  // namespace NoxPlugin
