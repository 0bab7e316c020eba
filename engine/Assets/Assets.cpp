/*
 * Looks up templates, pictures, sounds and texts in the tables of `AssetLibrary` and hands out
 * pointers into them or copies of their text. What arrives later goes through `Later`, which
 * queues the work in `PendingLoads` and returns a `Load` that completes when the library works off
 * that queue. Addresses are looked up when a load is asked for, not when it completes, so they
 * must be registered before.
 */
#include "engine/Assets/Assets.h"

#include "engine/Assets/AssetLibrary.h"
#include "engine/Core/Application.h"
#include "engine/Core/Scenes.h"
#include "platform/System.h"

namespace Engine::Assets {
namespace {

// Null when there is no such name. The pointer stays good while other entries are added, since a
// map never moves its elements.
template <class T>
T* Lookup(AssetLibrary::ByName<T>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

template <class T, class Produce>
Load<T> Later(Produce produce) {
    Load<T> load;
    // The queued copy shares its state with the one returned, so the load completes even if the
    // caller drops its handle.
    AssetLibrary::Get().PendingLoads.emplace_back([load, produce] { load.Complete(produce()); });
    return load;
}

}  // namespace

void Register(const std::string& address, std::function<void(Object&)> build) {
    // "fx/Spark.prefab" gives "Spark.prefab" here and "Spark" below. Without a slash, `npos` + 1
    // wraps to 0 and the whole address is taken.
    const std::string file = address.substr(address.rfind('/') + 1);
    AssetLibrary::Get().Templates[address] = {file.substr(0, file.rfind('.')), std::move(build)};
}

void RegisterSprite(std::string address, std::string_view spriteName) {
    // An unknown picture is stored as null, so its address exists but loading it fails.
    AssetLibrary::Get().SpriteAddresses[std::move(address)] = GetSprite(spriteName);
}

Load<const Sprite*> LoadSprite(std::string_view address) {
    const Sprite** sprite = Lookup(AssetLibrary::Get().SpriteAddresses, address);
    return Later<const Sprite*>([sprite] { return sprite ? *sprite : nullptr; });
}

Load<const Template*> LoadTemplate(std::string_view address) {
    return Later<const Template*>([source = Lookup(AssetLibrary::Get().Templates, address)] { return source; });
}

const Template* GetTemplate(std::string_view address) {
    const Template* source = Lookup(AssetLibrary::Get().Templates, address);
    if (!source) Log::Error("There is no template \"{}\".", address);
    return source;
}

Load<Ref<Object>> Instantiate(std::string_view address, Object* parent) {
    const Template* source = Lookup(AssetLibrary::Get().Templates, address);
    // Held as a `Ref`, because the place may be destroyed before the queue gets to this load,
    // which then gives null.
    const Ref<Object> place = parent ? parent : &Scenes::Root();
    return Later<Ref<Object>>(
        [source, place] { return source && place ? &Object::Instantiate(*source, place) : nullptr; });
}

const Sprite* GetSprite(std::string_view name) {
    const Sprite* sprite = Lookup(AssetLibrary::Get().Sprites, name);
    if (!sprite) Log::Error("There is no picture \"{}\".", name);
    return sprite;
}

std::vector<std::string> SpriteNames(std::string_view folder) {
    const std::string prefix = fmt::format("{}/", folder);
    std::vector<std::string> names;
    for (const auto& [name, sprite] : AssetLibrary::Get().Sprites) {
        // The dot marks a layer: "parts/WHEEL_1.body" is left out, "parts/WHEEL_1" becomes
        // "WHEEL_1".
        if (name.starts_with(prefix) && name.find('.') == std::string::npos)
            names.push_back(name.substr(prefix.size()));
    }
    return names;
}

const AudioClip* GetClip(std::string_view name) {
    AudioClip* clip = Lookup(AssetLibrary::Get().Clips, name);
    if (clip) {
        // Reads the file when the clip is first asked for; later calls find it done.
        clip->Prepare();
    } else {
        Log::Error("There is no sound \"{}\".", name);
    }
    return clip;
}

std::vector<const AudioClip*> GetClips(std::string_view prefix) {
    std::vector<const AudioClip*> clips;
    for (const auto& [name, clip] : AssetLibrary::Get().Clips) {
        // Through `GetClip`, so that each clip given out is prepared.
        if (name.starts_with(prefix)) clips.push_back(GetClip(name));
    }
    return clips;
}

std::optional<std::string> ReadFile(std::string_view path) {
    return GetDevice().GetContent().Read(path);
}

std::optional<std::string> ReadResource(std::string_view name) {
    const std::string* path = Lookup(AssetLibrary::Get().ResourcePaths, name);
    return path ? ReadFile(*path) : std::nullopt;
}

std::string Setting(std::string_view key) {
    const std::string* value = Lookup(AssetLibrary::Get().Settings, key);
    if (!value) Log::Error("settings.json has no \"{}\".", key);
    return value ? *value : "";
}

}  // namespace Engine::Assets
