#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <SDL.h>

#include "stage/headless/headless_platform.h"
#include "stage/sdl/canvas.h"
#include "stage/sdl/painter.h"
#include "stage/stage.h"

namespace {

using stage::ObjectKind;
using stage::SpriteKind;

struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// A software renderer keeps its pixels from frame to frame, so a frame that neither clears nor
// covers a pixel shows the one before it there: what a window would show too, as garbage.
class PainterFrames : public ::testing::Test {
  protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    stage::HeadlessPlatform platform;
    stage::Random random{1};
    stage::Resources resources;
    stage::Stage s{platform, random, resources, kWidth, kHeight};
    stage::sdl::SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer{
        SDL_CreateSoftwareRenderer(surface.get())};
    std::unique_ptr<stage::sdl::Painter> painter;

    void SetUp() override {
        ASSERT_TRUE(surface && renderer) << SDL_GetError();
        painter = std::make_unique<stage::sdl::Painter>(renderer.get());
    }
    void TearDown() override { painter.reset(); }

    stage::StageObject& picture(const std::string& tag, SpriteKind kind, stage::Vec2 centre,
                                stage::Vec2 size) {
        stage::StageObject& object = s.create(ObjectKind::Picture, tag);
        object.sprite = {kind, 0};
        object.size = size;
        object.setPosition(centre);
        return object;
    }
    void draw() {
        painter->draw(s);
        SDL_RenderFlush(renderer.get());
    }
    // The pixel at (x, y), counted from the top-left corner as SDL counts.
    std::uint32_t rgbAt(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
    }
};

TEST_F(PainterFrames, NothingOfTheFrameBeforeShowsWhereTheFeltDoesNotReach) {
    struct Case {
        const char* what;
        stage::Vec2 feltCentre;
        bool feltActive;
        float feltAlpha;
        bool cornerCleared;  // the top-left pixel, which only the felt in place covers
    };
    const Case cases[] = {
        {"the felt over the whole screen", {32, 24}, true, 1, false},
        {"the felt a pixel to the right", {33, 24}, true, 1, true},
        {"the felt a pixel too low", {32, 23}, true, 1, true},
        {"the felt hidden", {32, 24}, false, 1, true},
        {"the felt faded out", {32, 24}, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage::StageObject& white = picture("white", SpriteKind::Rounded, {32, 24}, {64, 48});
        draw();
        ASSERT_EQ(rgbAt(0, 0), 0xFFFFFFu);
        s.destroy(white);

        stage::StageObject& felt = picture("felt", SpriteKind::Felt, c.feltCentre, {64, 48});
        felt.active = c.feltActive;
        felt.alpha = c.feltAlpha;
        draw();
        EXPECT_EQ(rgbAt(0, 0) == 0, c.cornerCleared) << std::hex << rgbAt(0, 0);
        int stale = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                stale += rgbAt(x, y) == 0xFFFFFFu ? 1 : 0;
            }
        }
        EXPECT_EQ(stale, 0) << "pixels of the frame before";
        s.destroy(felt);
    }
}

}  // namespace
