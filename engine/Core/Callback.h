#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/Core/Ref.h"

namespace Engine {

/// One call kept for later, which names its owner and is dropped once the owner is gone: the rule of an event's
/// subscriptions, for a single listener.
///
///     overlay.Show({this, [this] { LeaveScene(); }});
///     roulette.Show({this, &UICombatEnd::OnRouletteStop});
///
/// A callback without an owner, or with no owner alive, calls nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// `handler` is a member function of the owner, or anything else that can be called.
    template <class Owner, class Handler>
    Callback(Owner* owner, Handler handler) : m_owner(owner ? owner->Life() : Lifeline()) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            m_call = [owner, handler](Args... args) { (owner->*handler)(args...); };
        } else {
            m_call = std::move(handler);
        }
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return m_call && m_owner.Alive(); }
    /// The owner is gone, or there never was one.
    bool Expired() const { return !m_owner.Alive(); }

    void operator()(Args... args) const {
        if (*this) m_call(args...);
    }

private:
    Lifeline m_owner;
    std::function<void(Args...)> m_call;
};

}  // namespace Engine
