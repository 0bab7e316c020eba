#pragma once

#include "game/Configs/Configs.h"
#include "game/General/CGame.h"
#include "tests/support/EngineTest.h"

namespace Korvex {

/// The real game's code, scenes and content on an empty data folder. Nothing runs until a test starts it.
class GameTest : public EngineTest {
protected:
    /// Registers the scenes and templates. Each of the next three does it itself.
    void Register();
    /// Makes `Configs`, with no scene loaded and no game root.
    void StartConfigs();
    /// Starts from the first scene with the terms accepted, and runs until the lobby has started. Drops the error line
    /// about the loot boxes' timer that every start gives.
    void StartGame();
    /// Closes the game, and does `StartGame` that many seconds later.
    void RestartGame(double secondsClosed = 0);
    /// Runs frames until that scene is active; the test fails if it isn't soon.
    void RunUntilScene(std::string_view name);

    /// Changes what `Configs` will hold at every start, so that a test doesn't depend on the shipped numbers.
    virtual void Tune(GameData&) {}

    static User& Player() { return *CGame::I().MyUser; }
    static ItemStore& Inventory() { return *Player().Data->Inv; }
    static LootBoxController& Boxes() { return *CGame::I().LBCtr; }
    /// The rows of a blueprint's picture, top first.
    static FCarShort Blueprint(const std::vector<std::string>& picture, std::string_view uid = "Test");
};

}  // namespace Korvex
