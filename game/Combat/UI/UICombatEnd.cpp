/*
 * Plays the end of a match as a chain of steps. Show sets the title, the box picture and the road,
 * and the end of the road's animation punches the box. Then comes either the roulette, whose stop
 * handler leads on to ShowButton, or ShowButton directly. ShowButton brings in OK and, if the game
 * mode holds a box, starts the delayed offer to open it. The box can change on the way, so later
 * steps read it from CombatGameMode and not from the data that Show received.
 */
#include "game/Combat/UI/UICombatEnd.h"

#include "engine/Render/Animator.h"
#include "framework/General/Audio/Audio.h"
#include "framework/General/Locale.h"
#include "framework/UI/Panels/SpawnPanel.h"
#include "game/Combat/CombatGameMode.h"
#include "game/Combat/CombatRouletteCTR.h"
#include "game/Combat/UI/UILootboxesFullPanel.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {

void UICombatEnd::Show(const CombatEndData& data) {
    // A negative index means that no slot is free. The answer is kept for the whole screen, so
    // that the offer and OnClosedPanel agree even if slots change meanwhile. Without a CGame it is
    // picked at random.
    bHasSlotsAvailable = CGame::Exist() ? CGame::I().LBCtr->FreeSlotIndex() >= 0 : Random::Range(0, 2) == 0;
    Owner().SetActive(true);
    // Both titles start hidden with their animators off; EnableAnimatorTask then shows one of
    // them, still at first, and sets it moving a beat later.
    for (Object* title : m_winLoseTitles) title->SetActive(false).Require<Animator>().SetEnabled(false);

    TitleTextInit(data.bWin);
    if (data.HasLootbox()) InitLootboxSprite(data.LootBoxRewardItem->UID);
    SetProgressVisuals(data.LootBoxProgress);
    bShowRoulette = data.HasRoulette();

    for (UIShowHideElement* element : ShowHideEl) element->Show(true);
    // Comes after the loop above, so that the button stays at zero size until ShowButton.
    OKButton->Owner().SetLocalScale(0);
    Audio::Play(data.bWin ? Constants::Sounds::Victory : Constants::Sounds::Defeat);
    Start(EnableAnimatorTask(Beat, data.bWin));
}

void UICombatEnd::TitleTextInit(bool bWin) {
    ResultLabel->Tint = bWin ? WinTitleColor : LoseTitleColor;
    ResultLabel->Value = Locale::GetText(bWin ? "SID_YOU_WIN" : "SID_YOU_LOSE");
}

Task UICombatEnd::EnableAnimatorTask(float delay, bool bWin) {
    const Ref<Object> title = m_winLoseTitles.at(bWin ? 0 : 1);
    title->SetActive(true);
    co_await Seconds(delay);
    title->Require<Animator>().SetEnabled(true);
}

void UICombatEnd::InitLootboxSprite(std::string_view uid) {
    // The picture may arrive after this call, so the shadow and the punch wait for it. The same
    // path serves a box won at the roulette.
    KorvexStatics::LoadLootBoxImage(*LootBoxFillImage, uid).Then(this, [this](const Sprite& picture) {
        LootBoxShadowImage->Picture = &picture;
        PunchLootbox();
    });
}

Tween UICombatEnd::PunchLootbox() {
    return Tweens::PunchScale(LootBoxFillImage->Owner(), BoxPunch, Beat, 1);
}

void UICombatEnd::SetProgressVisuals(const Item& progress) {
    // Subscribed before the slider is set, or an animation that ends at once would go unnoticed
    // and the OK button would never come.
    PSlider->EventOnProgressAnimComplete.Toggle(true, this, &UICombatEnd::PSlider_EventOnProgressAnimComplete);
    PSlider->Set(progress, RoadSeconds);
    // Lasts as long as the road's animation, so that box and road fill up together.
    Tweens::Fill(*LootBoxFillImage, 1, RoadSeconds);
}

void UICombatEnd::PSlider_EventOnProgressAnimComplete() {
    // One completion is enough: a second would run the roulette or the button step again.
    PSlider->EventOnProgressAnimComplete.Unsubscribe(this);
    PunchLootbox().OnComplete(this, [this] { ButtonOrRoulette(); });
}

void UICombatEnd::ButtonOrRoulette() {
    if (!bShowRoulette) return ShowButton();
    CombatRouletteCTR& roulette = *CombatGameMode::I().RouletteCTR;
    roulette.EventOnRouletteStop.Subscribe(this, &UICombatEnd::RouletteCTR_EventOnRouletteStop);
    roulette.Show();
}

void UICombatEnd::RouletteCTR_EventOnRouletteStop(const std::optional<Item>& newRewardItem) {
    CombatGameMode& mode = CombatGameMode::I();
    mode.RouletteCTR->EventOnRouletteStop.Unsubscribe(this);
    newRewardItem ? InitLootboxSprite(newRewardItem->UID) : WastedVisualRoutine();
    // The mode must have the new reward before ShowButton below reads the mode's box, or the offer
    // would be for the old one.
    mode.SetLootBoxReward(newRewardItem);

    PSlider->Owner().SetActive(false);
    ResultLabel->Owner().SetActive(false);
    mode.RouletteCTR->Hide();
    ShowButton();
}

void UICombatEnd::ShowButton() {
    // With no box there is nothing to offer, and only the OK button appears.
    if (const auto& box = CombatGameMode::I().CED.LootBoxRewardItem) Start(ShowOpenForAdPanel(box->UID));
    OKButton->Owner().Require<UIShowHideElement>().Show(false);
    OKButton->Clicked.Toggle(true, this, &UICombatEnd::OnOKClick);
}

void UICombatEnd::OnOKClick() {
    CombatGameMode::I().OnCombatEndOKClick();
}

// Takes the string by value because the routine goes on after its caller has returned.
Routine UICombatEnd::ShowOpenForAdPanel(std::string boxUID) {
    co_await Seconds(Beat);
    if (CombatGameMode::I().IsLeavingScene()) co_return;  // a quick OK has answered already

    SpawnPanel<UILootboxesFullPanel>(*this, FullSlotsPanelRef, &Owner(), [this, boxUID](UILootboxesFullPanel& panel) {
        panel.ShowPanel(LootBoxFillImage->Picture, bHasSlotsAvailable, boxUID, {this, &UICombatEnd::OnClosedPanel});
    });
}

void UICombatEnd::OnClosedPanel(bool bSuccess) {
    // Declining costs the box only when no slot is free. With a free slot, or after a successful
    // opening, the picture stays as it is.
    if (!bHasSlotsAvailable && !bSuccess) WastedVisualRoutine();
}

void UICombatEnd::WastedVisualRoutine() {
    // With a Beat of 0.5 the full box waits half a second, drains for another half, and the
    // caption follows at one second.
    Tweens::Fill(*LootBoxFillImage, 0, Beat).Delay(Beat).OnComplete(this, [this] { ShowWasted(); });
}

void UICombatEnd::ShowWasted() {
    Tweens::Scale(WastedLabel->Owner().SetActive(true).SetLocalScale(WastedStartScale), 1, Beat);
    Tweens::Fade(*WastedLabel, 1, Beat);
}

}  // namespace Korvex
