#pragma once

#include "framework/General/AManager.h"
#include "framework/General/LootBoxController.h"
#include "game/Data/Constants.h"
#include "game/Data/FCombatReward.h"
#include "game/General/User.h"
#include "platform/Mediation.h"
#include "publisher/AdsHelper/AdInfo.h"

namespace NoxPlugin {
class Audio;
class Locale;
}  // namespace NoxPlugin

namespace Korvex {

class Achievements;
class CarBlueprintsProvider;
class CNotifications;

/// The game root: made with the first scene and kept for the whole run. It starts the game, changes scenes and grants
/// rewards. A lobby or a fight may be started on its own, so the static operations also work without it.
class CGame : public AManager<CGame> {
public:
    /// With the new scene's name, while the old one is still active.
    Event<const std::string&> eventOnSceneLoadRequest;
    Event<> EventOnNewItemsChange;
    bool bHapticEnabled = true;

    // Found among its children at creation.
    Ref<NoxPlugin::Audio> Audio;
    Ref<NoxPlugin::Locale> Locale;
    Ref<User> MyUser;
    Ref<LootBoxController> LBCtr;
    Ref<CNotifications> Notifications;
    Ref<CarBlueprintsProvider> CarProvider;

    /// None until loading is complete.
    Korvex::Achievements* Achievements() const { return m_achievements; }

    static void LoadScene(const std::string& sceneName);
    /// Saves the history of winning cars, and loads the lobby.
    void OnCombatEndOKClick();

    // Rewards. Each saves the profile.

    /// A loot box is opened at once; anything else goes to the inventory. The lobby shows the parts gained.
    void AddReward(Maybe<Item> reward);
    /// A loot box starts opening in a free slot, whose number (or -1) is written to the item's `MaxAmount`; anything
    /// else goes to the inventory. None is an error line.
    void AddCombatReward(Item* reward);
    void AddCombatReward(std::optional<Item>& reward) { AddCombatReward(reward ? &*reward : nullptr); }
    /// The last rating that was granted in this run.
    static std::optional<Item> GetDataForRatingVFX();

    // What a decided fight owes is kept in a record of its own until it is granted, so that a game that is killed on
    // the end screen or on its way back still pays it, once, at its next start.

    void KeepCombatReward(const FCombatReward& reward);
    /// In the frame that grants it.
    void ForgetCombatReward();

    // Marks on the kinds of part that the player has gained for the first time. They are not saved.

    static bool IsNewItem(Maybe<Item> item);
    static void ToggleNewItem(bool bAdd, Maybe<Item> newItem);
    /// Kinds, not copies.
    static int NewItemsAmount();
    static void ClearNewItems();

    /// One of `Constants::UserStats`; 0 without the root.
    static int GetStat(const std::string& uid);
    static bool EnoughBattlesForInters();
    static bool EnoughBattlesForBanners();
    static void HapticPositiveLight();

    void InitCarProvider();
    void SubsToInvEvents(bool bSubs);

private:
    bool DontDOnLoad() const override { return true; }
    void Init() override;
    void OnStart() override;
    void OnDestroy() override;

    void InitRefs();
    Routine StartRoutine();
    void I_EventOnLoadingRoutineComplete();
    void LBCtr_EventOnInitDone(const FLootBoxStore& slots);
    void OnActiveSceneChanged(const std::string& sceneName);

    void OnAdStarted(const Velmora::AdInfo& advert);
    void OnAdFinished(const Velmora::AdInfo& advert);
    void OnAdError(const Platform::AdDetails* details, const Platform::AdError* error, Velmora::EAdType type,
                   const std::string& placement);
    void MuteForAdvert(Velmora::EAdType type, bool muted);

    void LBCtr_EventOnLootBoxOpenReward(const FLootBox& box, int amount,
                                        const std::optional<std::vector<Item>>& rewards);
    void Inv_EventOnItemChanged(const Item& current, int delta, bool isNew);
    void FinishReward(Maybe<Item> reward);
    /// Before the first lobby shows, which then shows them as it shows any fight's.
    void PayKeptCombatReward();

    ItemStore NewItems;
    std::optional<Item> LastRatingReward;
    Ref<Korvex::Achievements> m_achievements;
};

}  // namespace Korvex
