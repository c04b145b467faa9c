#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
