#pragma once

#include "game/Combat/DamageSystem/Damage.h"

namespace Korvex {

/// Makes each hit of the `Damage` on its object knock the weapon and its victim apart, so that two cars trade blows
/// instead of leaning on each other.
class Knockback : public Component {
public:
    Vec2 Impulse;  // on the victim, along the weapon's own axes

private:
    void OnCreate() override;
    void Knock(Health& victim);
};

}  // namespace Korvex
