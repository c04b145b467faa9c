/*
 * Plays the game through key presses on headless apps and on the table fixture, and checks what
 * those presses leave behind. Two tests let a scripted player choose the next tap point and turn
 * it into Right or Enter, at most one key before each frame, which then acts on it. The other two
 * press fixed keys on a prepared table and look at card scale, where above 1 means highlighted, or
 * at the open dialog.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/app.h"
#include "app/sim/seat_one_player.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table_fixture.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// The built-in player's choices, made by keys alone: Right until what it would tap is
// highlighted, then Enter.
bool keyTowardsNextChoice(App& app, SeatOnePlayer& player) {
    stage::Stage& s = app.stage();
    const std::optional<stage::Vec2> at = player.nextTap(app);
    // With no choice to make, or a tap still waiting, no key is queued, and false keeps the frame
    // out of the caller's count.
    if (!at || s.tapsPending()) {
        return false;
    }
    // Another object at that point, or none, gets Right like an unhighlighted target, so repeated
    // calls walk the highlight on towards it.
    const stage::StageObject* target = s.hitTest(*at);
    s.queueKey(target != nullptr && target->scale > 1 ? stage::Key::Press : stage::Key::Right);
    return true;
}

TEST(Keys, AWholeHandIsPlayedByKeysAlone) {
    stage::HeadlessPlatform platform;
    App app(platform, 5, 1280, 800);
    SeatOnePlayer player;
    int keys = 0;
    // At most 18000 frames, five minutes of play at kStep, so a stuck hand ends in a failed check
    // and not in an endless loop.
    for (int frame = 0; frame < 60 * 60 * 5 && app.table()->round == 0; ++frame) {
        keys += keyTowardsNextChoice(app, player) ? 1 : 0;
        app.frame(kStep);
    }
    ASSERT_NE(app.table(), nullptr);
    EXPECT_EQ(app.table()->round, 1);  // the sheet was tapped away by Enter: the next hand
    EXPECT_GT(keys, 10);
}

// Both apps share seed 5 and run the same 900 and then 600 frames, so a difference can come only
// from the resizes in between. The later keys act on the replayed state.
TEST(Keys, KeysMidHandAreReplayedByAResize) {
    stage::HeadlessPlatform stillPlatform;
    stage::HeadlessPlatform turnedPlatform;
    App still(stillPlatform, 5, 1280, 800);
    App turned(turnedPlatform, 5, 1280, 800);
    SeatOnePlayer stillPlayer;
    SeatOnePlayer turnedPlayer;
    auto run = [](App& app, SeatOnePlayer& player, int frames) {
        for (int f = 0; f < frames; ++f) {
            keyTowardsNextChoice(app, player);
            app.frame(kStep);
        }
    };
    run(still, stillPlayer, 900);
    run(turned, turnedPlayer, 900);
    turned.resize(390, 844);
    // Back to the first size, because card positions are compared exactly below.
    turned.resize(1280, 800);
    run(still, stillPlayer, 600);
    run(turned, turnedPlayer, 600);
    GameManager& a = *still.table();
    GameManager& b = *turned.table();
    ASSERT_TRUE(a.dealDone);
    EXPECT_EQ(a.myCardsList, b.myCardsList);
    EXPECT_EQ(a.maker, b.maker);
    EXPECT_EQ(a.turn, b.turn);
    EXPECT_EQ(a.myCardCtr, b.myCardCtr);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(a.card(i).object().position(), b.card(i).object().position()) << "card " << i;
        EXPECT_EQ(a.card(i).object().scale, b.card(i).object().scale) << "card " << i;
    }
}

class KeysTest : public TableTest {};

TEST_F(KeysTest, LeftAndRightMoveOverThePlayableCardsOnlyAndATapHidesTheHighlight) {
    deal();
    quiet();
    GameManager& t = table();
    // The user leads: every card may be played.
    arrange([](rules::CourseState& s) { beginTricks(s, "h", 2, 1); });
    // Gives the slot of the one highlighted card, -1 for none and -2 for several. Ask only while
    // all five cards are in hand: a played slot holds kPlayed, not a card.
    auto highlighted = [&] {
        int n = 0;
        int slot = -1;
        for (int k = 0; k < 5; ++k) {
            if (t.card(t.myCardsList[static_cast<std::size_t>(k)]).object().scale > 1) {
                ++n;
                slot = k;
            }
        }
        return n == 1 ? slot : n == 0 ? -1 : -2;
    };
    auto press = [&](stage::Key k) {
        stage().queueKey(k);
        frames(1);
    };
    press(stage::Key::Right);
    const int first = highlighted();
    ASSERT_GE(first, 0);
    press(stage::Key::Right);
    EXPECT_NE(highlighted(), first);
    press(stage::Key::Left);
    EXPECT_EQ(highlighted(), first);
    press(stage::Key::Left);  // from the leftmost, round to the rightmost
    // Needed beside the next check, since -1 also differs from first.
    EXPECT_GE(highlighted(), 0);
    EXPECT_NE(highlighted(), first);
    tap("soundOff");  // any tap hides it
    EXPECT_EQ(highlighted(), -1);
    press(stage::Key::Right);
    const int slot = highlighted();
    // Read before Enter, which overwrites the slot with kPlayed.
    const int card = t.myCardsList[static_cast<std::size_t>(slot)];
    press(stage::Key::Press);
    EXPECT_EQ(t.myCardsList[static_cast<std::size_t>(slot)], GameManager::kPlayed);
    EXPECT_EQ(t.myThrow, card);
    EXPECT_EQ(t.card(card).object().scale, 1.0f);
}

TEST_F(KeysTest, TabAndEnterAnswerTheOpenDialog) {
    tap("backBtn");
    ASSERT_TRUE(shown("leavePanel"));
    for (stage::Key k : {stage::Key::Next, stage::Key::Next, stage::Key::Press}) {
        stage().queueKey(k);  // Leave is highlighted first, Tab goes on to Stay
        frames(1);
    }
    EXPECT_FALSE(shown("leavePanel"));
    // A closed panel alone would not tell Stay from Leave.
    EXPECT_EQ(app->screenName(), "Game");
}

}  // namespace
