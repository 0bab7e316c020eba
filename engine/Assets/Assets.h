#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/Load.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Object.h"

namespace Engine {
struct AudioClip;
}

/// What ships with the game. An address is a key in a registry, never a path; an unknown one is a failed load.
/// A load never completes inside the call that starts it, but later in the same frame, and so do the loads that its
/// completion starts.
namespace Engine::Assets {

/// The template's copies are named after the last piece of the address, without an extension.
void Register(const std::string& address, std::function<void(Object&)> build);
/// Gives a baked picture an address.
void RegisterSprite(std::string address, std::string_view spriteName);

Load<const Sprite*> LoadSprite(std::string_view address);
Load<const Template*> LoadTemplate(std::string_view address);
/// Makes a copy under `parent`, or at the top of the scene. Fails if the parent or the scene is gone by then.
Load<Ref<Object>> Instantiate(std::string_view address, Object* parent = nullptr);

// For scenes and templates, which name their own pictures and sounds. A missing one is an error line and none.

/// A registered template, at once.
const Template* GetTemplate(std::string_view address);
/// By its path under content/art, such as "ui/panel" or "parts/WHEEL_1.body".
const Sprite* GetSprite(std::string_view name);
/// The names of the whole pictures (not their layers) in a folder of content/art, without the folder.
std::vector<std::string> SpriteNames(std::string_view folder);
/// By its name in content/sound.
const AudioClip* GetClip(std::string_view name);
/// Every clip whose name begins like this.
std::vector<const AudioClip*> GetClips(std::string_view prefix);

/// A file of content/ by its path there, such as "data/parts.json"; none when there is no such file.
std::optional<std::string> ReadFile(std::string_view path);
/// The same by the file's bare name, such as "Locale_en", in whatever folder it lies.
std::optional<std::string> ReadResource(std::string_view name);
/// A text of content/settings.json: a key, a web address, the version. A missing one is an error line and empty.
std::string Setting(std::string_view key);

}  // namespace Engine::Assets
