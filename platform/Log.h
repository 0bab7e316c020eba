#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

/// The game's log: one line a message, on the standard error stream.
namespace Log {

enum class Level { Info, Warning, Error };

/// `context` names what the line is about, such as an object; it is printed after the text.
void Write(Level level, std::string_view text, std::string_view context = {});

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Ends the program on a programming error.
[[noreturn]] void Fatal(std::string_view text);

/// Switches the printing of lines on or off. Captures hear them either way.
void SetEnabled(bool enabled);

/// While one exists, it collects the texts of the lines, and nothing is printed.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> Infos, Warnings, Errors;

    /// The error lines since the last call.
    std::vector<std::string> TakeErrors();
};

}  // namespace Log
