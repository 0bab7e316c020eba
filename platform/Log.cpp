/*
 * `Write` copies a line to every living `Capture`, or prints it to stderr when there is none and
 * printing is on.
 */
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Log {
namespace {

std::vector<Capture*> captures;
bool printing = true;

}  // namespace

void Write(Level level, std::string_view text, std::string_view context) {
    for (Capture* capture : captures) {
        auto& lines = level == Level::Error     ? capture->Errors
                      : level == Level::Warning ? capture->Warnings
                                                : capture->Infos;
        // The context is dropped here: captures hold the bare text.
        lines.emplace_back(text);
    }
    if (!printing || !captures.empty()) return;

    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    const std::string about = context.empty() ? "" : fmt::format(" ({})", context);
    std::fputs(fmt::format("{}{}{}\n", prefix, text, about).c_str(), stderr);
}

void Fatal(std::string_view text) {
    // Neither a capture nor `SetEnabled(false)` holds this line back.
    std::fputs(fmt::format("fatal: {}\n", text).c_str(), stderr);
    std::abort();
}

void SetEnabled(bool enabled) {
    printing = enabled;
}

Capture::Capture() {
    captures.push_back(this);
}

Capture::~Capture() {
    // Removed by address, so captures may end in any order.
    std::erase(captures, this);
}

std::vector<std::string> Capture::TakeErrors() {
    // Leaves the list empty: a second call gives only errors written since.
    return std::exchange(Errors, {});
}

}  // namespace Log
