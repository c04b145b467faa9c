#pragma once

#include <string>
#include <utility>

#include "app/app.h"
#include "app/settings.h"
#include "app/sim/seat_one_player.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"

// An app whose seat 1 is played by the built-in player through taps at the positions of the
// current layout, at 60 frames a second, as a finger would in a window.
struct TappedGame {
    explicit TappedGame(const std::string& screen, AppSettings settings = {}, int width = 1280,
                        int height = 800)
        : app(platform, 11, width, height, std::move(settings), screen) {}
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (!app.stage().tapsPending()) {
                if (const auto at = player.nextTap(app)) {
                    app.stage().queueTap(*at);
                }
            }
            app.frame(1.0f / 60.0f);
        }
    }
    stage::HeadlessPlatform platform;
    App app;
    SeatOnePlayer player;
};
