#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "run_program.h"

namespace {

struct BadOption {
    const char* args;
    const char* named;  // the option the message must name
};

TEST(CommandLine, ABadOptionGetsOneLineNamingItAndTheUsage) {
    const BadOption cases[] = {
        {"--bogus", "--bogus"},         {"--seed", "--seed"},
        {"--seed abc", "--seed"},       {"--size 100x100", "--size"},
        {"--size 1280by800", "--size"}, {"--size 8000x800", "--size"},
        {"--seconds -1", "--seconds"},  {"--seconds soon", "--seconds"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const ProgramRun run = runPartners(c.args, "bad" + std::to_string(n++));
        EXPECT_EQ(run.status, 2) << c.args;
        const std::string first = run.err.substr(0, run.err.find('\n'));
        EXPECT_NE(first.find(c.named), std::string::npos) << c.args << ": " << run.err;
        EXPECT_NE(run.err.find("usage: partners"), std::string::npos) << c.args;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
    }
}

TEST(CommandLine, HelpListsTheOptionsAndSucceeds) {
    const ProgramRun run = runPartners("--help", "help");
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--size", "--seed", "--headless", "--seconds", "--screenshot"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
}

TEST(CommandLine, WithoutADisplayTheGameSaysSoAndSuggestsHeadless) {
    const ProgramRun run = runPartners("--seconds 1", "nodisplay",
                                       "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST(CommandLine, DataDirIsWhereTheGameKeepsItsFilesAndABadOneIsSaidOnce) {
    namespace fs = std::filesystem;
    const fs::path root = outputPath("data-dir");
    fs::remove_all(root);
    fs::create_directories(root / "good");
    std::ofstream(root / "good" / "settings.json") << "{\"version\": 1, \"soundOn\": tr";
    std::ofstream(root / "a-file") << "not a folder";
    struct Case {
        fs::path dir;
        const char* said;
    };
    const Case cases[] = {
        {root / "good", "is damaged or cut short"},
        {root / "a-file", "nothing will be kept"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const ProgramRun run = runPartners("--headless --seconds 0.5 --data-dir " + c.dir.string(),
                                           "datadir" + std::to_string(n++));
        EXPECT_EQ(run.status, 0) << run.err;
        std::size_t lines = 0;
        for (std::size_t at = run.err.find("data: "); at != std::string::npos;
             at = run.err.find("data: ", at + 1)) {
            ++lines;
        }
        EXPECT_EQ(lines, 1u) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(root / "good" / "settings.json"));
    EXPECT_EQ(readFile((root / "a-file").string()), "not a folder");
}

}  // namespace
