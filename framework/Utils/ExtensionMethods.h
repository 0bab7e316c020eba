#pragma once

#include "engine/Assets/Load.h"
#include "framework/General/Item.h"

namespace Engine {
class Camera;
class Image;
class Sprite;
}  // namespace Engine

namespace NoxPlugin {
struct FLootBox;
}

/// Small operations on items, lists, vectors and objects.
namespace NoxPlugin::ExtensionMethods {

// Texts and items

inline bool NotNulAndEmpty(std::string_view text) {
    return !text.empty();
}
/// Tabs stay.
std::string RemoveNewLinesAndSpaces(std::string_view text);
/// Rounded down: 0.257 gives "25%".
std::string ToPercent(float value, bool bAddSymbol);

bool IsLootBox(Maybe<Item> item);
bool IsResource(Maybe<Item> item);
/// Whether a slot with this in it is empty.
bool IsEmpty(Maybe<FLootBox> box);
/// False when either is missing or nameless.
bool TypeUIDEqual(Maybe<Item> first, Maybe<Item> second);
const Item* GetFirstWithTypeUID(const std::vector<Item>& list, Maybe<Item> other);
Item* GetFirstWithTypeUID(std::vector<Item>& list, Maybe<Item> other);
std::shared_ptr<Item> GetFirstWithTypeUID(const std::vector<std::shared_ptr<Item>>& list, Maybe<Item> other);

// Lists and chance

/// The element, or none for an index outside the list.
template <class List>
const typename List::value_type* ElementAt(const List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

/// A copy of the element, or its type's default for an index outside the list.
template <class List>
typename List::value_type GetSafe(const List& list, int index) {
    const auto* element = ElementAt(list, index);
    return element ? *element : typename List::value_type{};
}

template <class List>
bool IsNullOrEmpty(const List& list) {
    return list.empty();
}

/// Any one element, or the default for an empty list.
template <class List>
typename List::value_type Random(const List& chooseFrom) {
    return GetSafe(chooseFrom, Engine::Random::Range(0, int(chooseFrom.size())));
}

/// That many distinct numbers from `min` up to, but not including, `max`; fewer if 100 draws don't find them, and none
/// if there aren't so many.
std::vector<int> RndNums(int min, int max, int amount);
/// From `value - delta` up to, but not including, `value + delta`; at least 1.
int RandomNear(int value, int delta);

// Vectors and the screen

/// Counter-clockwise.
inline Vec2 Rotate(Vec2 vector, float degrees) {
    return vector.Rotated(degrees);
}
/// Degrees clockwise from straight up, 0 to 360.
float Angle(Vec2 vector);
Vec2 NearInCircleRaidus(Vec2 initialPos, float radius);
/// The offsets widen the screen, in pixels.
bool IsOnScreen(const Camera& camera, Vec2 worldPos, float widthOffset = 0, float heightOffset = 0);
/// Where the main camera shows a point, measured from the centre of a canvas; the centre without a camera.
Vec2 WorldToCanvasCoords(Vec2 position, Vec2 canvasSize);

// Objects and images

/// Gives a pooled object back to its pool, and destroys any other.
void CustomDestroy(Object* object);
/// The object itself or the first below it, depth first, with that name; none for an empty name.
Object* FindTransform(Object& root, std::string_view name);
/// Sets the picture once it is loaded, unless the load fails or the image is gone. Every load of a sprite by its
/// address into an image goes through here; the load is returned for whoever waits for it or adds to it.
Load<const Sprite*> LoadSpriteAsync(Image& image, std::string_view address);
/// The same, as a routine of its own.
Routine LoadSprite(Ref<Image> image, std::string address);

}  // namespace NoxPlugin::ExtensionMethods
