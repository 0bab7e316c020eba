#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Interface.h"

namespace Platform {

/// Small facts and favours of the operating system.
class System : public Interface {
public:
    /// A two-letter code such as "en".
    virtual std::string Language() const = 0;
    /// Where the game's one random source starts.
    virtual std::uint64_t RandomSeed() const = 0;
    /// Shows a web page in the player's browser.
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
};

/// The files that ship with the game, by paths such as "art/ui/panel.png".
class Content : public Interface {
public:
    /// Every file's path, sorted.
    virtual std::vector<std::string> List() const = 0;
    /// The file's bytes, at most `limit` of them. None for a path that `List` does not give.
    virtual std::optional<std::string> Read(std::string_view path, std::size_t limit = std::string::npos) const = 0;
};

}  // namespace Platform
