#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/local_ads.h"
#include "shell/show_ad.h"
#include "table/parking.h"
#include "table_fixture.h"

namespace {

// A service that answers as told and records what it was asked to show.
class FakeAds : public stage::AdService {
  public:
    bool IsReady(const std::string&) override { return ready; }
    // Answers before returning, so a test can check the table right after the call without running
    // frames. An empty callback is passed over, since calling an empty std::function throws.
    void Show(const std::string& placement,
              std::function<void(stage::ShowResult)> onResult) override {
        shown.push_back(placement);
        if (onResult) {
            onResult(result);
        }
    }
    bool ready = true;
    stage::ShowResult result = stage::ShowResult::Finished;
    std::vector<std::string> shown;
};

class AdsTest : public TableTest {
  protected:
    void SetUp() override {
        openWithOffer();
        frames(1);
    }
    ShowAd showAdWith(stage::AdService& service) { return ShowAd(stage(), table(), service); }
};

TEST_F(AdsTest, TheRewardedVideoByResult) {
    struct Case {
        stage::ShowResult result;
        const char* line;
        bool rewarded;
    };
    const Case cases[] = {
        {stage::ShowResult::Finished, "The ad was successfully shown.", true},
        {stage::ShowResult::Skipped, "The ad was skipped before reaching the end.", false},
        {stage::ShowResult::Failed, "The ad failed to be shown.", false},
    };
    for (const auto& c : cases) {
        // The fixture ran this once for the whole test; each case needs a new offer, or the reward
        // from the finished video would still be set when the skipped one is checked.
        SetUp();
        FakeAds service;
        service.result = c.result;
        // Built after the table is reopened, because it is handed the current stage and table.
        ShowAd ads = showAdWith(service);
        ads.ShowRewardedAd();
        EXPECT_EQ(service.shown, std::vector<std::string>{"rewardedVideo"});
        EXPECT_TRUE(logged(c.line)) << c.line;
        EXPECT_EQ(table().adShown, c.rewarded) << c.line;
        // The panel is parked exactly when the reward was given.
        EXPECT_EQ(at("adPanel") == kParked, c.rewarded) << c.line;
    }
}

TEST_F(AdsTest, NothingIsShownOrWrittenWhileNoVideoIsReady) {
    FakeAds service;
    service.ready = false;
    ShowAd ads = showAdWith(service);
    const std::size_t lines = platform.logLines().size();
    ads.ShowRewardedAd();
    // A count above 0 makes a plain ad due, so only the service not being ready can hold it back.
    table().adCtr = 3;
    ads.PlayAds();
    EXPECT_TRUE(service.shown.empty());
    EXPECT_EQ(platform.logLines().size(), lines);
}

TEST_F(AdsTest, APlainAdComesBetweenHandsUntilAVideoWasWatched) {
    FakeAds service;
    ShowAd ads = showAdWith(service);
    ads.PlayAds();  // the first hand: adCtr is 0
    EXPECT_TRUE(service.shown.empty());
    table().adCtr = 1;
    ads.PlayAds();
    EXPECT_EQ(service.shown, std::vector<std::string>{""});
    ads.ShowRewardedAd();  // watched to the end
    // adCtr is still 1, which brought an ad a moment ago; the watched video is what stops this
    // one.
    ads.PlayAds();
    EXPECT_EQ(service.shown, (std::vector<std::string>{"", "rewardedVideo"}));
}

TEST_F(AdsTest, TheLocalStandInCountsDownFiveSecondsOrSkips) {
    // Through the offer's own button, on the table's stage.
    tap("watchBtn");
    ASSERT_TRUE(stage().has("adSkip"));
    // 4.9 and then 0.2 seconds put the checks on either side of the five-second end.
    seconds(4.9);
    EXPECT_TRUE(stage().has("adSkip"));
    EXPECT_FALSE(table().adShown);
    seconds(0.2);
    EXPECT_FALSE(stage().has("adSkip"));
    EXPECT_TRUE(table().adShown);
    EXPECT_EQ(at("adPanel"), kParked);

    openWithOffer();
    frames(1);
    tap("watchBtn");
    tap("adSkip");
    EXPECT_FALSE(stage().has("adSkip"));
    EXPECT_TRUE(logged("The ad was skipped before reaching the end."));
    EXPECT_FALSE(table().adShown);
    EXPECT_TRUE(shown("adPanel"));
    // Longer than a whole countdown, so a late finish would show up as a reward.
    seconds(6);  // the countdown that was cut short reports nothing more
    EXPECT_FALSE(table().adShown);
}

TEST_F(AdsTest, WithAdsOffTheOfferDoesNothing) {
    // The old App goes first; assigning alone would build the new one on the same platform while
    // the old still lived.
    app.reset();
    AppSettings settings;
    settings.ads = AdsMode::Off;
    app = std::make_unique<App>(platform, 7, 1280, 800, settings);
    frames(1);
    tap("watchBtn");
    EXPECT_FALSE(stage().has("adSkip"));
    EXPECT_TRUE(shown("adPanel"));
}

}  // namespace
