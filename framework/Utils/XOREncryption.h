#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Keeps stored records from being read or edited at a glance; it is no protection against a determined player.
namespace NoxPlugin::XOREncryption {

/// The XOR step alone, which is its own inverse.
std::string Encode(std::string bytes, std::string_view key);
/// Base64 of the text's bytes, XOR-ed with the key's in a repeating cycle. An empty key is an error line and gives the
/// empty text.
std::string Encrypt(std::string_view text, std::string_view key);
/// None when the text is not Base64, or the key is empty.
std::optional<std::string> Decrypt(std::string_view text, std::string_view key);

}  // namespace NoxPlugin::XOREncryption
