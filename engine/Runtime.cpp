/*
 * Runs the game frame by frame: it empties the input queue, then either plays a full frame or,
 * while paused, only handles the events. Both paths end by closing the world's frame, unloading
 * unheld assets and committing preferences. Drawing is a separate call.
 */
#include "engine/Runtime.h"

#include "engine/Assets/AssetLibrary.h"
#include "engine/Core/World.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Render/Renderer.h"
#include "engine/Tween/Tweener.h"
#include "engine/UI/UISystem.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/Sound.h"

namespace Engine {

using Kind = Platform::InputEvent::Kind;

struct Runtime::Modules {
    // Made after the world, whose device it reads, and gone after it, since what the world holds may hold pictures.
    std::optional<AssetLibrary> Assets;
    World Objects;
    Tweener Tweens;
    PhysicsWorld Physics;
    Renderer Drawing;
    UISystem UI;

    explicit Modules(Platform::Device& device) : Objects(device) { Assets.emplace(); }
};

Runtime::Runtime(Platform::Device& device)
    : m_device(device), m_modules(std::make_unique<Modules>(device)), m_lastFrameAt(device.GetClock().Steady()) {}

// Objects go while every module still exists, and the commit comes last so that it includes
// preferences written during their destruction.
Runtime::~Runtime() {
    m_modules->Objects.DestroyEverything();
    m_device.GetPreferences().Commit();
}

void Runtime::RunFrame() {
    std::vector<Platform::InputEvent> events;
    // The last pause or resume in the queue decides for the whole frame: paused and then resumed
    // still plays.
    bool endsPaused = m_paused;
    while (auto event = m_device.GetInput().Poll()) {
        if (event->Type == Kind::Paused || event->Type == Kind::Quit) endsPaused = true;
        if (event->Type == Kind::Resumed) endsPaused = false;
        events.push_back(std::move(*event));
    }

    if (endsPaused) {
        for (const auto& event : events) Handle(event);
    } else {
        Play(events);
    }
    m_modules->Objects.EndFrame();
    // The exchange passes on a scene load once and clears the flag for the next frame.
    m_modules->Assets->UnloadUnheld(std::exchange(m_sceneLoaded, false));
    m_device.GetPreferences().Commit();
}

void Runtime::Play(std::span<const Platform::InputEvent> events) {
    // These names bind by position, so they must match the members of Modules in number and order.
    auto& [assets, world, tweens, physics, drawing, ui] = *m_modules;
    const double now = m_device.GetClock().Steady();
    world.BeginFrame(now - std::exchange(m_lastFrameAt, now));

    // The call stands first because a flag that is already set would otherwise skip the load.
    m_sceneLoaded = world.LoadRequestedScene() || m_sceneLoaded;
    ui.FitCanvases();
    world.StartComponents();
    m_device.GetHttp().Poll();
    m_device.GetServices().Poll();
    // Input waits until canvases are fitted and components started, so handlers meet a world that
    // is ready for it.
    for (const auto& event : events) Handle(event);

    world.RunFixedSteps([this] { m_modules->Physics.Step(); });
    // Interpolation needs the fraction left over after the fixed steps, and comes before Update so
    // that components see the result.
    physics.Interpolate(world.FixedStepFraction());
    world.Update();
    world.Jobs.ResumeDue();
    assets->CompleteLoads();
    tweens.Update();
    assets->CompleteLoads();
    // Runs after updates, jobs and tweens, so that followers such as particle emitters read
    // positions those have already moved.
    world.LateUpdate();
    ui.ArrangeLayouts();
    world.Jobs.ResumeEndOfFrame();
    assets->CompleteLoads();
}

void Runtime::Handle(const Platform::InputEvent& event) {
    switch (event.Type) {
        case Kind::FocusLost: SetFocused(false); break;
        case Kind::FocusGained: SetFocused(true); break;
        case Kind::Paused: SetPaused(true); break;
        case Kind::Resumed: SetPaused(false); break;
        case Kind::Quit:
            // Quitting goes through focus loss and pause first, so components get both callbacks
            // unless already in that state.
            SetFocused(false);
            SetPaused(true);
            m_quitRequested = true;
            break;
        default:
            // Other input that arrives during a pause is discarded, not kept for later.
            if (!m_paused) m_modules->UI.Handle(event);
    }
}

void Runtime::SetFocused(bool focused) {
    // The exchange stores the new state and returns the old one, so a repeated event notifies
    // nobody twice.
    if (std::exchange(m_focused, focused) == focused) return;
    if (!focused) m_modules->UI.Handle({Kind::FocusLost});
    m_modules->Objects.Broadcast(&Component::OnApplicationFocus, focused);
}

void Runtime::SetPaused(bool paused) {
    // The state is stored before the broadcast, and Quit after Paused does not broadcast again.
    if (std::exchange(m_paused, paused) == paused) return;
    m_device.GetSound().SetPaused(paused);
    m_modules->Objects.Broadcast(&Component::OnApplicationPause, paused);
}

void Runtime::Draw() {
    m_modules->Drawing.Draw();
}

}  // namespace Engine
