#pragma once

#include "engine/Render/Animator.h"
#include "game/Combat/SpareParts/SparePartBase.h"

namespace Korvex {

/// The driver, whose loss ends the car. Wears the side's colour, and winces at every part that the car loses.
class PilotSparePart : public SparePartBase {
public:
    static constexpr const char* WinceTrigger = "action";

    Ref<Animator> m_pilotExressions;

    void BeginPlay() override;
    void EndPlay() override;
    void SetColor(Color color) override;

private:
    void ToggleSubsToPartDestroy(bool on);
    void Car_EventOnPartDestroy();
};

}  // namespace Korvex
