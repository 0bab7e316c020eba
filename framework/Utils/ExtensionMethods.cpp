/*
 * Compares and searches items, draws random numbers, converts points between world, screen and
 * canvas, and loads sprites into images. The list searches all rest on one template, which applies
 * `TypeUIDEqual` to the entries in turn. `CustomDestroy` picks between the pool and plain
 * destruction by the object's `PoolObject`, and the `LoadSprite` routine waits on the load that
 * `LoadSpriteAsync` returns.
 */
#include "framework/Utils/ExtensionMethods.h"

#include "engine/Render/Camera.h"
#include "engine/UI/Image.h"
#include "framework/General/Constants.h"
#include "framework/General/FLootBox.h"
#include "framework/ObjectPool/PoolExtensionMethods.h"
#include "framework/ObjectPool/PoolObject.h"
#include "framework/Utils/Saturate.h"

namespace NoxPlugin::ExtensionMethods {
namespace {

// The pointer leads into the list itself, so adding to the list or removing from it can leave the
// pointer dangling.
template <class List>
auto* FindTypeUID(List& list, Maybe<Item> other) {
    const auto found = std::ranges::find_if(list, [&](const auto& item) { return TypeUIDEqual(item, other); });
    return found != list.end() ? &*found : nullptr;
}

}  // namespace

std::string RemoveNewLinesAndSpaces(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](char c) { return c == '\n' || c == '\r' || c == ' '; });
    return kept;
}

std::string ToPercent(float value, bool bAddSymbol) {
    return fmt::format("{}{}", RoundToInt(std::floor(value * 100)), bAddSymbol ? "%" : "");
}

bool IsLootBox(Maybe<Item> item) {
    return item && item->Type == Constants::ItemTypes::LootBox;
}

bool IsResource(Maybe<Item> item) {
    return item && item->Type == Constants::ItemTypes::Resource;
}

bool IsEmpty(Maybe<FLootBox> box) {
    return !box || box->UID.empty();
}

bool TypeUIDEqual(Maybe<Item> first, Maybe<Item> second) {
    // One Type and one UID are enough to test, since the comparison below carries each result to
    // the other item.
    if (!first || !second || first->Type.empty() || second->UID.empty()) return false;
    return first->Type == second->Type && first->UID == second->UID;
}

const Item* GetFirstWithTypeUID(const std::vector<Item>& list, Maybe<Item> other) {
    return FindTypeUID(list, other);
}

Item* GetFirstWithTypeUID(std::vector<Item>& list, Maybe<Item> other) {
    return FindTypeUID(list, other);
}

std::shared_ptr<Item> GetFirstWithTypeUID(const std::vector<std::shared_ptr<Item>>& list, Maybe<Item> other) {
    const auto* found = FindTypeUID(list, other);
    return found ? *found : nullptr;
}

std::vector<int> RndNums(int min, int max, int amount) {
    constexpr int mostDraws = 100;
    // Wide, since the difference of two ints can overflow an int.
    const std::int64_t choices = std::int64_t(max) - min;
    std::vector<int> numbers;
    if (choices <= 0 || amount > choices) return numbers;
    // Every number is needed, so they are listed in ascending order: 3, 6 and 3 give 3, 4, 5.
    // Drawing them could run out of draws before the last one turned up.
    if (amount == choices) {
        for (int number = min; number < max; ++number) numbers.push_back(number);
        return numbers;
    }
    for (int draw = 0; draw < mostDraws && std::ssize(numbers) < amount; ++draw) {
        const int number = Engine::Random::Range(min, max);
        if (std::ranges::find(numbers, number) == numbers.end()) numbers.push_back(number);
    }
    return numbers;
}

int RandomNear(int value, int delta) {
    // 10 and 3 give 7 to 12. With 0 and 0 the bounds become 1 and 2, which leaves 1 to draw.
    return Engine::Random::Range(std::max(SaturatingSubtract(value, delta), 1),
                                 std::max(SaturatingAdd(value, delta), 2));
}

float Angle(Vec2 vector) {
    // With x given first, the angle starts at up and grows clockwise: (1, 0) gives 90. It is
    // negative for a negative x, so (-1, 0) goes from -90 to 270.
    return std::atan2(vector.x, vector.y) * RadToDeg + (vector.x < 0 ? 360.f : 0.f);
}

Vec2 NearInCircleRaidus(Vec2 initialPos, float radius) {
    return initialPos + Engine::Random::InsideUnitCircle() * radius;
}

bool IsOnScreen(const Camera& camera, Vec2 worldPos, float widthOffset, float heightOffset) {
    const Vec2 point = camera.WorldToScreen(worldPos), size = Screen::Size();
    return point.x > -widthOffset && point.x < size.x + widthOffset && point.y > -heightOffset &&
           point.y < size.y + heightOffset;
}

Vec2 WorldToCanvasCoords(Vec2 position, Vec2 canvasSize) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    return (camera->ScreenToViewport(camera->WorldToScreen(position)) - Anchor::Center) * canvasSize;
}

void CustomDestroy(Object* object) {
    if (!object || !object->Life().Alive()) return;
    const PoolObject* marker = object->Get<PoolObject>();
    // A marker without a pool ID or a tag names no pool to return to, so its object is destroyed.
    if (marker && marker->PoolID >= 0 && !marker->PoolTag.empty()) {
        PoolDestroy(object);
    } else {
        ADestroy(object);
    }
}

Object* FindTransform(Object& root, std::string_view name) {
    return name.empty() ? nullptr : root.Find(name);
}

Load<const Sprite*> LoadSpriteAsync(Image& image, std::string_view address) {
    // The lambda holds a bare reference, so the load has to be given the image as well, to drop
    // the callback once the image is gone.
    return Assets::LoadSprite(address).Then(&image, [&image](const Sprite& sprite) { image.Picture = &sprite; });
}

// The parameters are held by value because the routine can still be suspended after the caller's
// own have gone.
Routine LoadSprite(Ref<Image> image, std::string address) {
    if (image) co_await LoadSpriteAsync(*image, address);
}

}  // namespace NoxPlugin::ExtensionMethods
