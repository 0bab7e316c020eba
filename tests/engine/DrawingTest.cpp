/*
 * Checks what the engine draws by its triangles, not by its pixels. `Drawn` sends the canvas
 * through a recorder that keeps each batch with its clip and texture, and the tests count batches
 * and vertices, six to a rectangle. Other tests here cover how long pictures stay loaded,
 * particles, animation and the camera rig. Positions are in screen pixels, mostly on a screen of
 * 1920 by 1080 whose centre is (960, 540).
 */
#include <functional>
#include <set>

#include "engine/Assets/AssetLibrary.h"
#include "engine/Assets/Assets.h"
#include "engine/Core/World.h"
#include "engine/Render/Animator.h"
#include "engine/Render/Camera.h"
#include "engine/Render/CameraRig.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "tests/engine/UITest.h"

using namespace Engine;

namespace {

/// Notes what it is asked to draw, and leaves the questions to the real display.
class DisplayRecorder final : public Platform::Display {
public:
    struct Batch {
        std::vector<Platform::Vertex> Vertices;
        std::optional<Platform::PixelRect> Clip;
        Platform::TextureId Texture = 0;
    };
    std::vector<Batch> Batches;
    // A reference, because `Drawn` makes a new recorder each time and the list has to outlast it.
    std::vector<std::u32string>& GlyphsAsked;  // the characters of each `MakeGlyphs`

    explicit DisplayRecorder(std::vector<std::u32string>& glyphsAsked) : GlyphsAsked(glyphsAsked) {}

    Platform::PixelRect Bounds() const override { return m_real.Bounds(); }
    Platform::PixelRect SafeArea() const override { return m_real.SafeArea(); }
    std::optional<Platform::TextureId> CreateTexture(std::string_view png) override {
        return m_real.CreateTexture(png);
    }
    bool LoadsAhead() const override { return m_real.LoadsAhead(); }
    void DestroyTexture(Platform::TextureId texture) override { m_real.DestroyTexture(texture); }
    bool IsOpaque(Platform::TextureId texture) const override { return m_real.IsOpaque(texture); }
    bool IsLoaded(Platform::TextureId texture) const override { return m_real.IsLoaded(texture); }
    void Want(Platform::TextureId texture) override { m_real.Want(texture); }
    Platform::FontMetrics Font() const override { return m_real.Font(); }
    float Advance(char32_t character) override { return m_real.Advance(character); }
    const Platform::Glyph& GetGlyph(char32_t character, int size, int outline) override {
        return m_real.GetGlyph(character, size, outline);
    }
    void MakeGlyphs(std::u32string_view characters, int size, int outline) override {
        GlyphsAsked.emplace_back(characters);
        m_real.MakeGlyphs(characters, size, outline);
    }
    void BeginFrame(Platform::Rgba) override {}
    void SetClip(std::optional<Platform::PixelRect> clip) override { m_clip = clip; }
    void DrawTriangles(Platform::TextureId texture, std::span<const Platform::Vertex> vertices) override {
        // The vertices are copied, as the span is the painter's own, and stored with the clip in
        // force at this moment.
        Batches.push_back({{vertices.begin(), vertices.end()}, m_clip, texture});
    }
    void EndFrame() override {}

private:
    // Textures and glyphs come from the device's display, so ids and sizes are those the engine
    // would get in play.
    Platform::Display& m_real = GetDevice().GetDisplay();
    std::optional<Platform::PixelRect> m_clip;
};

class DrawingTest : public UITest {
protected:
    std::vector<std::u32string> GlyphsAsked;

    // Draws the canvas without running a frame, so a test can look several times at one state.
    // `Flush` is needed before the batches are read, for what the painter still holds back.
    std::vector<DisplayRecorder::Batch> Drawn() {
        DisplayRecorder display(GlyphsAsked);
        Painter painter(display);
        Root->Require<Canvas>().Draw(painter);
        painter.Flush();
        return display.Batches;
    }

    /// The box around all that is drawn, in screen pixels from the bottom left.
    Rect DrawnBox() {
        std::optional<Rect> box;
        for (const auto& batch : Drawn()) {
            for (const Platform::Vertex& vertex : batch.Vertices) {
                // Vertices count down from the top and `Screen` counts up from the bottom, so y is
                // turned over. Rounding lets the tests compare boxes exactly.
                const Vec2 point{std::round(vertex.X), std::round(Screen::Size().y - vertex.Y)};
                box = Union(box.value_or(Rect{point, point}), {point, point});
            }
        }
        return box.value_or(Rect{});
    }

