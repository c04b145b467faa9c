#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/sim/seat_one_player.h"
#include "card_names.h"
#include "stage/headless/headless_platform.h"
#include "table/timing.h"
#include "table_fixture.h"

// "Reduce motion" changes the picture alone: cards fade where they would glide, a refused card
// stands still in an outline, and a still garland stands for the falling confetti. "Vibrate"
// asks the device for a short vibration at a refusal and at the user's turn after a wait.

namespace {

constexpr float kStep = 1.0f / 60.0f;

AppSettings calm(bool reduceMotion) {
    AppSettings s;
    s.reduceMotion = reduceMotion;
    return s;
}

// The first hand of seed 1, the built-in player in seat 1: for each card, the longest run of
// frames in which it moved, and the faintest it was drawn; and the glides as the table counted
// them for the browser test.
struct Motion {
    int longestRun = 0;
    float faintest = 1;
    GlideTally tally;
};
Motion firstHand(bool reduceMotion) {
    stage::HeadlessPlatform platform;
    App app(platform, 1, 1280, 800, calm(reduceMotion), "Game");
    SeatOnePlayer player;
    std::map<int, stage::Vec2> last;
    std::map<int, int> run;
    Motion m;
    for (int f = 0; f < 60 * 120 && app.table()->round == 0; ++f) {
        player.act(app);
        app.frame(kStep);
        GameManager& t = *app.table();
        for (int i = 0; i < 24; ++i) {
            const stage::StageObject& o = t.card(i).object();
            const bool moved = last.count(i) > 0 && !(last[i] == o.position());
            run[i] = moved ? run[i] + 1 : 0;
            m.longestRun = std::max(m.longestRun, run[i]);
            m.faintest = std::min(m.faintest, o.alpha);
            last[i] = o.position();
        }
    }
    m.tally = app.table()->glideTally();
    return m;
}

TEST(ReduceMotion, NoCardGlidesLongerThanATenthOfASecond) {
    const int tenth = static_cast<int>(timing::calmGlideLimit * 60 + 0.5f) + 1;
    const Motion calmHand = firstHand(true);
    EXPECT_LE(calmHand.longestRun, tenth);
    EXPECT_LT(calmHand.faintest, 0.5f);  // the long ones faded out and in
    // The table's own count says the same.
    const int limit = static_cast<int>(timing::calmGlideLimit * 1000 + 0.5f);
    EXPECT_GT(calmHand.tally.faded, 0);
    ASSERT_FALSE(calmHand.tally.movedByMilliseconds.empty());  // the deal's short glides
    EXPECT_LE(calmHand.tally.movedByMilliseconds.rbegin()->first, limit);
    // The same hand as ever without it: the computer seats' cards glide for half a second.
    const Motion usual = firstHand(false);
    EXPECT_GE(usual.longestRun, static_cast<int>(timing::computerCardGlide * 60) - 1);
    EXPECT_EQ(usual.faintest, 1.0f);
    EXPECT_EQ(usual.tally.faded, 0);
    const int half = static_cast<int>(timing::computerCardGlide * 1000 + 0.5f);
    EXPECT_GT(usual.tally.movedByMilliseconds.count(half), 0u);
    // Every glide is counted once, either way.
    const auto all = [](const GlideTally& t) {
        int n = t.faded;
        for (const auto& [ms, count] : t.movedByMilliseconds) {
            n += count;
        }
        return n;
    };
    EXPECT_EQ(all(calmHand.tally), all(usual.tally));
}

// After the game seed 1 plays (the user's team wins it), what moves on the screen while its end
// is shown: falling confetti, or nothing at all.
int movingAfterTheWin(bool reduceMotion, int* strips) {
    stage::HeadlessPlatform platform(false, 0);
    App app(platform, 1, 1280, 800, calm(reduceMotion), "Game");
    SeatOnePlayer player;
    for (long f = 0; f < 200000 && !app.table()->GameOver; ++f) {
        player.act(app);
        app.frame(kStep);
    }
    EXPECT_TRUE(app.table()->GameOver);
    EXPECT_GT(app.table()->tot1, app.table()->tot2);
    // The last trick's cards have gone to the winner's side.
    for (int f = 0; f < 30; ++f) {
        app.frame(kStep);
    }
    std::map<std::uint64_t, stage::Vec2> before;
    auto visit = [&](auto& self, const stage::StageObject& o, auto&& see) -> void {
        see(o);
        for (const stage::StageObject* child : o.children()) {
            self(self, *child, see);
        }
    };
    visit(visit, app.stage().root(),
          [&](const stage::StageObject& o) { before[o.serial()] = o.position(); });
    for (int f = 0; f < 120; ++f) {
        app.frame(kStep);
    }
    int moving = 0;
    *strips = 0;
    visit(visit, app.stage().root(), [&](const stage::StageObject& o) {
        const auto was = before.find(o.serial());
        // Floating texts rise by their animation, not their place; anything made since moved.
        moving += was == before.end() || !(was->second == o.position()) ? 1 : 0;
        *strips +=
            o.activeInTree() && o.rotation != 0 && o.sprite.kind == stage::SpriteKind::Rounded ? 1
                                                                                               : 0;
    });
    return moving;
}

TEST(ReduceMotion, NoConfettiFallsAStillGarlandStandsInstead) {
    int strips = 0;
    EXPECT_EQ(movingAfterTheWin(true, &strips), 0);
    EXPECT_GT(strips, 10);
    EXPECT_GT(movingAfterTheWin(false, &strips), 10);
}

// The user must follow spades and taps a club.
class RefusalTest : public TableTest {
  protected:
    void prepare(bool reduceMotion, bool vibrate) {
        open();
        deal();
        quiet();
        arrange([](rules::CourseState& s) {
            beginTricks(s, "h", 2, 2);
            const char* hand[] = {"9s", "Ks", "Ac", "Qd", "10c"};
            for (std::size_t k = 0; k < 5; ++k) {
                give(s, s.seats[0].cardsList.at(k), valueOf(hand[k]));
            }
            give(s, s.seats[1].cardsList.at(0), valueOf("As"));
            for (int seat = 2; seat <= 4; ++seat) {
                playedFrom(s, seat, 0);
            }
            s.turn = 1;
        });
        table().reduceMotion = reduceMotion;
        table().vibrate = vibrate;
        frames(1);
        platform.clear();
    }
    // The pictures drawn with the cards, not cards themselves: the refusal's outline.
    int outlines() {
        int n = 0;
        for (const stage::StageObject* o : table().card(0).object().parent()->children()) {
            n += o->kind() == stage::ObjectKind::Picture ? 1 : 0;
        }
        return n;
    }
};

TEST_F(RefusalTest, ARefusedCardShakesOrStandsInAnOutlineAndMayVibrate) {
    struct Case {
        bool reduceMotion;
        bool vibrate;
    };
    for (const Case c :
         {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(::testing::Message()
                     << "reduce motion " << c.reduceMotion << ", vibrate " << c.vibrate);
        prepare(c.reduceMotion, c.vibrate);
        const int club = table().myCardsList.at(2);
        tapCard(club);
        float turned = 0;
        int outlined = 0;
        for (int f = 0; f < 15; ++f) {
            turned = std::max(turned, std::abs(table().card(club).object().rotation));
            outlined = std::max(outlined, outlines());
            frames(1);
        }
        EXPECT_EQ(turned > 0, !c.reduceMotion);
        EXPECT_EQ(outlined, c.reduceMotion ? 1 : 0);
        seconds(timing::refusalShake);
        EXPECT_EQ(outlines(), 0);  // gone with the time the shake takes
        EXPECT_EQ(platform.vibrations(),
                  c.vibrate ? std::vector<float>{timing::refusalBuzz} : std::vector<float>{});
    }
}

// A whole hand: with Vibrate, the user's turns that come after the other seats' pause each
// vibrate once; without it nothing does.
TEST(Vibrate, TheUsersTurnAfterAWaitVibrates) {
    for (const bool vibrate : {true, false}) {
        SCOPED_TRACE(vibrate ? "on" : "off");
        stage::HeadlessPlatform platform;
        AppSettings settings;
        settings.vibrate = vibrate;
        App app(platform, 1, 1280, 800, settings, "Game");
        SeatOnePlayer player;
        for (int f = 0; f < 60 * 120 && app.table()->round == 0; ++f) {
            player.act(app);
            app.frame(kStep);
        }
        const std::vector<float>& buzzes = platform.vibrations();
        if (!vibrate) {
            EXPECT_TRUE(buzzes.empty());
            continue;
        }
        // Five tricks: the user plays in each, but not always after a wait.
        EXPECT_GE(buzzes.size(), 2u);
        EXPECT_LE(buzzes.size(), 5u);
        EXPECT_EQ(std::count(buzzes.begin(), buzzes.end(), timing::turnBuzz),
                  static_cast<long>(buzzes.size()));
    }
}

}  // namespace
