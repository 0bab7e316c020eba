#pragma once

// What the source files that use SDL share. No public header includes it.

#include <SDL.h>

#include <string_view>

#include "platform/Desktop/Bitmap.h"
#include "platform/Desktop/Owned.h"

namespace Platform::Sdl {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// That of `Bitmap::Pixel`.
inline constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_BGRA32;

/// A stream over bytes that outlive it.
inline SDL_RWops* Stream(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
}

/// None for no surface.
std::optional<Bitmap> ToBitmap(Surface surface);

}  // namespace Platform::Sdl
