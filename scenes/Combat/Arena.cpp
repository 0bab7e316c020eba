/*
 * Builds the world that a match is fought in, with the top of the ground at y = 0. `BuildArena`
 * sets gravity and the layers, then builds the camera, the pools, the backdrop, the ground and two
 * mirrored walls, and hands their pieces to the `CombatEnvironment`. The camera has to come before
 * the backdrop, which hangs on it and follows its rig. `RegisterArenaAssets` builds nothing yet:
 * it registers templates for the car and the parts, which share a tuning of their own.
 */
#include "scenes/Combat/Arena.h"

#include "engine/Render/Camera.h"
#include "engine/Render/LineRenderer.h"
#include "game/Combat/Camera/CameraShake.h"
#include "game/Combat/Car.h"
#include "game/Combat/CarShadow.h"
#include "game/Combat/DamageSystem/Damage.h"
#include "game/General/KorvexStatics.h"
#include "scenes/Combat/CombatPools.h"
#include "scenes/Combat/PartBuilder.h"

namespace Korvex {

namespace {

using namespace pieces;

constexpr float SceneryPixelsPerCell = 100;
constexpr float Thickness = 20;      // of the ground, the ceiling and the walls: nothing is squeezed through that
constexpr float GroundLength = 400;  // room to drive for a car that is tried without walls
constexpr float GroundShare = 0.2f;  // of the view's height

/// Everything meets the ground and the walls, and little else meets anything.
void SetUpLayers() {
    using namespace CombatLayer;
    // A pair stands once, under either of its layers. Striker has neither Ground nor Wall here, so
    // it passes through both, and Feeler misses the ceiling too, which is on the Wall layer.
    const std::pair<int, std::vector<int>> meetings[] = {
        {Hull, {Hull, Striker, Shot, Harm, Ground, Wall}},
        {Striker, {Striker, Shot}},
        {Shot, {Ground, Wall}},
        {Ragdoll, {Ground, Wall}},
        {Feeler, {Ground}},
        {Harm, {Striker}},
    };
    // Switched off first, so that only the table decides. The pairs of a layer outside Hull to
    // Ragdoll are not cleared here.
    for (int a = Hull; a <= Ragdoll; ++a) {
        for (int b = a; b <= Ragdoll; ++b) Physics::SetLayersCollide(a, b, false);
    }
    for (const auto& [layer, others] : meetings) {
        for (const int other : others) Physics::SetLayersCollide(layer, other, true);
    }
}

// `area` is in the parent's own space, and its centre becomes the offset: {-200, -5.1} to {200, 0}
// gives 400 by 5.1 tiles, moved by {0, -2.55}.
SpriteRenderer& Tiled(Object& parent, std::string_view sprite, Rect area, int order) {
    SpriteRenderer& tiles = Picture(parent, sprite, order);
    tiles.PixelsPerUnit = SceneryPixelsPerCell;
    tiles.TiledSize = area.Size();
    tiles.Offset = area.Center();
    return tiles;
}

// Both views share `GroundShare`, and `BuildBackdrop` counts on the same value to line its picture
// up with the ground.
CombatCamera& BuildCamera(Object& scene, const ArenaTuning& tuning) {
    Object& object = scene.AddChild("Camera");
    object.Add<Camera>();
    auto& camera = object.Add<CombatCamera>();
    camera.DefaultTrackRadius = 1.5f;
    camera.TGroup = scene.AddChild("Targets").Add<TargetGroup>();

    camera.StartVCam = scene.AddChild("StartView").Add<VirtualCamera>();
    camera.StartVCam->Priority = 5;
    camera.StartVCam->MinHalfWidth = tuning.WallX - 1;
    camera.StartVCam->GroundShare = GroundShare;

    Object& view = scene.AddChild("CombatView");
    camera.CombatVCam = view.Add<VirtualCamera>();
    camera.CombatVCam->Size = 4;
    camera.CombatVCam->Group = camera.TGroup;
    camera.CombatVCam->Padding = {1.2f, 1.8f, 1.2f, 0};  // the timer hangs at the top
    camera.CombatVCam->Damping = 0.2f;
    camera.CombatVCam->GroundShare = GroundShare;
    camera.CombatVCam->Noise = VirtualCamera::NoiseStage{};
    view.Add<CameraShake>();

    object.Add<CameraRig>().Views = {camera.StartVCam, camera.CombatVCam};
    return camera;
}

/// Covers the view like something far away: it keeps its size on the screen, and slides only a little.
SpriteRenderer& BuildBackdrop(Object& cameraObject) {
    constexpr float Spare = 1.1f;      // times the width that would just cover the view
    constexpr float Footing = 0.215f;  // the height in the picture that lies behind the track's edge
    constexpr float SlideOver = 14;    // cells that the camera moves while the spare width is used up

    SpriteRenderer& backdrop = Picture(cameraObject, "backdrops/arena_1", Depth::Backdrop);
    backdrop.Shown.Min.y = Footing - 0.06f;  // the rest is behind the ground, even when the view shakes
    cameraObject.Require<CameraRig>().Moved.Subscribe(&backdrop, [&backdrop, &camera = cameraObject.Require<Camera>()] {
        if (!backdrop.Picture) return;  // missing, as the error line said: the fight goes on before a plain background
        const Vec2 view = Vec2{camera.Aspect(), 1} * (2 * camera.Size);
        const Vec2 picture = backdrop.Picture->Size / backdrop.PixelsPerUnit;
        // The larger ratio covers the view both ways. A view of 20 by 10 and a picture of 16 by 10
        // give 1.25 and 1, so the scale is 1.1 * 1.25 = 1.375.
        const float scale = Spare * std::max(view.x / picture.x, view.y / picture.y);
        // Half of the spare width lies on each side, and the clamp keeps the slide within it, so
        // that no edge comes into view. In a view 20 wide, a camera at x = 7 slides the backdrop
        // by -0.5, and from 14 on by -1.
        const float slide = std::clamp(-camera.Owner().Position().x / SlideOver, -1.f, 1.f) * view.x * (Spare - 1) / 2;
        // Brings the picture's footing to the ground's share of the view, counted from the middle
        // of both. For a view 10 high and a scaled picture 11 high: 0.285 * 11 - 0.3 * 10 = 0.135.
        const float rise = (0.5f - Footing) * picture.y * scale - (0.5f - GroundShare) * view.y;
        backdrop.Owner().SetLocalScale(scale).SetLocalPosition({slide, rise});
    });
    return backdrop;
}

Collider& Surfaced(Collider& collider, const SurfaceTuning& surface) {
    collider.Friction = surface.Friction;
    collider.Bounciness = surface.Bounciness;
    return collider;
}

void BuildGround(Object& arena, const CombatTuning& tuning) {
    constexpr float PictureDepth = 5.1f;
    Object& ground = arena.AddChild("Ground");
    Surfaced(Solid(ground, Shape::Box({GroundLength, Thickness}, {0, -Thickness / 2}), CombatLayer::Ground),
             tuning.Surfaces.Ground);
    Tiled(ground, "arena/ground", {{-GroundLength / 2, -PictureDepth}, {GroundLength / 2, 0}}, Depth::Ground);

    // One upright line, as wide as the ground, fills the depth below the picture. It starts 0.1
    // inside the picture, so that no gap shows.
    auto& bedrock = ground.Add<LineRenderer>();
    bedrock.Points = {Vec2{0, 0.1f - PictureDepth}, Vec2{0, -Thickness}};
    bedrock.Width = GroundLength;
    bedrock.Tint = Color::Hex(0x382830);
    bedrock.SortingOrder = Depth::Ground + 1;

    // The centre is half a thickness above the tuned height, which puts the lower face on it: a
    // ceiling of 12 fills 12 to 32.
    const Shape ceiling = Shape::Box({GroundLength, Thickness}, {0, tuning.Arena.Ceiling + Thickness / 2});
    Solid(arena.AddChild("Ceiling"), ceiling, CombatLayer::Wall);
}

/// Built facing right, with its face at x = 0; `facing` is -1 for the wall on the right.
EnvironmentSideBorder& BuildWall(Object& arena, const CombatTuning& combat, float facing) {
    constexpr float Height = 30, RamWidth = 3;
    const ArenaTuning& tuning = combat.Arena;
    const float spikeLength = tuning.SpikeLength;
    // The negative scale mirrors the right wall with all its children, so the rest is laid out for
    // the left one. `MoveSpeed` is not mirrored by it, and takes `facing` itself to send both
    // walls inwards.
    Object& wall = arena.AddChild("Wall").SetLocalPosition({-facing * tuning.WallX, 0}).SetLocalScale({facing, 1});
    wall.Add<Body>().Type = Body::Kind::Kinematic;
    Tiled(wall, "arena/wall_back", {{-Thickness, 0}, {0.1f - RamWidth, Height}}, Depth::Wall);
    Tiled(wall, "arena/wall", {{-RamWidth, 0}, {0, Height}}, Depth::Wall);

    auto& border = wall.Add<EnvironmentSideBorder>();
    border.MoveSpeed = {facing * tuning.WallSpeed, 0};
    border.SideCollider = Surfaced(
        Solid(wall, Shape::Box({Thickness, 2 * Height}, {-Thickness / 2, 0}), CombatLayer::Wall), combat.Surfaces.Wall);

    // The middle of the spikes when out, then when hidden. A length of 2 gives 0.85 and -1: they
    // cover -0.15 to 1.85, with the root still in the wall, or -2 to 0, behind its face.
    border.SpikesEnableDisableXPos = {spikeLength / 2 - 0.15f, -spikeLength / 2};
    Object& spikes = wall.AddChild("Spikes").SetLocalPosition({border.SpikesEnableDisableXPos.y, 0}).SetActive(false);
    Tiled(spikes, "arena/spikes", {{-spikeLength / 2, 0}, {spikeLength / 2, Height}}, Depth::Spikes);
    // Ends 0.25 short of the tips, so a touch of the picture's edge does no harm. The spike length
    // must exceed 0.5, or the box has no width.
    border.Spikes = Trigger(spikes, Shape::Box({spikeLength - 0.5f, 2 * Height}), CombatLayer::Harm);
    auto& damage = spikes.Add<Damage>();
    damage.Amount = tuning.SpikeDamage;
    damage.TriggerStayDamagePeriod = tuning.SpikePeriod;
    Sound(spikes, "Spikes");
    return border;
}

void BuildCar(Object& object, const ArenaTuning& tuning) {
    auto& car = object.Add<Car>();
    car.LowestStartY = tuning.LowestStart;
    object.Add<CollisionFamily>();

    SpriteRenderer& shadow = Picture(object, "ui/shadow", Depth::Shadow);
    if (shadow.Picture) shadow.PixelsPerUnit = shadow.Picture->Size.x;  // a car's width; missing, there is none
    shadow.Owner().SetLocalScale({1, 1.4f});
    car.MyShadow = shadow.Owner().Add<CarShadow>();
    car.MyShadow->YPos = -0.08f;
}

}  // namespace

Arena BuildArena(Object& scene) {
    const CombatTuning tuning = CombatTuning::Load();
    Physics::SetGravity({0, -tuning.Arena.Gravity});
    SetUpLayers();

    CombatCamera& camera = BuildCamera(scene, tuning.Arena);
    AddCombatPools(scene.AddChild("Pools").Add<TheObjectPool>(), tuning);

    Object& arena = scene.AddChild("Arena");
    auto& environment = arena.Add<CombatEnvironment>();
    environment.SideSafeTime = tuning.Arena.SpikesAfter;
    environment.m_bg = {BuildBackdrop(camera.Owner())};
    BuildGround(arena, tuning);
    // The left side comes first in both lists. A tuned start of {6, 1} becomes {-6, 1} there, and
    // {6, 1} on the right.
    for (const float facing : {1.f, -1.f}) {
        environment.SideBorders.emplace_back(BuildWall(arena, tuning, facing));
        const Vec2 start = tuning.Arena.Start * Vec2{-facing, 1};
        environment.PlayerPositions.emplace_back(arena.AddChild("Start").SetLocalPosition(start));
    }
    return {environment, camera, scene.AddChild("Cars"), tuning.Arena.StartDelay};
}

void RegisterArenaAssets() {
    const auto tuning = std::make_shared<const CombatTuning>(CombatTuning::Load());
    Assets::Register(Car::AssetPath, [tuning](Object& object) { BuildCar(object, tuning->Arena); });
    for (const PartTuning& part : tuning->Parts) {
        FSparePart record;
        record.MyType = part.Type;
        record.UID = part.UID;
        // `part` refers into the shared tuning's list, so the builder must hold `tuning` as well,
        // or the reference would dangle once this function returns.
        Assets::Register(KorvexStatics::GetSparePartTemplatePath(record),
                         [tuning, &part](Object& object) { PartBuilder::Build(object, part, *tuning); });
    }
}

}  // namespace Korvex
