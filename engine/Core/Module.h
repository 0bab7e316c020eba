#pragma once

#include "platform/Log.h"

namespace Engine {

/// The base of the engine's parts. The running `Runtime` holds one of each, and `Get` finds it.
template <class T>
class Module {
public:
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    static T& Get() {
        if (!s_current) Log::Fatal("The engine is not running.");
        return static_cast<T&>(*s_current);
    }
    static bool Running() { return s_current != nullptr; }

protected:
    Module() {
        if (s_current) Log::Fatal("The engine is already running.");
        s_current = this;
    }
    ~Module() { s_current = nullptr; }

private:
    static inline Module* s_current = nullptr;
};

}  // namespace Engine
