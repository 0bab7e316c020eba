/*
 * Judges a picture file by its first 33 bytes, without decoding it. Read goes from the plainest
 * fault to the finest: no bytes, a wrong signature, too few bytes, a damaged header chunk, and
 * last a size beyond the limits. Each test relies on the ones before it, so the fixed offsets are
 * used only once the length is known to reach them.
 */
#include "platform/PngHeader.h"

#include <fmt/core.h>

#include <cstdint>

namespace Platform {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n"sv;
// The sv suffix keeps the zero bytes; built from a plain C string, the view would end at the first
// of them and be empty.
constexpr std::string_view HeaderChunk = "\0\0\0\x0dIHDR"sv;  // its length, 13, and its type
constexpr std::size_t DataAt = 16, CheckSumAt = 29;           // from the file's start

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // The cast stops a byte above 0x7f from being sign-extended over the higher bits. The bytes 00
    // 00 05 00 give 1280.
    for (const char byte : bytes.substr(0, 4)) number = number << 8 | std::uint8_t(byte);
    return number;
}

/// The bit depths that each colour type allows.
bool KnownFormat(int depth, int colourType) {
    switch (colourType) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}

}  // namespace

PngHeader PngHeader::Read(std::string_view bytes) {
    if (bytes.empty()) return {.Fault = "is empty, wants a PNG"};
    // Only the bytes present are compared, so a five-byte file that begins like a PNG is called
    // cut short, not another format.
    const std::size_t compared = std::min(bytes.size(), Signature.size());
    if (bytes.substr(0, compared) != Signature.substr(0, compared)) return {.Fault = "is not a PNG, wants a PNG"};
    if (bytes.size() < Bytes) {
        return {.Fault = fmt::format("is cut short at {} bytes, wants a PNG's header of {}", bytes.size(), Bytes)};
    }

    const std::string_view data = bytes.substr(DataAt, CheckSumAt - DataAt);
    const int depth = std::uint8_t(data[8]), colourType = std::uint8_t(data[9]);
    // The sum covers the type and the data but not the length, hence 17 bytes from offset 12.
    const bool whole =
        bytes.substr(Signature.size(), HeaderChunk.size()) == HeaderChunk &&
        CheckSum(bytes.substr(DataAt - 4, CheckSumAt - DataAt + 4)) == BigEndian(bytes.substr(CheckSumAt));
    const std::uint32_t width = BigEndian(data), height = BigEndian(data.substr(4));
    if (!whole || width == 0 || height == 0 || !KnownFormat(depth, colourType)) {
        return {.Fault = "has a damaged header, wants a PNG"};
    }
    // The sides are tested first, so the product is at most 4096 x 4096 and can't overflow.
    // 2048x2048 is exactly the largest area and passes; 4096x1025 doesn't.
    if (width > std::uint32_t(LargestSide) || height > std::uint32_t(LargestSide) ||
        long(width) * long(height) > LargestArea) {
        // A side can exceed an int, so the fields are capped while the message gives the true
        // numbers.
        return {.Width = int(std::min<std::uint32_t>(width, INT32_MAX)),
                .Height = int(std::min<std::uint32_t>(height, INT32_MAX)),
                .Fault = fmt::format("is {}x{} pixels, wants at most {} a side and {} in all", width, height,
                                     LargestSide, LargestArea)};
    }
    return {.Width = int(width), .Height = int(height)};
}

std::uint32_t PngHeader::CheckSum(std::string_view chunk) {
    std::uint32_t crc = 0xffffffff;
    for (const char byte : chunk) {
        // CRC-32, one bit at a time from the lowest. An empty chunk gives 0.
        crc ^= std::uint8_t(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xedb88320 ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xffffffff;
}

}  // namespace Platform
