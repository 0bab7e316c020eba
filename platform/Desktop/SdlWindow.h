#pragma once

#include "platform/Desktop/Sdl.h"

namespace Platform {

/// SDL's video driver with one window and its renderer. One exists at a time.
class SdlWindow {
public:
    /// A window that is not `visible` needs no display. Throws `std::runtime_error` when no driver can make one.
    SdlWindow(int width, int height, bool visible);

    SDL_Renderer* Renderer() const { return m_renderer.get(); }
    /// Shows the frame, no sooner than the screen can: where the driver does not wait for it, this does.
    void Present();

private:
    struct VideoDriver {
        VideoDriver() = default;
        VideoDriver(const VideoDriver&) = delete;
        ~VideoDriver() { SDL_VideoQuit(); }
    };

    bool Open(const char* driver, int width, int height, bool visible);

    VideoDriver m_driver;
    Owned<SDL_Window, SDL_DestroyWindow> m_window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> m_renderer;
    Uint64 m_presentedAtMs = 0;
};

}  // namespace Platform
