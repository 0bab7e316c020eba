#pragma once

#include <functional>

#include "engine/Render/Camera.h"
#include "engine/UI/Pointer.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

/// Lets the player spin a model by dragging over this UI object. Let go, the model coasts to a stop.
class DragRotateTag : public Component, public PressListener {
public:
    Event<> EventOnFastRotation;
    std::function<void()> OnPointerUpEvent;  // a press on the model that never moved

    Ref<Object> HeroVisual;
    Vec3 RotationAxis{0, 1, 0};
    bool bUseCanvasRaycater = false;  // any press on this object counts, not only one over the model
    float ROTATE_THRESHOLD = 1;       // world units, squared
    float RotationSpeed = 10;
    float FastRotationThreshold = 3500;

    void SetHeroVisual(Object* Model);
    bool CheckDragTreshold(float Distance) const { return Distance > ROTATE_THRESHOLD; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void FollowPointer();
    void CheckFirstMove(Vec2 Point);
    bool HitsModel(Vec2 ScreenPoint) const;
    Vec2 ToWorld(Vec2 ScreenPoint) const;

    Ref<Camera> Cam;
    std::optional<Vec2> PrevMousePos;
    Vec2 DeltaPos, ClickPos;
    bool bRaycastHit = false, bMoved = false, bPointerDown = false;
    float CummulativeDeltaPosX = 0;
    double LastRotationTime = 0;
};

}  // namespace NoxPlugin
