/*
 * Builds the forge's side of the lobby: a model component, a button in the left column, a screen
 * that starts inactive, and a strike animation that lies over the reward. The builders only create
 * objects and hand references to the components, which do the work later. UI.SurpriseCube is how
 * the rest of the lobby reaches the screen, while the strike hangs on the model's
 * EventOnPartGenerated, so the model has to exist before BuildStrike. Later children are drawn
 * over earlier ones, so the order of the calls is also the order of the layers.
 */
#include "scenes/Lobby/ForgeScreen.h"

#include "framework/General/Audio/PlayAudio.h"
#include "game/SurpriseBox/UI/UISurpriseCube.h"
#include "game/SurpriseBox/UI/UISurpriseCubeButton.h"
#include "scenes/Lobby/Builder.h"
#include "scenes/Motion.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

using Property = AnimationTrack::Property;

// Used by the machine on the screen and by its double in the strike, so FurnaceWindow fits both.
constexpr char MachineSprite[] = "screens/forge_machine";
// From the middle of that picture.
constexpr Vec2 FurnaceWindow{0, 56}, Chimney{312, 210}, MiddleSlot{0, -174}, SlotStep{186, 0};

// The slots stand in a row around index 1: index 0 lands at {-186, -174}, index 1 at {0, -174} and
// index 2 at {186, -174}. The row is centred for three slots, so another CubeItemsLimit needs
// another middle index here. ItemsSlots is filled from left to right.
void BuildSlots(UISurpriseCube& forge, Object& machine) {
    for (int index = 0; index < SurpriseCube::CubeItemsLimit; ++index) {
        const Vec2 place = MiddleSlot + SlotStep * float(index - 1);
        // Made before its slot, so that the faint plus lies beneath whatever the slot holds.
        ui::Picture(machine, "Plus", "icons/plus", {56, 56}, theme::Mist.WithAlpha(0.25f)).At(Anchor::Center, place);
        Object& slot = ui::Box(machine, fmt::format("Slot{}", index), {BuilderCellSize, BuilderCellSize});
        forge.ItemsSlots.emplace_back(slot.At(Anchor::Center, place).SetLocalScale(0.86f));
    }
}

void BuildMachine(UISurpriseCube& forge, Object& stand) {
    // Glow and rays come before the machine to lie behind it, and the rays start from its furnace
    // window.
    ui::Pulse(ui::Picture(stand, "Glow", "ui/glow", {1300, 1100}, theme::Orange.WithAlpha(0.7f)), 0.08f, 2.4f);
    ui::Rays(stand, 1000, theme::Gold.WithAlpha(0.3f)).At(Anchor::Center, FurnaceWindow);

    Object& machine = ui::Plate(stand, "Machine", MachineSprite, {});
    // The drop slot sits on the whole machine, not on the single slots.
    forge.DropSlot = machine.Add<UISurpriseCubeDropSlot>();
    ui::Box(machine, "Smoke", {})
        .At(Anchor::Center, Chimney)
        .Add<ParticleEmitter>(ParticleStyle{
            .Sprites = {Assets::GetSprite("fx/smoke")},
            .Rate = 2,
            .Loop = true,
            .Lifetime = {1.1f, 1.5f},
            .Speed = {60, 90},
            .Spread = 18,
            .Size = {40, 60},
            .Growth = 2,
            .Spin = {-40, 40},
            .Colors = {theme::Mist},
        });
    BuildSlots(forge, machine);
}

void BuildWorkplace(UISurpriseCube& forge, Object& bench) {
    BuildMachine(forge, ui::Box(bench, "Stand", {}).At(Anchor::Center, {0, -44}));
    ui::Ribbon(bench, "SID_FORGE", 640).At(Anchor::Top, {0, -96});

    Object& hint = ui::Picture(bench, "Hint", "ui/pill", {1060, 72}).At(Anchor::Center, {0, 324});
    ui::Label(hint, "Label", theme::Body.Sized(38), "SID_FORGE_HINT").Stretch({30, 6, 30, 6}).Require<Text>().Wrap =
        false;

    Object& generate = ui::Button(bench, "Generate", theme::Primary, "SID_FORGE_GENERATE", {520, 140}, "icons/forge");
    forge.GenerateButton = generate.At(Anchor::Center, {0, -440}).Get<Button>();
    forge.GenerateButtonEnabledColor = Color::White;
    forge.GenerateButtonDisabledColor = Color::Hex(0xa89cc0);
}

