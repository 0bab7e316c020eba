/*
 * Shows one random effect when enabled and hides them all when disabled, so the next activation
 * starts with none showing.
 */
#include "game/Combat/VFX/VFXPilotDestroy.h"

#include "framework/Utils/ExtensionMethods.h"

namespace Korvex {

void VFXPilotDestroy::OnEnable() {
    if (Object* effect = ExtensionMethods::Random(m_rndEffects)) effect->SetActive(true);
}

void VFXPilotDestroy::OnDisable() {
    for (Object* effect : m_rndEffects) {
        if (effect) effect->SetActive(false);
    }
}

}  // namespace Korvex
