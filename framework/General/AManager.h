#pragma once

#include "framework/Prelude.h"

namespace NoxPlugin {

/// The base of a component that exists at most once. `T` is the deriving class.
///
/// A subclass that overrides `OnCreate` calls this one's too; most only override `Init`.
template <class T>
class AManager : public Component {
public:
    using InitComplete = Event<>;

    /// Raised after every `Init` of this type, before the manager becomes the instance.
    static inline InitComplete EventInitComplete;

    /// The instance. When there is none this makes a bare one, so test `Exist` first where that would be wrong.
    static T& I() {
        if (!Exist()) Create();
        return static_cast<T&>(*Instance);
    }
    static bool Exist() { return Instance.Get() != nullptr; }

    /// Makes a manager on a new object that is named after the class.
    static void Create() {
        T& made = Object::Create(ClassName(typeid(T))).template Add<T>();
        if (!Exist()) Instance = &made;
    }

    /// Destroys the instance's object, now or at the end of the frame. Either way there is no instance from now on.
    static void Destroy(bool immediate) {
        if (Exist()) immediate ? Instance->Owner().DestroyNow() : Instance->Owner().Destroy();
        Instance = nullptr;
    }

protected:
    /// Whether its object lives through scene loads.
    virtual bool DontDOnLoad() const { return false; }
    /// Runs once, at creation. The manager is not the instance yet: don't use `I` of its own type here.
    virtual void Init() {}
    virtual void StartUp() {}

    void OnCreate() override {
        if (Exist() && Instance != this) {
            Owner().Destroy();
            Instance->LogError("Two singletons at a time!");
            return;
        }
        if (!bInitialized) {
            if (DontDOnLoad()) Owner().KeepAcrossScenes();
            Init();
            bInitialized = true;
            EventInitComplete();
        }
        Instance = this;
    }

    bool bInitialized = false;

private:
    static inline Ref<AManager> Instance;
};

}  // namespace NoxPlugin
