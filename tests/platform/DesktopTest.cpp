#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/Desktop/DesktopSystem.h"
#include "platform/Desktop/FolderContent.h"
#include "platform/Desktop/MixerSound.h"
#include "platform/Desktop/SdlDisplay.h"
#include "platform/Desktop/SdlInput.h"
#include "platform/Desktop/SystemClock.h"
#include "platform/Log.h"

using namespace Platform;
using ::testing::ElementsAre;
using Kind = InputEvent::Kind;

namespace {

/// Gives an environment variable a value for a while.
class Variable {
public:
    Variable(const char* name, const char* value) : m_name(name) {
        // The old value is copied into a string, since the pointer from `getenv` may not survive
        // the `setenv` below.
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value, true);
    }
    // A variable that wasn't set before is removed again and not left empty, which could mean
    // something else to its reader.
    ~Variable() { m_old ? setenv(m_name, m_old->c_str(), true) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

std::string AnyClip() {
    const FolderContent content;
    const std::vector<std::string> paths = content.List();
    // The search result is used without a check, so the content must hold at least one .wav file.
    return *content.Read(*std::ranges::find_if(paths, [](const std::string& path) { return path.ends_with(".wav"); }));
}

TEST(Desktop, ContentReadsOnlyItsOwnFiles) {
    const FolderContent content;
    EXPECT_EQ(content.Read("font.ttf", 4).value().size(), 4u);
    // Refused are a path that leaves the folder even if it comes back, an absolute one, a folder
    // and an empty name.
    for (const char* path : {"../content/font.ttf", "/proc/self/status", "art", ""}) EXPECT_FALSE(content.Read(path));
}

TEST(Desktop, LanguageAndTimeZoneFollowTheEnvironment) {
    // The first two are emptied so that the machine's own settings can't decide the result.
    const Variable language("LANGUAGE", ""), messages("LC_MESSAGES", ""), lang("LANG", "ru_RU.UTF-8");
    // An empty LC_ALL is passed over and LANG gives "ru"; a filled one wins over LANG. The "C"
    // locale names no language and becomes English.
    for (const auto& [all, expected] : {std::pair{"", "ru"}, {"de_DE@euro", "de"}, {"C.UTF-8", "en"}}) {
        const Variable overriding("LC_ALL", all);
        EXPECT_EQ(DesktopSystem().Language(), expected);
    }
    // In this POSIX form the sign is reversed: CET-1 is one hour ahead of UTC. Summer time runs
    // from the last Sunday of March to the last of October.
    const Variable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(SystemClock().UtcOffset(1'800'000'000), 3600);  // January
    EXPECT_EQ(SystemClock().UtcOffset(1'815'000'000), 7200);  // July
}

TEST(Desktop, WindowEventsBecomeTheGamesInput) {
    const Variable driver("SDL_VIDEODRIVER", "dummy");
    SdlDisplay display(FolderContent(), SdlDisplay::Target::Window, 640, 360);
    SdlInput input(display);
    const auto take = [&] {
        std::vector<Kind> kinds;
        while (const auto event = input.Poll()) kinds.push_back(event->Type);
        return kinds;
    };
    // Drops the events that making the window itself has brought.
    take();

    for (SDL_Event event : {
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}},
             SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
             SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MAXIMIZED}},
         }) {
        SDL_PushEvent(&event);
    }
    // Four events give five: the right button gives none, the left one a press, and minimising and
    // maximising two each, in mirrored order.
    EXPECT_THAT(take(),
                ElementsAre(Kind::PointerDown, Kind::FocusLost, Kind::Paused, Kind::Resumed, Kind::FocusGained));
    for (const int number : {SIGINT, SIGTERM}) {
        std::raise(number);
        EXPECT_THAT(take(), ElementsAre(Kind::Quit));
    }
}

TEST(Desktop, QuitSignalsAreKeptFromBeforeTheWindowUntilTheEnd) {
    // A child takes the signals, so that one that isn't caught ends the child and not the whole
    // test run.
    const pid_t child = fork();
    if (child == 0) {
        // Has to exist before the first signal, whose default action would end the process.
        const QuitSignals game;
        std::raise(SIGTERM);  // while the window is still being made
        {
            const Variable driver("SDL_VIDEODRIVER", "dummy");
            SdlDisplay display(FolderContent(), SdlDisplay::Target::Window, 640, 360);
            SdlInput input(display);
            bool quit = false;
            while (const auto event = input.Poll()) quit |= event->Type == Kind::Quit;
            EXPECT_TRUE(quit);
        }
        std::raise(SIGINT);  // while the game closes
        EXPECT_TRUE(QuitSignals::Take());
        // `_exit` leaves without running the exit handlers copied from the parent, and the code is
        // 0 only if no expectation has failed.
        _exit(::testing::Test::HasFailure());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has not exited normally, so it fails here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(Desktop, WithoutASoundDeviceClipsPlaySilently) {
    const Variable driver("SDL_AUDIODRIVER", "none");
    const Log::Capture logged;
    MixerSound sound;
    sound.SetVolume(0, 0.5f);
    sound.Play(0, sound.CreateClip(AnyClip()).value(), true);
    sound.SetPaused(true);
    sound.StopLoop(0);
    EXPECT_THAT(logged.Errors, ElementsAre());
}

TEST(Desktop, AFloodOfEffectsLeavesTheMusicAndItsVolume) {
    const Variable driver("SDL_AUDIODRIVER", "dummy");
    MixerSound sound;
    EXPECT_FALSE(sound.CreateClip("not a clip"));
    const ClipId clip = sound.CreateClip(AnyClip()).value();
    sound.SetPaused(true);  // so that nothing ends by itself
    sound.Play(1, clip, true);
    for (int i = 0; i < 100; ++i) sound.Play(0, clip, false);

    sound.SetVolume(1, 0.5f);
    // A volume of -1 only reads the setting. The music is on mixer channel 0 at half of 128, while
    // channel 1, which the effects use, stays at full.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
    sound.StopLoop(0);
    // Stopping the loop of source 0 must not touch the music of source 1. `Mix_Playing` counts a
    // paused channel as playing, so the check works during the pause.
    EXPECT_TRUE(Mix_Playing(0));
    sound.StopLoop(1);
    EXPECT_FALSE(Mix_Playing(0));
}

}  // namespace
