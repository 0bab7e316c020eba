#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace NoxPlugin {

/// An enumeration that counts from 0 and lists its names in a function beside it (a friend, when it is in a class):
///
///     enum class ESide { LEFT, RIGHT };
///     constexpr auto EnumNames(ESide) { return std::array{"LEFT", "RIGHT"}; }
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    EnumNames(value);
};

/// A value without a name gives its number.
template <NamedEnum T>
std::string NameOf(T value) {
    const auto names = EnumNames(value);
    return std::size_t(value) < names.size() ? std::string(names[std::size_t(value)]) : std::to_string(int(value));
}

/// By the exact name; none for any other text.
template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
    const auto names = EnumNames(T());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == names[i]) return T(i);
    }
    return std::nullopt;
}

}  // namespace NoxPlugin
