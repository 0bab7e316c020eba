#pragma once

#include "framework/Notifications/GameNotificationsManager.h"
#include "game/Prelude.h"

namespace NoxPlugin {
class LootBoxController;
}

namespace Korvex {

struct ChestNotification {
    DateTime DT;  // of delivery, in local time
    std::string Title, Body;
};

/// Besides the reminders to come back, tells a player who is away when each opening loot box is ready.
class CNotifications : public Notifications::GameNotificationsManager {
public:
    /// Once, when the language is loaded.
    void Init();
    /// One for each box that is opening, in slot order; none before `Init`.
    std::vector<ChestNotification> GetChestsForNotifications(const LootBoxController* controller) const;
    /// Schedules everything as if the game had gone to the background.
    void Test() { OnBackgrounding(); }

private:
    void OnBackgrounding() override;
    void OnForegrounding() override;
};

}  // namespace Korvex
