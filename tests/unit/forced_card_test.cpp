#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/app.h"
#include "app/saved_game.h"
#include "app/sim/seat_one_player.h"
#include "data_folder.h"
#include "played_game.h"
#include "rules/card_value.h"
#include "stage/stage.h"
#include "stage_looks.h"
#include "table/game_manager.h"
#include "table/timing.h"

// "Play a forced card by itself": the user's last card, or only legal card, plays itself after
// the pause a computer seat takes, as an answer of the user's, so that a kept game and a trace
// hold it like any other; a card with a choice beside it waits for the user.

namespace {

constexpr float kStep = 1.0f / 60.0f;
// How long the player below looks at a card to play before it plays: well past the pause, so
// that whatever plays by itself has played by then.
constexpr double kLook = timing::forcedCardPause + 0.5;
constexpr int kHourOfFrames = 60 * 60 * 60;

AppSettings settingsWith(bool forced, const DataFolder* folder) {
    AppSettings s;
    s.playForcedCard = forced;
    if (folder != nullptr) {
        s.dataFolder = folder->string();
    }
    return s;
}

// A headless app whose seat 1 is the built-in player, which answers every question at once
// but a card to play, which it plays only after looking at it for kLook; a trace attached.
// Every frame is run, so that the waits are as a window's.
struct SlowPlayer : PlayedGame {
    SlowPlayer(std::uint32_t seed, const AppSettings& settings, const std::string& screen = "Game")
        : PlayedGame(settings, seed, screen) {}
    GameManager& table() { return *app.table(); }
    bool asksToPlay() {
        return app.table() != nullptr && table().openQuestion() == UserQuestion::Play;
    }
    bool forced() { return asksToPlay() && table().seatView(1).legal.size() == 1; }
    void frame() {
        if (asksToPlay()) {
            if (table().userDecisions.size() != answersSeen || !looking) {
                looking = true;
                answersSeen = table().userDecisions.size();
                openedAt = app.stage().playTime();
            }
            if (app.stage().playTime() - openedAt >= kLook) {
                player.act(app);
                looking = false;
            }
        } else {
            looking = false;
            player.act(app);
        }
        app.frame(kStep);
        ++frames;
    }
    void playToTheEnd() {
        while (!over() && frames < kHourOfFrames) {
            frame();
        }
    }

    bool looking = false;
    std::size_t answersSeen = 0;
    double openedAt = 0;
};

// Whole games: every forced card (the last card of a hand, or the one card that follows suit)
// plays itself once the pause is over, as the user's answer; no other card does; and without
// the setting none does.
TEST(ForcedCard, PlaysItselfAfterThePauseAndNoOtherCardDoes) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        int lastCards = 0;
        int onlyLegal = 0;
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            SlowPlayer game(seed, settingsWith(on, nullptr));
            while (!game.over() && game.frames < kHourOfFrames) {
                if (!game.forced()) {
                    game.frame();
                    continue;
                }
                const double opened = game.app.stage().playTime();
                const std::size_t answers = game.table().userDecisions.size();
                const rules::SlotList legal = game.table().seatView(1).legal;
                const int card = game.table().myCardsList.at(static_cast<std::size_t>(legal[0]));
                (game.table().myCardCtr == 1 ? lastCards : onlyLegal) += 1;
                while (game.table().userDecisions.size() == answers && game.asksToPlay()) {
                    game.frame();
                }
                const double after = game.app.stage().playTime() - opened;
                if (on) {
                    EXPECT_GE(after + 1e-6, timing::forcedCardPause);
                    EXPECT_LT(after, timing::forcedCardPause + 2 * kStep);
                } else {
                    EXPECT_GE(after + 1e-6, kLook);  // the player played it
                }
                ASSERT_GT(game.table().userDecisions.size(), answers);
                EXPECT_EQ(game.table().userDecisions[answers].answer,
                          rules::cardName(game.table().card(card).cardValue()));
            }
            ASSERT_TRUE(game.over());
        }
        EXPECT_GT(lastCards, 0);
        EXPECT_GT(onlyLegal, 0);
    }
}

