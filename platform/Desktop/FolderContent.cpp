/*
 * Serves the game's files from a folder whose listing is taken once, in the constructor. Has and
 * Read then go by that sorted list, so a file added later is not found, and a path that was not
 * listed, such as "../other", is never opened. The font is tried at the start too, so that damage
 * shows before anything is drawn.
 */
#include "platform/Desktop/FolderContent.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/Desktop/Typeface.h"

namespace fs = std::filesystem;

namespace Platform {

std::string FolderContent::DefaultFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "content";
}

FolderContent::FolderContent(std::string folder) : m_folder(std::move(folder)) {
    // A file that the game can't read is a fault of its content, named here before anything else is touched.
    const auto refuse = [](const fs::path& path, const std::error_code& error) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.message()));
    };
    std::error_code error;
    fs::recursive_directory_iterator entry(m_folder, error);
    if (error && error != std::errc::no_such_file_or_directory) refuse(m_folder, error);
    // A missing folder leaves `error` set, which skips the loop; the check for the font below then
    // reports it.
    for (const fs::recursive_directory_iterator end; !error && entry != end;) {
        const fs::path path = entry->path();
        if (entry->is_regular_file(error)) {
            if (access(path.c_str(), R_OK) != 0) refuse(path, std::error_code(errno, std::generic_category()));
            // Kept relative to the folder, as Read takes them: "content/a/b.png" is listed as
            // "a/b.png".
            m_paths.push_back(path.lexically_relative(m_folder));
        }
        if (!error) entry.increment(error);  // which opens the folder that it has just given
        if (error) refuse(path, error);
    }
    // Has searches by halves, which needs this order.
    std::ranges::sort(m_paths);
    if (!Has(FontPath)) throw std::runtime_error(fmt::format("The game's content is missing from {}.", m_folder));

    try {
        const Typeface font(Read(FontPath).value_or(""));
    } catch (const std::runtime_error& damaged) {
        throw std::runtime_error(fmt::format("{}: {}", (fs::path(m_folder) / FontPath).string(), damaged.what()));
    }
}

std::optional<std::string> FolderContent::Read(std::string_view path, std::size_t limit) const {
    if (!Has(path)) return std::nullopt;
    std::ifstream file(fs::path(m_folder) / path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;

    // Opened at its end, the file gives its size as the position: with a limit of 100, one of 5000
    // bytes yields its first 100.
    std::string bytes(std::min(std::size_t(file.tellg()), limit), '\0');
    if (!file.seekg(0).read(bytes.data(), std::streamsize(bytes.size()))) return std::nullopt;
    return bytes;
}

bool FolderContent::Has(std::string_view path) const {
    return std::binary_search(m_paths.begin(), m_paths.end(), path);
}

}  // namespace Platform
