/*
 * Lets `mkdtemp` write a unique name over the X's in `m_path`, and ignores errors on removal,
 * since a destructor must not throw.
 */
#include "standins/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace StandIns {

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "korvex-XXXXXX") {
    if (!mkdtemp(m_path.data())) throw std::runtime_error("Cannot make a temporary folder.");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace StandIns
