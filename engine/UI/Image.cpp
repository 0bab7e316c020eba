/*
 * Draws a picture into its object's rectangle, in up to two layers: the sprite's own texture, then
 * its paint texture in the material's paint colour. DrawLayer works out where the picture lies,
 * how much of it is filled and how the gradient tints it, then draws it as tiles, nine slices or
 * one patch, each cut to the filled part.
 */
#include "engine/UI/Image.h"

#include <array>

#include "engine/Core/Object.h"
#include "engine/Render/Painter.h"

namespace Engine {
namespace {

using PatchVisitor = std::function<void(const Patch&, bool middle)>;

/// How much a sliced border is scaled: as asked, unless that is too large for the rectangle.
float SliceScale(Rect rect, const Sprite& picture, float scale) {
    const Margins& border = *picture.Border;
    const Vec2 size = rect.Size(), both{border.Left + border.Right, border.Bottom + border.Top};
    // One scale serves both axes, so corners keep their shape: borders of 20 and 20 in a width of
    // 30 bring a scale of 1 down to 0.75, and the height may lower it further.
    if (both.x * scale > size.x) scale = size.x / both.x;
    if (both.y * scale > size.y) scale = size.y / both.y;
    return scale;
}

/// The corners keep their shape, the edges stretch one way, and the middle both.
void ForEachSlice(Rect rect, const Sprite& picture, float scale, const PatchVisitor& visit) {
    const Margins& border = *picture.Border;
    const auto lines = [](float from, float before, float after, float to) {
        // From 0 to 100 with borders of 20 the lines are 0, 20, 80 and 100. The max keeps rounding
        // from turning a middle of no width inside out.
        return std::array{from, from + before, std::max(from + before, to - after), to};
    };
    const auto x = lines(rect.Min.x, border.Left * scale, border.Right * scale, rect.Max.x);
    const auto y = lines(rect.Min.y, border.Bottom * scale, border.Top * scale, rect.Max.y);
    const auto u = lines(0, border.Left / picture.Size.x, border.Right / picture.Size.x, 1);
    const auto v = lines(0, border.Bottom / picture.Size.y, border.Top / picture.Size.y, 1);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            visit({{{x[column], y[row]}, {x[column + 1], y[row + 1]}},
                   {{u[column], v[row]}, {u[column + 1], v[row + 1]}}},
                  row == 1 && column == 1);
        }
    }
}

}  // namespace

void Image::Draw(Painter& painter) {
    const bool plain = Fitting == Fit::Plain;
    // DrawLayer reads the picture unchecked for every fit but Plain, so one must be there.
    if (Tint.a <= 0 || FillAmount <= 0 || (!plain && !Picture)) return;

    const Pose pose = Owner().DrawnPose();
    if (!painter.Shows(pose, Owner().LocalRect())) return;

    DrawLayer(painter, pose, plain ? 0 : Picture->Texture(), Tint);
    if (plain || !Picture->Paint || !Look) return;
    if (const auto paint = Look->Colors.find(Material::PaintColor); paint != Look->Colors.end()) {
        DrawLayer(painter, pose, Picture->Paint->Texture(), Tint * paint->second);
    }
}

Rect Image::PictureRect() const {
    const Rect rect = Owner().LocalRect();
    if (Fitting != Fit::Contain && Fitting != Fit::Cover) return rect;

    const float across = rect.Size().x / Picture->Size.x, up = rect.Size().y / Picture->Size.y;
    // A 100×50 picture in a 200×200 rectangle has ratios of 2 and 4: Contain makes it 200×100,
    // Cover 400×200.
    return Centered(rect.Center(),
                    Picture->Size * (Fitting == Fit::Cover ? std::max(across, up) : std::min(across, up)));
}

void Image::DrawLayer(Painter& painter, const Pose& pose, int texture, Color tint) const {
    const Rect rect = PictureRect(), whole = Overlap(rect, Owner().LocalRect());
    if (IsEmpty(whole)) return;
    Rect filled = whole;
    if (FillAmount < 1) {
        // Only the far corner moves, so 0.25 from the left keeps the first quarter of the width at
        // full height.
        filled.Max = PointIn(whole, Filling == FillFrom::Left ? Vec2{FillAmount, 1} : Vec2{1, FillAmount});
    }

    const Gradient* gradient = Owner().Get<Gradient>();
    const auto tintAt = [&](float y) {
        if (!gradient || !gradient->Enabled()) return tint;
        // Measured over `whole`, not `filled`, so the colours stay put as the fill changes.
        return tint * Lerp(gradient->StartColor, gradient->EndColor, (whole.Max.y - y) / whole.Size().y);
    };
    const auto draw = [&](const Patch& patch) {
        const Patch cut = patch.CutTo(filled);
        // Tinted after the cut, so that each patch takes its own stretch of the gradient and
        // neighbours meet in the same colour.
        painter.ShadedQuad(texture, pose, cut, tintAt(cut.Area.Min.y), tintAt(cut.Area.Max.y));
    };
    const float leastAlpha = std::min(tintAt(whole.Min.y).a, tintAt(whole.Max.y).a);

    if (Fitting == Fit::Tile) {
        painter.HideBeneath(texture, pose, filled, leastAlpha);
        ForEachTile(rect, Picture->Size * PictureScale, draw);
    } else if (Fitting == Fit::Stretch && Picture->Border) {
        const float scale = SliceScale(rect, *Picture, PictureScale);
        if (SlicedMiddle == Middle::Solid) {
            const Margins in = SolidFrom.value_or(*Picture->Border);
            const Rect solid = Grown(rect, {-in.Left * scale, -in.Top * scale, -in.Right * scale, -in.Bottom * scale});
            // Kept to the filled part, as nothing is drawn beyond it to cover what lies beneath.
            painter.HideBeneath(0, pose, Overlap(solid, filled), leastAlpha);
        }
        ForEachSlice(rect, *Picture, scale, [&](const Patch& patch, bool middle) {
            if (!middle || SlicedMiddle != Middle::Empty) draw(patch);
        });
    } else {
        draw({rect});
    }
}

}  // namespace Engine