    // Without a picture it is drawn with texture 0, which tells it from pictures in the recorded
    // batches.
    static Image& Square(Object& parent) {
        return parent.AddChild("square").Sized({100, 100}).Add<Image>(nullptr, Image::Fit::Plain);
    }
};

TEST_F(DrawingTest, APictureIsLoadedWhileHeldAndLetGoOnceItHasStayedUnheld) {
    const Sprite &panel = *Assets::GetSprite("ui/panel"), &pilot = *Assets::GetSprite("parts/PILOT_1");
    Image& image = Root->AddChild("image").Add<Image>(&panel);
    image.Owner().SetActive(false);
    EXPECT_FALSE(panel.Loaded());  // this display loads a picture when it is drawn
    // Asking for the texture is what loads the picture here.
    const int texture = panel.Texture();

    // Copies hold it too, and a holder that takes another picture lets it go.
    SpriteRenderer& renderer = Object::Create("world").Add<SpriteRenderer>(&pilot);
    std::vector<HeldSprite> copies(3, &panel);
    image.Picture = &pilot;
    // The three copies hold the panel, as the image has moved on to the pilot. The pilot is held
    // by that image and by the renderer, and its `Paint`, a picture of its own, as often.
    EXPECT_EQ(panel.Holders(), 3);
    EXPECT_EQ(pilot.Holders(), 2);
    EXPECT_EQ(pilot.Paint->Holders(), 2);
    copies.clear();

    // One that takes it back within the frame, as a scene that replaces another does, keeps its texture.
    image.Picture = &panel;
    Frame();
    // The same texture id shows that the panel was not let go and loaded anew.
    EXPECT_EQ(panel.Texture(), texture);

    // Within a scene, a picture that nothing holds stays a while, for the shots and sparks that come and go; then
    // it goes.
    renderer.Owner().Destroy();
    image.Owner().Destroy();
    Frame();
    for (const Sprite* sprite : {&panel, &pilot, pilot.Paint}) EXPECT_EQ(sprite->Holders(), 0) << sprite->Name;
    EXPECT_TRUE(panel.Loaded());
    Run(AssetLibrary::UnheldSeconds);
    for (const Sprite* sprite : {&panel, &pilot, pilot.Paint}) EXPECT_FALSE(sprite->Loaded()) << sprite->Name;
}

TEST_F(DrawingTest, APictureThatNothingHoldsStaysForTheSameTimeAtAnyFrameRate) {
    const Sprite& panel = *Assets::GetSprite("ui/panel");
    // Steps the device by hand, since the length of a frame is what varies here. The checks lie
    // 0.1 seconds to either side of the limit, which is two frames even at 20 a second.
    for (const int perSecond : {20, 30, 60, 144, 240}) {
        Image& image = Root->AddChild("image").Add<Image>(&panel);
        panel.Texture();
        image.Owner().Destroy();
        const auto play = [&](double seconds) {
            for (int frame = 0; frame < RoundToInt(seconds * perSecond); ++frame) {
                Device->Advance(1.0 / perSecond);
                Game->RunFrame();
            }
        };
        play(AssetLibrary::UnheldSeconds - 0.1);
        EXPECT_TRUE(panel.Loaded()) << perSecond << " frames a second";
        play(0.2);
        EXPECT_FALSE(panel.Loaded()) << perSecond << " frames a second";
    }

    // Taken and let go again within a frame, it stays from then on.
    Root->AddChild("first").Add<Image>(&panel).Owner().Destroy();
    panel.Texture();
    Run(2);
    // The two seconds before this don't count any more: being held, however briefly, starts the
    // time anew.
    Root->AddChild("again").Add<Image>(&panel).Owner().Destroy();
    Run(2);
    EXPECT_TRUE(panel.Loaded());
}

TEST_F(DrawingTest, ACopyOfAPictureHoldsNothingAndLoadsOnItsOwn) {
    const Sprite& panel = *Assets::GetSprite("ui/panel");
    Root->AddChild("image").Add<Image>(&panel);
    const int texture = panel.Texture();
    {
        // A copied `Sprite` starts with no holders and no texture, whatever the state of the one
        // it came from.
        Sprite copy = panel;
        EXPECT_EQ(copy.Holders(), 0);
        EXPECT_FALSE(copy.Loaded());
        Image& other = Root->AddChild("other").Add<Image>(&copy);
        EXPECT_EQ(copy.Holders(), 1);
        EXPECT_NE(copy.Texture(), texture);
        // Lets the copy go before the end of its scope, since the image only points to it.
        other.Picture = nullptr;
        EXPECT_EQ(copy.Holders(), 0);
        EXPECT_EQ(panel.Holders(), 1);
    }
    // What the copy took and let go is not looked at again once it has gone.
    Run(AssetLibrary::UnheldSeconds + 1);
    EXPECT_EQ(panel.Holders(), 1);
    EXPECT_EQ(panel.Texture(), texture);
}

TEST_F(DrawingTest, GroupsClipsAndLockedButtonsActOnTheirSubtreeAlone) {
    Object& panel = Root->AddChild("panel").Sized({60, 40});
    panel.Add<CanvasGroup>().Alpha = 0.2f;
    panel.Add<ClipArea>();
    panel.Add<Button>().Interactable = false;
    Square(panel);
    Square(panel).Owner().SetLocalPosition({0, 200});  // clipped away
    Square(*Root);
    Square(*Root).Owner().SetLocalPosition({2000, 0});  // off the screen
    Square(*Root);

    const auto batches = Drawn();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].Vertices.size(), 6u);
    // The panel of 60 by 40 around (960, 540) runs from 930 to 990 and from 520 to 560. It clips
    // the square of 100 inside it.
    EXPECT_EQ(batches[0].Clip, (Platform::PixelRect{930, 520, 60, 40}));
    // An alpha of 0.2 of 255 is 51. The red below 200 comes from the locked button, which darkens
    // what is under it.
    EXPECT_EQ(batches[0].Vertices[0].Color.A, 51);
    EXPECT_LT(batches[0].Vertices[0].Color.R, 200);
    // Two squares remain of the root's three, and they share a batch, as neither a clip nor a
    // texture parts them.
    EXPECT_EQ(batches[1].Vertices.size(), 12u);
    EXPECT_FALSE(batches[1].Clip);
    EXPECT_EQ(batches[1].Vertices[0].Color.A, 255);
    EXPECT_EQ(batches[1].Vertices[0].Color.R, 255);
}

TEST_F(DrawingTest, PicturesOfATextureAreDrawnTogetherUnlessThatPutsOneBeforeWhatItOverlaps) {
    const Sprite& pilot = *Assets::GetSprite("parts/PILOT_1");
    // `order` below tells pilots from squares by a texture other than 0, so this has to hold
    // first.
    ASSERT_NE(pilot.Texture(), 0);
    std::vector<Object*> squares, pilots;
    for (int i = 0; i < 3; ++i) {
        // Squares at x 100, 500 and 900 with pilots between them at 300, 700 and 1100. All are 100
        // wide, so none overlap and each kind can go in one batch.
        squares.push_back(&Square(*Root).Owner().SetPosition({100 + 400 * float(i), 200}));
        pilots.push_back(&Root->AddChild("pilot").Sized({100, 100}).SetPosition({300 + 400 * float(i), 200}));
        pilots.back()->Add<Image>(&pilot, Image::Fit::Stretch);
    }
    const auto order = [&] {
        std::vector<std::pair<bool, std::size_t>> batches;  // a pilot's, and how many pictures
        for (const auto& batch : Drawn()) batches.emplace_back(batch.Texture != 0, batch.Vertices.size() / 6);
        return batches;
    };
    using Batches = std::vector<std::pair<bool, std::size_t>>;
    EXPECT_EQ(order(), (Batches{{false, 3}, {true, 3}}));

    // The second square now lies over the first pilot, so it is drawn after it, and the last square joins it there.
    squares[1]->SetPosition({320, 220});
    EXPECT_EQ(order(), (Batches{{false, 1}, {true, 3}, {false, 2}}));
    // Only touching, they share no pixel.
    squares[1]->SetPosition({400, 200});
    EXPECT_EQ(order(), (Batches{{false, 3}, {true, 3}}));
}

