/*
 * Checks how games and hands are counted, how the counts are kept per table in a data folder, and
 * how the Statistics screen shows and resets them. The first tests feed a Statistics object by
 * hand. The later ones seed a folder with keepTables or a raw file, run simulate or an App on it,
 * and then read the folder back with keptIn or open a new App there, so that what is compared has
 * passed through the file. Whatever wrote to the folder must have finished before the next reader
 * opens it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/accessible_table.h"
#include "app/app.h"
#include "app/settings_file.h"
#include "app/sim/simulator.h"
#include "app/statistics.h"
#include "data_folder.h"
#include "json_text.h"
#include "played_game.h"
#include "stage/parking.h"
#include "store/folder.h"
#include "table_fixture.h"
#include "words/words.h"

namespace {

// A record of `wins` games won in a row, and a hand that each team made.
Statistics wonInARow(int wins) {
    // With 3 wins the result has played, won, currentStreak and longestStreak at 3. Different win
    // counts give records that can be told apart, so a test can seed several tables and see if one
    // was mistaken for another.
    Statistics s;
    for (int game = 0; game < wins; ++game) {
        s.countGame("win");
    }
    // Seat 1 makes trump and its team takes 3 tricks, so that hand is won; seat 2 makes trump
    // while the other team takes 3, so that one is lost. handsWeMade, handsWeMadeWon,
    // handsTheyMade and handsTheyMadeLost are thus 1 whatever the number of wins, and the lone
    // counts stay 0.
    s.countHand(1, false, {3, 2});
    s.countHand(2, false, {3, 2});
    return s;
}

rules::Variant rulesOf(int pointsToWin, bool dealerNames = false, bool alone = true) {
    // Starts from the default Variant and sets three of its fields, so any other rule keeps its
    // default. Two tables built here differ just by these arguments.
    rules::Variant v;
    v.pointsToWin = pointsToWin;
    v.allPass =
        dealerNames ? rules::Variant::AllPass::DealerNames : rules::Variant::AllPass::DealAgain;
    v.aloneAllowed = alone;
    return v;
}

// Both serve as map keys and as expected tables, so they must compare equal to the table worked
// out from a simulation's seats and rules.
const TableChoice kStrongTo5(ComputerPlayers::Strong, rulesOf(5));
const TableChoice kClassicTo7(ComputerPlayers::Classic, rulesOf(7));

// A failed ASSERT_TRUE leaves this helper but not the test that called it, which runs on with the
// failure recorded. The assertion also requires the helper to return void. The second member of
// the saved record, the game last counted, is left at its default.
void keepTables(const DataFolder& folder, const std::map<TableChoice, Statistics>& tables) {
    stage::HeadlessPlatform platform;
    ASSERT_TRUE(store::Folder(platform, folder.path()).save<StatisticsFile>({tables, {}}));
}

StatisticsRecord keptIn(const DataFolder& folder) {
    stage::HeadlessPlatform platform;
    // A load that yields nothing becomes an empty record, so a caller sees no tables instead of an
    // error.
    return store::Folder(platform, folder.path())
        .load<StatisticsFile>()
        .value_or(StatisticsRecord{});
}

TEST(Statistics, GamesCountTheirResultsAndWinningStreaks) {
    struct Case {
        std::vector<const char*> results;
        // The fields follow the order of the numbers in each row: after the results come won,
        // lost, drawn, the current streak, the longest streak and the win rate in percent.
        int won, lost, drawn, current, longest, rate;
    };
    // A draw counts as a game played and ends a streak. In the third row 5 wins of 7 games are
    // 71.4 percent, shown as 71, and the last draw sets the current streak to 0 while the longest
    // stays 3. In the fourth the draw parts the first win from the last two, so the longest is 2.
    // With no games the rate is 0, not a division by zero.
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
        // The number of results also labels a failure; it differs from row to row (0, 1, 7, 5, 3),
        // so it tells which row failed.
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
        // The seat that made trump, 1 to 4, or 0 for nobody. Seats 1 and 3 are the user's team, 2
        // and 4 the other.
        int maker;
        bool alone;
        std::array<int, 2> tricks;  // team 1 (the user's), team 2
    };
    Statistics s;
    // Makers 1, 1, 3, 3 and 1 give five hands for the user's team, of which the one with 2 tricks
    // is lost, leaving 4 won. Makers 2, 4 and 4 give three for the others, with the first lost.
    // Two hands were played alone from seat 1, and one of them took all five tricks.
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
    // Naming a data folder makes the simulation keep its counts there, which the App below then
    // reads.
    options.dataFolder = folder.string();
    ASSERT_EQ(simulate(options).games, 4);

    // What the trace says happened, told apart from how the statistics count it.
    std::vector<std::string> results;
    int handsWithAMaker = 0;
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);) {
        const store::JsonValue e = readJson(line);
        if (e.find("ev")->text() == "game") {
            // The maker is looked up just on "hand" events, because && stops at the first false
            // part. A maker of 0 means nobody made trump, and such a hand is left out as the
            // statistics leave it out.
            results.push_back(e.find("result")->text());
        } else if (e.find("ev")->text() == "hand" && e.find("maker")->asSigned() >= 1) {
            ++handsWithAMaker;
        }
    }
    ASSERT_EQ(results.size(), 4u);

    // A new App on the same folder has played nothing itself, so its counts can come from nowhere
    // but the file.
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
    // More hands than games shows that the sum above was compared over hands counted one by one,
    // not once per game.
    EXPECT_GT(handsWithAMaker, 4);
    EXPECT_EQ(app.stage().find("played").text, "4");
    EXPECT_EQ(app.stage().find("handsWeMade").text,
              std::to_string(s.handsWeMadeWon) + " of " + std::to_string(s.handsWeMade));
}

class StatisticsScreenTest : public TableTest {
  protected:
    // One folder lasts through the whole test, so an App opened again finds what the one before it
    // wrote.
    DataFolder folder{"statistics-screen"};

    void openStatistics() {
        // The old App must go before the platform is cleared and the new one built. Assigning
        // alone would build the new App while the old one still used the same platform and folder.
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
    // The open question stands at the middle of the 1280 by 800 screen: 1280 / 2 = 640 and 800 / 2
    // = 400.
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
    // With no games played the screen shows a dash, although winRate() itself returns 0.
    EXPECT_EQ(object("winRate").text, "\u2013");
    // Opening the screen again reads the folder, so this proves that the reset was written and not
    // just applied in memory.
    openStatistics();
    EXPECT_EQ(app->statistics(), Statistics{});
}

// The file of the first version held the one table there was: its counts are the default
// table's, and what it says of the game last counted still holds.
TEST(TableStatistics, AFileOfTheFirstVersionIsTheDefaultTables) {
    struct Case {
        const char* what;
        std::string bytes;
        std::map<TableChoice, Statistics> tables;
        CountedGame game;
    };
    // These are the fields of wonInARow(3) as text; a change to that helper must be made here too.
    const std::string counts = R"("played": 3, "won": 3, "lost": 0, "drawn": 0,
        "currentStreak": 3, "longestStreak": 3, "handsWeMade": 1, "handsWeMadeWon": 1,
        "handsTheyMade": 1, "handsTheyMadeLost": 1, "handsAlone": 0, "handsAloneSwept": 0)";
    const std::string zeros = R"("played": 0, "won": 0, "lost": 0, "drawn": 0,
        "currentStreak": 0, "longestStreak": 0, "handsWeMade": 0, "handsWeMadeWon": 0,
        "handsTheyMade": 0, "handsTheyMadeLost": 0, "handsAlone": 0, "handsAloneSwept": 0)";
    // The last row expects no tables at all: a file whose counts are all zero yields no entry for
    // the default table, rather than an entry of zeros.
    const Case cases[] = {
        {"counts", "{\"version\": 1, " + counts + "}", {{TableChoice{}, wonInARow(3)}}, {}},
        {"counts and the game last counted",
         "{\"version\": 1, " + counts + R"(, "game": {"id": 77, "hands": 4, "over": false}})",
         {{TableChoice{}, wonInARow(3)}},
         {77, 4, false}},
        {"nothing counted yet", "{\"version\": 1, " + zeros + "}", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder folder("first-version");
        folder.write("statistics.json", c.bytes);
        const StatisticsRecord record = keptIn(folder);
        EXPECT_EQ(record.tables, c.tables);
        EXPECT_EQ(record.game, c.game);

        // A player of Strong players opens the game: the old counts stand as the default
        // table's, and a Strong game written beside them keeps them so, in the new layout.
        stage::HeadlessPlatform platform;
        AppSettings settings;
        settings.dataFolder = folder.string();
        settings.computers = ComputerPlayers::Strong;
        {
            // The inner block ends this App before the simulation below writes to the same folder.
            App app(platform, 1, 1280, 800, settings, "Menu");
            EXPECT_EQ(app.statistics(), Statistics{});
            EXPECT_EQ(app.keptStatistics().of(TableChoice{}), record.of(TableChoice{}));
        }
        SimulationOptions options;
        // The first seat is the user's. The three others must be of one kind for the game to
        // belong to a table, here the Strong one with default rules.
        options.seats = {SeatKind::BuiltIn, SeatKind::Strong, SeatKind::Strong, SeatKind::Strong};
        options.dataFolder = folder.string();
        ASSERT_EQ(simulate(options).games, 1);
        EXPECT_EQ(readJson(folder.read("statistics.json")).find("version")->asSigned(), 2);
        const StatisticsRecord written = keptIn(folder);
        EXPECT_EQ(written.of(TableChoice{}), record.of(TableChoice{}));
        EXPECT_EQ(written.of(TableChoice(ComputerPlayers::Strong, {})).played, 1);
    }
}

// A game counts at its own table, and at no other: each table's win rate is of its games alone.
TEST(TableStatistics, AGameCountsAtTheTableItIsPlayedAtAlone) {
    struct Case {
        std::array<SeatKind, 4> seats;
        rules::Variant rules;
        // The table at which the game should be counted, worked out by hand from the seats and
        // rules.
        TableChoice table;
    };
    constexpr SeatKind kB = SeatKind::BuiltIn;
    constexpr SeatKind kC = SeatKind::Classic;
    constexpr SeatKind kS = SeatKind::Strong;
    // Three rows play at tables that already have counts in the map below, and three at tables
    // without any, so both adding to an entry and making a new one are covered.
    const Case cases[] = {
        {{kB, kC, kC, kC}, {}, TableChoice{}},
        {{kB, kS, kS, kS}, rulesOf(5), kStrongTo5},
        {{kB, kS, kS, kS}, {}, TableChoice(ComputerPlayers::Strong, {})},
        {{kB, kC, kC, kC}, rulesOf(7), kClassicTo7},
        {{kB, kC, kC, kC},
         rulesOf(10, true),
         TableChoice(ComputerPlayers::Classic, rulesOf(10, true))},
        {{kB, kC, kC, kC},
         rulesOf(10, false, false),
         TableChoice(ComputerPlayers::Classic, rulesOf(10, false, false))},
    };
    // The streaks 4, 2 and 1 differ, so counts added to or copied from the wrong table would show.
    const std::map<TableChoice, Statistics> before = {
        {TableChoice{}, wonInARow(4)}, {kStrongTo5, wonInARow(2)}, {kClassicTo7, wonInARow(1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(tableName(c.table));
        DataFolder folder("own-table");
        keepTables(folder, before);
        SimulationOptions options;
        options.seats = c.seats;
        options.variant = c.rules;
        options.dataFolder = folder.string();
        const SimulationSummary summary = simulate(options);
        ASSERT_EQ(summary.games, 1);
        EXPECT_EQ(summary.keepingTrouble, "");

        const StatisticsRecord after = keptIn(folder);
        std::map<TableChoice, Statistics> expected = before;
        // One game was played, so a team's wins are 0 or 1, and neither having 1 means a draw. For
        // a table not yet in the map, [] first makes an empty record. At the default table a win
        // turns 4 played and a streak of 4 into 5 and 5; a loss gives 5 played and a streak of 0.
        expected[c.table].countGame(summary.team1Wins == 1   ? "win"
                                    : summary.team2Wins == 1 ? "loss"
                                                             : "draw");
        // The number of new hands isn't known beforehand, so the hand check asks whether the sum
        // grew: it must at the game's table, say from 2 to more, and must not at the others.
        for (const auto& [table, counts] : after.tables) {
            SCOPED_TRACE(tableName(table));
            EXPECT_EQ(counts.played, expected[table].played);
            EXPECT_EQ(counts.won, expected[table].won);
            EXPECT_EQ(counts.currentStreak, expected[table].currentStreak);
            // Hands count where the game does.
            EXPECT_EQ(counts.handsWeMade + counts.handsTheyMade >
                          expected[table].handsWeMade + expected[table].handsTheyMade,
                      table == c.table);
        }
        // The loop visits the tables found in the file, so a table lost from it would go unnoticed
        // without this comparison of sizes.
        EXPECT_EQ(after.tables.size(), expected.size());
    }
}

// Seatings that no table of the game has count nowhere, and say so.
TEST(TableStatistics, ASimulationOfNoTableCountsNothingAndSaysSo) {
    struct Case {
        const char* what;
        std::array<SeatKind, 4> seats;
        bool paired;
    };
    // The first row mixes kinds among the three computer seats. The seats of the second would make
    // the default table, so there it is the pairing alone that keeps the games from counting.
    const Case cases[] = {
        {"mixed computer players",
         {SeatKind::BuiltIn, SeatKind::Strong, SeatKind::Classic, SeatKind::Classic},
         false},
        {"paired games",
         {SeatKind::BuiltIn, SeatKind::Classic, SeatKind::Classic, SeatKind::Classic},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder folder("no-table");
        keepTables(folder, {{TableChoice{}, wonInARow(2)}});
        SimulationOptions options;
        options.seats = c.seats;
        options.paired = c.paired;
        options.dataFolder = folder.string();
        EXPECT_NE(simulate(options).keepingTrouble.find("the statistics count no game"),
                  std::string::npos);
        EXPECT_EQ(keptIn(folder).tables,
                  (std::map<TableChoice, Statistics>{{TableChoice{}, wonInARow(2)}}));
    }
}

// A game begun at one table and finished after the settings chose another counts at the one it
// was played at, and its end says that table's winning streak.
TEST(TableStatistics, AGameContinuedAfterTheSettingsChangedCountsWhereItBegan) {
    const DataFolder folder("continued-table");
    keepTables(folder, {{TableChoice{}, wonInARow(7)}, {kStrongTo5, wonInARow(4)}});
    {
        // Given a pointer, keptIn is another overload than the one above: it returns settings for
        // the folder, not a statistics record.
        AppSettings settings = keptIn(&folder);
        settings.computers = ComputerPlayers::Strong;
        settings.pointsToWin = 5;
        PlayedGame first(settings, 5, "Game");
        // Six decisions by the user put the game well under way before it is saved, so there is
        // something to continue.
        while (first.app.table()->userDecisions.size() < 6) {
            first.frame();
        }
        first.app.saveGame();
    }
    {
        // The player chooses the default table in Settings.
        stage::HeadlessPlatform platform;
        ASSERT_TRUE(store::Folder(platform, folder.path()).save<SettingsFile>(PlayerSettings{}));
    }
    PlayedGame continued(&folder, 0, kContinueScreen);
    // The settings now choose the default table while the saved game belongs to the Strong one.
    // Without this difference the test could not tell which of the two decides where the game
    // counts.
    EXPECT_EQ(continued.app.chosenTable(), TableChoice{});
    continued.playToTheEnd();
    ASSERT_TRUE(continued.over());

    const KeptStatistics& kept = continued.app.keptStatistics();
    const Statistics strong = kept.of(kStrongTo5);
    EXPECT_EQ(strong.played, 5);
    // The table began with 4 wins in 4 games, so won is 5 exactly when the continued game was won,
    // and the streak is then 5. A loss or a draw sets it to 0.
    EXPECT_EQ(strong.currentStreak, strong.won == 5 ? 5 : 0);
    EXPECT_EQ(kept.of(TableChoice{}), wonInARow(7));
    EXPECT_EQ(continued.app.stage().find("goText3").text,
              words::kStreak + std::to_string(strong.currentStreak));
    EXPECT_EQ(keptIn(folder).of(kStrongTo5), strong);
}

class TablesOnScreenTest : public TableTest {
  protected:
    DataFolder folder{"tables-on-screen"};

    void openStatistics(const AppSettings& chosen) {
        app.reset();
        platform.clear();
        // The caller's settings are copied so that the folder can be replaced; whatever folder
        // they named is ignored.
        AppSettings settings = chosen;
        settings.dataFolder = folder.string();
        app = std::make_unique<App>(platform, 7, 1280, 800, settings, "Statistics");
    }
    std::string shown() { return object("tableName").text; }
};

// The screen opens on the table the settings choose now, played at or not, and moves round
// every table that has statistics, in their order.
TEST_F(TablesOnScreenTest, ItOpensOnTheChosenTableAndMovesRoundTheOthers) {
    keepTables(folder, {{TableChoice{}, wonInARow(3)}, {kStrongTo5, wonInARow(1)}});
    struct Case {
        const char* what;
        ComputerPlayers computers;
        // Rules given for this run alone; when empty, the rules come from the settings.
        std::optional<rules::Variant> rulesForRun;
        const char* opensOn;
        std::vector<const char*> nextOnes;  // from it on, round to it again
    };
    // Each row's list ends with the table it opens on, so following it goes once round. The third
    // row's table has no statistics, yet it has its place in the round because it is the chosen
    // one.
    const Case cases[] = {
        {"the default table",
         ComputerPlayers::Classic,
         std::nullopt,
         "Classic players, 10 points",
         {"Strong players, 5 points", "Classic players, 10 points"}},
        {"Strong players to 5, from the command line",
         ComputerPlayers::Strong,
         rulesOf(5),
         "Strong players, 5 points",
         {"Classic players, 10 points", "Strong players, 5 points"}},
        {"a table never played at",
         ComputerPlayers::Classic,
         rulesOf(7, true, false),
         "Classic players, 7 points, dealer names, nobody alone",
         {"Classic players, 10 points", "Strong players, 5 points",
          "Classic players, 7 points, dealer names, nobody alone"}},
    };
    const std::map<std::string, Statistics> counts = {
        {"Classic players, 10 points", wonInARow(3)},
        {"Strong players, 5 points", wonInARow(1)},
        {"Classic players, 7 points, dealer names, nobody alone", Statistics{}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppSettings settings;
        settings.computers = c.computers;
        settings.rulesForRun = c.rulesForRun;
        openStatistics(settings);
        EXPECT_EQ(shown(), c.opensOn);
        EXPECT_EQ(app->statistics(), counts.at(c.opensOn));
        // A screen reader says where the arrows lead, not what they look like.
        std::vector<std::string> said;
        for (const AccessibleControl& control : accessibleControls(*app)) {
            said.push_back(control.name);
        }
        EXPECT_NE(std::find(said.begin(), said.end(), "Previous table"), said.end());
        EXPECT_NE(std::find(said.begin(), said.end(), "Next table"), said.end());
        for (const char* next : c.nextOnes) {
            tap("nextTableBtn");
            EXPECT_EQ(shown(), next);
            EXPECT_EQ(object("played").text, std::to_string(counts.at(next).played));
            // The seeded games were all won, so a table with games shows 100%, and the one without
            // shows the dash.
            EXPECT_EQ(object("winRate").text, counts.at(next).played > 0 ? "100%" : "\u2013");
        }
        tap("previousTableBtn");
        // The loop ended on the opening table, the last in the list, so one step back is the entry
        // before it. In the third row that is "Strong players, 5 points". The list needs at least
        // two entries for this index.
        EXPECT_EQ(shown(), c.nextOnes[c.nextOnes.size() - 2]);
    }
}

TEST_F(TablesOnScreenTest, AloneAtItsTableItHasNoWayToOthers) {
    keepTables(folder, {{kStrongTo5, wonInARow(1)}});
    AppSettings settings;
    settings.computers = ComputerPlayers::Strong;
    settings.pointsToWin = 5;
    openStatistics(settings);
    EXPECT_EQ(shown(), "Strong players, 5 points");
    // With a single table to show, the arrows are absent from the stage altogether, so a test must
    // ask with has() before looking for them.
    EXPECT_FALSE(stage().has("nextTableBtn"));
    EXPECT_FALSE(stage().has("previousTableBtn"));
}

// Reset clears the table shown, as its question says, and no other; the cleared table, now
// without statistics, is no longer among those to move to.
TEST_F(TablesOnScreenTest, AResetClearsTheTableShownAlone) {
    keepTables(folder, {{TableChoice{}, wonInARow(3)}, {kStrongTo5, wonInARow(1)}});
    openStatistics({});
    tap("nextTableBtn");
    // Stops here if the move failed, since the reset would otherwise clear a different table and
    // the checks below would mislead.
    ASSERT_EQ(shown(), "Strong players, 5 points");
    tap("resetBtn");
    tap("resetYesBtn");
    EXPECT_EQ(object("played").text, "0");
    EXPECT_EQ(shown(), "Strong players, 5 points");
    // The cleared table's entry is gone from the file, not kept with zeros, while the screen goes
    // on showing that table.
    EXPECT_EQ(keptIn(folder).tables,
              (std::map<TableChoice, Statistics>{{TableChoice{}, wonInARow(3)}}));
    // Laid out again, the screen replays its taps on the same tables: the Reset again clears
    // the table it cleared, and nothing else.
    app->resize(640, 400);
    EXPECT_EQ(shown(), "Strong players, 5 points");
    tap("previousTableBtn");
    EXPECT_EQ(object("played").text, "3");
    EXPECT_EQ(keptIn(folder).tables,
              (std::map<TableChoice, Statistics>{{TableChoice{}, wonInARow(3)}}));

    // A fresh screen has no taps to replay: it opens on the default table, now the one table left,
    // so there is nothing to move to.
    openStatistics({});
    EXPECT_EQ(shown(), "Classic players, 10 points");
    EXPECT_EQ(object("played").text, "3");
    EXPECT_FALSE(stage().has("nextTableBtn"));
}

}  // namespace
