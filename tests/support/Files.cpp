/*
 * Reads and writes whole files, and lowers the process's file size limit for as long as an object
 * lives.
 */
#include "tests/support/Files.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>

std::string ReadFile(const std::string& path) {
    std::ostringstream bytes;
    // For a missing file nothing is inserted, and the string stays empty.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

FileSizeLimit::FileSizeLimit(unsigned long long bytes) {
    // The signal would end the process; ignored, the write fails instead.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_before = limit.rlim_cur;
    // Only the soft limit changes: an ordinary process could not raise a lowered hard limit again.
    limit.rlim_cur = std::min<rlim_t>(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_before;
    // Restored before the handler, so the low limit is never in force without the signal being
    // ignored.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_handler);
}
