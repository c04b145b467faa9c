#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/table_layout.h"
#include "run_program.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;

struct Rgb {
    int r, g, b;
};

class Picture {
  public:
    explicit Picture(const std::string& path) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
            error_ = image.message;
            return;
        }
        image.format = PNG_FORMAT_RGB;
        pixels_.resize(PNG_IMAGE_SIZE(image));
        if (png_image_finish_read(&image, nullptr, pixels_.data(), 0, nullptr) == 0) {
            error_ = image.message;
            pixels_.clear();
            return;
        }
        width_ = static_cast<int>(image.width);
        height_ = static_cast<int>(image.height);
    }
    bool loaded() const { return !pixels_.empty(); }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // A pixel at a table position (origin bottom-left, as the game lays out).
    Rgb at(float x, float y) const {
        const int px = static_cast<int>(x);
        const int py = height_ - 1 - static_cast<int>(y);
        const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(py) * width_ + px) * 3];
        return {p[0], p[1], p[2]};
    }
    // The share of pixels in a card-sized box around a table position that are near white.
    double whiteShare(stage::Vec2 centre, stage::Vec2 size) const {
        int white = 0;
        int all = 0;
        for (float y = centre.y - size.y * 0.4f; y < centre.y + size.y * 0.4f; y += 2) {
            for (float x = centre.x - size.x * 0.4f; x < centre.x + size.x * 0.4f; x += 2) {
                const Rgb c = at(x, y);
                white += (c.r > 220 && c.g > 220 && c.b > 220) ? 1 : 0;
                ++all;
            }
        }
        return static_cast<double>(white) / all;
    }

  private:
    std::vector<std::uint8_t> pixels_;
    std::string error_;
    int width_ = 0;
    int height_ = 0;
};

bool felt(Rgb c) {
    return c.g > c.r + 30 && c.g > c.b + 10;
}

// The dealt table for seed 1, as any renderer must show it: the user's five faces in the row at
// the bottom, the partner's backs at the top, the felt around them.
void expectDealtTable(const std::string& png) {
    const Picture picture(png);
    ASSERT_TRUE(picture.loaded()) << png << ": " << picture.error();
    ASSERT_EQ(picture.width(), kWidth);
    ASSERT_EQ(picture.height(), kHeight);
    const TableLayout l = layoutTable(kWidth, kHeight);
    for (std::size_t slot = 0; slot < 5; ++slot) {
        EXPECT_GT(picture.whiteShare(l.cardSlots[slot], l.cardSize), 0.5) << "user slot " << slot;
        EXPECT_LT(picture.whiteShare(l.cardSlots[10 + slot], l.cardSize), 0.3)
            << "partner slot " << slot;
        EXPECT_FALSE(felt(picture.at(l.cardSlots[10 + slot].x, l.cardSlots[10 + slot].y)));
    }
    // The turned-up card lies face up; the felt shows where nothing stands.
    const stage::Vec2 top = l.cardSlots[23] + stage::Vec2{0, l.cardSize.y * 0.35f};
    EXPECT_GT(picture.whiteShare(top, {l.cardSize.x, l.cardSize.y * 0.2f}), 0.5);
    EXPECT_TRUE(felt(picture.at(kWidth * 0.25f, kHeight * 0.25f)));
}

// The deal is over after about 1.3 s, before the first computer seat has decided.
const std::string kSize = "--size " + std::to_string(kWidth) + "x" + std::to_string(kHeight);
const std::string kDealArgs = kSize + " --seed 1 --seconds 1.6";

// A real window under Xvfb. The system's display and GL libraries, loaded and unloaded at run
// time, keep allocations that the leak checker cannot even name; our own code is leak-checked
// by the other tests. The user's data folder is an empty one of the test's own, so that no
// player's settings change what the test sees and the test keeps nothing among them.
std::string xvfb(const std::string& name) {
    const std::string data = outputPath(name + "-data");
    std::filesystem::remove_all(data);
    return "XDG_DATA_HOME=" + data +
           " ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 "
           "1024x768x24'";
}

void requireXvfb() {
    ASSERT_EQ(std::system("command -v xvfb-run >/dev/null"), 0)
        << "xvfb-run is missing: scripts/deps installs the package xvfb";
}

TEST(Screen, HeadlessScreenshotShowsTheDealtTable) {
    const std::string png = outputPath("headless-deal.png");
    std::remove(png.c_str());
    // The built-in player declines the advertisement offer, as in the window below.
    const ProgramRun run =
        runPartners("--headless --autoplay " + kDealArgs + " --screenshot " + png, "headless-deal",
                    "env -u DISPLAY");
    ASSERT_EQ(run.status, 0) << run.err;
    expectDealtTable(png);
}

