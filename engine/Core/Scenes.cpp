/*
 * Gives game code short access to the scene state that World holds; nothing is stored here.
 */
#include "engine/Core/Scenes.h"

#include "engine/Core/World.h"

namespace Engine::Scenes {

void Register(std::string name, std::function<void(Object&)> build) {
    // Registering a name again replaces its builder.
    World::Get().SceneBuilders.insert_or_assign(std::move(name), std::move(build));
}

void Load(std::string name) {
    World::Get().RequestedScene = std::move(name);
}

const std::string& ActiveName() {
    return Root().Name;
}

Event<const std::string&>& ActiveChanged() {
    return World::Get().ActiveSceneChanged;
}

Event<const std::string&>& Loaded() {
    return World::Get().SceneLoaded;
}

Object& Root() {
    return World::Get().SceneRoot();
}

Object& KeptRoot() {
    return World::Get().KeptRoot();
}

Object* FindByTag(std::string_view tag) {
    Object* found = nullptr;
    for (Object* root : {&Root(), &KeptRoot()}) {
        root->ForEach([&](Object& object) {
            // The walk goes on after a match, so the test on found keeps the first one; the
            // scene's objects come before the kept ones.
            if (!found && object.Active() && object.Tag == tag) found = &object;
        });
    }
    return found;
}

}  // namespace Engine::Scenes
