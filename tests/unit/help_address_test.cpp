#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/help_address.h"

namespace {

namespace fs = std::filesystem;

class HelpAddressTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root =
            fs::temp_directory_path() /
            ("partners-help-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        unsetenv("PARTNERS_HELP_URL");
    }
    void TearDown() override {
        fs::remove_all(root);
        unsetenv("PARTNERS_HELP_URL");
    }
    void place(const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "<html></html>";
    }
    fs::path root;
};

TEST_F(HelpAddressTest, TheInstalledPageIsFoundFromTheProgramsFolder) {
    place(root / "share" / "partners" / "help.html");
    EXPECT_EQ(helpDocumentAddress("", root / "bin"),
              "file://" + (root / "share" / "partners" / "help.html").string());
}

TEST_F(HelpAddressTest, ABuildInTheSourceTreeFindsTheSourcePage) {
    place(root / "docs" / "help.html");
    fs::create_directories(root / "build");
    EXPECT_EQ(helpDocumentAddress("", root / "build"),
              "file://" + (root / "docs" / "help.html").string());
}

TEST_F(HelpAddressTest, TheCommandLineComesBeforeTheEnvironment) {
    place(root / "share" / "partners" / "help.html");
    setenv("PARTNERS_HELP_URL", "https://example.org/env", 1);
    EXPECT_EQ(helpDocumentAddress("", root / "bin"), "https://example.org/env");
    EXPECT_EQ(helpDocumentAddress("https://example.org/cli", root / "bin"),
              "https://example.org/cli");
}

}  // namespace
