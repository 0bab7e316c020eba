/*
 * Checks that reminders are scheduled when the game goes to the background, cancelled when it
 * returns, and delivered while it runs. The fixture restarts the engine at a fixed local time and
 * adds a manager, which a test has to initialise before using it. Pending turns the device's
 * scheduled entries into text, so one comparison covers id, channel, local due time and wording.
 */
#include "framework/General/Persistence.h"
#include "framework/Notifications/GameNotificationsManager.h"
#include "standins/LocalServices.h"
#include "tests/support/EngineTest.h"

namespace NoxPlugin::Notifications {
namespace {

class NotificationsTest : public EngineTest {
protected:
    Ref<GameNotificationsManager> Manager;

    NotificationsTest() {
        Options.UtcOffset = 12 * 3600;
        // 20:00 has just passed, so the first daily reminder falls on the 16th; the one expected
        // at 04:10 lies eight hours after this moment.
        Restart(600);  // 20:10 local
        Manager = Object::Create("Notifications").Add<GameNotificationsManager>();
    }

    Lines Pending() const {
        Lines pending;
        for (const auto& [id, entry] : Device->Local().GetNotifications().Scheduled) {
            const std::string due = DateTime::FromWall(entry.Content.FireTime).ToLocal().ToString("dd HH:mm");
            pending.push_back(
                fmt::format("{} {} {} {}/{}", id, entry.Channel, due, entry.Content.Title, entry.Content.Text));
        }
        return pending;
    }
};

TEST_F(NotificationsTest, RemindersComeAtTheUsualHourAndAreCancelledOnReturn) {
    // Titles and texts alternate. A backslash followed by n becomes a line break, while the
    // unknown pair \q stays as it is.
    Manager->Initialize("news", {"a", "1\\n2", "b", "\\q", "c", "", "d", "", "e", ""});
    SetInBackground(true);
    EXPECT_EQ(Pending(), (Lines{"1 news 16 20:00 a/1\n2", "2 news 17 20:00 b/\\q", "3 news 18 20:00 c/",
                                "4 news 22 20:00 d/", "5 news 16 04:10 e/"}));
    SetInBackground(false);
    EXPECT_EQ(Pending(), Lines{});

    // Nine entries leave the fifth pair incomplete, and the four whole pairs are still scheduled.
    // With seven, nothing is scheduled and one error is logged.
    Manager->NotificationTexts.resize(9);
    SetInBackground(true);
    EXPECT_EQ(Pending().size(), 4u);
    SetInBackground(false);

    Manager->NotificationTexts.resize(7);
    SetInBackground(true);
    EXPECT_EQ(Pending(), Lines{});
    EXPECT_EQ(Errors(), Lines{"Cant show notifications!"});
}

TEST_F(NotificationsTest, ItIsInitialisedOnceAndThenHearsWhatComesDue) {
    EXPECT_THROW(Manager->CancelAllNotifications(), std::logic_error);
    Manager->Initialize("");
    EXPECT_THROW(Manager->Initialize("again"), std::logic_error);
    EXPECT_EQ(Device->Local().GetNotifications().Channels.at(Assets::Setting("APP_IDENTIFIER")).Importance, 4);

    std::optional<int> received;
    Manager->Platform()->NotificationReceived.Subscribe(this,
                                                        [&](const IGameNotification& due) { received = due.Id(); });
    const auto notification = Manager->CreateNotification();
    notification->SetDeliveryTime(DateTime::Now().AddSeconds(1));
    const std::optional<int> id = Manager->ScheduleNotification(notification.get());
    ASSERT_TRUE(id && notification->Scheduled());
    // 0.9 s stops short of the delivery time of one second, and the next 0.2 s crosses it.
    Run(0.9);
    EXPECT_FALSE(received);
    Run(0.2);
    EXPECT_EQ(received, id);
}

}  // namespace
}  // namespace NoxPlugin::Notifications
