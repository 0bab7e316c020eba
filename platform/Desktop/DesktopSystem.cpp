/*
 * Answers the game's questions to the desktop out of the environment, the C++ random source and
 * SDL, and keeps no state between calls.
 */
#include "platform/Desktop/DesktopSystem.h"

#include <SDL.h>

#include <cstdlib>
#include <random>

#include "platform/Log.h"

namespace Platform {

std::string DesktopSystem::Language() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;  // such as "ru_RU.UTF-8", "ru:en" or "C"
        const std::string_view code = locale.substr(0, locale.find_first_of("_.:@"));
        // The first variable that is not empty decides, and later ones are not asked.
        // "ru_RU.UTF-8" is cut at "_" to "ru"; "C" has no separator, stays whole, and gives "en"
        // for its length.
        return code.size() == 2 ? std::string(code) : "en";
    }
    return "en";
}

std::uint64_t DesktopSystem::RandomSeed() const {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

void DesktopSystem::OpenUrl(std::string_view url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Error("Cannot open \"{}\": it is not a web address.", url);
    } else if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Error("Cannot open {}: {}", url, SDL_GetError());
    }
}

void DesktopSystem::KeepScreenAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace Platform
