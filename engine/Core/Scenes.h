#pragma once

#include <string>

#include "engine/Core/Object.h"

/// The one active scene, and the change to the next.
namespace Engine::Scenes {

/// `build` fills the scene's root, and wires everything before any component hears of it.
void Register(std::string name, std::function<void(Object& scene)> build);
/// Replaces the active scene after the current frame. Of several requests in a frame the last wins.
void Load(std::string name);
/// Empty before the first load.
const std::string& ActiveName();

/// Both are raised with the new scene's name, in this order, after its "create" and before its "start".
Event<const std::string&>& ActiveChanged();
Event<const std::string&>& Loaded();

/// The parent of the scene's top objects.
Object& Root();
/// The parent of the objects that are kept across scenes.
Object& KeptRoot();

/// The first active object with the tag, or none.
Object* FindByTag(std::string_view tag);

/// The first component of a class anywhere, inactive objects included; or none.
template <class T>
T* Find() {
    T* found = Root().GetInChildren<T>();
    return found ? found : KeptRoot().GetInChildren<T>();
}

}  // namespace Engine::Scenes
