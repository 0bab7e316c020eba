#pragma once

#include "tests/play/PlayTest.h"

/// For tests that try to break the game. They are short and always the same, unless the environment says otherwise:
///
///     KORVEX_STRESS_SEED=7 KORVEX_STRESS_SCALE=50 build-sanitize/play_tests --gtest_filter='MonkeyTest.*:Damaged*'
///
/// At a scale of 100, `FightKillTest` kills the game after every frame of each way through a fight's end.
class StressTest : public PlayTest {
protected:
    const int Seed = Setting("KORVEX_STRESS_SEED");
    const int Scale = Setting("KORVEX_STRESS_SCALE");  // how many times as long

    /// How the error lines of ordinary play begin.
    Lines ExpectedErrors{// The game root starts the boxes' timer, and then the first lobby starts it again.
                         "The loot boxes' tick routine is already running.",
                         // A fight's box was opened for an advert, or given up at the roulette.
                         "Something wrong with combat reward! ",
                         // A fight's box found every slot taken, and so has none to start opening in.
                         "There is no free slot!", "GetMyBox -> Bad Parameters!", "Unablet o fidn box in slot! -1"};

    StressTest() { Options.Device.Seed = Seed; }

    /// Starts in the lobby with an opponent's car, some of every part, the forge, full slots and rewards to claim.
    void StartRich();

    // A player's way out of any screen. They know only what a player sees, and end the test when that is not enough.
    void GetToTheLobby();
    void GetIntoAFight();

    /// The error lines since the last call, without the expected ones.
    Lines Surprises();

private:
    /// 1 when it is not set.
    static int Setting(const char* variable);

    /// Declines, closes or confirms whatever is in the way, if anything is.
    bool Dismiss();
    bool TapIfReachable(std::string_view path);
    void SeatThePilot();
};
