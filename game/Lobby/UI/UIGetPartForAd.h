#pragma once

#include "engine/UI/Button.h"
#include "framework/General/Gacha.h"
#include "game/Lobby/UI/UIItemView.h"

namespace Korvex {

/// Offers a random part for watching an advert, and then another. With nothing to offer it hides its object.
class UIGetPartForAd : public Component {
public:
    /// The box of parts_for_ad.json that it draws from.
    static constexpr char GachaBoxUID[] = "ADS";

    Ref<Gacha> MyGacha;
    Ref<UIItemView> ItemView;
    Ref<Button> AdButtton;

    void InitNewItem();

private:
    void OnStart() override;

    Task StartRoutine();
    void OnAdClick();
    void OnFinishAds(bool bSuccess);

    Item MyItem;
};

}  // namespace Korvex
