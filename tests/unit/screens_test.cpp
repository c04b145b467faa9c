#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/frame_loop.h"
#include "shell/help.h"
#include "shell/menu.h"
#include "stage/frame_driver.h"
#include "table/parking.h"
#include "table_fixture.h"

namespace {

class ScreensTest : public TableTest {
  protected:
    void openAt(const std::string& screen, AppSettings settings = {}) {
        app.reset();
        platform.clear();
        app = std::make_unique<App>(platform, 7, 1280, 800, std::move(settings), screen);
    }
};

TEST_F(ScreensTest, MenuAndTheSoundSwitchWorkWhileADialogIsUp) {
    // Seat 4 deals, so the user is asked first, the table left undimmed.
    dealerIs(4);
    tap("noThanksBtn");
    for (int i = 0; i < 600 && !table().isShown(Dialog::OrderUp); ++i) {
        frames(1);
    }
    ASSERT_TRUE(shown("msgPanel"));
    ASSERT_FALSE(shown("darkPanel"));
    tap("soundOff");
    EXPECT_FALSE(table().isSoundOn);
    tap("soundON");
    EXPECT_TRUE(table().isSoundOn);
    // Menu asks first, over the question; Stay goes back to the question as it was.
    tap("backBtn");
    EXPECT_EQ(app->screenName(), "Game");
    ASSERT_TRUE(shown("leavePanel"));
    EXPECT_TRUE(shown("msgPanel"));
    tap("stayBtn");
    EXPECT_FALSE(shown("leavePanel"));
    EXPECT_TRUE(shown("msgPanel"));
    EXPECT_FALSE(shown("darkPanel"));  // the question of the hand dims nothing
    tap("backBtn");
    tap("leaveBtn");
    EXPECT_EQ(app->screenName(), "Menu");
}

TEST_F(ScreensTest, StayPutsTheDimmingAwayWhenNoOtherQuestionIsOpen) {
    tap("noThanksBtn");
    frames(30);
    tap("backBtn");
    ASSERT_TRUE(shown("darkPanel"));
    tap("stayBtn");
    EXPECT_FALSE(shown("darkPanel"));
}

TEST_F(ScreensTest, TheBackControlOfEachScreen) {
    struct Case {
        const char* screen;
        bool handled;       // false: the app is to quit
        const char* after;  // the screen shown a frame later
    };
    const Case cases[] = {
        {"Game", true, "Game"},       {"Help", true, "Menu"},  {"Settings", true, "Menu"},
        {"Statistics", true, "Menu"}, {"Menu", false, "Menu"},
    };
    for (const auto& c : cases) {
        openAt(c.screen);
        EXPECT_EQ(stage().back(), c.handled) << c.screen;
        frames(1);
        EXPECT_EQ(app->screenName(), c.after) << c.screen;
    }
    // At the table, Back asks the question, and Back again is Stay.
    openAt("Game");
    stage().back();
    frames(1);
    EXPECT_TRUE(shown("leavePanel"));
    stage().back();
    frames(1);
    EXPECT_FALSE(shown("leavePanel"));
    EXPECT_EQ(app->screenName(), "Game");
}

TEST_F(ScreensTest, TheLeaveQuestionHoldsTheTable) {
    tap("noThanksBtn");
    frames(20);
    const int dealt = table().s;
    tap("backBtn");
    seconds(3);
    EXPECT_EQ(table().s, dealt);
    tap("stayBtn");
    seconds(0.5);
    EXPECT_GT(table().s, dealt);
}

TEST_F(ScreensTest, TheMenuLeadsToTheTableAndToTheOtherScreensAndBack) {
    openAt("Menu");
    tap("playBtn");
    EXPECT_EQ(app->screenName(), "Game");
    const std::pair<const char*, const char*> others[] = {
        {"helpBtn", "Help"}, {"settingsBtn", "Settings"}, {"statisticsBtn", "Statistics"}};
    for (const auto& [button, screen] : others) {
        openAt("Menu");
        tap(button);
        EXPECT_EQ(app->screenName(), screen);
        tap("backBtn");
        EXPECT_EQ(app->screenName(), "Menu") << screen;
    }
}

TEST_F(ScreensTest, AMenuCodeOfNoButtonDoesNothing) {
    openAt("Menu");
    stage::Stage& menu = stage();
    MenuBehaviourScript script(menu, false);
    for (int code : {-1, 7, 99}) {
        script.triggerButton(code);
        EXPECT_FALSE(menu.requestedScreen().has_value()) << code;
    }
}

TEST_F(ScreensTest, HelpOpensAtTheTopAndScrollsByDragWithinItsText) {
    openAt("Help");
    stage::StageObject& view = object("scrollBG");
    EXPECT_FLOAT_EQ(view.scrollPosition, 1);
    ASSERT_GT(view.contentHeight, view.size.y);  // the rules are longer than the view
    const float top = object("helpText").position().y;
    stage().queueScroll(view.position(), 100);  // dragged up: the text moves up
    frames(1);
    EXPECT_LT(view.scrollPosition, 1);
    EXPECT_NEAR(object("helpText").position().y - top, 100, 0.01);
    stage().queueScroll(view.position(), 1e6f);
    frames(1);
    EXPECT_FLOAT_EQ(view.scrollPosition, 0);
    stage().queueScroll(view.position(), -1e6f);
    frames(1);
    EXPECT_FLOAT_EQ(view.scrollPosition, 1);
    // Leaving and coming back opens it at the top again.
    stage().queueScroll(view.position(), 300);
    frames(1);
    tap("backBtn");
    tap("helpBtn");
    EXPECT_FLOAT_EQ(object("scrollBG").scrollPosition, 1);
}

TEST_F(ScreensTest, OnlyWebAndFileAddressesAreOpened) {
    struct Case {
        const char* address;
        bool opened;
        const char* logged = nullptr;  // how the log shows the address, when not as it is
    };
    const Case cases[] = {
        {"https://example.org/help", true},
        {"http://example.org/help", true},
        {"file:///usr/share/partners/help.html", true},
        {"HTTPS://example.org", true},
        {"javascript:alert(1)", false},
        {"ftp://example.org/help", false},
        {"/usr/share/partners/help.html", false},
        {"", false},
        {"https://", false},
        // A control character could forge a line of the log: it is shown escaped.
        {"https://a\nerror: b", false, "https://a\\nerror: b"},
        {"https://a\x1b[2Jb\\", false, "https://a\\x1b[2Jb\\\\"},
    };
    for (const auto& c : cases) {
        AppSettings settings;
        settings.helpDocumentAddress = c.address;
        openAt("Help", settings);
        tap("guideBtn");
        EXPECT_EQ(platform.openedUrls().size(), c.opened ? 1u : 0u) << c.address;
        const std::string shown = c.logged != nullptr ? c.logged : c.address;
        EXPECT_EQ(logged("help: not opening '" + shown +
                         "': only http, https and file addresses are opened"),
                  !c.opened)
            << c.address;
        EXPECT_EQ(at("guideNote"), kParked) << c.address;
    }
}

TEST_F(ScreensTest, WhenNoBrowserOpensTheHelpScreenShowsTheAddressToOpenByHand) {
    const std::string address = "file:///home/someone/My%20Games/partners/share/partners/help.html";
    AppSettings settings;
    settings.helpDocumentAddress = address;
    openAt("Help", settings);
    platform.failOpeningUrls();
    tap("guideBtn");
    EXPECT_TRUE(logged("help: the browser could not be started for " + address));
    EXPECT_NE(at("guideNote"), kParked);
    // Broken into lines to fit, the address reads whole again without the breaks.
    std::string text = object("guideNoteText").text;
    ASSERT_NE(text.find('\n'), std::string::npos);
    text = text.substr(text.find(":\n") + 1);
    std::erase(text, '\n');
    EXPECT_EQ(text, address);
}

TEST_F(ScreensTest, LeavingTheTableMidHandKeepsTheGameAndANewOneStartsAfreshOnlyWhenAsked) {
    openAt("Game");
    tap("noThanksBtn");
    frames(40);  // mid-deal: cards gliding, the deal routine waiting
    ASSERT_GT(stage().scheduler().running(), 0u);
    tap("backBtn");
    tap("leaveBtn");
    EXPECT_EQ(app->screenName(), "Menu");
    frames(120);  // nothing of the old table runs on
    ASSERT_TRUE(stage().has("continueBtn"));
    // Play asks first; the question's no leaves the menu as it was.
    tap("playBtn");
    EXPECT_EQ(app->screenName(), "Menu");
    const stage::Vec2 centre{640, 400};
    ASSERT_EQ(at("newGamePanel"), centre);
    tap("cancelNewGameBtn");
    EXPECT_EQ(at("newGamePanel"), kParked);
    EXPECT_EQ(app->screenName(), "Menu");
    tap("playBtn");
    tap("newGameBtn");
    EXPECT_EQ(app->screenName(), "Game");
    EXPECT_EQ(table().round, 0);
    EXPECT_FALSE(table().init);
    EXPECT_TRUE(shown("adPanel"));  // a new visit offers the advertisement again
    tap("noThanksBtn");
    deal();
    EXPECT_EQ(table().myCardsList.size(), 6u);
}

TEST_F(ScreensTest, TheSoundSwitchSilencesAtOnceAndSwapsItsButtons) {
    openAt("Game");
    tap("noThanksBtn");
    const stage::Vec2 spot = at("soundOff");
    frames(10);
    tap("soundOff");
    EXPECT_FALSE(table().isSoundOn);
    EXPECT_EQ(at("soundON"), spot);
    EXPECT_EQ(at("soundOff"), kParked);
    const std::size_t heard = platform.sounds().size();
    frames(60);  // the deal goes on, silently
    EXPECT_EQ(platform.sounds().size(), heard);
    tap("soundON");
    EXPECT_TRUE(table().isSoundOn);
    EXPECT_EQ(at("soundOff"), spot);
    EXPECT_EQ(at("soundON"), kParked);
    frames(10);
    EXPECT_GT(platform.sounds().size(), heard);
}

// A window that never gets input, on a clock that the waits move on.
class FakeWindow : public stage::FrameDriver {
  public:
    double now() override { return clock; }
    bool pollInput(stage::Stage&, bool&) override { return waits < maxWaits; }
    bool inBackground() const override { return background; }
    void waitForInput(std::optional<double> seconds) override {
        ++waits;
        waited.push_back(seconds);
        clock += seconds.value_or(3600);
    }
    void present(const stage::Stage&) override {
        ++presents;
        clock += 1.0 / 60;
    }
    void pause(bool paused) override { pauses.push_back(paused); }

