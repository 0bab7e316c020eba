#include "publisher/AdsHelper/MediationComp.h"
#include "publisher/AnalyticsHelper/AnalyticsManager.h"
#include "publisher/AnalyticsHelper/AttributionComp.h"
#include "publisher/AnalyticsHelper/MetricsComp.h"
#include "tests/publisher/PublisherTest.h"

using namespace Velmora;
using namespace testing;

namespace {

class AnalyticsTest : public PublisherTest {
protected:
    // A revenue of std::nullopt means that the network gave none. The frame afterwards lets the
    // report get through to the services.
    void Impress(const std::string& network, std::optional<double> revenue, const std::string& country = "DE") {
        Local().GetMediation().ReportImpression({network, "unit", "Unit", "rewarded", country, revenue});
        Frame();
    }
};

TEST_F(AnalyticsTest, OnlyPaidImpressionsAreReportedAndNoneFromChinaIsAttributed) {
    Launch();
    // Neither a zero nor a missing revenue is reported anywhere. The third impression is paid, but
    // its country is CN, so it reaches app analytics and not attribution.
    Impress("netA", 0);
    Impress("netA", std::nullopt);
    Impress("netA", 0.25, "CN");
    EXPECT_THAT(
        Events("", "app_analytics"),
        ElementsAre(R"(ad_impression {"ad_platform":"local_mediation","ad_source":"netA","ad_unit_name":"Unit",)"
                    R"("ad_format":"rewarded","value":0.25,"currency":"USD"})"));

    Impress("netB", 0.5);
    EXPECT_THAT(Calls("attribution", "ad_revenue"),
                ElementsAre(R"({"network":"netB","mediation":"local_mediation","currency":"USD","revenue":0.5,)"
                            R"("params":{"custom_AdUnitIdentifier":"unit","ad_type":"rewarded"}})"));
    EXPECT_THAT(Events("", "attribution"), IsEmpty());
}

TEST_F(AnalyticsTest, ACampaignsNetworkListFiltersTheRevenueOfLaterRunsToo) {
    // The networks to attribute stand between ROFS_ and _ROFE, here netA alone.
    Launch({{"campaign", "ROFS_netA_ROFE"}});
    EXPECT_THAT(Events("af_campaign"), ElementsAre(HasSubstr(R"("icd_data":"not_set")")));
    // Launches without a campaign, so the list can only come from what the first run stored.
    Relaunch();
    Impress("netA", 0.25);
    Impress("netB", 0.5);
    EXPECT_THAT(Calls("attribution", "ad_revenue"), ElementsAre(HasSubstr("netA")));
    // Both networks still get their custom event, and both count in app analytics; the list only
    // holds back netB's ad_revenue call.
    EXPECT_THAT(Events("", "attribution"),
                ElementsAre(R"(ad_revenue_custom_netA {"ad_type":"rewarded","netA":"0.25"})",
                            R"(ad_revenue_custom_netB {"ad_type":"rewarded","netB":"0.5"})"));
    EXPECT_THAT(Events("ad_impression", "app_analytics"), SizeIs(2));
}

TEST_F(AnalyticsTest, ConversionDataIsHandledOnceAndNeverWhenMalformed) {
    Pacing.cooldownBetween = 5;
    Create();
    // Switched off before the first frames, so that the only conversion data is what this test
    // hands in.
    AnalyticsManager::Instance().m_useAutoInit = false;
    Frame(8);
    auto& attribution = The<AttributionComp>();

    // Broken UTF-8, an array instead of an object, and then a wrong type for each of the three
    // fields. Each must log exactly one error, and since Errors() empties itself when read, the
    // count starts afresh every round.
    for (const char* malformed : {"{\xff", "[1]", R"({"is_first_launch":"yes","campaign":"ICD_0_0_7"})",
                                  R"({"is_first_launch":true,"campaign":7})",
                                  R"({"is_first_launch":true,"campaign":"ICD_0_0_7","install_time":{}})"}) {
        attribution.onConversionDataSuccess(malformed);
        EXPECT_THAT(Errors(), SizeIs(1)) << malformed;
    }
    // Without is_first_launch the campaign is ignored, so the cooldown stays at 5.
    attribution.onConversionDataSuccess(R"({"campaign":"ICD_0_0_7"})");
    EXPECT_EQ(AdsManager::GetCooldownBetweenInters(), 5);

    attribution.onConversionDataSuccess(
        R"({"is_first_launch":true,"campaign":"ICD_7200_0_8","install_time":"2027-01-02 03:04:05.000"})");
    // Conversion data has already been accepted, so this second campaign must not replace the
    // cooldown of 8 with 9.
    attribution.onConversionDataSuccess(R"({"is_first_launch":true,"campaign":"ICD_0_0_9"})");
    EXPECT_EQ(AdsManager::GetCooldownBetweenInters(), 8);
    // The install time plus the campaign's 7200 seconds: 03:04:05 becomes 05:04:05.
    EXPECT_EQ(AFAttributionSetup::ICD_SAVED()->generalStart, DateTime(2027, 1, 2, 5, 4, 5));
    // The data is passed on to metrics whether or not it is used: five malformed, one without the
    // flag and two valid make eight.
    EXPECT_THAT(Calls("metrics", "external_attribution"), SizeIs(8));
}

TEST_F(AnalyticsTest, NoKeyReachesTheJournalOrTheDebugLogs) {
    MetricsComp::Activate();
    // Create leaves the managers waiting for their first frames, so the debug switches below are
    // on before the services start and log anything.
    Create({{"campaign", "ICD_5"}});
    The<AdsManager>().m_debugLogsOn = The<MediationComp>().m_debugLogsOn = true;
    The<MetricsComp>().m_debugLogsOnDevice = The<AttributionComp>().m_debugMode = true;
    Frame(8);
    // Without this start the search below could pass merely because nothing had been written.
    ASSERT_THAT(Calls("attribution", "start"), SizeIs(1));

    const VelmoraCustomSettings settings = AdsManager::LoadVelmoraCustomSettings();
    for (const std::string& key : {settings.metricsKey, settings.mediationKey, settings.ATTRIBUTION_SDK_KEY(),
                                   Assets::Setting("PUBLISHER_RECORD_KEY")}) {
        for (const Lines& lines : {Calls("", ""), Logged.Infos, Logged.Warnings}) {
            EXPECT_THAT(lines, Each(Not(HasSubstr(key))));
        }
    }
}

}  // namespace
