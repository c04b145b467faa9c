#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"
#include "table/game_manager.h"

// A table screen on the headless stage, stepped at 60 frames per second.
class TableTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void open(int width = 1280, int height = 800, std::uint32_t seed = 7) {
        app = std::make_unique<App>(platform, seed, width, height);
    }
    void SetUp() override { open(); }

    GameManager& table() { return *app->table(); }
    stage::Stage& stage() { return app->stage(); }
    stage::StageObject& object(const std::string& tag) { return stage().find(tag); }
    stage::Vec2 at(const std::string& tag) { return object(tag).position(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            app->frame(kStep);
        }
    }
    // Steps until the deal has put its last card down and every glide has landed.
    void deal() {
        for (int i = 0; i < 600 && (table().s < 24 || stage().scheduler().running() > 0); ++i) {
            frames(1);
        }
        ASSERT_EQ(table().s, 24);
        ASSERT_EQ(stage().scheduler().running(), 0u);
    }
    // A tap at the centre of the tagged object, through the same path as a real touch.
    void tap(const std::string& tag) {
        stage().queueTap(at(tag));
        frames(1);
    }
    // Makes seat 1..4 the dealer of the coming first deal.
    void dealerIs(int seat) {
        GameManager& t = table();
        t.ai1Dealing = seat == 2;
        t.ai2Dealing = seat == 3;
        t.ai3Dealing = seat == 4;
        t.turn = t.turner = seat % 4 + 1;
    }

    stage::HeadlessPlatform platform;
    std::unique_ptr<App> app;
};
