/*
 * Builds an object with a button and the save-car component, runs one frame and expects it to have
 * deactivated itself.
 */
#include "game/Lobby/UI/UIDebugButtons.h"
#include "tests/game/GameTest.h"

namespace Korvex {
namespace {

using DebugButtonsTest = GameTest;

TEST_F(DebugButtonsTest, TheSaveCarButtonHidesOutsideALobby) {
    Object& button = Object::Create("SaveCar");
    button.Add<Button>();
    button.Add<UISaveCarToBPsConfigButton>();
    Frame();
    EXPECT_FALSE(button.ActiveSelf());
}

}  // namespace
}  // namespace Korvex
