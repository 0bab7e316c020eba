/*
 * Dresses the arena and drives its side walls through a match. BeginPlay sets the walls moving,
 * OnMatchTime sends the spikes out, and EndPlay stops the walls and pulls the spikes in.
 */
#include "game/Combat/Environment/CombatEnvironment.h"

#include "framework/Utils/ExtensionMethods.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {

Task CombatEnvironment::Init() {
    const Sprite* picture = co_await Assets::LoadSprite(KorvexStatics::GetCombatEnvBackgroundPath());
    // Without a picture the renderers keep the one they have.
    if (!picture) co_return;
    for (SpriteRenderer* renderer : m_bg) renderer->Picture = picture;
}

void CombatEnvironment::BeginPlay() {
    ToggleDeadTriggerMovement(true);
}

void CombatEnvironment::EndPlay() {
    ToggleDeadTriggerMovement(false);
    ToggleSideSpikes(false);
}

void CombatEnvironment::OnMatchTime(float elapsedSeconds) {
    // With 20 safe seconds, 19.9 does nothing and the first call from 20 on sends the spikes out.
    // The flag keeps later frames from restarting the slide.
    if (bSpikesOn || elapsedSeconds < SideSafeTime) return;
    bSpikesOn = true;
    ToggleSideSpikes(true);
}

void CombatEnvironment::ToggleDeadTriggerMovement(bool bEnable) {
    for (EnvironmentSideBorder* border : SideBorders) border->ToggleMovement(bEnable);
}

void CombatEnvironment::ToggleSideSpikes(bool bOn) {
    for (EnvironmentSideBorder* border : SideBorders) border->ToggleSpikes(bOn);
}

Vec2 CombatEnvironment::GetPlayerPos(int playerNum) const {
    const Object* point = ExtensionMethods::GetSafe(PlayerPositions, playerNum);
    return point ? point->Position() : Vec2{};
}

}  // namespace Korvex
