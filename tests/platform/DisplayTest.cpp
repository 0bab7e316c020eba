/*
 * Draws known pictures into displays held in memory and checks the pixels that a screenshot gives
 * back. The fixture supplies the path: Paint turns a function of x and y into a PNG and then a
 * texture, Quad puts it on the frame as two triangles between BeginFrame and Finish, and Range
 * boils an area down to its darkest and brightest green. Tests of loading ahead run frames in a
 * bounded loop, since background work shows up after an unknown number of them. The rest checks
 * what lies under the display: the picture decoder, the worker threads, and the growing of a shape
 * by a radius.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/Desktop/FolderContent.h"
#include "platform/Desktop/PictureDecoder.h"
#include "platform/Desktop/SdlDisplay.h"
#include "platform/Desktop/Workers.h"
#include "platform/Log.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

using namespace Platform;
using Pixel = Bitmap::Pixel;

namespace {

// A default Rgba is opaque white, so a vertex given no colour leaves its texture untinted.
constexpr Rgba Black{0, 0, 0}, White{};
// Pixel's fields run blue, green, red, alpha. ClearBlack differs from BlackPixel in its alpha
// alone: the black is there, but must not be seen.
constexpr Pixel WhitePixel{255, 255, 255, 255}, BlackPixel{0, 0, 0, 255}, ClearBlack{0, 0, 0, 0};

class DisplayTest : public ::testing::Test {
protected:
    // Declared before Screen, which is built from it: members are made in this order and destroyed
    // in the reverse one.
    FolderContent Files;
    SdlDisplay Screen{Files, SdlDisplay::Target::Memory, 128, 128};

    // Goes by way of a PNG file because CreateTexture takes an encoded picture, not pixels. A
    // refused picture makes value() throw, which fails the test.
    TextureId Paint(int size, const std::function<Pixel(int x, int y)>& pixel, SdlDisplay* on = nullptr) {
        Bitmap picture(size, size);
        // Row by row from the top: with a size of 4, i = 6 is x 2, y 1.
        for (int i = 0; i < size * size; ++i) picture.Pixels[i] = pixel(i % size, i / size);
        const TempFolder folder;
        EXPECT_TRUE(picture.SavePng(folder.Path() + "/a.png"));
        return (on ? *on : Screen).CreateTexture(ReadFile(folder.Path() + "/a.png")).value();
    }

    /// Between two corners, in the colour of the first.
    void Quad(TextureId texture, Vertex a, Vertex c, SdlDisplay* on = nullptr) {
        // Callers tint a quad through its first corner alone; a colour given to the second is
        // overwritten here.
        c.Color = a.Color;
        // The corners that a and c leave out, top right and bottom left. Both triangles share the
        // diagonal from a to c.
        const Vertex b{c.X, a.Y, a.Color, c.U, a.V}, d{a.X, c.Y, a.Color, a.U, c.V};
        (on ? *on : Screen).DrawTriangles(texture, std::array{a, b, c, a, c, d});
    }

    Bitmap Finish(SdlDisplay* on = nullptr) {
        SdlDisplay& display = on ? *on : Screen;
        // The frame has to be ended before the screenshot, which is to show everything drawn in
        // it.
        display.EndFrame();
        return display.Screenshot().value();
    }

    /// The darkest and the brightest green in an area.
    static std::pair<int, int> Range(const Bitmap& frame, PixelRect area) {
        // Green alone serves as brightness, as the areas measured are grey or told apart by their
        // green. minmax over a range gives its results by value, so they outlive the cropped copy.
        const auto [darkest, brightest] = std::ranges::minmax(frame.Cropped(area).Pixels, {}, &Pixel::G);
        return {darkest.G, brightest.G};
    }
};

TEST_F(DisplayTest, BlendsAndClips) {
    // Bytes that are no picture give an empty result, not an id that draws nothing.
    EXPECT_FALSE(Screen.CreateTexture("not a picture"));
    const TextureId opaque = Paint(4, [](int, int) { return Pixel{.B = 0, .G = 200, .R = 100, .A = 255}; });
    Screen.BeginFrame({0, 40, 0});
    Quad(opaque, {0, 0}, {10, 10, {}, 1, 1});
    // Half transparent over the background: 200 * 128/255 + 40 * 127/255 is about 120 in green, as
    // checked below.
    Quad(opaque, {10, 0, {.A = 128}}, {20, 10, {}, 1, 1});
    // A clip of no width must let nothing through. Were it taken for no clip at all, the white
    // quad after it would cover the whole frame.
    Screen.SetClip(PixelRect{0, 20, 0, 50});
    // Texture 0 stands for no picture: the quad is filled with its vertex colour, here white.
    Quad(0, {0, 0}, {128, 128});
    Screen.SetClip(PixelRect{0, 20, 10, 10});
    Quad(0, {0, 0}, {128, 128});

    const Bitmap frame = Finish();
    EXPECT_EQ(frame.At(5, 5).R, 100);
    EXPECT_NEAR(frame.At(15, 5).G, 120, 2);
    EXPECT_EQ(Range(frame, {0, 20, 10, 10}), std::pair(255, 255));
    // Rows 30 to 127 still have the background's 40, so neither white quad got past its clip.
    EXPECT_EQ(Range(frame, {0, 30, 128, 98}), std::pair(40, 40));
}

TEST_F(DisplayTest, FineStripesAreSmoothWhenSmallAndSharpWhenNot) {
    const TextureId stripes = Paint(280, [](int x, int) { return x % 2 ? WhitePixel : BlackPixel; });
    Screen.BeginFrame(Black);
    // 280 columns on 50 pixels is 5.6 for each pixel, so a smooth result is the mean of black and
    // white, about 128. Picking single columns would give bands instead.
    Quad(stripes, {0, 0}, {50, 50, {}, 1, 1});
    // Across, 0.25 * 280 = 70 columns fall on 70 pixels, one to one; down, 280 rows fall on 10
    // pixels. A level chosen by the squeezed direction would turn the stripes grey, so the other
    // direction has to decide.
    Quad(stripes, {0, 60}, {70, 70, {}, 0.25f, 1});  // squeezed one way, as the edge of a sliced picture is

    const Bitmap frame = Finish();
    const auto [darkest, brightest] = Range(frame, {0, 0, 50, 50});
    EXPECT_NEAR(darkest, 128, 8);
    EXPECT_NEAR(brightest, 128, 8);
    const auto [dark, bright] = Range(frame, {0, 60, 70, 10});
    EXPECT_GT(bright - dark, 240);
}

TEST_F(DisplayTest, LoadingAheadMakesSmallerLevelsOnlyForAPictureDrawnSmallAndGivesRemovedIdsAgain) {
    SdlDisplay ahead{Files, SdlDisplay::Target::MemoryLoadingAhead, 128, 128};
    const auto stripes = [](int x, int) { return x % 2 ? WhitePixel : BlackPixel; };
    const TextureId large = Paint(280, stripes, &ahead), small = Paint(280, stripes, &ahead);
    // Gives the ranges of both pictures for one frame: first is the large one's, second the small
    // one's, each as darkest and brightest.
    const auto show = [&] {
        ahead.BeginFrame(Black);
        Quad(large, {0, 0}, {128, 64, {}, 0.5f, 0.5f}, &ahead);  // at 0.9 of its size
        Quad(small, {0, 64}, {50, 114, {}, 1, 1}, &ahead);       // at 0.18
        const Bitmap frame = Finish(&ahead);
        return std::pair(Range(frame, {0, 0, 128, 60}), Range(frame, {0, 64, 50, 50}));
    };

    // The first frame draws the small one from its largest level, as it has no other yet.
    const auto first = show();
    EXPECT_GT(first.first.second - first.first.first, 200);
    EXPECT_GT(first.second.second - first.second.first, 64);
    // Until its smaller levels come from the background: no frame waits for them.
    auto shown = first;
    // The bound on frames makes a level that never arrives a failed check instead of an endless
    // loop. A spread of 16 is what the two checks below allow, 8 to either side of 128.
    for (int frame = 0; frame < 10'000 && shown.second.second - shown.second.first > 16; ++frame) shown = show();
    EXPECT_NEAR(shown.second.first, 128, 8);
    EXPECT_NEAR(shown.second.second, 128, 8);
    // The picture drawn near its own size looks as it did in the first frame, although smaller
    // levels have meanwhile come in for its neighbour.
    EXPECT_EQ(shown.first, first.first);

    // Drawn small for a few seconds, it lets its largest level go. Drawn large again, it is never missing: its smaller
    // levels stand in until the largest is back.
    for (int frame = 0; frame < 300; ++frame) show();
    const auto showLarge = [&] {
        ahead.BeginFrame(Black);
        // 128 of 280 columns on 128 pixels is one to one, so only the largest level can show the
        // stripes sharply.
        Quad(small, {0, 0}, {128, 128, {}, 128 / 280.0f, 128 / 280.0f}, &ahead);  // at its own size
        return Range(Finish(&ahead), ahead.Bounds());
    };
    // Kept from the very first large frame, the one in which a missing level would show as black
    // or as nothing.
    const auto standIn = showLarge();
    EXPECT_NEAR(standIn.first, 128, 32) << "grey, from a smaller level";
    EXPECT_NEAR(standIn.second, 128, 32);
    auto sharp = standIn;
    for (int frame = 0; frame < 10'000 && sharp.second - sharp.first < 200; ++frame) sharp = showLarge();
    // Exact, since at one column to a pixel nothing is mixed.
    EXPECT_EQ(sharp, std::pair(0, 255));

    ahead.DestroyTexture(small);
    const TextureId white = Paint(
        4, [](int, int) { return WhitePixel; }, &ahead);
    // The freed id is given out again, so whatever the display keeps by id has to be gone by now.
    EXPECT_EQ(white, small);
    ahead.BeginFrame(Black);
    Quad(white, {0, 64}, {50, 114, {}, 1, 1}, &ahead);
    // All white means that nothing of the striped picture, nor of work begun for it, shows under
    // the reused id. The quad shrinks nothing here, so the check looks at the new picture alone.
    EXPECT_EQ(Range(Finish(&ahead), {0, 64, 50, 50}), std::pair(255, 255));
}

// A picture larger than a frame's share of uploads goes to the driver a band of rows at a time, and counts as loaded
// only once all of it is in; wanted, it goes at once. Either way, the bands make the picture.
TEST_F(DisplayTest, LoadingAheadHandsALargePictureOverInBandsAndShowsItWhole) {
    SdlDisplay ahead{Files, SdlDisplay::Target::MemoryLoadingAhead, 128, 128};
    constexpr int Side = 1200;  // three frames' share
    const auto rows = [](int, int y) {
        // Green climbs from 0 in the top row to 255 in row 1199, so a band that is missing or out
        // of place gives a wrong value at its height.
        const auto g = std::uint8_t(y * 255 / (Side - 1));
        return Pixel{.B = 0, .G = g, .R = 0, .A = 255};
    };
    for (const bool wanted : {false, true}) {
        const TextureId picture = Paint(Side, rows, &ahead);
        int frames = 0, handedOver = 0;
        // The picture is not drawn while it loads; only the passing of frames, and Want in the
        // second round, moves it on.
        for (; frames < 10'000 && !ahead.IsLoaded(picture); ++frames) {
            ahead.BeginFrame(Black);
            // Repeated in each frame of the wait, after BeginFrame.
            if (wanted) ahead.Want(picture);
            Finish(&ahead);
            // Known to be opaque once all its rows have been handed over; loaded only from the next frame.
            if (ahead.IsOpaque(picture) && handedOver++ == 0) {
                EXPECT_FALSE(ahead.IsLoaded(picture));
            }
        }
        ASSERT_TRUE(ahead.IsLoaded(picture));
        // Two frames end with the picture known to be opaque: the one that handed over its last
        // rows, when it is not yet loaded, and the next, in which it becomes loaded and the loop
        // ends.
        EXPECT_EQ(handedOver, 2);
        ahead.BeginFrame(Black);
        Quad(picture, {0, 0}, {128, 128, {}, 1, 1}, &ahead);
        const Bitmap frame = Finish(&ahead);
        for (const int y : {6, 32, 64, 96, 121}) {
            // 1200 rows fall on 128, so row y should show y * 255 / 127: at 64 that is about 128.
            // The margin of 6 takes up the half pixel between the two scales and the smoothing.
            EXPECT_NEAR(frame.Cropped({60, y, 1, 1}).Pixels[0].G, y * 255.0 / 127, 6) << "at row " << y;
        }
    }
}

TEST_F(DisplayTest, EdgesHaveNoDarkFringeAtAnySize) {
    // White inside a radius of 25, transparent black outside. On a white frame the disc ought to
    // be invisible, so a darker pixel can only come from the hidden black being mixed in at the
    // rim.
    const TextureId disc =
        Paint(64, [](int x, int y) { return std::hypot(x - 32, y - 32) < 25 ? WhitePixel : ClearBlack; });
    Screen.BeginFrame(White);
    // Two sizes shrink the 64 pixel picture and one enlarges it. The start at 0.3 keeps its pixels
    // from lining up with the screen's.
    for (const float size : {11.0f, 27.0f, 120.0f}) Quad(disc, {0.3f, 0.3f}, {size, size, {}, 1, 1});
    EXPECT_GE(Range(Finish(), Screen.Bounds()).first, 252);
}

TEST_F(DisplayTest, TilesMeetWithNoGapAndNoOverlap) {
    // Half transparent, so both faults show: a gap stays at 0, and where two tiles overlap the
    // green rises to about 192 instead of 128.
    const TextureId tile = Paint(33, [](int, int) { return Pixel{255, 255, 255, 128}; });
    // Neighbours share the same edge value, fractions included. A pixel that an edge cuts through
    // must go to exactly one of them.
    const float edges[] = {0, 7.5f, 20.25f, 61.7f, 128};
    Screen.BeginFrame(Black);
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < 4; ++i) Quad(tile, {edges[i], edges[row]}, {edges[i + 1], edges[row + 1], {}, 1, 1});
    }
    const auto [darkest, brightest] = Range(Finish(), Screen.Bounds());
    EXPECT_NEAR(darkest, 128, 2);
    EXPECT_NEAR(brightest, 128, 2);
}

TEST_F(DisplayTest, PicturesAndGlyphsMayBeLoadedInMidFrame) {
    Screen.BeginFrame(White);
    for (int i = 0; i < 4; ++i) {
        Screen.GetGlyph(U'A' + i, 20, 0);
        // Creates its texture between BeginFrame and EndFrame. Columns 0 to 31 are covered by the
        // first quad alone, so if a later upload lost what was already drawn, white would remain
        // there.
        Quad(Paint(4, [](int, int) { return BlackPixel; }), {i * 32.0f, 0}, {128, 128, {}, 1, 1});
    }
    EXPECT_EQ(Range(Finish(), Screen.Bounds()).second, 0);
}

TEST_F(DisplayTest, PicturesComeBackAfterFramesWithoutThem) {
    const std::string backdrop = Files.Read("art/backdrops/loading.png").value();
    const auto show = [&](TextureId texture) {
        Screen.BeginFrame(Black);
        // Far larger than the screen, which therefore shows only the picture's top left corner.
        Quad(texture, {0, 0}, {2000, 1000, {}, 1, 1});
        return Range(Finish(), Screen.Bounds());
    };
    const TextureId first = Screen.CreateTexture(backdrop).value();
    const auto before = show(first);
    // Makes sure that the picture is not one flat colour, or the comparison at the end would say
    // little.
    EXPECT_GT(before.second, before.first);
    // Four frames, each with a new texture and without the first one, which must then look the
    // same as before.
    for (int i = 0; i < 4; ++i) show(Screen.CreateTexture(backdrop).value());
    EXPECT_EQ(show(first), before);
}

TEST_F(DisplayTest, ADamagedPictureIsOneErrorLineAndDrawsNothing) {
    // In place before the texture is made, so an error is caught whether it comes at creation or
    // at drawing.
    Log::Capture log;
    // The first 100 bytes are enough for an id: the picture is taken, and that it is cut short
    // comes out only through the log.
    const TextureId cut = Screen.CreateTexture(Files.Read("art/ui/panel.png", 100).value()).value();
    for (int frame = 0; frame < 3; ++frame) {
        Screen.BeginFrame(Black);
        // Left out of the middle frame, so that its return in the third would show a second
        // attempt and a second error line.
        if (frame != 1) Quad(cut, {0, 0}, {128, 128, {}, 1, 1});
        EXPECT_EQ(Range(Finish(), Screen.Bounds()), std::pair(0, 0));
    }
    EXPECT_EQ(log.Errors.size(), 1u);
}

TEST_F(DisplayTest, PicturesDecodeInTheBackgroundInAnyOrderAndMayBeAbandoned) {
    const std::string png = Files.Read("art/ui/panel.png").value();
    PictureDecoder decoder;
    // Of the 40 results only the last and the first are waited for, the last one first. The others
    // are dropped while their decoding may still be waiting or running.
    std::vector<std::shared_future<DecodedPicture>> pictures(40);
    for (auto& picture : pictures) picture = decoder.Decode(png, DecodedPicture::Making::AllLevels);
    // Level 1 is half as wide as level 0, so this also shows that both futures hold the same
    // picture.
    EXPECT_EQ(pictures.back().get().Levels.at(1).Width * 2, pictures.front().get().Levels.at(0).Width);
    // Failure is an empty list of levels, not an exception out of the future.
    EXPECT_TRUE(decoder.Decode("not a picture", DecodedPicture::Making::FirstLevel).get().Levels.empty());

    // For a picture whose first level is with the driver already, that one is not kept, but the others are the same.
    const DecodedPicture all = DecodedPicture::From(png);
    const DecodedPicture smaller = DecodedPicture::From(png, DecodedPicture::Making::SmallerLevels);
    ASSERT_EQ(smaller.Levels.size(), all.Levels.size());
    // Level 0 keeps its place in the list though it has no pixels, so an index means the same size
    // in both results.
    EXPECT_TRUE(smaller.Levels[0].Pixels.empty());
    for (std::size_t level = 1; level < all.Levels.size(); ++level) {
        const auto bytes = [&](const DecodedPicture& picture) {
            const Bitmap& bitmap = picture.Levels[level];
            // A pixel is four bytes, so the whole level can be compared as one run of bytes.
            return std::string_view(reinterpret_cast<const char*>(bitmap.Pixels.data()), bitmap.Pixels.size() * 4);
        };
        EXPECT_EQ(bytes(smaller), bytes(all)) << level;
    }
}

TEST_F(DisplayTest, GlyphsStandOnTheBaselineAndOutlinesAreFilled) {
    // The Cyrillic letter has a flat top, flat feet and two stems, so its box can be worked out
    // from the font's measures.
    const Glyph plain = Screen.GetGlyph(U'Н', 100, 0), outlined = Screen.GetGlyph(U'Н', 100, 3);
    // Top counts downwards from the baseline and is negative above it, so a letter that stands on
    // the line has its lower edge at 0.
    EXPECT_NEAR(plain.Top + plain.Height, 0, 1);
    EXPECT_NEAR(plain.Height, Screen.Font().CapHeight * 100, 1);
    EXPECT_NEAR(plain.Left + plain.Width / 2, Screen.Advance(U'Н') * 100 / 2, 1);
    // An outline of 3 adds 3 on every side: the left edge moves out by 3 and the height grows by
    // 6.
    EXPECT_EQ(outlined.Left, plain.Left - 3);
    EXPECT_EQ(outlined.Height, plain.Height + 6);
    // Both lie on the same page, the one that must survive the filling of others below.
    EXPECT_EQ(outlined.Texture, plain.Texture);
    EXPECT_EQ(Screen.GetGlyph(U' ', 100, 3).Width, 0);

    // Filling further pages must leave the first as it is.
    for (char32_t letter = U'А'; letter <= U'я'; ++letter) Screen.GetGlyph(letter, 300, 0);
    EXPECT_NE(Screen.GetGlyph(U'я', 300, 0).Texture, plain.Texture);

    Screen.BeginFrame(Black);
    Quad(outlined.Texture, {0, 0, {}, outlined.U0, outlined.V0},
         {outlined.Width, outlined.Height, {}, outlined.U1, outlined.V1});
    const Bitmap frame = Finish();
    // The outline grows inwards as well as outwards, so the stem must be solid, with no hollow
    // line between letter and rim.
    EXPECT_GE(Range(frame, {2, 5, 12, 60}).first, 250) << "the left stem";
    EXPECT_EQ(frame.At(int(outlined.Width / 2), 5).G, 0) << "between the stems";
}

TEST_F(DisplayTest, GlyphsMadeTogetherAreTheOnesMadeOneByOne) {
    // One letter twice, one in another script, one that reaches below the line, and a blank.
    const std::u32string letters = U"ЖAgЖ Q";
    // Compares where a glyph goes and what it looks like, not its texture or its place on the
    // page, which may differ between the two ways of making it.
    const auto drawn = [&](SdlDisplay& display, const Glyph& glyph) {
        display.BeginFrame(Black);
        Quad(glyph.Texture, {0, 0, {}, glyph.U0, glyph.V0}, {glyph.Width, glyph.Height, {}, glyph.U1, glyph.V1},
             &display);
        std::vector<int> greens;
        for (const Pixel pixel : Finish(&display).Pixels) greens.push_back(pixel.G);
        return std::tuple(glyph.Left, glyph.Top, glyph.Width, glyph.Height, greens);
    };
    const auto each = [&](SdlDisplay& display) {
        std::vector<decltype(drawn(display, {}))> glyphs;
        // MakeGlyphs below is called for outline 5 only. The glyphs without one are made singly
        // after it, which shows that a batch leaves the page fit for further glyphs.
        for (const int outline : {5, 0}) {
            for (const char32_t letter : letters)
                glyphs.push_back(drawn(display, display.GetGlyph(letter, 60, outline)));
        }
        return glyphs;
    };
    const auto oneByOne = [&] {
        // Only one display draws at a time.
        SdlDisplay alone{Files, SdlDisplay::Target::Memory, 128, 128};
        return each(alone);
    }();
    // Comes before the lookups in each, so that they find the batch's glyphs.
    Screen.MakeGlyphs(letters, 60, 5);
    EXPECT_EQ(each(Screen), oneByOne);
}

TEST(WorkersTest, EveryJobRunsOnceOnAThreadOfItsOwnNumber) {
    Workers workers(3);
    // Fewer jobs than threads, many more, then few again, all on the same workers: nothing may be
    // left over from one Run to the next.
    for (const std::size_t count : {1, 200, 7}) {
        // Sized once, since atomics can't be moved; each starts at 0.
        std::vector<std::atomic<int>> runs(count);
        std::atomic<bool> numbered = true;
        workers.Run(count, [&](std::size_t index, int thread) {
            ++runs[index];
            // Thread numbers run from 0 to Threads() - 1, so a job may use its number as an index
            // into storage for each thread.
            if (thread < 0 || thread >= workers.Threads()) numbered = false;
        });
        // Reading the counts here relies on Run returning only when every job is done.
        EXPECT_TRUE(std::ranges::all_of(runs, [](const std::atomic<int>& ran) { return ran == 1; })) << count;
        EXPECT_TRUE(numbered);
    }
}

TEST(BitmapTest, AGrownShapeIsCoveredAsFarAsItsFurthestReach) {
    // By its definition: each covered pixel reaches the radius further, and as much again as it is covered.
    const auto expected = [](const Bitmap& shape, int radius, int x, int y) {
        float cover = 0;
        for (int sy = 0; sy < shape.Height; ++sy) {
            for (int sx = 0; sx < shape.Width; ++sx) {
                const float a = float(shape.At(sx, sy).A) / 255;
                // An uncovered pixel has no reach at all; without this, empty space would spread
                // by the radius too.
                if (a == 0) continue;
                // The grown bitmap has a margin of the radius on each side, so its pixel x lies at
                // x - radius in the shape.
                const float distance = std::hypot(float(x - radius - sx), float(y - radius - sy));
                cover = std::max(cover, std::clamp(float(radius) + a - distance, 0.0f, 1.0f));
            }
        }
        return int(cover * 255 + 0.5f);
    };
    // Smooth rings and a disc, whose rims are faint and whose nearest pixel is seldom the one that reaches furthest;
    // a lone faint pixel; a shape at the edge.
    Bitmap rings(40, 34);
    for (int y = 0; y < rings.Height; ++y) {
        for (int x = 0; x < rings.Width; ++x) {
            const float a = std::hypot(x - 12.3f, y - 15.6f), b = std::hypot(x - 27.5f, y - 19.2f);
            // Full within 0.6 of the circle of radius 9.4, then fading to nothing at 1.6.
            const float ring = std::clamp(1.6f - std::abs(a - 9.4f), 0.0f, 1.0f),
                        disc = std::clamp(6.2f - b, 0.0f, 1.0f);
            const float bar = y < 8 ? std::clamp(1.2f - std::abs(x - 3.3f), 0.0f, 1.0f) : 0.0f;
            const float cover = std::max({ring, disc, bar});
            rings.At(x, y).A = std::uint8_t(cover * 255 + 0.5f);
        }
    }
    Bitmap faint(3, 3), edge(5, 4);
    faint.At(1, 1).A = 40;
    // Covered pixels in the very corner, and a half covered one in the opposite corner, reach
    // beyond the shape's own bounds.
    edge.At(0, 0).A = edge.At(1, 0).A = 255;
    edge.At(4, 3).A = 128;

    for (const Bitmap* shape : {&rings, &faint, &edge}) {
        // With radius 0 a neighbour at distance 1 adds nothing, so the shape itself must come
        // back.
        for (const int radius : {0, 1, 3, 8}) {
            const Bitmap grown = shape->Grown(radius);
            // Asserted, because the loops below read both bitmaps by these sizes.
            ASSERT_EQ(grown.Width, shape->Width + 2 * radius);
            ASSERT_EQ(grown.Height, shape->Height + 2 * radius);
            int wrong = 0;
            for (int y = 0; y < grown.Height; ++y) {
                for (int x = 0; x < grown.Width; ++x) {
                    const Pixel pixel = grown.At(x, y);
                    // Alpha may be off by 1 for rounding. Red must be full even where nothing is
                    // covered, so that smoothing has no dark to mix in.
                    wrong += std::abs(pixel.A - expected(*shape, radius, x, y)) > 1 || pixel.R != 255;
                }
            }
            EXPECT_EQ(wrong, 0) << shape->Width << "x" << shape->Height << ", radius " << radius;
        }
    }
}

}  // namespace
