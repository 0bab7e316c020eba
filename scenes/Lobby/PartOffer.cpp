#include "scenes/Lobby/PartOffer.h"

#include "game/Lobby/UI/UIGetPartForAd.h"
#include "scenes/ItemView.h"
#include "scenes/Motion.h"
#include "scenes/Widgets.h"

namespace Korvex {

void BuildPartOffer(const LobbyFrame& lobby) {
    // The offer hides itself when it has no part, so it is its holder that comes back after the builder.
    Object& holder = ui::Box(lobby.Hud, "PartOffer", {280, 460}).At(Anchor::Right, {-164, 118});
    lobby.HideInBuilder(holder, {440, 0});

    Object& panel = ui::Picture(holder, "Offer", "ui/card", {}, theme::Slate).Stretch();
    auto& offer = panel.Add<UIGetPartForAd>();
    offer.MyGacha = panel.Add<Gacha>();
    ui::Label(panel, "Title", theme::Caption.Tinted(theme::Gold), "SID_FREE_PART", {240, 48})
        .At(Anchor::Top, {0, -42})
        .Require<Text>()
        .Wrap = false;

    offer.ItemView = BuildItemView(panel.AddChild("Card").At(Anchor::Center, {0, 30}).SetLocalScale(0.94f));
    ui::Bob(offer.ItemView->ItemIcon->Owner(), {0, 8}, 2.2f);

    Object& watch = ui::Button(panel, "Watch", theme::Advert, "SID_FREE_PART_GET", {240, 104}, "icons/advert");
    offer.AdButtton = watch.At(Anchor::Bottom, {0, 74}).Get<Button>();
}

}  // namespace Korvex
