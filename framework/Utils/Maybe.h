#pragma once

#include <memory>
#include <optional>

namespace NoxPlugin {

/// A parameter that may be missing. It takes a value, a pointer, an optional or a shared pointer alike, and is good
/// only for the length of the call.
template <class T>
class Maybe {
public:
    Maybe(const T& value) : m_value(&value) {}
    Maybe(const T* value) : m_value(value) {}
    Maybe(std::nullptr_t) {}
    Maybe(std::nullopt_t) {}
    Maybe(const std::optional<T>& value) : m_value(value ? &*value : nullptr) {}
    template <std::derived_from<T> U>
    Maybe(const std::shared_ptr<U>& value) : m_value(value.get()) {}

    explicit operator bool() const { return m_value != nullptr; }
    const T& operator*() const { return *m_value; }
    const T* operator->() const { return m_value; }

private:
    const T* m_value = nullptr;
};

}  // namespace NoxPlugin
