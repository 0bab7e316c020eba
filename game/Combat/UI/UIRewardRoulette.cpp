/*
 * Runs one showing of the roulette, from spawning the boxes to reporting a result. Show starts the
 * pointer, OnUpdate swings it, and OnStopClick holds it still while an advert is up. OnFinishAds
 * then either starts RewardRoutine or lets the pointer swing on, while OnNoThanksClick ends with
 * no reward. The flag m_undecided lets only the first final outcome through, and Report hands that
 * to the callback.
 */
#include "game/Combat/UI/UIRewardRoulette.h"

#include "framework/General/Audio/Audio.h"
#include "framework/Utils/ExtensionMethods.h"
#include "game/Combat/CombatGameMode.h"
#include "game/Combat/UI/UICombat.h"
#include "game/Configs/Configs.h"
#include "game/General/CGame.h"

namespace Korvex {

namespace {

constexpr float HalfSweep = 90;  // degrees from the middle to either end

const std::vector<Item>& PossibleRewards() {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<Item> none;
    return Configs::Exist() ? Configs::I().CombatRewards.RouletteConfig.RoulettePossibleRewards : none;
}

}  // namespace

void UIRewardRoulette::Show(OnRouletteStop callback) {
    InitRewardsVisual();
    CallMeBack = std::move(callback);
    ShowHideHere->Show(false);
    bRunning = m_undecided = true;
    Tweens::Scale(LoseButton->Owner().SetLocalScale(0), 1, LoseGrowSeconds).Delay(LoseItAppearDelay);
}

void UIRewardRoulette::Hide() {
    ShowHideHere->Hide(false);
}

void UIRewardRoulette::InitRewardsVisual() {
    const std::vector<Item>& rewards = PossibleRewards();
    const int count = int(rewards.size());
    Sectors.clear();
    for (int index = 0; index < count; ++index) {
        Object& object = Object::Instantiate(RSectorTemplate, PossibleRewardsParent);
        // Five rewards stand at -90, -45, 0, 45 and 90 degrees. A lone one stands at 0, which also
        // avoids a division by zero.
        object.SetLocalRotation(count > 1 ? Lerp(-HalfSweep, HalfSweep, float(index) / float(count - 1)) : 0);

        auto& sector = object.Require<UIRouletteSector>();
        // The middle box keeps full size. With five boxes and the default scales, an end box is
        // two places out and gets 1 - 0.25 * 2 / 3, about 0.83.
        sector.BeginPlay(rewards[index], Lerp(1, OuterScale, float(std::abs(index - count / 2)) / OuterDistance));
        Sectors.emplace_back(sector);
    }
}

void UIRewardRoulette::OnUpdate() {
    if (!bRunning) return;
    ElapsedTime += Time::Delta();
    // The absolute sine swings between 0 and the range and back. GetRewardItem reads this same
    // rounded value, so the pick agrees with the angle drawn.
    CurrentRoulettePos = RoundToInt(std::abs(std::sin(ElapsedTime * PointerSpeed)) * float(PointerRange));
    RoulettePointer->Owner().SetRotation(float(CurrentRoulettePos) - HalfSweep);
}

bool UIRewardRoulette::OnStopClick() {
    if (!m_undecided || !bRunning) return false;
    CGame::HapticPositiveLight();
    if (!CGame::Exist()) {
        OnFinishAds(true);
        return false;
    }
    const bool bAdvertShows = CombatGameMode::I().UI->OfferAdvert(
        Owner(), [this](bool bSuccess) { OnFinishAds(bSuccess); }, Constants::AdPlacement::ROULETTE_PLAY);
    // If no advert shows, the pointer keeps swinging and the player can press again.
    bRunning = !bAdvertShows;
    return bAdvertShows;
}

void UIRewardRoulette::OnFinishAds(bool bSuccess) {
    if (!m_undecided) return;
    if (bSuccess) Start(RewardRoutine(RevealSeconds));
    // Success clears all three, so a late decline or a repeated callback does nothing. Failure
    // sets them, which also revives the button that UIRouletteStopButton disabled.
    StopButton->Interactable = bRunning = m_undecided = !bSuccess;
}

void UIRewardRoulette::OnNoThanksClick() {
    if (std::exchange(m_undecided, false)) Report(std::nullopt);
}

std::optional<Item> UIRewardRoulette::GetRewardItem(int& rewardIndex) const {
    const std::vector<Item>& rewards = PossibleRewards();
    const double last = double(rewards.size()) - 1;
    // Scales the position to the nearest sector: at 100 of 180 with five boxes, 100 * 4 / 180 is
    // about 2.2, so index 2.
    rewardIndex = rewards.empty() ? -1 : RoundToInt(CurrentRoulettePos * last / PointerRange);
    const Item* reward = ExtensionMethods::ElementAt(rewards, rewardIndex);
    return reward ? std::optional(*reward) : std::nullopt;
}

Routine UIRewardRoulette::RewardRoutine(float animDuration) {
    StopButton->Owner().SetActive(false);
    LoseButton->Owner().SetActive(false);
    Audio::Play(Constants::Sounds::LootboxOpen);

    int index = -1;
    const std::optional<Item> reward = GetRewardItem(index);
    if (const auto sector = ExtensionMethods::GetSafe(Sectors, index))
        sector->PlayPickAnimation(animDuration * PickShare);
    // The advert has been watched, so the box is the player's now, even if the game is killed during the reveal.
    if (CombatGameMode::Exist()) CombatGameMode::I().SetLootBoxReward(reward);

    co_await Seconds(animDuration);
    Report(reward);
}

void UIRewardRoulette::Report(const std::optional<Item>& result) {
    // The callback is taken out before it runs, so it fires once at most, and a new one set by a
    // Show inside it is not wiped.
    if (const OnRouletteStop callback = std::exchange(CallMeBack, {})) callback(result);
}

}  // namespace Korvex
