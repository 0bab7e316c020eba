/*
 * Converts by shifting bits through a small buffer, eight in and six out for encoding and the
 * reverse for decoding. Used bits are not cleared: they are masked off or shifted out.
 */
#include "framework/Utils/Base64.h"

#include <algorithm>
#include <cstdint>

namespace NoxPlugin::Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void Pad(std::string& text) {
    while (text.size() % 4 != 0) text += '=';
}

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (pending += 8; pending >= 6; pending -= 6) text += Alphabet[bits >> (pending - 6) & 63];
    }
    // Left-over bits are filled up with zeros: "M" gives "T", keeps the bits 01, and these become
    // 010000, or "Q", for "TQ==".
    if (pending > 0) text += Alphabet[bits << (6 - pending) & 63];
    Pad(text);
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two are dropped; a third stays and fails the lookup below.
    for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);

    std::string bytes;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char c : text) {
        const std::size_t digit = Alphabet.find(c);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | std::uint32_t(digit);
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            bytes += char(bits >> pending);
        }
    }
    return bytes;
}

std::optional<std::string> DecodeUrl(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // Five characters would get three signs, which `Decode` refuses.
    Pad(standard);
    return Decode(standard);
}

}  // namespace NoxPlugin::Base64
