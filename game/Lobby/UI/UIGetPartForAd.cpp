/*
 * Draws an item from the advert box, shows it, and pays it out when the advert succeeds, then
 * draws the next. `MyItem` links the steps: the item on show is the one that is granted.
 */
#include "game/Lobby/UI/UIGetPartForAd.h"

#include "game/Configs/Configs.h"
#include "game/General/CGame.h"
#include "game/Lobby/UI/AdvertButton.h"

namespace Korvex {

void UIGetPartForAd::OnStart() {
    Start(StartRoutine());
}

Task UIGetPartForAd::StartRoutine() {
    co_await Until(Configs::Exist);
    // The gacha takes its boxes from the configs, so no draw is made and no tap is heard before
    // they exist.
    MyGacha->Init(Configs::I().PartsForAdConfig);
    InitNewItem();
    AdButtton->Clicked.Subscribe(this, &UIGetPartForAd::OnAdClick);
}

void UIGetPartForAd::InitNewItem() {
    const std::optional<std::vector<Item>> drawn = MyGacha->OpenBox(GachaBoxUID, 1);
    const bool offering = drawn && !drawn->empty();
    if (offering) {
        MyItem = drawn->front();
        ItemView->BeginPlay(MyItem, false);
        if (ItemView->NewLabelObject) ItemView->NewLabelObject->SetActive(false);
    }
    Owner().SetActive(offering);
}

void UIGetPartForAd::OnAdClick() {
    WatchAdvertFor(*AdButtton, Owner(), Constants::AdPlacement::LOBBY_PART,
                   [this](bool bSuccess) { OnFinishAds(bSuccess); });
}

void UIGetPartForAd::OnFinishAds(bool bSuccess) {
    // A failed advert leaves the same item on offer.
    if (!bSuccess) return;
    if (CGame::Exist() && CGame::I().MyUser && CGame::I().MyUser->Data) CGame::I().AddReward(MyItem);
    InitNewItem();
}

}  // namespace Korvex
