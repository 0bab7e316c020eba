#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace NoxPlugin::Base64 {

/// The standard alphabet, padded with "=".
std::string Encode(std::string_view bytes);
/// None for a text that is not standard, padded Base64.
std::optional<std::string> Decode(std::string_view text);
/// The same for the alphabet of web addresses, where the padding is optional.
std::optional<std::string> DecodeUrl(std::string_view text);

}  // namespace NoxPlugin::Base64
