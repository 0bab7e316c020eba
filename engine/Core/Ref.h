#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

/// Tells whether one `Tracked` thing still exists.
class Lifeline {
public:
    bool Alive() const { return m_slot != 0 && s_generations[m_slot] == m_generation; }
    /// Unique for the whole run.
    std::uint64_t Id() const { return std::uint64_t(m_generation) << 32 | m_slot; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;

    static std::uint32_t* s_generations;
    std::uint32_t m_slot = 0, m_generation = 0;
};

/// The base of whatever a `Ref` can point at, and of whatever can own a subscription or a callback.
/// A copy is a different thing, with a life of its own.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

    Lifeline Life() const { return m_life; }

protected:
    ~Tracked() { Expire(); }

    /// From now on every reference reads as none.
    void Expire();

private:
    Lifeline m_life;
};

[[noreturn]] void FailOnEmptyRef();

/// A pointer that reads as none once its target is destroyed. Following an empty one ends the program.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target), m_life(target ? target->Life() : Lifeline()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_life.Alive() ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_life.Alive()) FailOnEmptyRef();
        return *m_target;
    }

private:
    T* m_target = nullptr;
    Lifeline m_life;
};

}  // namespace Engine
