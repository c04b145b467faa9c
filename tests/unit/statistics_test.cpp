#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/sim/simulator.h"
#include "app/statistics.h"
#include "data_folder.h"
#include "table/parking.h"
#include "table_fixture.h"

namespace {

TEST(Statistics, GamesCountTheirResultsAndWinningStreaks) {
    struct Case {
        std::vector<const char*> results;
        int won, lost, drawn, current, longest, rate;
    };
    const Case cases[] = {
        {{}, 0, 0, 0, 0, 0, 0},
        {{"win"}, 1, 0, 0, 1, 1, 100},
        {{"win", "win", "loss", "win", "win", "win", "draw"}, 5, 1, 1, 0, 3, 71},
        {{"loss", "win", "draw", "win", "win"}, 3, 1, 1, 2, 2, 60},
        {{"loss", "loss", "loss"}, 0, 3, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Statistics s;
        for (const char* result : c.results) {
            s.countGame(result);
        }
        const auto n = static_cast<int>(c.results.size());
        EXPECT_EQ(s.played, n);
        EXPECT_EQ(s.won, c.won) << n;
        EXPECT_EQ(s.lost, c.lost) << n;
        EXPECT_EQ(s.drawn, c.drawn) << n;
        EXPECT_EQ(s.currentStreak, c.current) << n;
        EXPECT_EQ(s.longestStreak, c.longest) << n;
        EXPECT_EQ(s.winRate(), c.rate) << n;
    }
}

TEST(Statistics, HandsCountWhoMadeTrumpWhetherTheyMadeItAndTheUsersLoneHands) {
    struct Hand {
        int maker;
        bool alone;
        std::array<int, 2> tricks;  // team 1 (the user's), team 2
    };
    Statistics s;
    const Hand hands[] = {
        {1, true, {5, 0}},                       // the user alone, all five
        {1, true, {4, 1}},                       // the user alone, made it with four
        {3, true, {5, 0}},                       // the partner alone: not the user's lone hand
        {3, false, {2, 3}},                      // the partner's trump, lost
        {1, false, {3, 2}}, {2, false, {3, 2}},  // the left seat's trump, lost by its team
        {4, false, {1, 4}},                      // the right seat's, made
        {4, true, {0, 5}},  {0, false, {0, 0}},  // nobody made trump: counts nowhere
    };
    for (const Hand& h : hands) {
        s.countHand(h.maker, h.alone, h.tricks);
    }
    EXPECT_EQ(s.handsWeMade, 5);
    EXPECT_EQ(s.handsWeMadeWon, 4);
    EXPECT_EQ(s.handsTheyMade, 3);
    EXPECT_EQ(s.handsTheyMadeLost, 1);
    EXPECT_EQ(s.handsAlone, 2);
    EXPECT_EQ(s.handsAloneSwept, 1);
    EXPECT_EQ(s.played, 0);  // hands are no games
}

TEST(Statistics, WholeGamesAtTheTableAreCountedAndKeptForTheNextRun) {
    DataFolder folder("simulated-statistics");
    std::ostringstream trace;
    SimulationOptions options;
    options.games = 4;
    options.seed = 11;
    options.trace = &trace;
    options.dataFolder = folder.string();
    ASSERT_EQ(simulate(options).games, 4);

    // What the trace says happened, told apart from how the statistics count it.
    std::vector<std::string> results;
    int handsWithAMaker = 0;
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json e = nlohmann::json::parse(line);
        if (e["ev"] == "game") {
            results.push_back(e["result"]);
        } else if (e["ev"] == "hand" && e["maker"].get<int>() >= 1) {
            ++handsWithAMaker;
        }
    }
    ASSERT_EQ(results.size(), 4u);

    stage::HeadlessPlatform platform;
    AppSettings settings;
    settings.dataFolder = folder.string();
    App app(platform, 1, 1280, 800, settings, "Statistics");
    const Statistics& s = app.statistics();
    EXPECT_EQ(s.played, 4);
    EXPECT_EQ(s.won, static_cast<int>(std::count(results.begin(), results.end(), "win")));
    EXPECT_EQ(s.lost, static_cast<int>(std::count(results.begin(), results.end(), "loss")));
    EXPECT_EQ(s.drawn, static_cast<int>(std::count(results.begin(), results.end(), "draw")));
    EXPECT_EQ(s.handsWeMade + s.handsTheyMade, handsWithAMaker);
    EXPECT_GT(handsWithAMaker, 4);
    EXPECT_EQ(app.stage().find("played").text, "4");
    EXPECT_EQ(app.stage().find("handsWeMade").text,
              std::to_string(s.handsWeMadeWon) + " of " + std::to_string(s.handsWeMade));
}

class StatisticsScreenTest : public TableTest {
  protected:
    DataFolder folder{"statistics-screen"};

    void openStatistics() {
        app.reset();
        platform.clear();
        AppSettings settings;
        settings.dataFolder = folder.string();
        app = std::make_unique<App>(platform, 7, 1280, 800, settings, "Statistics");
    }
};

TEST_F(StatisticsScreenTest, AResetAsksFirstAndThenClearsEveryCountForGood) {
    SimulationOptions options;
    options.games = 2;
    options.dataFolder = folder.string();
    ASSERT_EQ(simulate(options).games, 2);
    openStatistics();
    ASSERT_EQ(app->statistics().played, 2);
    EXPECT_EQ(at("resetPanel"), kParked);

    tap("resetBtn");
    EXPECT_EQ(at("resetPanel"), (stage::Vec2{640, 400}));
    EXPECT_EQ(app->statistics().played, 2);  // nothing yet: it asks first
    tap("backBtn");                          // under the question: not reached
    EXPECT_EQ(app->screenName(), "Statistics");
    tap("keepBtn");
    EXPECT_EQ(at("resetPanel"), kParked);
    EXPECT_EQ(app->statistics().played, 2);

    tap("resetBtn");
    tap("resetYesBtn");
    EXPECT_EQ(at("resetPanel"), kParked);
    EXPECT_EQ(app->statistics(), Statistics{});
    EXPECT_EQ(object("played").text, "0");
    EXPECT_EQ(object("winRate").text, "\u2013");
    openStatistics();
    EXPECT_EQ(app->statistics(), Statistics{});
}

}  // namespace
