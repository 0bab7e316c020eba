/*
 * A new kind goes into the enumeration, the list and the names; the names must keep the
 * enumeration's order.
 */
#pragma once

#include <string_view>

namespace NoxPlugin {

/// The kinds of toast.
enum class InfoPanelType { NO_ADS, NO_INTERNET, COMING_SOON, ERROR, NO_LEVELS, NO_RES };
inline constexpr InfoPanelType InfoPanelTypes[] = {InfoPanelType::NO_ADS,      InfoPanelType::NO_INTERNET,
                                                   InfoPanelType::COMING_SOON, InfoPanelType::ERROR,
                                                   InfoPanelType::NO_LEVELS,   InfoPanelType::NO_RES};

/// The enumerator's name, such as "NO_ADS".
constexpr std::string_view ToString(InfoPanelType Type) {
    constexpr std::string_view Names[] = {"NO_ADS", "NO_INTERNET", "COMING_SOON", "ERROR", "NO_LEVELS", "NO_RES"};
    // Values count from 0, so `NO_INTERNET` is 1 and picks the second name. Any other number cast
    // to the type would read outside the array.
    return Names[int(Type)];
}

}  // namespace NoxPlugin
