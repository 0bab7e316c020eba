#pragma once

#include <deque>

#include "framework/UI/Panels/SpawnPanel.h"

namespace NoxPlugin {

/// Short messages of the component class `T`: new ones are spawned until three are held, and then the oldest is used
/// again. One that is still loading does not count, and neither does one that has been destroyed.
///
///     InfoPanels.Show(*this, InfoPanelRef, [=](UIInfoPopUp& toast) { toast.Init(Type, Seconds, Text); });
template <class T>
class ToastQueue {
public:
    static constexpr int Capacity = 3;

    /// `Host` is the component that this queue is a member of; new toasts go under its object.
    /// `Present` may be called later in the frame, so it captures by value.
    void Show(const Component& Host, std::string_view Address, std::function<void(T&)> Present) {
        std::erase(m_toasts, nullptr);
        if (Count() < Capacity) {
            SpawnPanel<T>(Host, Address, &Host.Owner(), [this, Present](T& toast) {
                Present(toast);
                m_toasts.emplace_back(toast);
            });
            return;
        }
        T& oldest = *m_toasts.front();
        m_toasts.pop_front();
        Present(oldest);
        oldest.Owner().SetAsLastSibling();
        m_toasts.emplace_back(oldest);
    }

    int Count() const { return int(m_toasts.size() - std::count(m_toasts.begin(), m_toasts.end(), nullptr)); }

private:
    std::deque<Ref<T>> m_toasts;  // oldest first
};

}  // namespace NoxPlugin
