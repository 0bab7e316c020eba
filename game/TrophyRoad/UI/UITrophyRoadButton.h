#pragma once

#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "framework/UI/UIButtonClick.h"
#include "game/Prelude.h"

namespace Korvex {

/// Opens the trophy road. Shows the rating, the way to the next level, and a dot while a reward waits.
class UITrophyRoadButton : public UIButtonClick {
public:
    Ref<Text> RatingAmount;
    Ref<Slider> LevelProgress;
    Ref<Object> NotificationIndicator;

    void BeginPlay();
    void EndPlay();

    void OnButtonClick() override;
    void UpdateRatingAmount();
    void UpdateNotificationIndicator();
};

class UITrophyRoadCloseButton : public UIButtonClick {
public:
    void OnButtonClick() override;
};

}  // namespace Korvex
