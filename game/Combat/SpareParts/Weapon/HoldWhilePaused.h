#pragma once

#include "engine/Physics/Body.h"
#include "framework/ObjectPool/PoolObject.h"
#include "game/Prelude.h"

namespace Korvex {

/// Keeps a pooled shot hanging in the air while the match is paused, so that a pause neither dodges nor wastes it.
class HoldWhilePaused : public Component {
public:
    Ref<Body> Shot;
    Ref<PoolObject> Lifetime;

private:
    void OnFixedUpdate() override;
};

}  // namespace Korvex
