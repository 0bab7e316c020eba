#pragma once

#include <memory>
#include <span>

#include "platform/Device.h"
#include "platform/Input.h"

namespace Engine {

/// The running engine. One exists at a time: make it, register scenes and templates, load a scene, and run frames.
class Runtime {
public:
    explicit Runtime(Platform::Device& device);
    /// Destroys every object and commits the preferences.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Advances the game by the time that has passed on the device's clock, in this order: a requested scene load,
    /// the answers of outside services, input, fixed steps, updates, coroutines, loads, tweens, late updates, layout,
    /// end-of-frame waits, destructions, and one commit of the preferences.
    void RunFrame();
    void Draw();

    /// In the background, frames only look at input, and time stands still.
    bool Paused() const { return m_paused; }
    /// The player has closed the game, and the components have heard of it as a loss of focus and a pause.
    bool QuitRequested() const { return m_quitRequested; }

private:
    struct Modules;

    void Play(std::span<const Platform::InputEvent> events);
    void Handle(const Platform::InputEvent& event);
    void SetFocused(bool focused);
    void SetPaused(bool paused);

    Platform::Device& m_device;
    std::unique_ptr<Modules> m_modules;
    double m_lastFrameAt;
    bool m_sceneLoaded = false;  // since the end of the last frame
    bool m_focused = true, m_paused = false, m_quitRequested = false;
};

}  // namespace Engine
