/*
 * Gives a task one set of JSON fields, used alike by the player's saved day and the catalogue's
 * prototypes.
 */
#include "framework/General/Tasks/FTask.h"

#include "framework/Utils/JsonRecord.h"

namespace NoxPlugin {

void FTask::Members(JsonRecord& json) {
    json("Index", Index)("UID", UID)("ImplUID", ImplUID)("State", State)("Difficulty", Difficulty);
    json("Progress", Progress)("Reward", Reward);
}

}  // namespace NoxPlugin
