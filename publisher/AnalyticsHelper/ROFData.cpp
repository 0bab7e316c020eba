#include "publisher/AnalyticsHelper/ROFData.h"

#include <fmt/ranges.h>

#include "framework/Utils/TextFormat.h"

namespace Velmora {

ROFData ROFData::ParseDataFromCampaignName(std::string_view campaign) {
    const std::size_t tag = campaign.find(START_TAG), end = campaign.find(END_TAG);
    if (tag == std::string_view::npos || end == std::string_view::npos) return {};
    const std::size_t start = tag + START_TAG.size();
    if (end <= start) return {};

    std::vector<std::string> networks = Split(campaign.substr(start, end - start), '_');
    std::erase(networks, "");
    return networks.empty() ? ROFData() : ROFData{std::move(networks)};
}

bool ROFData::CheckAFRevenueSendConditions(std::string_view network) const {
    return !HasNetworks() || std::ranges::count(*monetizationNetworks, network) > 0;
}

std::string ROFData::GetCampaignString() const {
    return HasNetworks() ? fmt::format("{}_{}_{}", START_TAG, fmt::join(*monetizationNetworks, "_"), END_TAG) : "null";
}

std::string ROFData::ToString() const {
    return HasNetworks() ? fmt::format("{}", fmt::join(*monetizationNetworks, ",")) : "ROFData is empty";
}

}  // namespace Velmora
