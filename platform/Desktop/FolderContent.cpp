#include "platform/Desktop/FolderContent.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace Platform {

std::string FolderContent::DefaultFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "content";
}

FolderContent::FolderContent(std::string folder) : m_folder(std::move(folder)) {
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(m_folder, error)) {
        if (entry.is_regular_file()) m_paths.push_back(entry.path().lexically_relative(m_folder));
    }
    std::ranges::sort(m_paths);
    if (!Has(FontPath)) throw std::runtime_error(fmt::format("The game's content is missing from {}.", m_folder));
}

std::optional<std::string> FolderContent::Read(std::string_view path, std::size_t limit) const {
    if (!Has(path)) return std::nullopt;
    std::ifstream file(fs::path(m_folder) / path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;

    std::string bytes(std::min(std::size_t(file.tellg()), limit), '\0');
    if (!file.seekg(0).read(bytes.data(), std::streamsize(bytes.size()))) return std::nullopt;
    return bytes;
}

bool FolderContent::Has(std::string_view path) const {
    return std::binary_search(m_paths.begin(), m_paths.end(), path);
}

}  // namespace Platform
