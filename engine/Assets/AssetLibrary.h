#pragma once

#include <deque>
#include <map>

#include "engine/Assets/AudioSource.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Module.h"
#include "engine/Core/Object.h"

namespace Engine {

/// The registry and the caches behind `Assets`.
class AssetLibrary : public Module<AssetLibrary> {
public:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<Template> Templates;
    ByName<const Sprite*> SpriteAddresses;
    ByName<Sprite> Sprites;
    ByName<AudioClip> Clips;
    ByName<std::string> ResourcePaths, Settings;
    std::deque<std::function<void()>> PendingLoads;
    int AudioBuses = 0;

    /// Indexes the device's content.
    AssetLibrary();
    ~AssetLibrary();

    /// Completes loads until none is left.
    void CompleteLoads();
    /// Unloads the pictures that lost their last holder since the last call, unless they are held again. At the end
    /// of a frame, a scene that replaces another has taken what they share.
    void UnloadUnheld();

private:
    friend struct Sprite;

    void IndexSprite(const std::string& name);
    void ReadSettings();
    void LetGo(const Sprite& sprite);

    std::vector<const Sprite*> m_letGo;
};

}  // namespace Engine
