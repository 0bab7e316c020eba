#include "platform/Desktop/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Platform {

std::string DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return fmt::format("{}/korvex", dataHome);
    const char* home = std::getenv("HOME");
    if (home && *home) return fmt::format("{}/.local/share/korvex", home);
    throw std::runtime_error("There is no folder to save in: set HOME or XDG_DATA_HOME.");
}

DataFolder::DataFolder(std::string path) : m_path(std::move(path)) {
    // A folder that can't be made is reported by the first attempt to save.
    std::error_code ignored;
    std::filesystem::create_directories(m_path, ignored);

    // The folder itself is locked, which needs no right to write and leaves nothing behind after a crash.
    m_descriptor = open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor >= 0 && flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_descriptor);
        throw std::runtime_error(fmt::format("Another copy of the game is already running on {}.", m_path));
    }
}

DataFolder::~DataFolder() {
    if (m_descriptor >= 0) close(m_descriptor);
}

}  // namespace Platform
