/*
 * Makes altered copies of shipped content for tests: a PNG that claims another size, or a whole
 * folder in which chosen files are replaced, added or left out.
 */
#include "tests/support/Pictures.h"

#include <filesystem>

#include "platform/Desktop/FolderContent.h"
#include "platform/PngHeader.h"
#include "tests/support/Files.h"

namespace fs = std::filesystem;

namespace {

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t number) {
    // Highest byte first: 800 becomes 0, 0, 3, 32.
    for (int i = 0; i < 4; ++i) bytes[at + i] = char(number >> (24 - 8 * i));
}

}  // namespace

std::string Resized(std::string png, std::uint32_t width, std::uint32_t height) {
    constexpr std::size_t ChunkType = 12, Width = 16, Height = 20, CheckSumAt = 29;
    PutBigEndian(png, Width, width);
    PutBigEndian(png, Height, height);
    // Comes last because the sum covers the new sizes: the 17 bytes from the chunk's type up to
    // the sum itself. The pixel data stays as it was.
    PutBigEndian(png, CheckSumAt,
                 Platform::PngHeader::CheckSum(std::string_view(png).substr(ChunkType, CheckSumAt - ChunkType)));
    return png;
}

ChangedContent::ChangedContent(const Changes& changes) {
    const fs::path shipped = Platform::FolderContent::DefaultFolder();
    for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = entry.path().lexically_relative(shipped);
        fs::create_directories(Path() / relative.parent_path());
        // A changed file gets no link, since writing through it would overwrite the shipped file.
        if (!changes.contains(relative)) fs::create_symlink(entry.path(), Path() / relative);
    }
    for (const auto& [path, bytes] : changes) {
        // No bytes means that the file is to be missing.
        if (!bytes) continue;
        fs::create_directories((Path() / fs::path(path)).parent_path());
        WriteFile(Path() + "/" + path, *bytes);
    }
}

std::string ChangedContent::Shipped(const std::string& path) {
    return ReadFile(Platform::FolderContent::DefaultFolder() + "/" + path);
}
