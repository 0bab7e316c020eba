#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace NoxPlugin {

/// Puts the values in the places marked "{0}", "{1}" and so on; "{{" and "}}" are single braces. A mark without a value
/// stays as it is written, so a slip in a translation can be seen and does no harm.
std::string FillPlaces(std::string_view pattern, const std::vector<std::string>& values);

/// `FormatText(Locale::GetText("SID_LEVEL"), level)`
template <class... Values>
std::string FormatText(std::string_view pattern, const Values&... values) {
    return FillPlaces(pattern, {fmt::format("{}", values)...});
}

/// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
/// Without the white space at both ends.
std::string_view Trim(std::string_view text);

}  // namespace NoxPlugin
