/*
 * Translates SDL's events and two process signals into the game's input events. Poll moves SDL
 * events through Translate into m_events and hands them out one at a time, while a signal only
 * sets a flag that Poll picks up. Changes of the window's size go straight to the display and
 * yield no event.
 */
#include "platform/Desktop/SdlInput.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

#include "platform/Desktop/SdlDisplay.h"

namespace Platform {
namespace {

using Kind = InputEvent::Kind;

constexpr int WaitMs = 100;  // how long a signal may go unnoticed in the background
constexpr int QuitSignalNumbers[] = {SIGINT, SIGTERM};

// Atomic because a signal may interrupt the program anywhere; the handler does nothing but set it.
std::atomic<bool> signalled = false;
int catchers = 0;  // how many `QuitSignals` exist; main thread only

}  // namespace

QuitSignals::QuitSignals() {
    // These may nest, as SdlInput holds one of its own: the first installs the handlers, and only
    // the last to go restores the default.
    if (catchers++ > 0) return;
    for (const int number : QuitSignalNumbers) std::signal(number, [](int) { signalled = true; });
}

QuitSignals::~QuitSignals() {
    if (--catchers > 0) return;
    for (const int number : QuitSignalNumbers) std::signal(number, SIG_DFL);
}

bool QuitSignals::Take() {
    // Reads and clears in one step, so that a signal between the two is not lost. Several signals
    // before a call count as one.
    return signalled.exchange(false);
}

SdlInput::SdlInput(SdlDisplay& display) : m_display(display) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StartTextInput();
}

SdlInput::~SdlInput() = default;

std::optional<InputEvent> SdlInput::Poll() {
    // Goes on past events that mean nothing here, such as a right click, and stops at the first
    // that yields something; the rest stay in SDL's queue.
    for (SDL_Event event; m_events.empty() && SDL_PollEvent(&event);) Translate(event);
    if (QuitSignals::Take()) Add(Kind::Quit);
    if (m_events.empty()) return std::nullopt;

    InputEvent event = std::move(m_events.front());
    m_events.pop_front();
    return event;
}

void SdlInput::Wait() {
    // Given no place to put it, SDL leaves the event in its queue for Poll.
    SDL_WaitEventTimeout(nullptr, WaitMs);
}

void SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: AddAt(Kind::PointerMove, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            AddAt(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                  event.button.y);
            break;
        case SDL_MOUSEWHEEL:
            // Scrolling right counts as scrolling down: 1 to the right alone gives -1.
            m_events.push_back({Kind::Wheel, m_x, m_y, event.wheel.preciseY - event.wheel.preciseX});
            break;
        case SDL_TEXTINPUT:
            m_events.push_back({.Type = Kind::Text, .X = m_x, .Y = m_y, .Text = event.text.text});
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) Add(Kind::Backspace);
            break;
        case SDL_WINDOWEVENT: Translate(event.window); break;
        case SDL_QUIT: Add(Kind::Quit); break;
    }
}

void SdlInput::Translate(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: m_display.Resized(event.data1, event.data2); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Add(Kind::FocusLost); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Add(Kind::FocusGained); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // One SDL event becomes two, which Poll returns in this order; restoring sends their
            // opposites in reverse.
            Add(Kind::FocusLost);
            Add(Kind::Paused);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            Add(Kind::Resumed);
            Add(Kind::FocusGained);
            break;
    }
}

void SdlInput::AddAt(Kind kind, int x, int y) {
    // Remembered because wheel, text and key events are reported at the pointer's last position.
    m_x = float(x);
    m_y = float(y);
    Add(kind);
}

}  // namespace Platform
