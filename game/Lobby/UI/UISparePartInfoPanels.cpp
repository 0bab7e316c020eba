#include "game/Lobby/UI/UISparePartInfoPanels.h"

#include "framework/General/Locale.h"
#include "game/Lobby/UI/UIInfoPopUp.h"

namespace Korvex {

void UISparePartPopup::Init(Object& ParentPosition, const std::string& ItemId) {
    m_pendingHide.Stop();
    // Its local scale is kept: the entry may be in the middle of its punch.
    Owner().SetParent(&ParentPosition, Keep::LocalPose);
    Owner().SetLocalPosition({});
    InfoText->Value = Locale::GetText("SID_SP_DESC_" + ItemId);
    SHE->Show(true);
    m_pendingHide = CallAfter(UIInfoPopUp::ShowTime, [this] { SHE->Hide(false); });
}

void UISparePartInfoPanels::ShowInfoPanel(Object& ParentPosition, std::string ItemID) {
    InfoPanels.Show(*this, InfoPanelRef, [entry = Ref<Object>(ParentPosition), id = std::move(ItemID)](auto& popup) {
        if (entry) popup.Init(*entry, id);
    });
}

}  // namespace Korvex
