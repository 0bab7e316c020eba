#pragma once

#include <optional>
#include <vector>

#include "engine/Core/Object.h"

namespace Engine {

/// Objects to be kept in frame together.
class TargetGroup : public Component {
public:
    struct Member {
        Ref<Object> Target;
        float Weight = 1, Radius = 0;
    };

    std::vector<Member> Members;

    /// The box around the members that are active and have any weight, where they are drawn; none without any.
    std::optional<Rect> Bounds() const;
};

/// A view that a `CameraRig` can show: from its object's position, or framing a group.
class VirtualCamera : public Component {
public:
    struct NoiseStage {
        float Amplitude = 0;   // as a multiple of `Reach`
        float Reach = 0.3f;    // world units
        float Frequency = 18;  // about this many swings a second
    };

    int Priority = 0;
    float Size = 5;  // half its height; when it frames a group, the least that it may be

    Ref<TargetGroup> Group;
    Margins Padding;       // world units around the group
    float Damping = 0.3f;  // seconds that it lags behind the group

    /// When set, the view never shows less or more below the world's y = 0 than this share of its height.
    std::optional<float> GroundShare;
    /// It zooms out so as never to show less than this half width, which keeps narrow screens from cutting it.
    float MinHalfWidth = 0;

    std::optional<NoiseStage> Noise;

private:
    friend class CameraRig;

    struct Shot {
        Vec2 Position;
        float Size = 0;
    };

    /// The least size at which a view from there shows all of the box.
    float SizeToShow(Rect box, Vec2 position, float aspect) const;
    /// Moves the view on by a frame, and gives it.
    Shot Follow(float aspect, float seconds);

    std::optional<Shot> m_shot;
    float m_noiseTime = 0;
};

/// Drives the camera on its own object: shows the view with the highest priority, and blends when that changes.
class CameraRig : public Component {
public:
    std::vector<Ref<VirtualCamera>> Views;
    float BlendSeconds = 1;

    /// Raised when the camera has moved for the frame: for what must follow it exactly, such as a backdrop.
    Event<> Moved;

private:
    /// Of equals, the live one stays.
    VirtualCamera* FirstInPriority() const;
    void OnLateUpdate() override;

    Ref<VirtualCamera> m_live;
    VirtualCamera::Shot m_blendFrom;
    float m_blendLeft = 0;
};

}  // namespace Engine
