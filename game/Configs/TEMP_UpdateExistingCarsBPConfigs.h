#pragma once

#include "game/Configs/CarBlueprintsConfig.h"

namespace Korvex {

/// A designers' tool, in no scene of the game: when it starts, it renumbers the weapons of blueprints that were drawn
/// with the old numbers. It changes the loaded sets, not their files.
class TEMP_UpdateExistingCarsBPConfigs : public Component {
public:
    std::vector<std::shared_ptr<CarBlueprintsConfig>> configsToUpdate;

    static void UpdateConfig(CarBlueprintsConfig& config);
    /// A weapon's UID from its old number. Any other text comes back as it is.
    static std::string GetNewWEAPONUID(std::string_view oldUID);
    /// A part's old number from the name that it had before that. Any other text comes back as it is.
    static std::string GetNewUID(std::string_view oldUID);

private:
    void OnStart() override;
};

}  // namespace Korvex
