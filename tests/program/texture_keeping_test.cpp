#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "software_stage.h"
#include "stage/headless/headless_platform.h"
#include "stage/parking.h"
#include "stage/sdl/canvas.h"
#include "stage/sdl/painter.h"
#include "stage/sdl/texture_cache.h"
#include "stage/stage.h"

namespace {

using stage::ObjectKind;
using stage::SpriteKind;

constexpr int kIdle = stage::sdl::TextureCache<int>::kIdleFrames;

// Which textures a painter keeps, told by how many it makes: one let go while it still shows,
// or kept long after it went, shows as a texture made again or not made again.
class TextureKeeping : public ::testing::TestWithParam<stage::sdl::Painter::Reuse>,
                       protected SoftwareStage {
  protected:
    std::unique_ptr<stage::sdl::Painter> painter;
    stage::StageObject* mover = nullptr;
    int moves = 0;

    void SetUp() override {
        ASSERT_TRUE(surface && renderer) << SDL_GetError();
        painter = std::make_unique<stage::sdl::Painter>(renderer.get(), GetParam());
        picture("felt", SpriteKind::Felt, {kWidth / 2, kHeight / 2}, {kWidth, kHeight});
    }
    void TearDown() override { painter.reset(); }

    stage::StageObject& label(const std::string& text, stage::Vec2 centre) {
        stage::StageObject& object = s.create(ObjectKind::Text, text);
        object.text = text;
        object.size = {120, 30};
        object.setPosition(centre);
        return object;
    }
    // Draws `frames` frames; answers the textures made. Something changes in every frame, as
    // in a deal, well away from all the rest and over what was there before the first frame,
    // so that a layer holds that.
    std::uint64_t run(int frames) {
        if (mover == nullptr) {
            mover = &picture("mover", SpriteKind::Disc, {30, 30}, {20, 20});
        }
        const std::uint64_t before = painter->texturesMade();
        for (int i = 0; i < frames; ++i) {
            ++moves;
            mover->setPosition({30 + static_cast<float>(moves % 40), 30});
            painter->draw(s);
        }
        return painter->texturesMade() - before;
    }
    // Draws ahead all there is to draw, as the time between frames would; answers the textures
    // made.
    std::uint64_t drawAllAhead() {
        const std::uint64_t before = painter->texturesMade();
        while (painter->drawAhead(1.0)) {
        }
        return painter->texturesMade() - before;
    }
};

TEST_P(TextureKeeping, APictureAtRestOnScreenIsKeptThoughNotDrawnAgain) {
    stage::StageObject& score = label("Us 3", {300, 250});
    stage::StageObject& plate = picture("plate", SpriteKind::Rounded, {300, 150}, {90, 30});
    plate.radius = 12;
    plate.color = {20, 40, 30, 200};
    run(1);
    // Frames that keep them from before, long past the idle time, draw neither again.
    run(3 * kIdle);
    // A step aside draws both again, from the textures they had.
    score.setPosition({301, 250});
    plate.setPosition({301, 150});
    EXPECT_EQ(run(1), 0u);
}

TEST_P(TextureKeeping, APictureOffTheScreenIsLetGoAfterTheIdleTime) {
    struct Case {
        const char* what;
        int framesHidden;
        std::uint64_t madeAgain;
    };
    const Case cases[] = {
        {"back within the idle time", kIdle - 1, 0},
        {"back after the idle time", kIdle, 1},
    };
    stage::StageObject& score = label("Us 3", {300, 250});
    label("Them 7", {300, 200});
    label("Game to 10", {300, 150});
    run(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        score.active = false;
        EXPECT_EQ(run(c.framesHidden), 0u);
        score.active = true;
        EXPECT_EQ(run(1), c.madeAgain);
    }
}

TEST_P(TextureKeeping, AScreenReplacedByAnotherLetsItsTexturesGoAtOnce) {
    struct Case {
        const char* what;
        int hidden;
        std::uint64_t madeAgain;
    };
    const Case cases[] = {
        {"one label of six hidden a frame", 1, 0},
        {"all six hidden a frame, for another screen", 6, 6},
    };
    std::vector<stage::StageObject*> menu;
    for (int i = 0; i < 6; ++i) {
        menu.push_back(&label("Line " + std::to_string(i), {300, 40 + 50 * static_cast<float>(i)}));
    }
    run(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < c.hidden; ++i) {
            menu[static_cast<std::size_t>(i)]->active = false;
        }
        stage::StageObject& other = label("Table", {200, 200});
        run(1);
        s.destroy(other);
        for (stage::StageObject* line : menu) {
            line->active = true;
        }
        EXPECT_EQ(run(1), c.madeAgain);
    }
}

