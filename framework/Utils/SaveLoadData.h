#pragma once

#include "framework/Utils/JsonRecord.h"

/// Small readers and writers of files and packaged resources. Bytes are held in strings.
namespace NoxPlugin::SaveLoadData {

// Packaged resources, by their bare names. None when there is no such resource.

std::optional<std::string> LoadBytesFromResourcesData(std::string_view fileName);
/// Without a byte-order mark.
std::optional<std::string> LoadTextFileFromRes(std::string_view fileName);

/// Also none for an empty resource, and, with an error line, for one that does not parse.
template <class T>
std::optional<T> LoadObjectFromJSONRes(std::string_view fileName) {
    const std::optional<std::string> text = LoadTextFileFromRes(fileName);
    return text && !text->empty() ? FromJsonOrLog<T>(*text, fileName) : std::nullopt;
}

// Files. The pieces of a path are joined as they are: `path` + `name` + `postFix`.

/// Its lines, joined without their line breaks. A missing file is an error line and empty.
std::string LoadTextFile(const std::string& filePath);
/// Makes the folder if need be. A failure is an error line and false.
bool SaveBytesToFile(const std::string& name, const std::string& path, std::string_view data,
                     const std::string& postFix);
std::optional<std::string> LoadBytesFromFile(const std::string& name, const std::string& path,
                                             const std::string& postFix);

// Records as bytes, which are those of their JSON.

template <class T>
std::string ToByteArray(const T& data) {
    return ToJson(data);
}

template <class T>
std::optional<T> LoadObjectFromResourcesData(std::string_view fileName) {
    return LoadObjectFromJSONRes<T>(fileName);
}

/// For tools, which run in the project's folder; the next build packages the file.
template <class T>
bool SaveObjectToResourceFolder(const T& object, const std::string& fileName,
                                const std::string& folder = "content/data/") {
    return SaveBytesToFile(fileName, folder, ToByteArray(object), ".bytes");
}

}  // namespace NoxPlugin::SaveLoadData