void BuildScreen(const LobbyFrame& lobby) {
    Object& screen = ui::Group(lobby.Screens, "ForgeScreen").SetActive(false);
    auto& forge = screen.Add<UISurpriseCube>();
    lobby.UI.SurpriseCube = forge;
    screen.Add<CanvasGroup>();
    screen.Add<PlayAudio>().OnEnableSound = "Whoosh";

    Object& sheet = ui::Group(screen, "Sheet");
    ui::Backdrop(sheet, "backdrops/workshop").Require<Image>().Tint = Color::Hex(0x5c4a86);
    Object& area = ui::SafeArea(sheet);
    // The bench is built before the column, which therefore lies over it where the two meet.
    BuildWorkplace(forge, BuildBench(area));

    Object& column = BuildPartsColumn(area);
    ui::BackButton(column, 0).Add<UISurpriseCubeCloseButton>();
    // The inventory is made by BuildPartsColumn, so this search has to come after it.
    forge.Inventory = column.GetInChildren<UIInventory>();

    // Only the sheet slides, from 1500 below. The screen stays where it is, and so does "Carried",
    // which is made after the sheet and so keeps a dragged part above everything on it.
    forge.ShoHide = {ui::Slides(sheet, {0, -1500}, ui::Starts::Hidden)};
    forge.TempForDraggable = ui::Group(screen, "Carried");
}

void BuildButton(const LobbyFrame& lobby) {
    Object& plate = lobby.SideButton("Forge", 1, theme::Accent, "icons/forge", "SID_FORGE");
    auto& button = plate.Add<UISurpriseCubeButton>();
    button.EnabledColor = Color::White;
    button.DisabledColor = Color::Hex(0x6f86c4);
    // Found by name, so this depends on SideButton calling its picture "Icon".
    button.ForgeImage = plate.Find("Icon");

    // Lock, bar and count share one parent, so that ProgressParent can show or hide them together.
    // It is added after the icon and covers it.
    Object& locked = ui::Group(plate, "Locked");
    button.ProgressParent = locked;
    ui::Picture(locked, "Lock", "icons/lock", {76, 76}).At(Anchor::Center, {0, 52});
    Object& bar = ui::Picture(locked, "Bar", "ui/bar_back", {186, 40}).At(Anchor::Center, {0, -8});
    button.ProgressBar = ui::Picture(bar, "Fill", "ui/bar_fill", {}, theme::Green).Stretch().Get<Image>();
    button.ProgressBar->Filling = Image::FillFrom::Left;
    button.ProgressText = ui::Label(bar, "Count", theme::Small, "").Get<Text>();
}

// Gives back an inactive emitter. Its single burst waits until a track of the strike's clip turns
// the object on.
Object& BuildSparks(Object& parent, int count, std::vector<HeldSprite> sprites, std::vector<Color> colors) {
    Object& sparks = ui::Box(parent, "Sparks", {}).At(Anchor::Center, FurnaceWindow).SetActive(false);
    sparks.Add<ParticleEmitter>(ParticleStyle{
        .Sprites = std::move(sprites),
        .Burst = count,
        .Lifetime = {0.4f, 0.9f},
        .Speed = {900, 2200},
        .Gravity = 1400,
        .Drag = 1.5f,
        .Size = {50, 100},
        .FaceVelocity = true,
        .Colors = std::move(colors),
    });
    return sparks;
}

