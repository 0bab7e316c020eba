/*
 * Keeps at most one marker for each widget, with ActiveIndications as the record of who has one.
 * Repeated reports of the same state change nothing, and a widget stays in the map until it is
 * reported connected.
 */
#include "game/Constructor/UI/UIDisconnectedPartController.h"

#include "framework/ObjectPool/TheObjectPool.h"
#include "framework/Utils/ExtensionMethods.h"

namespace Korvex {

void UIDisconnectedPartController::ToggleDisconnectInfication(UISparePart& Part, bool bConnected) {
    if (!bConnected) {
        if (!ActiveIndications.contains(&Part)) AddMarker(Part);
    } else if (const auto marked = ActiveIndications.extract(&Part)) {
        ExtensionMethods::CustomDestroy(marked.mapped());
    }
}

void UIDisconnectedPartController::AddMarker(UISparePart& Part) {
    // With the pool empty no entry is written, so the next report of a disconnected part tries
    // again.
    Object* marker = TheObjectPool::Get(MarkerPoolTag, false);
    if (!marker) return;
    if (!marker->HasRect()) {
        LogError("Something went wrong!");
        ExtensionMethods::CustomDestroy(marker);
        return;
    }
    marker->SetParent(&Part.Owner(), Keep::LocalPose);
    ActiveIndications[&Part] = marker;
}

}  // namespace Korvex
