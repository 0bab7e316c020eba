#pragma once

#include "engine/UI/Slider.h"
#include "framework/General/AManager.h"
#include "game/Prelude.h"

namespace Korvex {

/// The first scene's mode: loads the profile, the language and the settings, fills the bar, and waits for the adverts.
class LoadingGameMode : public AManager<LoadingGameMode> {
public:
    using OnLoadingComplete = Event<>;

    OnLoadingComplete EventOnComplete;
    Ref<Slider> LoadingSlider;
    float LoadingTime = 1;  // the least that the bar takes, in seconds
    float ElapsedTime = 0;  // since the scene began

    void LoadPlease();

private:
    void OnUpdate() override;

    Routine LoadingRoutine();
    void LoadUserData();
    void LoadLocale();
    void OnInitLocale(bool bSuccess);
    void LoadSettings();
    void UpdateSlider();
};

}  // namespace Korvex
