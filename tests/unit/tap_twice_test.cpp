#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/sim/seat_one_player.h"
#include "card_names.h"
#include "rules/card_value.h"
#include "table_fixture.h"
#include "words/words.h"

// A card to be tapped twice: the dealer's give-up always, a card to play with "Tap twice to
// play". The first tap raises the card, a second on it is the answer, a tap elsewhere puts it
// back down, and only the answer is recorded.

namespace {

constexpr int kFelt = -1;  // a tap on the bare felt, in a list of taps by slot
constexpr int kNone = -1;  // no slot

const StackedDeck kNobodyOrdersUp = {
    {{{15, 2, 8, 20, 3}, {14, 4, 5, 21, 10}, {16, 6, 11, 22, 9}, {17, 12, 1, 7, 19}}},
    {18, 23, 24},
    13};

class TapTwiceTest : public TableTest {
  protected:
    // A point where a tap reaches the felt and nothing on it.
    stage::Vec2 feltPoint() {
        for (float y = 0.5f; y < 1; y += 0.05f) {
            for (float x = 0.05f; x < 1; x += 0.05f) {
                const stage::Vec2 p{x * static_cast<float>(stage().width()),
                                    y * static_cast<float>(stage().height())};
                const stage::StageObject* hit = stage().hitTest(p);
                if (hit != nullptr && hit->sprite.kind == stage::SpriteKind::Felt) {
                    return p;
                }
            }
        }
        ADD_FAILURE() << "no bare felt to tap";
        return {};
    }
    int slotCard(int slot) { return table().myCardsList.at(static_cast<std::size_t>(slot)); }
    // Taps each slot's card in turn, or the felt.
    void tapAll(const std::vector<int>& taps) {
        for (int slot : taps) {
            if (slot == kFelt) {
                stage().queueTap(feltPoint());
                frames(1);
            } else {
                tapCard(slotCard(slot));
            }
        }
    }
    // The user's cards where the row puts them, before any tap.
    std::vector<stage::Vec2> rowSpots() {
        std::vector<stage::Vec2> spots;
        for (int slot = 0; slot < 5; ++slot) {
            spots.push_back(table().card(slotCard(slot)).object().position());
        }
        return spots;
    }
    // Only `raisedSlot` (kNone: no card) stands above its spot in the row, and the table says
    // the same.
    void expectRaised(const std::vector<stage::Vec2>& spots, int raisedSlot) {
        for (int slot = 0; slot < 5; ++slot) {
            const stage::Vec2 now = table().card(slotCard(slot)).object().position();
            const stage::Vec2 spot = spots[static_cast<std::size_t>(slot)];
            if (slot == raisedSlot) {
                EXPECT_EQ(now.x, spot.x);
                EXPECT_GT(now.y, spot.y) << "slot " << slot << " is not raised";
            } else {
                EXPECT_EQ(now, spot) << "slot " << slot << " is not in the row";
            }
        }
        EXPECT_EQ(table().raisedCard(),
                  raisedSlot == kNone ? GameManager::kNoCard : slotCard(raisedSlot));
    }
};

// The user leads (or follows a spade led by seat 2) the first trick of hearts, holding these.
const std::vector<std::string> kHand = {"9s", "Ks", "Ac", "Qd", "10c"};

class PlayTwiceTest : public TapTwiceTest {
  protected:
    void prepare(bool tapTwice, bool followSpades) {
        open();
        deal();
        quiet();
        arrange([followSpades](rules::CourseState& s) {
            beginTricks(s, "h", 2, followSpades ? 2 : 1);
            for (std::size_t k = 0; k < 5; ++k) {
                give(s, s.seats[0].cardsList.at(k), valueOf(kHand[k]));
            }
            if (followSpades) {
                give(s, s.seats[1].cardsList.at(0), valueOf("As"));
                for (int seat = 2; seat <= 4; ++seat) {
                    playedFrom(s, seat, 0);
                }
                s.turn = 1;
            }
        });
        table().tapTwice = tapTwice;
        // The row as the table lays it out again after a tap it refuses.
        table().rearrangeMine();
        frames(1);
    }
};

TEST_F(PlayTwiceTest, TheFirstTapRaisesTheSecondPlaysATapElsewhereLowers) {
    struct Case {
        const char* what;
        bool tapTwice;
        bool followSpades;
        std::vector<int> taps;
        int played;  // slot, or kNone
        int raised;  // slot, or kNone
    };
    const Case cases[] = {
        {"without the setting one tap plays", false, false, {2}, 2, kNone},
        {"the first tap raises and plays nothing", true, false, {2}, kNone, 2},
        {"a second tap on it plays it", true, false, {2, 2}, 2, kNone},
        {"a tap on another card raises that one instead", true, false, {2, 3}, kNone, 3},
        {"a tap on the felt puts it back down", true, false, {2, kFelt}, kNone, kNone},
        {"put down, it takes two taps again", true, false, {2, kFelt, 2}, kNone, 2},
        {"a card that may not be played is refused, never raised", true, true, {2}, kNone, kNone},
        {"nor does a refused tap leave another card raised", true, true, {0, 2}, kNone, kNone},
        {"a card that may be played is raised, then played", true, true, {1, 1}, 1, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(c.tapTwice, c.followSpades);
        const std::vector<stage::Vec2> spots = rowSpots();
        const int played = c.played == kNone ? GameManager::kNoCard : slotCard(c.played);
        const std::size_t answers = table().userDecisions.size();
        tapAll(c.taps);
        EXPECT_EQ(table().myThrow, played);
        if (c.played == kNone) {
            EXPECT_EQ(table().userDecisions.size(), answers);
            expectRaised(spots, c.raised);
        } else {
            ASSERT_EQ(table().userDecisions.size(), answers + 1);
            EXPECT_EQ(
                table().userDecisions.back(),
                (UserDecision{UserQuestion::Play, rules::cardName(table().card(played).cardValue()),
                              stage().gameDrawn()}));
        }
    }
}

TEST_F(PlayTwiceTest, ARefusedCardSaysWhatToFollowAndARaisedOneWhatTheNextTapDoes) {
    prepare(true, true);
    tapCard(slotCard(2));
    EXPECT_EQ(popups(), std::vector<std::string>{std::string(words::kFollow) + "\u2660"});
    seconds(1.5);
    tapCard(slotCard(0));
    EXPECT_EQ(popups(), std::vector<std::string>{words::kTapAgain});
}

// A resize builds the table again and replays the taps since: the same card stands raised,
// and one more tap plays it.
TEST(TapTwice, ARaisedCardStaysRaisedThroughAResize) {
    stage::HeadlessPlatform platform;
    AppSettings settings;
    settings.tapTwice = true;
    App app(platform, 3, 1280, 800, settings, "Game");
    SeatOnePlayer player;
    // By taps, which the resize replays.
    for (int f = 0; f < 60 * 60 && app.table()->openQuestion() != UserQuestion::Play; ++f) {
        if (const auto at = player.nextTap(app); at && !app.stage().tapsPending()) {
            app.stage().queueTap(*at);
        }
        app.frame(1.0f / 60);
    }
    GameManager& before = *app.table();
    ASSERT_EQ(before.openQuestion(), UserQuestion::Play);
    const int card = before.myCardsList.at(static_cast<std::size_t>(before.seatView(1).legal[0]));
    app.stage().queueTap(before.card(card).object().position());
    app.frame(1.0f / 60);
    ASSERT_EQ(before.raisedCard(), card);
    app.resize(390, 844);
    GameManager& after = *app.table();
    EXPECT_EQ(after.raisedCard(), card);
    app.stage().queueTap(after.card(card).object().position());
    app.frame(1.0f / 60);
    EXPECT_EQ(after.myThrow, card);
}

// --autotap and the browser test tap where the built-in player points. A card that takes two
// taps gets both on itself, never a tap on another card in between, and then the answer; with
// one tap each card is answered at its first. Seed 2's first hand has the user deal and give a
// card up, so both kinds of card are asked for.
TEST(TapTwice, TheBuiltInPlayerTapsItsChosenCardAsOftenAsTheSettingAsks) {
    for (const bool tapTwice : {false, true}) {
        SCOPED_TRACE(tapTwice ? "tap twice" : "one tap");
        stage::HeadlessPlatform platform;
        AppSettings settings;
        settings.tapTwice = tapTwice;
        App app(platform, 2, 1280, 800, settings, "Game");
        SeatOnePlayer player;
        std::vector<const stage::StageObject*> cardTaps;  // since the last answer
        std::size_t answers = 0;
        int cardAnswers = 0;
        bool gaveUp = false;
        for (int f = 0; f < 60 * 120 && app.table()->round == 0; ++f) {
            GameManager& t = *app.table();
            if (!app.stage().tapsPending()) {
                if (const auto at = player.nextTap(app)) {
                    const stage::StageObject* hit = app.stage().hitTest(*at);
                    ASSERT_NE(hit, nullptr);
                    if (hit->kind() == stage::ObjectKind::Card) {
                        cardTaps.push_back(hit);
                    }
                    app.stage().queueTap(*at);
                }
            }
            app.frame(1.0f / 60);
            if (t.userDecisions.size() == answers) {
                continue;
            }
            answers = t.userDecisions.size();
            const UserQuestion asked = t.userDecisions.back().question;
            if (asked != UserQuestion::Play && asked != UserQuestion::GiveUp) {
                continue;
            }
            ++cardAnswers;
            gaveUp = gaveUp || asked == UserQuestion::GiveUp;
            const std::size_t taps = tapTwice || asked == UserQuestion::GiveUp ? 2 : 1;
            ASSERT_EQ(cardTaps.size(), taps) << "answer " << answers;
            EXPECT_EQ(cardTaps.front(), cardTaps.back());
            EXPECT_EQ(rules::cardName(t.card(t.myThrow).cardValue()),
                      t.userDecisions.back().answer);
            cardTaps.clear();
        }
        EXPECT_GT(app.table()->round, 0) << "the first hand did not end";
        EXPECT_TRUE(gaveUp);
        EXPECT_GE(cardAnswers, 3);
    }
}

class GiveUpTest : public TapTwiceTest {
  protected:
    // The user deals, orders up the turned card, and is to give a card up for it.
    void prepare() {
        dealStacked(1, kNobodyOrdersUp);
        for (int i = 0; i < 10 * 60 && !shown("msgPanel"); ++i) {
            frames(1);
        }
        tap("orderUpBtn");
        ASSERT_TRUE(table().swapOn);
        ASSERT_EQ(table().openQuestion(), UserQuestion::GiveUp);
    }
};

// The give-up asks twice whatever the setting, since one slip there gives a trump away.
TEST_F(GiveUpTest, TheDealersGiveUpAlwaysTakesTwoTaps) {
    struct Case {
        const char* what;
        std::vector<int> taps;
        int givenUp;  // slot, or kNone
        int raised;   // slot, or kNone
    };
    const Case cases[] = {
        {"the first tap raises and gives nothing up", {1}, kNone, 1},
        {"a second tap on it gives it up", {1, 1}, 1, kNone},
        {"a tap on another card raises that one instead", {1, 3}, kNone, 3},
        {"a tap on the felt puts it back down", {1, kFelt}, kNone, kNone},
        {"put down, it takes two taps again", {1, kFelt, 1}, kNone, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare();
        const std::vector<stage::Vec2> spots = rowSpots();
        const int givenUp = c.givenUp == kNone ? kNone : slotCard(c.givenUp);
        tapAll(c.taps);
        if (c.givenUp == kNone) {
            EXPECT_TRUE(table().swapOn);
            EXPECT_TRUE(shown("swapCardMsg"));
            expectRaised(spots, c.raised);
            continue;
        }
        EXPECT_FALSE(table().swapOn);
        EXPECT_EQ(table().myThrow, givenUp);
        EXPECT_EQ(table().userDecisions.back().question, UserQuestion::GiveUp);
        // The turned card takes the place the card had in the row, not the raised one.
        seconds(1);
        EXPECT_EQ(table().card(rules::kTurnedCard).object().position().y,
                  spots[static_cast<std::size_t>(c.givenUp)].y);
    }
}

TEST_F(GiveUpTest, AKeyGivesTheHighlightedCardUpAtOnce) {
    prepare();
    // Moving the highlight is the first step, as a first tap is.
    stage().queueKey(stage::Key::Right);
    frames(1);
    ASSERT_EQ(table().raisedCard(), GameManager::kNoCard);
    std::vector<int> row;
    for (int slot = 0; slot < 5; ++slot) {
        row.push_back(slotCard(slot));
    }
    const int leftmost = *std::min_element(row.begin(), row.end(), [&](int a, int b) {
        return table().card(a).object().position().x < table().card(b).object().position().x;
    });
    stage().queueKey(stage::Key::Press);
    frames(1);
    EXPECT_FALSE(table().swapOn);
    EXPECT_EQ(table().myThrow, leftmost);
}

}  // namespace