// While "Leave this game?" is asked, the table's play stands still, the forced card's pause
// with it; Stay lets it run out.
TEST(ForcedCard, WaitsWhileAnotherQuestionIsOpen) {
    SlowPlayer game(2, settingsWith(true, nullptr));
    while (!game.forced() && game.frames < kHourOfFrames) {
        game.frame();
    }
    ASSERT_TRUE(game.forced());
    const std::size_t answers = game.table().userDecisions.size();
    stage::Stage& s = game.app.stage();
    auto run = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            game.app.frame(kStep);
        }
    };
    auto tapButton = [&](const char* tag) {
        s.queueTap(s.find(tag).position());
        game.app.frame(kStep);
    };
    run(30);  // half the pause
    tapButton("backBtn");
    ASSERT_TRUE(game.table().isShown(Dialog::Leave));
    run(5 * 60);
    EXPECT_EQ(game.table().userDecisions.size(), answers);
    tapButton("stayBtn");
    ASSERT_FALSE(game.table().isShown(Dialog::Leave));
    run(20);
    EXPECT_EQ(game.table().userDecisions.size(), answers) << "played before the pause was out";
    run(20);
    EXPECT_EQ(game.table().userDecisions.size(), answers + 1);
}

// Games cut anywhere, in the pause before a forced card too, and continued by a new app from
// the kept file: the table comes back as it was and the two traces joined are the whole
// game's.
TEST(ForcedCard, AGameCutAnywhereContinuesExactly) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SlowPlayer whole(seed, settingsWith(true, nullptr));
        // The frame half way through the pause of the game's first forced card, and one
        // drawn at random.
        int midPause = -1;
        while (!whole.over() && whole.frames < kHourOfFrames) {
            if (midPause < 0 && whole.forced()) {
                midPause = whole.frames + static_cast<int>(timing::forcedCardPause * 30);
            }
            whole.frame();
        }
        ASSERT_TRUE(whole.over());
        ASSERT_GT(midPause, 0);
        std::mt19937 random(seed);
        const int drawn = std::uniform_int_distribution<int>(0, whole.frames - 1)(random);
        for (const int at : {midPause, drawn}) {
            SCOPED_TRACE("cut at frame " + std::to_string(at));
            const DataFolder folder("forced-" + std::to_string(seed));
            SlowPlayer cut(seed, settingsWith(true, &folder));
            for (int f = 0; f < at; ++f) {
                cut.frame();
            }
            cut.app.saveGame();
            ASSERT_TRUE(cut.app.savedGame().has_value());
            EXPECT_TRUE(cut.app.savedGame()->playForcedCard);
            SlowPlayer continued(0, settingsWith(true, &folder), kContinueScreen);
            ASSERT_EQ(firstDifference(cut.app.stage(), continued.app.stage()), "");
            continued.playToTheEnd();
            EXPECT_EQ(cut.events.str() + continued.events.str(), whole.events.str());
        }
    }
}

// The kept game holds the setting it was played with: brought back where the player has
// changed it since, it comes to the same moment, and plays on as the player has it now.
TEST(ForcedCard, AKeptGameComesBackWithTheSettingItWasPlayedWith) {
    for (const bool keptOn : {true, false}) {
        SCOPED_TRACE(keptOn ? "kept on, now off" : "kept off, now on");
        const DataFolder folder("forced-kept");
        SlowPlayer cut(4, settingsWith(keptOn, &folder));
        while (!cut.forced() && cut.frames < kHourOfFrames) {
            cut.frame();
        }
        ASSERT_TRUE(cut.forced());
        // Cut in the pause when on; when off, after the card has waited longer than a pause.
        const int wait = static_cast<int>((keptOn ? 0.5 : 1.5) * 60);
        for (int f = 0; f < wait; ++f) {
            cut.frame();
        }
        ASSERT_TRUE(cut.forced());
        cut.app.saveGame();
        EXPECT_EQ(cut.app.savedGame()->playForcedCard, keptOn);
        SlowPlayer continued(0, settingsWith(!keptOn, &folder), kContinueScreen);
        EXPECT_EQ(firstDifference(cut.app.stage(), continued.app.stage()), "");
        EXPECT_EQ(continued.table().userDecisions, cut.table().userDecisions);
        EXPECT_EQ(continued.table().playForcedCard, !keptOn);
    }
}

}  // namespace
