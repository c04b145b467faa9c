#pragma once

#include "stage/ad_service.h"

namespace stage {
class Stage;
}
class GameManager;

// The table's advertisements: a plain one between hands until a rewarded video has been
// watched to its end, and the rewarded video offered when the table opens.
class ShowAd {
  public:
    ShowAd(stage::Stage& stage, GameManager& table, stage::AdService& ads)
        : stage_(stage), table_(table), ads_(ads) {}
    // A plain advertisement, when one is due.
    void PlayAds();
    // The rewarded video, when the service has one ready.
    void ShowRewardedAd();

    static constexpr const char* kRewardedPlacement = "rewardedVideo";

  private:
    void HandleShowResult(stage::ShowResult result);

    stage::Stage& stage_;
    GameManager& table_;
    stage::AdService& ads_;
};
