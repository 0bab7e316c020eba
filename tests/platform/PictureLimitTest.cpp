#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/Desktop/FolderContent.h"
#include "platform/Desktop/PictureDecoder.h"
#include "platform/Desktop/SdlDisplay.h"
#include "tests/support/Files.h"
#include "tests/support/Pictures.h"
#include "tests/support/TempFolder.h"

using namespace Platform;

namespace {

/// The most memory that the process has held so far, in megabytes.
long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

std::string Png(int width, int height) {
    const TempFolder folder;
    EXPECT_TRUE(Bitmap(width, height).SavePng(folder.Path() + "/a.png"));
    return ReadFile(folder.Path() + "/a.png");
}

// A picture's header says how large it is, and one far too large for the device took gigabytes on its way to failing:
// the display and its decoder refuse it from the header, before a pixel is decoded, and take one as large as allowed.
TEST(PictureLimitTest, APictureTooLargeForTheDeviceIsRefusedFromItsHeader) {
    struct Row {
        std::string Case, Png;
        bool Taken;
    };
    const std::string backdrop = ReadFile(FolderContent::DefaultFolder() + "/art/backdrops/arena_1.png");
    const Row rows[] = {
        {"20000 by 20000, 1.6 GB decoded, as a backdrop", Resized(backdrop, 20000, 20000), false},
        {"a side one pixel too long", Resized(backdrop, 4097, 1), false},
        {"a pixel too many", Resized(backdrop, 2049, 2048), false},
        {"the longest side", Png(4096, 1), true},
        {"the most pixels", Png(2048, 2048), true},
    };

    const FolderContent files;
    SdlDisplay asDrawn(files, SdlDisplay::Target::Memory, 64, 64);
    SdlDisplay ahead(files, SdlDisplay::Target::MemoryLoadingAhead, 64, 64);
    const long before = PeakMegabytes();
    for (const Row& row : rows) {
        EXPECT_EQ(asDrawn.CreateTexture(row.Png).has_value(), row.Taken) << row.Case;
        EXPECT_EQ(ahead.CreateTexture(row.Png).has_value(), row.Taken) << row.Case;
        EXPECT_EQ(DecodedPicture::From(row.Png).Levels.empty(), !row.Taken) << row.Case;
    }
    EXPECT_LT(PeakMegabytes() - before, 200) << "decoded what it refused";
}

}  // namespace
