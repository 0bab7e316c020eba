/*
 * Runs the game's start as a chain of events, then serves scene changes, adverts and rewards. With
 * the configs loaded, the loading mode reports completion, which starts the loot box controller;
 * the controller's own completion starts the cars and achievements and opens the lobby. Granted
 * rewards end in FinishReward, which saves the profile, while the contents of an opened box come
 * back through the controller's event. Inventory changes feed the marks on new parts. The static
 * queries look for the root first and answer zero, false or none without it.
 */
#include "game/General/CGame.h"

#include "framework/General/Audio/Audio.h"
#include "framework/General/Locale.h"
#include "framework/General/Persistence.h"
#include "framework/UI/UILoaderBetween.h"
#include "framework/Utils/ExtensionMethods.h"
#include "game/Configs/Configs.h"
#include "game/General/Achievements.h"
#include "game/General/CNotifications.h"
#include "game/General/CarBlueprintsProvider.h"
#include "game/General/KorvexStatics.h"
#include "game/General/LoadingGameMode.h"
#include "game/Lobby/LobbyGameMode.h"
#include "game/Lobby/UI/UILobby.h"
#include "platform/Services.h"
#include "platform/System.h"
#include "publisher/AdsHelper/AdsManager.h"

namespace Korvex {

namespace {

void ShowInLobby(const std::vector<Item>& rewards) {
    if (LobbyGameMode::Exist()) LobbyGameMode::I().UI->ShowLootboxReward(rewards);
}

// Takes the threshold as a pointer to a member, so that both advert checks share one rule. With a
// threshold of 3, two fights give false and the third gives true. A missing root or missing
// configs also give false, which holds the adverts back.
bool HasFought(int GameData::*threshold) {
    return CGame::Exist() && Configs::Exist() &&
           CGame::GetStat(Constants::UserStats::TotalCombats) >= Configs::I().*threshold;
}

}  // namespace

// Starting up

void CGame::Init() {
    InitRefs();
    GetDevice().GetSystem().KeepScreenAwake(true);
}

// A child that isn't found is only logged and its reference stays empty, so later steps test
// Audio, LBCtr and CarProvider before using them.
void CGame::InitRefs() {
    const auto find = [this]<class T>(Ref<T>& component, std::string_view name) {
        component = Owner().GetInChildren<T>();
        if (!component) LogError("Unable to find {}!", name);
    };
    find(MyUser, "User");
    find(LBCtr, "LootBoxController");
    find(CarProvider, "CarBLueprintProvider");
    find(Locale, "Locale");
    find(Audio, "Audio Comp");
    find(Notifications, "Notifications Comp");
}

void CGame::OnStart() {
    Start(StartRoutine());
}

Routine CGame::StartRoutine() {
    if (!Configs::Exist()) co_await Configs::Load();
    if (LoadingGameMode::Exist()) {
        // Subscribed before the loading is asked for, so that a completion reported at once is not
        // missed. Without a loading mode the chain ends here: boxes, advert events and the kept
        // reward are not started.
        LoadingGameMode::I().EventOnComplete.Subscribe(this, &CGame::I_EventOnLoadingRoutineComplete);
        LoadingGameMode::I().LoadPlease();
    }
    Scenes::ActiveChanged().Subscribe(this, &CGame::OnActiveSceneChanged);
}

void CGame::I_EventOnLoadingRoutineComplete() {
    if (!LoadingGameMode::Exist()) return;
    // The completion is handled once; a second pass would start the boxes and subscribe to the
    // adverts again.
    LoadingGameMode::I().EventOnComplete.Unsubscribe(this);

    m_achievements = Owner().Get<Korvex::Achievements>();
    if (!m_achievements) LogError("Unable to find Achievements component!");
    if (Audio) Audio->Init();
    if (LBCtr) {
        // The handler has to be in place before BeginPlay, which may finish its work straight
        // away.
        LBCtr->EventOnInitDone.Subscribe(this, &CGame::LBCtr_EventOnInitDone);
        LBCtr->BeginPlay();
    }
    SubsToInvEvents(true);
    Velmora::AdsManager::e_onAdStarted.Subscribe(this, &CGame::OnAdStarted);
    Velmora::AdsManager::e_onAdShown.Subscribe(this, &CGame::OnAdFinished);
    Velmora::AdsManager::e_onAdDisplayError.Subscribe(this, &CGame::OnAdError);
    // Comes after the box controller has been started and the inventory events are connected,
    // because paying can put a box into a slot and an item into the inventory.
    PayKeptCombatReward();
}

void CGame::LBCtr_EventOnInitDone(const FLootBoxStore&) {
    LBCtr->ToggleTickRoutine(true);
    LBCtr->EventOnInitDone.Unsubscribe(this);
    LBCtr->EventOnLootBoxOpenReward.Subscribe(this, &CGame::LBCtr_EventOnLootBoxOpenReward);
    // The stored car history is read before the lobby is entered, so a fight started from there
    // already has it.
    InitCarProvider();
    if (m_achievements) m_achievements->BeginPlay();

    const auto enterLobby = [] { LoadScene(Constants::Scenes::LOBBY); };
    if (auto* overlay = Scenes::Find<UILoaderBetween>()) {
        // The overlay receives the scene load as a callback, tied to this object; without an
        // overlay the lobby is loaded directly.
        overlay->Show({this, enterLobby});
    } else {
        enterLobby();
    }
}

void CGame::InitCarProvider() {
    if (CarProvider) CarProvider->BeginPlay();
}

void CGame::SubsToInvEvents(bool bSubs) {
    if (MyUser && MyUser->Data)
        MyUser->Data->Inv->EventOnItemChanged.Toggle(bSubs, this, &CGame::Inv_EventOnItemChanged);
}

void CGame::OnDestroy() {
    if (m_achievements) m_achievements->EndPlay();
}

// Scenes

void CGame::LoadScene(const std::string& sceneName) {
    if (Exist()) I().eventOnSceneLoadRequest(sceneName);
    Scenes::Load(sceneName);
}

void CGame::OnCombatEndOKClick() {
    // CountCar only changes the history in memory, so a winning car from this fight reaches the
    // storage here.
    CarProvider->Save();
    LoadScene(Constants::Scenes::LOBBY);
}

// Box timers tick in the lobby and stand still in combat. Any other scene leaves them as they
// were.
void CGame::OnActiveSceneChanged(const std::string& sceneName) {
    if (!LBCtr) return;
    if (sceneName == Constants::Scenes::LOBBY) LBCtr->ToggleTickRoutine(true);
    if (sceneName == Constants::Scenes::COMBAT) LBCtr->ToggleTickRoutine(false);
}

// Silence during adverts

void CGame::OnAdStarted(const Velmora::AdInfo& advert) {
    MuteForAdvert(advert.AdType, true);
}

void CGame::OnAdFinished(const Velmora::AdInfo& advert) {
    MuteForAdvert(advert.AdType, false);
}

// Lifts the mute that OnAdStarted set, so an advert that fails to display doesn't leave the game
// silent.
void CGame::OnAdError(const Platform::AdDetails*, const Platform::AdError*, Velmora::EAdType type, const std::string&) {
    MuteForAdvert(type, false);
}

// Starting, finishing and failing all pass through here, so a banner is left out of both muting
// and unmuting.
void CGame::MuteForAdvert(Velmora::EAdType type, bool muted) {
    if (Audio && type != Velmora::EAdType::BANNER) Audio->TemporaryDisableSounds(muted);
}

// Rewards

void CGame::AddReward(Maybe<Item> reward) {
    if (ExtensionMethods::IsLootBox(reward)) {
        // The contents are not added here: LBCtr_EventOnLootBoxOpenReward puts them into the
        // inventory. A UID without a box opens nothing, but the profile is still saved.
        if (const FLootBox* box = LBCtr->Data->GetBox(reward->UID)) LBCtr->OpenBox(*box, 1);
    } else if (reward && !reward->Type.empty()) {
        if (KorvexStatics::IsSparePart(reward)) ShowInLobby({*reward});
        MyUser->Data->Inv->Add(reward);
    }
    FinishReward(reward);
}

void CGame::AddCombatReward(Item* reward) {
    if (!reward || reward->Type.empty()) {
        LogError("Something wrong with combat reward! {}", reward ? reward->ToString() : "");
    } else if (ExtensionMethods::IsLootBox(reward)) {
        // MaxAmount carries the slot number back to the caller, and the same number tells
        // StartOpen which box to open.
        reward->MaxAmount = LBCtr->AddBox(reward->UID);
        LBCtr->StartOpen(reward->MaxAmount);
    } else {
        MyUser->Data->Inv->Add(reward);
    }
    FinishReward(reward);
}

void CGame::FinishReward(Maybe<Item> reward) {
    // Reached for a missing or empty reward too, so each grant ends in a save. Only a rating
    // replaces LastRatingReward; a box granted after it leaves the value for the lobby's effect.
    MyUser->SaveData();
    if (KorvexStatics::IsRating(reward)) LastRatingReward = *reward;
}

void CGame::LBCtr_EventOnLootBoxOpenReward(const FLootBox&, int, const std::optional<std::vector<Item>>& rewards) {
    // None becomes an empty list, which takes the same path. Outside the lobby the items are still
    // granted and saved, only not shown.
    const std::vector<Item> items = rewards.value_or(std::vector<Item>());
    MyUser->Data->Inv->Add(items);
    MyUser->SaveData();
    ShowInLobby(items);
}

void CGame::KeepCombatReward(const FCombatReward& reward) {
    Persistence::SaveEncrypted(Constants::SaveKeys::PendingCombatReward, reward);
}

void CGame::ForgetCombatReward() {
    Persistence::DeleteEncrypted(Constants::SaveKeys::PendingCombatReward);
}

// Without the profile or the box slots nothing can be paid, and the record waits for a start that has them. A damaged
// record is reported and kept aside as it is read, and dropped: it costs only itself.
void CGame::PayKeptCombatReward() {
    if (!MyUser || !MyUser->Data || !LBCtr) return;
    std::optional<FCombatReward> owed =
        Persistence::GetEncrypted<FCombatReward>(Constants::SaveKeys::PendingCombatReward);
    if (owed) {
        // The check keeps a fight that earned no box from being logged as an error, since
        // AddCombatReward reports none as one. The record is dropped only after both grants have
        // saved the profile.
        if (owed->LootBox) AddCombatReward(owed->LootBox);
        AddCombatReward(&owed->Rating);
    }
    ForgetCombatReward();
}

std::optional<Item> CGame::GetDataForRatingVFX() {
    return Exist() ? I().LastRatingReward : std::nullopt;
}

// Marks on new parts

void CGame::Inv_EventOnItemChanged(const Item& current, int, bool isNew) {
    if (isNew) ToggleNewItem(true, current);
}

bool CGame::IsNewItem(Maybe<Item> item) {
    return item && Exist() && I().NewItems.Has(item->Type, item->UID, 1);
}

void CGame::ToggleNewItem(bool bAdd, Maybe<Item> newItem) {
    // Ratings and other items that are no parts never get a mark and raise no event.
    if (!Exist() || !KorvexStatics::IsSparePart(newItem)) return;
    ItemStore& marks = I().NewItems;
    if (bAdd) {
        marks.Add(newItem);
    } else if (const std::shared_ptr<Item> mark = marks.Get(newItem)) {
        // Passes a copy, so that the store doesn't read the amount to remove from the very item it
        // is changing.
        marks.Remove(Item(*mark), true);
    }
    // Raised for a part even when there was no mark to take away, so listeners should read the
    // marks again and not count events.
    I().EventOnNewItemsChange();
}

int CGame::NewItemsAmount() {
    return Exist() ? int(I().NewItems.All().size()) : 0;
}

void CGame::ClearNewItems() {
    // Zero also stands for a missing root, so the lines below run only when there is one.
    if (NewItemsAmount() == 0) return;
    I().NewItems.Clear();
    I().EventOnNewItemsChange();
}

// Small favours

int CGame::GetStat(const std::string& uid) {
    // A missing root, user or statistics record all read as 0, the same as a player who has not
    // fought yet.
    const User* user = Exist() ? I().MyUser.Get() : nullptr;
    return user && user->UserStats ? user->UserStats->Get_INT(uid) : 0;
}

bool CGame::EnoughBattlesForInters() {
    return HasFought(&GameData::CombatsForInterShow);
}

bool CGame::EnoughBattlesForBanners() {
    return HasFought(&GameData::CombatsForBannerShow);
}

void CGame::HapticPositiveLight() {
    if (Exist() && I().bHapticEnabled) GetDevice().GetServices().GetHaptics().LightImpact();
}

}  // namespace Korvex
