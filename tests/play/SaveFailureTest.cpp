/*
 * Makes saving fail in the lobby and then in a fight, and checks that the player sees one toast
 * for each spell of failure.
 */
#include "engine/Core/Application.h"
#include "tests/play/PlayTest.h"
#include "tests/support/Files.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using SaveFailureTest = PlayTest;

TEST_F(SaveFailureTest, IsToldOnceInTheLobbyAndInAFightUntilTheGameSavesAgain) {
    Start();
    ReachLobby();
    for (const char* scene : {"Lobby", "Combat"}) {
        SCOPED_TRACE(scene);
        // Compares text; the first round is already in the lobby and skips the tap.
        if (scene != Scenes::ActiveName()) {
            Tap("Play");
            WaitForScene(scene);
        }
        {
            // Lasts until the end of this block, after which saving works again.
            const FileSizeLimit full(0);  // as on a full disk
            Prefs().SetInt("probe", 1);   // something to save
            Wait(0.1);
            EXPECT_EQ(TextOf("Toast/Label"), "Can't save your progress.\nFree up some space!");
            WaitUntilGone("Toast", 2);
            Prefs().SetInt("probe", 2);
            Wait(2);
            EXPECT_FALSE(Find("Toast")) << "told once while it fails";
        }
        Wait(0.1);  // saved, so that the next failure is told again
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Cannot save")));
        // Removes the key, so that setting it to 1 is a change again in the next round.
        Prefs().Delete("probe");
        Wait(0.1);
    }
}

}  // namespace
