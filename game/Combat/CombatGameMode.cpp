/*
 * Control runs from OnStart through loading the configs and building both cars to OnInitComplete,
 * which subscribes to the cars' destruction and starts the delay. From then on two flags rule the
 * match: m_undecided is set once the cars are ready and cleared when a pilot is destroyed, and
 * m_running follows the pauses in between. Giving up takes the same road as losing, because
 * OnCombatLeave destroys the player's car and leaves the rest to C_EventOnCarDestroyed. Both
 * endings meet in OnCombatEndOKClick, which leads past a possible interstitial and the loader to
 * LeaveScene.
 */
#include "game/Combat/CombatGameMode.h"

#include "game/Combat/Camera/CameraShake.h"
#include "game/Combat/Camera/CombatCamera.h"
#include "game/Combat/Car.h"
#include "game/Combat/CarMoveInput.h"
#include "game/Combat/Environment/CombatEnvironment.h"
#include "game/Combat/UI/UICombat.h"
#include "game/Configs/Configs.h"
#include "game/General/CGame.h"
#include "game/General/CarBlueprintsProvider.h"
#include "game/General/KorvexRateUsController.h"
#include "game/General/KorvexStatics.h"
#include "platform/Preferences.h"
#include "publisher/AdsHelper/AdsManager.h"
#include "publisher/AnalyticsHelper/AnalyticsManager.h"

