#pragma once

#include "engine/Render/Animator.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "framework/General/FLootBox.h"
#include "framework/General/WithTickingRoutine.h"
#include "game/Prelude.h"

namespace Korvex {

/// One loot-box slot: empty, counting down, or waiting for a tap. Its object also carries a `Button`.
class UILootbox : public WithTickingRoutine {
public:
    using OnUIBoxClick = std::function<void(UILootbox&)>;

    Ref<Image> BoxIcon;
    Ref<Object> DoneCheckmark, EmptyImageGO;
    Ref<Slider> TimerSlider;  // the share of the time that is left
    Ref<Text> TimerLabel;
    Ref<Animator> ReadyToOpenAnim;  // scales and moves its own object, which rests at its anchor

    std::shared_ptr<FLootBox> BoxData;  // none for an empty slot
    int BoxSlotIndex = 0;

    void BeginPlay(OnUIBoxClick callback) { ClickCallback = std::move(callback); }
    void Refresh(std::shared_ptr<FLootBox> MyLootbox, int BoxIndex);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void TickRoutine() override { UpdateTimer(); }

    void OnBoxClick();
    void Redraw();
    void SetAnimator(bool bActive);
    void UpdateTimer();

    Ref<Button> MyButton;
    OnUIBoxClick ClickCallback;
    Load<const Sprite*> BoxIconLoadingHandle;
};

}  // namespace Korvex
