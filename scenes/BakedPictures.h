#pragma once

#include <span>
#include <string_view>

namespace Korvex {

/// Every picture that the build bakes from the drawings of content/art: each drawing and each of its layers, by its
/// name there, such as "ui/shadow" or "parts/WHEEL_1.body". The build writes the list as it bakes them, so the start
/// knows what the content should hold, also when a picture is missing from it.
std::span<const std::string_view> BakedPictures();

}  // namespace Korvex