TEST_F(DrawingTest, OnlyAnOpaquePictureOverItSparesWhatIsBeneath) {
    UseScreen(1000, 700);
    Square(*Root);  // at the centre
    auto& cover = Root->AddChild("cover").Stretch().Add<Image>(Assets::GetSprite("backdrops/blueprint"));
    for (const Image::Fit fitting : {Image::Fit::Cover, Image::Fit::Tile}) {
        cover.Fitting = fitting;
        cover.Tint.a = 1;
        // One batch is the cover alone, as the square beneath was left out. Slightly see-through,
        // the cover has to let the square be drawn.
        EXPECT_EQ(Drawn().size(), 1u);
        cover.Tint.a = 0.9f;
        EXPECT_EQ(Drawn().size(), 2u);
    }
    cover.Tint.a = 1;
    // The fill rises from the bottom: 0.4 of 700 pixels is 280, short of the square around 350,
    // while 0.6 reaches 420 and hides it again.
    cover.FillAmount = 0.4f;  // below the square
    EXPECT_EQ(Drawn().size(), 2u);
    cover.FillAmount = 0.6f;
    EXPECT_EQ(Drawn().size(), 1u);
    cover.Picture = Assets::GetSprite("ui/glow");
    EXPECT_EQ(Drawn().size(), 2u);
}

TEST_F(DrawingTest, WhatIsPartlyHiddenIsCutAndWhatIsWhollyHiddenIsDropped) {
    Object& beneath = Root->AddChild("beneath").Sized({400, 200}).SetPosition({400, 200});  // x 200 to 600
    beneath.Add<Image>(Assets::GetSprite("backdrops/blueprint"));
    Object& window = Root->AddChild("window").Sized({1920, 1080}).SetPosition({960, 540});
    Image& cover = Square(window);
    cover.Owner().Sized({300, 400}).SetPosition({550, 200});  // x 400 to 700
    const auto across = [](const DisplayRecorder::Batch& batch) {
        std::set<float> xs, us;
        for (const Platform::Vertex& vertex : batch.Vertices) xs.insert(vertex.X), us.insert(vertex.U);
        return std::pair{xs, us};
    };

    auto batches = Drawn();
    ASSERT_EQ(batches.size(), 2u);
    const auto [xs, us] = across(batches[0]);
    // The cover starts at x 400, so 200 to 400 is left of the picture, and its texture runs to 0.5
    // instead of 1.
    EXPECT_EQ(xs, (std::set<float>{200, 400}));
    EXPECT_EQ(us, (std::set<float>{0, 0.5f})) << "the left half keeps its half of the picture";

    // Only the part that the clip lets the cover show hides anything.
    window.Sized({100, 1080}).SetPosition({450, 540}).Add<ClipArea>();
    // Moving the window moved its child too, so the cover is put back.
    cover.Owner().SetPosition({550, 200});
    batches = Drawn();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].Vertices.size(), 12u);
    EXPECT_EQ(across(batches[0]).first, (std::set<float>{200, 400, 500, 600}));

    // Turned, it can't be cut: it is drawn whole until it is wholly hidden.
    beneath.SetLocalRotation(90);  // x 300 to 500, y 0 to 400
    batches = Drawn();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].Vertices.size(), 6u);
    // Window and cover now both span x 100 to 700, and the cover y -100 to 500, which takes in the
    // whole turned picture.
    window.Sized({600, 1080}).SetPosition({400, 540});
    cover.Owner().Sized({600, 600}).SetPosition({400, 200});
    EXPECT_EQ(Drawn().size(), 1u);
}

TEST_F(DrawingTest, ManySmallCoversDoNotKeepALargeOneFromCutting) {
    Root->AddChild("beneath").Stretch().Add<Image>(Assets::GetSprite("backdrops/blueprint"));
    for (int i = 0; i < 8; ++i) Square(*Root).Owner().Sized({150, 150}).SetPosition({300 + 180 * float(i), 540});
    // Spans x 100 to 1920. It comes after eight smaller covers, and must still be the one that
    // cuts the backdrop; cutting around the small ones would leave more pieces.
    Square(*Root).Owner().Sized({1820, 1080}).SetPosition({1010, 540});  // all but the left 100 pixels

    const auto batches = Drawn();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].Vertices.size(), 6u) << "the left edge alone, in one piece";
}