namespace Korvex {

namespace {

constexpr float EndScreenDelay = 2;  // seconds for which the wreck flies
constexpr float ShakeIntensity = 1, ShakeSeconds = 0.5f;

int TotalCombats() {
    return CGame::GetStat(Constants::UserStats::TotalCombats);
}

void CombatOver_UpdateStats(bool bWin) {
    if (!CGame::Exist()) return;
    User& user = *CGame::I().MyUser;
    user.UpdateStats(Constants::UserStats::TotalCombats, 1);
    if (bWin) user.UpdateStats(Constants::UserStats::TotalWins, 1);
    user.SaveStats();
}

void Analytics_CombatEnd(const char* result) {
    if (!CGame::Exist()) return;
    Velmora::AnalyticsManager::CustomEvent("level_end", {{"lvl", TotalCombats()}, {"result", result}});
}

}  // namespace

CombatCamera* CombatGameMode::GetCombatCamera() const {
    return CCam;
}

// Building the match

void CombatGameMode::Init() {
    Loader = Scenes::Find<UILoaderBetween>();
}

void CombatGameMode::OnStart() {
    Start(StartRoutine());
}

Routine CombatGameMode::StartRoutine() {
    if (!Configs::Exist()) co_await Configs::Load();
    BeginPlay();
}

void CombatGameMode::BeginPlay() {
    CState.emplace();
    Start(InternalInitTask());
}

FCar CombatGameMode::GetCarData(bool bPlayer) {
    const std::shared_ptr<FCar> car = KorvexStatics::GetCombatCar(bPlayer);
    return car ? *car : FCar();
}

Task CombatGameMode::InternalInitTask() {
    co_await Env->Init();
    for (int index = CombatState::Player; index <= CombatState::Opponent; ++index) {
        // One car at a time, since AddCar is given no index and InitCarTask looks the new car up
        // by index straight after.
        co_await InitCarTask(GetPlayerCarData(index), index);

        // Only a pilot's destruction ends a match, so without one it would never end.
        const Car* car = CState->GetCar(index);
        // Catches each early exit of InitCarTask: an invalid record, a template that did not load
        // and a car without a pilot.
        if (!car || !car->PILOT_TRANSFORM()) {
            CGame::LoadScene(Constants::Scenes::LOBBY);
            co_return;
        }
    }
    OnInitComplete();
}

Task CombatGameMode::InitCarTask(FCar carData, int index) {
    if (!carData.IsValid()) co_return LogError("CAR IS NOT VALID!");
    carData.RemoveAllDisconnectedParts();

    co_await LoadCarTemplateTask();
    const Ref<Car> car = CState->GetCar(index);
    if (!car) co_return LogError("Unable to load the car template!");
    co_await car->Construct(carData, index);
    if (!car->PILOT_TRANSFORM()) co_return LogError("Car {} has no pilot!", carData.UID);

    const bool bPlayer = index == CombatState::Player;
    car->SetColor(Configs::GetColor(bPlayer));
    Object& object = car->Owner();
    // Mirroring comes before placing, because InitialPositionAdjustment reads where the parts are
    // now: a centre 2 to the right of the car moves 2 to its left, and the correction turns from
    // -2 to 2.
    if (!bPlayer) object.SetLocalScale(object.LocalScale() * Vec2{-1, 1});
    object.SetPosition(Env->GetPlayerPos(index) + car->InitialPositionAdjustment());
}

Task CombatGameMode::LoadCarTemplateTask() {
    const Ref<Object> object = co_await Assets::Instantiate(Car::AssetPath, CarsContainer);
    if (Car* car = object ? object->Get<Car>() : nullptr) CState->AddCar(*car);
}

void CombatGameMode::OnInitComplete() {
    // Set first, because neither ToggleCombatPause nor the ApplyAutoMove below reaches the cars
    // without it.
    m_undecided = true;
    ToggleCarDestroyEventSubs(true);
    Env->ToggleDeadTriggerMovement(true);
    CState->BeginPlay();
    ApplyAutoMove();
    ApplyCarsUI();
    Loader->Hide();
    Start(CombatStartTask());
}

Task CombatGameMode::CombatStartTask() {
    EventOnCombatStart();
    ToggleCombatPause(true);
    co_await Seconds(StartDelaySec);

    // While the player is being asked about leaving, it is the answer that lifts the pause.
    if (!UI->CLeave->IsShown()) ToggleCombatPause(false);
    CCam->BeginPlay(CState->Cars);
    Analytics_CombatStart();
}

void CombatGameMode::Analytics_CombatStart() {
    // CombatStartTask and OnCombatLeave both end up here, and the exchange lets only the first of
    // them report the start.
    if (std::exchange(m_startReported, true) || !CGame::Exist()) return;
    Velmora::AnalyticsManager::CustomEvent("level_start", {{"lvl", TotalCombats()}});
}

// The running match

void CombatGameMode::OnUpdate() {
    if (CState && !CState->bAutoMoveFlag && CMove) PlayerCarMoveRoutine();
    if (!m_running) return;
    m_elapsedTime += Time::Delta();
    Env->OnMatchTime(m_elapsedTime);
}

void CombatGameMode::PlayerCarMoveRoutine() {
    const float drag = CMove->XDeltaPos();
    // Only the sign of the drag counts: 0.2 gives 1 - 0 = 1, -0.2 gives 0 - 1 = -1, and no drag
    // gives 0.
    const float direction = float((drag > 0) - (drag < 0));
    if (std::exchange(CurrentPlayerMotorSpeedCoef, direction) != direction) UpdatePlayerCarDirectionMF(direction);
}

// A decided match keeps both cars stopped: neither a drag nor the autopilot switch drives the player's again.
void CombatGameMode::UpdatePlayerCarDirectionMF(float mf) {
    if (!m_undecided) return;
    if (Car* car = CState->GetCar(CombatState::Player)) car->DirectionMF(mf);
}

void CombatGameMode::ToggleCombatPause(bool bPause) {
    if (!m_undecided) return;
    m_running = !bPause;
    for (Car* car : CState->Cars) car->ToggleSimulation(m_running);
    Env->ToggleDeadTriggerMovement(m_running);
}

void CombatGameMode::OnLeaveClick() {
    if (!m_undecided) return;
    UI->CLeave->Show();
    ToggleCombatPause(true);
}

void CombatGameMode::OnCombatLeave() {
    if (!m_undecided) return;
    Analytics_CombatStart();  // still owed when the player leaves during the start delay
    // The flag goes up before the car is destroyed, because CombatOverRoutine reads it on the way
    // that the pilot's destruction sets off.
    CState->bLeaveFlag = true;
    CState->GetCar(CombatState::Player)->DestroyCar();
}

// The player's switches

bool CombatGameMode::bShowCarsHealth() {
    return Prefs().GetInt(Constants::SaveKeys::ShowCarHealth, 0) != 0;
}

bool CombatGameMode::bAutoMove() {
    // A player who never touched the switch gets the autopilot, while the health bars start
    // hidden.
    return Prefs().GetInt(Constants::SaveKeys::AutoMoveFlag, 1) != 0;
}

void CombatGameMode::ToggleCarsUI() {
    Prefs().SetInt(Constants::SaveKeys::ShowCarHealth, !bShowCarsHealth());
    if (CState) ApplyCarsUI();
}

void CombatGameMode::ToggleCarAutoMove() {
    Prefs().SetInt(Constants::SaveKeys::AutoMoveFlag, !bAutoMove());
    // Before the match is set up the choice is only stored; OnInitComplete applies it later.
    if (CState) ApplyAutoMove();
}

void CombatGameMode::ApplyCarsUI() {
    for (Car* car : CState->Cars) car->ToggleUI(bShowCarsHealth());
}

void CombatGameMode::ApplyAutoMove() {
    CState->bAutoMoveFlag = bAutoMove();
    // On means a steady 1, and off means 0 until a drag gives another direction.
    UpdatePlayerCarDirectionMF(CState->bAutoMoveFlag ? 1 : 0);
}

// The end

void CombatGameMode::ToggleCarDestroyEventSubs(bool bOn) {
    if (!CState || CState->Cars.empty()) return LogError("Bad combat state!");
    for (Car* car : CState->Cars) car->EventOnCarDestroyed.Toggle(bOn, this, &CombatGameMode::C_EventOnCarDestroyed);
}

void CombatGameMode::C_EventOnCarDestroyed(Car& car) {
    // Unsubscribes from both cars at once, so a second pilot lost in the explosion or after it
    // can't decide the match again.
    ToggleCarDestroyEventSubs(false);
    car.Explode();
    CombatOverRoutine(car.ID == CombatState::Player ? CombatState::Opponent : CombatState::Player);
    CameraShake::Shake(ShakeIntensity, ShakeSeconds);
}

void CombatGameMode::CombatOverRoutine(int winnerID) {
    // From here ToggleCombatPause and the steering return early, so the walls are stopped directly
    // below.
    m_undecided = m_running = false;
    Env->ToggleDeadTriggerMovement(false);
    Env->ToggleSideSpikes(false);
    CState->StopCars();

    const bool bWin = winnerID == CombatState::Player;
    CombatOver_UpdateStats(bWin);
    // A player who left goes straight to the exit; CombatOverTask, with its reward and end screen,
    // is for matches fought out.
    if (CState->bLeaveFlag) {
        OnCombatEndOKClick();
        Analytics_CombatEnd("left");
    } else {
        Start(CombatOverTask(bWin));
    }
}

Task CombatGameMode::CombatOverTask(bool bWin) {
    Analytics_CombatEnd(bWin ? "win" : "lose");
    CED = KorvexStatics::GetCombatEndData(bWin, false);
    // Decided before KeepReward, which leaves the box out while this is set.
    m_boxAtTheRoulette = CED.HasRoulette();
    KeepReward();
    if (bWin && CGame::Exist()) CGame::I().CarProvider->CountCar(KorvexStatics::GetCombatCar(true));
    EventOnCombatEnd(CED);

    co_await Seconds(EndScreenDelay);
    CState->EndPlay();
    UI->CEnd->Show(CED);
    RateUsCheck(bWin);
}

void CombatGameMode::RateUsCheck(bool bWin) {
    auto* rateUs = Owner().Get<KorvexRateUsController>();
    if (!rateUs) return LogError("Unable to find Rate Us Controller component!");
    if (CGame::Exist()) rateUs->ShowRateUs(TotalCombats(), bWin, 0);
}

void CombatGameMode::OnCombatEndOKClick() {
    using namespace Velmora;
    // A second press would ask for another interstitial and run LeaveScene twice.
    if (std::exchange(m_leavingScene, true)) return;

    const auto dismissed = [this](bool result) { OnADInterResult(result); };
    // The count of battles is checked first, and only then is an advert asked for. If one opens,
    // its dismissal goes on to OnADInterResult; in every other case the call below does.
    const bool bAdvertShows =
        CGame::EnoughBattlesForInters() &&
        AdsManager::ShowInter(&Owner(), dismissed, Constants::AdPlacement::INTER) == EResultCode::OK;
    if (!bAdvertShows) OnADInterResult(false);
}

void CombatGameMode::OnADInterResult(bool) {
    Loader->Show({this, &CombatGameMode::LeaveScene});
}

// All in one frame, and so in one commit: a game that is killed has granted both rewards and forgotten what it owed,
// or neither.
void CombatGameMode::LeaveScene() {
    if (!CGame::Exist()) return CGame::LoadScene(Constants::Scenes::COMBAT);

    CGame& game = CGame::I();
    if (!CState->bLeaveFlag) {
        game.AddCombatReward(CED.LootBoxRewardItem);
        game.AddCombatReward(&CED.RatingReward);
        game.ForgetCombatReward();
        // Keeps a later SetLootBoxReward from storing the paid reward as owed again.
        m_rewardPaid = true;
    }
    game.OnCombatEndOKClick();
}

void CombatGameMode::SetLootBoxReward(std::optional<Item> box) {
    CED.LootBoxRewardItem = std::move(box);
    // The roulette has spoken, so the box, or its absence, now counts as owed.
    m_boxAtTheRoulette = false;
    KeepReward();
}

// From the frame that counts a fight to the one that pays it, what it owes is stored as it stands. A box that waits for
// the roulette is not owed yet: only a watched advert wins one there.
void CombatGameMode::KeepReward() {
    if (!CGame::Exist() || m_rewardPaid) return;
    FCombatReward owed{.LootBox = CED.LootBoxRewardItem, .Rating = CED.RatingReward};
    // Only the copy loses its box; CED keeps it for the end screen.
    if (m_boxAtTheRoulette) owed.LootBox.reset();
    CGame::I().KeepCombatReward(owed);
}

}  // namespace Korvex
