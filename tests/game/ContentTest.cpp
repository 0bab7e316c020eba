#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/UI/Text.h"
#include "framework/General/LocaleData.h"
#include "framework/Utils/SaveLoadData.h"
#include "game/Configs/GameDataCheck.h"
#include "game/General/KorvexStatics.h"
#include "platform/Desktop/Bitmap.h"
#include "platform/System.h"
#include "publisher/AdsHelper/ICDData.h"
#include "scenes/Catalogue.h"
#include "scenes/Combat/CombatTuning.h"
#include "scenes/Widgets.h"
#include "tests/game/GameTest.h"

namespace Korvex {
namespace {

class ContentTest : public GameTest {
protected:
    static std::set<std::string> KeysOf(std::string_view file) {
        std::set<std::string> keys;
        const LocaleData texts = SaveLoadData::LoadObjectFromJSONRes<LocaleData>(file).value();
        for (const LocaleEntry& entry : texts.Data) {
            EXPECT_TRUE(keys.insert(entry.SID).second) << entry.SID << " is twice in " << file;
            EXPECT_NE(entry.LString, "") << entry.SID;
        }
        return keys;
    }
};

// References and the cars' connections are checked by loading, whose error lines fail the test.
TEST_F(ContentTest, WhatIsShippedHoldsTogether) {
    StartConfigs();
    const GameData& data = Configs::I();
    const std::set<std::string> keys = KeysOf("Locale_en");
    EXPECT_EQ(keys, KeysOf("Locale_ru"));

    const auto expectText = [&](const std::string& key) { EXPECT_TRUE(keys.contains(key)) << key; };
    const auto expectPicture = [&](const std::string& address) {
        const auto picture = Assets::LoadSprite(address);
        Frame();
        EXPECT_NE(picture.Result(), nullptr) << address;
    };

    for (const auto& part : data.AllSpares.Data) {
        expectText("SID_SP_DESC_" + part->Name());
        expectText("SID_" + NameOf(part->Rarity));
        expectPicture(KorvexStatics::GetSparePartIconAddrPath(NameOf(part->MyType), part->UID));
        // The forge can be asked for any type at any rarity.
        for (const EType type : {EType::WHEEL, EType::ARMOR, EType::WEAPON, EType::FORCE}) {
            EXPECT_FALSE(data.AllSpares.GetByTypeRarity(type, part->Rarity).empty());
        }
    }
    for (const FLootBox& box : data.LootBoxes->LootBoxes) {
        expectText("SID_LB_" + box.UID);
        expectPicture(KorvexStatics::GetLootBoxImagePath(box.UID));
    }
    for (const AchievementData& level : data.achievements.data) {
        expectText("SID_ACH_TITLE_" + level.id);
        expectText("SID_ACH_DESC_" + level.id);
        EXPECT_NE(Assets::GetSprite("achievements/" + level.id), nullptr);
        EXPECT_NE(Assets::GetSprite(fmt::format("achievements/level_{}", level.level)), nullptr);
    }
    expectPicture(KorvexStatics::GetCombatEnvBackgroundPath());
    EXPECT_NE(data.PartsForAdConfig.Get("ADS"), nullptr);
    EXPECT_FALSE(data.TrophyRoadLevels->Levels.back().Reward) << "it could never be claimed";
}

// An empty middle is not drawn, so not a pixel inside the border may show: all have an alpha of 0. A solid one is
// taken to hide what is beneath it, so not a pixel inside its solid margins may let anything through: all have an
// alpha of 255. Sliced and stretched, the middle of the picture fills all that lies inside its border, so a solid
// margin wider than the border would stand for pixels inside the border too.
TEST_F(ContentTest, TheMiddlesThatTheScenesKnowAreAsDrawn) {
    for (const ui::KnownMiddle& known : ui::KnownMiddles()) {
        const Sprite* sprite = Assets::GetSprite(known.Sprite);
        ASSERT_TRUE(sprite && sprite->Border) << known.Sprite << " is not a sliced picture";
        const auto picture = Platform::Bitmap::FromPng(
            GetDevice().GetContent().Read(fmt::format("art/{}.png", known.Sprite)).value_or(""));
        ASSERT_TRUE(picture) << known.Sprite;

        const Margins border = *sprite->Border, solid = known.SolidFrom.value_or(border);
        const bool empty = known.Middle == Image::Middle::Empty;
        const Margins in = empty ? border
                                 : Margins{std::min(solid.Left, border.Left), std::min(solid.Top, border.Top),
                                           std::min(solid.Right, border.Right), std::min(solid.Bottom, border.Bottom)};
        std::uint8_t least = 255, most = 0;
        for (int y = int(in.Top); y < picture->Height - int(in.Bottom); ++y) {
            for (int x = int(in.Left); x < picture->Width - int(in.Right); ++x) {
                least = std::min(least, picture->At(x, y).A);
                most = std::max(most, picture->At(x, y).A);
            }
        }
        if (empty) {
            EXPECT_EQ(most, 0) << known.Sprite << ": a pixel of its middle shows";
        } else {
            EXPECT_EQ(least, 255) << known.Sprite << ": a pixel of its solid part is not opaque";
        }
    }
}

TEST_F(ContentTest, EveryLabelOfTheScenesHasItsText) {
    StartGame();
    const std::set<std::string> keys = KeysOf("Locale_en");
    // A label holds its key until it first shows, and for good if there is no such text.
    const auto checkLabels = [&] {
        for (const Text* label : Scenes::Root().GetAllInChildren<Text>()) {
            if (!label->Value.starts_with("SID_")) continue;
            EXPECT_TRUE(keys.contains(label->Value)) << label->Value << " at " << label->Owner().Path();
        }
    };

    checkLabels();
    CGame::LoadScene("Combat");
    RunUntilScene("Combat");
    checkLabels();
}

TEST_F(ContentTest, ADanglingReferenceOrALooseCarNamesItsFileAndEntry) {
    GameData data = GameData::FromContent();
    for (const auto& [uid, row] : {std::pair{"Loose", "PILOT_1 WHEEL_1"},
                                   {"Odd", "PILOT_1 ARMOR_99"},
                                   {"Long", ". . . . . . . PILOT_1 ARMOR_2"},
                                   {"Empty", "ARMOR_2"}}) {
        data.Opponents.EasyCars->Data.push_back(std::make_shared<FCarShort>(Blueprint({row}, uid)));
    }
    data.Opponents.m_startCarsUID.push_back("Ghost");
    data.PartsForAdConfig.Boxes.push_back({"EXTRA", {{{"WHEEL", "99", 1, 1}, 1}}});
    data.CombatRewards.DefaultLootBoxReward.UID = "COMON";

    CheckGameData(data);
    EXPECT_EQ(Errors(), (Lines{"data/cars_easy.json: Loose: WHEEL_1 at (1, 0) is not joined to the pilot",
                               "data/cars_easy.json: Odd: ARMOR_99 at (1, 0) is not in the catalogue",
                               "data/cars_easy.json: Long: ARMOR_2 at (8, 0) has no free cell",
                               "data/cars_easy.json: Empty: needs one pilot", "data/cars_easy.json: Ghost: is missing",
                               "data/parts_for_ad.json: EXTRA: unknown part WHEEL_99",
                               "data/combat_rewards.json: DefaultLootBoxReward: unknown loot box COMON"}));
}

/// Members of a file, by their JSON pointers, and the texts to put there as they stand, which need not be JSON: "NaN".
/// A pointer that ends in "/-" adds to the end of a list, and the pointer "" stands for the whole file. `Removed` in
/// place of a text removes the member or entry, or the whole file.
using MemberEdits = std::vector<std::pair<std::string, std::optional<std::string>>>;
constexpr std::nullopt_t Removed = std::nullopt;

/// The shipped content with one file edited.
class EditedContent final : public Platform::Content {
public:
    EditedContent(const Platform::Content& shipped, std::string file, const MemberEdits& edits)
        : m_shipped(shipped), m_file(std::move(file)) {
        Json document = Json::parse(shipped.Read(m_file).value());
        for (std::size_t i = 0; i < edits.size(); ++i) {
            const Json::json_pointer member(edits[i].first);
            if (edits[i].second) {
                document[member] = Mark(i);
            } else if (member.empty()) {
                m_text.reset();
                return;
            } else if (Json& holder = document[member.parent_pointer()]; holder.is_array()) {
                holder.erase(std::stoul(member.back()));
            } else {
                holder.erase(member.back());
            }
        }
        m_text = document.dump(2);
        for (std::size_t i = 0; i < edits.size(); ++i) {
            if (!edits[i].second) continue;
            const std::string mark = '"' + Mark(i) + '"';
            m_text->replace(m_text->find(mark), mark.size(), *edits[i].second);
        }
    }

