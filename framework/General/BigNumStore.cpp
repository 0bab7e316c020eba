#include "framework/General/BigNumStore.h"

namespace NoxPlugin {
namespace {

bool IsNamed(Maybe<BigNum> number) {
    return number && !number->UID.empty();
}

}  // namespace

BigNum BigNumStore::Get(const std::string& uid) const {
    const BigNum* stored = FindIn(BigData, uid);
    return stored ? *stored : BigNum{uid};
}

bool BigNumStore::Add(Maybe<BigNum> addMe) {
    if (!IsNamed(addMe)) return false;
    const BigNum delta = *addMe;  // it may be the stored number itself
    BigData[delta.UID] = {delta.UID, Get(delta.UID).Amount + delta.Amount};
    EventOnBigNumChange(Get(delta.UID), delta);
    return true;
}

bool BigNumStore::Remove(Maybe<BigNum> removeMe) {
    if (!IsNamed(removeMe) || BigData.empty()) return false;
    const BigNum delta = *removeMe;
    if (!BigData.contains(delta.UID)) {
        Log::Error("Unable remove BigNum -> there is no such number!");
        return false;
    }
    BigData[delta.UID].Amount -= delta.Amount;
    EventOnBigNumChange(Get(delta.UID), delta);
    return true;
}

bool BigNumStore::Has(Maybe<BigNum> num) const {
    const BigNum* stored = IsNamed(num) ? FindIn(BigData, num->UID) : nullptr;
    return stored && stored->Amount >= num->Amount;
}

}  // namespace NoxPlugin
