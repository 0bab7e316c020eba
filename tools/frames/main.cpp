// Draws every frame of a lobby and of a fight between two full cars, as the window does, and prints how long the
// frames take: the usual one, and the worst, where a first opening or a first shot would show as a hitch. The start of
// a fight stands apart, as the game draws it under the fading loading overlay.

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/Assets/AssetLibrary.h"
#include "framework/Utils/JsonRecord.h"
#include "standins/TempFolder.h"
#include "tools/arena/ProvingGround.h"
#include "tools/playtest/Playthrough.h"

using namespace Korvex;

namespace {

constexpr const char* Usage = R"(usage: frames [--size WxH]
  --size WxH  of the window (1280x720)
)";

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Milliseconds of drawn frames, with the moment of each in seconds.
class Series {
public:
    void Add(double milliseconds, double at) { m_frames.emplace_back(milliseconds, at); }

    /// The first frame apart, and the worst of the others with its moment.
    void Print(std::string_view name) {
        const double first = m_frames.front().first;
        std::vector<std::pair<double, double>> sorted(m_frames.begin() + 1, m_frames.end());
        std::ranges::sort(sorted);
        const auto quantile = [&](double share) { return sorted[size_t(double(sorted.size() - 1) * share)].first; };
        fmt::print(R"({{"series": {}, "frames": {}, "first_ms": {:.2f}, "median_ms": {:.2f}, "p99_ms": {:.2f}, )"
                   R"("max_ms": {:.2f}, "max_at": {:.2f}}})"
                   "\n",
                   ToJson(std::string(name)), m_frames.size(), first, quantile(0.5), quantile(0.99),
                   sorted.back().first, sorted.back().second);
        std::fflush(stdout);
        m_frames.clear();
    }

private:
    std::vector<std::pair<double, double>> m_frames;
};

void DrawLobby(const StandIns::HeadlessDevice::Options& device) {
    const StandIns::TempFolder folder;
    Tools::Playthrough play;
    play.Options.Device = device;
    play.Options.Device.DataFolder = folder.Path();
    play.Start();
    play.Game->DrawsEveryFrame = true;
    play.ReachLobby();

    Series series;
    const auto draw = [&](double seconds, std::string_view name) {
        for (int i = 0; i < int(seconds * Tools::Driver::FramesPerSecond); ++i) {
            series.Add(play.Game->DrawnFrame(), double(i) / Tools::Driver::FramesPerSecond);
        }
        series.Print(name);
    };
    draw(3, "lobby");
    for (const char* time : {"first", "second"}) {
        play.Tap("Settings");
        draw(1, fmt::format("settings_opening_{}", time));
        play.Tap("SettingsPanel/Window/Close");
        play.Wait(1);
    }
    play.Tap("Achievements");
    draw(1, "achievements_opening_first");
}

void DrawFight(StandIns::HeadlessDevice::Options device) {
    const StandIns::TempFolder folder;
    device.DataFolder = folder.Path();
    StandIns::HeadlessDevice headless(device);
    Runtime game(headless);
    ProvingGround ground(headless, game);
    for (int i = 0; i < 8 * Tools::Driver::FramesPerSecond; ++i) game.Draw();

    const CarBlueprintsConfig* pool = ground.ShippedSets()[1];
    const auto largest = std::ranges::max(pool->Data, {}, [](const auto& car) { return car->PartsShort.size(); });
    // The first half second is drawn under the fading overlay, while the cars land.
    constexpr float Landing = 0.5f;
    Series landing, fight;
    ground.AfterFrame = [&](float seconds) {
        (seconds < Landing ? landing : fight).Add(Milliseconds([&] { game.Draw(); }), seconds);
    };
    const ProvingGround::Match match = ground.Fight(*largest, *largest);
    fmt::print(R"({{"fight": {}, "parts": {}, "seconds": {:.1f}, "frame_ms": {:.3f}, "frame_p99_ms": {:.3f}}})"
               "\n",
               ToJson(largest->UID), largest->PartsShort.size(), match.Seconds, match.FrameMs, match.FrameP99Ms);
    landing.Print("fight_landing");
    fight.Print("fight");
}

}  // namespace

int main(int count, char** words) {
    StandIns::HeadlessDevice::Options device{.Width = 1280, .Height = 720, .LoadsPicturesAhead = true};
    if (count == 3 && std::string_view(words[1]) == "--size" &&
        std::sscanf(words[2], "%dx%d", &device.Width, &device.Height) == 2) {
    } else if (count != 1) {
        fmt::print(stderr, "{}", Usage);
        return 2;
    }
    try {
        DrawLobby(device);
        DrawFight(device);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "frames: {}\n", failure.what());
        return 1;
    }
}
