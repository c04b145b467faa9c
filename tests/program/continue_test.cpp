#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_program.h"

namespace {

// A fresh folder under the test output, for a run's kept files.
std::string freshFolder(const std::string& name) {
    const std::string path = outputPath(name);
    std::filesystem::remove_all(path);
    return path;
}

// The trace without its last line, the closing record.
std::string withoutEnd(const std::string& trace) {
    const std::size_t last = trace.rfind('\n', trace.size() - 2);
    return last == std::string::npos ? std::string() : trace.substr(0, last + 1);
}

std::string lastLine(const std::string& trace) {
    const std::size_t last = trace.rfind('\n', trace.size() - 2);
    return trace.substr(last == std::string::npos ? 0 : last + 1);
}

TEST(Continue, WithoutAKeptGameItSaysSoInOneLineAndFails) {
    const std::string data = freshFolder("continue-none");
    const ProgramRun run = runPartners("--headless --continue --data-dir " + data, "continue-none");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "partners: no game to continue in " + data + "\n");
    const ProgramRun nowhere = runPartners("--headless --continue", "continue-nowhere");
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_EQ(nowhere.err, "partners: no game to continue: this run keeps no files\n");
}

// The command lines themselves: a game cut by --seconds and continued in a new process writes,
// joined, the trace of the same game played without the cut. The first trace ends with no game
// ended in it, the second with the one it finished; joined, the first's closing record goes
// and the second's stands for both.
TEST(Continue, AGameCutByTheClockContinuesInANewProcessToTheSameTrace) {
    struct Cut {
        int seed;
        const char* seconds;
    };
    for (const Cut& c : {Cut{3, "4.5"}, Cut{8, "61.25"}, Cut{21, "130"}}) {
        const std::string seed = std::to_string(c.seed);
        SCOPED_TRACE("seed " + seed + ", cut at " + c.seconds + " s");
        const std::string whole = outputPath("continue-whole-" + seed + ".jsonl");
        const std::string first = outputPath("continue-first-" + seed + ".jsonl");
        const std::string second = outputPath("continue-second-" + seed + ".jsonl");
        const std::string data = freshFolder("continue-data-" + seed);
        ASSERT_EQ(runPartners("--headless --autoplay --seed " + seed + " --trace " + whole,
                              "continue-whole")
                      .status,
                  0);
        const ProgramRun cut =
            runPartners("--headless --autoplay --seed " + seed + " --seconds " + c.seconds +
                            " --data-dir " + data + " --trace " + first,
                        "continue-cut");
        ASSERT_EQ(cut.status, 0) << cut.err;
        ASSERT_TRUE(std::filesystem::exists(data + "/game.json"));
        const ProgramRun on = runPartners(
            "--headless --autoplay --continue --data-dir " + data + " --trace " + second,
            "continue-on");
        ASSERT_EQ(on.status, 0) << on.err;
        EXPECT_EQ(lastLine(readFile(first)), "{\"ev\":\"end\",\"games\":0}\n");
        EXPECT_EQ(lastLine(readFile(second)), "{\"ev\":\"end\",\"games\":1}\n");
        EXPECT_EQ(withoutEnd(readFile(first)) + readFile(second), readFile(whole));
        EXPECT_FALSE(std::filesystem::exists(data + "/game.json"));
    }
}

// A game in a real window under Xvfb, killed without warning in the middle of a hand, comes
// back: in a window at once, and then, continued by the built-in player, it plays on exactly
// as the same game played through without the kill.
TEST(Continue, AWindowKilledMidHandComesBackAndPlaysOnAsIfNeverKilled) {
    ASSERT_EQ(std::system("command -v xvfb-run >/dev/null"), 0)
        << "xvfb-run is missing: scripts/deps installs the package xvfb";
    const std::string home = freshFolder("continue-killed-home");
    const std::string kept = home + "/partners/game.json";
    const std::string x11 = "XDG_DATA_HOME=" + home +
                            " ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 xvfb-run -a -s "
                            "'-screen 0 1024x768x24' ";
    // Played by clicks until the user has played a card of the first hand, then killed.
    const std::string script =
        "'" + std::string(PARTNERS_BINARY) +
        " --size 1024x700 --seed 5 --seconds 120 --autotap --mute & pid=$!; "
        "for i in $(seq 1 600); do grep -q \"\\\"play\\\"\" " +
        kept + " 2>/dev/null && break; sleep 0.05; done; kill -9 $pid; wait $pid; true'";
    const std::string err = outputPath("continue-killed.err");
    ASSERT_EQ(std::system((x11 + "sh -c " + script + " >/dev/null 2>" + err).c_str()), 0);
    const std::string save = readFile(kept);
    ASSERT_NE(save.find("\"play\""), std::string::npos) << readFile(err);
    ASSERT_EQ(save.find("\"next hand\""), std::string::npos) << "killed after the first hand";

    const std::string report = outputPath("continue-killed.jsonl");
    const ProgramRun window =
        runPartners("--size 1024x700 --continue --seconds 1 --mute --layout-report " + report,
                    "continue-killed-window", x11);
    ASSERT_EQ(window.status, 0) << window.err;
    const std::string objects = readFile(report);
    EXPECT_NE(objects.find("\"kind\":\"card\""), std::string::npos) << "not at the table";
    EXPECT_EQ(objects.find("\"playBtn\""), std::string::npos) << "at the menu";

    const std::string whole = outputPath("continue-killed-whole.jsonl");
    const std::string rest = outputPath("continue-killed-rest.jsonl");
    ASSERT_EQ(
        runPartners("--headless --autoplay --seed 5 --trace " + whole, "continue-killed-w").status,
        0);
    const ProgramRun on = runPartners(
        "--headless --autoplay --continue --data-dir " + home + "/partners" + " --trace " + rest,
        "continue-killed-on");
    ASSERT_EQ(on.status, 0) << on.err;
    const std::string played = readFile(whole);
    const std::string after = readFile(rest);
    // What follows the kill, to the game's end, is what followed that moment in the game
    // never killed.
    ASSERT_GT(after.size(), 1000u);
    ASSERT_LT(after.size(), played.size());
    EXPECT_EQ(played.substr(played.size() - after.size()), after);
}

}  // namespace
