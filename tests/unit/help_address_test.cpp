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
        // The test's name is part of the path, so tests of one run do not share a tree. What an
        // earlier run left there is removed first.
        root =
            fs::temp_directory_path() /
            ("partners-help-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        // A value inherited from the shell would be returned in place of the page the test laid
        // out.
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

TEST_F(HelpAddressTest, EveryByteOfTheFoldersNameOutsideTheUnreservedSetIsEscaped) {
    // '#' would end the path at a fragment and '%' start an escape; UTF-8 goes byte by byte.
    const fs::path prefix = root / "My #1 100% Caf\xc3\xa9~_-.x";
    place(prefix / "share" / "partners" / "help.html");
    fs::create_directories(prefix / "bin");
    // The two bytes of é become %C3%A9 and the space %20, while ~ _ - . and the slashes stay. root
    // is expected unescaped, so the temporary directory's own path must hold nothing that needs
    // escaping.
    EXPECT_EQ(helpDocumentAddress("", prefix / "bin"), "file://" + root.string() +
                                                           "/My%20%231%20100%25%20Caf%C3%A9~_-.x" +
                                                           "/share/partners/help.html");
}

TEST_F(HelpAddressTest, TheCommandLineComesBeforeTheEnvironment) {
    place(root / "share" / "partners" / "help.html");
    setenv("PARTNERS_HELP_URL", "https://example.org/env", 1);
    EXPECT_EQ(helpDocumentAddress("", root / "bin"), "https://example.org/env");
    EXPECT_EQ(helpDocumentAddress("https://example.org/cli", root / "bin"),
              "https://example.org/cli");
}

}  // namespace
