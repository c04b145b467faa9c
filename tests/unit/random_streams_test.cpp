/*
 * Checks that random numbers drawn for show leave those that decide the game untouched. One test
 * plays whole games and compares the deal that follows a short and a long wait after a win; the
 * other draws from the streams directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/sim/seat_one_player.h"
#include "stage/headless/headless_platform.h"
#include "table/table_observer.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

class DealsAndGames : public TableObserver {
  public:
    std::vector<std::array<int, 24>> deals;
    std::vector<std::string> results;

    void deal(int, int, const std::array<int, 24>& values) override { deals.push_back(values); }
    void game(std::array<int, 2>, const std::string& result, int) override {
        results.push_back(result);
    }
};

// Plays the first game of seed 1 (the user's team wins it), lets the confetti fall for
// `confettiFrames` frames before tapping on, and returns the first deal of the next game.
std::array<int, 24> nextDealAfterConfetti(int confettiFrames) {
    stage::HeadlessPlatform platform(/*echoLog=*/false, /*limit=*/0);
    App app(platform, 1, 1280, 800);
    DealsAndGames events;
    app.setTableObserver(&events);
    SeatOnePlayer player;
    for (long f = 0; events.results.empty() && f < 200000; ++f) {
        player.act(app);
        app.frame(kStep);
    }
    // The wait below means something only if the user's team won, so a seed with another result
    // fails here.
    EXPECT_EQ(events.results, std::vector<std::string>{"win"});
    for (int f = 0; f < confettiFrames; ++f) {
        app.frame(kStep);
    }
    // Counted after the wait, so the loop stops at the first deal made once the player acts again.
    const std::size_t dealsBefore = events.deals.size();
    for (long f = 0; events.deals.size() == dealsBefore && f < 2000; ++f) {
        player.act(app);
        app.frame(kStep);
    }
    EXPECT_GT(events.deals.size(), dealsBefore);
    return events.deals.back();
}

TEST(RandomStreams, ConfettiNeverChangesTheNextDeal) {
    EXPECT_EQ(nextDealAfterConfetti(1), nextDealAfterConfetti(240));
}

TEST(RandomStreams, TheStreamsDrawApart) {
    stage::RandomStreams streams(5);
    stage::Random alone(5);
    // The game stream must still match a lone generator of the same seed, number for number, after
    // this draw.
    streams.cosmetic.range(0.0f, 1.0f);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(streams.game.range(0, 1000), alone.range(0, 1000));
    }
}

}  // namespace