    double clock = 0;
    int waits = 0;
    int maxWaits = 3;
    int presents = 0;
    bool background = false;
    std::vector<std::optional<double>> waited;
    std::vector<bool> pauses;
};

TEST_F(ScreensTest, TheFrameLoopSleepsWhileNothingIsDue) {
    // Seat 4 deals: at the end of the deal the table waits for the user's answer.
    openAt("Game");
    tap("noThanksBtn");
    dealerIs(4);
    FakeWindow window;
    const FrameLoopCounts counts = runFrameLoop(*app, window);
    EXPECT_TRUE(shown("msgPanel"));
    // It drew the deal frame by frame, then slept: no frame and no wake-up while nothing is due.
    EXPECT_EQ(counts.waits, 3);
    EXPECT_EQ(window.presents, counts.frames);
    ASSERT_FALSE(window.waited.empty());
    EXPECT_FALSE(window.waited.back().has_value());
    const long drawn = counts.frames;
    window.maxWaits = 6;
    runFrameLoop(*app, window);
    EXPECT_EQ(window.presents, drawn + 1);  // one frame to start the loop again, then sleep
}

TEST_F(ScreensTest, TheFrameLoopWakesForTheNextRoutineAndStopsInTheBackground) {
    openAt("Game");
    tap("noThanksBtn");
    FakeWindow window;
    window.maxWaits = 40;
    runFrameLoop(*app, window, /*stopAfter=*/20.0);
    // The computer seats decided in their own time: the loop slept until each decision.
    EXPECT_FALSE(table().trump.empty());
    bool timed = false;
    for (const auto& w : window.waited) {
        timed = timed || (w && *w > 0.5 && *w <= 2.0);
    }
    EXPECT_TRUE(timed);

    window.background = true;
    window.maxWaits = window.waits + 5;
    const double gameTime = stage().now();
    runFrameLoop(*app, window);
    EXPECT_EQ(stage().now(), gameTime);  // game time stands still in the background
    EXPECT_EQ(window.pauses, std::vector<bool>{true});
}

}  // namespace
