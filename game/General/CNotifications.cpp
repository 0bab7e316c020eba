/*
 * Schedules a notification for each opening loot box when the game goes to the background, and
 * cancels them when it returns. Init hands the reminder texts to the base manager, and until then
 * no box is listed. The ids tie both ends together: scheduling counts up from FirstBoxId, and
 * cancelling clears the whole range without remembering how many were used.
 */
#include "game/General/CNotifications.h"

#include "framework/General/Locale.h"
#include "framework/Utils/ExtensionMethods.h"
#include "framework/Utils/TextFormat.h"
#include "game/General/CGame.h"

namespace Korvex {

namespace {

constexpr char Channel[] = "quenmarrow";
// Seven ids, 6 to 12. The range must cover as many boxes as can be opening at once, because only
// these ids are cancelled on return.
constexpr int FirstBoxId = 6, LastBoxId = 12;  // the reminders have the lower ones

/// Of UTF-8 text in our two alphabets.
std::string ToUpper(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= 'a' && text[i] <= 'z') text[i] = char(text[i] - 'a' + 'A');
        // Only the lead byte of a two-byte sequence goes on; ASCII, longer sequences and a lead
        // byte cut off at the end stay as they are.
        if ((text[i] & 0xE0) != 0xC0 || i + 1 == text.size()) continue;

        // For example, D1 80 gives 0x440, the small 'р'. Less 0x20 it is 0x420, written back as D0
        // A0, so both bytes can change while the length stays the same.
        char32_t letter = (text[i] & 0x1F) << 6 | (text[i + 1] & 0x3F);
        if (letter >= U'а' && letter <= U'я') letter -= U'а' - U'А';
        // This letter lies outside the run above, and its capital is 80 places lower, not 32.
        if (letter == U'ё') letter = U'Ё';
        text[i] = char(0xC0 | letter >> 6);
        text[++i] = char(0x80 | (letter & 0x3F));
    }
    return text;
}

}  // namespace

void CNotifications::Init() {
    // For the first, second, third and seventh day. Nobody is reminded on the day that they played.
    std::vector<std::string> texts;
    for (const char* reminder : {"8HOURS", "DAY2", "DAY3", "DAY7"}) {
        // Title and body alternate, which gives eight strings in the order of the days.
        texts.push_back(Locale::GetText(fmt::format("SID_NOTIF_{}_T", reminder)));
        texts.push_back(Locale::GetText(fmt::format("SID_NOTIF_{}_D", reminder)));
    }
    Initialize(Channel, std::move(texts));
}

std::vector<ChestNotification> CNotifications::GetChestsForNotifications(const LootBoxController* controller) const {
    std::vector<ChestNotification> chests;
    if (!controller || !Initialized()) return chests;

    for (const auto& box : controller->PlayerBoxes.Slots) {
        if (ExtensionMethods::IsEmpty(box) || box->State != FLootBox::EState::OPENING) continue;
        // Due at TimeLabel plus MaxAmount seconds: 12:00 and 3600 give 13:00, then turned into
        // local time. The body is drawn anew for each box from the variants between the '|' signs.
        chests.push_back(
            {box->TimeLabel.AddSeconds(box->OpenConditions.MaxAmount).ToLocal(),
             FormatText(Locale::GetText("SID_NOTIF_CHEST_T"), ToUpper(Locale::GetText("SID_LB_" + box->UID))),
             ExtensionMethods::Random(Split(Locale::GetText("SID_NOTIF_CHEST_D"), '|'))});
    }
    return chests;
}

void CNotifications::OnBackgrounding() {
    GameNotificationsManager::OnBackgrounding();
    if (!CGame::Exist()) return;

    int id = FirstBoxId;
    for (const ChestNotification& chest : GetChestsForNotifications(CGame::I().LBCtr)) {
        CreateAndSchedule(id++, chest.Title, chest.Body, chest.DT);
    }
}

void CNotifications::OnForegrounding() {
    if (Initialized()) {
        for (int id = FirstBoxId; id <= LastBoxId; ++id) CancelNotification(id);
    }
    GameNotificationsManager::OnForegrounding();
}

}  // namespace Korvex