// A deck costs far more than a frame at a phone's density, so it is drawn between frames once
// the stage has cards of its size, shown or not yet (the table under the offer), and kept while
// it has them: faces turned over later make nothing new. Once the cards go, the deck goes too,
// and a card of that size shown again draws its own face alone.
TEST_P(TextureKeeping, TheDeckIsDrawnAheadAndKeptWhileCardsOfItsSizeAreOnTheStage) {
    auto card = [&](bool shown) -> stage::StageObject& {
        stage::StageObject& c = s.create(ObjectKind::Card, "card");
        c.sprite = {SpriteKind::CardFace, 1};
        c.size = {48, 67};
        c.setPosition({300, 200});
        c.active = shown;
        return c;
    };
    stage::StageObject& hidden = card(false);
    run(1);
    // 24 faces and the back, before any card shows.
    EXPECT_EQ(drawAllAhead(), 25u);
    hidden.active = true;
    EXPECT_EQ(run(1), 0u);
    run(3 * kIdle);
    for (int face : {2, 13, 24}) {
        hidden.sprite.index = face;
        EXPECT_EQ(run(1), 0u) << "face " << face;
    }
    EXPECT_EQ(drawAllAhead(), 0u);

    s.destroy(hidden);
    run(kIdle + 1);
    stage::StageObject& again = card(true);
    again.sprite.index = 7;
    EXPECT_EQ(run(1), 1u);
    EXPECT_EQ(drawAllAhead(), 24u);
}

// A question's panel waits parked off the screen until it is asked: its picture and texts are
// made between frames and kept while it waits, so that the frame that shows it makes nothing;
// a text changed while it waits is made again ahead.
TEST_P(TextureKeeping, APanelParkedOffTheScreenIsMadeAheadAndKeptUntilItShows) {
    stage::StageObject& panel = picture("panel", SpriteKind::Rounded, kParked, {200, 60});
    panel.radius = 12;
    panel.color = {20, 40, 30, 200};
    stage::StageObject& title = label("Order up?", kParked);
    stage::StageObject& answer = s.create(ObjectKind::Button, "answer");
    answer.sprite = {SpriteKind::Rounded, 0};
    answer.radius = 8;
    answer.color = {90, 100, 120, 255};
    answer.size = {100, 40};
    answer.text = "Pass";
    answer.setPosition(kParked);
    run(1);
    EXPECT_EQ(drawAllAhead(), 4u) << "two pictures and two texts";
    EXPECT_EQ(run(3 * kIdle), 0u);
    title.text = "Play alone?";
    EXPECT_EQ(run(1), 0u) << "a parked text is not made in a frame";
    EXPECT_EQ(drawAllAhead(), 1u);
    panel.setPosition({300, 200});
    title.setPosition({300, 200});
    answer.setPosition({300, 150});
    EXPECT_EQ(run(1), 0u);
    EXPECT_EQ(drawAllAhead(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BothReuses, TextureKeeping,
                         ::testing::Values(stage::sdl::Painter::Reuse::KeptPixels,
                                           stage::sdl::Painter::Reuse::Layer));

}  // namespace
