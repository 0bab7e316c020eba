/*
 * Picks a virtual camera each late update, lets it work out its shot, and writes that to the
 * object's position and the camera's size. Follow() keeps the lagging shot in `m_shot` and adds
 * ground and noise to a copy, so a shake never feeds back into the lag. `Moved` is raised last,
 * when both values are final.
 */
#include "engine/Render/CameraRig.h"

#include "engine/Core/Rects.h"
#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"

namespace Engine {
namespace {

/// The share of the remaining way that something covers in a frame when it lags by `damping` seconds.
float CatchUp(float damping, float seconds) {
    // The exponential makes the lag independent of frame rate: two short frames cover as much as
    // one of their summed length. After `damping` seconds about 63% of the way is done.
    return damping > 0 ? 1 - std::exp(-seconds / damping) : 1;
}

/// From -1 to 1 on each axis. Waves of unrelated lengths don't visibly repeat, and leave the game's chance alone.
Vec2 Tremor(float cycles) {
    const auto wave = [&](float pace) { return std::sin(2 * Pi * cycles * pace); };
    // The weights on each axis add up to 1, which keeps the sum within the range.
    return {0.6f * wave(0.53f) + 0.4f * wave(0.97f), 0.6f * wave(0.71f) - 0.4f * wave(0.37f)};
}

}  // namespace

std::optional<Rect> TargetGroup::Bounds() const {
    std::optional<Rect> bounds;
    for (const Member& member : Members) {
        if (!member.Target || !member.Target->Active() || member.Weight <= 0) continue;
        const Vec2 center = member.Target->DrawnPose().Position;
        const Rect box = Grown({center, center}, Margins::All(member.Radius));
        bounds = bounds ? Union(*bounds, box) : box;
    }
    return bounds;
}

float VirtualCamera::SizeToShow(Rect box, Vec2 position, float aspect) const {
    const float across = std::max(box.Max.x - position.x, position.x - box.Min.x) / aspect;
    // Follow() puts the centre at size * (1 - 2 * share), so the top edge is at 2 * size * (1 -
    // share). With a share of 0.25 and a box top of 6 the size is 4, and the view runs from -2 to
    // 6.
    if (GroundShare) return std::max(across, box.Max.y / (2 * (1 - *GroundShare)));
    return std::max({across, box.Max.y - position.y, position.y - box.Min.y});
}

VirtualCamera::Shot VirtualCamera::Follow(float aspect, float seconds) {
    const float leastSize = std::max(Size, MinHalfWidth / aspect);
    if (const std::optional<Rect> bounds = Group ? Group->Bounds() : std::nullopt) {
        const Rect padded = Grown(*bounds, Padding);
        const Shot wanted{padded.Center(), std::max(leastSize, SizeToShow(padded, padded.Center(), aspect))};
        Shot shot = m_shot.value_or(wanted);
        shot.Position = Lerp(shot.Position, wanted.Position, CatchUp(Damping, seconds));
        // Quick to make room and slow to take it back, so that it doesn't pump with every bounce.
        shot.Size = Lerp(shot.Size, wanted.Size, CatchUp(Damping * (wanted.Size > shot.Size ? 0.5f : 2), seconds));
        // The lag may use up the padding, but never lose a member.
        shot.Size = std::max({shot.Size, leastSize, SizeToShow(*bounds, shot.Position, aspect)});
        m_shot = shot;
    } else if (!Group) {
        // A group that has no bounds for now keeps the last shot instead, so the view holds still.
        m_shot.reset();
    }

    Shot shot = m_shot.value_or(Shot{Owner().Position(), leastSize});
    if (GroundShare) shot.Position.y = shot.Size * (1 - 2 * *GroundShare);
    if (Noise && Noise->Amplitude != 0) {
        m_noiseTime += seconds;
        shot.Position += Tremor(m_noiseTime * Noise->Frequency) * (Noise->Amplitude * Noise->Reach);
    }
    return shot;
}

VirtualCamera* CameraRig::FirstInPriority() const {
    // Starting from the live view and asking for strictly more keeps it on a tie. Among the others
    // the earliest in `Views` wins.
    VirtualCamera* best = m_live && m_live->ActiveAndEnabled() ? m_live.Get() : nullptr;
    for (VirtualCamera* view : Views) {
        if (view && view->ActiveAndEnabled() && (!best || view->Priority > best->Priority)) best = view;
    }
    return best;
}

void CameraRig::OnLateUpdate() {
    Camera* camera = Owner().Get<Camera>();
    VirtualCamera* view = FirstInPriority();
    if (!camera || !view) return;

    if (view != m_live.Get()) {
        // Blends from what the camera shows now, even halfway through another blend. The very
        // first view has nothing to blend from and cuts in.
        m_blendFrom = {Owner().Position(), camera->Size};
        m_blendLeft = m_live ? BlendSeconds : 0;
        m_live = view;
        // A shot left from an earlier turn would be stale, so the view starts on its target
        // without lag.
        view->m_shot.reset();
    }

    VirtualCamera::Shot shot = view->Follow(camera->Aspect(), Time::Delta());
    m_blendLeft = std::max(m_blendLeft - Time::Delta(), 0.f);
    if (m_blendLeft > 0) {
        const float t = SmoothStep(1 - m_blendLeft / BlendSeconds);
        shot = {Lerp(m_blendFrom.Position, shot.Position, t), Lerp(m_blendFrom.Size, shot.Size, t)};
    }
    Owner().SetPosition(shot.Position);
    camera->Size = shot.Size;
    Moved();
}

}  // namespace Engine
