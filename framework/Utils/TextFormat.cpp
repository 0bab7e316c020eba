#include "framework/Utils/TextFormat.h"

#include <charconv>

namespace NoxPlugin {

std::string FillPlaces(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    while (!pattern.empty()) {
        if (pattern.starts_with('{')) {
            std::size_t index = 0;
            const char* end = pattern.data() + pattern.size();
            const auto [after, error] = std::from_chars(pattern.data() + 1, end, index);
            if (error == std::errc() && after != end && *after == '}' && index < values.size()) {
                text += values[index];
                pattern = {after + 1, end};
                continue;
            }
        }
        text += pattern.front();
        pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

}  // namespace NoxPlugin
