#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "stage/headless/headless_platform.h"
#include "stage/sdl/canvas.h"
#include "stage/sdl/card_art.h"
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
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 360;

    stage::HeadlessPlatform platform;
    stage::RandomStreams random{1};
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
                                stage::Vec2 size, stage::StageObject* parent = nullptr) {
        stage::StageObject& object = s.create(ObjectKind::Picture, tag, parent);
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
        float holderAlpha;
        bool cornerCleared;  // the top-left pixel, which only the felt in place covers
    };
    const Case cases[] = {
        {"the felt over the whole screen", {240, 180}, true, 1, 1, false},
        {"the felt a pixel to the right", {241, 180}, true, 1, 1, true},
        {"the felt a pixel too low", {240, 179}, true, 1, 1, true},
        {"the felt hidden", {240, 180}, false, 1, 1, true},
        {"the felt faded out", {240, 180}, true, 0, 1, true},
        {"the felt's holder faded out", {240, 180}, true, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage::StageObject& white = picture("white", SpriteKind::Rounded, {240, 180}, {480, 360});
        draw();
        ASSERT_EQ(rgbAt(0, 0), 0xFFFFFFu);
        s.destroy(white);

        // As on the table, the felt lies in a holder that draws nothing itself.
        stage::StageObject& holder = s.create(ObjectKind::Empty, "holder");
        holder.alpha = c.holderAlpha;
        stage::StageObject& felt =
            picture("felt", SpriteKind::Felt, c.feltCentre, {480, 360}, &holder);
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
        s.destroy(holder);
    }
}

TEST_F(PainterFrames, TheTablesFeltCoversTheScreenPastTheEmptyHolderBeforeIt) {
    // As the table is built: an empty "Manager" first, then the holder with the felt. Covered,
    // the frame needs no clear.
    s.create(ObjectKind::Empty, "Manager");
    stage::StageObject& canvas = s.create(ObjectKind::Empty, "Canvas");
    stage::StageObject& felt = picture("felt", SpriteKind::Felt, {240, 180}, {480, 360}, &canvas);
    picture("card", SpriteKind::Rounded, {100, 100}, {40, 60}, &canvas);
    EXPECT_TRUE(painter->feltCoversScreen(s));
    felt.setPosition({241, 180});
    EXPECT_FALSE(painter->feltCoversScreen(s));
    felt.setPosition({240, 180});
    s.create(ObjectKind::Picture, "under", &s.find("Manager")).sprite = {SpriteKind::Rounded, 0};
    EXPECT_FALSE(painter->feltCoversScreen(s)) << "something drawn before the felt";
}

