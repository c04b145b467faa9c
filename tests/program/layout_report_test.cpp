#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "run_program.h"

namespace {

TEST(LayoutReport, ListsEveryVisibleObjectAsOneJsonObjectALine) {
    const std::string report = outputPath("layout-report.jsonl");
    std::remove(report.c_str());
    const ProgramRun run = runPartners(
        "--headless --size 390x844 --large-print --seed 1 --seconds 1.6 --layout-report " + report,
        "layout-report");
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(readFile(report));
    std::string line;
    int records = 0;
    bool offer = false;
    bool mine = false;
    while (std::getline(lines, line)) {
        const auto record = nlohmann::ordered_json::parse(line);
        // The keys in the documented order, and nothing else.
        std::string keys;
        for (const auto& [key, value] : record.items()) {
            keys += key + " ";
        }
        EXPECT_EQ(keys, "tag kind rect text dialog ") << line;
        const auto& rect = record["rect"];
        ASSERT_EQ(rect.size(), 4u) << line;
        EXPECT_GE(rect[0].get<int>() + rect[2].get<int>(), 0) << line;
        EXPECT_LE(rect[1].get<int>(), 844) << line;
        mine = mine || (record["tag"] == "me" && record["kind"] == "text" &&
                        record["text"] == "You" && record["dialog"] == "");
        offer = offer || (record["text"] == "No thanks" && record["kind"] == "button" &&
                          record["dialog"] == "adPanel");
        ++records;
    }
    // The side seats' plates lie under the offer, which hides them.
    EXPECT_GT(records, 20);
    EXPECT_TRUE(mine);
    EXPECT_TRUE(offer);
}

TEST(LayoutReport, AFolderThatCannotBeWrittenGetsOneLineAndNoFile) {
    const std::string report = outputPath("no-such-folder/layout.jsonl");
    const ProgramRun run =
        runPartners("--headless --seconds 0.1 --layout-report " + report, "layout-report-bad");
    EXPECT_EQ(run.status, 1);
    // Said at once, before any game time is run.
    EXPECT_EQ(run.err.rfind("partners: cannot write the layout report to " + report, 0), 0u)
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(std::filesystem::exists(report));
    EXPECT_FALSE(std::filesystem::exists(report + ".partial"));
}

}  // namespace
