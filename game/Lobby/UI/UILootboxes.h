#pragma once

#include "framework/General/LootBoxController.h"
#include "framework/UI/UIShowHideElement.h"
#include "game/Prelude.h"

namespace Korvex {

class UILootbox;

/// The lobby's row of loot boxes: binds the `UILootbox` widgets below it, in their order, to the player's slots.
/// A tap opens a box that is ready, and the info panel of any other.
class UILootboxes : public Component {
public:
    void BeginPlay(LootBoxController& MyController);
    void EndPlay();

    /// Both need a `UIShowHideElement` on its object.
    void Show() { ShowHide->Show(false); }
    void Hide() { ShowHide->Hide(false); }

private:
    void OnCreate() override;

    void InitBoxesUI();
    void LBController_EventOnUpdate(const FLootBoxStore& Store);
    static void OnBoxClickCallback(UILootbox& Widget);

    Ref<UIShowHideElement> ShowHide;
    Ref<LootBoxController> LBController;
    std::vector<Ref<UILootbox>> UIBoxesList;
};

}  // namespace Korvex
