#pragma once

#include "publisher/Prelude.h"

namespace Velmora {

/// The base of the publisher's managers: there is one of each, and it is kept across scenes.
template <class T>
class KeptInstance : public Component {
public:
    static bool Exist() { return s_instance; }

    /// Without one: an error line, and a new manager that is alone on its object.
    static T& Instance() {
        if (!s_instance) {
            Log::Write(Log::Level::Error, T::NotCreatedError);
            Object::Create(ClassName(typeid(T))).template Add<T>();
        }
        return *s_instance;
    }

    /// Destroys its object now, or at the end of the frame. Either way it no longer exists for others.
    static void Destroy(bool immediate) {
        if (s_instance) {
            Object& object = s_instance->Owner();
            immediate ? object.DestroyNow() : object.Destroy();
        }
        s_instance = nullptr;
    }

protected:
    /// Makes this the instance. If there is one already: false, an error line, and this object's end.
    bool Register() {
        if (s_instance) {
            Log::Write(Log::Level::Error, T::DuplicateError);
            Owner().SetActive(false).Destroy();  // inactive, so that nothing on it starts in its last frame
            return false;
        }
        s_instance = static_cast<T*>(this);
        Owner().KeepAcrossScenes();
        return true;
    }

    static inline Ref<T> s_instance;
};

}  // namespace Velmora
