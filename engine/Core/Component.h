#pragma once

#include <string_view>

#include "engine/Core/Coroutine.h"
#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "engine/Core/Ref.h"
#include "platform/Log.h"

namespace Engine {

class Object;

/// A piece of behaviour on an object. Add one with `Object::Add`, and override the notifications that it needs:
/// a frame visits only the components that override its steps.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The object that it is on; not known yet in a constructor.
    Object& Owner() const { return *m_owner; }

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: enabled, on an object that is active in the scene.
    bool ActiveAndEnabled() const { return m_running; }

    /// Removes this component, not its object, at the end of the frame.
    void Remove();

    /// Runs a coroutine up to its first wait. A routine on an inactive object is refused with an error line.
    RoutineHandle Start(Routine routine);
    RoutineHandle Start(Task task);
    /// Calls after that many seconds of game time. Like a task, it outlives deactivation.
    RoutineHandle CallAfter(double seconds, std::function<void()> call);
    /// Stops this component's routines, tasks and delayed calls.
    void StopRoutines();

    /// An error line that names this component's object.
    template <class... Args>
    void LogError(fmt::format_string<Args...> format, Args&&... args) const {
        WriteError(fmt::format(format, std::forward<Args>(args)...));
    }

    /// Once, when the object is first active; the scene or template around it is complete by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update and after the frame's creations.
    virtual void OnStart() {}
    /// Before each physics step.
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    /// After the frame's updates, routines and tweens.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. All that is destroyed together is still there while any of it hears this.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Object;
    friend class World;

    enum Step { FixedUpdate, Update, LateUpdate, StepCount };
    static constexpr int Unlisted = -1;

    void WriteError(std::string_view text) const;
    void Create();
    /// Sends the enable or disable notification that is due, if any.
    void SyncRunning();
    RoutineHandle Launch(Coroutine coroutine, StopsAt limit);
    void StopJobs(StopsAt occasion);

    Object* m_owner = nullptr;
    std::vector<Ref<Job>> m_jobs;
    bool m_wants[StepCount] = {};
    int m_listedAt[StepCount] = {Unlisted, Unlisted, Unlisted};
    bool m_enabled = true, m_created = false, m_running = false, m_started = false, m_destroyed = false;
};

}  // namespace Engine
