/*
 * Puts two blueprints into the combat scene, steps the game at a fixed rate and gathers figures
 * about the cars while it runs. Begin replaces the configured cars with the given pair, loads the
 * scene and finds the two cars in it; Fight and Alone both start there and then call Frame in a
 * loop. The device's clock is moved by hand, so game time does not depend on how long a frame
 * really takes. After a match the scene stays loaded, and Linger can run it further.
 */
#include "tools/arena/ProvingGround.h"

#include <chrono>
#include <numeric>

#include "engine/Physics/PhysicsWorld.h"
#include "game/Combat/CombatGameMode.h"
#include "game/Combat/DamageSystem/Damage.h"
#include "game/Combat/DamageSystem/Health.h"
#include "game/Combat/Environment/CombatEnvironment.h"
#include "game/Combat/SpareParts/MetalSpring/SparePartMetalSpring.h"
#include "game/Combat/SpareParts/PilotSparePart.h"
#include "game/Configs/Configs.h"
#include "game/Data/Constants.h"
#include "scenes/Catalogue.h"

namespace Korvex {

namespace {

constexpr int FramesPerSecond = 60;
constexpr float LongestMatch = 180;
constexpr float GreatestTilt = 45;  // degrees, of a car that counts as upright
constexpr float ArenaHeight = 15;

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Works out where each part should be from the pilot's present pose: the offset between the two
// cells is turned back by the pilot's own rotation on the grid, then carried into the world. A
// part that belongs 2 cells ahead and is found 2.1 cells ahead gives 0.1. It relies on the pilot
// being first in the list, and gives 0 for an empty one.
float FlexOf(const Car& car) {
    const auto welded = car.PartsJoinedToPilot(
        [](const SparePartBase& part) { return dynamic_cast<const SparePartMetalSpring*>(&part) != nullptr; });
    float flex = 0;
    for (const SparePartBase* part : welded) {
        const SparePartBase& pilot = *welded.front();
        const Vec2Int cell = part->MyPart->Slot, seat = pilot.MyPart->Slot;
        const Vec2 place = Vec2{float(cell.x - seat.x), float(cell.y - seat.y)}.Rotated(-pilot.MyPart->Rotation);
        flex = std::max(flex, (pilot.Owner().WorldPose().ToWorld(place) - part->Owner().Position()).Length());
    }
    return flex;
}

// Tests the centres of the parts, with a margin of 1 beyond each border and below the ground. The
// first border has to be the left one, since it gives the low edge.
bool IsInside(const Car& car, const CombatEnvironment& arena) {
    const Rect inside{{arena.SideBorders[0]->Owner().Position().x - 1, -1},
                      {arena.SideBorders[1]->Owner().Position().x + 1, ArenaHeight}};
    return std::ranges::all_of(car.ActiveParts,
                               [&](const SparePartBase* part) { return inside.Contains(part->Owner().Position()); });
}

// A car with no bodies left counts as airborne, since there is none to fail the test.
bool IsAirborne(const Car& car) {
    // A part on the ground has its middle half a cell up. Tyres and rams have bodies of their own.
    constexpr float Clear = 0.75f;
    return std::ranges::all_of(car.Owner().GetAllInChildren<Body>(),
                               [](const Body* body) { return body->Owner().Position().y > Clear; });
}

int HealthOf(const Car& car) {
    int health = 0;
    for (const SparePartBase* part : car.ActiveParts) health += part->MyHealth->CurrentHealth;
    return health;
}

// Works on a copy, so the caller's blueprint keeps its own UID, and one car can stand on both
// sides under two names.
std::shared_ptr<FCarShort> Named(FCarShort blueprint, std::string uid) {
    blueprint.UID = std::move(uid);
    return std::make_shared<FCarShort>(std::move(blueprint));
}

}  // namespace

ProvingGround::ProvingGround(StandIns::HeadlessDevice& device, Runtime& game) : m_device(device), m_game(game) {
    RegisterScenes();
    // Kept here because Begin puts its pair in the place of this set, and ShippedSets still has to
    // give the original.
    m_fallbackCars = Object::Create("Configs").Add<Configs>(GameData::FromContent()).CarBPs;
}

std::vector<const CarBlueprintsConfig*> ProvingGround::ShippedSets() const {
    const OpponentsConfig& opponents = Configs::I().Opponents;
    return {opponents.EasyCars.get(), opponents.AllEnemyCarsAvailable.get(), m_fallbackCars.get()};
}

bool ProvingGround::Begin(const FCarShort& left, const FCarShort& right) {
    // Without the game root, the scene takes its two cars from this set, by the names that its mode holds.
    auto pair = std::make_shared<CarBlueprintsConfig>();
    pair->Data = {Named(left, "Left"), Named(right, "Right")};
    pair->OnEnable();
    Configs::I().CarBPs = pair;
    // Subscribed before the load, so that the mode has both names as soon as the scene is reported
    // loaded. Scenes without a combat mode are passed over.
    Scenes::Loaded().Subscribe(&Configs::I(), [](const std::string&) {
        if (!CombatGameMode::Exist()) return;
        CombatGameMode::I().UserTestCarUID = "Left";
        CombatGameMode::I().EnemyTestCarUID = "Right";
    });

    Scenes::Load(Constants::Scenes::COMBAT);
    m_device.Advance(1.0 / FramesPerSecond);
    m_game.RunFrame();
    Scenes::Loaded().Unsubscribe(&Configs::I());

    const auto cars = Scenes::Root().GetAllInChildren<Car>();
    // Two cars are not enough: each needs its pilot too, since the measurements start from it.
    if (cars.size() != 2 || !cars[0]->PILOT_TRANSFORM() || !cars[1]->PILOT_TRANSFORM()) {
        Log::Error("{} and {} could not be put into the arena.", left.UID, right.UID);
        return false;
    }
    m_cars = {cars[0], cars[1]};
    // The frame that brought the cars in is not counted, so the time given to AfterFrame starts
    // anew with each match or drive.
    m_frames = 0;
    return true;
}

// Moves the clock by a sixtieth of a second, however long the frame really takes. Only RunFrame is
// timed, so a picture drawn in AfterFrame does not weigh on the figure. Frames are counted only
// while AfterFrame is set, so it has to be set before the match.
double ProvingGround::Frame() {
    m_device.Advance(1.0 / FramesPerSecond);
    const double milliseconds = Milliseconds([&] { m_game.RunFrame(); });
    if (AfterFrame) AfterFrame(float(++m_frames) / FramesPerSecond);
    return milliseconds;
}

ProvingGround::Match ProvingGround::Fight(const FCarShort& left, const FCarShort& right) {
    Match match;
    bool begun = false;
    match.BuildMs = Milliseconds([&] { begun = Begin(left, right); });
    // A pair that could not be set up gives a match with no winner and zero seconds, in which only
    // BuildMs is filled.
    if (!begun) return match;

    CombatGameMode& mode = CombatGameMode::I();
    // Shared with the handlers, which stay subscribed when this method returns and may still be
    // called while the scene lingers.
    const auto winner = std::make_shared<std::optional<int>>();
    for (Car* car : m_cars) {
        // The IDs are 0 and 1, so the winner is 1 less the loser's. The first loss decides: if car
        // 0 falls, the winner is 1, and stays 1 should car 1 fall later.
        car->EventOnCarDestroyed.Subscribe(&mode,
                                           [winner](const Car& loser) { *winner = winner->value_or(1 - loser.ID); });
    }

    const auto spiked = std::make_shared<bool>(false);
    for (const EnvironmentSideBorder* wall : mode.Env->SideBorders) {
        wall->Spikes->Owner().Require<Damage>().EventOnHit.Subscribe(&mode, [spiked](Health& victim) {
            *spiked = *spiked || (victim.CurrentHealth <= 0 && victim.Owner().Get<PilotSparePart>());
        });
    }

    // Starting from zero makes the first frame look like a change, so the first lull is counted
    // from there.
    int health = 0;
    float lastHitAt = 0;
    std::vector<double> frames;
    const double solverBefore = PhysicsWorld::Get().SolverSeconds();
    while (!*winner && mode.ElpasedTime() < LongestMatch) {
        // Measured before the frame and not after it, so the state that the deciding frame leaves
        // behind does not count.
        for (const Car* car : m_cars) {
            match.Flex = std::max(match.Flex, FlexOf(*car));
            match.Escaped = match.Escaped || !IsInside(*car, *mode.Env);
        }
        frames.push_back(Frame());

        const int healthBefore = std::exchange(health, HealthOf(*m_cars[0]) + HealthOf(*m_cars[1]));
        // Taken before the time of the last hit moves on, so that the wait which this very hit
        // ends is counted, as is a wait that lasts until the end.
        match.Lull = std::max(match.Lull, mode.ElpasedTime() - lastHitAt);
        if (health != healthBefore) lastHitAt = mode.ElpasedTime();
    }

    match.Winner = *winner;
    match.Spiked = *spiked;
    match.Seconds = mode.ElpasedTime();
    const double count = double(frames.size());
    std::ranges::sort(frames);
    match.FrameMs = std::accumulate(frames.begin(), frames.end(), 0.0) / count;
    // With 1000 frames this is index 990 of the sorted times, so ten frames took as long or
    // longer.
    match.FrameP99Ms = frames[size_t(count * 0.99)];
    // The solver keeps a running total in seconds; the difference over this match is turned into
    // milliseconds per frame.
    match.SolverMs = (PhysicsWorld::Get().SolverSeconds() - solverBefore) * 1000 / count;
    return match;
}

ProvingGround::Drive ProvingGround::Alone(const FCarShort& blueprint, float seconds) {
    Drive drive;
    // The scene needs two cars, so a lone pilot fills the other place and is switched off below,
    // together with the walls, which would end the drive early.
    if (!Begin(blueprint, {.PartsShort = {{EType::PILOT, "1"}}})) return {.Upright = false};

    CombatGameMode& mode = CombatGameMode::I();
    m_cars[1]->Owner().SetActive(false);
    for (EnvironmentSideBorder* wall : mode.Env->SideBorders) wall->Owner().SetActive(false);

    const Car& car = *m_cars[0];
    const int health = HealthOf(car);
    const Pose start = car.PILOT_TRANSFORM()->WorldPose();
    float groundedAt = 0;
    // Ends when the time is up or the pilot is gone; the distance is then the last one measured.
    while (const Object* pilot = mode.ElpasedTime() < seconds ? car.PILOT_TRANSFORM() : nullptr) {
        drive.Distance = pilot->Position().x - start.Position.x;
        // Brings the difference into -180 to 180 degrees, so that a turn of 350 counts as a tilt
        // of 10 and a full somersault as none once it is over.
        const float tilt = std::remainder(pilot->Rotation() - start.Rotation(), 360.f);
        drive.Upright = drive.Upright && std::abs(tilt) < GreatestTilt;
        if (!IsAirborne(car)) groundedAt = mode.ElpasedTime();
        // Stays out until the car has touched the ground once, so that its fall at the start is
        // not taken for a jump.
        if (groundedAt > 0) drive.Airborne = std::max(drive.Airborne, mode.ElpasedTime() - groundedAt);
        Frame();
    }
    drive.SelfDamage = health - HealthOf(car);
    return drive;
}

void ProvingGround::Linger(float seconds) {
    // Two seconds make 120 frames. AfterFrame is called for these as well, and its time runs on
    // from the match.
    for (int i = 0; i < RoundToInt(seconds * FramesPerSecond); ++i) Frame();
}

}  // namespace Korvex
