#pragma once

#include <string>
#include <string_view>

/// Empty for a file that is not there.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);
