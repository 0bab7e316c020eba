#include "engine/UI/ScrollView.h"

#include "engine/Core/Time.h"
#include "engine/UI/UISystem.h"

namespace Engine {
namespace {

// Lengths are in the view's own units.
constexpr float NotchLength = 140;
constexpr float BandLength = 240;  // the furthest that a drag pulls the content past an end
constexpr float RestingSpeed = 5, RestingDistance = 0.1f;

// The seconds in which each dies down to about a third.
constexpr float GlideSeconds = 0.4f;
constexpr float BrakeSeconds = 0.03f;   // a glide, once it is past an end
constexpr float SpringSeconds = 0.08f;  // the distance past an end
constexpr float WheelSeconds = 0.05f;   // the distance that the wheel has yet to scroll
constexpr float MemorySeconds = 0.04f;  // the share of a drag's earlier speed in its throw

float Remaining(float seconds, float lifetime) {
    return std::exp(-seconds / lifetime);
}

/// How far past an end the content goes for a pull, and the reverse.
float StretchFor(float pull) {
    return pull * BandLength / (2 * BandLength + std::abs(pull));
}
float PullFor(float stretch) {
    return stretch * 2 * BandLength / std::max(BandLength - std::abs(stretch), 1.f);
}

}  // namespace

float ScrollView::NormalizedPosition() const {
    return Content && Range() > 0 ? Clamp01(Offset() / Range()) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    m_velocity = m_wheelLeft = 0;
    if (Content) SetOffset(position > 0 ? std::min(position, 1.f) * Range() : 0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!Content || !ActiveAndEnabled()) return;
    m_dragging = true;
    m_velocity = m_wheelLeft = 0;
    m_lastOffset = Offset();
    const float inside = Clamped(m_lastOffset);
    m_grip = inside + PullFor(m_lastOffset - inside) - Along(Owner().WorldPose().ToLocal(event.Position - event.Delta));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_dragging || !Content) return;
    const float pulled = m_grip + Along(Owner().WorldPose().ToLocal(event.Position));
    const float inside = Clamped(pulled);
    SetOffset(inside + StretchFor(pulled - inside));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_dragging = false;
}

void ScrollView::OnWheel(float notches) {
    if (m_dragging) return;
    m_velocity = 0;
    m_wheelLeft -= notches * NotchLength;
}

void ScrollView::OnDisable() {
    m_dragging = false;
    m_velocity = m_wheelLeft = 0;
}

void ScrollView::OnLateUpdate() {
    const float seconds = std::min(Time::UnscaledDelta(), Time::LongestFrame);
    if (!Content || seconds <= 0) return;

    const float offset = Offset();
    if (m_dragging) {
        m_velocity = Lerp((offset - m_lastOffset) / seconds, m_velocity, Remaining(seconds, MemorySeconds));
        m_lastOffset = offset;
    } else if (m_wheelLeft != 0) {
        const float left = std::abs(m_wheelLeft) > 1 ? m_wheelLeft * Remaining(seconds, WheelSeconds) : 0;
        SetOffset(Clamped(offset + m_wheelLeft - left));
        m_wheelLeft = left;
    } else {
        Glide(seconds);
    }
}

void ScrollView::Glide(float seconds) {
    const Object* held = UISystem::Get().Router.Held();
    if (std::abs(m_velocity) < RestingSpeed || (held && held->IsInside(Owner()))) m_velocity = 0;

    const float offset = Offset() + m_velocity * seconds;
    const float inside = Clamped(offset), beyond = (offset - inside) * Remaining(seconds, SpringSeconds);
    m_velocity *= Remaining(seconds, offset == inside ? GlideSeconds : BrakeSeconds);
    SetOffset(std::abs(beyond) > RestingDistance ? inside + beyond : inside);
}

float ScrollView::Along(Vec2 local) const {
    return Direction == Axis::Vertical ? local.y : -local.x;
}

float ScrollView::Range() const {
    const Vec2 excess = Content->Size() - Owner().Size();
    return std::max(Direction == Axis::Vertical ? excess.y : excess.x, 0.f);
}

float ScrollView::Clamped(float offset) const {
    return std::clamp(offset, 0.f, Range());
}

float ScrollView::Offset() const {
    return Along(Content->AnchoredPosition());
}

void ScrollView::SetOffset(float offset) {
    if (offset == Offset()) return;
    const Vec2 now = Content->AnchoredPosition();
    Content->SetAnchoredPosition(Direction == Axis::Vertical ? Vec2{now.x, offset} : Vec2{-offset, now.y});
}

}  // namespace Engine
