#include "scenes/Catalogue.h"

#include "scenes/Combat/CombatScene.h"
#include "scenes/Loading/GameRoot.h"
#include "scenes/Loading/LoadingScene.h"
#include "scenes/Lobby/LobbyScene.h"
#include "scenes/Lobby/RewardPanel.h"
#include "scenes/Publisher.h"
#include "scenes/Toast.h"

namespace Korvex {
namespace {

/// Gives every picture of a folder the address that has its name between `before` and `after`.
void RegisterFolder(std::string_view folder, std::string_view before, std::string_view after) {
    for (const std::string& name : Assets::SpriteNames(folder)) {
        Assets::RegisterSprite(fmt::format("{}{}{}", before, name, after), fmt::format("{}/{}", folder, name));
    }
}

void RegisterPictures() {
    RegisterFolder("parts", "T_Icons_SP[T_Icon_", "]");
    RegisterFolder("boxes", "Assets/_Korvex/Art/UI/Lootboxes/T_LootBox_", ".png");
    for (int arena = 1; arena <= 4; ++arena) {
        Assets::RegisterSprite(fmt::format("Assets/_Korvex/_Brumwick/Art/Background/Enviroment_{}.png", arena),
                               fmt::format("backdrops/arena_{}", arena));
    }
    Assets::RegisterSprite("Resource/RATING.png", "icons/trophy");
    Assets::RegisterSprite("Resource/SOFT.png", "icons/star");
}

}  // namespace

void RegisterScenes(const SceneOptions& options) {
    const GameData data = GameData::FromContent();
    RegisterConfigs(data);
    RegisterPictures();
    RegisterToast();
    RegisterPublisher();
    RegisterRewardPanel();
    RegisterCombatAssets();

    Scenes::Register("Loading", [data](Object& scene) { BuildLoadingScene(scene, data); });
    RegisterLobby(options);
    Scenes::Register("Combat", BuildCombatScene);
}

}  // namespace Korvex
