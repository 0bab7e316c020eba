/*
 * Brings the game up for a test in stages: the configurations alone, a whole start that runs on to
 * the lobby, or a restart. Each of them goes through `Register`, where `Tune` gets the data before
 * the configurations are registered, so a test's numbers hold after a restart too.
 */
#include "tests/game/GameTest.h"

#include "framework/Utils/JsonRecord.h"
#include "publisher/AdsHelper/TermsAndPrivacyPolicyFlow.h"
#include "scenes/Catalogue.h"
#include "scenes/Loading/GameRoot.h"

namespace Korvex {

void GameTest::Register() {
    RegisterScenes();
    GameData data = GameData::FromContent();
    Tune(data);
    RegisterConfigs(data);
}

void GameTest::StartConfigs() {
    Register();
    Object& loader = Object::Create("Loader");
    loader.Add<Component>().Start(Configs::Load());
    Frame(2);
    loader.DestroyNow();
    ASSERT_TRUE(Configs::Exist());
}

void GameTest::StartGame() {
    Register();
    Velmora::TermsAndPrivacyPolicyFlow::SetVelmoraTermsAcceptedFlag(true);
    Scenes::Load(Constants::Scenes::LOADING);
    RunUntilScene(Constants::Scenes::LOBBY);
    Frame();
    std::erase(Logged.Errors, "The loot boxes' tick routine is already running.");
}

void GameTest::RestartGame(double secondsClosed) {
    Restart(secondsClosed);
    StartGame();
}

void GameTest::RunUntilScene(std::string_view name) {
    // The loop ends either on the wanted scene or after 1200 frames, so the name is checked once
    // more to tell the two apart.
    for (int frame = 0; frame < 1200 && Scenes::ActiveName() != name; ++frame) Frame();
    if (Scenes::ActiveName() != name) throw std::runtime_error(fmt::format("The scene {} was not loaded", name));
}

FCarShort GameTest::Blueprint(const std::vector<std::string>& picture, std::string_view uid) {
    const std::string json = fmt::format(R"({{"UID": "{}", "Picture": {}}})", uid, ToJson(picture));
    return FromJsonOrLog<FCarShort>(json, "Blueprint").value();
}

}  // namespace Korvex
