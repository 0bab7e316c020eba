/*
 * Fills a sector with the picture of its box and the number of parts, and animates it if it is
 * picked. BeginPlay hides the rays, which stay hidden until PlayPickAnimation.
 */
#include "game/Combat/UI/UIRouletteSector.h"

#include "engine/Tween/Tween.h"
#include "framework/General/Locale.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {

namespace {

constexpr int NamedFrom = 5;  // parts from which the label spells out what they are

}  // namespace

void UIRouletteSector::BeginPlay(Maybe<Item> rewardItem, float rewardScaleCoef) {
    RaysVisual->SetActive(false);
    if (!rewardItem) return;
    for (Object* piece : {&RewardImage->Owner(), &PartsAmountLabel->Owner()}) {
        // The roulette has already turned the sector, so the rotation is reset here to stand both
        // pieces upright. The scale is multiplied in, so a second call would apply the coefficient
        // twice.
        piece->SetLocalScale(piece->LocalScale() * rewardScaleCoef).SetRotation(0);
    }
    LoadLootboxSprite(rewardItem->UID);
    InitPartsAmount(rewardItem->UID);
}

void UIRouletteSector::LoadLootboxSprite(std::string_view uid) {
    KorvexStatics::LoadLootBoxImage(*RewardImage, uid);
}

void UIRouletteSector::InitPartsAmount(std::string_view lootBoxUID) {
    const FLootBox* box = CGame::Exist() ? CGame::I().LBCtr->Data->GetBox(lootBoxUID) : nullptr;
    const int amount = box ? box->RewardAmount : 1;
    PartsAmountLabel->Value =
        amount >= NamedFrom ? fmt::format("x{}\n{}", amount, Locale::GetText("SID_PARTS")) : fmt::format("x{}", amount);
}

void UIRouletteSector::PlayPickAnimation(float duration) {
    Object& box = RewardImage->Owner();
    // Relative to the size BeginPlay left: at the default PickedScale a box at 0.8 grows to 1.2.
    Tweens::Scale(box, box.LocalScale().x * PickedScale, duration);
    Tweens::Scale(RaysVisual->SetActive(true), PickedScale, duration / 2);
    Tweens::PunchRotation(box, PickedPunchDegrees, duration / 2);
}

}  // namespace Korvex
