#pragma once

#include "platform/System.h"

namespace Platform {

/// The content as the files of a folder.
class FolderContent final : public Content {
public:
    static constexpr std::string_view FontPath = "font.ttf";

    /// The folder "content" beside the running program.
    static std::string DefaultFolder();

    /// Throws `std::runtime_error` when the folder or its font is missing, when the font is not one that the display
    /// can draw with, or when a folder or a file of it can't be read; the message names the file.
    explicit FolderContent(std::string folder = DefaultFolder());

    std::vector<std::string> List() const override { return m_paths; }
    std::optional<std::string> Read(std::string_view path, std::size_t limit = std::string::npos) const override;

private:
    bool Has(std::string_view path) const;

    std::string m_folder;
    std::vector<std::string> m_paths;
};

}  // namespace Platform
