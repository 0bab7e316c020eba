#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Utils/JsonRecord.h"
#include "publisher/Prelude.h"

namespace Velmora {

/// The networks whose revenue the attribution service hears of. Without any, it hears of all.
struct ROFData {
    static constexpr std::string_view START_TAG = "ROFS", END_TAG = "ROFE";

    std::optional<std::vector<std::string>> monetizationNetworks;

    /// From a name such as "camp_ROFS_netA_netB_ROFE"; one without such a list gives no networks.
    static ROFData ParseDataFromCampaignName(std::string_view campaign);

    bool HasNetworks() const { return monetizationNetworks && !monetizationNetworks->empty(); }
    bool CheckAFRevenueSendConditions(std::string_view network) const;

    /// "ROFS_netA_netB_ROFE", or "null".
    std::string GetCampaignString() const;
    std::string ToString() const;

    void Members(JsonRecord& json) { json("monetizationNetworks", monetizationNetworks); }
};

}  // namespace Velmora
