#pragma once

#include "engine/Render/ParticleEmitter.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

/// Puts an effect away once its emitter has played.
class DisableAfterPlay : public Component {
public:
    Ref<ParticleEmitter> PS;
    bool bDestroy = false;  // gives it back to its pool or destroys it; otherwise it is deactivated
    float Delay = 0;        // seconds on top of the emitter's duration, for the last particles to die

private:
    void OnEnable() override;
    void OnDisable() override { m_pending.Stop(); }
    void PutAway();

    RoutineHandle m_pending;
};

}  // namespace NoxPlugin
