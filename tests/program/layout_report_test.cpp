#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"
#include "store/strict_json.h"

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
        store::JsonValue record;
        ASSERT_EQ(store::parseStrictJson(line, record), "") << line;
        // The keys and nothing else, in the documented order.
        ASSERT_EQ(record.keys(),
                  (std::vector<std::string>{"dialog", "kind", "rect", "tag", "text"}))
            << line;
        std::size_t at = 0;
        for (const char* key :
             {"{\"tag\":", ",\"kind\":", ",\"rect\":", ",\"text\":", ",\"dialog\":"}) {
            const std::size_t found = line.find(key, at);
            EXPECT_NE(found, std::string::npos) << key << " in order in " << line;
            at = found;
        }
        const store::JsonValue& rect = *record.find("rect");
        ASSERT_EQ(rect.size(), 4u) << line;
        EXPECT_GE(rect[0].asSigned() + rect[2].asSigned(), 0) << line;
        EXPECT_LE(rect[1].asSigned(), 844) << line;
        auto is = [&record](const char* key, const char* text) {
            return record.find(key)->text() == text;
        };
        mine = mine ||
               (is("tag", "me") && is("kind", "text") && is("text", "You") && is("dialog", ""));
        offer =
            offer || (is("text", "No thanks") && is("kind", "button") && is("dialog", "adPanel"));
        ++records;
    }
    // The table waits undealt under the offer, which hides the side seats' plates: what is
    // left is the felt, the user's and the partner's plates, the counts, the two buttons and
    // the offer with its texts and buttons.
    EXPECT_GT(records, 12);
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
