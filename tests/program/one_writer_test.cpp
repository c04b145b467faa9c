#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "run_program.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kHeldElsewhere =
    "Partners is open in another window: this one will not keep its games";

std::string freshFolder(const std::string& name) {
    const std::string path = outputPath(name);
    fs::remove_all(path);
    return path;
}

// The counts of statistics.json as one line each ("played": 9), without what it says of the
// game last played, whose id differs from run to run.
std::string counts(const std::string& folder) {
    const std::string all = readFile(folder + "/statistics.json");
    std::string lines;
    std::size_t at = 0;
    bool inGame = false;
    while (at < all.size()) {
        const std::size_t end = all.find('\n', at);
        const std::string line = all.substr(at, end - at);
        at = end == std::string::npos ? all.size() : end + 1;
        inGame = inGame || line.find("\"game\"") != std::string::npos;
        if (!inGame && line.find("\"version\"") == std::string::npos) {
            lines += line + "\n";
        }
        inGame = inGame && line.find('}') == std::string::npos;
    }
    return lines;
}

long count(const std::string& folder, const std::string& key) {
    const std::string all = readFile(folder + "/statistics.json");
    const std::size_t at = all.find("\"" + key + "\": ");
    return at == std::string::npos ? -1 : std::stol(all.substr(at + key.size() + 4));
}

// Two simulations on one folder at once: both may keep their games, one after the other, or the
// second keeps nothing and says so; never does one write over the other's.
TEST(OneWriter, TwoSimulationsOnOneFolderLoseNoGame) {
    const std::string data = freshFolder("one-writer-sim");
    const std::string a = outputPath("one-writer-a.err");
    const std::string b = outputPath("one-writer-b.err");
    const std::string run = std::string(PARTNERS_BINARY) + " --simulate 9 --data-dir " + data;
    const std::string both = run + " --seed 1 >/dev/null 2>" + a + " & " + run +
                             " --seed 2 >/dev/null 2>" + b + "; wait";
    ASSERT_EQ(std::system(("sh -c '" + both + "'").c_str()), 0);
    int keptBy = 0;
    for (const std::string& err : {readFile(a), readFile(b)}) {
        const bool refused = err.find(kHeldElsewhere) != std::string::npos;
        keptBy += refused ? 0 : 1;
    }
    EXPECT_GE(keptBy, 1);
    EXPECT_EQ(count(data, "played"), 9 * keptBy) << readFile(data + "/statistics.json");
}

// A second window on the player's folder says so on its menu and in its log, and writes
// nothing; the first keeps its games as ever.
TEST(OneWriter, ASecondWindowOnTheSameFolderSaysItKeepsNothing) {
    ASSERT_EQ(std::system("command -v xvfb-run >/dev/null"), 0)
        << "xvfb-run is missing: scripts/deps installs the package xvfb";
    const std::string home = freshFolder("one-writer-home");
    const std::string report = outputPath("one-writer-second.jsonl");
    const std::string err = outputPath("one-writer-second.err");
    // The first plays by clicks for a while; the second opens on the menu meanwhile.
    const std::string first =
        std::string(PARTNERS_BINARY) + " --size 800x600 --seed 5 --seconds 40 --autotap --mute";
    const std::string second = std::string(PARTNERS_BINARY) +
                               " --size 800x600 --seconds 1 --mute --layout-report " + report;
    const std::string script = "'" + first + " >/dev/null 2>&1 & pid=$!; " +
                               "for i in $(seq 1 200); do [ -e " + home +
                               "/partners/game.json ] && break; sleep 0.05; done; " + second +
                               " >/dev/null 2>" + err + "; kill $pid; wait $pid; true'";
    const std::string x11 = "XDG_DATA_HOME=" + home +
                            " ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 xvfb-run -a -s "
                            "'-screen 0 1024x768x24' ";
    ASSERT_EQ(std::system((x11 + "sh -c " + script + " >/dev/null 2>&1").c_str()), 0);
    EXPECT_NE(readFile(err).find(kHeldElsewhere), std::string::npos) << readFile(err);
    const std::string objects = readFile(report);
    EXPECT_NE(objects.find("\"tag\":\"keepNote\""), std::string::npos) << objects;
    EXPECT_NE(objects.find(kHeldElsewhere), std::string::npos);
    // The first one's game is kept, whole.
    EXPECT_NE(readFile(home + "/partners/game.json").find("\"decisions\""), std::string::npos);
}

// Starts the game and kills it without warning after `micros`; true when it ended first, by
// itself.
bool runAndKill(const std::vector<std::string>& args, long micros) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return true;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(micros);
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status);
}

// Games killed at random moments and continued, again and again, to their end: after every
// kill the game continues or starts clean, and the statistics come out those of the games
// played through. scripts/test --long kills a few hundred times; the default run a handful.
TEST(OneWriter, GamesKilledAtRandomCountEveryHandOnce) {
    const bool longRun = std::getenv("PARTNERS_LONG_TESTS") != nullptr;
    const int kills = longRun ? 300 : 6;
    const long longest = 700000;  // about one game's run in the test build, in microseconds
    std::mt19937 random(2024);
    int killed = 0;
    for (int seed = 1; killed < kills; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string whole = freshFolder("killed-whole");
        const std::string cut = freshFolder("killed-cut");
        // Two games one after the other in each folder, so that the second adds to the first.
        for (int game = 0; game < 2; ++game) {
            const std::string gameSeed = std::to_string(seed * 2 + game);
            ASSERT_EQ(
                runPartners("--headless --autoplay --seed " + gameSeed + " --data-dir " + whole,
                            "killed-whole")
                    .status,
                0);
            for (int tries = 0; tries < 200; ++tries) {
                std::vector<std::string> args = {PARTNERS_BINARY, "--headless", "--autoplay",
                                                 "--data-dir", cut};
                if (fs::exists(cut + "/game.json")) {
                    args.push_back("--continue");
                } else if (count(cut, "played") > game) {
                    break;  // played to its end
                } else {
                    args.insert(args.end(), {"--seed", gameSeed});
                }
                const long at = std::uniform_int_distribution<long>(0, longest)(random);
                killed += runAndKill(args, at) ? 0 : 1;
            }
        }
        EXPECT_EQ(count(cut, "played"), 2);
        EXPECT_EQ(counts(cut), counts(whole));
    }
}

}  // namespace
