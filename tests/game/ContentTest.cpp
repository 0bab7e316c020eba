#include <set>

#include "engine/UI/Text.h"
#include "framework/General/LocaleData.h"
#include "framework/Utils/SaveLoadData.h"
#include "game/Configs/GameDataCheck.h"
#include "game/General/KorvexStatics.h"
#include "platform/Desktop/Bitmap.h"
#include "platform/System.h"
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

    template <class T>
    static std::string ErrorOf(std::string_view text) {
        std::string error;
        FromJson<T>(text, error, JsonRecord::Mode::ReadStrictly);
        return error;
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

TEST_F(ContentTest, ABadValueFailsItsFile) {
    using testing::HasSubstr;
    EXPECT_THAT(ErrorOf<SparePartsConfig>(
                    R"({"Parts": [{"Part": "WHEEL_1", "Rarity": "RARE", "Connectors": ["TOP"], "Health": 5}]})"),
                HasSubstr("Parts[0]: WHEEL_1 needs MotorSpeed above 0"));
    for (const char* cell : {"WHEEL", "WHEEL_", "WEEL_1", "WHEEL_1@", "WHEEL_1@9o", "@90"}) {
        EXPECT_THAT(ErrorOf<FCarShort>(fmt::format(R"({{"UID": "Typo", "Picture": ["{}"]}})", cell)),
                    HasSubstr("in the picture of Typo is not a part"));
    }
    EXPECT_THAT(
        ErrorOf<AchievementsConfig>(R"({"Achievements": [{"Id": "A", "Targets": [3, 3], "Boxes": ["B", "B"]}]})"),
        HasSubstr("A needs targets that rise"));
    EXPECT_THAT(ErrorOf<CombatRewardConfig>(R"({"CombatsTillRolette": 0})"), HasSubstr("at least 1"));
}

TEST_F(ContentTest, ABadCombatValueNamesItsEntry) {
    using testing::HasSubstr;
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Surfaces": {"Hull": {"Friction": 0.1, "Bounciness": 1.5}}})", "Surfaces.Hull: needs a friction"},
        {R"({"Surfaces": {"Wall": {"Bounciness": 0}}})", "Surfaces.Wall: needs a friction"},
        {R"({"Weapons": {"BladeTip": 0.7, "ShotLifetime": 3, "BlastRadius": 0.9}})", "Weapons: needs a blast"},
        {R"({"Pieces": {"Saw": {"MassShare": 1}}})", "Pieces.Saw: needs a share of its part's mass"},
        {R"({"Pieces": {"Hammer": {"MassShare": 0.5, "InertiaScale": 0}}})", "Pieces.Hammer: needs an inertia"},
        {R"({"Pieces": {"Drill": {"MassShare": 0.5}}})", R"(the pieces of "Drill": no such kind)"},
        {R"({"Pieces": {"Wedge": {"MassShare": 0.5}}})", R"(the pieces of "Wedge": no such kind)"},
        {R"({"Pieces": {"Wheel": {"MassShare": 0.5}}})", "the moving piece of a Spring needs its tuning"},
        {R"({"Pieces": {"Wheel": {"MassShare": 0.4}, "Spring": {"MassShare": 0.5}, "Pusher": {"MassShare": 0.5},
                        "Rotator": {"MassShare": 0.5}, "Spear": {"MassShare": 0.4}, "Hammer": {"MassShare": 0.5},
                        "Saw": {"MassShare": 0.4}}})",
         "needs the surfaces of hulls"},
    };
    for (const auto& [text, error] : cases) EXPECT_THAT(ErrorOf<CombatTuning>(text), HasSubstr(error)) << text;
}

}  // namespace
}  // namespace Korvex
