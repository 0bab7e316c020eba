#include <gtest/gtest.h>

#include <thread>

#include "platform/Desktop/Allocator.h"
#include "platform/Desktop/SdlWindow.h"
#include "platform/Desktop/TextureStore.h"
#include "platform/Log.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

using namespace Platform;
using State = TextureStore::State;

namespace {

std::string Png(int width, int height) {
    Bitmap picture(width, height);
    for (int i = 0; i < width * height; ++i) picture.Pixels[i] = {.B = 0, .G = std::uint8_t(i % 251), .R = 0, .A = 255};
    const TempFolder folder;
    EXPECT_TRUE(picture.SavePng(folder.Path() + "/a.png"));
    return ReadFile(folder.Path() + "/a.png");
}

class TextureStoreTest : public ::testing::Test {
protected:
    Log::Capture Logged;
    SdlWindow Window{128, 128, false};
    std::vector<PictureWork> Told;
    TextureStore Store{Window.Renderer(), TextureStore::Loading::Ahead};

    TextureStoreTest() {
        SetAllocatorPolicy([this](PictureWork work) { Told.push_back(work); });
    }
    ~TextureStoreTest() override {
        SetAllocatorPolicy({});
        EXPECT_EQ(Logged.Errors, std::vector<std::string>());
    }

    /// The whole picture, as a square with sides of that many pixels.
    void Draw(TextureId texture, float side, TextureStore* store = nullptr) {
        const Vertex a{0, 0, {}, 0, 0}, b{side, 0, {}, 1, 0}, c{side, side, {}, 1, 1}, d{0, side, {}, 0, 1};
        (store ? *store : Store).Draw(texture, std::array{a, b, c, a, c, d});
        SDL_RenderFlush(Window.Renderer());
    }

    /// Frames with nothing drawn, until the picture leaves the state that it is in. The decoder works on threads of
    /// its own: where it is waited for, the count is not the store's to say.
    int FramesIn(TextureId texture) {
        const State state = Store.StateOf(texture);
        int frames = 0;
        for (; frames < 10'000'000 && Store.StateOf(texture) == state; ++frames) {
            Store.BeginFrame();
            std::this_thread::yield();
        }
        return frames;
    }
};

// With the frames that each step takes, where they are the store's to say, and what the allocator hears on the way.
TEST_F(TextureStoreTest, APictureLoadingAheadGoesThroughEveryState) {
    const TextureId before = Store.Add(Png(1500, 1400)).value();   // more than may wait decoded for its upload
    const TextureId picture = Store.Add(Png(1200, 1200)).value();  // three frames' share of uploads
    EXPECT_EQ(Store.StateOf(before), State::Decoding);
    EXPECT_EQ(Store.StateOf(picture), State::Queued);
    EXPECT_EQ(Told.back(), PictureWork::Decoding);

    FramesIn(picture);
    EXPECT_EQ(Store.StateOf(before), State::Loaded);
    EXPECT_EQ(Store.StateOf(picture), State::Decoding);
    FramesIn(picture);
    ASSERT_EQ(Store.StateOf(picture), State::Arriving);
    EXPECT_FALSE(Store.IsLoaded(picture));
    EXPECT_EQ(FramesIn(picture), 2);
    ASSERT_EQ(Store.StateOf(picture), State::Loaded);
    EXPECT_EQ(Told.back(), PictureWork::Settled);
    EXPECT_FALSE(Store.IsLoaded(picture)) << "loaded from the frame after the one that hands over its last rows";
    Store.BeginFrame();
    EXPECT_TRUE(Store.IsLoaded(picture));
    EXPECT_EQ(Told.back(), PictureWork::Resting);

    // Drawn small, it makes its smaller levels; drawn large, it needs none.
    Draw(picture, 1200);
    EXPECT_EQ(Store.StateOf(picture), State::Loaded);
    Draw(picture, 32);
    EXPECT_EQ(Store.StateOf(picture), State::MakingSmaller);
    FramesIn(picture);
    ASSERT_EQ(Store.StateOf(picture), State::Loaded);

    // Drawn only small for two seconds after it was last drawn large, it lets its largest level go.
    Store.BeginFrame();
    Draw(picture, 1200);
    for (int frame = 0; frame < 120; ++frame) {
        Store.BeginFrame();
        Draw(picture, 32);
    }
    EXPECT_EQ(Store.StateOf(picture), State::Loaded);
    Store.BeginFrame();
    EXPECT_EQ(Store.StateOf(picture), State::LetGo);
    EXPECT_TRUE(Store.IsLoaded(picture));

    // Drawn large again, its smaller levels stand in while the largest comes back.
    Draw(picture, 1200);
    EXPECT_EQ(Store.StateOf(picture), State::ComingBack);
    EXPECT_TRUE(Store.IsLoaded(picture));
    FramesIn(picture);
    EXPECT_EQ(Store.StateOf(picture), State::Loaded);

    Store.Remove(picture);
    EXPECT_EQ(Store.StateOf(picture), State::Free);
    EXPECT_EQ(Store.Add(Png(4, 4)), picture) << "its id goes to the next picture";
    EXPECT_EQ(Store.StateOf(picture), State::Decoding);
}

// The states outside a picture's usual life: one that can't be decoded fails once, loading ahead or as drawn, and
// nothing tries again; a store that loads as drawn keeps no states between; and the pages of small pictures are its
// own.
TEST_F(TextureStoreTest, PicturesThatFailAreNotTriedAgainAndPagesAndThoseLoadedAsDrawnKeepOneState) {
    const std::string broken = Png(8, 8).substr(0, 40);  // its size, and no pixels
    TextureStore asDrawn{Window.Renderer(), TextureStore::Loading::AsDrawn};
    for (TextureStore* store : {&Store, &asDrawn}) {
        const TextureId picture = store->Add(broken).value();
        store->BeginFrame();
        Draw(picture, 8, store);
        EXPECT_EQ(store->StateOf(picture), State::Failed);
        EXPECT_EQ(Logged.TakeErrors(), std::vector<std::string>{"Cannot load a picture of 8x8 pixels."});
        store->BeginFrame();
        Draw(picture, 8, store);
        store->Want(picture);
        EXPECT_TRUE(store->IsLoaded(picture));
        EXPECT_EQ(store->StateOf(picture), State::Failed);
    }

    const TextureId shown = asDrawn.Add(Png(64, 64)).value();
    for (const float side : {64.0f, 8.0f, 0.0f}) {
        asDrawn.BeginFrame();
        if (side > 0) Draw(shown, side, &asDrawn);
        EXPECT_EQ(asDrawn.StateOf(shown), State::AsDrawn);
    }
    EXPECT_EQ(Store.StateOf(Store.Pack(Bitmap(4, 4)).Texture), State::Page);
}

}  // namespace
