/*
 * Turns a gained item into a number of icons and a sprite address, and sets icons off one by one,
 * either handed in singly or loaded from a template.
 */
#include "framework/UI/UIResVFX/AResVFXBunch.h"

#include "engine/UI/Image.h"
#include "framework/General/Item.h"
#include "framework/UI/UIResVFX/UIResVFX.h"
#include "framework/Utils/ExtensionMethods.h"

namespace NoxPlugin {
namespace {

constexpr int MostIcons = 12, IconsWithoutItem = 10;

}  // namespace

int AResVFXBunch::IconCount(const Item* Gained) {
    // An amount of 30 gives 12 icons, and one of 0 or less gives none.
    return Gained ? std::clamp(Gained->Amount, 0, MostIcons) : IconsWithoutItem;
}

std::string AResVFXBunch::IconAddress(const Item* Gained) {
    return Gained ? fmt::format("{}/{}.png", Gained->Type, Gained->UID) : "Resource/SOFT.png";
}

void AResVFXBunch::Launch(Object& Icon, int Index, const Flight& Plan) {
    // The parent comes first, because a local start position is measured from it.
    Icon.SetParent(&Owner(), Keep::LocalPose);
    Plan.bWorldStart ? Icon.SetPosition(Plan.StartPos) : Icon.SetLocalPosition(Plan.StartPos);
    Icon.SetLocalScale(Plan.Scale);
    ExtensionMethods::LoadSpriteAsync(Icon.Require<Image>(), Plan.IconPath);
    // Of 12 icons only index 11 is given the bunch to remove.
    Icon.Require<UIResVFX>().SetDistort(Index, Plan.Destination, Index == Plan.Count - 1 ? &Owner() : nullptr);
}

// The arguments are taken by value because the loop is suspended at each load.
Task AResVFXBunch::LaunchByAddress(std::string Address, Flight Plan) {
    for (int i = 0; i < Plan.Count; ++i) {
        const Ref<Object> icon = co_await Assets::Instantiate(Address, &Owner());
        if (icon) Launch(*icon, i, Plan);
    }
}

}  // namespace NoxPlugin
