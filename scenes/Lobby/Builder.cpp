/*
 * Builds the car builder's screen: the blueprint background, the board with grid, shadow and car,
 * the parts list, the tools and the area that is tapped to reach the parked car. Most functions
 * create objects and store references to them in UIConstructor, which works with them afterwards.
 * The board and the tools are also given to a CarStand, which fades the tools and moves the board
 * between builder and lobby. Creation order matters throughout, since later siblings are drawn
 * over earlier ones. Slots, part widgets, markers and list entries are made from templates, so
 * their functions run once per object.
 */
#include "scenes/Lobby/Builder.h"

#include "engine/UI/Layout.h"
#include "game/Constructor/UI/Buttons/UIClearConstructionButton.h"
#include "game/Constructor/UI/Buttons/UICloseConstructorButton.h"
#include "game/Constructor/UI/Buttons/UIMoveConstructionButton.h"
#include "game/Constructor/UI/UISetSparePartColor.h"
#include "scenes/ItemView.h"
#include "scenes/Lobby/CarStand.h"
#include "scenes/Motion.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

constexpr Vec2 Cell{BuilderCellSize, BuilderCellSize};
constexpr Vec2 GridSize = Cell * Vec2{FCar::Columns, FCar::Rows};
constexpr float IconCells = 1.4f;  // blades and wheels reach out of their cell, so an icon is larger than one
constexpr float ArrowSize = 108, ArrowGap = 14;

constexpr float Edge = 24;  // between the screen's edge and the tools
constexpr float ToolHeight = 124, ListWidth = 500;
constexpr Vec2 CardSize{200, 216};
constexpr float CardGap = 10, ListPadding = 14;

/// Shows a disconnected part again, faintly, over its blackened widget, and keeps the warning sign upright.
class DisconnectedLook : public Component {
public:
    Ref<Image> Ghost;
    Ref<Object> Sign;

private:
    // Copied every frame, because the part's icon can arrive after the marker was attached. Doing
    // it in the late update picks up what the part changed earlier in the same frame.
    void OnLateUpdate() override {
        const auto* widget = Owner().GetInParents<UISparePart>();
        // A marker that hangs under no part has nothing to copy.
        if (!widget) return;
        Ghost->Picture = widget->Img->Picture;
        // The ghost takes the part's own material, so the part's colours show in it too.
        Ghost->Look = widget->Img->Look;
        Ghost->Owner().SetLocalScale(widget->Img->Owner().LocalScale());
        // This sets the rotation in the world, not the local one, so the sign stays upright
        // however the part above it is turned.
        Sign->SetRotation(0);
    }
};

/// Appears on a slot that lies in another layer.
class SlotHighlight : public Component {
public:
    Ref<Object> Slot;

private:
    // The highlight is not a child of its slot, so it doesn't move along when the board glides.
    // Only the position is followed, not the scale.
    void OnLateUpdate() override { Owner().SetPosition(Slot->Position()); }
};

/// A question mark until the part's own icon arrives.
Image& PartIcon(Object& parent, Vec2 cell) {
    Object& icon = ui::Picture(parent, "Icon", "icons/question", cell * IconCells);
    auto& image = icon.Require<Image>();
    // Every icon gets its own material; with a shared one, recolouring one part would recolour the
    // others.
    image.Look = std::make_shared<Material>();
    icon.Add<UISetSparePartColor>();
    return image;
}

void BuildPartWidget(Object& widget) {
    widget.Sized(Cell).Add<PoolObject>();
    widget.Add<HitArea>();
    widget.Add<CanvasGroup>();
    widget.Add<UIDragNDrop>();
    widget.Add<UISparePart>().Img = PartIcon(widget, Cell);
}

