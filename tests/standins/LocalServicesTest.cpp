#include "standins/LocalServices.h"

#include <nlohmann/json.hpp>

#include "platform/System.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Files.h"

using ::testing::ElementsAre;
using ::testing::Key;

namespace {

using LocalServicesTest = EngineTest;

TEST_F(LocalServicesTest, EachStepOfAReviewTakesAFrame) {
    auto& review = Device->Local().GetStoreReview();
    Lines answers;
    review.Request([&](const std::string& error, const std::string& info) {
        answers.push_back("requested" + error);
        // Launched from inside the first answer, the second must still wait for the next frame. An
        // error's text would show up after the word.
        review.Launch(info, [&](const std::string& failure) { answers.push_back("launched" + failure); });
    });
    EXPECT_THAT(answers, ElementsAre());
    Frame();
    EXPECT_THAT(answers, ElementsAre("requested"));
    Frame();
    EXPECT_THAT(answers, ElementsAre("requested", "launched"));
}

TEST_F(LocalServicesTest, NotificationsFireByTheWallClock) {
    auto& notifications = Device->Local().GetNotifications();
    std::vector<int> received;
    notifications.SetReceiver([&](int id, const auto&, const auto&) { received.push_back(id); });
    notifications.Send({.FireTime = Options.Now + 10}, "news", 1);
    // The same id again replaces the earlier notification, so 1 is due at 500 and not at 10.
    notifications.Send({.FireTime = Options.Now + 500}, "news", 1);
    notifications.Send({.FireTime = Options.Now + 10, .RepeatSeconds = 60}, "news", 2);
    const int once = notifications.Send({.FireTime = Options.Now + 10}, "news", std::nullopt);
    notifications.CancelScheduled(notifications.Send({.FireTime = Options.Now + 10}, "news", std::nullopt));

    Frame();
    EXPECT_THAT(received, ElementsAre());
    Device->SkipWallClock(200);
    Frame(2);
    // The repeating one was due at 10, 70, 130 and 190 but arrives once. Its next time is 10 + 4 *
    // 60 = 250, and the cancelled one never comes.
    EXPECT_THAT(received, ElementsAre(2, once));
    EXPECT_THAT(notifications.Displayed, ElementsAre(Key(2), Key(once)));
    EXPECT_THAT(notifications.Scheduled, ElementsAre(Key(1), Key(2)));
    EXPECT_EQ(notifications.Scheduled[2].Content.FireTime, Options.Now + 250);
}

TEST_F(LocalServicesTest, JournalHoldsThisRunAndSurvivesASecondCopy) {
    Device->GetServices().GetHaptics().LightImpact();
    Restart();
    // The line break in the name must be written escaped, since each entry of the file is one
    // line.
    Device->Local().Calls.Write("metrics", "event", {{"name", "a\nb"}, {"params", {{"lvl", 0}}}});
    // The folder is in use by the running device, so a second one is refused and must leave the
    // journal as it was.
    EXPECT_THROW(StandIns::HeadlessDevice{Options}, std::runtime_error);
    EXPECT_EQ(ReadFile(DataFolder.Path() + "/services.jsonl"),
              R"({"service":"metrics","call":"event","name":"a\nb","params":{"lvl":0}})"
              "\n");

    Device->GetSystem().OpenUrl("https://example.org/");
    EXPECT_EQ(Device->Local().Calls.Read("system", "open_url").at(0)["url"], "https://example.org/");
}

TEST_F(LocalServicesTest, BehavioursRefuseWhatIsNotInTheirTable) {
    StandIns::Behaviours& behaviour = Device->Local().Behaviour;
    // A value of another key, an empty value and an unknown key are each refused, and the default
    // below is untouched.
    EXPECT_FALSE(behaviour.Set("consent", "no_fill") || behaviour.Set("consent", "") || behaviour.Set("sun", "ok"));
    EXPECT_EQ(behaviour.Get("consent"), "not_required");
    EXPECT_TRUE(behaviour.Set("consent", "error"));
    EXPECT_EQ(behaviour.Get("consent"), "error");
}

}  // namespace
