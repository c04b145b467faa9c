#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/app.h"
#include "app/designer.h"
#include "data_folder.h"
#include "shell/settings_controller.h"
#include "table/parking.h"
#include "table_fixture.h"

namespace {

class SettingsTest : public TableTest {
  protected:
    DataFolder folder{::testing::UnitTest::GetInstance()->current_test_info()->name()};

    void openAt(const std::string& screen, AppSettings settings = {}) {
        app.reset();
        platform.clear();
        settings.dataFolder = folder.string();
        app = std::make_unique<App>(platform, 7, 1280, 800, std::move(settings), screen);
    }
    const std::string& textOf(const std::string& tag) { return object(tag).text; }
    bool lit(const std::string& tag) { return object(tag).color == design::kButtonColour; }
};

TEST_F(SettingsTest, WhatThePlayerSetIsKeptForTheNextRunAndReachesTheTable) {
    openAt("Menu");
    tap("settingsBtn");
    ASSERT_EQ(app->screenName(), "Settings");
    for (const char* tag : {"soundSwitch", "speed2", "deckSwitch", "printSwitch", "trumpsSwitch"}) {
        tap(tag);
    }
    EXPECT_EQ(textOf("soundSwitch"), "Off");
    EXPECT_EQ(textOf("deckSwitch"), "On");
    EXPECT_TRUE(lit("speed2"));
    EXPECT_FALSE(lit("speed1"));
    EXPECT_EQ(stage().deckColours(), stage::DeckColours::Four);  // the aces on the screen too

    // A second app on the same folder: a new run.
    openAt("Settings");
    const AppSettings& s = app->settings();
    EXPECT_FALSE(s.soundOn);
    EXPECT_EQ(s.speed, 2);
    EXPECT_TRUE(s.fourColourDeck);
    EXPECT_TRUE(s.largePrint);
    EXPECT_TRUE(s.groupTrumps);
    EXPECT_EQ(textOf("soundSwitch"), "Off");
    EXPECT_EQ(textOf("printSwitch"), "On");
    EXPECT_EQ(textOf("trumpsSwitch"), "On");
    EXPECT_TRUE(lit("speed2"));
    for (const char* other : {"speed0.5", "speed1", "speed4"}) {
        EXPECT_FALSE(lit(other)) << other;
    }
    EXPECT_TRUE(platform.logLines().empty());

    tap("backBtn");
    tap("playBtn");
    ASSERT_EQ(app->screenName(), "Game");
    EXPECT_EQ(table().pace.speed, 2);
    EXPECT_TRUE(table().groupTrumps);
    EXPECT_EQ(stage().deckColours(), stage::DeckColours::Four);
    // The table opens silent, its switch showing so, and its switch is the same setting.
    EXPECT_FALSE(table().isSoundOn);
    EXPECT_EQ(at("soundOff"), kParked);
    EXPECT_NE(at("soundON"), kParked);
    tap("noThanksBtn");
    tap("soundON");
    EXPECT_TRUE(table().isSoundOn);
    openAt("Game");
    EXPECT_TRUE(app->settings().soundOn);
    EXPECT_TRUE(table().isSoundOn);
    EXPECT_NE(at("soundOff"), kParked);
}

TEST_F(SettingsTest, OnlyTheOfferedSpeedsCanBeSet) {
    PlayerSettings settings;
    SettingsController controller(stage(), settings);
    int changes = 0;
    controller.changed = [&changes] { ++changes; };
    for (float refused : {0.0f, -1.0f, 3.0f, 8.0f}) {
        controller.setSpeed(refused);
    }
    EXPECT_EQ(settings.speed, 1);
    EXPECT_EQ(changes, 0);
    controller.setSpeed(0.5f);
    EXPECT_EQ(settings.speed, 0.5f);
    EXPECT_EQ(changes, 1);
}

TEST_F(SettingsTest, LargePrintLaysTheSettingsOutAgainAtOnce) {
    openAt("Settings");
    const float plain = object("soundName").textStyle.px;
    const float panelWidth = object("settingsPanel").size.x;
    tap("printSwitch");
    ASSERT_EQ(app->screenName(), "Settings");
    EXPECT_TRUE(app->settings().largePrint);
    EXPECT_EQ(textOf("printSwitch"), "On");
    EXPECT_NEAR(object("soundName").textStyle.px, plain * 1.3f, plain * 0.05f);
    EXPECT_GT(object("settingsPanel").size.x, panelWidth);
    // The rows still answer: switched off again, the texts come back to their size.
    tap("printSwitch");
    EXPECT_FALSE(app->settings().largePrint);
    EXPECT_EQ(textOf("printSwitch"), "Off");
    EXPECT_FLOAT_EQ(object("soundName").textStyle.px, plain);
}

// The deal, from the first frame to the last card landed, on a fine frame step so that the
// frames a wait rounds up to hardly count.
int dealFrames(App& app) {
    constexpr float kFine = 1.0f / 1200;
    GameManager& table = *app.table();
    table.closeAdPanel();
    int frames = 0;
    while (frames < 100000 &&
           !(table.s == 24 && table.card(23).object().position() == table.endPos)) {
        app.frame(kFine);
        ++frames;
    }
    return frames;
}

TEST_F(SettingsTest, TheSpeedDividesEveryWaitAndGlideOfTheDeal) {
    AppSettings settings;
    settings.ads = AdsMode::Off;
    openAt("Game", settings);
    const int atOne = dealFrames(*app);
    ASSERT_GT(atOne, 1000);  // 1.3 s of deal
    for (float speed : {0.5f, 2.0f, 4.0f}) {
        settings.speed = speed;
        openAt("Game", settings);
        const int frames = dealFrames(*app);
        EXPECT_NEAR(frames, atOne / speed, atOne / speed * 0.02) << "speed " << speed;
    }
}

}  // namespace
