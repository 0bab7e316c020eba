/*
 * Converts between items, parts, cars and blueprints, builds asset paths and prepares what a fight
 * needs: both cars, a background and the result. A blueprint keeps only short parts, and AsFCar
 * looks each one up in the catalogue to rebuild the full car. Where the game root or the configs
 * are missing, the fight functions turn to test cars and a fixed result, so a fight can run on its
 * own. Nothing is stored here; GetCombatEndData is the one that writes to the profile, and only
 * after a fight.
 */
#include "game/General/KorvexStatics.h"

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/General/Locale.h"
#include "framework/Utils/ExtensionMethods.h"
#include "game/Combat/CombatGameMode.h"
#include "game/Configs/Configs.h"
#include "game/General/Achievements.h"
#include "game/General/CGame.h"
#include "game/General/CarBlueprintsProvider.h"
#include "publisher/AdsHelper/AdsManager.h"

namespace Korvex::KorvexStatics {

namespace {

constexpr int ArenaCount = 4;
constexpr int FightsInFirstArena = 11;

std::shared_ptr<FCarShort> GetFallbackBlueprint(const std::string& uid) {
    return Configs::Exist() && Configs::I().CarBPs ? Configs::I().CarBPs->Get(uid) : nullptr;
}

// The UIDs come from the combat mode, one for each side. The result is none when the configs have
// no such blueprint.
std::shared_ptr<FCar> GetTestCar(bool bUser) {
    std::string uid;
    if (CombatGameMode::Exist()) uid = bUser ? CombatGameMode::I().UserTestCarUID : CombatGameMode::I().EnemyTestCarUID;
    return AsFCar(GetFallbackBlueprint(uid));
}

}  // namespace

std::optional<Item> AsItem(Maybe<FSparePart> part) {
    if (!part) return std::nullopt;
    return Item{NameOf(part->MyType), part->UID, 1};
}

std::shared_ptr<FSparePart> AsPart(Maybe<Item> item) {
    const auto original = Configs::Exist() ? Configs::I().AllSpares.Get(item) : nullptr;
    // The caller can change the copy, such as its slot or rotation, without touching the catalogue
    // that all cars are built from.
    return original ? std::make_shared<FSparePart>(*original) : nullptr;
}

bool IsSparePart(Maybe<Item> item) {
    // TBA doubles as the answer for none and for a type text that names no part, so loot boxes and
    // resources fall out here.
    return SpareType(item) != EType::TBA;
}

bool IsRating(Maybe<Item> item) {
    return ExtensionMethods::IsResource(item) && item->UID == Constants::Inv::UID_RATING;
}

EType SpareType(Maybe<Item> item) {
    return item ? ParseEnum<EType>(item->Type).value_or(EType::TBA) : EType::TBA;
}

std::vector<std::shared_ptr<Item>> AllSpareParts(Maybe<ItemStore> store) {
    std::vector<std::shared_ptr<Item>> parts;
    for (const EType type : {EType::PILOT, EType::ARMOR, EType::WHEEL, EType::WEAPON, EType::FORCE}) {
        const ItemStore::ItemsByUID* ofType = store ? store->Get(NameOf(type)) : nullptr;
        // A type that the store has never held is passed over, and a missing store gives an empty
        // list.
        if (!ofType) continue;
        for (const auto& [uid, item] : *ofType) parts.push_back(item);
    }
    return parts;
}

EType GetRandomSparePartType() {
    return ExtensionMethods::Random(std::array{EType::WHEEL, EType::ARMOR, EType::WEAPON, EType::FORCE});
}

ESide Opposite(ESide side) {
    switch (side) {
        case ESide::LEFT: return ESide::RIGHT;
        case ESide::TOP: return ESide::BOTTOM;
        case ESide::RIGHT: return ESide::LEFT;
        case ESide::BOTTOM: return ESide::TOP;
        // ALL is its own opposite, and any other value ends up there too.
        default: return ESide::ALL;
    }
}

std::optional<FSparePartShort> AsSparePartShort(Maybe<FSparePart> part) {
    if (!part) return std::nullopt;
    return FSparePartShort{part->MyType, part->UID, part->Slot, part->Rotation};
}

std::shared_ptr<FCarShort> AsFCarShort(Maybe<FCar> car) {
    if (!car) return nullptr;
    auto blueprint = std::make_shared<FCarShort>();
    blueprint->UID = car->UID;
    // The conversion gives none only for an empty entry, so a car's Parts must not hold one.
    for (const auto& part : car->Parts) blueprint->PartsShort.push_back(*AsSparePartShort(part));
    return blueprint;
}

std::shared_ptr<FSparePart> AsSparePart(Maybe<FSparePartShort> part) {
    if (!part || !Configs::Exist()) return nullptr;
    auto placed = Configs::I().AllSpares.Place(*part);
    if (!placed) Log::Error("Unable to find parth: {} {}", NameOf(part->MyType), part->UID);
    return placed;
}

std::shared_ptr<FCar> AsFCar(Maybe<FCarShort> blueprint) {
    if (!blueprint) return nullptr;
    auto car = std::make_shared<FCar>();
    car->UID = blueprint->UID;
    // An unknown part arrives at AddPart as none, so the car can end up with fewer parts than its
    // blueprint. GetAICarData therefore checks IsValid before using the result.
    for (const FSparePartShort& part : blueprint->PartsShort) car->AddPart(AsSparePart(part));
    return car;
}

std::string GetSparePartTemplatePath(Maybe<FSparePart> part) {
    return part ? fmt::format("{}SP_{}.template", CombatSparesFolderPath, part->Name()) : "";
}

std::string GetSparePartIconAddrPath(std::string_view type, std::string_view uid) {
    // A sprite inside the atlas is named in brackets: type WHEEL with UID A1 ends in
    // [T_Icon_WHEEL_A1].
    return fmt::format("{}[T_Icon_{}_{}]", Constants::AssetPaths::UISparePartIconsAtlas, type, uid);
}

std::string GetLootBoxImagePath(std::string_view boxUID) {
    return fmt::format("Assets/_Korvex/Art/UI/Lootboxes/T_LootBox_{}.png", boxUID);
}

std::string GetCombatEnvBackgroundPath() {
    // Fights 0 to 10 take place in arena 1, and from a count of 11 the arena is drawn from 1 to 4.
    // Without the root or the configs it is drawn as well.
    const bool newcomer =
        CGame::Exist() && Configs::Exist() && CGame::GetStat(Constants::UserStats::TotalCombats) < FightsInFirstArena;
    const int arena = newcomer ? 1 : Random::Range(1, ArenaCount + 1);
    return fmt::format("Assets/_Korvex/_Brumwick/Art/Background/Enviroment_{}.png", arena);
}

Load<const Sprite*> LoadLootBoxImage(Image& image, std::string_view boxUID) {
    if (!boxUID.empty()) return ExtensionMethods::LoadSpriteAsync(image, GetLootBoxImagePath(boxUID));
    // The load is already complete when returned, so a caller can wait for it like any other and
    // never hangs on an empty UID.
    Load<const Sprite*> nothing;
    nothing.Complete(nullptr);
    return nothing;
}

Load<const Sprite*> LoadItemImage(Image& image, const Item& item) {
    // What is no loot box is taken for a part, so the item's type and UID must name an icon in the
    // parts atlas.
    return ExtensionMethods::IsLootBox(item)
               ? LoadLootBoxImage(image, item.UID)
               : ExtensionMethods::LoadSpriteAsync(image, GetSparePartIconAddrPath(item.Type, item.UID));
}

Color GetRarityColor(ERarity rarity) {
    // The rarity's number is the index, so the configured colours must stand in the order of
    // ERarity. Without configs the colour is black.
    return Configs::Exist() ? ExtensionMethods::GetSafe(Configs::I().RarityColors, int(rarity)) : Color::Black;
}

void UIRarityColoring(ERarity rarity, Image* border, Image* background, Text* label) {
    const Color color = GetRarityColor(rarity);
    // The label is filled in for COMMON as well; only the images disappear.
    if (label) {
        label->Value = Locale::GetText("SID_" + NameOf(rarity));
        label->Tint = color;
    }
    const auto mark = [&](Image* image, Color tint) {
        if (!image) return;
        image->Tint = tint;
        // Set on each call, in both directions, so an image that was hidden for a COMMON item
        // shows again when it is reused for a rarer one.
        image->Owner().SetActive(rarity != ERarity::COMMON);
    };
    mark(border, color);
    // The background gets a tenth of the border's alpha, which leaves it as a faint wash of the
    // same colour.
    mark(background, color.WithAlpha(color.a / 10));
}

std::shared_ptr<FCar> GetCombatCar(bool bUser) {
    return bUser ? GetUserCarData() : GetAICarData();
}

std::shared_ptr<FCar> GetUserCarData() {
    return CGame::Exist() ? CGame::I().MyUser->Data->UserCar : GetTestCar(true);
}

std::shared_ptr<FCar> GetAICarData() {
    if (CGame::Exist()) {
        std::shared_ptr<FCarShort> blueprint = CGame::I().CarProvider->GetCar();
        // No blueprint is logged and replaced by the default car.
        if (!blueprint) {
            Log::Error("Something went wrong here!");
            blueprint = GetFallbackBlueprint(Constants::Defaults::DefaultAICarUID);
        }
        // A car that can't be built or isn't valid falls through to the test car, even when the
        // game root exists.
        if (auto car = AsFCar(blueprint); car && car->IsValid()) return car;
    }
    return GetTestCar(false);
}

CombatEndData GetCombatEndData(bool bWin, bool bFromLobby) {
    if (!CGame::Exist() || !Configs::Exist()) {
        // A fixed result for a fight without the root or the configs: a full road of 3 out of 3,
        // one COMMON box and a rating of 7. It lets the end screen show every kind of reward.
        return {.bWin = bWin,
                .LootBoxRewardItem = Item{Constants::ItemTypes::LootBox, "COMMON", 1, 1},
                .LootBoxProgress = {.Amount = 3, .MaxAmount = 3},
                .RatingReward = {Constants::ItemTypes::Resource, Constants::Inv::UID_RATING, 7, 7}};
    }

    const CombatRewardConfig& rewards = Configs::I().CombatRewards;
    const int totalCombats = CGame::GetStat(Constants::UserStats::TotalCombats);
    CombatEndData data{.bWin = bWin, .RatingReward = rewards.GetRatingReward(totalCombats, bWin)};
    Item& progress = data.LootBoxProgress;
    // Fills progress through the reference as well as returning the box, so the lines below must
    // come after it.
    data.LootBoxRewardItem = rewards.GetLootBoxReward(totalCombats, progress);

    if (!bFromLobby) {
        User& user = *CGame::I().MyUser;
        // With 2 of 3 wins on the road, 1 is stored as still missing. Only the call after a fight
        // writes it, so the lobby can ask as often as it likes.
        user.SetStats(Constants::UserStats::WinsTillReward, progress.MaxAmount - progress.Amount);
        user.SaveStats();
    } else if (progress.Amount >= progress.MaxAmount) {
        // The end screen shows the full road, such as 3 of 3, while the lobby shows the same state
        // as 0 of 3.
        progress.Amount = 0;
    }
    return data;
}

bool RewardAdsRoutineWithSubstitution(Object* host, const std::function<void(bool)>& callback,
                                      const std::string& placement) {
    // Without a host no advert is asked for: the answer is false and the callback is not handed
    // on, so the caller has to act on false itself.
    return host && Velmora::AdsManager::ShowRewardedWithSubstitution(host, callback, placement);
}

bool InterAdsRoutineWithSubstitution(Object* host, const std::function<void(bool)>& callback,
                                     const std::string& placement) {
    return host && Velmora::AdsManager::ShowInterWithSubstitution(host, callback, placement);
}

const UserAchievementsData* GetUserAchievements() {
    const Achievements* achievements = Achievements::Find();
    return achievements ? achievements->UserAchData() : nullptr;
}

}  // namespace Korvex::KorvexStatics
