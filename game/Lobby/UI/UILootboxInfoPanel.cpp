/*
 * Shows one box and acts on its slot through `LBCtr`. `Show` sets the title, image and buttons
 * once, then a routine refreshes the countdown every second. The start button begins the box's
 * timer; the speed-up button opens the slot after a successful advert and closes the panel.
 */
#include "game/Lobby/UI/UILootboxInfoPanel.h"

#include "framework/General/Locale.h"
#include "framework/Utils/EnumNames.h"
#include "framework/Utils/Saturate.h"
#include "framework/Utils/TimerFormat.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "game/Lobby/UI/AdvertButton.h"

namespace Korvex {
namespace {

using EState = FLootBox::EState;

/// A box may be named after a rarity, or after a rarity's number.
std::optional<ERarity> RarityOf(const FLootBox& box) {
    // The UID is compared as text with each valid number: "2" gives `ERarity(2)`, if there are at
    // least three rarities. Anything else is tried as a name, and a UID that is neither leaves the
    // title's tint as it is.
    for (int number = 0; number < std::ssize(EnumNames(ERarity())); ++number) {
        if (box.UID == std::to_string(number)) return ERarity(number);
    }
    return ParseEnum<ERarity>(box.UID);
}

}  // namespace

void UILootboxInfoPanel::OnCreate() {
    StartOpenButton->Clicked.Subscribe(this, &UILootboxInfoPanel::OnStartOpenClick);
    SpeedupButton->Clicked.Subscribe(this, &UILootboxInfoPanel::OnSpeedupClick);
}

void UILootboxInfoPanel::Show(std::shared_ptr<FLootBox> Box, int Index) {
    MyBox = std::move(Box);
    MyBoxIndex = Index;

    KorvexStatics::LoadLootBoxImage(*BoxImage, MyBox->UID);
    StartOpenButton->Owner().SetActive(MyBox->State == EState::IDLE || MyBox->State == EState::NEW);
    SpeedupButton->Owner().SetActive(IsOpening());
    if (const auto rarity = RarityOf(*MyBox)) TitleText->Tint = KorvexStatics::GetRarityColor(*rarity);
    TitleText->Value = Locale::GetText("SID_LB_" + MyBox->UID);

    Show();
    // A routine that already runs is kept: it reads `MyBox` afresh on each pass, so it picks up
    // the new box.
    if (!TimerCor) TimerCor = Start(TimerRoutine());
}

void UILootboxInfoPanel::Close() {
    // The routine loops until the remainder is negative, so closing has to stop it.
    TimerCor.Stop();
    PopupPanel::Close();
}

Routine UILootboxInfoPanel::TimerRoutine() {
    const std::string opensIn = Locale::GetText("SID_OPENS_IN");
    while (true) {
        const int remaining = SaturatingSubtract(MyBox->OpenConditions.MaxAmount, MyBox->OpenConditions.Amount);
        // Zero does not end the loop: an amount of 600 out of 600 still shows the panel, 601
        // closes it.
        if (remaining < 0) break;
        if (!IsOpening()) SpeedupButton->Owner().SetActive(false);  // the box got ready by itself
        TimerText->Value = opensIn + TimerFormat::ShortTime_ZeroesFree(MyBox->SecondsLeft());
        co_await Seconds(1);
    }
    Close();
}

void UILootboxInfoPanel::OnStartOpenClick() {
    // A tap does nothing once the box is OPENING.
    if (CGame::Exist() && MyBox && !IsOpening()) CGame::I().LBCtr->StartOpen(MyBoxIndex);
}

void UILootboxInfoPanel::OnSpeedupClick() {
    if (!CGame::Exist() || !IsOpening()) return;
    WatchAdvertFor(*SpeedupButton, Owner(), Constants::AdPlacement::LOOTBOX_SPEEDUP,
                   [this](bool bSuccess) { OnFinishAds(bSuccess); });
}

void UILootboxInfoPanel::OnFinishAds(bool bSuccess) {
    // After a failed advert the panel stays open and the countdown goes on.
    if (!bSuccess) return;
    CGame::I().LBCtr->OpenSlot(MyBoxIndex);
    Close();
}

}  // namespace Korvex
