#pragma once

#include <memory>

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Constructor/UI/TapPunch.h"
#include "game/Constructor/UI/UIInvDrag.h"
#include "game/Data/FSparePart.h"

namespace Korvex {

/// One kind of part in a list: its icon, amount, rarity and "new" badge. One that is used up is dimmed, and can be
/// tapped but not pulled out.
class UIInventorySparePart : public Component, public TapListener {
public:
    using UIInvToggleDrag = Event<UIInventorySparePart&>;

    UIInvDrag::InvDrag EventOnDrag;
    UIInvToggleDrag EventOnStartDrag, EventOnEndDrag, EventOnClick;
    Ref<Image> ItemImage;        // its object has a `CanvasGroup`
    float UsedUpAlpha = 0.25f;   // of the picture of a part that has none left
    float PunchDuration = 0.5f;  // seconds of a tap's bounce
    Ref<Text> AmountLabel, RarityLabel;
    Ref<Image> m_bg, m_rarityBorder;
    Ref<Object> NewLabel;
    std::shared_ptr<Item> MyItem;  // the store's own

    void BeginPlay(std::shared_ptr<Item> UserItem, ScrollView* Scroll);
    void RefreshState(std::shared_ptr<Item> UserItem);
    void RefreshAmount();
    void RefreshNewLabel();
    void SetRarityLabel(ERarity Rar);
    void InitIcon();
    /// Clears the game's "new" mark of this part, if the badge shows.
    void RemoveFromNewItem();
    void ClickAnim();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ToggleDragSubs(bool bSubs);
    void OnPullBegin(Vec2 Position);
    void OnPullMove(Vec2 Position);
    void OnPullEnd(Vec2 Position);
    void OnScrollBegin(Vec2) { bClickListen = false; }
    void OnScrollEnd(Vec2) { bClickListen = true; }

    Ref<UIInvDrag> DragComp;
    bool bActive = true;  // some are left
    bool bClickListen = true;
    bool m_pulling = false;
    TapPunch m_punch;
};

}  // namespace Korvex
