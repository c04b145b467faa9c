/*
 * Shows a stand-alone full-screen panel with a countdown and a Skip button, one at a time, and
 * reports the outcome through a callback. Show builds the panel and starts the countdown routine;
 * the routine and the button both end in finish(), where whichever comes first closes the panel
 * and reports. The two share one Showing, whose `over` flag also tells IsReady that another may
 * start.
 */
#include "shell/local_ads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "stage/stage.h"

// Shared by the ads object and the countdown routine. The object pointers do not own anything and
// are not to be used once `over` is set, as the panel has been destroyed.
struct LocalAds::Showing {
    stage::StageObject* panel = nullptr;
    stage::StageObject* countdown = nullptr;
    std::function<void(stage::ShowResult)> onResult;
    bool over = false;
};

namespace {

// Closes the advertisement and reports how it ended, once.
void finish(stage::Stage& stage, LocalAds::Showing& showing, stage::ShowResult result) {
    if (showing.over) {
        return;
    }
    // Set before the callback runs, so that IsReady already answers true inside it.
    showing.over = true;
    stage.destroy(*showing.panel);
    if (showing.onResult) {
        showing.onResult(result);
    }
}

// Takes the shared pointer by value, so the showing stays alive across the waits.
stage::Routine countDown(stage::Stage& stage, std::shared_ptr<LocalAds::Showing> showing) {
    for (int left = LocalAds::kSeconds; left > 0 && !showing->over; --left) {
        showing->countdown->text = "Back to the game in " + std::to_string(left);
        co_await stage::waitSeconds(1);
    }
    // Also reached after a skip, when the loop sees `over` on its next turn; finish() then returns
    // without a second report.
    finish(stage, *showing, stage::ShowResult::Finished);
}

}  // namespace

LocalAds::LocalAds(stage::Stage& stage) : stage_(stage) {}

LocalAds::~LocalAds() = default;

bool LocalAds::IsReady(const std::string&) {
    return !showing_ || showing_->over;
}

void LocalAds::Show(const std::string& placement, std::function<void(stage::ShowResult)> onResult) {
    // A request during a running showing leaves that one alone and gets Failed at once.
    if (!IsReady(placement)) {
        if (onResult) {
            onResult(stage::ShowResult::Failed);
        }
        return;
    }
    const float w = static_cast<float>(stage_.width());
    const float h = static_cast<float>(stage_.height());
    // The smaller ratio, so the 1280 by 800 design fits both ways: a 640 by 800 screen gives 0.5.
    const float unit = std::min(w / 1280, h / 800);
    const float pt = stage_.display().pixelRatio;  // the floors below are in points
    auto showing = std::make_shared<Showing>();
    showing->onResult = std::move(onResult);

    // Over everything, and it takes every tap but its Skip button's.
    stage::StageObject& panel = stage_.create(stage::ObjectKind::Panel, "");
    panel.sprite = {stage::SpriteKind::Rounded, 0};
    panel.color = {10, 12, 18, 245};
    panel.size = {w, h};
    panel.blocksTaps = true;
    panel.setPosition({w / 2, h / 2});
    showing->panel = &panel;

    stage::StageObject& title = stage_.create(stage::ObjectKind::Text, "", &panel);
    title.text = placement.empty() ? "A word from our sponsor" : "Your short video";
    // At unit 0.5 and pixel ratio 2 the floor wins: 32 against 24.
    title.textStyle = {std::max(16.0f * pt, 48 * unit), {255, 255, 255, 255}, true};
    title.size = {w, std::max(70 * unit, 24 * pt)};
    title.setLocalPosition({0, 80 * unit});

    stage::StageObject& countdown = stage_.create(stage::ObjectKind::Text, "", &panel);
    countdown.textStyle = {std::max(12.0f * pt, 28 * unit), {200, 210, 225, 255}};
    countdown.size = {w, std::max(50 * unit, 18 * pt)};
    countdown.setLocalPosition({0, 0});
    showing->countdown = &countdown;

    stage::StageObject& skip = stage_.create(stage::ObjectKind::Button, "adSkip", &panel);
    skip.sprite = {stage::SpriteKind::Rounded, 0};
    skip.color = {88, 102, 120, 255};
    const float finger = stage::minimumTapSize(stage_.display());
    skip.size = {std::max(64.0f * pt, 200 * unit), std::max(finger, 64 * unit)};
    skip.radius = skip.size.y * 0.3f;
    skip.text = "Skip";
    skip.textStyle = {std::max(12.0f * pt, 26 * unit), {255, 255, 255, 255}, true};
    skip.setLocalPosition({0, -110 * unit});
    // Held weakly, so the button does not keep the showing alive; if it is gone, a tap does
    // nothing.
    skip.onTap = [this, weak = std::weak_ptr<Showing>(showing)] {
        if (auto s = weak.lock()) {
            finish(stage_, *s, stage::ShowResult::Skipped);
        }
    };

    showing_ = showing;
    stage_.start(countDown(stage_, showing));
}

// Reports Failed before returning, so a caller waiting for a result still gets one.
void NoAds::Show(const std::string&, std::function<void(stage::ShowResult)> onResult) {
    if (onResult) {
        onResult(stage::ShowResult::Failed);
    }
}
