#include "game/TrophyRoad/UI/UITrophyRoad.h"

#include "framework/Utils/ExtensionMethods.h"
#include "game/Lobby/LobbyGameMode.h"
#include "game/TrophyRoad/TrophyRoad.h"

namespace Korvex {

Task UITrophyRoad::BeginPlay() {
    Owner().SetActive(false);
    const TrophyRoad* road = LobbyGameMode::I().TRoad;
    CurrentProgress = road ? road->Progress : nullptr;
    Sections.clear();
    co_await InitSections();
    RefreshProgress();
}

Task UITrophyRoad::InitSections() {
    if (!CurrentProgress || !CurrentProgress->Config) co_return;
    for (int level = 0; level < std::ssize(CurrentProgress->Config->Levels); ++level) {
        const Ref<Object> made = co_await Assets::Instantiate(SectionTemplate, SectionsParent);
        if (!made) co_return;
        auto& section = made->SetLocalPosition({made->Size().x * float(level), 0}).Require<UITrophyRoadSection>();
        section.BeginPlay(CurrentProgress->GetReward(level), {this, &UITrophyRoad::OnTrophySectionClick});
        Sections.emplace_back(section);
    }

    // The last level only says where the one before it ends.
    if (!Sections.empty()) Sections.back()->Owner().SetActive(false);
    if (StubImage) StubImage->SetAsLastSibling();
}

Task UITrophyRoad::Toggle(bool bShow) {
    Owner().SetActive(bShow);
    if (!bShow) co_return;

    co_await NextFrame();  // for the sections to be laid out
    RefreshProgress();
    if (!Sections.empty()) SRect->SetNormalizedPosition(float(CurrentProgress->CurrentLevel) / float(Sections.size()));
}

void UITrophyRoad::RefreshProgress() {
    if (!CurrentProgress) return;
    for (int level = 0; level + 1 < std::ssize(Sections); ++level) Sections[level]->Refresh(level, *CurrentProgress);

    // The last section is hidden and has no place on the road, so the marker stops at the end of the one before it.
    const int marked = std::min(CurrentProgress->CurrentLevel, int(Sections.size()) - 2);
    if (const auto current = ExtensionMethods::GetSafe(Sections, marked)) {
        ProgressIndicator->SetPosition(current->GetSliderValuePosition());
    }
    RatingAmountText->Value = std::to_string(CurrentProgress->CurrentAmount);
}

void UITrophyRoad::OnTrophySectionClick(int SectionIndex) {
    LobbyGameMode::I().TRoad->ClaimReward(SectionIndex);
    RefreshProgress();
}

}  // namespace Korvex
