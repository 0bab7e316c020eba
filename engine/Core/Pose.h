#pragma once

#include "engine/Core/Math.h"

namespace Engine {

/// Where something is: scaled first, then turned, then moved. A negative scale mirrors.
class Pose {
public:
    Vec2 Position;
    Vec2 Scale{1, 1};

    Pose() = default;
    Pose(Vec2 position, float degrees, Vec2 scale = {1, 1});

    /// Degrees counter-clockwise.
    float Rotation() const { return m_degrees; }
    /// The turned x axis, whatever the scale.
    Vec2 Right() const { return m_right; }
    /// Whether it swaps left and right, and so the sense of every turn inside it.
    bool Mirrors() const { return (Scale.x < 0) != (Scale.y < 0); }

    Vec2 ToWorld(Vec2 local) const {
        const Vec2 p = local * Scale;
        return Position + Vec2{p.x * m_right.x - p.y * m_right.y, p.y * m_right.x + p.x * m_right.y};
    }
    /// An axis that is scaled to nothing gives 0.
    Vec2 ToLocal(Vec2 world) const;

    /// The pose of a child that has the given values inside this one.
    Pose Child(Vec2 position, float degrees, Vec2 scale) const;

private:
    float m_degrees = 0;
    Vec2 m_right{1, 0};
};

}  // namespace Engine
