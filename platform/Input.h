#pragma once

#include <optional>
#include <string>

#include "platform/Interface.h"

namespace Platform {

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Text,
        Backspace,
        FocusLost,
        FocusGained,
        Paused,
        Resumed,
        Quit
    };

    Kind Type = Kind::PointerMove;
    float X = 0, Y = 0;  // the pointer, in pixels from the top left
    float Notches = 0;   // Wheel: positive away from the player
    std::string Text;    // Text: UTF-8
};

/// The one pointer, the keyboard, and what happens to the application as a whole.
class Input : public Interface {
public:
    /// The oldest event not handed out yet.
    virtual std::optional<InputEvent> Poll() = 0;
};

}  // namespace Platform
