#include "scenes/Lobby/Tutorial.h"

#include "game/Configs/Configs.h"
#include "game/Constructor/UI/UIConstructor.h"
#include "game/Lobby/LobbyTutorialController.h"
#include "scenes/Motion.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

/// Keeps its object's rectangle on that of another, which may be sliding.
class Covers : public Component {
public:
    explicit Covers(Object& target) : m_target(target) {}

    void OnLateUpdate() override {
        const Rect area = m_target->WorldRect();
        Owner().Sized(area.Size() / Owner().WorldScale().x).SetPosition(area.Center());
    }

private:
    Ref<Object> m_target;
};

Object& Over(Object& parent, std::string name, Object& target) {
    Object& cover = ui::Box(parent, std::move(name), {});
    cover.Add<Covers>(target);
    return cover;
}

/// Its position is its fingertip.
Object& Finger(Object& parent, float size) {
    return ui::Picture(parent, "Finger", "ui/finger", {size, size}).Pivoted({0.06f, 0.95f});
}

/// A finger that taps the target, and a bubble on the given side of it.
Object& Hint(Object& parent, std::string name, Object& target, std::string text, Vec2 side, Vec2 offset) {
    Object& hint = Over(parent, std::move(name), target).SetActive(false);
    const Vec2 tailSide = Vec2{1, 1} - side;
    Object& bubble =
        ui::Bubble(hint, "Bubble", std::move(text), {470, 140}, tailSide).Pivoted(tailSide).At(side, offset);
    ui::Pulse(bubble, 0.03f, 1.2f);
    // It presses in towards its tip, so that a target in a corner of the screen keeps it whole.
    ui::Bob(Finger(hint, 130).At({0.75f, 0.6f}), {-22, 26}, 0.8f);
    return hint;
}

}  // namespace

void BuildTutorial(const LobbyFrame& lobby) {
    Object& builder = lobby.UI.UIConstr->Owner();
    Object& layer = ui::Group(lobby.Hud, "Tutorial");
    auto& tutorial = lobby.Mode.Owner().Add<LobbyTutorialController>();
    if (Configs::Exist()) {
        const FSparePartShort& part = Configs::I().TutorialPart;
        tutorial.TutData = {part.MyType, part.UID, part.Slot};
    }

    tutorial.TapToEditCarHint =
        Hint(layer, "TapToEditCarHint", *builder.Find("CarTapArea"), "SID_HINT_TAP_CAR", Anchor::Top, {0, 24});
    tutorial.PlayButtonHintFinger =
        Hint(layer, "PlayHint", *lobby.Hud.Find("Play"), "SID_HINT_PLAY", Anchor::Top, {0, 36});
    ui::Displaces(*tutorial.PlayButtonHintFinger, *lobby.Hud.Find("Road"));

    auto& finger = ui::Group(layer, "EquipHint").SetActive(false).Add<UIDragToEquipFinger>();
    tutorial.EuipPartHintFinger = finger;
    finger.FingerMovable = Finger(finger.Owner(), 130).SetActive(false);
    finger.BackFingerHintObject =
        Hint(finger.Owner(), "BackHint", *builder.Find("Back"), "SID_HINT_BACK", Anchor::Right, {90, -10});

    // The way back is never blocked.
    finger.RaycastBlockerObj = ui::Group(finger.Owner(), "Blockers");
    for (const char* button : {"Clear", "ShiftLeft", "ShiftRight", "ShiftUp", "ShiftDown"}) {
        Over(*finger.RaycastBlockerObj, "Blocker", *builder.Find(button)).Add<HitArea>();
    }
}

}  // namespace Korvex
