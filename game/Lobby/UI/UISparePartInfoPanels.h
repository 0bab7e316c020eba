#pragma once

#include "engine/UI/Text.h"
#include "framework/UI/Panels/ToastQueue.h"
#include "framework/UI/UIShowHideElement.h"
#include "game/Prelude.h"

namespace Korvex {

/// A part's description, which sits on the tapped entry of a list for a moment.
class UISparePartPopup : public Component {
public:
    Ref<Text> InfoText;
    Ref<UIShowHideElement> SHE;

    /// `ItemId` is the part's type and UID, such as "WHEEL_2".
    void Init(Object& ParentPosition, const std::string& ItemId);

private:
    RoutineHandle m_pendingHide;
};

/// Shows parts' descriptions, three at most.
class UISparePartInfoPanels : public Component {
public:
    std::string InfoPanelRef;  // the address of a `UISparePartPopup`

    void ShowInfoPanel(Object& ParentPosition, std::string ItemID);

private:
    ToastQueue<UISparePartPopup> InfoPanels;
};

}  // namespace Korvex
