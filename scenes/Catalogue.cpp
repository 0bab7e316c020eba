#include "scenes/Catalogue.h"

#include "game/Configs/GameDataCheck.h"
#include "platform/System.h"
#include "publisher/AdsHelper/AdsManager.h"
#include "publisher/AdsHelper/ICDData.h"
#include "scenes/Combat/CombatTuning.h"
#include "scenes/PictureCheck.h"

#include "scenes/Combat/CombatScene.h"
#include "scenes/Loading/GameRoot.h"
#include "scenes/Loading/LoadingScene.h"
#include "scenes/Lobby/LobbyScene.h"
#include "scenes/Lobby/RewardPanel.h"
#include "scenes/Publisher.h"
#include "scenes/Toast.h"

namespace Korvex {
namespace {

/// settings.json, as the game reads it: each key that it asks `Assets::Setting` for, as a text. A key that the file has
/// and this does not is an unknown member, and one that the game asks for and the file lacks an error line when asked.
struct GameSettings {
    static constexpr std::array Keys{"APP_IDENTIFIER",          "APP_VERSION",
                                     "ATTRIBUTION_HOST",        "ATTRIBUTION_SDK_KEY",
                                     "BACKEND_DEVELOPMENT_URL", "BACKEND_LOCAL_URL",
                                     "BACKEND_RELEASE_URL",     "BACKEND_TOKEN",
                                     "CONFIG_TEMPLATE_ADDRESS", "CONNECTIVITY_CHECK_URL",
                                     "PRIVACY_POLICY_URL",      "PRIVACY_SECTION_ANCHOR",
                                     "PUBLISHER_RECORD_KEY",    "RECORD_KEY_SUFFIX",
                                     "STORE_PAGE_URL",          "STUDIO_PHOTOS_URL",
                                     "TERMS_AND_PRIVACY_URL"};
    static constexpr char File[] = "settings.json";

    std::array<std::string, Keys.size()> Values;

    void Members(JsonRecord& json) {
        for (std::size_t i = 0; i < Keys.size(); ++i) json(Keys[i], Values[i]);
    }
};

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

std::vector<std::string> CheckContent(const Platform::Content& content) {
    const ContentReader read = [&](std::string_view path) { return content.Read(path); };
    const Log::Capture logged;
    // The key of the saved records is a setting: without it, every record would read as damaged.
    LoadContent<GameSettings>(GameSettings::File, read);
    const GameData data = GameData::FromContent(read);
    const CombatTuning tuning = CombatTuning::Load(read);
    LoadContent<Velmora::ICDData>(Velmora::ICDData::File, read);
    Velmora::VelmoraCustomSettings::Load(Velmora::AdsManager::SETTINGS_FILE_NAME, read);
    // Across files only once each reads, as in the data's own check.
    const bool dataHolds = logged.Errors.empty();
    if (dataHolds) {
        tuning.CheckAgainst(data.AllSpares);
        CheckTexts(data, read);
    }

    std::vector<std::string> errors = logged.Errors;
    std::erase_if(errors, IsTableLine);
    for (std::string& fault : CheckPictures(content, data, tuning, dataHolds)) errors.push_back(std::move(fault));
    return errors;
}

bool ContentHolds(const Platform::Content& content) {
    const std::vector<std::string> errors = CheckContent(content);
    for (const std::string& error : errors) Log::Error("{}", error);
    if (!errors.empty()) {
        Log::Error("The game's data has {} {}, and the game does not start until they are mended.", errors.size(),
                   errors.size() == 1 ? "fault" : "faults");
    }
    return errors.empty();
}

}  // namespace Korvex
