#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Core/Ref.h"

namespace Engine {

/// A multicast event. Every subscription names its owner and ends with it.
///
///     car.EventOnCarDestroyed.Subscribe(this, &Referee::OnCarDestroyed);
///     button.Clicked.Subscribe(this, [this] { Close(); });
///
/// Subscribers belong to the event itself: copying or assigning the record that holds it carries none over.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

    /// `handler` is a member function of the owner, or anything else that can be called.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        Subscription added{owner->Life()};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            added.Method = KeyOf(handler);
            added.Call = [owner, handler](Args... args) { (owner->*handler)(args...); };
        } else {
            added.Call = std::move(handler);
        }
        Keep([](const Subscription&) { return true; }).push_back(std::move(added));
    }

    /// Ends the owner's subscriptions of that member function.
    template <class Method>
    void Unsubscribe(const Tracked* owner, Method method) {
        Keep([life = owner->Life(), key = KeyOf(method)](const Subscription& s) {
            return s.Owner != life || s.Method != key;
        });
    }

    /// Ends all of the owner's subscriptions.
    void Unsubscribe(const Tracked* owner) {
        Keep([life = owner->Life()](const Subscription& s) { return s.Owner != life; });
    }

    /// Subscribes or unsubscribes a member function; switching it on twice subscribes it once.
    template <class Owner, class Method>
    void Toggle(bool subscribed, Owner* owner, Method method) {
        Unsubscribe(owner, method);
        if (subscribed) Subscribe(owner, method);
    }

    /// Calls those who are subscribed now, in subscription order. A handler may change the subscriptions or destroy
    /// the event; one that is unsubscribed meanwhile is still called, unless its owner is gone.
    void operator()(Args... args) const {
        const std::shared_ptr<const List> snapshot = m_list;
        if (!snapshot) return;
        for (const Subscription& subscription : *snapshot) {
            if (subscription.Owner.Alive()) subscription.Call(args...);
        }
    }

private:
    using Key = std::array<char, 2 * sizeof(void*)>;

    struct Subscription {
        Lifeline Owner;
        Key Method{};
        std::function<void(Args...)> Call;
    };
    using List = std::vector<Subscription>;

    template <class Method>
    static Key KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof method <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    /// Drops dead and unwanted subscriptions, leaving alone any snapshot that is being called.
    template <class Predicate>
    List& Keep(Predicate wanted) {
        if (m_list.use_count() != 1) m_list = std::make_shared<List>(m_list ? *m_list : List());
        std::erase_if(*m_list, [&](const Subscription& s) { return !s.Owner.Alive() || !wanted(s); });
        return *m_list;
    }

    std::shared_ptr<List> m_list;
};

}  // namespace Engine
