#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/app.h"
#include "app/help_address.h"
#include "run_program.h"
#include "stage/parking.h"
#include "stage/sdl/sdl_platform.h"
#include "stage/stage.h"

namespace {

namespace fs = std::filesystem;

// "Full guide" tapped on the help screen of the windowed game's own platform, which hands the
// address to the system's opener (xdg-open, found on PATH), with PATH holding only a folder
// of this test's: empty, or with a fake xdg-open that records what it was given.
class HelpOpenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = outputPath(std::string("opener-") +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "path");
        const char* path = std::getenv("PATH");
        savedPath = path != nullptr ? path : "";
        setenv("PATH", (folder / "path").c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        fs::remove_all(folder);
    }

    void fakeOpener() {
        const fs::path opener = folder / "path" / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nPATH=/usr/bin:/bin\nprintf '%s' \"$1\" > '"
                              << record().string() << ".part' && mv '" << record().string()
                              << ".part' '" << record().string() << "'\n";
        fs::permissions(opener, fs::perms::owner_all);
    }
    fs::path record() const { return folder / "opened.txt"; }

    // Taps "Full guide" for `address`; true when the help screen then shows the note.
    bool tapFullGuide(const std::string& address) {
        stage::sdl::SdlPlatform platform(/*mute=*/true);
        AppSettings settings;
        settings.helpDocumentAddress = address;
        App app(platform, 1, 1280, 800, settings, "Help");
        app.frame(1.0f / 60);
        app.stage().queueTap(app.stage().find("guideBtn").position());
        app.frame(1.0f / 60);
        note = app.stage().find("guideNoteText").text;
        return app.stage().find("guideNote").position() != kParked;
    }

    fs::path folder;
    std::string savedPath;
    std::string note;
};

// The path a browser reads from a file address: it ends at a fragment ('#') or a query ('?'),
// and a '%' must start an escape of two hex digits (else there is no path at all).
std::string decoded(const std::string& address) {
    std::string path;
    for (std::size_t i = 0; i < address.size() && address[i] != '#' && address[i] != '?'; ++i) {
        if (address[i] != '%') {
            path += address[i];
            continue;
        }
        if (i + 2 >= address.size() ||
            std::isxdigit(static_cast<unsigned char>(address[i + 1])) == 0 ||
            std::isxdigit(static_cast<unsigned char>(address[i + 2])) == 0) {
            return {};
        }
        path += static_cast<char>(std::stoi(address.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    return path;
}

TEST_F(HelpOpenerTest, WithoutAnOpenerTheHelpScreenShowsTheAddressToOpenByHand) {
    EXPECT_TRUE(tapFullGuide("https://example.org/guide"));
    EXPECT_NE(note.find("https://example.org/guide"), std::string::npos) << note;
}

TEST_F(HelpOpenerTest, AnInstallFolderNamedWithHashPercentAndSpaceStillOpensItsPage) {
    const fs::path prefix = folder / "games #1 at 100%";
    const std::string install = std::string(PARTNERS_CMAKE) + " --install " + PARTNERS_BUILD_DIR +
                                " --prefix '" + prefix.string() + "' >/dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;
    fakeOpener();
    const std::string address = helpDocumentAddress("", prefix / "bin");
    EXPECT_FALSE(tapFullGuide(address)) << note;
    // The opener runs in a process of its own, which the game does not wait for.
    for (int i = 0; i < 200 && !fs::exists(record()); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::string opened = readFile(record().string());
    ASSERT_TRUE(opened.starts_with("file://")) << opened;
    std::error_code error;
    EXPECT_TRUE(fs::equivalent(decoded(opened.substr(7)),
                               prefix / "share" / "partners" / "help.html", error))
        << opened;
}

}  // namespace
