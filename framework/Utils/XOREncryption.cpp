/*
 * Encrypt applies the XOR step and then Base64, and Decrypt undoes the two in reverse order, so
 * both need the same key.
 */
#include "framework/Utils/XOREncryption.h"

#include "framework/Utils/Base64.h"
#include "platform/Log.h"

namespace NoxPlugin::XOREncryption {

std::string Encode(std::string bytes, std::string_view key) {
    if (key.empty()) return bytes;
    // With a three-byte key, byte 4 meets key byte 1, since 4 % 3 is 1. An empty key would divide
    // by zero here.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
}

std::string Encrypt(std::string_view text, std::string_view key) {
    if (key.empty()) {
        Log::Error("Can't encrypt with an empty key.");
        return {};
    }
    return Base64::Encode(Encode(std::string(text), key));
}

std::optional<std::string> Decrypt(std::string_view text, std::string_view key) {
    std::optional<std::string> bytes = Base64::Decode(text);
    if (!bytes || key.empty()) return std::nullopt;
    return Encode(std::move(*bytes), key);
}

}  // namespace NoxPlugin::XOREncryption
