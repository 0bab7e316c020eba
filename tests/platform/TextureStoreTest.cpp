#include <gtest/gtest.h>

#include <array>
#include <set>
#include <thread>

#include "platform/Desktop/Allocator.h"
#include "platform/Desktop/SdlWindow.h"
#include "platform/Desktop/TextureStore.h"
#include "platform/Log.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

using namespace Platform;
using State = TextureStore::State;

namespace Platform {

/// Makes the store try a move, as its own code would.
class TextureStoreMoves {
public:
    static void Try(State from, State to) {
        TextureStore store{nullptr, TextureStore::Loading::AsDrawn};
        TextureStore::Entry entry{.Is = from};
        store.Enter(entry, to);
    }
};

}  // namespace Platform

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

// The table of the header, move by move: of the 121 pairs of states, these 23 are the only moves.
TEST(TextureStoreMovesTest, APictureMakesTheMovesOfItsTableAndNoOther) {
    constexpr std::array names{"Free",  "Queued",     "Decoding", "Arriving", "Loaded", "MakingSmaller",
                               "LetGo", "ComingBack", "Failed",   "AsDrawn",  "Page"};
    std::set<std::pair<State, State>> moves{{State::Queued, State::Decoding},
                                            {State::Decoding, State::Arriving},
                                            {State::Decoding, State::Loaded},
                                            {State::Arriving, State::Loaded},
                                            {State::Loaded, State::MakingSmaller},
                                            {State::Loaded, State::LetGo},
                                            {State::MakingSmaller, State::Loaded},
                                            {State::LetGo, State::ComingBack},
                                            {State::ComingBack, State::Loaded},
                                            // one that can't be decoded or handed over
                                            {State::Decoding, State::Failed},
                                            {State::Arriving, State::Failed},
                                            {State::ComingBack, State::Failed},
                                            {State::AsDrawn, State::Failed}};
    for (std::size_t from = 0; from < names.size(); ++from) {
        if (State(from) != State::Free) moves.emplace(State(from), State::Free);  // removed
    }
    ASSERT_EQ(moves.size(), 23u);

    std::vector<std::string> wrong;
    for (std::size_t from = 0; from < names.size(); ++from) {
        for (std::size_t to = 0; to < names.size(); ++to) {
            const bool allowed = moves.contains({State(from), State(to)});
            if (TextureStore::CanMove(State(from), State(to)) != allowed) {
                wrong.push_back(fmt::format("{} {} to {}", allowed ? "refuses" : "allows", names[from], names[to]));
            }
        }
    }
    EXPECT_EQ(wrong, std::vector<std::string>());
}

// A move that the table lacks is a fault of the store's own code: the program ends, and says which.
TEST(TextureStoreMovesTest, AMoveThatTheTableLacksEndsTheProgramAndNamesIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        State From, To;
        const char* Said;
    } refused[] = {
        {State::Free, State::Free, "Free to Free"},            // removed twice
        {State::Failed, State::Loaded, "Failed to Loaded"},    // nothing tries again
        {State::LetGo, State::Loaded, "LetGo to Loaded"},      // its largest level has to come back first
        {State::Queued, State::Loaded, "Queued to Loaded"},    // nor is it there before it is decoded
        {State::Loaded, State::Queued, "Loaded to Queued"},    // a picture begins queued, and never goes back
        {State::AsDrawn, State::Loaded, "AsDrawn to Loaded"},  // loaded as drawn, it keeps that state
        {State::Page, State::LetGo, "Page to LetGo"},          // a page has one level, and keeps it
        {State::MakingSmaller, State::Failed, "MakingSmaller to Failed"},  // its largest level stays in hand
    };
    for (const auto& move : refused) {
        EXPECT_DEATH(TextureStoreMoves::Try(move.From, move.To),
                     fmt::format("fatal: A picture cannot go from {}\\.", move.Said))
            << move.Said;
    }
}

}  // namespace
