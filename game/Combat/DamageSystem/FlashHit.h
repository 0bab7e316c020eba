#pragma once

#include <vector>

#include "engine/Render/SpriteRenderer.h"
#include "game/Prelude.h"

namespace Korvex {

/// Tints a part's sprites for a moment whenever it is hit.
class FlashHit : public Component {
public:
    float FlashDuration = 0;  // seconds of game time; read at creation
    Color FlashColor;

    /// A hit during a running flash does not prolong it.
    void Flash();

private:
    void OnCreate() override;
    Routine FlashRoutine();
    void Tint(Color color);

    float FlashDelay = 0;
    std::vector<Ref<SpriteRenderer>> RenderersToFlash;
    RoutineHandle FlashRoutineHandle;
};

}  // namespace Korvex
