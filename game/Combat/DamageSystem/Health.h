#pragma once

#include "game/Prelude.h"

namespace Korvex {

class Damage;
class FlashHit;

/// Hit points. They may fall below zero, but once they are used up they never change again.
class Health : public Component {
public:
    using OnHealthChange = Event<Health&>;

    OnHealthChange EventOnHealthChange;
    Ref<FlashHit> FlashHitComp;  // may be none
    int MaxHealth = 100;
    int CurrentHealth = 0;

    /// Sets the maximum, and fills it.
    void BeginPlay(int health);
    void OnDamage(const Damage* damage);
    void DeltaHealth(int deltaHP);

private:
    void OnCreate() override;
};

}  // namespace Korvex
