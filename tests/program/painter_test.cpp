#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "software_stage.h"
#include "stage/headless/headless_platform.h"
#include "stage/sdl/canvas.h"
#include "stage/sdl/card_art.h"
#include "stage/sdl/felt.h"
#include "stage/sdl/painter.h"
#include "stage/sdl/speaker_art.h"
#include "stage/stage.h"

namespace {

using stage::ObjectKind;
using stage::SpriteKind;

// A software renderer keeps its pixels from frame to frame, so a frame that neither clears nor
// covers a pixel shows the one before it there: what a window would show too, as garbage.
class PainterFrames : public ::testing::Test, protected SoftwareStage {
  protected:
    std::unique_ptr<stage::sdl::Painter> painter;
    using Reuse = stage::sdl::Painter::Reuse;
    static constexpr Reuse kReuses[] = {Reuse::KeptPixels, Reuse::Layer};

    void SetUp() override {
        ASSERT_TRUE(surface && renderer) << SDL_GetError();
        painter = std::make_unique<stage::sdl::Painter>(renderer.get());
    }
    void TearDown() override { painter.reset(); }

    // A name plate of the table, as dark as the table's.
    static stage::StageObject& plate(stage::Stage& onStage, stage::Vec2 centre) {
        stage::StageObject& plate =
            picture(onStage, "plate", SpriteKind::Rounded, centre, {90, 30});
        plate.radius = 12;
        plate.color = {20, 40, 30, 200};
        return plate;
    }
    static stage::StageObject& label(stage::Stage& onStage, const std::string& text,
                                     stage::Vec2 centre) {
        stage::StageObject& label = onStage.create(ObjectKind::Text, "label");
        label.text = text;
        label.size = {120, 40};
        label.setPosition(centre);
        return label;
    }
    void draw() {
        painter->draw(s);
        SDL_RenderFlush(renderer.get());
    }
    std::vector<std::uint32_t> pixels() const {
        std::vector<std::uint32_t> all;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                all.push_back(rgbAt(x, y));
            }
        }
        return all;
    }
    // The pixels of the stage's screen on the target that differ from the stage drawn whole by
    // a painter of its own on a target of its own.
    int differingPixels(const stage::Stage& onStage) const {
        stage::sdl::SurfacePtr whole{
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
        std::unique_ptr<SDL_Renderer, RendererDeleter> wholeRenderer{
            SDL_CreateSoftwareRenderer(whole.get())};
        {
            stage::sdl::Painter fresh(wholeRenderer.get());
            fresh.draw(onStage);
            SDL_RenderFlush(wholeRenderer.get());
        }
        int wrong = 0;
        for (int y = 0; y < onStage.height(); ++y) {
            const auto* row = static_cast<const std::uint8_t*>(whole->pixels) + y * whole->pitch;
            for (int x = 0; x < onStage.width(); ++x) {
                wrong += (reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu) != rgbAt(x, y)
                             ? 1
                             : 0;
            }
        }
        return wrong;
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

// The felt as it was drawn whole, pixel by pixel, before it was made of a light and a cloth:
// the look the two pieces must keep.
std::uint32_t wholeFelt(int x, int y, int width, int height) {
    auto falloff = [](int i, float half) {
        const float n = (static_cast<float>(i) + 0.5f - half) / half;
        return 0.21f * n * n;
    };
    const float shade = 1.08f - falloff(x, static_cast<float>(width) / 2) -
                        falloff(y, static_cast<float>(height) / 2);
    std::uint32_t n =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    n = (n ^ (n >> 13)) * 1274126177u;
    n ^= n >> 16;
    const float grain = (static_cast<float>(n & 255u) / 255 - 0.5f) * 7;
    auto channel = [&](float c) {
        return static_cast<std::uint32_t>(std::clamp(c * shade + grain, 0.0f, 255.0f));
    };
    return channel(30) << 16 | channel(107) << 8 | channel(58);
}

int channelDifference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16}) {
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 255u) -
                                       static_cast<int>((b >> shift) & 255u)));
    }
    return most;
}

