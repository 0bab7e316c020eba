/*
 * Checks the helpers that turn parts into items, icon names and template paths, and rarities into
 * colours. Most of them run with no game started. Only the colours need `StartConfigs`, and they
 * are first asked for without it to see what they fall back to.
 */
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/General/KorvexStatics.h"
#include "tests/game/GameTest.h"

namespace Korvex {
namespace {

using StaticsTest = GameTest;

TEST_F(StaticsTest, PartItemsAreNamedExactlyAndListedByType) {
    // Names match exactly, so "force" is no part. Whatever doesn't match becomes `TBA`, and so
    // does the word "TBA" itself, and none of these counts as a spare part.
    const std::pair<const char*, EType> types[] = {{"FORCE", EType::FORCE},  {"PILOT", EType::PILOT},
                                                   {"force", EType::TBA},    {"TBA", EType::TBA},
                                                   {"Resource", EType::TBA}, {"", EType::TBA}};
    for (const auto& [type, parsed] : types) {
        const Item item{type, "3", 1};
        EXPECT_EQ(KorvexStatics::SpareType(item), parsed) << type;
        EXPECT_EQ(KorvexStatics::IsSparePart(item), parsed != EType::TBA) << type;
    }
    EXPECT_EQ(KorvexStatics::AsItem(FSparePart{.UID = "3", .MyType = EType::FORCE}), (Item{"FORCE", "3", 1, 0}));

    ItemStore store;
    store.Add({{"WHEEL", "2", 1}, {"LootBox", "COMMON", 1}, {"FORCE", "1", 1}, {"WHEEL", "1", 3}, {"PILOT", "1", 1}});
    store.Add({{"ARMOR", "4", 2}, {"Resource", "RATING", 9}});
    store.Remove("ARMOR", "4", 2);
    Lines listed;
    for (const auto& item : KorvexStatics::AllSpareParts(store)) {
        listed.push_back(fmt::format("{}_{} {}", item->Type, item->UID, item->Amount));
    }
    // Parts are grouped by type and keep the order of adding within one, so WHEEL_2 stands before
    // WHEEL_1. ARMOR_4, removed down to nothing, is still listed with 0.
    EXPECT_EQ(listed, (Lines{"PILOT_1 1", "ARMOR_4 0", "WHEEL_2 1", "WHEEL_1 3", "FORCE_1 1"}));
    EXPECT_EQ(KorvexStatics::AllSpareParts(store).front(), store.Get("PILOT", "1")) << "the store's own item";
    EXPECT_TRUE(KorvexStatics::AllSpareParts(nullptr).empty());
}

TEST_F(StaticsTest, ColoursFallBackWithoutTheirConfiguration) {
    EXPECT_EQ(KorvexStatics::GetRarityColor(ERarity::RARE), Color::Black);
    EXPECT_EQ(Configs::GetColor(false), (Color{1, 235 / 255.f, 4 / 255.f, 1}));

    StartConfigs();
    Configs::I().RarityColors = {Color::White, Color{0.2f, 0.4f, 0.6f, 0.5f}};
    // The two colours serve `NONE` and `COMMON`, so `RARE` lies past the end of the list. That
    // gives clear, unlike the black for no configuration at all.
    EXPECT_EQ(KorvexStatics::GetRarityColor(ERarity::RARE), Color::Clear);

    Object& card = Object::Create("Card");
    auto& border = card.AddChild("Border").Add<Image>();
    auto& background = card.AddChild("Background").Add<Image>();
    auto& label = card.AddChild("Label").Add<Text>();
    KorvexStatics::UIRarityColoring(ERarity::COMMON, &border, &background, &label);
    EXPECT_EQ(label.Value, "SID_COMMON");
    EXPECT_EQ(label.Tint, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    // The background takes the same colour with an alpha of 0.05, while the label keeps the
    // configured 0.5.
    EXPECT_EQ(background.Tint, (Color{0.2f, 0.4f, 0.6f, 0.05f}));
    EXPECT_FALSE(border.Owner().Active());
    // A null background or label is skipped. The border, hidden for `COMMON`, has to be switched
    // on again here, as one card may show different rarities in turn.
    KorvexStatics::UIRarityColoring(ERarity::NONE, &border, nullptr, nullptr);
    EXPECT_EQ(border.Tint, Color::White);
    EXPECT_TRUE(border.Owner().Active());
}

TEST_F(StaticsTest, AddressesFollowThePartsNames) {
    EXPECT_EQ(KorvexStatics::GetSparePartIconAddrPath("WHEEL", "2"), "T_Icons_SP[T_Icon_WHEEL_2]");
    EXPECT_EQ(KorvexStatics::GetSparePartTemplatePath(FSparePart{.UID = "1_3", .MyType = EType::WEAPON}),
              "Assets/_Korvex/Templates/Combat/SpareParts/SP_WEAPON_1_3.template");
    // A null part gives an empty path and not a crash.
    EXPECT_EQ(KorvexStatics::GetSparePartTemplatePath(nullptr), "");
}

}  // namespace
}  // namespace Korvex
