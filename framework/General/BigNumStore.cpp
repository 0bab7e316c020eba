/*
 * Keeps shared numbers by name, changes them in place and then raises the event with the new state
 * and the change. Pointers that Get gave out for stored names therefore see later changes.
 */
#include "framework/General/BigNumStore.h"

namespace NoxPlugin {
namespace {

bool IsNamed(Maybe<BigNum> number) {
    return number && !number->UID.empty();
}

}  // namespace

std::shared_ptr<BigNum> BigNumStore::Get(const std::string& uid) const {
    const auto* stored = FindIn(BigData, uid);
    return stored ? *stored : std::make_shared<BigNum>(BigNum{uid});
}

bool BigNumStore::Add(Maybe<BigNum> addMe) {
    if (!IsNamed(addMe)) return false;
    const BigNum delta{addMe->UID, addMe->Amount};  // a copy: it may be the stored number itself
    const std::shared_ptr<BigNum> stored = Get(delta.UID);
    // For a new name Get made a 0 that is not stored yet, and this puts it in; for a known name it
    // changes nothing.
    BigData[delta.UID] = stored;
    stored->Amount += delta.Amount;
    EventOnBigNumChange(*stored, delta);
    return true;
}

bool BigNumStore::Remove(Maybe<BigNum> removeMe) {
    if (!IsNamed(removeMe) || BigData.empty()) return false;
    // Without the copy, removing the stored number itself would report a change of 0.
    const BigNum delta{removeMe->UID, removeMe->Amount};
    if (!BigData.contains(delta.UID)) {
        Log::Error("Unable remove BigNum -> there is no such number!");
        return false;
    }
    const std::shared_ptr<BigNum> stored = Get(delta.UID);
    stored->Amount -= delta.Amount;
    EventOnBigNumChange(*stored, delta);
    return true;
}

bool BigNumStore::Has(Maybe<BigNum> num) const {
    // A name that is not stored fails even when the amount asked for is 0.
    return IsNamed(num) && BigData.contains(num->UID) && Get(num->UID)->Amount >= num->Amount;
}

}  // namespace NoxPlugin