TEST_F(DrawingTest, ASlicedPictureLeavesOutAnEmptyMiddleAndHidesWhatIsBeneathItsSolidPart) {
    Square(*Root);                                                  // beneath the middle
    // The panel runs from x 660 to 1260, so this square, from 680 to 720, lies under its border
    // and not under its middle.
    Square(*Root).Owner().Sized({40, 40}).SetPosition({700, 540});  // beneath the left edge
    Image& panel = Root->AddChild("panel").Sized({600, 600}).Add<Image>(Assets::GetSprite("ui/panel"));
    using enum Image::Middle;
    // Nine slices make 54 vertices, and 48 without an empty middle. A solid middle hides the
    // centre square alone; solid from 20 pixels in, which is x 680, the panel hides the small one
    // too.
    const struct {
        Image::Middle Middle;
        std::optional<Margins> SolidFrom;
        std::size_t Beneath, Panel;  // vertices
    } cases[] = {
        {Unknown, {}, 12, 9 * 6}, {Empty, {}, 12, 8 * 6}, {Solid, {}, 6, 9 * 6}, {Solid, Margins::All(20), 0, 9 * 6}};
    const auto beneath = [&] {
        const auto drawn = Drawn();
        // With a single batch only the panel was drawn, so nothing is left beneath it.
        return drawn.size() > 1 ? drawn.front().Vertices.size() : 0;
    };
    for (const auto& [middle, solidFrom, expected, panelVertices] : cases) {
        panel.SlicedMiddle = middle;
        panel.SolidFrom = solidFrom;
        EXPECT_EQ(beneath(), expected) << int(middle);
        EXPECT_EQ(Drawn().back().Vertices.size(), panelVertices) << int(middle);
    }
    panel.Tint.a = 0.99f;
    EXPECT_EQ(beneath(), 12u) << "a solid picture that fades hides nothing";
}

TEST_F(DrawingTest, AFillCutsEveryFitting) {
    // A copy, so that the size and border can be set without changing the shared sprite.
    Sprite picture = *Assets::GetSprite("ui/panel");
    picture.Size = {30, 30};
    picture.Border = Margins::All(10);
    Image& image = Square(*Root);
    image.Owner().Sized({200, 100}).SetPosition({100, 50});
    image.Picture = &picture;
    image.Filling = Image::FillFrom::Left;
    image.FillAmount = 0.25f;
    using enum Image::Fit;
    for (const Image::Fit fitting : {Stretch, Contain, Cover, Tile, Plain}) {
        image.Fitting = fitting;
        // `Contain` fits the square picture into 200 by 100 as x 50 to 150, so a quarter ends at
        // 75. The other fittings use the full width, and a quarter of that is 50.
        EXPECT_EQ(DrawnBox(), (fitting == Contain ? Rect{{50, 0}, {75, 100}} : Rect{{0, 0}, {50, 100}}));
    }
    image.Picture = nullptr;  // before the picture goes
}

TEST_F(DrawingTest, CapitalsAreCentredAndAGrowingTextReusesItsGlyphs) {
    auto& text = Root->AddChild("text").Sized({400, 100}).Add<Text>("H");
    EXPECT_LE((DrawnBox().Center() - Vec2{960, 540}).Length(), 1.5f);

    // Each glyph image has its own place in the texture, so counting corners counts the sizes that
    // were made. Sixty scales from 1 to nearly 2 must share between two and five of them.
    std::set<std::pair<float, float>> glyphs;
    for (int i = 0; i < 60; ++i) {
        text.Owner().SetLocalScale(1 + float(i) / 60);
        const Platform::Vertex corner = Drawn().at(0).Vertices[0];
        glyphs.insert({corner.U, corner.V});
    }
    EXPECT_THAT(glyphs.size(), testing::AllOf(testing::Ge(2u), testing::Le(5u)));
}

