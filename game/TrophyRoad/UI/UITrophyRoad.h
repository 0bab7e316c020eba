#pragma once

#include "engine/UI/ScrollView.h"
#include "game/TrophyRoad/UI/UITrophyRoadSection.h"

namespace Korvex {

/// The trophy road's screen: a section for each level, side by side, and a marker at the player's rating.
class UITrophyRoad : public Component {
public:
    std::string SectionTemplate;  // the address of a `UITrophyRoadSection`
    Ref<Object> SectionsParent;
    Ref<Object> ProgressIndicator;
    Ref<Text> RatingAmountText;
    Ref<ScrollView> SRect;
    Ref<Object> StubImage;  // closes the road; may be none

    /// Hides the screen and builds its sections.
    Task BeginPlay();
    void EndPlay() {}

    /// Showing it scrolls to the current level.
    Task Toggle(bool bShow);
    void RefreshProgress();
    void OnTrophySectionClick(int SectionIndex);

private:
    Task InitSections();

    std::vector<Ref<UITrophyRoadSection>> Sections;  // by level
    std::shared_ptr<const AProgress> CurrentProgress;
};

}  // namespace Korvex
