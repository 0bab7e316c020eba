#pragma once

#include "game/Prelude.h"

namespace Korvex {

/// Points its object's x axis the way that it moves. A still object stays as it is.
class OrientTowardTheMoveDirection : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    Vec2 prevPos;
};

}  // namespace Korvex
