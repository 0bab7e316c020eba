#include "framework/Utils/Unescape.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace NoxPlugin {
namespace {

struct Sequence {
    unsigned Character;
    std::size_t Length;  // with the backslash
};

/// A letter and that many hexadecimal digits.
std::optional<Sequence> ReadHex(std::string_view text, std::size_t digits) {
    const std::size_t length = 2 + digits;
    if (text.size() < length) return std::nullopt;
    unsigned character = 0;
    const char* end = text.data() + length;
    if (std::from_chars(text.data() + 2, end, character, 16).ptr != end) return std::nullopt;
    return Sequence{character, length};
}

/// A character beyond 16 bits is written as two sequences, and neither means anything alone.
std::optional<Sequence> ReadUtf16(std::string_view text) {
    constexpr unsigned firstHigh = 0xD800, firstLow = 0xDC00, halfCount = 0x400;
    const std::optional<Sequence> first = ReadHex(text, 4);
    if (!first || first->Character - firstHigh >= 2 * halfCount) return first;

    text.remove_prefix(first->Length);
    const std::optional<Sequence> second = text.starts_with("\\u") ? ReadHex(text, 4) : std::nullopt;
    if (!second) return std::nullopt;
    const unsigned high = first->Character - firstHigh, low = second->Character - firstLow;
    if (high >= halfCount || low >= halfCount) return std::nullopt;
    return Sequence{0x10000 + high * halfCount + low, first->Length + second->Length};
}

/// The sequence that the text begins with, if any.
std::optional<Sequence> ReadSequence(std::string_view text) {
    if (text.size() < 2 || text[0] != '\\') return std::nullopt;
    const unsigned char kind = text[1];

    constexpr std::string_view letters = "abefnrtv", controls = "\a\b\x1B\f\n\r\t\v";
    if (const std::size_t i = letters.find(char(kind)); i != letters.npos) return Sequence{unsigned(controls[i]), 2};
    if (kind == 'x') return ReadHex(text, 2);
    if (kind == 'u') return ReadUtf16(text);
    if (kind == 'c' && text.size() > 2 && std::isalpha(static_cast<unsigned char>(text[2]))) {
        return Sequence{text[2] & 31u, 3};
    }
    if (kind >= '0' && kind <= '7') {
        const std::string_view digits = text.substr(1, 3);
        unsigned character = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), character, 8).ptr;
        return Sequence{character & 0xFF, std::size_t(end - text.data())};
    }
    if (kind == ' ' || (std::ispunct(kind) && kind != '_')) return Sequence{kind, 2};
    return std::nullopt;
}

void AppendUtf8(std::string& text, unsigned character) {
    constexpr unsigned leadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += char(leadMarks[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += char(0x80 | (character >> 6 * i & 0x3F));
}

}  // namespace

std::string Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (const std::optional<Sequence> sequence = ReadSequence(text)) {
            AppendUtf8(plain, sequence->Character);
            text.remove_prefix(sequence->Length);
        } else {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

}  // namespace NoxPlugin
