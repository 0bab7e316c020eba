#pragma once

#include <map>

#include "engine/Core/Ref.h"
#include "framework/General/Item.h"
#include "game/Data/FCombatReward.h"

/// Keeps the books of a whole run, restarts included. After each frame it compares what is stored with what was stored
/// before: whatever the player has gained must have used up its source in that same frame, and the other way round.
/// So every state that a kill can leave behind has been checked.
class Auditor : public Engine::Tracked {
public:
    using Counts = std::map<std::string, int>;  // by name, such as "WHEEL_2" or "EPIC"; without zeros

    /// How often each kind of reward was seen.
    Counts Seen;

    /// Call it after every frame; a discrepancy is a failure of the test. True when a reward changed hands.
    bool Check();
    /// Call it when the game has been started again.
    void GameRestarted();

private:
    /// What the records say.
    struct Books {
        Counts Parts;
        int Rating = 0;
        std::vector<std::string> Slots;  // a box's UID, or empty
        double SupplyStart = 0;          // seconds
        bool SupplyReady = false;
        int RoadClaimed = -1;
        Counts AchievementsClaimed;
        int Fights = 0;
        std::optional<Korvex::FCombatReward> FightOwes;

        static Books Read();
    };

    void Listen();
    bool CheckRewards(const Books& before, const Books& now);
    void CheckPartsOnShow() const;
    void Expect(const NoxPlugin::Item& reward);

    std::optional<Books> m_books;
    int m_commits = -1;
    bool m_listening = false;

    // Of the frame that is being checked.
    Counts m_partsDue, m_boxesDue, m_boxesOpened;
    std::vector<NoxPlugin::Item> m_leftForge;

    Counts m_inForge;
    Counts m_offer;  // what was on offer when its advert began
};
