#pragma once

#include <functional>
#include <type_traits>

#include "framework/UI/Panels/Panel.h"

namespace NoxPlugin {

/// Makes a copy of the template at `Address` under `Parent`, and later in the frame hands its `T` to `Callback`.
/// Nothing is called if the load fails, the copy has no `T`, or `Caller` is gone by then.
///
///     SpawnPanel(*this, SureClearPanelRef, &Owner(), [](Panel& panel) { panel.Show(); });
template <class T = Panel>
void SpawnPanel(const Component& Caller, std::string_view Address, Object* Parent,
                std::type_identity_t<std::function<void(T&)>> Callback) {
    Assets::Instantiate(Address, Parent).Then(&Caller, [Callback = std::move(Callback)](Object& made) {
        if (T* panel = made.Get<T>()) Callback(*panel);
    });
}

}  // namespace NoxPlugin
