#pragma once

#include <array>

namespace NoxPlugin::Constants {

namespace UserPrefKeys {
inline constexpr char User[] = "USER_PROFILE";
inline constexpr char UserEKey[] = "CE430XREU";
inline constexpr char Lang[] = "Lang";
inline constexpr char VisitedTime[] = "VisitedTime";
inline constexpr char LastActiveTime[] = "LastActiveTime";
}  // namespace UserPrefKeys

/// The names are the codes of the language files. NUM is the count.
enum class Lang { en, ru, NUM };
constexpr auto EnumNames(Lang) {
    return std::array{"en", "ru"};
}

namespace ItemTypes {
inline constexpr char LootBox[] = "LootBox";
inline constexpr char Resource[] = "Resource";
}  // namespace ItemTypes

/// Pool tags of the flying icons.
namespace VFX {
inline constexpr char SoftVFX[] = "UIResVFX";
inline constexpr char SoftVFXBunch[] = "UIResVFXBunch";
}  // namespace VFX

}  // namespace NoxPlugin::Constants
