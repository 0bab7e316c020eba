#pragma once

#include <map>

#include "engine/Core/Module.h"
#include "engine/Core/Object.h"
#include "engine/Core/Scheduler.h"
#include "platform/Device.h"

namespace Engine {

/// The object tree with its clocks and coroutines. `Runtime` calls the steps of a frame; game code reaches it through
/// `Object`, `Scenes` and `Time`.
class World : public Module<World> {
public:
    struct Clocks {
        double Game = 0, Unscaled = 0, Fixed = 0;
        double SceneLoadedAt = 0;  // game time
        float Delta = 0, UnscaledDelta = 0, Scale = 1;
        bool InFixedStep = false;
    };

    Platform::Device& Device;
    Clocks Clock;
    Scheduler Jobs;
    std::uint64_t RandomState;

    std::map<std::string, std::function<void(Object&)>> SceneBuilders;
    std::optional<std::string> RequestedScene;
    Event<const std::string&> ActiveSceneChanged, SceneLoaded;

    explicit World(Platform::Device& device);

    Object& SceneRoot() const { return *m_scene; }
    Object& KeptRoot() const { return *m_kept; }

    void BeginFrame(double seconds);
    /// Whether a scene was loaded.
    bool LoadRequestedScene();
    void StartComponents();
    /// Runs the fixed steps that are due: in each, the components' fixed updates and then `simulate`.
    void RunFixedSteps(const std::function<void()>& simulate);
    /// How far game time is between the last fixed step and the next, from 0 to 1.
    float FixedStepFraction() const;
    void Update();
    void LateUpdate();
    /// Carries out the frame's destructions.
    void EndFrame();

    /// Calls a notification of every component that is active and enabled.
    void Broadcast(void (Component::*notification)(bool), bool value);
    /// Destroys every object, while the other modules are still there to hear of it.
    void DestroyEverything();

private:
    friend class Component;
    friend class Object;

    void List(Component& component);
    void Unlist(Component& component);
    void RunStep(Component::Step step, void (Component::*notification)());
    void DestroyObjects(const std::vector<Ref<Object>>& tops);
    void DestroyComponent(Component& component);
    static void SayGoodbye(const std::vector<Component*>& components);
    void FreeTheDead();

    std::unique_ptr<Object> m_scene, m_kept;
    std::vector<Component*> m_listed[Component::StepCount];  // with holes where components have left
    std::vector<Ref<Component>> m_unstarted, m_doomedComponents;
    std::vector<Ref<Object>> m_doomedObjects;

    // Destroyed, but kept in memory until the frame ends: their code may still be on the stack.
    std::vector<std::unique_ptr<Object>> m_deadObjects;
    std::vector<std::unique_ptr<Component>> m_deadComponents;
};

}  // namespace Engine
