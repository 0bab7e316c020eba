/*
 * Applies damage as a negative change and announces the new value after it is set.
 */
#include "game/Combat/DamageSystem/Health.h"

#include "framework/Utils/Saturate.h"
#include "game/Combat/DamageSystem/Damage.h"
#include "game/Combat/DamageSystem/FlashHit.h"

namespace Korvex {

void Health::OnCreate() {
    CurrentHealth = MaxHealth;
}

void Health::BeginPlay(int health) {
    MaxHealth = CurrentHealth = health;
    EventOnHealthChange(*this);
}

void Health::OnDamage(const Damage* damage) {
    if (!damage) return;
    DeltaHealth(SaturatingSubtract(0, damage->Amount));
    if (FlashHitComp) FlashHitComp->Flash();
}

void Health::DeltaHealth(int deltaHP) {
    // With 5 points left, a hit of 10 leaves -5 and is announced; later hits stop here, so
    // listeners hear of the end once.
    if (CurrentHealth <= 0) return;
    CurrentHealth = SaturatingAdd(CurrentHealth, deltaHP);
    EventOnHealthChange(*this);
}

}  // namespace Korvex
