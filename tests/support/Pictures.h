#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tests/support/TempFolder.h"

/// The PNG with a header that gives it another size, and a check sum to match: what a picture of that size begins with,
/// whatever follows.
std::string Resized(std::string png, std::uint32_t width, std::uint32_t height);

/// The game's content, in a folder of links to its files, with some files changed. Each change is a path in it and the
/// bytes that the file holds instead, or none for a file that is removed.
class ChangedContent {
public:
    using Changes = std::map<std::string, std::optional<std::string>>;

    explicit ChangedContent(const Changes& changes);

    const std::string& Path() const { return m_folder.Path(); }
    /// A file of the game's own content, as shipped.
    static std::string Shipped(const std::string& path);

private:
    TempFolder m_folder;
};
