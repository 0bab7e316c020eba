/*
 * Keeps two views of the same entries: a map by type and UID for lookup, and a list in display
 * order. Items enter through BeginPlay in bulk or through RefreshItem one at a time, and both make
 * entries with NewUIInvSparePartObject. Whoever adds an entry must also sort the list and
 * subscribe to the entry, since making it does neither.
 */
#include "game/Constructor/UI/UIInventory.h"

#include "game/Configs/Configs.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {
namespace {

// Without the configuration, or for a part it does not know, the entry sorts as NONE.
ERarity RarityOf(const UIInventorySparePart* Entry) {
    const auto part = Configs::Exist() ? Configs::I().AllSpares.Get(Entry->MyItem) : nullptr;
    return part ? part->Rarity : ERarity::NONE;
}

}  // namespace

void UIInventory::BeginPlay(const Items& UserItems) {
    UIPartsDataTable.clear();
    m_sparePartUIEntries.clear();
    for (const auto& item : UserItems) NewUIInvSparePartObject(item);
    SortUIEntries();
    // Subscribes to the entries in the list, so it has to follow their creation.
    ToggleSubToDraggingEvent(true);
}

void UIInventory::Refresh(const Items& UserItems) {
    for (const auto& item : UserItems) RefreshItem(item);
}

void UIInventory::RefreshItem(const std::shared_ptr<Item>& I) {
    if (!KorvexStatics::IsSparePart(I)) return;
    if (auto* listed = GetPartUI(KorvexStatics::SpareType(I), I->UID)) {
        listed->RefreshState(I);
    } else if (auto* added = NewUIInvSparePartObject(I)) {
        // Only the new entry is subscribed here; the others already are.
        ToggleSubToEvents_Entry(*added, true);
        SortUIEntries();
    }
}

UIInventorySparePart* UIInventory::GetPartUI(EType Type, const std::string& uid) const {
    const auto found = UIPartsDataTable.find({Type, uid});
    return found == UIPartsDataTable.end() ? nullptr : found->second.Get();
}

UIInventorySparePart* UIInventory::NewUIInvSparePartObject(const std::shared_ptr<Item>& I) {
    if (!KorvexStatics::IsSparePart(I)) return nullptr;
    const EType type = KorvexStatics::SpareType(I);
    // The first entry with this type and UID stays, and the null result keeps RefreshItem from
    // subscribing or sorting.
    if (GetPartUI(type, I->UID)) {
        LogError("Duplicated items with UID : {} in {} type", I->UID, I->Type);
        return nullptr;
    }

    Object& copy = Object::Instantiate(UIInvSpareTemplate, Content);
    copy.Name = I->Type + "_" + I->UID;
    auto& entry = copy.Require<UIInventorySparePart>();
    UIPartsDataTable[{type, I->UID}] = entry;
    entry.BeginPlay(I, Scroll);
    m_sparePartUIEntries.emplace_back(entry);
    return &entry;
}

void UIInventory::SortUIEntries() {
    // Stable, so entries of equal rarity keep their order, and a newly added one lands behind its
    // equals.
    std::ranges::stable_sort(m_sparePartUIEntries, {}, RarityOf);
    // Moving each entry to the end in turn leaves the children in the order of the list.
    for (const auto& entry : m_sparePartUIEntries) entry->Owner().SetAsLastSibling();
}

void UIInventory::ToggleSubToDraggingEvent(bool bSub) {
    for (const auto& entry : m_sparePartUIEntries) {
        if (entry) ToggleSubToEvents_Entry(*entry, bSub);
    }
}

void UIInventory::ToggleSubToEvents_Entry(UIInventorySparePart& Entry, bool bSub) {
    Entry.EventOnStartDrag.Toggle(bSub, this, &UIInventory::Entry_EventOnStartDrag);
    Entry.EventOnDrag.Toggle(bSub, this, &UIInventory::Entry_EventOnDrag);
    Entry.EventOnEndDrag.Toggle(bSub, this, &UIInventory::Entry_EventOnEndDrag);
    Entry.EventOnClick.Toggle(bSub, this, &UIInventory::Entry_EventOnClick);
}

}  // namespace Korvex
