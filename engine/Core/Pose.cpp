/*
 * Converts points and child poses between a parent's space and the world, reusing the cosine and
 * sine kept in m_right.
 */
#include "engine/Core/Pose.h"

namespace Engine {

Pose::Pose(Vec2 position, float degrees, Vec2 scale) : Position(position), Scale(scale), m_degrees(degrees) {
    if (degrees != 0) m_right = {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)};
}

Vec2 Pose::ToLocal(Vec2 world) const {
    const Vec2 d = world - Position;
    const Vec2 unturned{d.x * m_right.x + d.y * m_right.y, d.y * m_right.x - d.x * m_right.y};
    return {Scale.x == 0 ? 0 : unturned.x / Scale.x, Scale.y == 0 ? 0 : unturned.y / Scale.y};
}

Pose Pose::Child(Vec2 position, float degrees, Vec2 scale) const {
    // Inside a mirrored parent at 30 degrees, a child's 10 becomes 20.
    if (degrees != 0) return {ToWorld(position), m_degrees + (Mirrors() ? -degrees : degrees), Scale * scale};

    // An unturned child takes over m_right as it is, without new rounding.
    Pose child = *this;
    child.Position = ToWorld(position);
    child.Scale = Scale * scale;
    return child;
}

}  // namespace Engine
