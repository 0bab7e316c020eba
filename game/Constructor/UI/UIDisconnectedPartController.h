#pragma once

#include <map>

#include "game/Constructor/UI/UISparePart.h"

namespace Korvex {

/// Hangs a pooled marker on each widget whose part is cut off from the pilot.
class UIDisconnectedPartController : public Component {
public:
    static constexpr char MarkerPoolTag[] = "UIPartDisconnectIndication";

    void ToggleDisconnectInfication(UISparePart& Part, bool bConnected);

private:
    void AddMarker(UISparePart& Part);

    std::map<const UISparePart*, Ref<Object>> ActiveIndications;
};

}  // namespace Korvex
