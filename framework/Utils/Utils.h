#pragma once

#include "framework/Utils/ExtensionMethods.h"

namespace NoxPlugin::Utils {

// Numbers

inline bool InRange(float value, float minInclusive, float maxInclusive) {
    return minInclusive <= value && value <= maxInclusive;
}
/// Carries a value from one range to another. A first range of no width gives the start of the second.
float Remap(float value, float aOld, float bOld, float aNew, float bNew);
/// The ranges run from x to y. Clamped, the result is no less than `to.x` and no more than `to.y`.
float Remap(float value, Vec2 from, Vec2 to, bool bClamped);

// Lists and texts

/// Appends the first `T` of the object and of each one below it, parents first.
template <class T, class Pointer>
void FindAllComponents(Object* root, std::vector<Pointer>& foundList) {
    if (!root) return;
    root->ForEach([&](const Object& object) {
        if (T* found = object.Get<T>()) foundList.emplace_back(found);
    });
}

template <class List>
auto GetRandomFromList(const List& entries) {
    return ExtensionMethods::Random(entries);
}

/// "( a\tb\t )", without the elements that are missing; empty for an empty list.
template <class T>
std::string ListToString(const std::vector<T>& list) {
    if (list.empty()) return {};
    std::string text = "( ";
    const auto append = [&](const auto& value) {
        if constexpr (requires { value.ToString(); }) {
            text += value.ToString() + '\t';
        } else {
            text += fmt::format("{}\t", value);
        }
    };
    for (const T& element : list) {
        if constexpr (requires { *element; } && !std::is_convertible_v<T, std::string_view>) {
            if (element) append(*element);
        } else {
            append(element);
        }
    }
    return text + " )";
}

inline std::string RemoveAllWhitespacesAndNewLines(std::string_view text) {
    return ExtensionMethods::RemoveNewLinesAndSpaces(text);
}
/// Each character XOR the key's low 16 bits; none for an empty text.
std::optional<std::u16string> XorEncryption(std::u16string_view encryptMe, int key);

// The device. The addresses are in content/settings.json.

void OpenURL(std::string_view url, std::string_view pageTitle = {});
void OpenTermsAndPrivacyUrl();
void OpenGameStoreUrl();
void OpenInstagramUrl();
/// Keeps the screen awake, and silences the log outside debug builds.
void SleepAndLogDisable();

/// Makes the game's configuration object under `parent`. Its address is the setting "CONFIG_TEMPLATE_ADDRESS".
Routine LoadConfigTemplate(Ref<Object> parent);

}  // namespace NoxPlugin::Utils
