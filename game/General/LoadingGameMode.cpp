/*
 * `LoadPlease` starts a coroutine that begins the profile, the locale and the settings in turn,
 * and then redraws the bar until the time is up. The bar shows time passed and not work done:
 * `OnUpdate` advances `ElapsedTime`, and the coroutine only reads it. `EventOnComplete` fires
 * last, once the adverts are ready too.
 */
#include "game/General/LoadingGameMode.h"

#include "framework/General/Audio/Audio.h"
#include "framework/General/Locale.h"
#include "framework/General/Persistence.h"
#include "game/General/CGame.h"
#include "game/General/CNotifications.h"
#include "publisher/AdsHelper/AdsManager.h"
#include "publisher/AnalyticsHelper/AttributionComp.h"

namespace Korvex {

void LoadingGameMode::LoadPlease() {
    Start(LoadingRoutine());
}

void LoadingGameMode::OnUpdate() {
    ElapsedTime += Time::Delta();
}

Routine LoadingGameMode::LoadingRoutine() {
    Velmora::AttributionComp::SetHost("", Assets::Setting("ATTRIBUTION_HOST"));
    LoadUserData();
    LoadLocale();
    LoadSettings();

    for (UpdateSlider(); ElapsedTime < LoadingTime; UpdateSlider()) co_await NextFrame();
    co_await Until(Velmora::AdsManager::Ready);
    EventOnComplete();
}

void LoadingGameMode::LoadUserData() {
    if (CGame::Exist() && CGame::I().MyUser) CGame::I().MyUser->BeginPlay();
}

void LoadingGameMode::LoadLocale() {
    if (!CGame::Exist() || !CGame::I().Locale) return;
    // Subscribed before `Init`, so that an answer given during that call isn't missed.
    CGame::I().Locale->OnInitDone.Subscribe(this, &LoadingGameMode::OnInitLocale);
    CGame::I().Locale->Init();
}

void LoadingGameMode::OnInitLocale(bool) {
    // One answer is enough, so the subscription ends here.
    CGame::I().Locale->OnInitDone.Unsubscribe(this);
    if (CGame::I().Notifications) CGame::I().Notifications->Init();
}

void LoadingGameMode::LoadSettings() {
    if (CGame::Exist()) CGame::I().bHapticEnabled = Persistence::Vibration() == 1;
    if (Audio::I) {
        Audio::I->SetSFXVolume(Persistence::Sounds() == 1 ? 1 : 0);
        Audio::I->SetMusicVolume(Persistence::BGMusic() == 1 ? 1 : 0);
    }
}

void LoadingGameMode::UpdateSlider() {
    // With a `LoadingTime` of 2, 0.5 seconds give 0.25. A time of zero or less gives a full bar,
    // and avoids the division.
    if (LoadingSlider) LoadingSlider->SetValue(LoadingTime > 0 ? ElapsedTime / LoadingTime : 1);
}

}  // namespace Korvex
