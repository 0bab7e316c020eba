/*
 * Blends the builder's board between its own place and the lobby's parking place. Every late
 * update measures the car from its part widgets, works out where it would park at this screen
 * size, and mixes both poses by one eased value that also fades the tools. Nothing is cached but
 * that value, so a changed car or screen shows at once.
 */
#include "scenes/Lobby/CarStand.h"

#include "engine/Core/Rects.h"
#include "scenes/Lobby/Builder.h"

namespace Korvex {
namespace {

constexpr float GlideSeconds = 0.35f;

constexpr Vec2 WorkshopSize{2048, 1170};  // the backdrop, which covers the screen
constexpr float BayFloor = 0.72f;         // of its height, from the top
constexpr Margins LobbyButtons{290, 150, 520, 300};
constexpr float LargestScale = 176 / BuilderCellSize;
constexpr float WheelOverhang = 0.06f * BuilderCellSize;
constexpr Vec2 SmallestTapArea{420, 280};

}  // namespace

void CarStand::OnLateUpdate() {
    const bool building = Builder->InConstructionMode();
    // Keeps its value when the mode changes halfway, so the glide turns back from where it is
    // instead of jumping.
    m_opened = Clamp01(m_opened + (building ? 1 : -1) * Time::UnscaledDelta() / GlideSeconds);
    const float opened = SmoothStep(m_opened);
    for (const auto& tools : Tools) {
        tools->Alpha = opened;
        tools->BlocksPointer = building;
    }

    const Rect car = CarBounds(), parked = ParkingPlace(car.Size());
    const float scale = parked.Size().x / car.Size().x;
    // The board's origin is not the car's centre, so the scaled centre is subtracted. The point is
    // then taken through world space, as the board's parent has a different origin from the
    // builder's object.
    const Vec2 screenPoint = Builder->Owner().WorldPose().ToWorld(parked.Center() - car.Center() * scale);
    Owner().SetLocalPosition(Lerp(Owner().Parent()->WorldPose().ToLocal(screenPoint), Vec2{}, opened));
    Owner().SetLocalScale(Lerp(scale, 1, opened));

    const Rect tapped = Union(parked, Centered(parked.Center(), SmallestTapArea));
    TapArea->Sized(tapped.Size()).SetLocalPosition(tapped.Center());
}

Rect CarStand::CarBounds() const {
    std::optional<Rect> bounds;
    for (const Object* widget : Builder->SparePartParent->Children()) {
        const Rect cell = Centered(widget->LocalPosition(), widget->Size());
        bounds = Union(bounds.value_or(cell), cell);
    }
    // A car without parts counts as one cell, which keeps the size above zero for the divisions by
    // it.
    return Grown(bounds.value_or(Centered({}, {BuilderCellSize, BuilderCellSize})), Margins::All(WheelOverhang));
}

Rect CarStand::ParkingPlace(Vec2 carSize) const {
    const Vec2 screen = Builder->Owner().Size();
    const float backdropHeight = WorkshopSize.y * std::max(screen.x / WorkshopSize.x, screen.y / WorkshopSize.y);
    // On a screen of 2048 by 1170 the bay's floor is at -0.22 * 1170 = -257.4, above the buttons'
    // limit of 300 - 585 = -285, so the bay wins. On other shapes the buttons may push the car up.
    const float floor = std::max((0.5f - BayFloor) * backdropHeight, LobbyButtons.Bottom - screen.y / 2);
    const Vec2 room{screen.x - LobbyButtons.Left - LobbyButtons.Right, screen.y / 2 - LobbyButtons.Top - floor};
    const Vec2 size = carSize * std::min({LargestScale, room.x / carSize.x, room.y / carSize.y});
    const float right = std::min(size.x / 2, screen.x / 2 - LobbyButtons.Right);  // in the middle, if it fits there
    return {{right - size.x, floor}, {right, floor + size.y}};
}

}  // namespace Korvex