TEST_F(DrawingTest, AnOutlinedTextAsksForItsLettersOnceForEachChangeAndEachLineThatComesIntoView) {
    auto& text = Root->AddChild("text").Sized({400, 200}).Add<Text>("AB");
    text.Outline = 0.1f;
    const auto asked = [&] {
        GlyphsAsked.clear();
        // Draws three times, so that asking again for an unchanged text would show up as extra
        // entries.
        for (int frame = 0; frame < 3; ++frame) Drawn();
        return GlyphsAsked;
    };
    using Asks = std::vector<std::u32string>;
    EXPECT_EQ(asked(), Asks{U"AB"});
    const struct {
        const char* Change;
        std::function<void()> Make;
        Asks Expected;
    } changes[] = {
        {"none", [] {}, {}},
        {"the tint", [&] { text.Tint = Color::Hex(0xff4020); }, {}},
        {"the place",
         [&] {
             text.Owner().SetPosition({900, 500});
         },
         {}},
        {"the text", [&] { text.Value = "A C"; }, {U"AC"}},
        {"the font size", [&] { text.FontSize = 80; }, {U"AC"}},
        {"the outline", [&] { text.Outline = 0.2f; }, {U"AC"}},
        {"the scale, and so the glyphs' size", [&] { text.Owner().SetLocalScale(1.5f); }, {U"AC"}},
        {"a scale that draws at the same glyph size", [&] { text.Owner().SetLocalScale(1.45f); }, {}},
    };
    // The changes add up: each starts from the text as the one before left it, so their order
    // matters.
    for (const auto& [change, make, expected] : changes) {
        make();
        EXPECT_EQ(asked(), expected) << change;
    }

    // Only the letters that show are asked for, and those of a line that comes into view later when it does.
    text.Owner().Sized({400, 1000}).SetLocalScale(1).SetPosition({960, 100});
    text.FontSize = 40;
    text.Value = "A\n\n\n\n\n\n\n\n\nB";
    // Centred at y 100, the text reaches below the screen, and its last line with it. Once moved
    // up, only "B" is asked for, since "A" was made before.
    EXPECT_EQ(asked(), Asks{U"A"});
    text.Owner().SetPosition({960, 540});
    EXPECT_EQ(asked(), Asks{U"B"});
}

TEST_F(DrawingTest, ParticlesFlyByTheirEmittersScaleMirrorAndTurnAndStayBehind) {
    // Despite its name, `nozzle` is the emitter, a child of the mirrored and doubled object.
    Object& nozzle = Root->AddChild("nozzle").SetLocalScale({-2, 2}).AddChild("emitter").SetLocalRotation(90);
    nozzle.Add<ParticleEmitter>(ParticleStyle{
        .Burst = 1, .Lifetime = {2, 2}, .Speed = {100, 100}, .Direction = 90, .Spread = 0, .Size = {10, 10}});
    nozzle.SetPosition({500, 300});
    Frame();
    nozzle.SetPosition({});
    Run(1);
    // Up turned by 90 degrees is left, and the mirror makes it right. At twice the speed of 100
    // the particle goes from x 500 to 700 in a second, at twice its size of 10. Moving the emitter
    // meanwhile doesn't take it along.
    EXPECT_EQ(DrawnBox(), Centered({700, 300}, {20, 20}));
}

TEST_F(DrawingTest, AnEmitterPlaysForItsDurationEachTimeItIsEnabled) {
    auto& emitter =
        Object::Create("smoke").Add<ParticleEmitter>(ParticleStyle{.Burst = 5, .Rate = 21, .Duration = 0.5f});
    Run(0.9);
    // The burst of 5, and 21 a second for half a second, which makes 10 whole ones.
    EXPECT_EQ(emitter.Count(), 15);
    Run(0.7);
    EXPECT_EQ(emitter.Count(), 0);

    for (int i = 0; i < 2; ++i) {
        emitter.Owner().SetActive(false).SetActive(true);
        Frame();
        // Only the new burst counts: the particles of the time before are gone, and one frame at
        // 21 a second isn't enough for another.
        EXPECT_EQ(emitter.Count(), 5);
    }
}

