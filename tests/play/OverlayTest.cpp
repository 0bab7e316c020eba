#include "engine/Core/Scenes.h"
#include "engine/Render/Renderer.h"
#include "framework/UI/UILoaderBetween.h"
#include "game/Combat/CombatGameMode.h"
#include "tests/play/PlayTest.h"

using namespace Korvex;

namespace {

/// As a window shows the game: every frame drawn, pictures decoded in the background.
class OverlayTest : public PlayTest {
protected:
    OverlayTest() {
        Options.Device.Width = 1280;
        Options.Device.Height = 720;
        Options.Device.LoadsPicturesAhead = true;
    }
};

// A scene asks for its pictures as it is built, under the overlay. If the overlay faded at once, its first
// see-through frames would stop for the decoder, and the fade would stall on the way into every scene.
TEST_F(OverlayTest, FadesOnlyOnceWhatItCoversCanBeDrawn) {
    Start();
    Game->DrawsEveryFrame = true;
    int fadingFrames = 0, stalled = 0;
    Game->AfterFrame = [&] {
        const UILoaderBetween* overlay = Scenes::Find<UILoaderBetween>();
        if (!overlay || !overlay->Owner().Active() || overlay->CanvasGroup->Alpha >= 1) return;
        ++fadingFrames;
        if (!Engine::Renderer::Get().LastFrameWhole()) ++stalled;
    };

    ReachLobby();  // from the title, under the overlay
    TapWhenReady("Play");
    WaitUntil("the fight", [] { return CombatGameMode::Exist() && CombatGameMode::I().bRunning(); });
    WaitUntilGone("LoadingOverlay");

    EXPECT_GT(fadingFrames, 3 * 12) << "three fades, in and out, of a few frames each";
    EXPECT_EQ(stalled, 0) << "of " << fadingFrames << " frames with the overlay part see-through";
}

}  // namespace
