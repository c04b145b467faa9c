#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

namespace fs = std::filesystem;

enum class FullPlace { Tmpfs, DeviceNode };

// Where every write fails for want of space, in two kinds, since a file is written under a
// temporary name and renamed while a device is written in place: a tiny tmpfs filled to the
// brim, mounted in this test process's own mount namespace so that nothing else on the machine
// sees it; and a full-device node made in the test's own folder, never the system's /dev/full,
// which a faulty build would remove. A kind that cannot be made here is skipped; where neither
// can (no privileges), the test says so.
class FullDiskTest : public ::testing::TestWithParam<FullPlace> {
  protected:
    void SetUp() override {
        folder = outputPath(GetParam() == FullPlace::Tmpfs ? "full-tmpfs" : "full-device");
        ::umount2(folder.c_str(), MNT_DETACH);
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (GetParam() == FullPlace::Tmpfs) {
            if (!mountFullTmpfs()) {
                GTEST_SKIP() << "no tmpfs can be mounted here";
            }
            return;
        }
        device = folder + "/full";
        if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
            GTEST_SKIP() << "no device node can be made here";
        }
    }
    void TearDown() override {
        if (mounted) {
            ::umount2(folder.c_str(), MNT_DETACH);
        }
        fs::remove_all(folder);
    }

    // Where a file named `name` is written: in the full tmpfs, or the full device itself.
    std::string target(const std::string& name) const {
        return device.empty() ? folder + "/" + name : device;
    }
    // What the folder holds, to show that nothing was left or removed.
    std::set<std::string> contents() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    bool deviceStands() const {
        struct stat s {};
        return ::lstat(device.c_str(), &s) == 0 && S_ISCHR(s.st_mode);
    }

    std::string folder;
    std::string device;  // the full-device node, when no tmpfs could be mounted
    bool mounted = false;

  private:
    bool mountFullTmpfs() {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
            return false;
        }
        mounted = true;
        // The screenshot's target is there before the run, and must stay as it was.
        std::ofstream(folder + "/shot.png") << "an earlier picture";
        const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
        const std::vector<char> block(4096, 'x');
        while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
        return true;
    }
};

TEST_P(FullDiskTest, EachOutputThatCannotBeWrittenFailsWithTheReasonAndLeavesNoFile) {
    struct Case {
        const char* name;
        std::string args;
        std::string stdoutTo;  // empty: the usual collected file
        std::string message;
        const char* prefix = "env -u DISPLAY";
    };
    const std::string trace = target("trace.jsonl");
    const std::string shot = target("shot.png");
    const std::string out = target("out.txt");
    const Case cases[] = {
        {"trace", "--simulate 20 --seed 1 --trace " + trace, "",
         "partners: cannot write the trace to " + trace + ": No space left on device\n"},
        {"screenshot", "--headless --seed 1 --seconds 1 --size 320x320 --screenshot " + shot, "",
         "partners: cannot write the screenshot to " + shot + ": No space left on device\n"},
        {"stdout", "--simulate 2 --seed 1", out,
         "partners: cannot write the standard output: No space left on device\n"},
        // A window on SDL's dummy driver, which needs no display.
        {"frame-times", "--seconds 0.5 --mute --frame-times " + target("frames.txt"), "",
         "partners: cannot write the frame times to " + target("frames.txt") +
             ": No space left on device\n",
         "env -u DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy"},
    };
    const std::set<std::string> before = contents();
    for (const Case& c : cases) {
        const ProgramRun run = runPartners(
            c.args, folder.substr(folder.rfind('/') + 1) + "-" + c.name, c.prefix, c.stdoutTo);
        EXPECT_EQ(run.status, 1) << c.name;
        // The headless run logs the seed first; the failure is the last line.
        EXPECT_TRUE(run.err.ends_with(c.message)) << c.name << ": " << run.err;
        if (device.empty()) {
            std::set<std::string> expected = before;
            if (!c.stdoutTo.empty()) {
                expected.insert("out.txt");  // the shell made it, for the run to fail on
            }
            EXPECT_EQ(contents(), expected) << c.name;
            if (!c.stdoutTo.empty()) {
                fs::remove(c.stdoutTo);
            }
        } else {
            EXPECT_TRUE(deviceStands()) << c.name;
        }
    }
    if (device.empty()) {
        EXPECT_EQ(readFile(folder + "/shot.png"), "an earlier picture");
    }
}

// A data folder on a disk nearly full: the growing game.json soon no longer fits beside its
// old copy, but that failure is game.json's alone, and the small statistics.json keeps every
// game that ended.
TEST(FullDataFolder, TheStatisticsOfEveryGameThatFitsAreKept) {
    const std::string folder = outputPath("full-data");
    ::umount2(folder.c_str(), MNT_DETACH);
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "no tmpfs can be mounted here";
    }
    // All but 12 KiB taken.
    {
        std::ofstream filler(folder + "/filler");
        filler << std::string(64 * 1024 - 12 * 1024, 'x');
    }
    const std::string data = folder + "/data";
    constexpr int kGames = 8;
    std::string err;
    for (int game = 1; game <= kGames; ++game) {
        const ProgramRun run = runPartners(
            "--headless --autoplay --seed " + std::to_string(game) + " --data-dir " + data,
            "full-data");
        ASSERT_EQ(run.status, 0) << run.err;
        err += run.err;
    }
    const std::string statistics = readFile(data + "/statistics.json");
    ::umount2(folder.c_str(), MNT_DETACH);
    fs::remove_all(folder);
    EXPECT_NE(statistics.find("\"played\": " + std::to_string(kGames) + ","), std::string::npos)
        << statistics;
    EXPECT_NE(err.find("No space left on device; the game plays on and tries again"),
              std::string::npos)
        << err;
}

INSTANTIATE_TEST_SUITE_P(Places, FullDiskTest,
                         ::testing::Values(FullPlace::Tmpfs, FullPlace::DeviceNode),
                         [](const auto& p) {
                             return p.param == FullPlace::Tmpfs ? "Tmpfs" : "DeviceNode";
                         });

}  // namespace