void BuildDisconnectedMarker(Object& marker) {
    marker.Sized(Cell).Add<PoolObject>();
    auto& look = marker.Add<DisconnectedLook>();
    // Made first, so that the frame and the warning sign lie over the ghost.
    look.Ghost = ui::Picture(marker, "Ghost", {}, Cell * IconCells, Color::Hex(0xffb0a8, 0.62f)).Require<Image>();
    ui::Picture(marker, "Frame", "ui/frame", Cell, theme::Red).Require<Image>().PictureScale = 0.6f;
    look.Sign = ui::Group(marker, "Sign");
    Object& badge =
        ui::Picture(*look.Sign, "Badge", "ui/circle", {54, 54}, theme::Ink).At(Anchor::TopRight, {-27, -27});
    ui::Picture(badge, "Icon", "icons/unlinked", {46, 46});
}

void BuildListEntry(Object& card) {
    card.Sized(CardSize).Add<HitArea>();
    card.Add<UIInvDrag>();
    auto& entry = card.Add<UIInventorySparePart>();

    ui::Picture(card, "Card", "ui/card", {}, Color::Hex(0x5a6ea8)).Stretch();
    // The tint and the rarity border start inactive and lie at fixed depths: the tint just above
    // the card and below the icon, the border above the tint. Moving these lines changes what
    // covers what.
    entry.m_bg = ui::Picture(card, "Tint", "ui/rounded").Stretch(Margins::All(6)).SetActive(false).Require<Image>();
    entry.RarityLabel = BuildRarityLabel(card, 46);
    entry.m_rarityBorder = ui::Picture(card, "Border", "ui/frame").Stretch().SetActive(false).Require<Image>();

    entry.ItemImage = PartIcon(card, {112, 112});
    entry.ItemImage->Owner().At(Anchor::Center, {0, 20}).Add<CanvasGroup>();
    entry.AmountLabel = ui::Label(card, "Amount", theme::Caption.Sized(40), "", {100, 48}, Anchor::Right)
                            .At(Anchor::TopRight, {-66, -34})
                            .Get<Text>();
    entry.AmountLabel->Wrap = false;
    entry.NewLabel = BuildNewTag(card).SetLocalScale(0.94f).SetActive(false);
}

void BuildSlot(Object& object, Object& highlights) {
    object.Sized(Cell).Add<Image>(Assets::GetSprite("ui/slot"), Image::Fit::Contain).CatchesPointer = true;

    // It belongs to a separate layer because it is larger than its cell: 1.1 * 128 = 140.8, or 6.4
    // over each side, which neighbouring slots would otherwise cover.
    Object& highlight = ui::Picture(highlights, "Highlight", "ui/slot_glow", Cell * 1.1f, theme::Gold).SetActive(false);
    highlight.Add<SlotHighlight>().Slot = object;
    object.Add<UISparePartSlot>().SelectedImage = highlight.Get<Image>();
}

void BuildShiftButton(Object& grid, std::string name, ESide side) {
    const Vec2Int step = FCar::GetCoordsDeltaForSide(side);
    const Vec2 outward{float(step.x), float(step.y)};
    Object& button = ui::IconButton(grid, std::move(name), theme::Accent, "icons/arrow", ArrowSize);
    // For a step of {1, 0} the anchor is the middle of the grid's right edge, and the offset is
    // 108 / 2 + 14 = 68, which leaves a gap of 14 between the grid and the button.
    button.At(Anchor::Center + outward / 2, outward * (ArrowSize / 2 + ArrowGap));
    // The arrow picture has to point right, since a step of {1, 0} gives no rotation.
    button.Find("Icon")->SetLocalRotation(outward.Degrees());
    button.Add<CanvasGroup>();
    button.Add<UIMoveConstructionButton>().MoveDir = side;
}

Object& BuildGrid(Object& board, Object& highlights) {
    Object& grid = ui::Box(board, "Grid", GridSize);
    ui::Picture(grid, "Sheet", "ui/rounded", {}, theme::Night.WithAlpha(0.3f)).Stretch(Margins::All(-6));

    auto& slots = grid.Add<UIConstructorGrid>();
    // Moved half a cell, 64 each way. On a grid with an even number of columns and rows the middle
    // falls on a line between cells, and from here whole multiples of a cell lead to cell centres.
    slots.SlotsParent = ui::Box(grid, "Slots", {}).At(Anchor::Center, Cell / 2);
    // The template runs after this function has returned, so it keeps a Ref to the layer by value
    // rather than the reference parameter.
    slots.SlotTemplate = {"Slot", [layer = Ref<Object>(highlights)](Object& slot) { BuildSlot(slot, *layer); }};

    BuildShiftButton(grid, "ShiftLeft", ESide::LEFT);
    BuildShiftButton(grid, "ShiftRight", ESide::RIGHT);
    BuildShiftButton(grid, "ShiftUp", ESide::TOP);
    BuildShiftButton(grid, "ShiftDown", ESide::BOTTOM);
    return grid;
}

