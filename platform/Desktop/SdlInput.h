#pragma once

#include <deque>

#include "platform/Input.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace Platform {

class SdlDisplay;

/// While one exists, SIGINT and SIGTERM are kept for `SdlInput` to report as `Quit`, instead of ending the process.
/// The game makes one before anything else, so that a signal during its start ends it as cleanly as later.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// Whether one came since the last call.
    static bool Take();
};

/// The window's events. The left mouse button and the first finger are the pointer; minimising is a loss of focus and
/// a pause; closing the window, SIGINT and SIGTERM are `Quit`.
class SdlInput final : public Input {
public:
    /// Keeps `display` told of the window's size.
    explicit SdlInput(SdlDisplay& display);
    ~SdlInput() override;

    std::optional<InputEvent> Poll() override;
    /// Sleeps until there is an event, or for a short while.
    void Wait();

private:
    void Translate(const SDL_Event& event);
    void Translate(const SDL_WindowEvent& event);
    void Add(InputEvent::Kind kind) { m_events.push_back({kind, m_x, m_y}); }
    void AddAt(InputEvent::Kind kind, int x, int y);

    SdlDisplay& m_display;
    QuitSignals m_signals;
    std::deque<InputEvent> m_events;
    float m_x = 0, m_y = 0;
};

}  // namespace Platform
