/*
 * Converts between UTF-8 bytes and UTF-32 characters. Decoding takes one character at a time off
 * the front of the text until nothing is left, and a bad sequence costs just its first byte, so
 * the loop moves on whatever the input. Encoding picks its lengths from the same table that
 * decoding uses to refuse overlong forms.
 */
#include "engine/UI/Utf8.h"

#include <bit>
#include <cstdint>

namespace Engine::Utf8 {
namespace {

/// The first character that takes one, two, three and four bytes.
constexpr char32_t FirstOfLength[] = {0, 0x80, 0x800, 0x10000};

/// Removes the first character from a text that is not empty.
char32_t Take(std::string_view& text) {
    const auto lead = std::uint8_t(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading ones give the length of the sequence: 0xE2 has three, so two more bytes follow.
    // A stray continuation byte has one, which leaves 0 and is refused.
    const std::size_t more = std::countl_one(lead) - 1;
    if (more < 1 || more > 3 || more > text.size()) return Invalid;
    char32_t character = lead & (0x3f >> more);
    for (const char byte : text.substr(0, more)) {
        if ((byte & 0xc0) != 0x80) return Invalid;
        character = character << 6 | (byte & 0x3f);
    }
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    // The bytes 0xC0 0x80 would decode to 0, which is below the 0x80 that needs two bytes, so they
    // are refused.
    if (character < FirstOfLength[more] || character > 0x10ffff || surrogate) return Invalid;
    text.remove_prefix(more);
    return character;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Take(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr std::uint8_t Leads[] = {0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t character : characters) {
        int more = 3;
        while (character < FirstOfLength[more]) --more;
        text += char(Leads[more] | character >> (6 * more));
        while (more-- > 0) text += char(0x80 | (character >> (6 * more) & 0x3f));
    }
    return text;
}

}  // namespace Engine::Utf8