TEST(Screen, ARealWindowDrawsTheDealtTable) {
    requireXvfb();
    const std::string png = outputPath("window-deal.png");
    std::remove(png.c_str());
    // The built-in player clicks Play on the menu and declines the advertisement offer.
    const ProgramRun run =
        runPartners(kSize + " --seed 1 --seconds 1.9 --autotap --screenshot " + png, "window-deal",
                    xvfb("window-deal"));
    ASSERT_EQ(run.status, 0) << run.err;
    expectDealtTable(png);
}

TEST(Screen, AWholeHandIsPlayedInAWindowByClicks) {
    requireXvfb();
    const std::string png = outputPath("window-hand.png");
    std::remove(png.c_str());
    const ProgramRun run =
        runPartners(kSize + " --seed 5 --seconds 45 --autotap --mute --screenshot " + png,
                    "window-hand", xvfb("window-hand"));
    ASSERT_EQ(run.status, 0) << run.err;
    // Five tricks judged: a whole hand, every card of the user's played by a click.
    std::size_t tricks = 0;
    for (auto at = run.err.find("checking Hand"); at != std::string::npos;
         at = run.err.find("checking Hand", at + 1)) {
        ++tricks;
    }
    EXPECT_GE(tricks, 5u) << run.err;
    const Picture picture(png);
    ASSERT_TRUE(picture.loaded()) << png;
    EXPECT_TRUE(felt(picture.at(kWidth * 0.25f, kHeight * 0.25f)));
}

TEST(Screen, AWindowKeepsItsFilesInTheUsersDataFolder) {
    requireXvfb();
    const std::string prefix = xvfb("window-files");
    const std::filesystem::path folder = outputPath("window-files-data") + "/partners";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "statistics.json") << "{\"version\": 1}";
    const ProgramRun run = runPartners(kSize + " --seconds 0.5", "window-files", prefix);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("data: " + (folder / "statistics.json").string() +
                           " is not the game's (\"played\" is missing)"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "statistics.json"));
}

TEST(Screen, AResizedWindowIsPlayedOnByClicksAtTheNewPositions) {
    requireXvfb();
    ASSERT_EQ(std::system("command -v xdotool >/dev/null"), 0)
        << "xdotool is missing: scripts/deps installs the package xdotool";
    const std::string report = outputPath("window-resized.jsonl");
    std::remove(report.c_str());
    // Once the window is up, it becomes a portrait phone's while the built-in player plays on
    // by clicks: it declines the offer, makes trump and plays its cards at the new positions.
    const std::string script =
        "'" + std::string(PARTNERS_BINARY) + " " + kSize +
        " --seed 5 --seconds 30 --autotap --mute --layout-report " + report +
        " & pid=$!; for i in $(seq 1 100); do win=$(xdotool search --name ^Partners$ "
        "2>/dev/null | head -1); [ -n \"$win\" ] && break; sleep 0.1; done; "
        "xdotool windowsize \"$win\" 390 844; wait $pid'";
    const std::string err = outputPath("window-resized.err");
    const std::string data = outputPath("window-resized-data");
    std::filesystem::remove_all(data);
    const std::string command = "XDG_DATA_HOME=" + data +
                                " ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 xvfb-run -a -s "
                                "'-screen 0 1024x900x24' sh -c " +
                                script + " >/dev/null 2>" + err + " </dev/null";
    const int raw = std::system(command.c_str());
    ProgramRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = readFile(err);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::size_t resized = run.err.find("laid out again at 390x844");
    ASSERT_NE(resized, std::string::npos) << run.err;
    std::size_t tricks = 0;
    for (auto at = run.err.find("checking Hand", resized); at != std::string::npos;
         at = run.err.find("checking Hand", at + 1)) {
        ++tricks;
    }
    EXPECT_GE(tricks, 3u) << run.err;
    // What stands at the end stands on the new screen.
    const std::string lines = readFile(report);
    EXPECT_EQ(lines.rfind("{\"tag\":\"\",\"kind\":\"picture\",\"rect\":[0,0,390,844]", 0), 0u)
        << lines.substr(0, 200);
}

