/*
 * Draws every number from one 64-bit state in World, so each call shifts the results of later
 * ones.
 */
#include "engine/Core/Random.h"

#include "engine/Core/World.h"

namespace Engine::Random {
namespace {

/// SplitMix64: any seed is as good as any other.
std::uint64_t Next() {
    std::uint64_t z = World::Get().RandomState += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

float Fraction() {
    constexpr int bits = 24;
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
    return float(Next() >> (64 - bits)) / (1 << bits);
}

}  // namespace

int Range(int min, int max) {
    if (max <= min) return min;
    // Worked out in 64 bits, because max - min can overflow an int.
    return int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(max) - min)));
}

float Range(float min, float max) {
    return Lerp(min, max, Fraction());
}

Vec2 InsideUnitCircle() {
    // The root evens out the area: a quarter of the points fall within radius 0.5.
    const float radius = std::sqrt(Fraction());
    return Vec2{radius, 0}.Rotated(360 * Fraction());
}

}  // namespace Engine::Random