    std::vector<std::string> List() const override {
        std::vector<std::string> paths = m_shipped.List();
        if (!m_text) std::erase(paths, m_file);
        return paths;
    }
    std::optional<std::string> Read(std::string_view path, std::size_t limit) const override {
        if (path != m_file) return m_shipped.Read(path, limit);
        return m_text ? std::optional(m_text->substr(0, limit)) : std::nullopt;
    }

private:
    static std::string Mark(std::size_t edit) { return fmt::format("@EDIT{}@", edit); }

    const Platform::Content& m_shipped;
    std::string m_file;
    std::optional<std::string> m_text;  // none for a file removed
};

// Each number that the game counts with has a range, and the start stops on any value outside it, or on any other
// fault, before it makes the game: each row is one edit of a shipped file, and the error lines that it must bring, each
// given by its start, and no other.
TEST_F(ContentTest, ABadEditStopsTheStartWithEveryFaultNamed) {
    struct Row {
        std::string File;
        MemberEdits Edits;
        Lines Expected;
    };
    const std::string parse = "[json.exception.parse_error.101] parse error at line ";
    const Row rows[] = {
        // Boxes, their draws and their opening times; the roulette and its road
        {"data/loot_boxes.json",
         {{"/LootBoxes/5/RewardAmount", "2000000000"}},
         {"data/loot_boxes.json: LootBoxes[5].RewardAmount is 2000000000, wants 1 to 100"}},
        {"data/loot_boxes.json",
         {{"/LootBoxes/1/OpenConditions/MaxAmount", "0"}},
         {"data/loot_boxes.json: LootBoxes[1].OpenConditions.MaxAmount is 0, wants 1 to 2592000"}},
        {"data/loot_boxes.json",
         {{"/StoreSettings/SimultaneousOpeningBoxesCount", "9"}},
         {"data/loot_boxes.json: StoreSettings.SimultaneousOpeningBoxesCount is 9, wants 1 to 5"}},
        {"data/loot_boxes.json",
         {{"/GACHAData/Boxes/1/RewardsList/0/Weight", "-3"}},
         {"data/loot_boxes.json: GACHAData.Boxes[1].RewardsList[0]: Weight is -3, wants 1 to 1000000"}},
        {"data/loot_boxes.json",
         {{"/GACHAData/Boxes/1/RewardsList/0/Item/Amount", "3"}},
         {"data/loot_boxes.json: GACHAData.Boxes[1].RewardsList[0]: Item.MaxAmount is 1, wants 3 to 1000"}},
        {"data/combat_rewards.json",
         {{"/DefaultRatingReward/Amount", "-1000"}},
         {"data/combat_rewards.json: DefaultRatingReward.Amount is -1000, wants 1 to 1000"}},
        {"data/combat_rewards.json",
         {{"/CombatsTillRolette", "0"}},
         {"data/combat_rewards.json: CombatsTillRolette is 0, wants 1 to 20"}},
        {"data/combat_rewards.json",
         {{"/CombatsTillRolette", "0"}, {"/DefaultRatingReward/Amount", "-1000"}},
         {"data/combat_rewards.json: CombatsTillRolette is 0, wants 1 to 20",
          "data/combat_rewards.json: DefaultRatingReward.Amount is -1000, wants 1 to 1000"}},
        {"data/combat_rewards.json",
         {{"/WinLoseRatingRewardCoefs/y", "-1"}},
         {"data/combat_rewards.json: WinLoseRatingRewardCoefs.y is -1, wants 0 to 10"}},
        {"data/combat_rewards.json",
         {{"/RouletteConfig/RoulettePossibleRewards", "[]"}},
         {"data/combat_rewards.json: RouletteConfig: the number of RoulettePossibleRewards is 0, wants 1 to 20"}},
        {"data/parts_for_ad.json",
         {{"/Boxes/0/RewardsList/0/Item/Amount", "0"}},
         {"data/parts_for_ad.json: Boxes[0].RewardsList[0]: Item.Amount is 0, wants 1 to 1000"}},
        {"data/trophy_road.json",
         {{"/Levels/1/Reward/Amount", "100000"}},
         {"data/trophy_road.json: Levels[1]: Reward.Amount is 100000, wants 1 to 1000"}},
        {"data/trophy_road.json",
         {{"/Levels/0/Required", "-5"}},
         {"data/trophy_road.json: Levels[0]: Required is -5, wants 0 to 1000000000"}},
        {"data/achievements.json",
         {{"/Achievements/0/Targets/0", "0"}},
         {"data/achievements.json: Achievements[0]: ACH_TOTAL_COMBATS target is 0, wants 1 to 1000000000"}},
        {"data/achievements.json",
         {{"/Achievements/1/Targets/1", "2"}},
         {"data/achievements.json: Achievements[1]: ACH_WINS needs targets that rise"}},

        // The new player, the parts and the opponents; a car's grid is 8 by 6
        {"data/game.json",
         {{"/CombatsForInterShow", "-1"}},
         {"data/game.json: CombatsForInterShow is -1, wants 0 to 1000000000"}},
        {"data/game.json",
         {{"/InitialInventory/WithCost/1/Data/Amount", "5000"}},
         {"data/game.json: InitialInventory: WithCost[1].Data.Amount is 5000, wants 1 to 1000"}},
        {"data/game.json",
         {{"/TutorialPart/Slot/x", "8"}},
         {"data/game.json: TutorialPart: WEAPON_1_3 at (8, 1) has no free cell"}},
        {"data/parts.json",
         {{"/Parts/1/Health", "0"}},
         {"data/parts.json: Parts[1]: WHEEL_1 Health is 0, wants 1 to 1000000"}},
        {"data/parts.json",
         {{"/Parts/1/MotorSpeed", "1e9"}},
         {"data/parts.json: Parts[1]: WHEEL_1 MotorSpeed is 1000000000, wants 1 to 10000"}},
        {"data/opponents.json",
         {{"/DifficultyRiseCombats", "0"}},
         {"data/opponents.json: DifficultyRiseCombats is 0, wants 1 to 1000000"}},
        {"data/opponents.json",
         {{"/WinRatePartsCoef/x", "-2"}},
         {"data/opponents.json: WinRatePartsCoef.x is -2, wants 0 to 10"}},
        {"data/cars_easy.json",
         {{"/Cars/-", R"({"UID": "Wide", "Picture": ["PILOT_1 . . . . . . . ARMOR_2"]})"}},
         {"data/cars_easy.json: Wide: ARMOR_2 at (8, 0) has no free cell"}},
        {"data/cars_enemy.json",
         {{"/Cars/-", R"({"UID": "Tall", "Picture": ["ARMOR_2", ".", ".", ".", ".", ".", "PILOT_1"]})"}},
         {"data/cars_enemy.json: Tall: ARMOR_2 at (0, 6) has no free cell"}},
        {"data/cars_fallback.json",
         {{"/Cars/-", R"({"UID": "Off", "Picture": ["PILOT_1 . ARMOR_2"]})"}},
         {"data/cars_fallback.json: Off: ARMOR_2 at (2, 0) is not joined to the pilot"}},

        // The fight: masses, times and sizes that the physics can hold
        {"data/combat.json", {{"/Parts/0/Mass", "NaN"}}, {"data/combat.json: " + parse}},
        {"data/combat.json",
         {{"/Parts/0/Mass", "1e999"}},
         {"data/combat.json: [json.exception.out_of_range.406] number overflow parsing '1e999'"}},
        {"data/combat.json", {{"/Parts/0/Mass", "-1"}}, {"data/combat.json: Parts[0]: Mass is -1, wants 0.05 to 100"}},
        {"data/combat.json",
         {{"/Parts/0/Mass", "1e30"}},
         {"data/combat.json: Parts[0]: Mass is 1e+30, wants 0.05 to 100"}},
        {"data/combat.json",
         {{"/Shots/Nail/Speed", "0"}},
         {"data/combat.json: Shots.Nail: Speed is 0, wants 0.1 to 1000"}},
        {"data/combat.json",
         {{"/Arena/WallSpeed", "0"}},
         {"data/combat.json: Arena: WallSpeed is 0, wants 0.01 to 100"}},
        {"data/combat.json", {{"/Arena/Start/x", "20"}}, {"data/combat.json: Arena: Start.x is 20, wants 0 to 14.5"}},
        {"data/combat.json",
         {{"/Surfaces/Hull/Bounciness", "1.5"}},
         {"data/combat.json: Surfaces.Hull: Bounciness is 1.5, wants 0 to 1"}},
        {"data/combat.json",
         {{"/Surfaces/Wall", R"({"Bounciness": 0})"}},
         {"data/combat.json: Surfaces.Wall: Friction is missing, wants 0 to 100"}},
        {"data/combat.json",
         {{"/Pieces/Saw/MassShare", "1"}},
         {"data/combat.json: Pieces.Saw: MassShare is 1, wants 0.01 to 0.99"}},
        {"data/combat.json",
         {{"/Pieces/Hammer/InertiaScale", "0"}},
         {"data/combat.json: Pieces.Hammer: InertiaScale is 0, wants 0.01 to 1000"}},
        {"data/combat.json",
         {{"/Pieces/Drill", R"({"MassShare": 0.5})"}},
         {R"(data/combat.json: the pieces of "Drill": no such kind has a moving piece)"}},
        {"data/combat.json",
         {{"/Weapons/BlastLifetime", Removed}},
         {"data/combat.json: Weapons: BlastLifetime is missing, wants 0.02 to 10"}},
        {"data/combat.json",
         {{"/Parts/2", R"({"Type": "WEAPON", "UID": "X", "Kind": "Saw", "Material": "steel", "Mass": 1,
                          "Strength": 100, "Knock": 1, "Period": 0.5, "Cycle": 0.001})"}},
         {"data/combat.json: Parts[2]: needs a cycle"}},
        // Every fault of a file, each once: two parts, and a wrong shape, which costs its entry
        {"data/combat.json",
         {{"/Parts/1",
           R"({"Type": "WHEEL", "UID": "1", "Kind": "Wheel", "Material": "wood", "Strength": 1, "Mass": 0, "Knock": -1})"}},
         {"data/combat.json: Parts[1]: Mass is 0, wants 0.05 to 100",
          "data/combat.json: Parts[1]: Knock is -1, wants 0 to 100000"}},
        {"data/combat.json",
         {{"/Shots/Nail/Radius", R"("wide")"}},
         {"data/combat.json: Shots.Nail.Radius: expected a number"}},

        // Missing and null members, and the settings
        {"data/combat.json",
         {{"/Arena/Gravity", Removed}},
         {"data/combat.json: Arena: Gravity is missing, wants 0 to 100"}},
        {"data/combat.json",
         {{"/Arena/Gravity", "null"}},
         {"data/combat.json: Arena: Gravity is null, wants 0 to 100"}},
        {"data/combat.json", {{"/Arena", "null"}}, {"data/combat.json: Arena is null"}},
        {"data/combat.json", {{"/Pieces/Saw", "null"}}, {"data/combat.json: Pieces.Saw is null"}},
        {"data/combat.json", {{"/Parts/3", "null"}}, {"data/combat.json: Parts[3] is null"}},
        {"data/combat.json", {{"/Parts/25/Reload", Removed}}, {"data/combat.json: Parts[25]: Reload is missing"}},
        {"data/combat_rewards.json",
         {{"/WinLoseRatingRewardCoefs", Removed}},
         {"data/combat_rewards.json: WinLoseRatingRewardCoefs is missing"}},
        {"data/combat_rewards.json",
         {{"/CombatsTillRolette", Removed}},
         {"data/combat_rewards.json: CombatsTillRolette is missing, wants 1 to 20"}},
        {"data/trophy_road.json",
         {{"", "{}"}},
         {"data/trophy_road.json: Key is missing", "data/trophy_road.json: ProgressItem is missing",
          "data/trophy_road.json: Levels is missing"}},
        {"data/trophy_road.json", {{"", "null"}}, {"data/trophy_road.json: is null"}},
        {"data/opponents.json",
         {{"", "{}"}},
         {"data/opponents.json: StartCars is missing", "data/opponents.json: EasyWinsCap is missing, wants 0 to 100000",
          "data/opponents.json: WinRatePartsCoef is missing",
          "data/opponents.json: DifficultyRiseCombats is missing, wants 1 to 1000000"}},
        {"data/cars_enemy.json", {{"/Cars/3", "null"}}, {"data/cars_enemy.json: Cars[3] is null"}},
        {"data/game.json",
         {{"/InitialInventory/WithCost/1/Data/Amount", Removed}},
         {"data/game.json: InitialInventory.WithCost[1].Data: Amount is missing"}},
        {"data/parts.json", {{"/Parts/1/MotorSpeed", Removed}}, {"data/parts.json: Parts[1]: MotorSpeed is missing"}},
        {"data/loot_boxes.json",
         {{"/LootBoxes/2/OpenConditions", "{}"}},
         {"data/loot_boxes.json: LootBoxes[2].OpenConditions: MaxAmount is missing"}},
        {"settings.json", {{"", Removed}}, {"settings.json: no such file"}},
        {"settings.json", {{"", "[]"}}, {"settings.json: expected an object"}},
        {"settings.json", {{"/RECORD_KEY_SUFFIX", Removed}}, {"settings.json: RECORD_KEY_SUFFIX is missing"}},
        {"settings.json", {{"/PUBLISHER_RECORD_KEY", "null"}}, {"settings.json: PUBLISHER_RECORD_KEY is null"}},
        {"settings.json", {{"/APP_VERSION", "1"}}, {"settings.json: APP_VERSION: expected a text"}},

        // The advert's pacing and settings
        {"data/InterstitialPacing.json",
         {{"/cooldownBetween", "-1"}},
         {"data/InterstitialPacing.json: cooldownBetween is -1, wants 0 to 2592000"}},
        {"data/VelmoraCustomSettings.json",
         {{"/bUseInters", "1"}},
         {"data/VelmoraCustomSettings.json: bUseInters: expected true or false"}},
    };

    const Platform::Content& shipped = Device->GetContent();
    EXPECT_EQ(CheckContent(shipped), Lines());
    std::set<std::string> filesEdited;
    for (const Row& row : rows) {
        filesEdited.insert(row.File);
        const std::string edit = fmt::format("{} {}", row.File, row.Edits.front().first);
        const Lines errors = CheckContent(EditedContent(shipped, row.File, row.Edits));
        Errors();
        EXPECT_EQ(errors.size(), row.Expected.size()) << edit << ":\n" << fmt::format("{}", fmt::join(errors, "\n"));
        for (std::size_t i = 0; i < std::min(errors.size(), row.Expected.size()); ++i) {
            EXPECT_THAT(errors[i], testing::StartsWith(row.Expected[i])) << edit;
        }
    }
    std::set<std::string> files;
    for (const std::string& path : shipped.List()) {
        if (path.starts_with("data/") || path == "settings.json") files.insert(path);
    }
    EXPECT_EQ(filesEdited, files) << "a table row for every file of the data, and the settings";

    ASSERT_FALSE(ContentHolds(EditedContent(shipped, "data/combat_rewards.json", {{"/CombatsTillRolette", "0"}})));
    EXPECT_EQ(Errors().back(), "The game's data has 1 fault, and the game does not start until they are mended.");
    EXPECT_TRUE(ContentHolds(shipped));
}

// A saved record is read as it stands: a campaign may have given the pacing a cooldown of -1, and an older game may
// have left out a member.
TEST_F(ContentTest, OnlyTheGamesOwnFilesAreHeldToTheRanges) {
    constexpr std::string_view text = R"({"cooldownGeneral": -1})";
    std::string error;
    const std::optional<Velmora::ICDData> saved = FromJson<Velmora::ICDData>(text, error);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->cooldownGeneral, -1);
    EXPECT_FALSE(FromJson<Velmora::ICDData>(text, error, JsonRecord::Mode::ReadStrictly));
    EXPECT_EQ(error,
              "cooldownGeneral is -1, wants 0 to 2592000\ncooldownSession is missing, wants 0 to 2592000\n"
              "cooldownBetween is missing, wants 0 to 2592000\ntutorialRequired is missing");
}

}  // namespace
}  // namespace Korvex
