#include "engine/Assets/AssetLibrary.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/Core/Application.h"
#include "engine/Core/Json.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "platform/Display.h"
#include "platform/PngHeader.h"
#include "platform/System.h"

namespace Engine {
namespace {

constexpr std::string_view ArtFolder = "art/";

std::optional<std::string> Read(std::string_view path, std::size_t limit = std::string::npos) {
    return GetDevice().GetContent().Read(path, limit);
}

std::string ArtPath(std::string_view name, std::string_view extension) {
    return fmt::format("{}{}.{}", ArtFolder, name, extension);
}

}  // namespace

AssetLibrary::AssetLibrary() {
    for (const std::string& path : GetDevice().GetContent().List()) {
        const std::string stem = path.substr(0, path.rfind('.'));
        const std::string bareName = stem.substr(stem.rfind('/') + 1);
        if (path.starts_with(ArtFolder)) {
            if (path.ends_with(".png")) IndexSprite(stem.substr(ArtFolder.size()));
        } else if (path.ends_with(".wav")) {
            Clips[bareName] = {bareName, path};
        } else {
            ResourcePaths.emplace(bareName, path);
        }
    }
    for (auto& [name, sprite] : Sprites) {
        if (const auto paint = Sprites.find(name + ".paint"); paint != Sprites.end()) sprite.Paint = &paint->second;
    }
    ReadSettings();
}

void AssetLibrary::IndexSprite(const std::string& name) {
    // Only the header, not the pixels: a picture that is not a PNG, or too large for the device, is refused as missing.
    const std::string path = ArtPath(name, "png");
    const Platform::PngHeader header = Platform::PngHeader::Read(Read(path, Platform::PngHeader::Bytes).value_or(""));
    if (!header.Fault.empty()) {
        Log::Error("{} {}.", path, header.Fault);
        return;
    }

    Sprite& sprite = Sprites[name];
    sprite.Name = name;
    sprite.Size = {float(header.Width), float(header.Height)};

    Margins border;
    const std::string slice = Read(ArtPath(name, "slice")).value_or("");
    if (std::sscanf(slice.c_str(), "%f %f %f %f", &border.Left, &border.Top, &border.Right, &border.Bottom) == 4) {
        sprite.Border = border;
    }
}

void AssetLibrary::ReadSettings() {
    const Json settings = Json::parse(Read("settings.json").value_or(""), nullptr, false);
    if (!settings.is_object()) {
        Log::Error("settings.json is missing, or is not a JSON object.");
        return;
    }
    for (const auto& [key, value] : settings.items()) {
        Settings[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
}

void AssetLibrary::CompleteLoads() {
    while (!PendingLoads.empty()) {
        const std::function<void()> complete = std::move(PendingLoads.front());
        PendingLoads.pop_front();
        complete();
    }
}

AssetLibrary::~AssetLibrary() {
    // Templates may hold pictures, which go first; then the pictures, while the list of those let go is still there.
    Templates.clear();
    SpriteAddresses.clear();
    Sprites.clear();
}

void AssetLibrary::UnloadUnheld(bool sceneLoaded) {
    const double now = Time::Unscaled();
    std::erase_if(m_letGo, [&](const Sprite* sprite) {
        if (sprite->Holders() > 0) return true;  // held again: a later loss comes with a new entry
        // Taken and let go again within a frame, it counts from the last time.
        if (!sceneLoaded && now - sprite->m_display.UnheldSince < UnheldSeconds - Time::Tolerance) return false;
        sprite->UnloadIfUnheld();
        return true;
    });
}

void AssetLibrary::LetGo(const Sprite& sprite) {
    // The world goes before the library, and what it held with it.
    if (!World::Running()) return;
    sprite.m_display.UnheldSince = Time::Unscaled();
    m_letGo.push_back(&sprite);
}

void AssetLibrary::Forget(const Sprite& sprite) {
    if (sprite.Holders() > 0) Log::Error("The picture {} goes while {} hold it.", sprite.Name, sprite.Holders());
    std::erase(m_letGo, &sprite);
    // At the end of the run, the display goes with the device.
    if (sprite.m_display.Texture.value_or(0) > 0 && World::Running()) {
        GetDevice().GetDisplay().DestroyTexture(*sprite.m_display.Texture);
    }
}

Sprite::~Sprite() {
    if (AssetLibrary::Running()) AssetLibrary::Get().Forget(*this);
}

void Sprite::Hold() const {
    // Where pictures are loaded as they are drawn, asking for this one now would gain nothing.
    if (m_display.Holders++ == 0 && !m_display.Texture && AssetLibrary::Running() &&
        GetDevice().GetDisplay().LoadsAhead()) {
        Texture();
    }
}

void Sprite::LetGo() const {
    if (--m_display.Holders == 0 && AssetLibrary::Running()) AssetLibrary::Get().LetGo(*this);
}

void Sprite::UnloadIfUnheld() const {
    std::optional<int>& texture = m_display.Texture;
    // One that could not be made is not tried again.
    if (m_display.Holders > 0 || !texture || *texture == NoTexture) return;
    if (*texture != 0) GetDevice().GetDisplay().DestroyTexture(*texture);
    texture.reset();
}

void HeldSprite::Set(const Sprite* sprite) {
    if (sprite == m_sprite) return;
    for (const Sprite* layer : {sprite, sprite ? sprite->Paint : nullptr}) {
        if (layer) layer->Hold();
    }
    for (const Sprite* layer : {m_sprite, m_sprite ? m_sprite->Paint : nullptr}) {
        if (layer) layer->LetGo();
    }
    m_sprite = sprite;
}

int Sprite::Texture() const {
    std::optional<int>& texture = m_display.Texture;
    if (!texture) {
        const std::string path = ArtPath(Name, "png");
        const std::optional<std::string> png = Read(path);
        texture = GetDevice().GetDisplay().CreateTexture(png.value_or(""));
        if (!texture) {
            // Gone or changed since the start: it is drawn as nothing, and said once.
            const std::string fault = png ? Platform::PngHeader::Read(*png).Fault : "is missing, wants a PNG";
            Log::Error("{} {}.", path, fault.empty() ? "can't be decoded" : fault);
            texture = NoTexture;
        }
    }
    return *texture;
}

}  // namespace Engine
