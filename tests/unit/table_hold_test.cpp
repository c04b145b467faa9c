#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/local_ads.h"
#include "shell/show_ad.h"
#include "table/table_observer.h"
#include "table_fixture.h"

namespace {

// The seats' trump decisions, in the order they were made.
class Bids : public TableObserver {
  public:
    std::vector<int> seats;
    void bid(int seat, int, const std::string&, const std::string&) override {
        seats.push_back(seat);
    }
};

class TableHoldTest : public TableTest {
  protected:
    Bids bids;
    void SetUp() override {
        open();
        app->setTableObserver(&bids);
        dealerIs(1);  // the user deals, so the left seat bids first, a second after the deal
        deal();
    }
};

TEST_F(TableHoldTest, TheGreetingOfferHoldsTheDealUntilItIsDeclined) {
    openWithOffer();
    seconds(10);
    EXPECT_FALSE(table().init);
    EXPECT_EQ(table().s, 0);
    tap("noThanksBtn");
    seconds(1);
    EXPECT_TRUE(table().init);
    EXPECT_GT(table().s, 10);
}

TEST_F(TableHoldTest, APendingComputerDecisionWaitsUnderTheOfferAndComesAfterNoThanks) {
    seconds(0.5);  // half of the left seat's thinking time gone
    table().show(Dialog::Offer);
    seconds(5);
    EXPECT_TRUE(bids.seats.empty());
    tap("noThanksBtn");
    seconds(0.25);
    EXPECT_TRUE(bids.seats.empty());  // the wait goes on where it stopped
    seconds(0.2);
    EXPECT_EQ(bids.seats, std::vector<int>{2});
}

TEST_F(TableHoldTest, AnAdvertisementBetweenHandsHoldsTheTableUntilItEnds) {
    LocalAds local(stage());
    ShowAd ads(stage(), table(), local);
    table().adCtr = 1;
    ads.PlayAds();
    ASSERT_TRUE(stage().has("adSkip"));
    seconds(4.5);
    EXPECT_TRUE(bids.seats.empty());
    EXPECT_TRUE(table().playHeld());
    seconds(1);  // the countdown's end closes it
    EXPECT_FALSE(stage().has("adSkip"));
    EXPECT_FALSE(table().playHeld());
    seconds(1.1);
    EXPECT_EQ(bids.seats, std::vector<int>{2});
}

TEST_F(TableHoldTest, TheTimeTheTableStoodStillIsNoTimeOfTheSavedGame) {
    app->saveGame();
    ASSERT_TRUE(app->savedGame().has_value());
    const double before = app->savedGame()->afterLast;
    tap("backBtn");  // "Leave this game?" holds the table
    seconds(5);
    ASSERT_TRUE(table().playHeld());
    app->saveGame();
    EXPECT_NEAR(app->savedGame()->afterLast, before, 0.02);
    tap("stayBtn");
    seconds(0.5);
    app->saveGame();
    EXPECT_NEAR(app->savedGame()->afterLast, before + 0.5, 0.05);
}

}  // namespace
