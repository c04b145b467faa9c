#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "app/app.h"
#include "app/saved_game.h"
#include "app/sim/seat_one_player.h"
#include "app/sim/trace.h"
#include "data_folder.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"
#include "stage_looks.h"
#include "store/folder.h"
#include "table/game_manager.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
// A game of the built-in player takes some 900 frames run in full.
constexpr int kFrameLimit = 20000;

AppSettings keptIn(const DataFolder* folder) {
    AppSettings settings;
    if (folder != nullptr) {
        settings.dataFolder = folder->string();
    }
    return settings;
}

// A headless app on its own data folder with the built-in player in seat 1 and a trace
// attached, run as --headless --autoplay runs it, but passing over the frames in which nothing
// is due (which changes nothing, as the simulator shows).
struct PlayedGame {
    // Without a folder, the app keeps nothing (its statistics only in memory).
    PlayedGame(const DataFolder* folder, std::uint32_t seed, const std::string& screen)
        : app(platform, seed, 1280, 800, keptIn(folder), screen) {
        app.setTableObserver(&trace);
    }
    void frame() {
        if (!player.act(app) && !app.stage().tapsPending()) {
            app.stage().advanceIdle(app.stage().idleFramesAhead(kStep), kStep);
        }
        app.frame(kStep);
        ++frames;
    }
    bool over() { return app.table() == nullptr || app.table()->GameOver; }
    int playToTheEnd() {
        while (!over() && frames < kFrameLimit) {
            frame();
        }
        return frames;
    }

    stage::HeadlessPlatform platform{false, 0};
    std::ostringstream events;
    JsonTrace trace{events};
    App app;
    SeatOnePlayer player;
    int frames = 0;
};

// Each seed's game is cut at a moment drawn at random, its app saving as a run that ends
// does, and continued by a new app from the same folder: the table comes back showing exactly
// what it showed, the two traces joined are the trace of the game played without the cut, and
// the statistics count the game once.
class CutGames : public ::testing::TestWithParam<int> {};

TEST_P(CutGames, ContinueWhereTheyWereCut) {
    constexpr int kSeedsPerShard = 25;
    for (int n = 0; n < kSeedsPerShard; ++n) {
        const auto seed = static_cast<std::uint32_t>(GetParam() * kSeedsPerShard + n + 1);
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlayedGame whole(nullptr, seed, "Game");
        const int length = whole.playToTheEnd();
        ASSERT_TRUE(whole.over());

        const DataFolder folder("cut-" + std::to_string(seed));
        PlayedGame cut(&folder, seed, "Game");
        std::mt19937 random(seed);
        const int at = std::uniform_int_distribution<int>(0, length - 1)(random);
        for (int f = 0; f < at; ++f) {
            cut.frame();
        }
        cut.app.saveGame();
        ASSERT_TRUE(cut.app.savedGame().has_value());

        PlayedGame continued(&folder, 0, kContinueScreen);
        ASSERT_NE(continued.app.table(), nullptr);
        ASSERT_EQ(firstDifference(cut.app.stage(), continued.app.stage()), "") << "frame " << at;
        continued.playToTheEnd();
        ASSERT_EQ(cut.events.str() + continued.events.str(), whole.events.str())
            << "cut at frame " << at;
        EXPECT_EQ(continued.app.statistics(), whole.app.statistics());
        // The game has ended: there is nothing left to continue.
        EXPECT_FALSE(continued.app.savedGame().has_value());
        EXPECT_FALSE(std::filesystem::exists(folder / "game.json"));
    }
}

// 200 seeds in shards, which the test run spreads over the cores.
INSTANTIATE_TEST_SUITE_P(Shards, CutGames, ::testing::Range(0, 8));

}  // namespace
