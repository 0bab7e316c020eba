#include "tests/play/Monkey.h"

#include <fmt/ranges.h>

#include <filesystem>

#include "platform/Clock.h"
#include "tests/play/Auditor.h"
#include "tests/play/StressTest.h"

namespace fs = std::filesystem;

namespace {

constexpr int Minute = 60 * Tools::Driver::FramesPerSecond;

class MonkeyTest : public StressTest {
protected:
    Monkey Player{std::uint64_t(Seed)};
    Auditor Books;

    MonkeyTest() {
        // The outside services that the monkey puts out of order.
        ExpectedErrors.insert(ExpectedErrors.end(),
                              {"[Velmora] I got SdkInitializationFailedEvent", "[Velmora] App analytics ",
                               "[Velmora] Can't set the consent status before app analytics has started!",
                               "The consent information could not be updated", "The form could not be loaded",
                               "OnPrivacyOptionsFormDissmissed"});
    }

    void TearDown() override {
        Stop();
        EXPECT_EQ(Surprises(), Lines{});
        if (HasFailure()) fmt::print("The monkey's last gestures:\n{}\n", Player.Diary());
        fmt::print("Seed {}: {} minutes of random play, {} kills; rewards {}\n", Seed, m_frames / Minute, m_kills,
                   Books.Seen);
    }

    /// True when a reward changed hands in it.
    bool Frame() {
        Player.Frame(*Game);
        ++m_frames;
        EXPECT_EQ(Surprises(), Lines{});
        return Books.Check();
    }

    /// In bouts of up to two minutes, after each of which the game has to be playable still.
    void Play(int minutes) {
        while (m_frames < minutes * Minute && !HasFailure()) {
            for (int left = Player.Roll(2 * Minute); (left > 0 || Player.Busy()) && !HasFailure(); --left) Frame();
            switch (Player.Roll(6)) {
                case 0: Reopen([] {}); break;
                case 1: Kill(); break;
                default: FindTheWayOut();
            }
        }
        if (!HasFailure()) FindTheWayOut();
    }

    void FindTheWayOut() {
        Game->AfterFrame = [this] { Books.Check(); };
        GetIntoAFight();
        Game->AfterFrame = {};
    }

    /// The game gets no chance to save: it starts again on its files as they are between two frames.
    void Kill() {
        const TempFolder copy;
        fs::copy(DataFolder.Path(), copy.Path());
        Reopen([&] {
            fs::remove_all(DataFolder.Path());
            fs::copy(copy.Path(), DataFolder.Path());
        });
        ++m_kills;
    }

private:
    void Reopen(const std::function<void()>& whileClosed) {
        Options.Device.Now = Game->Device().GetClock().Wall() + Player.ClockJump();
        Options.Services = {Player.Mishap()};
        ++Options.Device.Seed;
        Stop();
        whileClosed();
        Player.Forget();
        Books.GameRestarted();
        Start();
    }

    int m_frames = 0, m_kills = 0;
};

TEST_F(MonkeyTest, ANewPlayerBreaksNothing) {
    Start();
    Play(10 * Scale);
    EXPECT_GT(Books.Seen["fight"], 0);
}

TEST_F(MonkeyTest, ARichPlayerBreaksNothing) {
    StartRich();
    Restart();
    Play(10 * Scale);
    EXPECT_GE(Books.Seen.size(), 3u);
}

TEST_F(MonkeyTest, AKillNeitherDoublesNorHalvesAReward) {
    StartRich();
    Restart();
    for (int kill = 0; kill < 10 * Scale && !HasFailure(); ++kill) {
        // Every other kill waits for a reward, and comes in its frame or in one of the next few.
        const bool lurks = kill % 2 == 0;
        for (int left = lurks ? Minute : Player.Roll(Minute / 2); left > 0 && !HasFailure(); --left) {
            if (Frame() && lurks) left = std::min(left, 1 + Player.Roll(3));
        }
        Kill();
    }
    FindTheWayOut();
    EXPECT_FALSE(Books.Seen.empty());
}

}  // namespace