TEST_F(PainterFrames, TheFeltLooksAsWhenItWasDrawnWhole) {
    struct Case {
        const char* what;
        int left, top, width, height;  // in pixels from the top-left corner
    };
    const Case cases[] = {
        {"over the whole screen", 0, 0, kWidth, kHeight},
        // Sides that end part way through a block of the light.
        {"an odd size, off the corner", 5, 7, 301, 203},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage::StageObject& felt =
            picture("felt", SpriteKind::Felt,
                    {static_cast<float>(c.left) + static_cast<float>(c.width) / 2,
                     static_cast<float>(kHeight - c.top) - static_cast<float>(c.height) / 2},
                    {static_cast<float>(c.width), static_cast<float>(c.height)});
        draw();
        // Within one tile of the cloth the weave is the old one, so each pixel is as it was;
        // beyond it the weave repeats and a pixel differs by no more than the grain's own
        // spread, while the light, which the grain only roughens, stays the same everywhere.
        int wrongInTile = 0;
        int wrongBeyond = 0;
        double oldSum = 0;
        double newSum = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const std::uint32_t was = wholeFelt(x, y, c.width, c.height);
                const std::uint32_t is = rgbAt(c.left + x, c.top + y);
                const int difference = channelDifference(is, was);
                const bool inTile =
                    x < stage::sdl::kFeltClothSize && y < stage::sdl::kFeltClothSize;
                wrongInTile += inTile && difference > 2 ? 1 : 0;
                wrongBeyond += difference > 8 ? 1 : 0;
                oldSum += static_cast<double>((was >> 8) & 255u);
                newSum += static_cast<double>((is >> 8) & 255u);
            }
        }
        EXPECT_EQ(wrongInTile, 0);
        EXPECT_EQ(wrongBeyond, 0);
        const double area = static_cast<double>(c.width) * c.height;
        EXPECT_NEAR(newSum / area, oldSum / area, 0.5);
        s.destroy(felt);
    }
}

TEST_F(PainterFrames, AFeltsColourTintsItsLightAndLeavesItsGrain) {
    stage::StageObject& felt =
        picture("felt", SpriteKind::Felt, {kWidth / 2, kHeight / 2}, {kWidth, kHeight});
    draw();
    const std::vector<std::uint32_t> white = pixels();
    // Red kept, green taken out, blue halved: what is left in green is the grain alone, the
    // same grey that each channel adds to its light.
    felt.color = {255, 0, 128, 255};
    draw();
    const std::vector<std::uint32_t> tinted = pixels();
    int wrong = 0;
    for (std::size_t i = 0; i < white.size(); ++i) {
        auto channel = [](std::uint32_t pixel, int shift) {
            return static_cast<int>((pixel >> shift) & 255u);
        };
        const int grain = channel(tinted[i], 8);
        const int blueLight = channel(white[i], 0) - grain;
        const bool right = grain <= 8 && channel(tinted[i], 16) == channel(white[i], 16) &&
                           channel(tinted[i], 0) == blueLight * 128 / 255 + grain;
        wrong += right ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0);
}

// What earlier frames drew is reused (kept on the target, or held in a layer), so a change to
// anything must still show in the very next frame, exactly as a painter that never saw the
// frames before draws it.
TEST_F(PainterFrames, AChangeBeneathTheCardsShowsInTheNextFrame) {
    struct Case {
        const char* what;
        void (*change)(stage::Stage&);
    };
    const Case cases[] = {
        {"a label says something else",
         [](stage::Stage& onStage) { onStage.find("label").text = "Them 7"; }},
        {"a plate takes another colour",
         [](stage::Stage& onStage) {
             onStage.find("plate").color = {200, 60, 40, 255};
         }},
        {"a plate moves",
         [](stage::Stage& onStage) {
             onStage.find("plate").setPosition({300, 90});
         }},
        {"a plate is hidden", [](stage::Stage& onStage) { onStage.find("plate").active = false; }},
        {"a button greys out",
         [](stage::Stage& onStage) { onStage.find("button").interactable = false; }},
        {"the felt fades out", [](stage::Stage& onStage) { onStage.find("felt").alpha = 0; }},
        {"the felt takes another colour",
         [](stage::Stage& onStage) {
             onStage.find("felt").color = {150, 210, 255, 255};
         }},
        {"the speaker is struck through",
         [](stage::Stage& onStage) {
             onStage.find("speaker").sprite.index = stage::kSpeakerSilent;
         }},
        {"a card moves",
         [](stage::Stage& onStage) {
             onStage.find("card").setPosition({100, 250});
         }},
    };
    for (const auto reuse : kReuses) {
        painter = std::make_unique<stage::sdl::Painter>(renderer.get(), reuse);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(reuse == Reuse::KeptPixels ? "kept pixels" : "layer");
            stage::StageObject& felt =
                picture("felt", SpriteKind::Felt, {kWidth / 2, kHeight / 2}, {kWidth, kHeight});
            stage::StageObject& plate = PainterFrames::plate(s, {120, 300});
            stage::StageObject& label = PainterFrames::label(s, "Us 3", {360, 300});
            stage::StageObject& button = s.create(ObjectKind::Button, "button");
            button.sprite = {SpriteKind::Rounded, 0};
            button.radius = 8;
            button.color = {90, 100, 120, 255};
            button.size = {100, 40};
            button.setPosition({400, 40});
            button.text = "Menu";
            stage::StageObject& speaker =
                picture("speaker", SpriteKind::Speaker, {60, 40}, {40, 40});
            stage::StageObject& card = picture("card", SpriteKind::CardBack, {240, 180}, {48, 67});
            card.setPosition({240, 180});
            // Enough frames for everything beneath the card to settle into the layer.
            for (int frame = 0; frame < 4; ++frame) {
                draw();
            }
            c.change(s);
            draw();
            const std::vector<std::uint32_t> shown = pixels();
            stage::sdl::Painter fresh(renderer.get());
            fresh.draw(s);
            SDL_RenderFlush(renderer.get());
            const std::vector<std::uint32_t> expected = pixels();
            int wrong = 0;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                wrong += shown[i] != expected[i] ? 1 : 0;
            }
            EXPECT_EQ(wrong, 0) << "pixels that still show the frame before the change";
            for (stage::StageObject* object : {&felt, &plate, &label, &button, &speaker, &card}) {
                s.destroy(*object);
            }
        }
    }
}

