#pragma once

#include <optional>
#include <string>

#include "framework/Utils/JsonRecord.h"
#include "framework/Utils/XOREncryption.h"
#include "publisher/Prelude.h"

namespace Velmora {

/// The publisher's records use the framework's cipher, with a key of their own.
namespace XOREncryption {
using NoxPlugin::XOREncryption::Decrypt;
using NoxPlugin::XOREncryption::Encode;
using NoxPlugin::XOREncryption::Encrypt;
}  // namespace XOREncryption

/// Enciphered JSON under a plain preference key. The cipher's key is a setting, the same on every install.
namespace PublisherRecord {

/// The cipher's key, four lowercase letters. Never log it.
std::string Key();

/// None when it is missing or empty; after an error line, also when it can't be deciphered.
std::optional<std::string> ReadText(std::string_view key);
void WriteText(std::string_view key, std::string_view json);

/// Keeps the stored text of a record that can't be used aside, before a write replaces it (see
/// `Preferences::KeepAside`), with an error line that gives the record and the problem.
void KeepAside(std::string_view key, std::string_view problem);

/// A damaged record is an error line, and reads as missing.
template <class T>
std::optional<T> Read(std::string_view key) {
    const std::optional<std::string> json = ReadText(key);
    if (!json) return std::nullopt;
    std::string problem;
    std::optional<T> record = FromJson<T>(*json, problem);
    if (!record) KeepAside(key, problem.empty() ? "it holds null" : problem);
    return record;
}

/// None changes nothing.
template <class T>
void Write(std::string_view key, const std::optional<T>& record) {
    if (record) WriteText(key, ToJson(*record));
}

}  // namespace PublisherRecord

}  // namespace Velmora