/// The reward panel takes half a second to show its card. Over it the machine strikes three times, in step with its
/// sound, and at the last blow bursts into that card.
void BuildStrike(const LobbyFrame& lobby, SurpriseCube& cube) {
    // The blows fall at 0, 0.24 and 0.48 seconds. The last sparks live up to 0.9 seconds, until
    // 1.38, so End at 1.5 lets them die out before the strike is turned off.
    constexpr float Beat = 0.24f, Last = 2 * Beat, End = 1.5f;
    Object& strike = ui::Group(lobby.Top, "ForgeStrike").SetActive(false);
    strike.Add<Floating>();
    strike.Add<PlayAudio>().OnEnableSound = "Forge";

    Object& machine = ui::Picture(strike, "Hammering", MachineSprite);
    Object& heat = ui::Picture(machine, "Heat", "ui/glow", {700, 700}, theme::Paper).At(Anchor::Center, FurnaceWindow);
    Object& flash = ui::Picture(strike, "Flash", "ui/glow", {1000, 1000}, theme::Paper);
    Object& ring = ui::Picture(strike, "Ring", "fx/ring", {500, 500}, theme::Gold);
    // The flash is at its largest exactly at Last, when the machine is switched off, and so hides
    // the cut. The ring starts at the same moment and fades from 0.63 to 0.93.
    std::vector<AnimationTrack> tracks{
        {machine, Property::ScaleX, {{0, 1.15f}, {0.18f, 0.92f}, {Beat, 1.22f}, {0.42f, 0.86f}, {Last, 1.3f}}},
        {machine, Property::ScaleY, {{0, 0.85f}, {0.18f, 1.08f}, {Beat, 0.8f}, {0.42f, 1.16f}, {Last, 0.8f}}},
        {machine, Property::X, {{0, 260}, {Beat, 0}}},  // it hops over from its bench
        {machine, Property::Active, {{0, 1}, {Last, 0}}},
        {heat, Property::Alpha, {{0, 0.2f}, {Last, 1}}},
        {flash, Property::Scale, {{Last - 0.06f, 0}, {Last, 3}, {Last + 0.4f, 0}}},
        {ring, Property::Scale, {{Last, 0}, {Last + 0.45f, 4}}},
        {ring, Property::Alpha, {{Last + 0.15f, 1}, {Last + 0.45f, 0}}},
    };

    // Holds the sparks off from the start of the clip until their blow. It adds to `tracks` by
    // reference, so every call has to come before the list is moved into the Animator.
    const auto burstAt = [&](float time, Object& sparks) {
        tracks.push_back({sparks, Property::Active, {{0, 0}, {time, 1}}});
    };
    // Each blow throws more sparks than the one before: 16, 32, then 48.
    for (int blow = 0; blow < 3; ++blow) {
        burstAt(Beat * float(blow), BuildSparks(strike, 16 * (blow + 1), {Assets::GetSprite("fx/spark")},
                                                {theme::Gold, theme::Orange, theme::Paper}));
    }
    burstAt(Last, BuildSparks(strike, 16,
                              {Assets::GetSprite("fx/cog"), Assets::GetSprite("fx/nut"), Assets::GetSprite("fx/bolt")},
                              {Color::White}));
    // The clip ends by switching off its own root, so nothing else has to clear the strike away.
    tracks.push_back({strike, Property::Active, {{0, 1}, {End, 0}}});

    strike.Add<Animator>(AnimationClip{.Tracks = std::move(tracks), .Loop = false}).Unscaled = true;
    // Off and on again, so that a part generated while the strike still runs starts it afresh;
    // turning on an active object would change nothing.
    cube.EventOnPartGenerated.Subscribe(&strike, [&strike](const Item&) { strike.SetActive(false).SetActive(true); });
}

}  // namespace

void BuildForge(const LobbyFrame& lobby) {
    auto& cube = lobby.Mode.Owner().AddChild("SurpriseCube").Add<SurpriseCube>();
    BuildButton(lobby);
    BuildScreen(lobby);
    BuildStrike(lobby, cube);
}

}  // namespace Korvex
