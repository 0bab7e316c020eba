/*
 * Checks which question a player gets before the ad services start: the game's own terms, or a
 * consent form where the service requires one. The fixture begins with the terms not accepted, and
 * the tests then click through the dialogs and watch AdsManager::Ready() and the calls to each
 * service. Choices are stored, so a relaunch must start without asking again. The last two tests
 * cover a consent or app analytics service that fails or hangs, which must not keep the game from
 * going on.
 */
#include "engine/UI/Button.h"
#include "publisher/AdsHelper/TermsAndPrivacyPolicyFlow.h"
#include "publisher/AdsHelper/UIConsentSettingsButton.h"
#include "tests/publisher/PublisherTest.h"

using namespace Velmora;
using namespace testing;

namespace {

class ConsentTest : public PublisherTest {
protected:
    // Set in the constructor, so it holds before any test launches.
    ConsentTest() { TermsAccepted = false; }

    static Object& SettingsButton() {
        // The Button goes on first, so that it is there for the component added after it.
        return Build([](Object& button) {
            button.Add<Button>();
            button.Add<UIConsentSettingsButton>();
        });
    }
};

TEST_F(ConsentTest, OnlyTheFirstRunShowsTheTermsAndNothingStartsBeforeTheyAreAccepted) {
    Launch();
    // Longer than the five seconds after which the start goes on without app analytics, so it
    // shows that no timeout gets past the terms.
    Run(6);
    // Reading the policy must not count as accepting, so nothing may have started after this
    // click.
    Click("Terms", "Privacy");
    EXPECT_THAT(Device->OpenedUrls, ElementsAre("https://example.com/privacy"));
    EXPECT_FALSE(AdsManager::Ready());
    EXPECT_THAT(Calls("mediation", "start"), IsEmpty());
    EXPECT_THAT(Calls("attribution", "start"), IsEmpty());

    Click("Terms", "Accept");
    EXPECT_FALSE(Shown("Terms"));
    EXPECT_TRUE(AdsManager::Ready());
    EXPECT_EQ(Prefs().GetInt("UserAcceptTerms", 0), 1);
    EXPECT_THAT(Calls("mediation", "consent"), ElementsAre(R"({"consent":true})"));
    EXPECT_THAT(Calls("app_analytics", "consent"),
                Contains(R"({"ad_storage":true,"ad_personalization":true,"ad_user_data":true})"));

    Relaunch();
    EXPECT_FALSE(Shown("Terms"));
    EXPECT_TRUE(AdsManager::Ready());
    // Where no consent form is required there is nothing to change later, so the button hides
    // itself.
    EXPECT_FALSE(SettingsButton().Active());
}

TEST_F(ConsentTest, WhereConsentIsRequiredItsFormDecidesAndKeepsTheChoice) {
    Launch({{"consent", "required"}});
    EXPECT_FALSE(AdsManager::Ready());
    Click("StandInConsent", "Decline");
    // The form takes the place of the terms: once it is answered, the start goes on without them.
    EXPECT_FALSE(Shown("Terms"));
    EXPECT_TRUE(AdsManager::Ready());
    EXPECT_THAT(Calls("mediation", "consent"), ElementsAre(R"({"consent":true})"));
    EXPECT_THAT(Calls("app_analytics", "consent"), IsEmpty());

    Relaunch({{"consent", "required"}});
    EXPECT_TRUE(AdsManager::Ready());
    EXPECT_EQ(StandIns::LocalConsent::Choice(), false);

    Object& button = SettingsButton();
    ASSERT_TRUE(button.Active());
    // Opens the form again, where the stored choice can be turned round.
    button.Require<Button>().Clicked();
    Frame();
    Click("StandInConsent", "Accept");
    EXPECT_EQ(StandIns::LocalConsent::Choice(), true);

    Behave("consent", "error");
    AdsManager::ShowCMPFlow();
    Frame();
    EXPECT_THAT(Errors(), ElementsAre(StartsWith("OnPrivacyOptionsFormDissmissed error: ")));
}

TEST_F(ConsentTest, AFailingConsentServiceFallsBackOnTheTerms) {
    Launch({{"consent", "error"}});
    // The failure is logged once, and the terms then appear as they do where no form is needed.
    EXPECT_THAT(Errors(), SizeIs(1));
    Click("Terms", "Accept");
    EXPECT_TRUE(AdsManager::Ready());
}

TEST_F(ConsentTest, GoesOnWithoutAppAnalyticsWhenItFailsOrTakesFiveSeconds) {
    TermsAccepted = true;
    Launch();  // that it started in this run must not count in the next
    Relaunch({{"app_analytics", "unavailable"}});
    EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::REWARDED));
    EXPECT_THAT(Errors(), Contains(HasSubstr("going on without it")));
    EXPECT_THAT(Calls("app_analytics", ""), IsEmpty());

    Restart();
    // Set between Restart and Launch, so that it applies to the run about to start and is in place
    // before app analytics is asked for.
    Local().GetAppAnalytics().Hangs = true;
    Launch();
    // 4.7 seconds are within the limit of five and 4.7 + 0.4 = 5.1 are past it, so the two checks
    // enclose the moment when the wait is given up.
    Run(4.7);
    EXPECT_FALSE(AdsManager::Ready());
    Run(0.4);
    EXPECT_TRUE(AdsManager::Ready());
    EXPECT_THAT(Errors(), Contains(HasSubstr("going on without it")));
}

}  // namespace
