#pragma once

#include "engine/UI/Image.h"
#include "game/Prelude.h"

namespace Korvex {

/// One fight on the road to the roulette: its box, ticked once it is earned.
class UIProgressDot : public Component {
public:
    Ref<Image> RectImage;
    Ref<Object> CheckMark;
    float Delay = 0.5f, Duration = 0.3f;  // seconds
    float CheckPunch = 0.25f, CheckSeconds = 0.25f;

    void LoadLootboxSprite(std::string_view uid);

    void SetDone();
    void SetNotDone();
    /// After the delay the box fills up, and then the tick grows.
    void SetJustCollected();
};

}  // namespace Korvex
