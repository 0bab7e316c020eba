#include "platform/Desktop/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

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

    // The folder itself is locked where it can be read, and a file in it where one can be made, so that neither right
    // alone lets a second copy in. Neither lock outlives the process.
    const std::string lockFile = File("lock");
    m_descriptors[0] = open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    m_descriptors[1] = open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    for (const int descriptor : m_descriptors) {
        if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            Release();
            throw std::runtime_error(fmt::format("Another copy of the game is already running on {}.", m_path));
        }
    }
}

DataFolder::~DataFolder() {
    Release();
}

void DataFolder::Release() {
    for (int& descriptor : m_descriptors) {
        if (descriptor >= 0) close(std::exchange(descriptor, -1));
    }
}

}  // namespace Platform
