#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "tools/playtest/Playthrough.h"

/// A playthrough on an empty data folder. A step that can't be done ends the test with the reason; error lines that the
/// test has not taken with `Errors` fail it.
class PlayTest : public ::testing::Test, public Tools::Playthrough {
protected:
    TempFolder DataFolder;

    PlayTest() { Options.Device.DataFolder = DataFolder.Path(); }
    ~PlayTest() override {
        Stop();
        EXPECT_EQ(Errors(), Lines{}) << "unexpected error lines";
    }
};
