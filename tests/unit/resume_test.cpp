#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "app/app.h"
#include "app/saved_game.h"
#include "app/sim/seat_one_player.h"
#include "data_folder.h"
#include "played_game.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"
#include "stage_looks.h"
#include "store/folder.h"
#include "table/game_manager.h"
#include "table/user_decision.h"
#include "tapped_game.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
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

        // The cut app, which stays for the comparison, holds its folder as a run does until it
        // ends: the next run's files are a copy of it.
        const DataFolder next("continued-" + std::to_string(seed));
        std::filesystem::copy(folder.path(), next.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        PlayedGame continued(&next, 0, kContinueScreen);
        ASSERT_NE(continued.app.table(), nullptr);
        ASSERT_EQ(firstDifference(cut.app.stage(), continued.app.stage()), "") << "frame " << at;
        continued.playToTheEnd();
        ASSERT_EQ(cut.events.str() + continued.events.str(), whole.events.str())
            << "cut at frame " << at;
        EXPECT_EQ(continued.app.statistics(), whole.app.statistics());
        // The game has ended: there is nothing left to continue.
        EXPECT_FALSE(continued.app.savedGame().has_value());
        EXPECT_FALSE(std::filesystem::exists(next / "game.json"));
    }
}

TEST(Continue, AGameBroughtBackSurvivesAResizeAndPlaysOnByTaps) {
    const DataFolder folder("resize");
    {
        TappedGame first("Game", keptIn(&folder));
        first.frames(900);  // the first hand under way
        ASSERT_GT(first.app.table()->userDecisions.size(), 2u);
    }
    TappedGame still(kContinueScreen, keptIn(&folder));
    TappedGame turned(kContinueScreen, keptIn(&folder));
    ASSERT_EQ(firstDifference(still.app.stage(), turned.app.stage()), "");
    still.frames(200);
    turned.frames(200);
    // The resize builds the table again: it is brought back to the kept moment, then the
    // frames and taps since are replayed on it.
    turned.app.resize(390, 844);
    turned.app.resize(1280, 800);
    EXPECT_EQ(firstDifference(still.app.stage(), turned.app.stage()), "");
    EXPECT_EQ(still.app.table()->userDecisions, turned.app.table()->userDecisions);
    still.frames(600);
    turned.frames(600);
    EXPECT_EQ(firstDifference(still.app.stage(), turned.app.stage()), "");
}

TEST(Continue, TheMenuOffersItOnlyWhileAGameIsKept) {
    const DataFolder folder("menu");
    stage::HeadlessPlatform platform;
    {
        App first(platform, 3, 1280, 800, keptIn(&folder), "Menu");
        EXPECT_FALSE(first.stage().has("continueBtn"));
        EXPECT_THROW(App(platform, 3, 1280, 800, keptIn(&folder), kContinueScreen),
                     NothingToContinue);
    }
    {
        TappedGame left("Game", keptIn(&folder));
        left.frames(300);
        left.app.stage().queueTap(left.app.stage().find("backBtn").position());
        left.frames(1);
        ASSERT_TRUE(left.app.table()->isShown(Dialog::Leave));
        left.app.stage().queueTap(left.app.stage().find("leaveBtn").position());
        left.frames(1);
        ASSERT_EQ(left.app.screenName(), "Menu");
        ASSERT_TRUE(left.app.stage().has("continueBtn"));
        left.app.stage().queueTap(left.app.stage().find("continueBtn").position());
        left.frames(1);
        EXPECT_EQ(left.app.screenName(), "Game");
    }
    App next(platform, 3, 1280, 800, keptIn(&folder), "Menu");
    EXPECT_TRUE(next.stage().has("continueBtn"));
    // The built-in player, at the menu, plays a new game: through the question Play asks.
    SeatOnePlayer player;
    for (int f = 0; f < 3 && next.screenName() == "Menu"; ++f) {
        player.act(next);
        next.frame(kStep);
    }
    ASSERT_EQ(next.screenName(), "Game");
    ASSERT_TRUE(next.savedGame().has_value());
    EXPECT_TRUE(next.savedGame()->decisions.empty());
}

// A kept game that reads well but does not fit its game: the table cannot get there, so the
// file is moved aside with one line, nothing else is touched, and the menu offers no Continue.
TEST(Continue, AKeptGameThatDoesNotFitItsGameIsSetAsideWithOneLine) {
    struct Misfit {
        const char* what;
        SavedGame game;
        const char* said;
    };
    SavedGame base;
    base.seed = 5;
    const Misfit cases[] = {
        {"an answer to a question not asked",
         [&] {
             SavedGame g = base;
             g.decisions = {{UserQuestion::Play, "As", 0}};
             return g;
         }(),
         "answer 1 (\"As\") is not to the question the table asks"},
        {"a random stream that has gone past an answer",
         [&] {
             SavedGame g = base;
             // The deal draws from the stream before the first question of the hand.
             g.decisions = {{UserQuestion::Offer, "no thanks", 0}, {UserQuestion::Play, "9c", 0}};
             return g;
         }(),
         "the random stream has gone past answer 2"},
    };
    for (const Misfit& c : cases) {
        SCOPED_TRACE(c.what);
        const DataFolder folder("misfit");
        stage::HeadlessPlatform platform;
        {
            store::Folder f(platform, folder.path());
            f.save<GameFile>(c.game);
        }
        folder.write("settings.json", R"({"version":1,"soundOn":false,"speed":2,)"
                                      R"("fourColourDeck":false,"largePrint":false,)"
                                      R"("groupTrumps":false})");
        const std::string settings = folder.read("settings.json");
        platform.clear();
        EXPECT_THROW(App(platform, 1, 1280, 800, keptIn(&folder), kContinueScreen),
                     NothingToContinue);
        std::vector<std::string> lines = platform.logLines();
        std::erase_if(lines, [](const std::string& l) { return !l.starts_with("data: "); });
        ASSERT_EQ(lines.size(), 1u) << platform.logLines().front();
        const std::string& line = lines[0];
        EXPECT_NE(line.find("game.json does not fit the game it saves"), std::string::npos) << line;
        EXPECT_NE(line.find(c.said), std::string::npos) << line;
        EXPECT_FALSE(std::filesystem::exists(folder / "game.json"));
        EXPECT_EQ(folder.countStartingWith("game.json.bad-"), 1);
        EXPECT_EQ(folder.read("settings.json"), settings);
        App menu(platform, 1, 1280, 800, keptIn(&folder), "Menu");
        EXPECT_FALSE(menu.stage().has("continueBtn"));
        EXPECT_EQ(menu.settings().speed, 2);
    }
}

// 200 seeds in shards, which the test run spreads over the cores.
INSTANTIATE_TEST_SUITE_P(Shards, CutGames, ::testing::Range(0, 8));

}  // namespace
