// Draws every frame of every screen, as the window does, and prints how long the frames take: the first one of a
// screen, where a first opening would show as a hitch, the usual one, and the worst. A screen's frames are counted from
// the first one that shows it. The fight of two full cars stands apart; its start is drawn under the fading loading
// overlay.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "app/Allocator.h"
#include "engine/Assets/AssetLibrary.h"
#include "engine/Render/Renderer.h"
#include "framework/Utils/JsonRecord.h"
#include "game/Combat/Car.h"
#include "game/Combat/CombatGameMode.h"
#include "game/Combat/SpareParts/SparePartBase.h"
#include "game/Configs/Configs.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "platform/Desktop/FolderContent.h"
#include "scenes/Catalogue.h"
#include "standins/TempFolder.h"
#include "tools/arena/ProvingGround.h"
#include "tools/playtest/Playthrough.h"

using namespace Korvex;

namespace {

constexpr const char* Usage = R"(usage: frames [--size WxH]
  --size WxH  of the window (1280x720)
)";

constexpr double Shown = 1.5;  // seconds of frames a screen: its opening, and then at rest

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Milliseconds of drawn frames, with the moment of each in seconds.
class Series {
public:
    void Add(double milliseconds, double at) {
        if (!m_wholeFrom && Renderer::Get().LastFrameWhole() && Renderer::Get().ShownWhole()) {
            m_wholeFrom = m_frames.size();
        }
        m_frames.emplace_back(milliseconds, at);
    }
    bool Empty() const { return m_frames.empty(); }

    /// The first frame apart, and the worst of the others with its moment; and the first frame that had all its
    /// pictures at hand (counted from 0), where one before did not, with its milliseconds.
    void Print(std::string_view name) {
        if (m_frames.size() < 2) throw std::runtime_error(fmt::format("{} was not seen", name));
        const double first = m_frames.front().first;
        std::vector<std::pair<double, double>> sorted(m_frames.begin() + 1, m_frames.end());
        std::ranges::sort(sorted);
        const auto quantile = [&](double share) { return sorted[size_t(double(sorted.size() - 1) * share)].first; };
        const std::size_t wholeFrom = m_wholeFrom.value_or(m_frames.size());
        std::string whole;
        if (wholeFrom > 0) whole = fmt::format(R"(, "whole_from": {})", wholeFrom);
        if (wholeFrom > 0 && wholeFrom < m_frames.size()) {
            whole += fmt::format(R"(, "whole_ms": {:.2f})", m_frames[wholeFrom].first);
        }
        fmt::print(R"({{"series": {}, "frames": {}, "first_ms": {:.2f}, "median_ms": {:.2f}, "p99_ms": {:.2f}, )"
                   R"("max_ms": {:.2f}, "max_at": {:.2f}{}}})"
                   "\n",
                   ToJson(std::string(name)), m_frames.size(), first, quantile(0.5), quantile(0.99),
                   sorted.back().first, sorted.back().second, whole);
        std::fflush(stdout);
        m_frames.clear();
        m_wholeFrom.reset();
    }

private:
    std::vector<std::pair<double, double>> m_frames;
    std::optional<std::size_t> m_wholeFrom;
};

/// Plays the game by pointer from screen to screen, drawing every frame, and times each screen.
class Tour : public Tools::Playthrough {
public:
    explicit Tour(const StandIns::HeadlessDevice::Options& device) {
        Options.Device = device;
        Options.Device.DataFolder = m_folder.Path();
    }

    void Begin() {
        Start();
        Game->DrawsEveryFrame = true;
        Game->AfterFrame = [this] { Note(); };
    }

    /// Times the frames from the first that shows `landmark`, after `open` has run, for that many seconds.
    void Time(std::string_view name, std::string_view landmark, const std::function<void()>& open = {}) {
        Time(Shown, name, landmark, open);
    }
    void Time(double seconds, std::string_view name, std::string_view landmark,
              const std::function<void()>& open = {}) {
        m_landmark = landmark;
        if (open) open();
        WaitUntil(
            landmark, [&] { return m_series.Empty() ? false : m_seen >= seconds; }, UsualLimit + seconds);
        m_landmark.clear();
        m_series.Print(name);
    }

    /// A player with a large car, two of every part, and boxes in three slots.
    void BecomeVeteran() {
        GiveVeteransParts();
        User& user = *CGame::I().MyUser;
        user.Data->Inv->Add(Item{"Resource", "RATING", 700});
        // The forge is open, and the next fight ends on the roulette.
        user.SetStats(Korvex::Constants::UserStats::TotalCombats,
                      Configs::I().CombatRewards.CombatsTillRolette * 5 - 1);
        for (const char* box : {"FIRST_COMBAT_REWARD", "EPIC", "LEGENDARY"}) {
            Item item{"LootBox", box, 1};
            CGame::I().AddCombatReward(&item);
        }
        user.Save();
        CGame::LoadScene("Lobby");
        Wait(0.1);
        ReachLobby();
    }

    static void DestroyOpponentsPilot() {
        CombatGameMode::I()
            .CState->GetCar(CombatState::Opponent)
            ->PILOT_TRANSFORM()
            ->Require<SparePartBase>()
            .DestroySparePart();
    }

private:
    void Note() {
        if (m_landmark.empty()) return;
        if (m_series.Empty()) {
            const Object* shown = Find(m_landmark);
            if (!shown) return;
            m_seen = 0;
        } else {
            m_seen += 1.0 / Tools::Driver::FramesPerSecond;
        }
        m_series.Add(Game->LastFrameMs, m_seen);
    }

    StandIns::TempFolder m_folder;
    std::string m_landmark;
    Series m_series;
    double m_seen = 0;  // seconds since the screen was first drawn
};

