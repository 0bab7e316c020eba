/*
 * Plays the game through its own screens: it finds objects by path, taps and drags them, and reads
 * the game's data to decide what to do next. Begin has to come first, since it gets past the terms
 * and the tutorial and starts to listen for adverts. Each PlayFight then starts and ends in the
 * lobby, with chores, work on the car, the fight and the end screen in between. Nearly every step
 * goes through Press or Think, which pause like a person and note the screens that have shown up.
 * Where the game does not answer as planned, an exception ends the career.
 */
#include "tools/career/Career.h"

#include <stdexcept>

#include "game/Combat/Car.h"
#include "game/Combat/CombatGameMode.h"
#include "game/Combat/UI/UICombat.h"
#include "game/Configs/Configs.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "game/Lobby/LobbyGameMode.h"
#include "publisher/AdsHelper/AdsManager.h"

using namespace Korvex;

namespace Tools {
namespace {

/// Every screen and pop-up of a game whose services work, and an object that shows only with it.
constexpr std::pair<const char*, const char*> AllScreens[] = {
    {"terms", "TermsPanel"},
    {"tutorial", "EquipHint/Finger"},
    {"lobby", "Play"},
    {"builder", "Clear"},
    {"part_info", "PartPopup"},
    {"clear_question", "SureClear"},
    {"settings", "SettingsPanel"},
    {"box_info", "BoxInfo"},
    {"reward", "RewardPanel/Reveal"},
    {"trophy_road", "TrophyRoadScreen"},
    {"achievements", "AchievementList"},
    {"forge", "ForgeScreen"},
    {"combat", "Autopilot"},
    {"leave_question", "LeavePanel"},
    {"victory", "Result/Victory"},
    {"defeat", "Result/Defeat"},
    {"roulette", "Roulette/Stop"},
    {"open_now", "OpenNow"},
    {"rate_us", "RateUs"},
    {"advert", "StandInAdvert"},
};

// Habits: once in so many fights, or so many chances.
constexpr int TakesOfferedPart = 8, SpeedsUpBox = 10, OpensBoxNow = 8, VisitsSettings = 20;

constexpr int RouletteError = 50;     // degrees, at most
constexpr double LongestFight = 180;  // seconds
constexpr int ShortWait = 15;         // seconds; not worth an advert
constexpr int MostEndScreenSteps = 60;

int FightsPlayed() {
    return CGame::GetStat(Korvex::Constants::UserStats::TotalCombats);
}

// Refers to the user's live data, so it shows the car as it is after each gesture; copy the parts
// before changing them in a loop.
const FCar& CurrentCar() {
    return *CGame::I().MyUser->Data->UserCar;
}

// One entry for each piece and not for each kind: an item with an amount of 3 gives three entries.
Parts Owned() {
    Parts parts;
    for (const auto& item : KorvexStatics::AllSpareParts(CGame::I().MyUser->Data->Inv)) {
        parts.insert(parts.end(), item->Amount, Configs::I().AllSpares.Get(item));
    }
    return parts;
}

/// What is owned and not on the car.
Parts Spare() {
    Parts spare = Owned();
    // Takes away one entry for each part on the car, so three owned wheels with two mounted leave
    // one. Each mounted part has to be in the inventory as well, because erase needs an entry that
    // was found.
    for (const auto& part : CurrentCar().Parts) spare.erase(std::ranges::find(spare, part->Name(), &FSparePart::Name));
    return spare;
}

/// Three parts of one rarity that the car has no use for, the poorest first; or none.
Parts Scrap() {
    Parts spare = Spare();
    std::ranges::stable_sort(spare, {}, &FSparePart::Rarity);
    // The best spare wheel and weapon wait for the car to grow.
    for (const EType type : {EType::WHEEL, EType::WEAPON}) {
        // The list rises in rarity, so the search from the back meets the rarest first. The step
        // back from `base()` is needed because a reverse iterator's base lies one past its
        // element.
        const auto best = std::ranges::find(spare.rbegin(), spare.rend(), type, &FSparePart::MyType);
        if (best != spare.rend()) spare.erase(std::prev(best.base()));
    }
    for (auto first = spare.begin(); spare.end() - first >= 3; ++first) {
        // In a sorted list, the first and third being equal means that all three are. With
        // rarities 1, 1, 2, 2, 2 the first two starts fail and the third gives the three 2s.
        if (first[0]->Rarity == first[2]->Rarity) return {first, first + 3};
    }
    return {};
}

/// The first empty cell, from the bottom row up and each row from the front, where the part joins the car as it lies in
/// the list: one of its connectors meets a part that is joined to the pilot. None when there is no such cell.
std::optional<Vec2Int> FirstJoinedCell(const FSparePart& part) {
    const FCar& car = CurrentCar();
    for (int row = 0; row < FCar::Rows; ++row) {
        for (int column = FCar::Columns - 1; column >= 0; --column) {
            const Vec2Int cell{column, row};
            // The connectors have to meet from both sides, and a neighbor that is itself cut off
            // from the pilot does not help.
            const bool joins = !car.GetPart(cell) && std::ranges::any_of(FSparePart::Sides, [&](ESide side) {
                const auto neighbor = car.GetNeighbor(cell, side);
                return neighbor && part.HasSlotToConnect(side) && car.NeighborHasConnectionSlotAvailable(cell, side) &&
                       car.IsPartConnectedToThePilot(neighbor->Slot);
            });
            if (joins) return cell;
        }
    }
    return std::nullopt;
}

bool IsOnCar(const FSparePart& planned) {
    const auto there = CurrentCar().GetPart(planned.Slot);
    return there && there->Name() == planned.Name();
}

// Looks into the part's cell without a check, so IsOnCar has to hold first. A part that connects
// on all sides is right at any angle.
bool IsTurnedRight(const FSparePart& planned) {
    return planned.ConnectsOnAllSides() || CurrentCar().GetPart(planned.Slot)->Rotation == planned.Rotation;
}

}  // namespace

void Career::Begin() {
    // Only notes that an interstitial has started; PlayFight clears the note and reads it around
    // the end screen.
    Velmora::AdsManager::e_onAdStarted.Subscribe(&m_listener, [this](const Velmora::AdInfo& advert) {
        if (advert.Placement == Korvex::Constants::AdPlacement::INTER) m_interstitialShown = true;
    });
    // Either screen can come first, so it waits for whichever appears. The pause after it also
    // records the terms, should they be there.
    m_play.WaitUntil("the terms or the lobby", [&] { return m_play.Find("TermsPanel") || m_play.Find("Play"); });
    Think();
    m_play.ReachLobby();
    if (m_play.Find("TapToEditCarHint")) FollowTutorial();
}

Career::Fight Career::PlayFight() {
    const double arrived = Now();
    Think();
    if (FightsPlayed() > 0) {  // the tutorial points straight at the play button
        // Rewards are collected before the car is worked on, so that parts won here can go on it
        // at once.
        OpenBoxes();
        ClaimTrophies();
        ClaimAchievements();
        if (m_takesAdverts && OnceIn(TakesOfferedPart)) TakeOfferedPart();
        // True after 2 fights, then after 22, 42 and so on.
        if (FightsPlayed() % VisitsSettings == 2) VisitSettings();
        if (m_player == Player::Newcomer) {
            AddNewParts();
        } else {
            // Forging changes what is owned and so perhaps the best plan, which is why the car is
            // rebuilt after every round. It ends when Forge finds no three parts to give up.
            Rebuild();
            while (Forge()) Rebuild();
        }
    }
    // Fills up the stay in the lobby, counted from the arrival: if 30 seconds were set and the
    // chores took 12, it waits 18 more, and not at all if they took longer.
    if (const double left = arrived + LobbySeconds - Now(); left > 0) m_play.Wait(left);
    Snapshot("lobby");
    Press("Play");
    Fight fight = WatchFight();
    // Cleared after the fight, so that only an interstitial on the way out of the end screen is
    // put down to this fight.
    m_interstitialShown = false;
    LeaveEndScreen();
    fight.Interstitial = m_interstitialShown;
    return fight;
}

// In the lobby

void Career::FollowTutorial() {
    const FSparePartShort& hinted = Configs::I().TutorialPart;
    Press("CarTapArea");
    m_play.WaitFor("EquipHint/Finger");
    Think();
    // The part and its cell both come from the config, so the tutorial can be followed without
    // reading where the finger points.
    Carry(ListEntry("Parts", Configs::I().AllSpares.Place(hinted)->Name()), CellAt(hinted.Slot));
    Press("Back");
}

void Career::OpenBoxes() {
    const int slots = int(CGame::I().LBCtr->PlayerBoxes.Slots.size());
    for (int index = 0; index < slots; ++index) {
        const std::string slot = fmt::format("Boxes/Slot{}", index);
        if (m_play.Find(slot + "/Ready")) {
            Press(slot);
        } else if (m_takesAdverts && m_play.Find(slot + "/Timer") && index < slots - 1 && OnceIn(SpeedsUpBox)) {
            // The time left is the maximum less the amount so far: with 60 and 50 it is 10, which
            // is under ShortWait, so the box is left to open by itself.
            const auto& time = CGame::I().LBCtr->GetMyBox(index)->OpenConditions;
            if (time.MaxAmount - time.Amount < ShortWait) continue;
            Press(slot);
            Press("BoxInfo/Window/Speedup");
            WatchAdvert();
        }
        // Harmless for a slot that was not touched, since it does nothing unless a reward is being
        // shown.
        CollectRewards();
    }
}

void Career::ClaimTrophies() {
    if (!m_play.Find("TrophyRoad/Badge")) return;
    Press("TrophyRoad");
    // Searched anew in each round, because a claimed reward changes what is on the screen. The
    // loop ends when nothing is left to claim.
    while (Object* claim = m_play.Find("Reward/Claim")) {
        m_play.ScrollTo(*claim->Parent());
        m_play.Tap(*claim->Parent());
        Think();
        CollectRewards();
    }
    Press("TrophyRoadScreen/SafeArea/Back");
}

void Career::ClaimAchievements() {
    if (!m_play.Find("Achievements/Badge")) return;
    Press("Achievements");
    while (Object* claim = m_play.Find("Reward/Claim")) {
        m_play.ScrollTo(*claim);
        m_play.Tap(*claim);
        Think();
        CollectRewards();
    }
    Press("AchievementList/Window/Close");
}

void Career::TakeOfferedPart() {
    Press("Offer/Watch");
    WatchAdvert();
    CollectRewards();
}

void Career::VisitSettings() {
    Press("Settings");
    Press("Vibration");
    Press("SettingsPanel/Window/Close");
}

bool Career::Forge() {
    // Checked before the screen is opened, so that the visit always has three parts to put in.
    if (m_play.Find("Forge/Locked") || Scrap().empty()) return false;
    Press("Forge");
    // The three are chosen once, before the first tap, so what the taps do cannot change the
    // choice.
    for (const auto& part : Scrap()) {
        m_play.Tap(ListEntry("ForgeScreen", part->Name()));
        Think();
    }
    Press("Generate");
    CollectRewards();
    ++PartsForged;
    // Looked up below the forge's own screen, because other screens have a Back as well.
    m_play.Tap(*m_play.Get("ForgeScreen").Find("Back"));
    Think();
    return true;
}

void Career::Rebuild() {
    const std::vector<FSparePart> plan = PlainCar(Owned());
    const auto kept = std::ranges::count_if(plan, IsOnCar);
    // Nothing to do when each planned part is in its cell and the car has no others. Rotation is
    // not looked at here, so a wrong angle alone does not open the builder.
    if (kept == std::ssize(plan) && plan.size() == CurrentCar().Parts.size()) return;

    OpenBuilder();
    // Starts from nothing when less than half is right: a car of 9 parts is cleared with 3 or
    // fewer in place, and mended with 4.
    if (kept < std::ssize(CurrentCar().Parts) / 2) {
        Press("Clear");
        Press("SureClear/Window/Yes");
    }

    // A part that is dropped over the list of parts leaves the car.
    const Vec2 offTheGrid = m_play.Game->RectOf(m_play.Get("Parts"))->Center();
    const auto move = [&](Vec2Int from, Vec2 to) {
        m_play.Drag(CellAt(from), to);
        m_play.Wait(0.4);
    };
    // The pilot is dragged from cell to cell and never taken from the list, so the car has to have
    // one even after it was cleared. The plan has to begin with the pilot too.
    if (const FSparePart& pilot = plan.front(); !IsOnCar(pilot)) {
        move((*std::ranges::find(CurrentCar().Parts, EType::PILOT, &FSparePart::MyType))->Slot, CellAt(pilot.Slot));
    }
    // Goes through a copy, because each move changes the car's own list. A part leaves when its
    // cell is meant to be empty or to hold another part.
    for (const auto& part : std::vector(CurrentCar().Parts)) {
        const auto planned = std::ranges::find(plan, part->Slot, &FSparePart::Slot);
        if (planned == plan.end() || !IsOnCar(*planned)) move(part->Slot, offTheGrid);
    }
    for (const FSparePart& part : plan) {
        if (!IsOnCar(part)) Carry(ListEntry("Parts", part.Name()), CellAt(part.Slot));
        // A tap turns the part by one step, and four taps without a fit mean that it will not come
        // right. The first test guards the second, which needs a part in the cell.
        for (int turns = 0; !IsOnCar(part) || !IsTurnedRight(part); ++turns) {
            if (turns == 4) throw std::runtime_error(fmt::format("{} did not go on the car as planned", part.Name()));
            m_play.Tap(CellAt(part.Slot));
            m_play.Wait(0.3);
        }
    }
    Press("Back");
}

void Career::AddNewParts() {
    bool building = false;
    for (const auto& part : Spare()) {
        // Worked out again for each part, since the one before may have filled the cell or opened
        // new ones. A part with no place now is not tried again in this call.
        const std::optional<Vec2Int> cell = FirstJoinedCell(*part);
        if (!cell) continue;
        // Opens the builder at the first part that fits, so a lobby visit without one never leaves
        // the lobby.
        if (!std::exchange(building, true)) OpenBuilder();
        Carry(ListEntry("Parts", part->Name()), CellAt(*cell));
        const auto placed = CurrentCar().GetPart(*cell);
        // Checks the outcome in the game's data, because a drag that misses gives no error of its
        // own.
        if (!placed || placed->Name() != part->Name() || !CurrentCar().IsPartConnectedToThePilot(*cell)) {
            throw std::runtime_error(fmt::format("{} did not join the car", part->Name()));
        }
    }
    if (building) Press("Back");
}

void Career::OpenBuilder() {
    Press("CarTapArea");
    if (Object* label = m_play.Find("New"); label && m_play.Game->Reachable(*label->Parent())) {
        m_play.Tap(*label->Parent());  // to read what the new part does
        Think();
    }
}

// In a fight

Career::Fight Career::WatchFight() {
    m_play.WaitUntil("the fight", [] { return CombatGameMode::Exist() && CombatGameMode::I().bRunning(); });
    const CombatGameMode& match = CombatGameMode::I();
    const Car& opponent = *match.CState->GetCar(CombatState::Opponent);
    // Counted at the start, as parts are lost during the fight.
    Fight fight{.Opponent = opponent.UID(),
                .OpponentParts = int(opponent.ActiveParts.size()),
                .CarParts = int(match.CState->GetCar(CombatState::Player)->ActiveParts.size()),
                .PartsOwned = int(Owned().size())};

    if (FightsPlayed() == 3) {  // out of curiosity
        m_play.Tap("Leave");
        Think();
        Press("LeavePanel/Window/Stay");
    }
    // A fight may be over within the three seconds, and the second condition keeps that from
    // becoming an endless wait.
    m_play.WaitUntil("the cars to meet", [&] { return match.ElpasedTime() > 3 || !match.bRunning(); });
    Look();
    Snapshot("fight");
    m_play.WaitUntil(
        "the end of the fight", [&] { return !match.bRunning(); }, LongestFight);
    // Read while the combat scene is still there; LeaveEndScreen goes back to the lobby and leaves
    // nothing to ask.
    fight.Seconds = match.ElpasedTime();
    m_play.WaitFor("EndScreen/Result");
    fight.Won = match.CED.bWin;
    return fight;
}

void Career::LeaveEndScreen() {
    // Drawn once for the whole end screen, so that the answer does not change from one step to the
    // next.
    const bool opensNow = OnceIn(OpensBoxNow);
    // What comes up and in which order differs from fight to fight, so each step looks at the
    // screen afresh and answers one thing. Adverts and windows are tested before the button that
    // leaves. The limit on steps turns a screen that never ends into an error.
    for (int step = 0; Scenes::ActiveName() != Korvex::Constants::Scenes::LOBBY; ++step) {
        if (step == MostEndScreenSteps) throw std::runtime_error("The end screen has no way out");
        Think();
        if (m_play.Find("StandInAdvert")) {
            WatchAdvert();
        } else if (CanPress("RateUs/Window/Yes")) {
            Press("RateUs/Window/Yes");
        } else if (m_play.Find("RewardPanel/Reveal")) {
            CollectRewards();
        } else if (m_takesAdverts && CanPress("Roulette/Stop")) {
            StopRoulette();
        } else if (!m_takesAdverts && CanPress("Roulette/NoThanks")) {
            Press("Roulette/NoThanks");
        } else if (m_play.Find("OpenNow")) {
            // The button for losing the box is there only when there is no room for it. A player
            // who takes adverts then watches one to keep the box, and otherwise does so only by
            // whim.
            const bool noRoom = m_play.Find("OpenNow/Window/LoseIt");
            if (!m_takesAdverts) {
                Press(noRoom ? "OpenNow/Window/LoseIt" : "OpenNow/Window/Later");
            } else {
                Press(noRoom || opensNow ? "OpenNow/Window/Advert" : "OpenNow/Window/Later");
            }
        } else if (CanPress("EndScreen/OK")) {
            Think();  // the offer to open the box comes just after the button
            if (CanPress("EndScreen/OK")) Press("EndScreen/OK");
        }
    }
    m_play.WaitUntilGone("LoadingOverlay");
}

void Career::StopRoulette() {
    // Aims at the best box, which is in the middle, and is often a little early or late.
    const UIRewardRoulette& roulette = *CombatGameMode::I().UI->RRoulette;
    // The draw gives 0 to 100, less 50: with a range of 300 the aim lies between 100 and 200,
    // around the middle at 150.
    const int spot = roulette.PointerRange / 2 + int(m_whim() % (2 * RouletteError + 1)) - RouletteError;
    // Accepts 2 to either side, because the pointer moves between two looks and could pass the
    // exact spot unseen.
    m_play.WaitUntil("the roulette's pointer", [&] { return std::abs(roulette.CurrentRoulettePos - spot) <= 2; });
    m_play.Tap("Roulette/Stop");
}

// Gestures

void Career::Carry(Object& from, Vec2 to) {
    // Reads the place at the time of the gesture, so a list entry has to be scrolled into view
    // first, as ListEntry does.
    const Vec2 start = m_play.Game->RectOf(from)->Center();
    m_play.Game->Down(start);
    m_play.Game->Move(start + Vec2{30, 0});  // sideways first, or the list would scroll
    m_play.Wait(0.5);
    m_play.Game->Move(to);
    m_play.Game->Up();
    m_play.Wait(0.4);
}

// The part has to be on that screen, as the result of the search is used without a check.
Object& Career::ListEntry(std::string_view screen, const std::string& part) {
    Object& entry = *m_play.Get(screen).Find(part);
    m_play.ScrollTo(entry);
    return entry;
}

Vec2 Career::CellAt(Vec2Int cell) const {
    return m_play.Game->RectOf(m_play.Get(fmt::format("Slot_{}_{}", cell.x, cell.y)))->Center();
}

void Career::WatchAdvert() {
    m_play.WaitFor("StandInAdvert");
    Look();
    m_play.WaitUntilGone("StandInAdvert/Countdown");
    // Has to be read before the advert is closed. The choice gives the counter itself, so the
    // increment lands in the right one.
    ++(m_play.Find("StandInAdvert/RewardEarned") ? RewardedAdverts : Interstitials);
    Press("StandInAdvert/Close");
}

void Career::CollectRewards() {
    while (m_play.Find("RewardPanel/Reveal")) Press("RewardPanel/Reveal/OK");
}

void Career::Think() {
    // Waits between 0.70 and 1.49 seconds.
    m_play.Wait(0.7 + double(m_whim() % 80) / 100);
    Look();
}

// Sees only what is there at this moment, so a screen that comes and goes between two calls is not
// noted. Think calls it after each pause for that reason.
void Career::Look() {
    for (const auto& [name, path] : AllScreens) {
        if (!m_met.contains(name) && m_play.Find(path)) m_met.insert(name);
    }
}

void Career::Press(std::string_view path) {
    m_play.TapWhenReady(path);
    Think();
}

double Career::Now() const {
    return m_play.Game->Device().GetClock().Steady();
}

// Being there is not enough: a button can exist while a window covers it, and a tap would then not
// reach it.
bool Career::CanPress(std::string_view path) const {
    const Object* object = m_play.Find(path);
    return object && m_play.Game->Reachable(*object);
}

std::vector<std::string> Career::Screens(bool met) const {
    std::vector<std::string> names;
    for (const auto& [name, path] : AllScreens) {
        // Serves both lists: with true it gives the screens that were seen, with false those still
        // missing, in the order of the table.
        if (m_met.contains(name) == met) names.push_back(name);
    }
    return names;
}

}  // namespace Tools
