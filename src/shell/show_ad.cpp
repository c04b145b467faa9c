/*
 * Shows plain and rewarded advertisements over the table, which stays covered from just before the
 * showing until its result arrives. Only a rewarded showing passes its result on to
 * HandleShowResult.
 */
#include "shell/show_ad.h"

#include "stage/stage.h"
#include "table/game_manager.h"

void ShowAd::PlayAds() {
    const bool due = table_.adCtr >= 1 && !table_.adShown;
    if (due && ads_.IsReady("")) {
        // Covered before Show, so that even a result delivered at once uncovers the table last.
        // The callback holds `this`, which must live until then.
        table_.coverByAd(true);
        ads_.Show("", [this](stage::ShowResult) { table_.coverByAd(false); });
    }
}

void ShowAd::ShowRewardedAd() {
    if (ads_.IsReady(kRewardedPlacement)) {
        table_.coverByAd(true);
        ads_.Show(kRewardedPlacement, [this](stage::ShowResult r) {
            // Uncovers first, so the table is no longer covered when a finished showing answers
            // the offer.
            table_.coverByAd(false);
            HandleShowResult(r);
        });
    }
}

void ShowAd::HandleShowResult(stage::ShowResult result) {
    switch (result) {
        case stage::ShowResult::Failed:
            stage_.logError("The ad failed to be shown.");
            break;
        case stage::ShowResult::Skipped:
            stage_.log("The ad was skipped before reaching the end.");
            break;
        case stage::ShowResult::Finished:
            stage_.log("The ad was successfully shown.");
            // The reward: the offer closes and no plain advertisement follows on this visit.
            table_.answer({UserQuestion::Offer, "watched"});
            break;
    }
}
