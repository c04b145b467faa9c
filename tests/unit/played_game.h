#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "app/app.h"
#include "app/sim/seat_one_player.h"
#include "app/sim/trace.h"
#include "data_folder.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"
#include "table/game_manager.h"

inline AppSettings keptIn(const DataFolder* folder) {
    AppSettings settings;
    if (folder != nullptr) {
        settings.dataFolder = folder->string();
    }
    return settings;
}

// A headless app on its own data folder with the built-in player in seat 1 and a trace
// attached, run as --headless --autoplay runs it, but passing over the frames in which nothing
// is due (which changes nothing, as the simulator shows).
struct PlayedGame {
    static constexpr float kStep = 1.0f / 60.0f;
    // A game of the built-in player takes some 900 frames run in full.
    static constexpr int kFrameLimit = 20000;

    // Without a folder, the app keeps nothing (its statistics only in memory).
    PlayedGame(const DataFolder* folder, std::uint32_t seed, const std::string& screen)
        : PlayedGame(keptIn(folder), seed, screen) {}
    PlayedGame(const AppSettings& settings, std::uint32_t seed, const std::string& screen)
        : app(platform, seed, 1280, 800, settings, screen) {
        app.setTableObserver(&trace);
    }
    void frame() {
        if (!player.act(app) && !app.stage().tapsPending()) {
            app.stage().advanceIdle(app.stage().idleFramesAhead(kStep), kStep);
        }
        app.frame(kStep);
        ++frames;
    }
    bool over() { return app.table() == nullptr || app.table()->GameOver; }
    int playToTheEnd() {
        while (!over() && frames < kFrameLimit) {
            frame();
        }
        return frames;
    }

    stage::HeadlessPlatform platform{false, 0};
    std::ostringstream events;
    JsonTrace trace{events};
    App app;
    SeatOnePlayer player;
    int frames = 0;
};
