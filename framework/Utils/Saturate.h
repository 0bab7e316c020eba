#pragma once

#include <algorithm>
#include <cstdint>

namespace NoxPlugin {

/// The nearest 32-bit integer, for sums and products of stored amounts, which can be anything.
constexpr int Saturate(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t(a) + b);
}

constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t(a) - b);
}

}  // namespace NoxPlugin
