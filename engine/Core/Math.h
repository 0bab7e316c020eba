#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

/// x to the right, y up.
struct Vec2 {
    float x = 0, y = 0;

    float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero stays zero.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? Vec2{x / length, y / length} : Vec2{};
    }
    /// Degrees counter-clockwise from the x axis.
    float Degrees() const { return std::atan2(y, x) * RadToDeg; }
    /// Turned counter-clockwise.
    Vec2 Rotated(float degrees) const {
        const float cos = std::cos(degrees * DegToRad), sin = std::sin(degrees * DegToRad);
        return {x * cos - y * sin, y * cos + x * sin};
    }

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    Vec2& operator*=(float factor) { return *this = *this * factor; }
};

struct Vec2Int {
    int x = 0, y = 0;

    bool operator==(const Vec2Int&) const = default;
    constexpr Vec2Int operator+(Vec2Int other) const { return {x + other.x, y + other.y}; }
};

/// Angles about the three axes, or any other three numbers.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
};

struct Rect {
    Vec2 Min, Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
    bool operator==(const Rect&) const = default;
};

/// A distance from each edge of a rectangle.
struct Margins {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
};

/// Channels from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    static const Color White, Black, Clear;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// None of these clamps `t`.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Eases in and out of a run from 0 to 1.
constexpr float SmoothStep(float t) {
    return t * t * (3 - 2 * t);
}

/// Wraps `t` into [0, length].
inline float Repeat(float t, float length) {
    return std::min(std::max(t - std::floor(t / length) * length, 0.f), length);
}

/// Runs from 0 up to `length` and back as `t` grows.
inline float PingPong(float t, float length) {
    return length - std::abs(Repeat(t, 2 * length) - length);
}

/// The game's one way from a fraction to an integer: halves go to the even neighbour. NaN gives 0, and what is out
/// of range the nearest limit.
inline int RoundToInt(double value) {
    return std::isnan(value) ? 0 : int(std::clamp(std::nearbyint(value), double(INT32_MIN), double(INT32_MAX)));
}

}  // namespace Engine
