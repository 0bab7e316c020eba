#pragma once

#include <map>

#include "game/Constructor/UI/UIInventorySparePart.h"

namespace Korvex {

/// A scrolling list with an entry for each kind of part, the commonest first. It raises its entries' events as its
/// own. Entries are never removed, and items that are no parts are ignored.
class UIInventory : public Component {
public:
    using Items = std::vector<std::shared_ptr<Item>>;

    UIInvDrag::InvDrag EventDragging;
    UIInventorySparePart::UIInvToggleDrag EventStartDrag, EventEndDrag, EventOnClick;
    Template UIInvSpareTemplate;  // its copies are named after their parts: "WHEEL_2"
    Ref<ScrollView> Scroll;
    Ref<Object> Content;

    void BeginPlay(const Items& UserItems);
    void EndPlay() { ToggleSubToDraggingEvent(false); }

    void Refresh(const Items& UserItems);
    /// Updates the part's entry, or makes it.
    void RefreshItem(const std::shared_ptr<Item>& I);
    UIInventorySparePart* GetPartUI(EType Type, const std::string& uid) const;

private:
    UIInventorySparePart* NewUIInvSparePartObject(const std::shared_ptr<Item>& I);
    void SortUIEntries();
    void ToggleSubToDraggingEvent(bool bSub);
    void ToggleSubToEvents_Entry(UIInventorySparePart& Entry, bool bSub);

    void Entry_EventOnStartDrag(UIInventorySparePart& Entry) { EventStartDrag(Entry); }
    void Entry_EventOnDrag(Vec2 Position) { EventDragging(Position); }
    void Entry_EventOnEndDrag(UIInventorySparePart& Entry) { EventEndDrag(Entry); }
    void Entry_EventOnClick(UIInventorySparePart& Entry) { EventOnClick(Entry); }

    std::map<std::pair<EType, std::string>, Ref<UIInventorySparePart>> UIPartsDataTable;
    std::vector<Ref<UIInventorySparePart>> m_sparePartUIEntries;  // as they are shown
};

}  // namespace Korvex
