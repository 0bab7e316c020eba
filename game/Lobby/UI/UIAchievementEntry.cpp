/*
 * Copies one achievement's record into the row's widgets. `BeginPlay` sets the texts, which depend
 * on the id alone, and does a full `Refresh`; later calls pass in the record anew. The row keeps
 * only the id, by which the panel finds it and the claim names its achievement.
 */
#include "game/Lobby/UI/UIAchievementEntry.h"

#include "framework/General/Locale.h"
#include "framework/Utils/ExtensionMethods.h"
#include "game/General/Achievements.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {

using ExtensionMethods::GetSafe;

void UIAchievementEntry::BeginPlay(const AchievementData& a_data) {
    m_id = a_data.id;
    RefreshTitleAndDescription(m_id);
    Refresh(a_data, true);
    m_claimRewardButton->Clicked.Subscribe(this, &UIAchievementEntry::OnClaimRewardClick);
}

void UIAchievementEntry::RefreshTitleAndDescription(const std::string& a_achId) {
    if (a_achId.empty()) return;
    m_title->Value = Locale::GetText("SID_ACH_TITLE_" + a_achId);
    m_description->Value = Locale::GetText("SID_ACH_DESC_" + a_achId);
}

void UIAchievementEntry::Refresh(const AchievementData& a_data, bool a_refreshIcons) {
    // The pictures depend on the id, the level and the reward, so a mere step in progress can skip
    // loading them again.
    if (a_refreshIcons) {
        RefreshRewardIcon(a_data.GetCurrentReward());
        RefreshAchievementBG(a_data.level);
        RefreshIcon(a_data.id);
    }
    m_claimRewardButton->Owner().SetActive(a_data.HasUnclaimedReward());
    // With three colours, level 5 gives min(5, 2) = 2, the last one. The cast keeps the
    // subtraction signed, so an empty list gives -1 for `GetSafe` and not a huge index.
    m_coloredFrame->Tint = GetSafe(m_frameColors, std::min(a_data.level, int(m_frameColors.size()) - 1));
    RefreshProgress(a_data);
}

void UIAchievementEntry::RefreshProgress(const AchievementData& a_data) {
    const int target = a_data.minMax.y;
    // The bounds go in before the value, so that `SetValue` works with the new range. For a range
    // of 5 to 10 and a progress of 7 the bar stands at two fifths, while the text reads "7/10".
    m_progressSlider->MinValue = float(a_data.minMax.x);
    m_progressSlider->MaxValue = float(target);
    m_progressSlider->SetValue(float(a_data.currentProgress));
    m_progressSliderText->Value = fmt::format("{}/{}", a_data.currentProgress, target);
    m_sliderFillImage->Tint = GetSafe(m_progressSliderFillColors, a_data.currentProgress >= target ? 1 : 0);
}

void UIAchievementEntry::RefreshRewardIcon(Maybe<Item> a_reward) {
    // Only a loot box changes the picture; for another reward the icon stays as it was.
    if (ExtensionMethods::IsLootBox(a_reward)) KorvexStatics::LoadLootBoxImage(*m_rewardIcon, a_reward->UID);
}

void UIAchievementEntry::RefreshAchievementBG(int a_level) {
    ExtensionMethods::LoadSpriteAsync(*m_iconBg, fmt::format(IconBgAddress, a_level));
}

void UIAchievementEntry::RefreshIcon(const std::string& a_achId) {
    ExtensionMethods::LoadSpriteAsync(*m_icon, fmt::format(IconAddress, a_achId));
}

void UIAchievementEntry::OnClaimRewardClick() {
    Achievements* achievements = Achievements::Find();
    // Nothing is redrawn here: the row changes when `Refresh` is next called.
    if (achievements && !achievements->ClaimReward(m_id)) LogError("Unable to claim achievement reward! {}", m_id);
}

}  // namespace Korvex
