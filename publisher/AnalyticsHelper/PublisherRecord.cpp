#include "publisher/AnalyticsHelper/PublisherRecord.h"

namespace Velmora::PublisherRecord {

std::string Key() {
    return Assets::Setting("PUBLISHER_RECORD_KEY");
}

std::optional<std::string> ReadText(std::string_view key) {
    const std::string stored = Prefs().GetString(key);
    if (stored.empty()) return std::nullopt;
    std::optional<std::string> json = XOREncryption::Decrypt(stored, Key());
    if (!json) KeepAside(key, "it can't be deciphered");
    return json;
}

void KeepAside(std::string_view key, std::string_view problem) {
    Prefs().KeepAside(key, fmt::format("[Velmora] The record \"{}\" is damaged: {}", key, problem));
}

void WriteText(std::string_view key, std::string_view json) {
    std::string enciphered = XOREncryption::Encrypt(json, Key());
    if (!enciphered.empty()) Prefs().SetString(key, std::move(enciphered));
}

}  // namespace Velmora::PublisherRecord
