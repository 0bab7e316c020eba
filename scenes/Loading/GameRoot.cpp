/*
 * Sets up what outlives a single scene's widgets: the CGame object with a child for each service,
 * filled from the game data. Configs are registered separately, as an asset that is built on
 * demand.
 */
#include "scenes/Loading/GameRoot.h"

#include "framework/General/Audio/Audio.h"
#include "framework/General/Locale.h"
#include "game/Configs/Configs.h"
#include "game/General/Achievements.h"
#include "game/General/CGame.h"
#include "game/General/CNotifications.h"
#include "game/General/CarBlueprintsProvider.h"

namespace Korvex {

// The data is captured by value, because the builder may run after the caller's reference has
// gone.
void RegisterConfigs(const GameData& data) {
    Assets::Register(Configs::AssetPath, [data](Object& object) { object.Add<Configs>(data); });
}

void BuildGameRoot(Object& scene, const GameData& data) {
    Object& root = scene.AddChild("CGame");
    root.Add<CGame>();
    root.Add<Achievements>();

    User& user = root.AddChild("User").Add<User>();
    // The statistics share the user's object, as the gacha shares that of the loot boxes.
    user.UserStats = user.Owner().Add<Stats>();

    LootBoxController& boxes = root.AddChild("LootBoxes").Add<LootBoxController>();
    boxes.Data = data.LootBoxes;
    boxes.GACHA = boxes.Owner().Add<Gacha>();

    Audio& audio = root.AddChild("Audio").Add<Audio>();
    audio.SFXSource = audio.Owner().AddChild("Effects").Add<AudioSource>();
    audio.UISource = audio.Owner().AddChild("Interface").Add<AudioSource>();
    audio.MusicSource = audio.Owner().AddChild("Music").Add<AudioSource>();

    root.AddChild("Opponents").Add<CarBlueprintsProvider>(data.Opponents);
    // BuildOwnLocale adds no second one where CGame exists.
    root.AddChild("Locale").Add<Locale>();
    root.AddChild("Notifications").Add<CNotifications>();
}

}  // namespace Korvex
