#pragma once

#include <string>

namespace Platform {

/// The folder that one running game keeps its files in. The claim on it ends with this object, or with the process.
class DataFolder {
public:
    /// "korvex" in the user's data home. Throws `std::runtime_error` when the user has no home.
    static std::string DefaultPath();

    /// Makes the folder if it can. Throws `std::runtime_error` when another game has claimed it.
    explicit DataFolder(std::string path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// The path of a file in it.
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    void Release();

    std::string m_path;
    int m_descriptors[2] = {-1, -1};  // the folder's and its lock file's
};

}  // namespace Platform
