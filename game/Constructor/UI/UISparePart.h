#pragma once

#include "engine/UI/Image.h"
#include "game/Constructor/UI/TapPunch.h"
#include "game/Constructor/UI/UIDragNDrop.h"
#include "game/Data/FCar.h"

namespace Korvex {

class UISparePartSlot;

/// The pooled picture of one part: on the car, under the finger or in the forge.
class UISparePart : public Component {
public:
    using OnSparePartDrag = Event<UISparePart&>;

    static constexpr char PoolTag[] = "UISparePart";

    OnSparePartDrag EventStartDrag, EventEndDrag, EventOnClick;
    Ref<UIDragNDrop> DNDComp;  // found at creation
    Ref<UISparePartSlot> MySlot;
    Ref<Image> Img;        // on a child, which is mirrored for a flipped part
    FCar::PartPtr MyPart;  // on a car, the car's own record
    float DragScale = 1.25f;
    float DragScaleDuration = 0.25f;  // seconds
    float PunchDuration = 0.25f;      // seconds of a tap's bounce

    /// Takes a widget from the pool and shows the part under `Parent`, at scale 1. None for no part, or when the pool
    /// is empty. Give it back with `ExtensionMethods::CustomDestroy`.
    static UISparePart* Take(FCar::PartPtr Part, Object& Parent);

    /// Shows the part at its rotation. Scale, tint and slot stay as they are.
    void BeginPlay(FCar::PartPtr MyPartToSet);
    /// Moves under `Parent` and onto the slot, whose cell becomes the part's.
    void OnDropToSlot(const UISparePartSlot& Slot, Object& Parent);

    /// For a drag that began elsewhere, such as on a list entry: lets the pointer through, and grows.
    void OnStartDrag();
    /// Follows such a drag to a point of the screen.
    void OnDrag(Vec2 DragPos);

    void ScaleUp();
    void RefreshScale();
    void ToggleRaycastBlock(bool bEnable);
    void SetTintColor(Color NewTintColor);
    void ClickAnim();

    /// Below 0 when this one's cell is further up and to the right, and when the other shows no part.
    int CompareTo(const UISparePart* Other) const;

private:
    void OnCreate() override;
    void OnEnable() override { ToggleDragSubs(true); }
    void OnDisable() override { ToggleDragSubs(false); }

    void ToggleDragSubs(bool bSubs);
    void DND_EventOnStartDrag(UIDragNDrop& Handler);
    void DND_EventOnEndDrag(UIDragNDrop& Handler);
    void DND_EventOnClick(UIDragNDrop& Handler);
    void ScaleTo(float Scale);

    TapPunch m_punch;
};

}  // namespace Korvex
