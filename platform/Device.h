#pragma once

#include "platform/Interface.h"

namespace Platform {

class Clock;
class Content;
class Display;
class Http;
class Input;
class Preferences;
class Services;
class Sound;
class System;

/// Everything outside the game. A port implements this, and nothing above it changes.
class Device : public Interface {
public:
    virtual Clock& GetClock() = 0;
    virtual Content& GetContent() = 0;
    virtual Display& GetDisplay() = 0;
    virtual Http& GetHttp() = 0;
    virtual Input& GetInput() = 0;
    virtual Preferences& GetPreferences() = 0;
    virtual Services& GetServices() = 0;
    virtual Sound& GetSound() = 0;
    virtual System& GetSystem() = 0;
};

}  // namespace Platform
