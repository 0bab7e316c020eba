#pragma once

#include "framework/General/AManager.h"
#include "framework/UI/UILoaderBetween.h"
#include "game/Combat/CombatState.h"
#include "game/Data/CombatEndData.h"
#include "game/Data/FCar.h"

namespace Korvex {

class CarMoveInput;
class CombatCamera;
class CombatEnvironment;
class CombatRouletteCTR;
class UICombat;

/// Runs a match: builds the two cars, steers the player's, keeps the clock, ends it when a pilot is destroyed, and
/// leads back to the lobby with the rewards. A car that can't be built sends the player back with nothing counted.
///
/// Without the game root it plays two test cars, counts and grants nothing, and starts over in place of leaving.
class CombatGameMode : public AManager<CombatGameMode> {
public:
    using CombatEndData = Korvex::CombatEndData;
    using OnCombatEnd = Event<const CombatEndData&>;
    using OnCombatStart = Event<>;

    /// A pilot was destroyed; not raised when the player leaves.
    OnCombatEnd EventOnCombatEnd;
    /// The cars stand ready, and the start delay begins.
    OnCombatStart EventOnCombatStart;

    /// Blueprints of `Configs::CarBPs`, read when the cars are built: a tool may set them from `Scenes::Loaded`.
    std::string UserTestCarUID, EnemyTestCarUID;
    Ref<UILoaderBetween> Loader;  // found at creation
    Ref<UICombat> UI;
    Ref<Object> CarsContainer;
    Ref<CombatEnvironment> Env;
    Ref<CombatCamera> CCam;
    Ref<CarMoveInput> CMove;
    Ref<CombatRouletteCTR> RouletteCTR;
    std::optional<CombatState> CState;
    float StartDelaySec = 0.5f;
    /// The result, whose box the end screen may replace or take away until it is granted.
    CombatEndData CED;

    /// Whether the clock runs and the walls move.
    bool bRunning() const { return m_running; }
    /// During the start delay and the question about leaving; not once the match is decided.
    bool IsPaused() const { return m_undecided && !m_running; }
    /// Seconds that the match has run.
    float ElpasedTime() const { return m_elapsedTime; }
    /// From the first press of OK on.
    bool IsLeavingScene() const { return m_leavingScene; }
    CombatCamera* GetCombatCamera() const;

    /// A copy of a side's car; an invalid one when there is none.
    static FCar GetCarData(bool bPlayer);
    static FCar GetPlayerCarData(int index) { return GetCarData(index == CombatState::Player); }

    // These three do nothing before the cars stand ready, or once the match is decided.

    void ToggleCombatPause(bool bPause);
    /// Pauses, and asks the player.
    void OnLeaveClick();
    /// Gives up: a loss with no rewards and no end screen.
    void OnCombatLeave();

    /// Shows an interstitial if one is due, grants the rewards and loads the lobby. Only the first call counts.
    void OnCombatEndOKClick();
    /// The end screen's changes to the fight's box: opened for an advert, or won or lost at the roulette. What a
    /// counted fight owes is stored again in the same frame.
    void SetLootBoxReward(std::optional<Item> box);

    // The player's stored switches

    static bool bShowCarsHealth();
    static bool bAutoMove();
    void ToggleCarsUI();
    void ToggleCarAutoMove();

private:
    void Init() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine StartRoutine();
    void BeginPlay();
    Task InternalInitTask();
    Task InitCarTask(FCar carData, int index);
    Task LoadCarTemplateTask();
    void OnInitComplete();
    Task CombatStartTask();

    void ApplyCarsUI();
    void ApplyAutoMove();
    void PlayerCarMoveRoutine();
    void UpdatePlayerCarDirectionMF(float mf);

    void ToggleCarDestroyEventSubs(bool bOn);
    void C_EventOnCarDestroyed(Car& car);
    void CombatOverRoutine(int winnerID);
    Task CombatOverTask(bool bWin);
    void RateUsCheck(bool bWin);
    void OnADInterResult(bool);
    void LeaveScene();
    void KeepReward();

    void Analytics_CombatStart();

    float CurrentPlayerMotorSpeedCoef = 0;  // the direction that dragging last gave the player's car
    float m_elapsedTime = 0;
    bool m_running = false;
    bool m_undecided = false;  // from the start delay until a pilot is destroyed
    bool m_startReported = false, m_leavingScene = false;
    bool m_boxAtTheRoulette = false;  // the roulette has yet to say whether the fight gives a box
    bool m_rewardPaid = false;
};

}  // namespace Korvex