/// The first start: the title and the terms, or where the law asks for it, the consent form; the loading overlay.
void DrawFirstStart(const StandIns::HeadlessDevice::Options& device) {
    {
        Tour terms(device);
        terms.Begin();
        terms.Time(0.5, "title", "Progress");
        terms.Time("terms", "TermsPanel");
    }

    Tour consent(device);
    consent.Options.Services = {{"consent", "required"}};
    consent.Begin();
    consent.Time("consent", "StandInConsent");
    consent.Time(0.5, "loading_overlay", "LoadingOverlay", [&] { consent.TapWhenReady("StandInConsent/Accept"); });
}

void DrawLobby(const StandIns::HeadlessDevice::Options& device) {
    Tour tour(device);
    tour.Begin();
    tour.ReachLobby();
    tour.BecomeVeteran();
    tour.Game->Device().SkipWallClock(30);  // the first box is ready

    tour.Time(3, "lobby", "Play");
    for (const char* time : {"first", "again"}) {
        tour.Time(fmt::format("settings_{}", time), "SettingsPanel", [&] { tour.TapWhenReady("Settings"); });
        tour.TapWhenReady("SettingsPanel/Window/Close");
        tour.WaitUntilGone("SettingsPanel");
    }
    tour.Time("box_info", "BoxInfo", [&] { tour.TapWhenReady("Slot2"); });
    tour.TapWhenReady("BoxInfo/Window/Close");
    tour.WaitUntilGone("BoxInfo");
    tour.Time(3, "box_reward", "Reveal", [&] { tour.TapWhenReady("Slot0"); });
    tour.TapWhenReady("Reveal/OK");
    tour.WaitUntilGone("Reveal");
    tour.Time("achievements", "AchievementList", [&] { tour.TapWhenReady("Achievements"); });
    tour.TapWhenReady("AchievementList/Window/Close");
    tour.WaitUntilGone("AchievementList");
    tour.Time("trophy_road", "TrophyRoadScreen", [&] { tour.TapWhenReady("TrophyRoad"); });
    tour.TapWhenReady("Back");
    tour.Time("forge", "ForgeScreen", [&] { tour.TapWhenReady("Forge"); });
    tour.TapWhenReady("Back");
    tour.Time("builder", "Clear", [&] { tour.TapWhenReady("CarTapArea"); });
    tour.Time("part_description", "Bubble", [&] { tour.Tap(*tour.Get("List/Content").Children().at(2)); });
    tour.TapWhenReady("Back");
    tour.Time("part_offer_advert", "StandInAdvert", [&] { tour.TapWhenReady("Offer/Watch"); });
    tour.WaitFor("RewardEarned");
    tour.Time("part_offer_reward", "Reveal", [&] { tour.Tap("StandInAdvert/Close"); });
    tour.TapWhenReady("Reveal/OK");
    tour.WaitUntilGone("Reveal");

    tour.Time(0.5, "loading_overlay_to_fight", "LoadingOverlay", [&] { tour.TapWhenReady("Play"); });
    tour.WaitUntil("the fight", [] { return CombatGameMode::Exist() && CombatGameMode::I().bRunning(); });
    tour.Time("fight_hud", "Hud");
    tour.Time("rate_us", "RateUs", [] { Tour::DestroyOpponentsPilot(); });
    tour.Time("roulette", "Roulette/Stop", [&] { tour.TapWhenReady("RateUs/Window/No"); });
    tour.TapWhenReady("Roulette/Stop");
    tour.WaitFor("RewardEarned");
    tour.Time("open_now", "OpenNow/Window/Later", [&] { tour.Tap("StandInAdvert/Close"); });
    tour.Time("end_screen", "Victory", [&] { tour.TapWhenReady("OpenNow/Window/Later"); });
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
    // In the game, the loading overlay covers the fight until its pictures are in, and then fades during the first
    // half second, while the cars land. Here nothing covers the frames that wait for the pictures: they count apart.
    constexpr float Landing = 0.5f;
    Series landing, fight;
    std::vector<double> loading;
    ground.AfterFrame = [&](float seconds) {
        const double milliseconds = Milliseconds([&] { game.Draw(); });
        if (landing.Empty() && !Renderer::Get().LastFrameWhole()) {
            loading.push_back(milliseconds);
        } else {
            (seconds < Landing ? landing : fight).Add(milliseconds, seconds);
        }
    };
    const ProvingGround::Match match = ground.Fight(*largest, *largest);
    fmt::print(R"({{"fight": {}, "parts": {}, "seconds": {:.1f}, "frame_ms": {:.3f}, "frame_p99_ms": {:.3f}}})"
               "\n",
               ToJson(largest->UID), largest->PartsShort.size(), match.Seconds, match.FrameMs, match.FrameP99Ms);
    fmt::print(R"({{"series": "fight_loading", "frames": {}, "ms": {:.2f}}})"
               "\n",
               loading.size(), std::accumulate(loading.begin(), loading.end(), 0.0));
    landing.Print("fight_landing");
    fight.Print("fight");
}

}  // namespace

int main(int count, char** words) {
    App::TuneAllocator();
    StandIns::HeadlessDevice::Options device{.Width = 1280, .Height = 720, .LoadsPicturesAhead = true};
    if (count == 3 && std::string_view(words[1]) == "--size" &&
        std::sscanf(words[2], "%dx%d", &device.Width, &device.Height) == 2) {
    } else if (count != 1) {
        fmt::print(stderr, "{}", Usage);
        return 2;
    }
    try {
        if (!Korvex::ContentHolds(Platform::FolderContent())) return EXIT_FAILURE;  // before the data folder
        DrawFirstStart(device);
        DrawLobby(device);
        DrawFight(device);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "frames: {}\n", failure.what());
        return 1;
    }
}
