#pragma once

#include <string>
#include <string_view>

/// Empty for a file that is not there.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);

/// While it lives, no file that this process writes can grow past `bytes`: such a write fails, as it would on a disk
/// with that much room left. A limit of 0 fails every write. It is the whole process's, for tests run one at a time or
/// in a child process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long m_before;
    void (*m_handler)(int);
};
