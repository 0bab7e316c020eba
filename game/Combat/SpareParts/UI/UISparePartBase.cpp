/*
 * Ties a health bar to the Health on the part's object and redraws slider and number at each
 * change event. A part without Health leaves the bar unbound, and EndPlay ends the subscription.
 */
#include "game/Combat/SpareParts/UI/UISparePartBase.h"

#include "game/Combat/CombatConstants.h"
#include "game/Combat/DamageSystem/Health.h"
#include "game/Combat/SpareParts/SparePartBase.h"

namespace Korvex {

void UISparePartBase::BeginPlay(SparePartBase& part) {
    MyPart = part;
    HPListen = part.Owner().Get<Health>();
    if (HPListen) HPListen->EventOnHealthChange.Toggle(true, this, &UISparePartBase::HPListen_EventOnHealthChange);
    Owner().SetRotation(0);
    HandleCarHorizontalFlip();
}

void UISparePartBase::EndPlay() {
    if (HPListen) HPListen->EventOnHealthChange.Unsubscribe(this);
}

void UISparePartBase::HandleCarHorizontalFlip() {
    Owner().SetLocalScale(Owner().LocalScale() * Vec2{MirrorSign(Owner()), 1});
}

void UISparePartBase::HPListen_EventOnHealthChange(Health& health) {
    // Both sides become floats because whole-number division would give 0 below full health: 30 of
    // 120 gives 0.25. The floor of 1 avoids a division by zero.
    HPSlider->SetValue(float(health.CurrentHealth) / float(std::max(health.MaxHealth, 1)));
    HPLabel->Value = std::to_string(health.CurrentHealth);
}

}  // namespace Korvex
