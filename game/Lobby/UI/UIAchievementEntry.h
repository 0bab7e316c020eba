#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "game/Data/AchievementData.h"

namespace Korvex {

/// One achievement in the list: its medal, its progress and its reward, with a button while that can be claimed.
class UIAchievementEntry : public Component {
public:
    // Formats of the medal's addresses, by level and by id.
    static constexpr char IconBgAddress[] =
        "Assets/_Korvex/_Brumwick/Art/Achievements/T_AchBGs_Atlas.atlas[T_AchBG_{}]";
    static constexpr char IconAddress[] = "Assets/_Korvex/_Brumwick/Art/Achievements/T_ACH_ICONS_ATLAS.atlas[{}]";

    Ref<Image> m_coloredFrame;
    std::vector<Color> m_frameColors;  // by level; the last serves all higher ones
    Ref<Text> m_title, m_description;
    Ref<Image> m_iconBg, m_icon;
    Ref<Slider> m_progressSlider;
    Ref<Text> m_progressSliderText;
    Ref<Image> m_sliderFillImage;
    std::vector<Color> m_progressSliderFillColors;  // below the target, and from there on
    Ref<Image> m_rewardIcon;
    Ref<Button> m_claimRewardButton;

    const std::string& Id() const { return m_id; }

    void BeginPlay(const AchievementData& a_data);
    void Refresh(const AchievementData& a_data, bool a_refreshIcons);

private:
    void RefreshTitleAndDescription(const std::string& a_achId);
    void RefreshProgress(const AchievementData& a_data);
    void RefreshRewardIcon(Maybe<Item> a_reward);
    void RefreshAchievementBG(int a_level);
    void RefreshIcon(const std::string& a_achId);
    void OnClaimRewardClick();

    std::string m_id;
};

}  // namespace Korvex
