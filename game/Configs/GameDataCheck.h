#pragma once

#include <set>

#include "game/Configs/GameData.h"

namespace Korvex {

/// Checks what no single file can: that every reference resolves, both ways where the code or another file expects an
/// entry; that no list names two entries alike, of which the game would see only the first; and that every car holds
/// together, its parts turned by quarter turns. Each fault is an error line, such as "data/cars_easy.json: Lancer:
/// WHEEL_1 at (0, 0) is not joined to the pilot".
void CheckGameData(const GameData& data);

/// Every text that the game asks the locale for: each that its code names whole, and those that it names after the
/// data's parts, rarities, boxes and achievements, and after the kinds of toast.
std::set<std::string> TextsInUse(const GameData& data);

/// Gives an error line for each text in use that a file of content/locale lacks or has empty, such as
/// "locale/Locale_ru.json: SID_PLAY: is missing", and for each key that a file has twice.
void CheckTexts(const GameData& data, const ContentReader& read);

/// Whether the line is one that the tables of the data give for themselves while they are read, such as "Duplicate part
/// type and UID: WHEEL : 1  Skip...". It names no file; the check names each of those faults with its file and entry.
bool IsTableLine(std::string_view line);

}  // namespace Korvex
