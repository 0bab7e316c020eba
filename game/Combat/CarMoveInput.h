#pragma once

#include "engine/Render/Camera.h"
#include "engine/UI/Pointer.h"
#include "game/Prelude.h"

namespace Korvex {

/// The surface that the player drags on to steer. Positions run from 0 to 1 across the screen.
class CarMoveInput : public Component, public PressListener, public HoverListener {
public:
    Ref<Camera> MainCam;
    bool bDrag = false;
    Vec2 StartPos, CurrentPos, CurrentDeltaPos;

    /// How far to the right of the press the pointer is. It is kept while the pointer is off the surface, and is 0
    /// after the release.
    float XDeltaPos() const { return CurrentDeltaPos.x; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
};

}  // namespace Korvex