// A window that the built-in player brings to the table (it clicks Play and declines the
// offer, again after a game is left), then clicked by xdotool at these screen points (origin
// top-left), a second apart; the layout report is written when the run ends.
ProgramRun clickedWindow(const std::string& name, const std::vector<stage::Vec2>& clicks,
                         const std::string& report) {
    std::string script = "'" + std::string(PARTNERS_BINARY) + " " + kSize +
                         " --seed 5 --seconds 12 --autotap-menu-only --mute --layout-report " +
                         report +
                         " & pid=$!; for i in $(seq 1 100); do win=$(xdotool search --name "
                         "^Partners$ 2>/dev/null | head -1); [ -n \"$win\" ] && break; sleep 0.1; "
                         "done; sleep 3; ";
    for (const stage::Vec2& at : clicks) {
        script += "xdotool mousemove --window \"$win\" " + std::to_string(static_cast<int>(at.x)) +
                  " " + std::to_string(static_cast<int>(at.y)) + " click 1; sleep 1; ";
    }
    script += "wait $pid'";
    const std::string err = outputPath(name + ".err");
    const std::string command =
        xvfb(name) + " sh -c " + script + " >/dev/null 2>" + err + " </dev/null";
    const int raw = std::system(command.c_str());
    ProgramRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = readFile(err);
    return run;
}

TEST(Screen, AWholeHandIsPlayedInAWindowByKeysAlone) {
    requireXvfb();
    ASSERT_EQ(std::system("command -v xdotool >/dev/null"), 0)
        << "xdotool is missing: scripts/deps installs the package xdotool";
    // The built-in player clicks Play and declines the offer; from then on only keys reach the
    // window: Right and Enter, over and over, choose a highlighted card or button each time,
    // and only the cards that may be played are ever highlighted.
    const std::string script =
        "'" + std::string(PARTNERS_BINARY) + " " + kSize +
        " --seed 5 --seconds 40 --autotap-menu-only --mute & pid=$!; for i in $(seq 1 100); do "
        "win=$(xdotool search --name ^Partners$ 2>/dev/null | head -1); [ -n \"$win\" ] && "
        "break; sleep 0.1; done; sleep 2; for i in $(seq 1 150); do xdotool key --window "
        "\"$win\" Right Return 2>/dev/null; sleep 0.2; done; wait $pid'";
    const std::string err = outputPath("window-keys.err");
    const std::string command =
        xvfb("window-keys") + " sh -c " + script + " >/dev/null 2>" + err + " </dev/null";
    const int raw = std::system(command.c_str());
    const std::string log = readFile(err);
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << log;
    std::size_t tricks = 0;
    for (auto at = log.find("checking Hand"); at != std::string::npos;
         at = log.find("checking Hand", at + 1)) {
        ++tricks;
    }
    EXPECT_GE(tricks, 5u) << log;
}

TEST(Screen, MenuAsksBeforeLeavingAndStayOrLeaveAnswersIt) {
    requireXvfb();
    ASSERT_EQ(std::system("command -v xdotool >/dev/null"), 0)
        << "xdotool is missing: scripts/deps installs the package xdotool";
    const TableLayout l = layoutTable(kWidth, kHeight);
    const TableLayout q = l.forDialog({560, 260});
    // Screen points, from the top-left corner.
    const stage::Vec2 menu{l.menuSpot.x, kHeight - l.menuSpot.y};
    const stage::Vec2 leave{kWidth / 2.0f - 130 * q.widthUnit, kHeight / 2.0f + 40 * q.unit};
    const stage::Vec2 stay{kWidth / 2.0f + 130 * q.widthUnit, kHeight / 2.0f + 40 * q.unit};
    struct Case {
        const char* name;
        std::vector<stage::Vec2> clicks;
        bool left;
    };
    const Case cases[] = {
        {"window-stay", {menu, stay}, false},
        {"window-leave", {menu, stay, menu, leave}, true},
    };
    for (const auto& c : cases) {
        const std::string report = outputPath(std::string(c.name) + ".jsonl");
        std::remove(report.c_str());
        const ProgramRun run = clickedWindow(c.name, c.clicks, report);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string left = "the game was left in hand 1";
        const auto once = run.err.find(left);
        EXPECT_EQ(once != std::string::npos, c.left) << c.name << "\n" << run.err;
        if (c.left) {
            EXPECT_EQ(run.err.find(left, once + 1), std::string::npos) << run.err;
        }
        // Stay goes back to the table, which plays on: the question is gone at the end.
        const std::string lines = readFile(report);
        EXPECT_EQ(lines.find("Leave this game?"), std::string::npos) << c.name << "\n" << lines;
        EXPECT_NE(lines.find("\"tag\":\"card"), std::string::npos) << c.name << "\n" << lines;
    }
}

}  // namespace
