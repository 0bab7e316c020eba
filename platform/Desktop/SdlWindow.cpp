#include "platform/Desktop/SdlWindow.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace Platform {
namespace {

constexpr int MinWidth = 640, MinHeight = 360;
constexpr int UsualRefreshRate = 60;  // Hz

/// Left to choose, SDL would fall back to a driver that shows nothing, and the game would run unseen.
std::vector<const char*> DisplayDrivers() {
    const auto isSet = [](const char* variable) { return std::getenv(variable) && *std::getenv(variable); };
    if (isSet("SDL_VIDEODRIVER")) return {std::getenv("SDL_VIDEODRIVER")};
    std::vector<const char*> drivers;
    if (isSet("DISPLAY")) drivers.push_back("x11");
    if (isSet("WAYLAND_DISPLAY")) drivers.push_back("wayland");
    return drivers;
}

}  // namespace

SdlWindow::SdlWindow(int width, int height, bool visible) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Software OpenGL has a fast path for plain textured triangles, which SDL's own shaders miss: a sixth of the time.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
    for (const char* driver : visible ? DisplayDrivers() : std::vector{"offscreen", "dummy"}) {
        if (Open(driver, width, height, visible)) return;
    }
    throw std::runtime_error(fmt::format("There is no display to draw on: {}.", SDL_GetError()));
}

void SdlWindow::Present() {
    SDL_RenderPresent(m_renderer.get());

    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window.get()), &mode);
    // Rounded down, so that it does not get in the way of a driver that keeps time itself.
    const Uint64 frameMs = 1000 / std::max(mode.refresh_rate, UsualRefreshRate);
    const Uint64 spentMs = SDL_GetTicks64() - m_presentedAtMs;
    if (spentMs < frameMs) SDL_Delay(Uint32(frameMs - spentMs));
    m_presentedAtMs = SDL_GetTicks64();
}

bool SdlWindow::Open(const char* driver, int width, int height, bool visible) {
    m_window.reset();
    if (SDL_VideoInit(driver) != 0) return false;

    const Uint32 flags = SDL_WINDOW_HIDDEN | (visible ? SDL_WINDOW_RESIZABLE : 0);
    m_window.reset(SDL_CreateWindow("Korvex", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!m_window) return false;
    m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, visible ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!m_renderer) return false;

    // Only now: making the renderer may replace the window with one that suits it.
    if (visible) {
        SDL_SetWindowMinimumSize(m_window.get(), MinWidth, MinHeight);
        SDL_ShowWindow(m_window.get());
    }
    return true;
}

}  // namespace Platform
