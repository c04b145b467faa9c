/*
 * Puts damaged, oversized, linked or leftover files in a data folder and checks what reading and
 * saving make of them. Most tests write raw bytes, open the folder through App or store::Folder,
 * then look at three things: the value read, the lines logged on the headless platform, and the
 * names left on the disk. A refused file must be moved aside and explained by one log line, unless
 * another copy of the game holds the folder. The last tests cover the arithmetic of statistics:
 * joining two records, stopping at the limit, and merging with what another run wrote.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/kept_statistics.h"
#include "app/saved_game.h"
#include "app/settings_file.h"
#include "app/statistics.h"
#include "data_folder.h"
#include "json_text.h"
#include "stage/headless/headless_platform.h"
#include "store/folder.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder named after it and a platform of its own, whose log is where the
// reasons for refusing a file are read.
class HostileFiles : public ::testing::Test {
  protected:
    DataFolder folder{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    stage::HeadlessPlatform platform;

    // The leading :: picks the free function; without it the name would find this member, which
    // takes no argument.
    std::vector<std::string> dataLines() const { return ::dataLines(platform); }
};

// A file that reads without complaint. The cases below change one value in it, so a refusal can
// only come from that value.
const char* const kGoodGame = R"({"version": 1, "id": 5, "seed": 41, "gameDrawn": 0,
    "cosmeticDrawn": 0, "groupTrumps": false, "speed": 1, "afterLast": 0,
    "decisions": [["offer", "no thanks", 0]]})";
// Two cases below cut this text by position, so its opening must keep this exact spelling: + 1
// skips the brace, and + 15 skips {"version": 1, with the space after it and starts at "played".
const char* const kGoodStatistics = R"({"version": 1, "played": 1, "won": 1, "lost": 0,
    "drawn": 0, "currentStreak": 1, "longestStreak": 1, "handsWeMade": 0, "handsWeMadeWon": 0,
    "handsTheyMade": 0, "handsTheyMadeLost": 0, "handsAlone": 0, "handsAloneSwept": 0})";
// A table as the second version keeps it: what makes the table, then its counts.
const char* const kGoodTable = R"({"computers": "strong", "pointsToWin": 5,
    "allPass": "dealerNames", "aloneAllowed": false, "played": 1, "won": 0, "lost": 1,
    "drawn": 0, "currentStreak": 0, "longestStreak": 0, "handsWeMade": 2, "handsWeMadeWon": 1,
    "handsTheyMade": 0, "handsTheyMadeLost": 0, "handsAlone": 1, "handsAloneSwept": 0})";
// Holds the settings as a valid file, in which the cases below spoil only the speed.
const char* const kGoodSettings = R"({"version": 1, "soundOn": true, "speed": 1,
    "fourColourDeck": false, "largePrint": false, "groupTrumps": false})";

// `good` with one value put in as written, so that numbers stand exactly as a file spells them.
std::string with(const char* good, const std::string& key, const std::string& spelled) {
    // A placeholder string goes through the JSON writer and is then swapped for the raw spelling,
    // because a value such as 1e400 or NaN could not pass through a parsed number unchanged. A key
    // that `good` lacks, such as "game" in the statistics, is added.
    store::JsonValue document = readJson(good);
    document.set(key, "@");
    std::string text = document.dump();
    // The 3 is the length of "@" with its quotes. The first match is taken, so `good` must not
    // hold that string as a value already.
    text.replace(text.find("\"@\""), 3, spelled);
    return text;
}

std::string without(const char* good, const std::string& key) {
    store::JsonValue document = readJson(good);
    document.erase(key);
    return document.dump();
}

// Every file read from what a hostile or damaged disk may hold: each either reads as what it
// says, or is moved aside with one line saying why, and nothing else happens (no exception, no
// exit, no hang).
TEST_F(HostileFiles, EveryValueIsReadOrSetAsideAsDamage) {
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
        const char* said;  // "" when the file is to be read as it is
    };
    // Limits come from the code's own constants, so the cases at the limit and one past it move
    // along when a limit changes.
    const std::string most = std::to_string(Statistics::kMostCount);
    const std::string draws = std::to_string(SavedGame::kMostDraws);
    const std::string counts = R"("played": N, "won": N, "lost": 0, "drawn": 0,
        "currentStreak": N, "longestStreak": N, "handsWeMade": N, "handsWeMadeWon": N,
        "handsTheyMade": N, "handsTheyMadeLost": N, "handsAlone": N, "handsAloneSwept": N)";
    // Searching from the start again ends because digits hold no N, and neither do the key names.
    // Lost and drawn stay 0, so that played = won + lost + drawn holds for whatever number is put
    // in, and only the size of the counts is tested.
    auto allCounts = [&counts](const std::string& n) {
        std::string text = counts;
        for (std::size_t at = text.find('N'); at != std::string::npos; at = text.find('N')) {
            text.replace(at, 1, n);
        }
        return "{\"version\": 1, " + text + "}";
    };
    // statistics.json of the second version, its tables as given.
    auto tables = [](const std::vector<std::string>& entries) {
        std::string list;
        for (const std::string& entry : entries) {
            list += (list.empty() ? "" : ", ") + entry;
        }
        return R"({"version": 2, "tables": [)" + list + "]}";
    };
    // Differs from kGoodTable in its computers alone, which is enough to make it another table.
    // Placed between two copies of kGoodTable, it shows that a repeat is found even when the two
    // are not neighbours.
    const std::string defaultTable = with(kGoodTable, "computers", R"("classic")");
    // The expected text need only be part of the logged line, and tables and decisions are
    // numbered from 1 in it. Some values sit on an edge: 9007199254740993 is 2^53 + 1, which a
    // double rounds to 2^53, and -0 is a valid count. With "won" set to 1, kGoodTable claims 1 win
    // and 1 loss in 1 game, so its counts do not add up.
    const std::vector<Case> cases = {
        {"two tables", "statistics.json",
         tables({kGoodTable, with(defaultTable.c_str(), "pointsToWin", "10")}), ""},
        {"no table yet", "statistics.json", tables({}), ""},
        {"a table given twice", "statistics.json", tables({kGoodTable, defaultTable, kGoodTable}),
         "table 3 is given twice"},
        {"players the settings do not offer", "statistics.json",
         tables({with(kGoodTable, "computers", R"("expert")")}),
         "table 1's \"computers\" is not \"classic\" or \"strong\""},
        {"points to win the settings do not offer", "statistics.json",
         tables({kGoodTable, with(kGoodTable, "pointsToWin", "8")}),
         "table 2's \"pointsToWin\" is not 5, 7 or 10"},
        {"a table without its rule", "statistics.json", tables({without(kGoodTable, "allPass")}),
         "table 1's \"allPass\" is not \"dealAgain\" or \"dealerNames\""},
        {"a table whose counts do not add up", "statistics.json",
         tables({with(kGoodTable, "won", "1")}), "its counts do not add up"},
        {"a table that is not an object", "statistics.json", tables({"[1]"}),
         "table 1 is not an object"},
        {"the first version's counts under the second version", "statistics.json",
         std::string(R"({"version": 2, )") + (kGoodStatistics + 15), "\"tables\" is not a list"},
        {"a number too large for a double", "statistics.json",
         with(kGoodStatistics, "won", "1e400"), "holds a number too large to read"},
        {"a speed too large for a double", "settings.json", with(kGoodSettings, "speed", "1e400"),
         "holds a number too large to read"},
        {"seconds too large for a double", "game.json", with(kGoodGame, "afterLast", "-1e400"),
         "holds a number too large to read"},
        {"minus zero as a count", "statistics.json", with(kGoodStatistics, "drawn", "-0"), ""},
        {"2^53 + 1 games", "statistics.json", with(kGoodStatistics, "played", "9007199254740993"),
         "is not a whole number from 0 to"},
        {"a count of 2^64 - 1", "statistics.json",
         with(kGoodStatistics, "lost", "18446744073709551615"), "is not a whole number from 0 to"},
        {"a count as a fraction", "statistics.json", with(kGoodStatistics, "lost", "0.5"),
         "is not a whole number from 0 to"},
        {"NaN spelled out", "settings.json", with(kGoodSettings, "speed", "NaN"),
         "is damaged or cut short"},
        {"every count at its limit", "statistics.json", allCounts(most), ""},
        {"every count past its limit", "statistics.json",
         allCounts(std::to_string(Statistics::kMostCount + 1)), "is not a whole number from 0 to"},
        {"a stream at 2^64 - 1", "game.json",
         with(kGoodGame, "cosmeticDrawn", "18446744073709551615"),
         "\"cosmeticDrawn\" is not a whole number from 0 to"},
        {"a stream at its limit", "game.json", with(kGoodGame, "gameDrawn", draws),
         "goes back along the random stream"},
        {"a draw of 1e10", "game.json",
         with(kGoodGame, "decisions", R"([["offer", "no thanks", 10000000000]])"),
         "decision 1 lies beyond any game's draws"},
        {"an id past every id", "game.json", with(kGoodGame, "id", "9007199254740992"),
         "\"id\" is not a whole number from 0 to"},
        {"a key given twice", "statistics.json",
         std::string(R"({"version": 99, )") + (kGoodStatistics + 1),
         "is not the game's (\"version\" is given twice)"},
        {"a key given twice deep inside", "statistics.json",
         with(kGoodStatistics, "game", R"({"id": 1, "hands": 0, "hands": 1, "over": false})"),
         "(\"hands\" is given twice)"},
        {"a list where an object goes", "statistics.json", with(kGoodStatistics, "game", "[1, 2]"),
         "\"game\" is not an object"},
        {"a nesting a hundred thousand deep", "settings.json", std::string(100000, '['),
         "is damaged or cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.what);
        // Starts from an empty folder, or files set aside by an earlier case would be counted in
        // this one.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        folder.write(c.file, c.bytes);
        // Empties the log too, so that the lines read below belong to this case.
        platform.clear();
        AppSettings settings;
        settings.dataFolder = folder.string();
        // No frame is run: constructing the app is enough to read the folder's files.
        App app(platform, 7, 1280, 800, settings, "Menu");
        const std::vector<std::string> lines = dataLines();
        if (std::string(c.said).empty()) {
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(lines.empty()) << lines.front();
            EXPECT_TRUE(fs::exists(folder / c.file));
            continue;
        }
        // An ASSERT, since lines[0] below needs a line to exist.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.said), std::string::npos) << lines[0];
        // One renamed copy must remain, so the damaged bytes are kept and not deleted.
        EXPECT_EQ(folder.countStartingWith(std::string(c.file) + ".bad-"), 1);
    }
}

TEST_F(HostileFiles, ALinkInTheFolderIsNeitherFollowedNorReplaced) {
    // One link leads to a real file and the other to nothing. The second would show a write that
    // goes through a link, because that would create nothing.json.
    DataFolder elsewhere("link-target");
    elsewhere.write("theirs.json", "someone else's file");
    fs::create_symlink(elsewhere / "theirs.json", folder / "statistics.json");
    fs::create_symlink(elsewhere / "nothing.json", folder / "settings.json");
    {
        // The inner block closes the folder before the link targets are checked, so anything done
        // on closing is covered as well.
        store::Folder f(platform, folder.path());
        EXPECT_FALSE(f.load<StatisticsFile>().has_value());
        EXPECT_FALSE(f.load<SettingsFile>().has_value());
        EXPECT_EQ(dataLines().size(), 2u);
        for (const std::string& line : dataLines()) {
            EXPECT_NE(line.find("is a link, which the game does not follow; moved aside"),
                      std::string::npos)
                << line;
        }
        // A link made in the file's place later is refused, not written through.
        fs::create_symlink(elsewhere / "theirs.json", folder / "game.json");
        // This link appears after the folder was opened, so the save itself has to notice it. It
        // must report failure and leave the reason in trouble().
        SavedGame game;
        EXPECT_FALSE(f.save<GameFile>(game));
        EXPECT_NE(f.trouble().find("link"), std::string::npos) << f.trouble();
    }
    EXPECT_EQ(elsewhere.read("theirs.json"), "someone else's file");
    EXPECT_FALSE(fs::exists(elsewhere / "nothing.json"));
}

TEST_F(HostileFiles, NewFoldersAndFilesAreThePlayersAloneWhateverTheUmask) {
    // With a umask of 0 the system takes no permission bits away, so the modes seen below are
    // exactly those the store asked for. The umask belongs to the whole process and is put back
    // afterwards; the check in between is an EXPECT, which does not return early.
    const mode_t mask = ::umask(0);
    {
        store::Folder f(platform, folder / "new" / "deeper");
        EXPECT_TRUE(f.save<SettingsFile>(PlayerSettings{}));
    }
    ::umask(mask);
    auto mode = [](const fs::path& p) {
        struct stat s {};
        ::stat(p.c_str(), &s);
        // Keeps the permission bits and drops the file type, so 0700 and 0600 can be compared
        // directly.
        return s.st_mode & 0777;
    };
    // The folder made on the way counts as much as the last one.
    EXPECT_EQ(mode(folder / "new"), 0700u);
    EXPECT_EQ(mode(folder / "new" / "deeper"), 0700u);
    EXPECT_EQ(mode(folder / "new" / "deeper" / "settings.json"), 0600u);
}

TEST_F(HostileFiles, WhatARunCutShortLeftIsClearedAndSetAsideNamesNeverOverwrite) {
    // Names of this shape, a dot, the file's name and a random ending, are what an interrupted
    // save leaves behind. Opening the folder removes them, before anything is loaded, and must not
    // touch a file it does not know.
    folder.write(".game.json.Ab12Cd", "half a game");
    folder.write(".statistics.json.x9Y8z7", "");
    folder.write("notes.txt", "the player's own");
    folder.write("settings.json", "{");
    store::Folder f(platform, folder.path());
    EXPECT_EQ(folder.countStartingWith(".game.json."), 0);
    EXPECT_EQ(folder.countStartingWith(".statistics.json."), 0);
    EXPECT_EQ(folder.read("notes.txt"), "the player's own");
    // Damaged files set aside many times in one second each get a name of their own.
    for (int n = 0; n < 120; ++n) {
        // The loop runs faster than a clock that counts seconds, so a name made from the time
        // alone would repeat. Any overwritten copy would leave fewer than 120.
        folder.write("settings.json", "{ damaged " + std::to_string(n));
        EXPECT_FALSE(f.load<SettingsFile>().has_value());
    }
    EXPECT_GE(folder.countStartingWith("settings.json.bad-"), 120);
}

TEST_F(HostileFiles, ASecondCopyOfTheGameOnTheFolderReadsButWritesNothingAndSaysSo) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "in the browser the page holds the folder (Web Locks): the browser test";
#endif
    folder.write("statistics.json", kGoodStatistics);
    folder.write("settings.json", "{ damaged");
    // The order matters: the first to open the folder holds it for as long as it lives, and the
    // second can then only read.
    store::Folder first(platform, folder.path());
    platform.clear();
    store::Folder second(platform, folder.path());
    EXPECT_TRUE(first.keeping());
    EXPECT_FALSE(second.keeping());
    EXPECT_EQ(second.trouble(),
              "Partners is open in another window: this one will not keep its games");
    // Counts from a version 1 file, which names no table, are read as those of TableChoice{}.
    EXPECT_EQ(second.load<StatisticsFile>()->of(TableChoice{}).won, 1);
    // A damaged file is the writer's to move.
    EXPECT_FALSE(second.load<SettingsFile>().has_value());
    EXPECT_TRUE(fs::exists(folder / "settings.json"));
    // An empty record is offered. Had it been written, the win read on the next line would be
    // gone.
    EXPECT_FALSE(second.save<StatisticsFile>({}));
    EXPECT_EQ(second.load<StatisticsFile>()->of(TableChoice{}).won, 1);
}

// Plays one run of results twice: once straight through into `whole`, and once split into a record
// and a tally that are then joined. Both must come out equal. Two wins followed by one give a
// streak of 3, which neither part holds alone, so taking the larger of the two longest streaks is
// not enough.
TEST(JoinedStatistics, AddsTheCountsAndJoinsTheStreaksAsTheyRan) {
    struct Case {
        std::vector<const char*> before, after;
    };
    const Case cases[] = {
        {{}, {}},
        {{"win", "win"}, {"win"}},
        {{"win", "loss", "win"}, {"win", "win", "draw", "win"}},
        {{"loss"}, {"win", "win", "win"}},
        {{"win", "win", "win"}, {"loss", "win"}},
        {{"win", "win"}, {"win", "loss", "win", "win", "win", "win"}},
    };
    for (const Case& c : cases) {
        Statistics before;
        Statistics whole;
        StatisticsTally after;
        for (const char* r : c.before) {
            before.countGame(r);
            whole.countGame(r);
        }
        for (const char* r : c.after) {
            after.countGame(r);
            whole.countGame(r);
        }
        // One hand goes to either side of the split and both go to `whole`, so the hand counts are
        // joined too.
        before.countHand(1, true, {5, 0});
        whole.countHand(1, true, {5, 0});
        after.countHand(2, false, {3, 2});
        whole.countHand(2, false, {3, 2});
        EXPECT_EQ(joined(before, after), whole) << c.before.size() << "+" << c.after.size();
    }
}

// A count past kMostCount would be refused when the file is next read, so a full record stops
// changing altogether. Even a loss leaves it alone, streak included.
TEST(JoinedStatistics, ARecordAtTheLimitStaysAsItIs) {
    Statistics full;
    full.played = full.won = full.currentStreak = full.longestStreak = Statistics::kMostCount;
    Statistics more = full;
    more.countGame("win");
    more.countGame("loss");
    EXPECT_EQ(more, full);
    // The percentage must still come out right with the largest counts.
    EXPECT_EQ(full.winRate(), 100);
    StatisticsTally one;
    one.countGame("win");
    // Joining obeys the same limit as counting one game at a time.
    EXPECT_EQ(joined(full, one), full);
}

TEST_F(HostileFiles, AWriterThatWentBeforeIsNeverLost) {
    // This run counts a game while another, which held the folder before, kept two more.
    store::Folder f(platform, folder.path());
    KeptStatistics kept;
    // The file does not exist yet, so this run starts from nothing and its own share is the single
    // win counted below.
    kept.load(f);
    kept.startGame(1, KeptStatistics::Start::New, TableChoice{});
    kept.game({10, 4}, "win", 5);
    Statistics theirs;
    theirs.countGame("loss");
    theirs.countGame("loss");
    // Written behind the back of `kept`, which loaded before these two losses existed.
    ASSERT_TRUE(f.save<StatisticsFile>({{{TableChoice{}, theirs}}, {}}));
    // Must add this run's win to what the file holds now: 2 losses + 1 win = 3 games. Writing only
    // what was loaded plus the win would leave 1.
    kept.keep(f);
    const Statistics now = f.load<StatisticsFile>()->of(TableChoice{});
    EXPECT_EQ(now.played, 3);
    EXPECT_EQ(now.won, 1);
    EXPECT_EQ(now.lost, 2);
    // The copy in memory takes up the merged counts as well, so what is shown agrees with the
    // file.
    EXPECT_EQ(kept.of(TableChoice{}), now);
}

}  // namespace