// A painter that keeps the target's pixels draws again only where something changed; over a
// run of frames in which things glide, turn, grow, cross and go, every frame must still be the
// picture a painter that never saw the frames before draws whole, on a target of its own.
TEST_F(PainterFrames, EveryFrameOfARunIsThePictureDrawnWhole) {
    struct Step {
        const char* what;
        void (*change)(stage::Stage&, int frame);
    };
    const Step steps[] = {
        {"the first frame, over garbage", [](stage::Stage&, int) {}},
        {"two cards glide across each other",
         [](stage::Stage& onStage, int frame) {
             onStage.find("left").setPosition({150.0f + 13 * static_cast<float>(frame), 200});
             onStage.find("right").setPosition({330.0f - 11 * static_cast<float>(frame), 190});
         }},
        {"a card glides over a grown card at rest",
         [](stage::Stage& onStage, int frame) {
             onStage.find("left").setPosition({290.0f + 17 * static_cast<float>(frame), 90});
         }},
        {"a card turns over a turned card at rest",
         [](stage::Stage& onStage, int frame) {
             stage::StageObject& card = onStage.find("left");
             card.setPosition({215, 200});
             card.rotation = 7.5f * static_cast<float>(frame);
         }},
        {"a card grows over a plate and shrinks",
         [](stage::Stage& onStage, int frame) {
             stage::StageObject& card = onStage.find("right");
             card.setPosition({120, 280});
             card.scale = 1 + 0.15f * static_cast<float>(frame % 4);
         }},
        {"the card beneath is raised above",
         [](stage::Stage& onStage, int frame) {
             onStage.raiseToTop(onStage.find(frame % 2 == 0 ? "left" : "resting"));
         }},
        {"a label counts up and a plate fades",
         [](stage::Stage& onStage, int frame) {
             onStage.find("label").text = "Us " + std::to_string(frame);
             onStage.find("plate").alpha = 1 - 0.2f * static_cast<float>(frame);
         }},
        {"the felt slides off a corner",
         [](stage::Stage& onStage, int frame) {
             onStage.find("felt").setPosition(
                 {kWidth / 2 + 9.0f * static_cast<float>(frame), kHeight / 2 - 5.0f});
         }},
        {"a card goes and a button comes",
         [](stage::Stage& onStage, int frame) {
             if (frame == 0) {
                 onStage.destroy(onStage.find("right"));
                 stage::StageObject& button = onStage.create(ObjectKind::Button, "button");
                 button.sprite = {SpriteKind::Rounded, 0};
                 button.radius = 8;
                 button.size = {100, 40};
                 button.text = "Deal";
                 button.setPosition({400, 40});
             }
         }},
    };
    for (const auto reuse : kReuses) {
        SCOPED_TRACE(reuse == Reuse::KeptPixels ? "kept pixels" : "layer");
        stage::Stage table{platform, random, resources, kWidth, kHeight};
        picture(table, "felt", SpriteKind::Felt, {kWidth / 2, kHeight / 2}, {kWidth, kHeight});
        plate(table, {120, 300});
        label(table, "Us 0", {360, 300});
        stage::StageObject& resting =
            picture(table, "resting", SpriteKind::CardFace, {240, 200}, {48, 67});
        resting.sprite.index = 3;
        resting.rotation = 20;
        stage::StageObject& grown =
            picture(table, "grown", SpriteKind::CardFace, {350, 90}, {48, 67});
        grown.sprite.index = 20;
        grown.scale = 1.4f;
        picture(table, "left", SpriteKind::CardBack, {150, 200}, {48, 67});
        stage::StageObject& right =
            picture(table, "right", SpriteKind::CardFace, {330, 190}, {48, 67});
        right.sprite.index = 7;
        SDL_FillRect(surface.get(), nullptr, 0xFFFF00FFu);
        stage::sdl::Painter kept(renderer.get(), reuse);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            for (int frame = 0; frame < 5; ++frame) {
                step.change(table, frame);
                kept.draw(table);
                SDL_RenderFlush(renderer.get());
                EXPECT_EQ(differingPixels(table), 0) << "frame " << frame;
            }
        }
    }
}

