/*
 * A press decides whether the model was hit; while it is held, `OnUpdate` turns the pointer's
 * movement into `DeltaPos`, whose x spins the model about `RotationAxis`. After the release the
 * same `DeltaPos` shrinks frame by frame down to the standstill limit. `bMoved` tells a drag from
 * a click: it is set once the pointer passes the threshold, and cleared by the first update after
 * the release.
 */
#include "framework/UI/GeneralHelpers/DragRotateTag.h"

#include "engine/Render/SpriteRenderer.h"
#include "framework/General/MainCamera.h"
#include "framework/UI/GeneralHelpers/Rotate.h"

namespace NoxPlugin {
namespace {

constexpr float Coasting = 0.9f;  // the share of the spin that is left after a frame
constexpr float DragDivisor = 3;
constexpr float Standstill = 1e-6f;       // degrees a frame
constexpr double FastRotationWindow = 2;  // seconds

bool Covers(const SpriteRenderer& sprite, Vec2 point) {
    if (!sprite.ActiveAndEnabled() || !sprite.Picture) return false;
    // Tested in the sprite's own space, so its position and turn need no handling here. A picture
    // 200 pixels wide at 100 pixels per unit reaches 1 unit to each side of `Offset`.
    const Vec2 half = sprite.TiledSize.value_or(sprite.Picture->Size / sprite.PixelsPerUnit) / 2;
    return Rect{sprite.Offset - half, sprite.Offset + half}.Contains(sprite.Owner().WorldPose().ToLocal(point));
}

}  // namespace

void DragRotateTag::OnCreate() {
    Cam = FindMainCamera();
}

void DragRotateTag::SetHeroVisual(Object* Model) {
    HeroVisual = Model;
    if (!Cam) Cam = FindMainCamera();
}

void DragRotateTag::OnPointerDown(const PointerEvent& event) {
    // A miss also stops a model that is still coasting, as it turns only while the latest press
    // was a hit.
    bRaycastHit = bUseCanvasRaycater || HitsModel(event.Position);
    if (bRaycastHit) bPointerDown = true;
    // Otherwise the first frame of this drag would measure from the last point of the previous
    // one.
    PrevMousePos.reset();
    DeltaPos = {};
    ClickPos = ToWorld(event.Position);
}

void DragRotateTag::OnPointerUp(const PointerEvent&) {
    if (!bMoved && bPointerDown && OnPointerUpEvent) OnPointerUpEvent();
    bPointerDown = false;
}

void DragRotateTag::OnUpdate() {
    if (bPointerDown) {
        FollowPointer();
    } else {
        bMoved = false;
        DeltaPos.x *= Coasting;
    }

    if (bRaycastHit && HeroVisual && std::abs(DeltaPos.x) > Standstill) {
        RotateBy(*HeroVisual, RotationAxis * DeltaPos.x, ESpace::Self);
    } else {
        DeltaPos = {};
    }
}

void DragRotateTag::FollowPointer() {
    const Vec2 point = ToWorld(Pointer::Position());
    // Previous minus current: moving by 0.3 units towards greater x at the default speed gives
    // -0.3 * 10 / 3 = -1, one degree about the default axis.
    if (PrevMousePos) DeltaPos = (*PrevMousePos - point) * RotationSpeed / DragDivisor;
    PrevMousePos = point;
    if (!bMoved) CheckFirstMove(point);
}

// Runs on the frames of a press until it becomes a drag. The sum carries over to a press within
// two seconds of the last drag's start; a longer gap clears it.
void DragRotateTag::CheckFirstMove(Vec2 Point) {
    const float distance = (Point - ClickPos).SqrLength();
    const double now = Time::SinceSceneLoad();
    if (now - LastRotationTime > FastRotationWindow) {
        CummulativeDeltaPosX = 0;
    } else {
        CummulativeDeltaPosX += distance;
        if (CummulativeDeltaPosX >= FastRotationThreshold) {
            EventOnFastRotation();
            CummulativeDeltaPosX = 0;
        }
    }

    bMoved = CheckDragTreshold(distance);
    if (bMoved) {
        LastRotationTime = now;
    } else {
        // Holds the model still below the threshold, so a press that trembles a little remains a
        // click.
        DeltaPos = {};
    }
}

bool DragRotateTag::HitsModel(Vec2 ScreenPoint) const {
    if (!HeroVisual) return false;
    // A model with a rectangle is tested against the screen point directly and needs no camera;
    // sprites are tested in world space.
    if (HeroVisual->HasRect()) return HeroVisual->WorldRect().Contains(ScreenPoint);
    const auto isHit = [point = ToWorld(ScreenPoint)](const SpriteRenderer* sprite) { return Covers(*sprite, point); };
    return Cam && std::ranges::any_of(HeroVisual->GetAllInChildren<SpriteRenderer>(), isHit);
}

Vec2 DragRotateTag::ToWorld(Vec2 ScreenPoint) const {
    return Cam ? Cam->ScreenToWorld(ScreenPoint) : Vec2{};
}

}  // namespace NoxPlugin
