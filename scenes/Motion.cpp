/*
 * Gives interface objects their motion by reading the pose they have now, keeping it as the pose
 * at rest, and adding a component that moves them from there. Entrances go through
 * UIShowHideElement, loops through Swing and Loop, which build an Animator on unscaled time. Two
 * private components tie one object to another: Displacer reacts to its own object being enabled
 * and disabled, Curtain watches a screen frame by frame. Since the pose is read once, at the call,
 * an object has to be placed, scaled and turned before it is passed in.
 */
#include "scenes/Motion.h"

#include "framework/UI/GeneralHelpers/Rotate.h"
#include "scenes/Widgets.h"

namespace Korvex::ui {
namespace {

using Property = AnimationTrack::Property;

// Three keys, with the last equal to the first, so a repeat joins without a jump. A rest of 1, a
// reach of 0.06 and a period of 1 give 1, then 1.06 at half a second, then 1 again.
AnimationTrack Swing(Object& object, Property property, float rest, float reach, float period) {
    return {object, property, {{0, rest}, {period / 2, rest + reach}, {period, rest}}};
}

Animator& Loop(Object& object, std::vector<AnimationTrack> tracks) {
    auto& animator = object.Add<Animator>(AnimationClip{std::move(tracks)});
    animator.Unscaled = true;
    return animator;
}

class Displacer : public Component {
public:
    explicit Displacer(CanvasGroup& other) : m_other(other) {}

private:
    // Only the alpha changes, so the other object stays active and its components keep running
    // while it can't be seen.
    void OnEnable() override { m_other->Alpha = 0; }
    void OnDisable() override {
        if (m_other) m_other->Alpha = 1;
    }

    Ref<CanvasGroup> m_other;
};

class Curtain : public Component {
public:
    explicit Curtain(UIShowHideElement& screen) : m_screen(screen) {}

private:
    /// 1 where the screen is shown, 0 where it is hidden.
    static float Openness(const UIShowHideElement& screen) {
        const Object& object = screen.Owner();
        float open = 1;
        // The test for differing scales keeps the division below from being by zero. A screen that
        // neither scales nor moves counts as fully open whenever it is active.
        if (screen.bScale && screen.ShownScale.x != screen.HiddenScale.x) {
            open = (object.LocalScale().x - screen.HiddenScale.x) / (screen.ShownScale.x - screen.HiddenScale.x);
        } else if (screen.bMove && screen.ShownPosition != screen.HiddenPosition) {
            // The share of the way still to go, taken from 1. Shown at y -220 and hidden at y 100,
            // a screen now at -60 is 160 of 320 away, so it is 0.5 open.
            open = 1 - (object.AnchoredPosition() - screen.ShownPosition).Length() /
                           (screen.HiddenPosition - screen.ShownPosition).Length();
        }
        return Clamp01(open);
    }

    void OnLateUpdate() override {
        auto& picture = Owner().Require<Image>();
        const bool shown = m_screen && m_screen->Owner().Active();
        picture.SetEnabled(shown);
        const float open = shown ? Openness(*m_screen) : 0;
        // A falling openness means that the screen is leaving: from 0.8 to 0.6 the tint's alpha
        // becomes 0.6. Rising from 0 to 0.2, it stays 1.
        picture.Tint.a = open < m_open ? open : 1;
        // An inactive screen leaves 0 here, so its next entrance counts as rising from the first
        // frame.
        m_open = open;
    }

    Ref<UIShowHideElement> m_screen;
    float m_open = 0;
};

}  // namespace

void Curtains(Object& backdrop, UIShowHideElement& screen) {
    backdrop.Require<Image>().SetEnabled(false);
    backdrop.Add<Curtain>(screen);
}

UIShowHideElement& Slides(Object& object, Vec2 hiddenOffset, Starts starts) {
    auto& element = object.Add<UIShowHideElement>();
    element.bMove = true;
    element.ShownPosition = object.AnchoredPosition();
    element.HiddenPosition = element.ShownPosition + hiddenOffset;
    // The move comes after both positions are recorded; done earlier, the hidden place would be
    // taken for the shown one.
    if (starts == Starts::Hidden) object.SetAnchoredPosition(element.HiddenPosition).SetActive(false);
    return element;
}

UIShowHideElement& Pops(Object& object, Starts starts) {
    auto& element = object.Add<UIShowHideElement>();
    element.bScale = true;
    element.ShownScale = object.LocalScale();
    // Scaled to 0 only once ShownScale has been read, or the object would have nothing to grow to.
    if (starts == Starts::Hidden) object.SetLocalScale(0).SetActive(false);
    return element;
}

void SpringsIn(Object& object) {
    const float rest = object.LocalScale().x;
    Loop(object, {{object, Property::Scale, {{0, rest * 0.85f}, {0.14f, rest * 1.02f}, {0.24f, rest}}}}).Idle.Loop =
        false;
}

void Displaces(Object& object, Object& other) {
    object.Add<Displacer>(other.Add<CanvasGroup>());
}

Animator& Pulse(Object& object, float amount, float period) {
    // The amount is a share of the resting scale: at rest 0.5, an amount of 0.06 peaks at 0.53.
    const float rest = object.LocalScale().x;
    return Loop(object, {Swing(object, Property::Scale, rest, rest * amount, period)});
}

Animator& Bob(Object& object, Vec2 reach, float period) {
    const Vec2 rest = object.AnchoredPosition();
    // Both axes share one period, so the object travels a straight line to `reach` and back.
    return Loop(object, {Swing(object, Property::X, rest.x, reach.x, period),
                         Swing(object, Property::Y, rest.y, reach.y, period)});
}

void Spin(Object& object, float degreesPerSecond) {
    auto& spin = object.Add<Rotate>();
    spin.RotateSpeed = {0, 0, degreesPerSecond};
    spin.ignoreTimescale = true;
}

Object& Rays(Object& parent, float size, Color tint) {
    Object& rays = Picture(parent, "Rays", "ui/rays", {size, size}, tint);
    // At 14 degrees a second, a full turn takes about 26 seconds.
    Spin(rays, -14);
    return rays;
}

Object& Confetti(Object& parent) {
    Object& confetti = Box(parent, "Confetti", {});
    confetti.Add<ParticleEmitter>(ParticleStyle{
        .Sprites = {Assets::GetSprite("ui/confetti")},
        .Burst = 90,
        .Lifetime = {1.6f, 2.6f},
        .Speed = {500, 1900},
        .Spread = 75,
        .Area = {120, 20},
        .Gravity = 1100,
        .Drag = 1.6f,
        .Size = {16, 28},
        .Spin = {-500, 500},
        .Colors = {theme::Gold, theme::Orange, theme::Red, theme::Green, theme::Blue, theme::Purple},
        .FadeFrom = 0.75f,
    });
    return confetti;
}

}  // namespace Korvex::ui
