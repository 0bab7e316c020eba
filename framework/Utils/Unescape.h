#pragma once

#include <string>
#include <string_view>

namespace NoxPlugin {

/// Turns the backslash sequences of regular expressions into the characters that they stand for: \n and its kin, \x41,
/// \u0416, \101, \cJ, and a backslash before punctuation. Any other sequence stays as it is written.
std::string Unescape(std::string_view text);

}  // namespace NoxPlugin
