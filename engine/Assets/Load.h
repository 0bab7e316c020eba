#pragma once

#include <memory>

#include "engine/Core/Coroutine.h"
#include "engine/Core/Event.h"

namespace Engine {

/// Something that arrives later. A failed load gives an empty `T`.
///
///     const Sprite* icon = co_await Assets::LoadSprite(address);
///     Assets::Instantiate(address, &Owner()).Then(this, [](Object& made) { ... });
template <class T>
class Load {
public:
    bool Done() const { return m_state->Done; }
    /// Empty until it is done.
    const T& Result() const { return m_state->Result; }

    /// Calls `use` with what was loaded, unless the load fails or the owner is gone by then.
    template <class Use>
    Load Then(const Tracked* owner, Use use) const {
        m_state->Callbacks.push_back([life = owner->Life(), use = std::move(use)](const T& result) mutable {
            if (life.Alive() && result) use(*result);
        });
        if (Done()) Complete(Result());
        return *this;
    }

    /// Drops the callbacks given so far.
    void Cancel() const { m_state->Callbacks.clear(); }

    /// For the one who loads.
    void Complete(T result) const {
        const auto state = m_state;  // a callback may drop this handle
        state->Result = std::move(result);
        state->Done = true;
        for (auto& callback : std::exchange(state->Callbacks, {})) callback(state->Result);
    }

    bool await_ready() const { return Done(); }
    void await_suspend(std::coroutine_handle<> waiting) const {
        m_state->Callbacks.push_back([resume = WaitForSignal(waiting)](const T&) { resume(); });
    }
    T await_resume() const { return Result(); }

private:
    struct State {
        bool Done = false;
        T Result{};
        std::vector<std::function<void(const T&)>> Callbacks;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace Engine
