#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/sim/seat_one_player.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"
#include "stage_looks.h"
#include "table/game_manager.h"
#include "tapped_game.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

TEST(Resize, ATableMidHandKeepsItsStateThroughTwoResizes) {
    TappedGame still("Game");
    TappedGame turned("Game");
    // The first hand is under way: trump made, tricks being played, a card gliding.
    still.frames(900);
    turned.frames(900);
    turned.app.resize(390, 844);
    ASSERT_EQ(turned.app.stage().width(), 390);
    still.frames(300);
    turned.frames(300);
    const GameManager& a = *still.app.table();
    const GameManager& b = *turned.app.table();
    EXPECT_EQ(a.myCardsList, b.myCardsList);
    EXPECT_EQ(a.maker, b.maker);
    EXPECT_EQ(a.tot1, b.tot1);
    EXPECT_EQ(a.round, b.round);
    // Back to the first size, every object stands and shows exactly as on the table that was
    // never resized: the replay lost nothing, the sounds were not played twice.
    turned.app.resize(1280, 800);
    EXPECT_EQ(firstDifference(still.app.stage(), turned.app.stage()), "");
    EXPECT_EQ(still.platform.sounds().size(), turned.platform.sounds().size());
    std::vector<std::string> lines = turned.platform.logLines();
    std::erase_if(lines, [](const std::string& l) { return l.starts_with("laid out again at "); });
    EXPECT_EQ(still.platform.logLines(), lines);
    still.frames(600);
    turned.frames(600);
    EXPECT_EQ(firstDifference(still.app.stage(), turned.app.stage()), "");
}

TEST(Resize, TheBackKeyMidHandIsReplayedLikeATap) {
    TappedGame still("Game");
    TappedGame turned("Game");
    for (TappedGame* g : {&still, &turned}) {
        g->frames(700);
        // Escape (or a phone's Back key) asks whether to leave, and the table holds.
        ASSERT_TRUE(g->app.stage().back());
        g->app.frame(kStep);
        ASSERT_TRUE(g->app.table()->isShown(Dialog::Leave));
        g->frames(120);
    }
    turned.app.resize(844, 390);
    EXPECT_TRUE(turned.app.table()->isShown(Dialog::Leave));
    EXPECT_TRUE(turned.app.table()->playHeld());
    turned.app.resize(1280, 800);
    EXPECT_EQ(firstDifference(still.app.stage(), turned.app.stage()), "");
    // Back again is Stay: both tables play on alike.
    for (TappedGame* g : {&still, &turned}) {
        g->app.stage().back();
        g->frames(300);
    }
    EXPECT_FALSE(turned.app.table()->isShown(Dialog::Leave));
    EXPECT_EQ(firstDifference(still.app.stage(), turned.app.stage()), "");
}

TEST(Resize, TheHelpKeepsItsScrollAndTheMenuItsButtons) {
    TappedGame help("Help");
    stage::StageObject& view = help.app.stage().find("scrollBG");
    help.app.stage().queueScroll(view.position(), 300);
    help.frames(1);
    const float position = help.app.stage().find("scrollBG").scrollPosition;
    help.app.resize(844, 390);
    EXPECT_FLOAT_EQ(help.app.stage().find("scrollBG").scrollPosition, position);

    TappedGame menu("Menu");
    menu.app.resize(360, 640);
    const stage::StageObject& play = menu.app.stage().find("playBtn");
    EXPECT_LT(play.position().x, 360);
    menu.app.stage().queueTap(play.position());
    menu.frames(1);
    EXPECT_EQ(menu.app.screenName(), "Game");
    EXPECT_EQ(menu.app.stage().width(), 360);
}

TEST(Resize, ASwitchTurnedOnTheSettingsStaysTurnedOnce) {
    TappedGame settings("Settings");
    settings.app.stage().queueTap(settings.app.stage().find("printSwitch").position());
    settings.frames(1);
    ASSERT_TRUE(settings.app.settings().largePrint);
    // Replayed, the tap turns the switch once more from where it first stood, not from on.
    settings.app.resize(360, 640);
    EXPECT_TRUE(settings.app.settings().largePrint);
    EXPECT_EQ(settings.app.stage().find("printSwitch").text, "On");
    settings.app.resize(1280, 800);
    EXPECT_TRUE(settings.app.settings().largePrint);
}

}  // namespace
