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
    /// Unloads the pictures that have lost their last holder and are not held again: at once after a scene was loaded
    /// (at the end of its frame, the new scene has taken what the two share), and otherwise once they have stayed
    /// unheld for `UnheldSeconds` of real time, so that effects and shots that come and go in a fight keep their
    /// pictures.
    void UnloadUnheld(bool sceneLoaded);

    static constexpr double UnheldSeconds = 3;

private:
    friend struct Sprite;

    void IndexSprite(const std::string& name);
    void ReadSettings();
    void LetGo(const Sprite& sprite);
    /// A picture that goes, such as a copy that a test made.
    void Forget(const Sprite& sprite);

    std::vector<const Sprite*> m_letGo;  // since they lost their last holder: a picture lost again is there again
};

}  // namespace Engine
