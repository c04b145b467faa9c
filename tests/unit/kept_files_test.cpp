/*
 * Writes good settings, statistics and saved-game files into a test folder, damages or blocks
 * them, and checks what the game then loads, logs and leaves on disk. The fixture saves known
 * values through store::Folder, and the tests open either a whole App on that folder or a
 * store::Folder of their own. A table of damage cases, each with the words it should bring to the
 * log, drives the longest test. The fixture's platform collects log lines and counts persist
 * calls, so it has to be cleared between writing the good files and opening the game on them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/saved_game.h"
#include "app/settings_file.h"
#include "app/settings_rows.h"
#include "app/statistics.h"
#include "data_folder.h"
#include "json_text.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"
#include "store/folder.h"
#include "store/whole_file.h"

namespace {

namespace fs = std::filesystem;

// Each row of settingRows() must differ here from a default PlayerSettings, or a value read from
// disk could not be told from one filled in as a default.
// ASettingsFileWrittenBeforeASettingExistedReadsItAsItsDefault asserts this row by row, so a new
// setting needs a line here too.
PlayerSettings chosenSettings() {
    PlayerSettings s;
    s.soundOn = false;
    s.speed = 2;
    s.fourColourDeck = true;
    s.largePrint = true;
    s.groupTrumps = true;
    s.pointsToWin = 5;
    s.allPass = rules::Variant::AllPass::DealerNames;
    s.aloneAllowed = false;
    s.computers = ComputerPlayers::Strong;
    s.tapTwice = true;
    s.playForcedCard = true;
    s.reduceMotion = true;
    s.vibrate = true;
    s.felt = FeltTheme::Dark;
    return s;
}

// Keep at least one decision: the game.json cases in damages() rewrite the first entry of the list
// in place, and their expected messages call it decision 1.
SavedGame someGame() {
    SavedGame g;
    g.seed = 41;
    g.speed = 2;
    g.decisions = {{UserQuestion::Offer, "no thanks", 0}};
    g.afterLast = 1.5;
    return g;
}

// Built through the counting methods rather than by setting totals, because a record whose counts
// do not add up is refused on loading. The four results make three wins and one loss.
Statistics someRecord() {
    Statistics s;
    for (const char* result : {"win", "win", "loss", "win"}) {
        s.countGame(result);
    }
    s.countHand(1, true, {5, 0});
    s.countHand(2, false, {3, 2});
    return s;
}

class KeptFiles : public ::testing::Test {
  protected:
    // Named after the running test, so that tests do not share a folder by name.
    DataFolder folder{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    stage::HeadlessPlatform platform;

    // Every file as the game writes them, and nothing in the log.
    void keepAll() {
        store::Folder f(platform, folder.path());
        f.save<SettingsFile>(chosenSettings());
        // One table under the default TableChoice: tests look it up with of(TableChoice{}), and
        // the damage cases reach it as entry 0 of "tables".
        f.save<StatisticsFile>({{{TableChoice{}, someRecord()}}, {}});
        f.save<GameFile>(someGame());
        platform.clear();
    }
    // Each call starts a new game on the same folder and the same platform, so the files are read
    // afresh while log lines from before the call stay until platform.clear().
    std::unique_ptr<App> open() {
        AppSettings settings;
        settings.dataFolder = folder.string();
        return std::make_unique<App>(platform, 7, 1280, 800, settings, "Menu");
    }
    // The leading :: is needed: inside the class the plain name means this member, which hides the
    // free function of the same name.
    std::vector<std::string> dataLines() const { return ::dataLines(platform); }
};

struct Damage {
    const char* what;
    const char* file;
    // Takes the folder and the file's bytes from before the damage. A case that only alters one
    // field starts from those bytes, so that nothing else in the file can be what the game objects
    // to.
    std::function<void(const DataFolder&, const std::string& good)> apply;
    const char* said;  // part of the one line the game says
};

// The seed is fixed and the standard defines the sequence of mt19937, so each run damages a file
// with the same 300 bytes and a failure can be repeated.
std::string randomBytes() {
    std::mt19937 random(12345);
    std::string bytes(300, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

// Changes the version and leaves the other fields as they were, so a refusal can only come from
// the version check.
std::string withVersion(const std::string& good, int version) {
    store::JsonValue document = readJson(good);
    document.set("version", version);
    return document.dump();
}

std::vector<Damage> damages() {
    std::vector<Damage> cases;
    for (const char* file : {"settings.json", "statistics.json", "game.json"}) {
        // Makes an apply function that ignores the good bytes and writes fixed ones. The inner
        // lambda copies the bytes because it is called long after write() has returned; the file
        // pointer is to a string literal and stays valid.
        auto write = [file](std::string bytes) {
            return [file, bytes](const DataFolder& f, const std::string&) { f.write(file, bytes); };
        };
        cases.push_back({"empty", file, write(""), "is empty"});
        // The first half of a JSON object has lost its closing brace, so wherever the cut falls
        // the text cannot be a whole document.
        cases.push_back({"cut in half", file,
                         [file](const DataFolder& f, const std::string& good) {
                             f.write(file, good.substr(0, good.size() / 2));
                         },
                         "is damaged or cut short"});
        cases.push_back({"random bytes", file, write(randomBytes()), "is damaged or cut short"});
        cases.push_back({"JSON that is not an object", file, write("[1, 2, 3]"),
                         "is not the game's (no version number)"});
        cases.push_back({"an object without a version", file, write(R"({"hello": "world"})"),
                         "is not the game's (no version number)"});
        // A settings file without its fields reads them as their defaults, tested below.
        if (file != std::string("settings.json")) {
            cases.push_back(
                {"a version and nothing else", file, write(R"({"version": 1})"), "is missing"});
        }
        cases.push_back({"a version of 0", file,
                         [file](const DataFolder& f, const std::string& good) {
                             f.write(file, withVersion(good, 0));
                         },
                         "is not the game's (version 0)"});
        // The expected text stops after 99 without a closing bracket, since the message may go on
        // from there.
        cases.push_back({"a newer version", file,
                         [file](const DataFolder& f, const std::string& good) {
                             f.write(file, withVersion(good, 99));
                         },
                         "is from a newer version of the game (version 99"});
        // The folder is given something inside, so it cannot be dealt with as an empty one. The
        // test expects it to be moved aside under a .bad- name just as a file is.
        cases.push_back({"a folder in its place", file,
                         [file](const DataFolder& f, const std::string&) {
                             fs::remove(f / file);
                             fs::create_directory(f / file);
                             f.write(std::string(file) + "/inside", "kept");
                         },
                         "is a folder, not a file"});
    }
    cases.push_back({"a field of the wrong type", "settings.json",
                     [](const DataFolder& f, const std::string& good) {
                         store::JsonValue document = readJson(good);
                         document.set("soundOn", "yes");
                         f.write("settings.json", document.dump());
                     },
                     "\"soundOn\" is not true or false"});
    // 3 is a number and lies between two speeds on offer, so checking the type or the range alone
    // would let it through.
    cases.push_back({"a speed the game does not offer", "settings.json",
                     [](const DataFolder& f, const std::string& good) {
                         store::JsonValue document = readJson(good);
                         document.set("speed", 3);
                         f.write("settings.json", document.dump());
                     },
                     "\"speed\" is not 0.5, 1, 2 or 4"});
    cases.push_back({"a speed that is not a number", "settings.json",
                     [](const DataFolder& f, const std::string& good) {
                         store::JsonValue document = readJson(good);
                         document.set("speed", "fast");
                         f.write("settings.json", document.dump());
                     },
                     "\"speed\" is not 0.5, 1, 2 or 4"});
    // The record holds three wins and one loss, so 40 wins is a valid count by itself and fails
    // only against the others.
    cases.push_back({"counts that do not add up", "statistics.json",
                     [](const DataFolder& f, const std::string& good) {
                         store::JsonValue document = readJson(good);
                         (*document.find("tables"))[0].set("won", 40);
                         f.write("statistics.json", document.dump());
                     },
                     "its counts do not add up"});
    cases.push_back({"a negative count", "statistics.json",
                     [](const DataFolder& f, const std::string& good) {
                         store::JsonValue document = readJson(good);
                         (*document.find("tables"))[0].set("lost", -1);
                         f.write("statistics.json", document.dump());
                     },
                     "\"lost\" is not a whole number from 0"});
    // Wraps a change to the parsed document in the reading and writing around it. The returned
    // function keeps its own copy of the change, as it runs after damages() has returned.
    auto changedGame = [](std::function<void(store::JsonValue&)> change) {
        return [change](const DataFolder& f, const std::string& good) {
            store::JsonValue document = readJson(good);
            change(document);
            f.write("game.json", document.dump());
        };
    };
    // A decision is written as [question, answer, draws], so [0][0] is the first decision's
    // question and [0][1], in the next case, its answer.
    cases.push_back({"an answer to no question", "game.json", changedGame([](store::JsonValue& d) {
                         (*d.find("decisions"))[0][0] = "dance";
                     }),
                     "decision 1 answers no question of the game (\"dance\")"});
    cases.push_back(
        {"an answer the question cannot have", "game.json",
         changedGame([](store::JsonValue& d) { (*d.find("decisions"))[0][1] = "maybe"; }),
         "decision 1 is no answer to \"offer\""});
    cases.push_back(
        {"an answer that is not a list", "game.json",
         changedGame([](store::JsonValue& d) { (*d.find("decisions"))[0] = "play As"; }),
         "decision 1 is not [question, answer, draws]"});
    // 1ull << 40 is 1099511627776, which the JSON reader holds exactly. Cut to 32 bits it would
    // become 0, a seed within the range, so the check has to come before any narrowing.
    cases.push_back({"a seed beyond any seed", "game.json",
                     changedGame([](store::JsonValue& d) { d.set("seed", 1ull << 40); }),
                     "\"seed\" is not a whole number from 0 to 4294967295"});
    return cases;
}

TEST_F(KeptFiles, ADamagedFileIsMovedAsideWithOneLineAndTheOtherFilesAreKept) {
    for (const Damage& d : damages()) {
        SCOPED_TRACE(std::string(d.file) + ": " + d.what);
        // Each case starts from an empty folder; a .bad- file left by an earlier case for the same
        // file would upset the count of one below.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        keepAll();
        std::map<std::string, std::string> others;
        for (const char* name : {"settings.json", "statistics.json", "game.json"}) {
            if (name != std::string(d.file)) {
                others[name] = folder.read(name);
            }
        }
        // The argument is read before apply runs, so the good bytes are in hand even when a case
        // removes the file.
        d.apply(folder, folder.read(d.file));

        auto app = open();
        const std::vector<std::string> lines = dataLines();
        // An ASSERT, because the checks after it index lines[0], which must exist.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find((folder / d.file).string()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(d.said), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(std::string("moved aside as ") + d.file + ".bad-"),
                  std::string::npos)
            << lines[0];
        EXPECT_FALSE(fs::exists(folder / d.file));
        EXPECT_EQ(folder.countStartingWith(std::string(d.file) + ".bad-"), 1);
        // The damaged part starts fresh; the others are read and left byte for byte as they were.
        const std::string damaged = d.file;
        const PlayerSettings& settings = app->settings();
        EXPECT_EQ(settings, damaged == "settings.json" ? PlayerSettings{} : chosenSettings());
        EXPECT_EQ(app->keptStatistics().of(TableChoice{}),
                  damaged == "statistics.json" ? Statistics{} : someRecord());
        // The optional is spelled out because nullopt and a bare SavedGame have no common type for
        // the conditional.
        EXPECT_EQ(app->savedGame(),
                  damaged == "game.json" ? std::nullopt : std::optional<SavedGame>(someGame()));
        EXPECT_EQ(app->stage().has("continueBtn"), damaged != "game.json");
        // Runs a frame before comparing, so that a rewrite of the untouched files on opening or in
        // the first frame would show.
        app->frame(1.0f / 60);
        for (const auto& [name, bytes] : others) {
            EXPECT_EQ(folder.read(name), bytes) << name;
        }

        // The next writes take the damaged file's place, and are read back without a word.
        app.reset();
        // Also clears the log, so the line about the damaged file does not count against the
        // second opening.
        keepAll();
        app = open();
        // The streamed front() is evaluated only when the expectation fails, that is, when there
        // is a line to show.
        EXPECT_TRUE(dataLines().empty()) << dataLines().front();
        EXPECT_EQ(app->settings().soundOn, chosenSettings().soundOn);
        EXPECT_EQ(app->keptStatistics().of(TableChoice{}), someRecord());
        EXPECT_EQ(app->savedGame(), someGame());
        platform.clear();
    }
}

TEST_F(KeptFiles, ASettingsFileWrittenBeforeASettingExistedReadsItAsItsDefault) {
    const PlayerSettings chosen = chosenSettings();
    for (const SettingRow& row : settingRows()) {
        SCOPED_TRACE(row.key);
        ASSERT_NE(row.chosen(chosen), row.chosen(PlayerSettings{})) << "chosen as the default";
        keepAll();
        store::JsonValue document = readJson(folder.read("settings.json"));
        ASSERT_TRUE(document.erase(row.key));
        // And one that only a newer game knows.
        document.set("highContrast", true);
        folder.write("settings.json", document.dump());

        const auto app = open();
        EXPECT_TRUE(dataLines().empty()) << dataLines().front();
        EXPECT_EQ(folder.countStartingWith("settings.json.bad-"), 0);
        for (const SettingRow& other : settingRows()) {
            // Rows are matched by address, which relies on settingRows() giving the same objects
            // on each call. Only the erased row should show its default.
            const PlayerSettings& expected = &other == &row ? PlayerSettings{} : chosen;
            EXPECT_EQ(other.chosen(app->settings()), other.chosen(expected)) << other.key;
        }
    }
}

TEST_F(KeptFiles, ASpeedWrittenWithADecimalPointIsTheSameSpeed) {
    // Earlier versions of the game wrote every speed as a decimal: 1.0, 2.0.
    for (const double speed : {0.5, 1.0, 2.0, 4.0}) {
        keepAll();
        store::JsonValue document = readJson(folder.read("settings.json"));
        // Setting a double makes the value a real one, which is dumped with its point: 2.0 goes
        // into the file as 2.0, not 2.
        document.set("speed", speed);
        folder.write("settings.json", document.dump());
        EXPECT_EQ(open()->settings().speed, speed);
        EXPECT_TRUE(dataLines().empty()) << dataLines().front();
    }
}

TEST_F(KeptFiles, AFolderThatCannotBeWrittenIsSaidOnceAndTheGamePlaysOn) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root, which writes into a read-only folder regardless";
    }
    keepAll();
    const std::string settingsBytes = folder.read("settings.json");
    // This replaces the whole mode: files can still be listed and opened, but none can be created,
    // renamed or removed. The good files must therefore be written first.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    auto app = open();
    ASSERT_EQ(dataLines().size(), 1u);
    EXPECT_NE(dataLines()[0].find("nothing will be kept"), std::string::npos) << dataLines()[0];
    // What is there is still read.
    EXPECT_EQ(app->settings().speed, 2);
    EXPECT_EQ(app->keptStatistics().of(TableChoice{}), someRecord());
    // A change plays on without a second word, and the files stay as they were.
    app->stage().queueTap(app->stage().find("settingsBtn").position());
    // Taps are queued, so frames must run before soundSwitch is looked up on the stage.
    app->frame(1.0f / 60);
    app->frame(1.0f / 60);
    app->stage().queueTap(app->stage().find("soundSwitch").position());
    app->frame(1.0f / 60);
    // chosenSettings() has the sound off, so one tap turns it on in the running game while the
    // file on disk keeps the old value.
    EXPECT_TRUE(app->settings().soundOn);
    EXPECT_EQ(dataLines().size(), 1u);
    EXPECT_EQ(folder.read("settings.json"), settingsBytes);
}

TEST_F(KeptFiles, AFolderThatCannotBeMadeIsSaidOnce) {
    folder.write("taken", "a file where the folder should be");
    store::Folder f(platform, folder / "taken");
    EXPECT_FALSE(f.keeping());
    f.save<SettingsFile>(chosenSettings());
    ASSERT_EQ(dataLines().size(), 1u);
    EXPECT_NE(dataLines()[0].find("nothing will be kept"), std::string::npos) << dataLines()[0];
    EXPECT_EQ(folder.read("taken"), "a file where the folder should be");
}

TEST_F(KeptFiles, AWriteThatFailsIsThatWritesAloneSaidOnceAndTriedAgain) {
    store::Folder f(platform, folder.path());
    ASSERT_TRUE(f.keeping());
    // A folder with something in it stands where the file should be written.
    fs::create_directory(folder / "settings.json");
    folder.write("settings.json/inside", "kept");
    EXPECT_FALSE(f.save<SettingsFile>(chosenSettings()));
    // A second failure in a row, to show that the log still gets a single line for both.
    EXPECT_FALSE(f.save<SettingsFile>(PlayerSettings{}));
    EXPECT_NE(f.trouble().find("cannot write: it is a folder"), std::string::npos) << f.trouble();
    // The other files are kept as ever.
    EXPECT_TRUE(f.save<StatisticsFile>({{{TableChoice{}, someRecord()}}, {}}));
    ASSERT_EQ(dataLines().size(), 1u);
    EXPECT_NE(dataLines()[0].find("settings.json cannot write: it is a folder"), std::string::npos)
        << dataLines()[0];
    EXPECT_NE(dataLines()[0].find("tries again at the next save"), std::string::npos)
        << dataLines()[0];
    EXPECT_EQ(folder.read("settings.json/inside"), "kept");
    EXPECT_EQ(folder.countStartingWith(".settings.json"), 0);  // no temporary file left over
    EXPECT_EQ(f.load<StatisticsFile>()->of(TableChoice{}), someRecord());
    // Once the way is clear the next save keeps it, and the trouble is over.
    fs::remove_all(folder / "settings.json");
    EXPECT_TRUE(f.save<SettingsFile>(chosenSettings()));
    EXPECT_EQ(f.trouble(), "");
    EXPECT_EQ(f.load<SettingsFile>(), chosenSettings());
}

TEST_F(KeptFiles, NoFolderKeepsNothingAndSaysNothing) {
    store::Folder f(platform, "");
    f.save<SettingsFile>(chosenSettings());
    EXPECT_FALSE(f.load<SettingsFile>().has_value());
    EXPECT_TRUE(platform.logLines().empty());
    // Neither the save nor the load touched a folder, so there was no change to persist.
    EXPECT_EQ(platform.persistCalls(), 0);
}

TEST_F(KeptFiles, EveryChangeToTheFolderIsHandedOnToBePersisted) {
    store::Folder f(platform, folder.path());
    f.save<SettingsFile>(chosenSettings());
    EXPECT_EQ(platform.persistCalls(), 1);
    f.save<StatisticsFile>({{{TableChoice{}, someRecord()}}, {}});
    EXPECT_EQ(platform.persistCalls(), 2);
    // Written past the store::Folder, so it does not raise the count itself; the third call comes
    // from load() moving the broken file aside.
    folder.write("settings.json", "{");
    EXPECT_FALSE(f.load<SettingsFile>().has_value());  // moved aside: a change too
    EXPECT_EQ(platform.persistCalls(), 3);
    f.remove<StatisticsFile>();
    EXPECT_EQ(platform.persistCalls(), 4);
    EXPECT_FALSE(fs::exists(folder / "statistics.json"));
}

// writeWholeFile returns an empty string on success and otherwise the reason as text. It does not
// create a missing parent folder.
TEST_F(KeptFiles, AWholeFileReplacesTheOldOneAndLeavesNothingBeside) {
    const fs::path file = folder / "f.json";
    EXPECT_EQ(store::writeWholeFile(file, "first"), "");
    EXPECT_EQ(store::writeWholeFile(file, "second"), "");
    EXPECT_EQ(folder.read("f.json"), "second");
    EXPECT_EQ(folder.countStartingWith(".f.json"), 0);  // no temporary file left over
    // Into a folder that is not there: it says why, and nothing is left behind.
    const std::string problem = store::writeWholeFile(folder / "missing" / "f.json", "x");
    EXPECT_NE(problem.find("No such file or directory"), std::string::npos) << problem;
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

}  // namespace
