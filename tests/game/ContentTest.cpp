/*
 * Holds the shipped content to what the game needs from it, then proves that the checks made at
 * the start catch what is wrong. The first tests load the real data, locale files and pictures and
 * follow references from one to the other. The later ones spoil shipped files and compare the
 * lines of CheckContent with a table: EditedContent does so in memory for members of a JSON file,
 * while the pictures go through a folder of changed files. Errors empties the log that it returns,
 * so a test that provokes errors has to fetch them.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/UI/Text.h"
#include "framework/General/LocaleData.h"
#include "framework/Utils/SaveLoadData.h"
#include "game/Configs/GameDataCheck.h"
#include "game/General/KorvexStatics.h"
#include "platform/Desktop/Bitmap.h"
#include "platform/Desktop/FolderContent.h"
#include "platform/System.h"
#include "publisher/AdsHelper/ICDData.h"
#include "scenes/Catalogue.h"
#include "scenes/Combat/CombatTuning.h"
#include "scenes/Widgets.h"
#include "tests/game/GameTest.h"
#include "tests/support/Pictures.h"

namespace Korvex {
namespace {

class ContentTest : public GameTest {
protected:
    // Loads one locale file and returns its keys. On the way it fails the test for a key given
    // twice, which insert reports through second, and for an empty text, so a caller that only
    // wants the keys gets these checks as well. A file that can't be loaded ends the test, as
    // value throws when there is no result.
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
    // The sets of both languages are compared as a whole, so a key in one file alone fails here,
    // whichever file it is. From then on the English keys stand for both.
    const std::set<std::string> keys = KeysOf("Locale_en");
    EXPECT_EQ(keys, KeysOf("Locale_ru"));

    const auto expectText = [&](const std::string& key) { EXPECT_TRUE(keys.contains(key)) << key; };
    // LoadSprite hands back a request and not the picture, so a frame has to pass before Result is
    // read. A null result means that the address led to no picture.
    const auto expectPicture = [&](const std::string& address) {
        const auto picture = Assets::LoadSprite(address);
        Frame();
        EXPECT_NE(picture.Result(), nullptr) << address;
    };

    for (const auto& part : data.AllSpares.Data) {
        // The description belongs to this one part, while the word for its rarity is shared by all
        // parts of that rarity. The address of the icon is built from the type and the UID.
        expectText("SID_SP_DESC_" + part->Name());
        expectText("SID_" + NameOf(part->Rarity));
        expectPicture(KorvexStatics::GetSparePartIconAddrPath(NameOf(part->MyType), part->UID));
        // The forge can be asked for any type at any rarity.
        for (const EType type : {EType::WHEEL, EType::ARMOR, EType::WEAPON, EType::FORCE}) {
            // Asked for each type at the rarity of this part, so a rarity that occurs at all must
            // occur in all four types. One RARE wheel, for example, obliges the catalogue to hold
            // a RARE armour, weapon and force as well.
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
    // Takes each picture whose middle the scenes treat as empty or solid, and compares that claim
    // with the pixels of the PNG itself. The ASSERT lines have to come first, since the code after
    // them dereferences the border and the bitmap.
    for (const ui::KnownMiddle& known : ui::KnownMiddles()) {
        const Sprite* sprite = Assets::GetSprite(known.Sprite);
        ASSERT_TRUE(sprite && sprite->Border) << known.Sprite << " is not a sliced picture";
        // A file that can't be read counts as an empty string, which is no PNG, so an absent
        // picture and a broken one both end at the ASSERT below.
        const auto picture = Platform::Bitmap::FromPng(
            GetDevice().GetContent().Read(fmt::format("art/{}.png", known.Sprite)).value_or(""));
        ASSERT_TRUE(picture) << known.Sprite;

        // Without SolidFrom the solid part begins at the border. For a solid middle the smaller of
        // the two margins counts on each side: a border of 12 with a solid margin of 8 is examined
        // from 8, and one with a solid margin of 16 still from 12, so the stretched middle is
        // covered either way.
        const Margins border = *sprite->Border, solid = known.SolidFrom.value_or(border);
        const bool empty = known.Middle == Image::Middle::Empty;
        const Margins in = empty ? border
                                 : Margins{std::min(solid.Left, border.Left), std::min(solid.Top, border.Top),
                                           std::min(solid.Right, border.Right), std::min(solid.Bottom, border.Bottom)};
        // Both start at the value that passes and can only move away from it, so one bad pixel is
        // enough to fail the picture, and the picture is reported once and not for each pixel.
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

// The start checks both files for every text in use. Each text of the files is among those, so a label that shows its
// text asked for one that the start checks; one that shows its key asked for one that the files lack, which the tour of
// every screen would find, as this does here.
TEST_F(ContentTest, EveryLabelOfTheScenesHasItsText) {
    StartGame();
    const std::set<std::string> keys = KeysOf("Locale_en"), inUse = TextsInUse(Configs::I());
    for (const std::string& key : keys) EXPECT_TRUE(inUse.contains(key)) << key << " is not known to be in use";
    // A label holds its key until it first shows, and for good if there is no such text.
    const auto checkLabels = [&] {
        for (const Text* label : Scenes::Root().GetAllInChildren<Text>()) {
            if (!label->Value.starts_with("SID_")) continue;
            EXPECT_TRUE(keys.contains(label->Value)) << label->Value << " at " << label->Owner().Path();
        }
    };

    checkLabels();
    CGame::LoadScene("Combat");
    // Loading is not over when LoadScene returns, so the labels are checked again only once the
    // scene is there.
    RunUntilScene("Combat");
    checkLabels();
}

TEST_F(ContentTest, ADanglingReferenceOrALooseCarNamesItsFileAndEntry) {
    // Read afresh for this test: the faults go into it in memory, and the check is called on it
    // directly, without any file being changed.
    GameData data = GameData::FromContent();
    // Each car breaks one rule. The wheel of Loose stands beside the pilot without being joined to
    // it, Odd names a part that the catalogue lacks, the armour of Long stands in column 8 of a
    // grid whose columns run from 0 to 7, and Empty has no pilot.
    for (const auto& [uid, row] : {std::pair{"Loose", "PILOT_1 WHEEL_1"},
                                   {"Odd", "PILOT_1 ARMOR_99"},
                                   {"Long", ". . . . . . . PILOT_1 ARMOR_2"},
                                   {"Empty", "ARMOR_2"}}) {
        data.Opponents.EasyCars->Data.push_back(std::make_shared<FCarShort>(Blueprint({row}, uid)));
    }
    // Three references that lead nowhere: a start car, a part in an advert's box and a misspelt
    // loot box. The part is given by type and number and comes out in the error line as WHEEL_99.
    data.Opponents.m_startCarsUID.push_back("Ghost");
    data.PartsForAdConfig.Boxes.push_back({"EXTRA", {{{"WHEEL", "99", 1, 1}, 1}}});
    data.CombatRewards.DefaultLootBoxReward.UID = "COMON";

    CheckGameData(data);
    // The order of the lines is part of the comparison: the cars in the order they were added,
    // then the start car, then the boxes. Ghost is reported under the file of the easy cars, where
    // its UID was looked for, and not under the list that names it.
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
// Converts to an optional without a value, which the constructor below takes as the order to
// remove.
constexpr std::nullopt_t Removed = std::nullopt;

/// The shipped content with one file edited.
class EditedContent final : public Platform::Content {
public:
    // Applies the edits in two passes. The first works on the parsed document and puts a marker
    // string where a new text belongs; the second works on the dumped text and swaps each marker
    // for the text as given. This detour lets NaN or 1e999 into the file, which a parsed document
    // could not carry as written. For /Parts/0/Mass and NaN, the dump holds "@EDIT0@" as the mass,
    // and the result reads NaN there, without quotes.
    EditedContent(const Platform::Content& shipped, std::string file, const MemberEdits& edits)
        : m_shipped(shipped), m_file(std::move(file)) {
        Json document = Json::parse(shipped.Read(m_file).value());
        for (std::size_t i = 0; i < edits.size(); ++i) {
            // An empty pointer means the whole document. With a text to put there, the marker
            // becomes the entire document; with Removed, the file itself is gone.
            const Json::json_pointer member(edits[i].first);
            if (edits[i].second) {
                // Indexing by a pointer creates a member that is not there yet, and a last part of
                // "-" means the place after the last entry, so this one assignment changes, adds
                // and appends.
                document[member] = Mark(i);
            } else if (member.empty()) {
                // Having no text is how a removed file is told from an empty one. The return skips
                // the edits that follow, as nothing is left to edit.
                m_text.reset();
                return;
            } else if (Json& holder = document[member.parent_pointer()]; holder.is_array()) {
                // A list entry is erased by its index, and the entries behind it move up by one.
                // Edits run in the given order, so a later pointer into the same list has to count
                // with the gap closed.
                holder.erase(std::stoul(member.back()));
            } else {
                holder.erase(member.back());
            }
        }
        m_text = document.dump(2);
        for (std::size_t i = 0; i < edits.size(); ++i) {
            if (!edits[i].second) continue;
            // The quotes that the dump puts around the string belong to the mark and go with it.
            // Otherwise NaN would arrive as a JSON string, and so would a number.
            const std::string mark = '"' + Mark(i) + '"';
            m_text->replace(m_text->find(mark), mark.size(), *edits[i].second);
        }
    }

    std::vector<std::string> List() const override {
        std::vector<std::string> paths = m_shipped.List();
        // A removed file is absent from the list as well as from Read, so a check that goes by the
        // list and one that opens the file agree.
        if (!m_text) std::erase(paths, m_file);
        return paths;
    }
    std::optional<std::string> Read(std::string_view path, std::size_t limit) const override {
        // Other paths go straight through to the shipped content. The edited text obeys the limit
        // too: with a limit of 33, a longer file gives its first 33 characters and a shorter one
        // all that it has.
        if (path != m_file) return m_shipped.Read(path, limit);
        return m_text ? std::optional(m_text->substr(0, limit)) : std::nullopt;
    }

private:
    // The closing sign keeps the marks apart: @EDIT1@ is not found inside @EDIT10@. The number is
    // the place of the edit in the list, which is the same in both passes.
    static std::string Mark(std::size_t edit) { return fmt::format("@EDIT{}@", edit); }

    // Borrowed and not owned, so the shipped content has to outlive this object.
    const Platform::Content& m_shipped;
    // The one path that is answered from m_text. The constructor throws if the shipped content
    // can't give this file.
    std::string m_file;
    std::optional<std::string> m_text;  // none for a file removed
};

// Each number that the game counts with has a range, and the start stops on any value outside it, or on any other
// fault, before it makes the game: each row is one edit of a shipped file, and the error lines that it must bring, each
// given by its start, and no other.
TEST_F(ContentTest, ABadEditStopsTheStartWithEveryFaultNamed) {
    // The edits of a row act together on one copy of the file, which is how faults that need two
    // members, or several faults at once, are tried. An empty Expected says that the edit is
    // allowed, as with a weight of 0 in a box that has other rewards to draw.
    struct Row {
        std::string File;
        MemberEdits Edits;
        Lines Expected;
    };
    // The parser goes on with a position that moves whenever the file changes, so a row that
    // expects a syntax error gives only this fixed beginning.
    const std::string parse = "[json.exception.parse_error.101] parse error at line ";
    // Some ranges depend on another member. With WallSpeed at 1, WallX / WallSpeed is 14.5, under
    // the 29 wanted, so 0.5 is the highest speed that passes. The ball's Mass is 0.4, so a Speed
    // of 1000 makes a product of 400 where 100 is the limit, though the speed alone brings no
    // line. An item's MaxAmount has to reach its Amount: 1 against 3 fails. Where a row expects
    // several lines, they stand in the order of the checks and not of the edits.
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
         {"data/loot_boxes.json: GACHAData.Boxes[1].RewardsList[0]: Weight is -3, wants 0 to 1000000"}},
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
        // Numbers that had no range; a weight of 0, which is never drawn, though a box needs one reward that is
        {"data/loot_boxes.json", {{"/GACHAData/Boxes/1/RewardsList/0/Weight", "0"}}, {}},
        {"data/loot_boxes.json",
         {{"/GACHAData/Boxes/0/RewardsList/0/Weight", "0"}},
         {"data/loot_boxes.json: GACHAData.Boxes[0]: FIRST_COMBAT_REWARD needs a reward whose weight is above 0"}},
        {"data/loot_boxes.json",
         {{"/LootBoxes/1/OpenConditions/Amount", "30"}},
         {R"(data/loot_boxes.json: LootBoxes[1].OpenConditions: unknown member "Amount")"}},
        {"data/combat_rewards.json",
         {{"/DefaultLootBoxReward/MaxAmount", "2000000000"},
          {"/RouletteConfig/RoulettePossibleRewards/2/MaxAmount", "-1"}},
         {"data/combat_rewards.json: RouletteConfig: RoulettePossibleRewards[2].MaxAmount is -1, wants 0 to 1000",
          "data/combat_rewards.json: DefaultLootBoxReward.MaxAmount is 2000000000, wants 0 to 1000"}},
        {"data/combat_rewards.json",
         {{"/RouletteConfig/RouletteSpeed", "0"}, {"/RouletteConfig/RouletteFreeSpins", "-1"}},
         {"data/combat_rewards.json: RouletteConfig: RouletteSpeed is 0, wants 0.1 to 10",
          "data/combat_rewards.json: RouletteConfig: RouletteFreeSpins is -1, wants 0 to 100"}},
        {"data/trophy_road.json",
         {{"/Levels/1/Reward/MaxAmount", "5000"}},
         {"data/trophy_road.json: Levels[1]: Reward.MaxAmount is 5000, wants 0 to 1000"}},
        {"data/game.json",
         {{"/InitialInventory/WithCost/1/Cost",
           R"({"Type": "Resource", "UID": "RATING", "Amount": -5, "MaxAmount": 2000})"},
          {"/InitialInventory/WithCost/2/Data/MaxAmount", "-1"}},
         {"data/game.json: InitialInventory: WithCost[1].Cost.Amount is -5, wants 0 to 1000",
          "data/game.json: InitialInventory: WithCost[1].Cost.MaxAmount is 2000, wants 0 to 1000",
          "data/game.json: InitialInventory: WithCost[2].Data.MaxAmount is -1, wants 0 to 1000"}},
        {"data/game.json",
         {{"/TutorialPart/Rotation", "720"}},
         {"data/game.json: TutorialPart: Rotation is 720, wants 0 to 270"}},
        {"data/InterstitialPacing.json",
         {{"/generalCooldownPlaytimeRemained", "-1"}},
         {"data/InterstitialPacing.json: generalCooldownPlaytimeRemained is -1, wants 0 to 2592000"}},
        // What a fight can hold: a pilot that the spikes can end, a car under the ceiling, walls that meet in time
        {"data/parts.json",
         {{"/Parts/0/Health", "1000000"}, {"/Parts/34/Force", "1000000"}},
         {"data/parts.json: Parts[0]: PILOT_1 Health is 1000000, wants 1 to 500",
          "data/parts.json: Parts[34]: FORCE_2 Force is 1000000, wants 1 to 1000"}},
        {"data/combat.json",
         {{"/Arena/LowestStart", "100"}},
         {"data/combat.json: Arena: LowestStart is 100, wants 0 to 5"}},
        {"data/combat.json",
         {{"/Arena/WallSpeed", "1"}},
         {"data/combat.json: Arena: WallX / WallSpeed is 14.5, wants 29 to 60"}},
        {"data/combat.json",
         {{"/Arena/SpikesAfter", "3600"}, {"/Arena/SpikeDamage", "1"}},
         {"data/combat.json: Arena: SpikesAfter is 3600, wants 0 to 50",
          "data/combat.json: Arena: SpikeDamage is 1, wants 10 to 1000000"}},
        // Numbers that break a fight only together: a stiff spring, a heavy shot that is fast
        {"data/combat.json",
         {{"/Parts/38/Strength", "1000"}, {"/Shots/Ball/Speed", "1000"}},
         {"data/combat.json: Shots.Ball: Mass * Speed is 400, wants 0 to 100",
          "data/combat.json: Parts[38]: Strength is 1000, wants 0 to 100"}},
        {"data/combat.json",
         {{"/Pieces/Wheel/Frequency", "1000"}, {"/Parts/18/Strength", "1e6"}, {"/Shots/Rocket/Push", "1e6"}},
         {"data/combat.json: Pieces.Wheel: Frequency is 1000, wants 0 to 100",
          "data/combat.json: Shots.Rocket: Push is 1000000, wants 0 to 10000",
          "data/combat.json: Parts[18]: Strength is 1000000, wants 0 to 10000"}},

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
         {"data/parts.json: Parts[1]: WHEEL_1 Health is 0, wants 1 to 500"}},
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

        // References between files, and the cars' pictures
        {"data/parts.json",
         {{"/Parts/-",
           R"({"Part": "WEAPON_9_9", "Rarity": "COMMON", "Connectors": ["LEFT"], "Health": 9, "Damage": 9})"}},
         {"data/parts.json: WEAPON_9_9: has no tuning in data/combat.json",
          "locale/Locale_en.json: SID_SP_DESC_WEAPON_9_9: is missing",
          "locale/Locale_ru.json: SID_SP_DESC_WEAPON_9_9: is missing",
          "data/parts.json: WEAPON_9_9 has no picture, wants a PNG at art/parts/WEAPON_9_9.png"}},
        {"data/combat.json",
         {{"/Parts/0/UID", R"("2")"}},
         {"data/combat.json: Parts[0]: PILOT_2 is not in data/parts.json",
          "data/parts.json: PILOT_1: has no tuning in data/combat.json"}},
        {"data/combat.json",
         {{"/Parts/-",
           R"({"Type": "WHEEL", "UID": "1", "Kind": "Wheel", "Material": "steel", "Mass": 1, "Strength": 9})"}},
         {"data/combat.json: Parts[41]: WHEEL_1 is given twice"}},
        {"data/combat.json",
         {{"/Shots/Nail/Picture", R"("shots/nial")"}},
         {"data/combat.json: Shots.Nail has no picture, wants a PNG at art/shots/nial.png"}},
        {"data/cars_enemy.json", {{"/Cars", "[]"}}, {"data/cars_enemy.json: Cars: is empty"}},
        {"data/achievements.json", {{"/Achievements", "[]"}}, {"data/achievements.json: Achievements: is empty"}},
        {"data/trophy_road.json", {{"/Levels", "[]"}}, {"data/trophy_road.json: Levels: is empty"}},
        {"data/achievements.json",
         {{"/Achievements/0/Id", R"("ACH_TOTAL_FIGHTS")"}},
         {"data/achievements.json: ACH_TOTAL_FIGHTS: is no achievement that the game counts",
          "data/achievements.json: ACH_TOTAL_COMBATS: is missing"}},
        {"data/achievements.json",
         {{"/Achievements/-", R"({"Id": "ACH_WINS", "Targets": [1, 2, 3, 4, 5, 6, 7, 8], "Boxes": )"
                              R"(["COMMON", "COMMON", "COMMON", "COMMON", "COMMON", "COMMON", "COMMON", "COMMON"]})"}},
         {"data/achievements.json: ACH_WINS: is given twice"}},
        {"data/loot_boxes.json",
         {{"/LootBoxes/-",
           R"({"UID": "common", "GACHAuid": "RARE", "RewardAmount": 1, "OpenConditions": {"MaxAmount": 60}})"}},
         {"data/loot_boxes.json: common: is given twice"}},
        {"data/loot_boxes.json",
         {{"/GACHAData/Boxes/-", R"({"BoxUID": "RARE", "RewardsList": [{"Weight": 1, "Item": )"
                                 R"({"Type": "WHEEL", "UID": "1", "Amount": 1, "MaxAmount": 1}}]})"}},
         {"data/loot_boxes.json: RARE: is given twice"}},
        {"data/parts_for_ad.json", {{"/Boxes/0/BoxUID", R"("AD")"}}, {"data/parts_for_ad.json: ADS: is missing"}},
        {"data/parts.json",
         {{"/Parts/-",
           R"({"Part": "WHEEL_1", "Rarity": "RARE", "Connectors": ["TOP"], "Health": 9, "MotorSpeed": 9})"}},
         {"data/parts.json: WHEEL_1: is given twice"}},
        {"data/cars_easy.json",
         {{"/Cars/-", R"({"UID": "MovingDay", "Picture": ["PILOT_1"]})"}},
         {"data/cars_easy.json: MovingDay: is given twice"}},
        {"data/cars_enemy.json",
         {{"/Cars/-", R"({"UID": "MovingDay", "Picture": ["PILOT_1"]})"}},
         {"data/cars_enemy.json: MovingDay: is also in data/cars_easy.json"}},
        {"data/cars_easy.json",
         {{"/Cars/-", R"({"UID": "Askew", "Picture": ["PILOT_1 ARMOR_2@45"]})"}},
         {"data/cars_easy.json: Askew: ARMOR_2 at (1, 0) is turned 45 degrees, wants 0, 90, 180 or 270"}},
        {"data/game.json",
         {{"/TutorialPart/Rotation", "45"}},
         {"data/game.json: TutorialPart: WEAPON_1_3 at (5, 1) is turned 45 degrees, wants 0, 90, 180 or 270"}},
        {"data/cars_easy.json",
         {{"/Cars/-", R"({"UID": "Typo", "Picture": ["PILOT_1 WEEL_1"]})"}},
         {R"(data/cars_easy.json: Cars[13]: "WEEL_1" in the picture of Typo is not a part)"}},
        {"data/cars_enemy.json",
         {{"/Cars/-", R"({"UID": "Typo", "Picture": ["PILOT_1 WHEEL_1@9o"]})"}},
         {R"(data/cars_enemy.json: Cars[36]: "WHEEL_1@9o" in the picture of Typo is not a part)"}},
        {"data/cars_fallback.json",
         {{"/Cars/-", R"({"UID": "Typo", "Picture": ["PILOT_1 @90"]})"}},
         {R"(data/cars_fallback.json: Cars[2]: "@90" in the picture of Typo is not a part)"}},
        {"data/parts.json",
         {{"/Parts/1", R"({"Part": "WHEEL_1", "Rarity": "COMMON", "Connectors": ["TOP"], "Health": 40})"}},
         {"data/parts.json: Parts[1]: MotorSpeed is missing"}},
        // Every text that the game shows, in both languages
        {"locale/Locale_ru.json",
         {{"/Data/31/SID", R"("SID_PLAY_NOW")"}},
         {"locale/Locale_ru.json: SID_PLAY: is missing"}},
        {"locale/Locale_en.json",
         {{"/Data/75/SID", R"("SID_LB_COMON")"}},
         {"locale/Locale_en.json: SID_LB_COMMON: is missing"}},
        {"locale/Locale_en.json",
         {{"/Data/-", R"({"SID": "SID_PLAY", "LString": "GO"})"}},
         {"locale/Locale_en.json: SID_PLAY: is given twice"}},
        {"locale/Locale_ru.json",
         {{"/Data/121/LString", R"("")"}},
         {"locale/Locale_ru.json: SID_SP_DESC_WHEEL_1: has no text"}},

        // The fight: masses, times and sizes that the physics can hold
        {"data/combat.json", {{"/Parts/0/Mass", "NaN"}}, {"data/combat.json: " + parse}},
        {"data/combat.json",
         {{"/Parts/0/Mass", "1e999"}},
         {"data/combat.json: [json.exception.out_of_range.406] number overflow parsing '1e999'"}},
        {"data/combat.json", {{"/Parts/0/Mass", "-1"}}, {"data/combat.json: Parts[0]: Mass is -1, wants 0.05 to 10"}},
        {"data/combat.json",
         {{"/Parts/0/Mass", "1e30"}},
         {"data/combat.json: Parts[0]: Mass is 1e+30, wants 0.05 to 10"}},
        {"data/combat.json",
         {{"/Shots/Nail/Speed", "0"}},
         {"data/combat.json: Shots.Nail: Speed is 0, wants 0.1 to 1000"}},
        {"data/combat.json", {{"/Arena/WallSpeed", "0"}}, {"data/combat.json: Arena: WallSpeed is 0, wants 0.1 to 10"}},
        {"data/combat.json", {{"/Arena/Start/x", "20"}}, {"data/combat.json: Arena: Start.x is 20, wants 4 to 10.5"}},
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
         {"data/combat.json: Parts[1]: Mass is 0, wants 0.05 to 10",
          "data/combat.json: Parts[1]: Knock is -1, wants 0 to 1000"}},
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
    // The unchanged content must bring no line at all. If it did, that line could turn up in the
    // rows below as well and hide what their edits do.
    EXPECT_EQ(CheckContent(shipped), Lines());
    std::set<std::string> filesEdited;
    for (const Row& row : rows) {
        filesEdited.insert(row.File);
        const std::string edit = fmt::format("{} {}", row.File, row.Edits.front().first);
        // The edited content is a temporary that lasts until CheckContent has returned its lines.
        // Each row thus starts from the shipped files again, and no edit carries over to the next.
        const Lines errors = CheckContent(EditedContent(shipped, row.File, row.Edits));
        // Fetches and drops what the check logged on the way, as error lines left in the log would
        // fail the test.
        Errors();
        // The number is compared first, and all lines are printed with it, because the loop below
        // looks only at as many as both lists have: with 3 lines against 2 expected it compares 2,
        // and only this check tells of the third.
        EXPECT_EQ(errors.size(), row.Expected.size()) << edit << ":\n" << fmt::format("{}", fmt::join(errors, "\n"));
        for (std::size_t i = 0; i < std::min(errors.size(), row.Expected.size()); ++i) {
            EXPECT_THAT(errors[i], testing::StartsWith(row.Expected[i])) << edit;
        }
    }
    // Makes the table a duty: the files named in its rows must be exactly these. A new file under
    // data or locale that has no row fails here, even if its content is right.
    std::set<std::string> files;
    for (const std::string& path : shipped.List()) {
        if (path.starts_with("data/") || path.starts_with("locale/") || path == "settings.json") files.insert(path);
    }
    EXPECT_EQ(filesEdited, files) << "a table row for every file of the data and the locale, and the settings";

    // Sends one of the faults through ContentHolds, which answers yes or no and logs a closing
    // line with the number of faults. It has to be an ASSERT: had the content passed, the log
    // could be empty, and back may not be called on an empty list.
    ASSERT_FALSE(ContentHolds(EditedContent(shipped, "data/combat_rewards.json", {{"/CombatsTillRolette", "0"}})));
    EXPECT_EQ(Errors().back(), "The game's data has 1 fault, and the game does not start until they are mended.");
    EXPECT_TRUE(ContentHolds(shipped));
}

// A saved record is read as it stands: a campaign may have given the pacing a cooldown of -1, and an older game may
// have left out a member.
TEST_F(ContentTest, OnlyTheGamesOwnFilesAreHeldToTheRanges) {
    constexpr std::string_view text = R"({"cooldownGeneral": -1})";
    std::string error;
    // Without a mode the reader is lenient: the -1 is taken as it stands, and the absent members
    // do not make it fail.
    const std::optional<Velmora::ICDData> saved = FromJson<Velmora::ICDData>(text, error);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->cooldownGeneral, -1);
    // Read strictly, the same text gives no record, and error holds all the faults and not just
    // the first, one to a line. The cooldowns name their range even when they are absent, while
    // tutorialRequired has none to name.
    EXPECT_FALSE(FromJson<Velmora::ICDData>(text, error, JsonRecord::Mode::ReadStrictly));
    EXPECT_EQ(error,
              "cooldownGeneral is -1, wants 0 to 2592000\ncooldownSession is missing, wants 0 to 2592000\n"
              "cooldownBetween is missing, wants 0 to 2592000\ntutorialRequired is missing");
}

// Every picture that the game and its data name is held at the start to its header, without decoding it: there, a PNG,
// and of a size that the device can hold. Each row changes files of the shipped content, and gives the error lines that
// it must bring, and no other.
TEST_F(ContentTest, ABadPictureStopsTheStartWithEveryFaultNamed) {
    // Here a row replaces whole files, with nullopt for a file to leave out, and Expected holds
    // complete lines and not their beginnings. Case only tells in a failure which row it was.
    struct Row {
        std::string Case;
        ChangedContent::Changes Changes;
        Lines Expected;
    };
    const std::string shadow = ChangedContent::Shipped("art/ui/shadow.png");
    std::string damaged = shadow;
    // A PNG opens with 8 bytes of signature, 4 of length and 4 of type, so the width fills bytes
    // 16 to 19, the highest first. Flipping the lowest bit of byte 17 changes it by 65536 pixels.
    // As the check sum no longer fits, the header has to be called damaged, and the new width must
    // not be reported as a size.
    damaged[17] ^= 1;  // its width, without the check sum to match
    std::string combat = ChangedContent::Shipped("data/combat.json");
    // Replaces 12 characters, the 10 of the path and its two quotes. The quotes make sure that the
    // whole value is met and not a longer path that begins the same way. If the value is not
    // there, replace throws and the test fails.
    combat.replace(combat.find("\"shots/nail\""), 12, "\"shots/needle\"");
    // Each limit is passed while the other is kept: 4097x1 is one too wide but tiny in all, while
    // 2049x2048 has sides well below 4096 but 4196352 pixels, above 4194304, which is 2048 * 2048.
    // A header takes 33 bytes, 8 of signature, 4 of length, 4 of type, 13 of data and 4 of check
    // sum, so 20 are too few. The star's line comes before the shadow's, though its change is
    // given second.
    const Row rows[] = {
        {"removed", {{"art/ui/shadow.png", std::nullopt}}, {"art/ui/shadow.png is missing, wants a PNG"}},
        {"empty", {{"art/ui/shadow.png", ""}}, {"art/ui/shadow.png is empty, wants a PNG"}},
        {"a header cut short",
         {{"art/ui/shadow.png", shadow.substr(0, 20)}},
         {"art/ui/shadow.png is cut short at 20 bytes, wants a PNG's header of 33"}},
        {"not a PNG", {{"art/ui/shadow.png", "GIF89a" + shadow}}, {"art/ui/shadow.png is not a PNG, wants a PNG"}},
        {"a damaged header", {{"art/ui/shadow.png", damaged}}, {"art/ui/shadow.png has a damaged header, wants a PNG"}},
        {"far too large",
         {{"art/backdrops/arena_1.png", Resized(ChangedContent::Shipped("art/backdrops/arena_1.png"), 20000, 20000)}},
         {"art/backdrops/arena_1.png is 20000x20000 pixels, wants at most 4096 a side and 4194304 in all"}},
        {"too large by a pixel",
         {{"art/ui/shadow.png", Resized(shadow, 4097, 1)}, {"art/icons/star.png", Resized(shadow, 2049, 2048)}},
         {"art/icons/star.png is 2049x2048 pixels, wants at most 4096 a side and 4194304 in all",
          "art/ui/shadow.png is 4097x1 pixels, wants at most 4096 a side and 4194304 in all"}},
        {"every backdrop of the arena removed",
         {{"art/backdrops/arena_1.png", std::nullopt},
          {"art/backdrops/arena_2.png", std::nullopt},
          {"art/backdrops/arena_3.png", std::nullopt},
          {"art/backdrops/arena_4.png", std::nullopt}},
         {"art/backdrops/arena_1.png is missing, wants a PNG", "art/backdrops/arena_2.png is missing, wants a PNG",
          "art/backdrops/arena_3.png is missing, wants a PNG", "art/backdrops/arena_4.png is missing, wants a PNG"}},
        {"a layer of a part removed",
         {{"art/parts/WHEEL_1.wheel.png", std::nullopt}},
         {"art/parts/WHEEL_1.wheel.png is missing, wants a PNG"}},
        {"a picture that nothing bakes, broken",
         {{"art/ui/extra.png", "junk"}},
         {"art/ui/extra.png is not a PNG, wants a PNG"}},
        // What the data names is said once, with the entry that names it
        {"a part's icon removed",
         {{"art/parts/WHEEL_1.png", std::nullopt}},
         {"data/parts.json: WHEEL_1 has no picture, wants a PNG at art/parts/WHEEL_1.png"}},
        {"a box's picture removed",
         {{"art/boxes/EPIC.png", std::nullopt}},
         {"data/loot_boxes.json: EPIC has no picture, wants a PNG at art/boxes/EPIC.png"}},
        {"an achievement's highest medal removed",
         {{"art/achievements/level_7.png", std::nullopt}},
         {"data/achievements.json: ACH_TOTAL_COMBATS level 7 has no picture, wants a PNG at "
          "art/achievements/level_7.png"}},
        {"the data naming a picture that is missing",
         {{"data/combat.json", combat}},
         {"data/combat.json: Shots.Nail has no picture, wants a PNG at art/shots/needle.png"}},
    };

    for (const Row& row : rows) {
        // Unlike EditedContent, this goes through a folder: ChangedContent provides it and
        // FolderContent reads it. Both are temporaries of this one statement, so ChangedContent
        // still exists while CheckContent reads.
        const Lines errors = CheckContent(Platform::FolderContent(ChangedContent(row.Changes).Path()));
        Errors();
        EXPECT_EQ(errors, row.Expected) << row.Case;
    }

    // The first row removes the shadow. Its one fault has to be logged ahead of the closing line
    // that counts it, and nothing else may stand in the log, which the loop has emptied after each
    // row.
    ASSERT_FALSE(ContentHolds(Platform::FolderContent(ChangedContent(rows[0].Changes).Path())));
    EXPECT_EQ(Errors(), (Lines{"art/ui/shadow.png is missing, wants a PNG",
                               "The game's data has 1 fault, and the game does not start until they are mended."}));
}

}  // namespace
}  // namespace Korvex
