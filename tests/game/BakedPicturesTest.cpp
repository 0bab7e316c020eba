#include <filesystem>
#include <set>

#include "engine/Assets/AssetLibrary.h"
#include "platform/Desktop/FolderContent.h"
#include "scenes/BakedPictures.h"
#include "tests/game/GameTest.h"
#include "tests/support/Pictures.h"

namespace Korvex {
namespace {

// The start checks the pictures that the build bakes, so every picture that the game asks for must be one of them: on
// content of those alone, the lobby, every template and a fight find all that they ask for.
using BakedPicturesTest = GameTest;

TEST_F(BakedPicturesTest, EveryPictureThatTheGameAsksForIsOneOfThem) {
    const std::set<std::string_view> baked(BakedPictures().begin(), BakedPictures().end());
    ChangedContent::Changes unbaked;
    const std::string shipped = Platform::FolderContent::DefaultFolder();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped + "/art")) {
        const std::filesystem::path path = entry.path().lexically_relative(shipped);
        std::filesystem::path name = path.lexically_relative("art");
        if (path.extension() == ".png" && !baked.contains(name.replace_extension().string()))
            unbaked[path] = std::nullopt;
    }
    const ChangedContent content(unbaked);
    Options.ContentFolder = content.Path();
    Restart();
    StartGame();

    std::vector<Load<Ref<Object>>> copies;
    for (const auto& [address, source] : AssetLibrary::Get().Templates) copies.push_back(Assets::Instantiate(address));
    Frame();
    for (const auto& copy : copies) {
        if (const Ref<Object>& made = copy.Result()) made->Destroy();
    }
    Frame();
    // A second copy of a manager, such as the game root's, says so and goes.
    std::erase(Logged.Errors, "Two singletons at a time!");
    CGame::LoadScene("Combat");
    RunUntilScene("Combat");
    Run(5);
    EXPECT_EQ(Errors(), Lines());
}

}  // namespace
}  // namespace Korvex
