/*
 * Turns a campaign's name into interstitial pacing and revenue limits, and keeps both as saved
 * records. SetCampaign parses the name, saves the results, hands the pacing to AdsManager and
 * reports to analytics. OnCreated brings back saved limits, so that CheckAFRevenueSendConditions
 * can use them before a campaign is set.
 */
#include "publisher/AnalyticsHelper/AFAttributionSetup.h"

#include <charconv>

#include "framework/Utils/TextFormat.h"
#include "publisher/AdsHelper/AdsManager.h"
#include "publisher/AnalyticsHelper/AnalyticsManager.h"
#include "publisher/AnalyticsHelper/PublisherRecord.h"

namespace Velmora {

namespace {

/// Digits with an optional sign and spaces around them. None for anything else, and for what does not fit.
std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but no plus, so a plus is dropped first. In "+-5" it
    // stays, which makes the parse fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The parse must also reach the end of the text, which rejects "30s".
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string AFAttributionSetup::AF_ENCRKEY() {
    return PublisherRecord::Key();
}

std::optional<ICDData> AFAttributionSetup::ICD_SAVED() {
    return PublisherRecord::Read<ICDData>(AF_ICD_DATA_SAVEKEY);
}

void AFAttributionSetup::SetICD_SAVED(const std::optional<ICDData>& record) {
    PublisherRecord::Write(AF_ICD_DATA_SAVEKEY, record);
}

std::optional<ROFData> AFAttributionSetup::ROF_SAVED() {
    return PublisherRecord::Read<ROFData>(AF_ROF_DATA_SAVEKEY);
}

void AFAttributionSetup::SetROF_SAVED(const std::optional<ROFData>& record) {
    PublisherRecord::Write(AF_ROF_DATA_SAVEKEY, record);
}

std::optional<ICDData> AFAttributionSetup::ParseICDData(std::string_view campaign, DateTime installTime) {
    const std::size_t start = campaign.find(AF_INTER_CD_PREFIX);
    if (start == std::string_view::npos) return std::nullopt;
    const std::vector<std::string> pieces = Split(campaign.substr(start), '_');

    // The numbers that directly follow the prefix.
    std::vector<int> values;
    auto piece = std::ranges::find(pieces, AF_INTER_CD_PREFIX);
    // The first test covers a prefix that is not a whole piece, the second a name that ends after
    // it. With the prefix ICD, "ICD_60_30_90_US" gives 60, 30 and 90, then stops at US.
    while (piece != pieces.end() && ++piece != pieces.end()) {
        const std::optional<int> value = ParseInt(*piece);
        if (!value) break;
        values.push_back(*value);
    }
    if (values.empty()) return std::nullopt;
    // Absent numbers become 0 and surplus ones are dropped, so 60 alone becomes 60, 0, 0.
    values.resize(3);

    ICDData record{.cooldownSession = values[1], .cooldownBetween = values[2], .tutorialRequired = values[0] == 1};
    // Counted from the install: 86400 ends one day after it, however late the campaign becomes
    // known.
    record.StartGeneralCooldown(values[0], installTime);
    return record;
}

void AFAttributionSetup::OnCreated() {
    if (auto saved = ROF_SAVED()) m_revenueSendLimits = std::move(*saved);
}

void AFAttributionSetup::SetCampaign(std::string_view campaign, const std::string& mediaSource, DateTime installTime) {
    // Returns before anything is parsed or saved, so the earlier records and limits stay in force.
    if (!AdsManager::Exist()) return Log::Error("[Velmora] Error! Ads Manager doesn't exist!");

    const std::optional<ICDData> pacing = ParseICDData(campaign, installTime);
    SetICD_SAVED(pacing);
    AdsManager::Instance().UpdateICDData(pacing);

    m_revenueSendLimits = ROFData::ParseDataFromCampaignName(campaign);
    SetROF_SAVED(m_revenueSendLimits);

    AnalyticsManager::CustomEvent(
        "af_campaign", {{"icd_data", pacing ? pacing->GetCampaignString(AF_INTER_CD_PREFIX, installTime) : "not_set"},
                        {"media_source", mediaSource},
                        {"rof_data", m_revenueSendLimits.GetCampaignString()}});
}

bool AFAttributionSetup::CheckAFRevenueSendConditions(std::string_view network) const {
    return m_revenueSendLimits.CheckAFRevenueSendConditions(network);
}

}  // namespace Velmora