TEST_F(DrawingTest, AnAnimatorLoopsItsIdleClipAndReturnsToItAfterATrigger) {
    using enum AnimationTrack::Property;
    Object& box = Object::Create("box");
    Object& flash = box.AddChild("flash");
    auto& animator = box.Add<Animator>(AnimationClip{{{box, X, {{0, 0}, {1, 60}}, false}}});
    animator.Triggered["hit"] = {{{box, Y, {{0, 0}, {0.5f, 8}}}, {flash, Active, {{0, 1}, {0.25f, 0}, {0.5f, 1}}}}};
    Run(1.5);
    // One and a half rounds of the clip leave it halfway from 0 to 60.
    EXPECT_NEAR(box.Position().x, 30, 0.01);

    animator.Trigger("hit");
    Run(0.4);
    // At 0.4 seconds the flash is off, as its track turns it off at 0.25 and on again at 0.5.
    EXPECT_FALSE(flash.Active());
    Run(0.2);
    EXPECT_TRUE(flash.Active());
    EXPECT_EQ(box.Position().y, 8);
    // The triggered clip ended at 0.5 seconds, so the idle one has run again from its start for
    // 0.1, which is 6 of 60. A frame moves it by 1, hence the tolerance. Y keeps the last value of
    // the clip that ended.
    EXPECT_NEAR(box.Position().x, 6, 1.01);

    animator.Trigger("nothing");
    EXPECT_EQ(Errors().size(), 1u);
}

class CameraRigTest : public UITest {
protected:
    Ref<Camera> Eye;
    Ref<VirtualCamera> Opening, Fight;
    Ref<Object> Left, Right;

    void BuildRig() {
        Left = Object::Create("left").SetPosition({-4, 1});
        Right = Object::Create("right").SetPosition({24, 1});
        Opening = Object::Create("opening").Add<VirtualCamera>();
        Fight = Object::Create("fight").Add<VirtualCamera>();
        Fight->Group = Fight->Owner().Add<TargetGroup>();
        Fight->Group->Members = {{Left, 1, 1}, {Right, 1, 1}};
        Fight->Padding = Margins::All(1);
        Eye = Object::Create("camera").Add<Camera>();
        Eye->Owner().Add<CameraRig>().Views = {Opening, Fight};
    }
};

TEST_F(CameraRigTest, KeepsFastMembersInFrameAndTheGroundInPlaceOnEveryScreen) {
    for (const int width : {960, 1280, 1680}) {
        UseScreen(width, 720);
        BuildRig();
        Fight->Priority = 1;
        Fight->GroundShare = 0.2f;
        for (int i = 0; i < 120; ++i) {
            Object& runaway = i < 60 ? *Left : *Right;
            // First the left one runs away from the other, then the right one comes after it and
            // climbs, at 0.7 units each frame. The camera must keep up within the same frame.
            runaway.SetPosition(runaway.Position() + (i < 60 ? Vec2{-0.7f, 0} : Vec2{-0.7f, 1}));
            Frame();
            for (const Object* member : {Left.Get(), Right.Get()}) {
                ASSERT_TRUE((Rect{{}, Screen::Size()}.Contains(Eye->WorldToScreen(member->Position())))) << i;
            }
            // The ground, at y 0, stays at a fifth of the screen's height: 0.2 of 720 is 144.
            ASSERT_NEAR(Eye->WorldToScreen({}).y, 144, 0.01);
        }
    }
}

TEST_F(CameraRigTest, BlendsToAHigherPriorityAndShakesWithoutTouchingChance) {
    BuildRig();
    Frame();
    Fight->Priority = 10;
    Run(0.5);
    // Half a second is half the blend: the opening view stands at x 0, and the fight's lies midway
    // between -4 and 24, at 10.
    EXPECT_NEAR(Eye->Owner().Position().x, 5, 0.01);
    Run(0.6);
    const Vec2 rest = Eye->Owner().Position();
    EXPECT_EQ(rest, (Vec2{10, 1}));
    // The members are 28 apart, and with 4 for their margins the view is 32 wide. At 16 to 9 that
    // is 18 high, and `Size` is half of it.
    EXPECT_FLOAT_EQ(Eye->Size, 9);

    const auto chance = World::Get().RandomState;
    Fight->Noise = {.Amplitude = 1};
    Frame();
    EXPECT_THAT((Eye->Owner().Position() - rest).Length(), testing::AllOf(testing::Gt(0.02), testing::Lt(0.43)));
    // The shake must leave the world's random state alone, or a purely visual effect would change
    // what the game draws from it next.
    EXPECT_EQ(World::Get().RandomState, chance);

    // With no one left to follow, it stays where it was.
    Fight->Noise->Amplitude = 0;
    Left->DestroyNow();
    // One member is destroyed and the other only inactive; neither is followed any longer.
    Right->SetActive(false);
    Frame();
    EXPECT_EQ(Eye->Owner().Position(), rest);
}

}  // namespace
