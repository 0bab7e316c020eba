/*
 * Registers templates for one flying icon and for the bunch that spawns it, and gives the game
 * mode the bunch's address; nothing is spawned here.
 */
#include "scenes/Lobby/RatingFlyIn.h"

#include "engine/UI/Image.h"
#include "framework/UI/UIResVFX/UIResVFX.h"
#include "game/Lobby/UI/UIResVFXBunchAsync.h"

namespace Korvex {
namespace {

constexpr char BunchAddress[] = "UI/RatingFlyIn", IconAddress[] = "UI/FlyingIcon";

void BuildIcon(Object& icon) {
    // The image starts without a sprite; the template fixes only its size and fit.
    icon.Sized({84, 84}).Add<Image>(nullptr, Image::Fit::Contain);
    auto& flight = icon.Add<UIResVFX>();
    flight.DistortRange = {260, 170};
    flight.EndScale = 0.7f;
    flight.MiddlePointOffset = {-50, -70};
    flight.AudioSound = "Rating";
}

}  // namespace

void BuildRatingFlyIn(const LobbyFrame& lobby) {
    Assets::Register(IconAddress, BuildIcon);
    Assets::Register(BunchAddress,
                     [](Object& bunch) { bunch.At(Anchor::Center).Add<UIResVFXBunchAsync>().ResVFX = IconAddress; });
    lobby.Mode.VFXBunch = BunchAddress;
}

}  // namespace Korvex
