#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "app/app.h"
#include "app/designer.h"
#include "app/settings_design.h"
#include "app/settings_rows.h"
#include "data_folder.h"
#include "layout_check.h"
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

TEST_F(SettingsTest, EachRowSetsItsOwnSettingToEachOfItsOptionsAndRefusesAnyOther) {
    const PlayerSettings defaults;
    for (const SettingRow& row : settingRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_LT(row.chosen(defaults), row.options.size()) << "the default is not offered";
        PlayerSettings settings;
        SettingsController controller(stage(), settings);
        std::size_t changes = 0;
        controller.changed = [&changes] { ++changes; };
        for (std::size_t option = 0; option < row.options.size(); ++option) {
            controller.choose(row, option);
            EXPECT_EQ(row.chosen(settings), option);
            for (const SettingRow& other : settingRows()) {
                if (&other != &row) {
                    EXPECT_EQ(other.chosen(settings), other.chosen(defaults)) << other.name;
                }
            }
        }
        EXPECT_EQ(changes, row.options.size());
        const PlayerSettings before = settings;
        controller.choose(row, row.options.size());
        EXPECT_EQ(settings, before);
        EXPECT_EQ(changes, row.options.size());
    }
}

TEST_F(SettingsTest, NoTwoRowsShareAFieldOfTheFileOrATag) {
    std::set<std::string> keys;
    std::set<std::string> tags;
    for (const SettingRow& row : settingRows()) {
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        EXPECT_TRUE(tags.insert(row.tag + "Name").second) << row.tag;
        for (std::size_t option = 0; option < row.options.size(); ++option) {
            // A switch's one button serves both of its options.
            if (row.control == SettingRow::Control::Choice || option == 0) {
                EXPECT_TRUE(tags.insert(row.buttonTag(option)).second) << row.buttonTag(option);
            }
        }
    }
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

// The game's rows and rows a later game may add: a long name, a choice of three. They borrow
// the game's fields, which is all the screen needs of them.
std::vector<SettingRow> rowsAndMore() {
    std::vector<SettingRow> rows(settingRows().begin(), settingRows().end());
    rows.push_back(onOff("Reduce motion", "reduceMotion", "motion", &PlayerSettings::largePrint));
    rows.push_back(oneOf<float>("Cards in a hand", "handSize", "handSize", &PlayerSettings::speed,
                                {{1, "5", 5}, {2, "6", 6}, {4, "7", 7}}));
    rows.push_back(onOff("Tap a card twice to play it, once to choose it", "tapTwice", "twice",
                         &PlayerSettings::groupTrumps));
    return rows;
}

// Every row fits the screen or scrolls into view, at every size the table is checked at, and
// each of its buttons then answers a tap.
TEST(SettingsScreen, MoreRowsScrollIntoViewAtEverySizeAndEachAnswers) {
    const std::vector<SettingRow> rows = rowsAndMore();
    stage::HeadlessPlatform platform;
    stage::RandomStreams random{1};
    stage::Resources resources;
    const std::vector<std::pair<int, int>> sizes = {
        {320, 320}, {360, 640}, {640, 360}, {390, 844}, {844, 390}, {1280, 800}, {3840, 2160}};
    for (const float textScale : {1.0f, 1.3f}) {
        for (const auto& [w, h] : sizes) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " at text scale " +
                         std::to_string(textScale));
            stage::Stage stage(platform, random, resources, w, h);
            stage.setDisplay({160, textScale});
            PlayerSettings settings;
            SettingsController controller(stage, settings);
            buildSettingsScreen(stage, controller, rows);
            for (const std::string& problem :
                 layoutProblems(stage, stage::minimumTapSize(stage.display()))) {
                ADD_FAILURE() << problem;
            }
            const stage::StageObject& panel = stage.find("settingsPanel");
            auto inView = [&](const stage::StageObject& o) {
                return std::abs(o.position().y - panel.position().y) + o.size.y / 2 <=
                       panel.size.y / 2;
            };
            for (const SettingRow& row : rows) {
                // The option it does not hold now (for a switch, its other side); some rows
                // share a field, so an earlier row may have set it already.
                const std::size_t last = row.options.size() - 1;
                const std::size_t wanted = row.chosen(settings) == last ? 0 : last;
                const stage::StageObject& button = stage.find(row.buttonTag(wanted));
                // Dragged up a little at a time, as a finger would, until it comes into view.
                for (int drag = 0; drag < 100 && !inView(button); ++drag) {
                    stage.queueScroll(panel.position(), panel.size.y / 5);
                    stage.update(1.0f / 60, [] {});
                }
                ASSERT_TRUE(inView(button)) << row.name;
                stage.queueTap(button.position());
                stage.update(1.0f / 60, [] {});
                EXPECT_EQ(row.chosen(settings), wanted) << row.name;
            }
            // Dragged to the end of the rows, the scroll bar, where there is one, comes to the
            // panel's foot.
            stage.queueScroll(panel.position(), 1e6f);
            stage.update(1.0f / 60, [&controller] { controller.tick(); });
            const stage::StageObject& bar = stage.find("settingsScrollBar");
            EXPECT_EQ(bar.active, panel.contentHeight > panel.size.y);
            if (bar.active) {
                EXPECT_NEAR(bar.position().y - bar.size.y / 2,
                            panel.position().y - panel.size.y / 2, 1);
            }
        }
    }
}

}  // namespace