/// The grid, the car and its shadow, in the middle of what the list leaves free.
CarStand& BuildBoard(UIConstructor& builder, Object& area, Object& highlights) {
    Object& board = ui::Box(BuildBench(area), "Board", GridSize);
    auto& stand = board.Add<CarStand>();
    stand.Builder = builder;

    builder.ShadowImage = ui::Box(board, "Shadow", {});
    ui::Picture(*builder.ShadowImage, "Blot", "ui/shadow", {Cell.x, 190})
        .At(Anchor::Center, {0, -105})
        .Require<Image>()
        .Fitting = Image::Fit::Stretch;
    builder.ShadowDrop = 32;

    // The grid comes before the car, so the parts are drawn over the slots. Both are children of
    // the board and therefore glide and scale as one.
    Object& grid = BuildGrid(board, highlights);
    builder.SparePartParent = ui::Group(board, "Car");

    // Only the grid fades with the tools. Putting the group on the board would fade out the car as
    // well, which has to stay visible in the lobby.
    stand.Tools.emplace_back(grid.Add<CanvasGroup>());
    builder.ShowHideElemets.emplace_back(ui::Slides(grid, {}, ui::Starts::Hidden));
    return stand;
}

/// The back button and the list at the left, and the clear button in the far corner.
void BuildTools(UIConstructor& builder, Object& tools) {
    Object& column = BuildPartsColumn(tools);
    ui::BackButton(column, 0).Add<UICloseConstructorButton>();

    constexpr Vec2 HintSize{480, 112};
    builder.DragToEquipHint = ui::Bubble(column, "DragHint", "SID_DRAG_TO_EQUIP", HintSize, Anchor::Left)
                                  .At(Anchor::BottomRight, HintSize / 2 + Vec2{50, -4});
    ui::Bob(*builder.DragToEquipHint, {14, 0}, 1.2f);
    // The column's right side is 524 from the left edge of its area, so a shift of -700 takes it
    // past that edge.
    builder.ShowHideElemets.emplace_back(ui::Slides(column, {-ListWidth - 200, 0}, ui::Starts::Hidden));

    // The middle of the button is 24 + 62 = 86 from both edges, which leaves the usual 24 around
    // it.
    Object& corner = ui::Box(tools, "Corner", {}).At(Anchor::BottomRight, Vec2{-1, 1} * (Edge + ToolHeight / 2));
    ui::IconButton(corner, "Clear", theme::Danger, "icons/trash", ToolHeight).Add<UIClearConstructionButton>();
    builder.ShowHideElemets.emplace_back(ui::Slides(corner, {300, 0}, ui::Starts::Hidden));
}

Object& BuildCarTapArea(UIConstructor& builder) {
    // This must be a child of the builder's object itself and not of the safe area, because
    // CarStand sets its local position in the builder's space.
    Object& area = ui::Box(builder.Owner(), "CarTapArea", {});
    area.Add<HitArea>();
    builder.ClickListen = area.Add<ClickListener>();

    Object& badge = ui::Badge(area, "NewParts").At(Anchor::TopRight, {-10, -30}).SetLocalScale(1.35f).SetActive(false);
    ui::Pulse(badge, 0.1f);
    builder.NewPartsLabelParent = badge;
    builder.NewPartsAmountText = badge.GetInChildren<Text>();
    return area;
}

}  // namespace