// Whatever the target showed before, the first frame after the painter is told that its pixels
// are gone, and the first at a new size, draw everything.
TEST_F(PainterFrames, AFrameAfterTheTargetIsLostOrResizedIsDrawnWhole) {
    struct Case {
        const char* what;
        int width;
        int height;
        bool dropTextures;
    };
    const Case cases[] = {
        {"the textures and targets lost", kWidth, kHeight, true},
        {"a smaller screen", 320, 240, false},
    };
    for (const auto reuse : kReuses) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(reuse == Reuse::KeptPixels ? "kept pixels" : "layer");
            stage::sdl::Painter kept(renderer.get(), reuse);
            stage::Stage before{platform, random, resources, kWidth, kHeight};
            picture(before, "plate", SpriteKind::Rounded, {120, 100}, {90, 30});
            for (int frame = 0; frame < 3; ++frame) {
                kept.draw(before);
            }
            // No felt: what no object covers shows only the clear.
            stage::Stage after{platform, random, resources, c.width, c.height};
            picture(after, "plate", SpriteKind::Rounded, {120, 100}, {90, 30});
            if (c.dropTextures) {
                kept.dropTextures();
            }
            SDL_RenderFlush(renderer.get());
            SDL_FillRect(surface.get(), nullptr, 0xFFFF00FFu);
            kept.draw(c.dropTextures ? before : after);
            SDL_RenderFlush(renderer.get());
            EXPECT_EQ(differingPixels(c.dropTextures ? before : after), 0);
        }
    }
}

// The two speakers, each as large as the sound button's at the smallest and a large screen.
TEST(SpeakerArt, TheSilentSpeakerIsStruckThroughAndHasNoWaves) {
    for (const int side : {24, 96}) {
        SCOPED_TRACE(side);
        const stage::sdl::Canvas sounding = stage::sdl::drawSpeaker(side, side, false);
        const stage::sdl::Canvas silent = stage::sdl::drawSpeaker(side, side, true);
        // A point at fraction (fx, fy) of the speaker's square, which fills 80% of the picture.
        auto alphaAt = [side](const stage::sdl::Canvas& c, float fx, float fy) {
            const float square = static_cast<float>(side) * 0.8f;
            const float offset = static_cast<float>(side) * 0.1f;
            return c
                .at(static_cast<int>(offset + fx * square), static_cast<int>(offset + fy * square))
                .a;
        };
        // The box of the speaker, away from the stroke, is in both.
        EXPECT_GT(alphaAt(sounding, 0.2f, 0.6f), 200);
        EXPECT_GT(alphaAt(silent, 0.2f, 0.6f), 200);
        // The outer wave, straight out from the cone, only where sound plays.
        EXPECT_GT(alphaAt(sounding, 0.85f, 0.5f), 200);
        EXPECT_EQ(alphaAt(silent, 0.85f, 0.5f), 0);
        // The stroke, out past the speaker near the bottom right corner, only where it is silent.
        EXPECT_GT(alphaAt(silent, 0.9f, 0.847f), 200);
        EXPECT_EQ(alphaAt(sounding, 0.9f, 0.847f), 0);
        int differ = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                differ += sounding.at(x, y).a != silent.at(x, y).a ? 1 : 0;
            }
        }
        EXPECT_GT(differ, side * side / 20);
    }
}

}  // namespace
