#pragma once

#include <box2d/box2d.h>

#include <utility>

#include "engine/Core/Pose.h"

/// The border with Box2D, for this folder only. Box2D aborts on bad numbers, so all that crosses it is checked.
namespace Engine::Solver {

/// Welded grids stay stiff with many short steps, far more cheaply than with many iterations.
inline constexpr int SubSteps = 8, VelocityIterations = 4, PositionIterations = 2;

inline constexpr float LargestValue = 1e9f;
inline constexpr float LargestDistance = 1e4f;  // beyond it a float is too coarse for contacts

inline b2Vec2 ToSolver(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromSolver(b2Vec2 v) {
    return {v.x, v.y};
}

/// False for NaN too.
inline bool InRange(Vec2 v, float limit = LargestValue) {
    return std::abs(v.x) <= limit && std::abs(v.y) <= limit;
}
inline bool InRange(const Pose& pose) {
    return InRange(pose.Position, LargestDistance) && InRange(pose.Scale, LargestDistance) &&
           std::isfinite(pose.Rotation());
}

/// NaN counts as 0.
inline float Bounded(float value, float least = -LargestValue, float most = LargestValue) {
    return std::clamp(std::isnan(value) ? 0 : value, least, most);
}
inline Vec2 Bounded(Vec2 v) {
    return {Bounded(v.x, -LargestDistance, LargestDistance), Bounded(v.y, -LargestDistance, LargestDistance)};
}
inline float NotNegative(float value) {
    return Bounded(value, 0);
}

}  // namespace Engine::Solver
