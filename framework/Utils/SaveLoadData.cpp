#include "framework/Utils/SaveLoadData.h"

#include <filesystem>
#include <fstream>

namespace NoxPlugin::SaveLoadData {
namespace {

std::string WithoutByteOrderMark(std::string text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    if (text.starts_with(mark)) text.erase(0, mark.size());
    return text;
}

std::optional<std::string> ReadWholeFile(const std::string& filePath) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(filePath, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(filePath, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::string> LoadBytesFromResourcesData(std::string_view fileName) {
    return Assets::ReadResource(fileName);
}

std::optional<std::string> LoadTextFileFromRes(std::string_view fileName) {
    std::optional<std::string> bytes = LoadBytesFromResourcesData(fileName);
    return bytes ? std::optional(WithoutByteOrderMark(std::move(*bytes))) : std::nullopt;
}

std::string LoadTextFile(const std::string& filePath) {
    const std::optional<std::string> bytes = ReadWholeFile(filePath);
    if (!bytes) Log::Error("Can't read {}.", filePath);
    std::string text = WithoutByteOrderMark(bytes.value_or(""));
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

bool SaveBytesToFile(const std::string& name, const std::string& path, std::string_view data,
                     const std::string& postFix) {
    std::error_code ignored;  // without the folder, the write fails
    std::filesystem::create_directories(path, ignored);

    const std::string filePath = path + name + postFix;
    std::ofstream file(filePath, std::ios::binary);
    file << data;
    file.close();
    if (!file) Log::Error("Can't write {}.", filePath);
    return bool(file);
}

std::optional<std::string> LoadBytesFromFile(const std::string& name, const std::string& path,
                                             const std::string& postFix) {
    return ReadWholeFile(path + name + postFix);
}

}  // namespace NoxPlugin::SaveLoadData
