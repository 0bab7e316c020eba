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
    /// Hands the display the pictures that were first held since the last call, so that it decodes them ahead of
    /// the frame that is about to be drawn, and of the next ones. Nothing is loaded where nothing is drawn.
    void LoadHeld();
    /// Unloads the pictures that lost their last holder since the last call, unless they are held again. At the end
    /// of a frame, a scene that replaces another has taken what they share.
    void UnloadUnheld();

private:
    friend struct Sprite;

    void IndexSprite(const std::string& name);
    void ReadSettings();
    void LetGo(const Sprite& sprite);

    std::vector<const Sprite*> m_held, m_letGo;
};

}  // namespace Engine