// Rounded rectangles are drawn in pieces, or whole in their own colour, or filled; every way
// must look as the whole white picture tinted would.
TEST_F(PainterFrames, ARoundedRectangleLooksAsItsWholePictureWould) {
    struct Case {
        const char* what;
        stage::Vec2 size;
        float radius;
        float alpha;
        std::uint8_t opacity = 255;  // of the colour
    };
    const Case cases[] = {
        {"a panel", {300, 230}, 24, 1},
        {"a pill", {400, 180}, 90, 1},
        {"odd sides", {333, 211}, 25, 1},
        {"square corners", {31, 17}, 0, 1},
        {"a veil faded by half", {480, 360}, 0, 0.5f},
        {"corners too large for the sides", {300, 230}, 120, 1},
        {"a faded panel", {300, 230}, 24, 0.4f},
        {"a see-through panel", {300, 230}, 24, 1, 110},
        {"a small panel, drawn whole", {40, 30}, 8, 1},
        {"a small see-through pill, faded", {162, 46}, 23, 0.5f, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const stage::Color colour{200, 100, 50, c.opacity};
        stage::StageObject& panel = picture("panel", SpriteKind::Rounded, {240, 180}, c.size);
        panel.color = colour;
        panel.radius = c.radius;
        panel.alpha = c.alpha;
        draw();
        // Over the cleared black screen each pixel is the colour in the share the picture
        // covers.
        const int w = static_cast<int>(c.size.x);
        const int h = static_cast<int>(c.size.y);
        const auto left = static_cast<int>(std::lround(240 - c.size.x / 2));
        const auto top = static_cast<int>(std::lround(kHeight - 180 - c.size.y / 2));
        const stage::sdl::Canvas whole = stage::sdl::drawRounded(w, h, c.radius);
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const bool inside = x >= left && x < left + w && y >= top && y < top + h;
                const float share = inside ? static_cast<float>(whole.at(x - left, y - top).a) /
                                                 255 * c.alpha * static_cast<float>(c.opacity) / 255
                                           : 0;
                const std::uint32_t got = rgbAt(x, y);
                const auto near = [share](std::uint32_t channel, std::uint8_t full) {
                    return std::abs(static_cast<float>(channel & 255u) -
                                    static_cast<float>(full) * share) <= 2;
                };
                if (!near(got >> 16, colour.r) || !near(got >> 8, colour.g) ||
                    !near(got, colour.b)) {
                    ++wrong;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        s.destroy(panel);
    }
}

TEST_F(PainterFrames, AScaledRoundedRectangleStaysInsideItsBox) {
    // Half of 400 x 300 about (240, 180): columns 140 to 339, rows 105 to 254 from the top.
    stage::StageObject& panel = picture("panel", SpriteKind::Rounded, {240, 180}, {400, 300});
    panel.radius = 40;
    panel.scale = 0.5f;
    draw();
    EXPECT_EQ(rgbAt(240, 180), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(141, 180), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(139, 180), 0u);
    EXPECT_EQ(rgbAt(340, 180), 0u);
    EXPECT_EQ(rgbAt(240, 104), 0u);
    EXPECT_EQ(rgbAt(240, 106), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(141, 106), 0u) << "a corner stays round";
}

TEST_F(PainterFrames, TheFourColourDeckPaintsClubsGreenAndDiamondsBlue) {
    enum Ink { Dark, Red, Green, Blue };
    // The ink a pixel shows, if any: paper, the grey edge and light mixes count as none.
    auto inkOf = [](std::uint32_t rgb) -> int {
        const int r = static_cast<int>(rgb >> 16 & 255u);
        const int g = static_cast<int>(rgb >> 8 & 255u);
        const int b = static_cast<int>(rgb & 255u);
        if (std::max({r, g, b}) < 70) {
            return Dark;
        }
        if (r > g + 80 && r > b + 80) {
            return Red;
        }
        if (g > r + 60 && g > b + 30) {
            return Green;
        }
        if (b > r + 60 && b > g + 60) {
            return Blue;
        }
        return -1;
    };
    struct Case {
        stage::DeckColours colours;
        std::array<int, 4> inks;  // clubs, diamonds, hearts, spades
    };
    const Case cases[] = {
        {stage::DeckColours::Two, {Dark, Red, Red, Dark}},
        {stage::DeckColours::Four, {Green, Blue, Red, Dark}},
    };
    for (const Case& c : cases) {
        s.setDeckColours(c.colours);
        // The four aces side by side, and each suit's sign below its ace on white paper.
        std::vector<stage::StageObject*> drawn;
        drawn.push_back(&picture("", SpriteKind::Rounded, {240, 70}, {480, 80}));
        for (int suit = 0; suit < 4; ++suit) {
            const float x = 60 + 120 * static_cast<float>(suit);
            stage::StageObject& ace = picture("", SpriteKind::CardFace, {x, 240}, {100, 140});
            ace.sprite.index = suit * 6 + 1;
            stage::StageObject& sign = picture("", SpriteKind::Suit, {x, 70}, {60, 60});
            sign.sprite.index = suit;
            drawn.insert(drawn.end(), {&ace, &sign});
        }
        draw();
        for (int suit = 0; suit < 4; ++suit) {
            const int left = 60 + 120 * suit - 40;
            std::array<int, 4> counts{};
            // Inside the ace (rows 60 to 180 from the top) and the sign (rows 260 to 320).
            for (const auto& [top, bottom] : {std::pair{60, 180}, std::pair{262, 318}}) {
                for (int y = top; y < bottom; ++y) {
                    for (int x = left; x < left + 80; ++x) {
                        const int ink = inkOf(rgbAt(x, y));
                        if (ink >= 0) {
                            ++counts[static_cast<std::size_t>(ink)];
                        }
                    }
                }
            }
            const auto expected = static_cast<std::size_t>(c.inks[static_cast<std::size_t>(suit)]);
            for (std::size_t ink = 0; ink < 4; ++ink) {
                if (ink == expected) {
                    EXPECT_GT(counts[ink], 200) << "suit " << suit << " ink " << ink;
                } else {
                    EXPECT_EQ(counts[ink], 0) << "suit " << suit << " ink " << ink;
                }
            }
        }
        for (stage::StageObject* o : drawn) {
            s.destroy(*o);
        }
    }
}

TEST(Felt, DrawnInBandsItIsTheSameClothAsDrawnWhole) {
    constexpr int kWidth = 97;
    constexpr int kHeight = 61;
    std::vector<std::uint32_t> whole(kWidth * kHeight);
    stage::sdl::drawFeltRows(kWidth, kHeight, 0, kHeight, whole.data());
    std::vector<std::uint32_t> band(kWidth * 7);
    for (int top = 0; top < kHeight; top += 7) {
        const int rows = std::min(7, kHeight - top);
        stage::sdl::drawFeltRows(kWidth, kHeight, top, rows, band.data());
        for (int i = 0; i < rows * kWidth; ++i) {
            ASSERT_EQ(band[i], whole[top * kWidth + i]) << "row " << top + i / kWidth;
        }
    }
    // Lit from the middle: the centre is brighter than a corner, and nothing is transparent.
    EXPECT_GT(whole[30 * kWidth + 48] & 0xFF00u, whole[0] & 0xFF00u);
    EXPECT_EQ(whole[0] >> 24, 0xFFu);
}

}  // namespace
