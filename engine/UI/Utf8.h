#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

/// Stands for each byte that belongs to no valid character.
inline constexpr char32_t Invalid = U'\uFFFD';

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace Engine::Utf8
