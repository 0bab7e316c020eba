#pragma once

#include <random>
#include <set>

#include "tools/career/Recipe.h"
#include "tools/playtest/Playthrough.h"

namespace Tools {

/// Plays a started game by pointer, at a person's pace, with the habits of one of two kinds of player. Both take every
/// reward. A sensible one watches some adverts, forges what is left over and keeps the car at its best; a newcomer puts
/// each new part on the first cell where it joins the car, never swaps one for a better one, never forges and declines
/// every advert. It reads the game's state, and never sets it.
class Career {
public:
    enum class Player { Sensible, Newcomer };

    struct Fight {
        bool Won = false;
        float Seconds = 0;
        std::string Opponent;
        int OpponentParts = 0, CarParts = 0, PartsOwned = 0;
        /// Whether the game put an interstitial between this fight and the lobby.
        bool Interstitial = false;
    };

    /// Called with "lobby" before each fight, and with "fight" a few seconds into it.
    std::function<void(std::string_view)> Snapshot = [](std::string_view) {};
    int RewardedAdverts = 0, Interstitials = 0, PartsForged = 0;
    /// The least that a visit to the lobby lasts, in seconds of game time: a person also looks around and reads.
    double LobbySeconds = 0;

    /// The seed is that of the player's whims. A player who takes no advert declines every offer of one: the part for
    /// an advert, the speed-up, the box opened at once and the roulette. A newcomer takes none.
    Career(Playthrough& play, std::uint64_t seed, bool takesAdverts = true, Player player = Player::Sensible)
        : m_play(play), m_whim(seed), m_player(player), m_takesAdverts(takesAdverts && player == Player::Sensible) {}

    /// Goes through the terms and the tutorial, where the game asks for them.
    void Begin();
    /// From the lobby, through all that there is to do in it, to a fight and back.
    Fight PlayFight();

    std::vector<std::string> ScreensMet() const { return Screens(true); }
    std::vector<std::string> ScreensMissed() const { return Screens(false); }

private:
    void FollowTutorial();
    void OpenBoxes();
    void ClaimTrophies();
    void ClaimAchievements();
    void TakeOfferedPart();
    void VisitSettings();
    /// Makes one part; false when there is nothing to make it from.
    bool Forge();
    void Rebuild();
    /// The newcomer's way: each spare part that can join the car goes on the first cell where it does, as it lies.
    void AddNewParts();
    /// Opens the builder, and reads what the new part does.
    void OpenBuilder();
    Fight WatchFight();
    void LeaveEndScreen();
    void StopRoulette();

    void Carry(Engine::Object& from, Engine::Vec2 to);
    Engine::Object& ListEntry(std::string_view screen, const std::string& part);
    Engine::Vec2 CellAt(Engine::Vec2Int cell) const;
    void WatchAdvert();
    void CollectRewards();

    /// Lets a second or so pass, and notes the screens that show.
    void Think();
    void Look();
    void Press(std::string_view path);
    bool CanPress(std::string_view path) const;
    double Now() const;  // seconds of game time
    bool OnceIn(int times) { return m_whim() % times == 0; }
    std::vector<std::string> Screens(bool met) const;

    Playthrough& m_play;
    std::mt19937_64 m_whim;
    const Player m_player;
    const bool m_takesAdverts;
    std::set<std::string> m_met;
    struct Listener : Engine::Tracked {
    } m_listener;  // to the adverts that the game starts
    bool m_interstitialShown = false;
};

}  // namespace Tools
