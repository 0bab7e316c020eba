#include <cstdlib>
#include <exception>

#include "app/Allocator.h"
#include "app/DesktopDevice.h"
#include "engine/Core/Scenes.h"
#include "engine/Runtime.h"
#include "platform/Desktop/FolderContent.h"
#include "platform/Desktop/SdlInput.h"
#include "scenes/Catalogue.h"

namespace {

void Play() {
    App::DesktopDevice device;
    Engine::Runtime game(device);
    Korvex::RegisterScenes();
    Engine::Scenes::Load("Loading");

    for (game.RunFrame(); !game.QuitRequested(); game.RunFrame()) {
        if (game.Paused()) {
            device.GetInput().Wait();
        } else {
            game.Draw();
        }
    }
}

}  // namespace

int main() {
    const Platform::QuitSignals signals;  // first, so that even a signal during the start ends the game cleanly
    App::TuneAllocator();
    try {
        // Before the window and the saved game, so that faulty data leaves both untouched.
        if (!Korvex::ContentHolds(Platform::FolderContent())) return EXIT_FAILURE;
        Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Log::SetEnabled(true);
        Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
