#pragma once

#include <memory>

#include "framework/General/BigNum.h"
#include "framework/Prelude.h"
#include "framework/Utils/Maybe.h"
#include "framework/Utils/OrderedMap.h"

namespace NoxPlugin {

/// Amounts of any size, by name. A number that is missing or has no name is refused with false.
class BigNumStore {
public:
    /// The stored number after the change, and the number that was added or removed.
    using OnBigNumChange = Event<const BigNum&, const BigNum&>;

    OrderedMap<std::shared_ptr<BigNum>> BigData;
    OnBigNumChange EventOnBigNumChange;

    /// The store's own number; for a name that is not stored, a 0 that is not in the store.
    std::shared_ptr<BigNum> Get(const std::string& uid) const;
    bool Add(Maybe<BigNum> addMe);
    /// The stored amount may become negative. A name that is not stored is refused.
    bool Remove(Maybe<BigNum> removeMe);
    /// Whether at least that much is stored.
    bool Has(Maybe<BigNum> num) const;
};

}  // namespace NoxPlugin
