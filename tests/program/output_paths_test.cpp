/*
 * Runs the program with output options and judges it by its exit status, its error text and the
 * files it leaves. Bad paths must end a huge run at once, while a short run must leave one
 * complete trace.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_program.h"

namespace {

namespace fs = std::filesystem;

// Each of these runs would take days; only a check of the path before the run lets it end.
TEST(OutputPaths, AnOutputThatCannotBeOpenedFailsBeforeTheRun) {
    const std::string missing = outputPath("no-such-folder") + "/file";
    // A folder left here by an earlier run would make the path writable, and the first two cases
    // would then start their endless runs.
    fs::remove_all(outputPath("no-such-folder"));
    struct Case {
        std::string args;
        std::string message;
    };
    const Case cases[] = {
        {"--simulate 1000000000 --trace " + missing,
         "partners: cannot write the trace to " + missing + ": No such file or directory\n"},
        {"--headless --seconds 10000000 --screenshot " + missing,
         "partners: cannot write the screenshot to " + missing + ": No such file or directory\n"},
        {"--headless --seconds 10000000 --screenshot " + outputPath(""),
         "partners: cannot write the screenshot to " + outputPath("") + ": it is a folder\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const ProgramRun run = runPartners(c.args, "early" + std::to_string(n++), "env -u DISPLAY");
        EXPECT_EQ(run.status, 1) << c.args;
        // Other lines may come before the message, but it must be the last one, newline included.
        EXPECT_TRUE(run.err.ends_with(c.message)) << c.args << ": " << run.err;
    }
}

TEST(OutputPaths, ATraceEndsWithItsClosingRecordAndLeavesNothingBeside) {
    const fs::path folder = outputPath("trace-end");
    fs::remove_all(folder);
    // Starting from an empty folder is what lets the count of entries below prove anything.
    fs::create_directories(folder);
    const std::string trace = (folder / "t.jsonl").string();
    const ProgramRun run = runPartners("--simulate 3 --seed 2 --trace " + trace, "trace-end");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = readFile(trace);
    // The leading newline puts the closing record on a line of its own, and its 3 matches the
    // games asked for.
    EXPECT_TRUE(text.ends_with("\n{\"ev\":\"end\",\"games\":3}\n"))
        << text.substr(text.size() - 80);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace
