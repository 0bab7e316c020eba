/*
 * Drives the object tree through each frame and keeps the order in which components start, update
 * and die. BeginFrame advances the clocks, RunFixedSteps catches up with them, and the update
 * steps go through the lists that List and Unlist keep. Destruction has two stages: components say
 * goodbye and references expire first, and the memory goes only in FreeTheDead.
 */
#include "engine/Core/World.h"

#include "engine/Core/Time.h"
#include "platform/System.h"

namespace Engine {

World::World(Platform::Device& device)
    : Device(device), RandomState(device.GetSystem().RandomSeed()), m_scene(new Object("")), m_kept(new Object("")) {
    m_scene->RefreshActive();
    m_kept->RefreshActive();
}

void World::BeginFrame(double seconds) {
    // The cap comes before the scale: a stall of 3 s at Scale 0.5 adds 3 to Unscaled but 0.05 to
    // Game.
    const double game = std::min(seconds, double(Time::LongestFrame)) * Clock.Scale;
    Clock.Unscaled += seconds;
    Clock.Game += game;
    Clock.UnscaledDelta = float(seconds);
    Clock.Delta = float(game);
    Jobs.BeginFrame();
}

bool World::LoadRequestedScene() {
    if (!RequestedScene) return false;
    // The request is cleared before the builder runs, so a Load called while building stays for
    // the next time. An unknown name is dropped too, and the old scene goes on.
    const std::string name = *std::exchange(RequestedScene, std::nullopt);
    const auto builder = SceneBuilders.find(name);
    if (builder == SceneBuilders.end()) {
        Log::Error("There is no scene \"{}\".", name);
        return false;
    }

    // The old root stays in place while its objects say goodbye. Having no parent, it isn't moved
    // to the dead by DestroyObjects, so the next line does that.
    DestroyObjects({m_scene.get()});
    m_deadObjects.push_back(std::exchange(m_scene, std::unique_ptr<Object>(new Object(name))));
    FreeTheDead();  // now, so that two scenes are never in memory together

    // A scene plays the same whenever it is loaded.
    Clock.SceneLoadedAt = Clock.Fixed = Clock.Game;
    m_scene->m_building = true;
    builder->second(*m_scene);
    m_scene->FinishBuilding();
    ActiveSceneChanged(name);
    SceneLoaded(name);
    return true;
}

void World::StartComponents() {
    while (!m_unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(m_unstarted, {})) {
            // A component can be in the list twice if it was switched off and on before its start;
            // m_started lets OnStart through once.
            if (component && component->m_running && !std::exchange(component->m_started, true)) component->OnStart();
        }
    }
}

void World::RunFixedSteps(const std::function<void()>& simulate) {
    Clock.InFixedStep = true;
    // From Fixed = 0 and Game = 0.05, steps end at 0.02 and 0.04, and FixedStepFraction then gives
    // 0.5.
    while (Clock.Fixed + Time::FixedStep <= Clock.Game + Time::Tolerance) {
        Clock.Fixed += Time::FixedStep;
        RunStep(Component::FixedUpdate, &Component::OnFixedUpdate);
        simulate();
    }
    Clock.InFixedStep = false;
}

float World::FixedStepFraction() const {
    return Clamp01(float(Clock.Game - Clock.Fixed) / Time::FixedStep);
}

void World::Update() {
    RunStep(Component::Update, &Component::OnUpdate);
}

void World::LateUpdate() {
    RunStep(Component::LateUpdate, &Component::OnLateUpdate);
}

void World::RunStep(Component::Step step, void (Component::*notification)()) {
    StartComponents();

    auto& listed = m_listed[step];
    // Holes are closed here, before the pass, and the indexes follow: of [A, none, C], C moves
    // from 2 to 1. With a stale index, Unlist would blank the wrong entry.
    if (std::erase(listed, nullptr) > 0) {
        for (std::size_t i = 0; i < listed.size(); ++i) listed[i]->m_listedAt[step] = int(i);
    }
    // What is enabled during the step waits for the next one.
    for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
        if (listed[i]) (listed[i]->*notification)();
    }
}

void World::List(Component& component) {
    if (!component.m_started) m_unstarted.emplace_back(component);
    for (int step = 0; step < Component::StepCount; ++step) {
        if (!component.m_wants[step]) continue;
        component.m_listedAt[step] = int(m_listed[step].size());
        m_listed[step].push_back(&component);
    }
}

void World::Unlist(Component& component) {
    for (int step = 0; step < Component::StepCount; ++step) {
        const int index = std::exchange(component.m_listedAt[step], Component::Unlisted);
        // Erasing would shift the entries under a RunStep loop that may be going on.
        if (index != Component::Unlisted) m_listed[step][index] = nullptr;
    }
}

void World::Broadcast(void (Component::*notification)(bool), bool value) {
    for (const Object* root : {m_kept.get(), m_scene.get()}) {
        // Whatever a notification destroys stays in memory until the frame ends.
        for (Component* component : root->GetAllInChildren<Component>()) {
            if (component->m_running) (component->*notification)(value);
        }
    }
}

void World::EndFrame() {
    // An OnDestroy may doom more, so this goes on until both lists stay empty.
    while (!m_doomedObjects.empty() || !m_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(m_doomedComponents, {})) {
            if (component) DestroyComponent(*component);
        }
        DestroyObjects(std::exchange(m_doomedObjects, {}));
    }
    FreeTheDead();
}

void World::FreeTheDead() {
    Jobs.FreeStopped();
    m_deadComponents.clear();
    m_deadObjects.clear();
}

void World::DestroyEverything() {
    DestroyObjects({m_scene.get(), m_kept.get()});
    FreeTheDead();
}

void World::SayGoodbye(const std::vector<Component*>& components) {
    for (Component* component : components) {
        component->StopRoutines();
        component->SyncRunning();
    }
    // A second pass, so that no OnDestroy runs before the whole group has stopped its routines.
    for (Component* component : components) {
        if (component->m_created) component->OnDestroy();
    }
}

void World::DestroyComponent(Component& component) {
    component.m_destroyed = true;
    SayGoodbye({&component});
    // Expires after the goodbye, so that references still reach the component during its
    // OnDestroy.
    component.Expire();

    auto& siblings = component.m_owner->m_components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    m_deadComponents.push_back(std::move(*place));
    siblings.erase(place);
}

void World::DestroyObjects(const std::vector<Ref<Object>>& tops) {
    std::vector<Object*> objects;
    std::vector<Component*> components;
    const auto condemn = [&](Object& object) {
        if (!std::exchange(object.m_destroyed, true)) objects.push_back(&object);
        object.m_active = false;
        for (const auto& component : object.m_components) {
            if (!std::exchange(component->m_destroyed, true)) components.push_back(component.get());
        }
    };

    // A goodbye may put more under the condemned objects, and that goes with them.
    do {
        // The first round only collects. If A's OnDestroy adds B, the second round finds B, and
        // the third says goodbye to it and finds nothing new.
        SayGoodbye(std::exchange(components, {}));
        for (Object* top : tops) {
            if (top) top->ForEach(condemn);
        }
    } while (!components.empty());

    for (Object* object : objects) {
        for (const auto& component : object->m_components) component->Expire();
        object->Expire();
        // Only the top of a dead branch is taken out: its descendants have a destroyed parent and
        // go along inside it.
        if (object->m_parent && !object->m_parent->m_destroyed) m_deadObjects.push_back(object->Detach());
    }
}

}  // namespace Engine
