#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

/// What the first bytes of a PNG say, read without decoding it: its signature, and its header chunk with the picture's
/// size. The start holds every picture of the game to it, and the display again before it decodes one, so that a
/// picture too large for the device is refused before its pixels take any memory.
struct PngHeader {
    /// The signature and the whole header chunk: its length, type, 13 bytes of data and check sum.
    static constexpr std::size_t Bytes = 33;
    /// What a device is taken to hold: phones' graphics drivers take textures of 4096 pixels a side, and 4 million
    /// pixels are 16 MB decoded. The game's largest pictures are 1280 pixels wide, and under a million pixels.
    static constexpr int LargestSide = 4096;           // pixels
    static constexpr long LargestArea = 4096L * 1024;  // pixels

    int Width = 0, Height = 0;
    /// Empty for a PNG that the device can hold; else what is wrong and what is wanted, such as "is empty, wants a
    /// PNG", to follow the file's name.
    std::string Fault;

    /// From the file's first `Bytes` bytes, or all of it if it has fewer.
    static PngHeader Read(std::string_view bytes);
    /// The check sum that ends a chunk, over its type and its data.
    static std::uint32_t CheckSum(std::string_view chunk);
};

}  // namespace Platform
