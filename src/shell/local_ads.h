#pragma once

#include <memory>

#include "stage/ad_service.h"

namespace stage {
class Stage;
}

// No ad network exists here: this stand-in "shows" a placement as a full-screen panel on the
// given screen that counts down five seconds with a Skip button, then reports it finished (or
// skipped, when Skip was tapped). One advertisement at a time.
class LocalAds : public stage::AdService {
  public:
    explicit LocalAds(stage::Stage& stage);
    ~LocalAds() override;
    bool IsReady(const std::string& placement) override;
    void Show(const std::string& placement,
              std::function<void(stage::ShowResult)> onResult = {}) override;

    static constexpr int kSeconds = 5;
    struct Showing;  // the advertisement on screen

  private:
    stage::Stage& stage_;
    std::shared_ptr<Showing> showing_;
};

// Ads switched off: never ready; a show asked for all the same fails.
class NoAds : public stage::AdService {
  public:
    bool IsReady(const std::string&) override { return false; }
    void Show(const std::string&, std::function<void(stage::ShowResult)> onResult = {}) override;
};
