#pragma once

#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "game/Prelude.h"

namespace Korvex {

class Health;
class SparePartBase;

/// The health bar of a part.
class UISparePartBase : public Component {
public:
    Ref<SparePartBase> MyPart;
    Ref<Health> HPListen;
    Ref<Slider> HPSlider;
    Ref<Text> HPLabel;

    /// Follows the part's health, upright and reading left to right however the part is turned or mirrored.
    void BeginPlay(SparePartBase& part);
    void EndPlay();

private:
    void HandleCarHorizontalFlip();
    void HPListen_EventOnHealthChange(Health& health);
};

}  // namespace Korvex