UIConstructor& BuildBuilder(Object& canvas) {
    Object& screen = ui::Group(canvas, "Builder");
    auto& builder = screen.Add<UIConstructor>();
    screen.Add<UIDisconnectedPartController>();

    // Starts fully transparent; the builder holds the image and can bring it in.
    Object& paper = ui::Picture(screen, "Paper", "backdrops/blueprint", {}, Color::White.WithAlpha(0)).Stretch();
    builder.BackgroundImage = paper.Get<Image>();
    builder.BackgroundImage->Fitting = Image::Fit::Tile;
    Object& doodles = ui::Picture(screen, "Doodles", "backdrops/blueprint_doodles", {240, 160});
    doodles.At(Anchor::TopRight, {-130, -84});

    Object& area = ui::SafeArea(screen);
    Object& highlights = ui::Group(screen, "Highlights");
    CarStand& stand = BuildBoard(builder, area, highlights);
    Object& tools = ui::Group(area, "Tools");
    BuildTools(builder, tools);
    stand.Tools.emplace_back(tools.Add<CanvasGroup>());
    stand.Tools.emplace_back(doodles.Add<CanvasGroup>());
    stand.TapArea = BuildCarTapArea(builder);

    // Comes after the board, the tools and the tap area, so a part held here is drawn over all of
    // them.
    ui::Group(screen, "TempDraggableIsHere");
    highlights.SetAsLastSibling();  // the carried part would hide its target cell
    return builder;
}

void AddBuilderPools(TheObjectPool& pools) {
    constexpr auto Grow = TheObjectPool::Pool::ResizePolicy::GROW;
    pools.Add({UISparePart::PoolTag, BuildPartWidget}, 24, Grow);
    pools.Add({UIDisconnectedPartController::MarkerPoolTag, BuildDisconnectedMarker}, 8, Grow);
}

Object& BuildPartsColumn(Object& area) {
    // Both anchors are on the left side, so the negative right margin sets the width: from 24 to
    // 524, which is ListWidth.
    Object& column =
        ui::Group(area, "Column").Span(Anchor::BottomLeft, Anchor::TopLeft, {Edge, Edge, -Edge - ListWidth, Edge});
    // Starts 138 below the column's top, leaving the 124 of the back button and a gap of 14.
    Object& panel = ui::Plate(column, "PartsPanel", "ui/panel", {}).Stretch({0, ToolHeight + 14, 0, 0});
    BuildInventoryList(ui::Group(panel, "Parts").Stretch({26, 30, 26, 38}));
    return column;
}

Object& BuildBench(Object& area) {
    return ui::Group(area, "Bench").Stretch({Edge + ListWidth, 0, 0, 0});
}

UIInventory& BuildInventoryList(Object& parent) {
    Object& content = ui::ScrollColumn(parent, "List");
    // The call above returns the scrolled content; its parent is the visible part, which has the
    // ScrollView and the width that counts.
    Object& view = *content.Parent();
    // One gap is added because n columns need only n - 1 gaps. The width is read once, here, so
    // the parent must already have its final size.
    const float room = view.Size().x - 2 * ListPadding + CardGap;

    auto& layout = content.Add<GridLayout>();
    layout.CellSize = CardSize;
    layout.Spacing = {CardGap, CardGap};
    // In a width of 448 the room is 430, and 430 / 210 gives two columns. A parent narrower than
    // one card still gets one, as zero columns would be no use to the grid.
    layout.Columns = std::max(int(room / (CardSize.x + CardGap)), 1);
    layout.Alignment = Anchor::TopLeft;
    layout.FitHeight = true;
    // What the columns leave over is split between both sides. With 448 that is 10, so each side
    // gets 14 + 5 = 19, and 19 + 200 + 10 + 200 + 19 is 448 again.
    const float side = ListPadding + (room - float(layout.Columns) * (CardSize.x + CardGap)) / 2;
    layout.Padding = {side, ListPadding, side, ListPadding};

    auto& list = view.Add<UIInventory>();
    list.UIInvSpareTemplate = {"Entry", BuildListEntry};
    list.Scroll = view.Get<ScrollView>();
    list.Content = content;
    return list;
}

}  // namespace Korvex
