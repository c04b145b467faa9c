#include <gtest/gtest.h>

#include <string>

#include "stage/sdl/fonts.h"
#include "stage/text_fit.h"

namespace {

// The layouts measure texts without the font; what the font draws must never be wider or
// taller than that measure, nor much narrower, at any size the game draws.
TEST(TextMetrics, TheMeasureHoldsWhatTheFontDraws) {
    stage::sdl::Fonts fonts;
    const char* texts[] = {"With partner",
                           "Watch a short video and play on without ads.",
                           "Order up the turned card?",
                           "Defender",
                           "iiiiiiii",
                           "WWWWWW",
                           "Game Over (10 vs 7)",
                           "The dealer's exchange"};
    for (const bool bold : {false, true}) {
        for (int px = 8; px <= 160; px += 3) {
            for (const char* text : texts) {
                const auto drawn =
                    fonts.render(text, px, bold, {0, 0, 0, 255}, stage::TextAlign::Centre);
                const int w = drawn->w;
                const int h = drawn->h;
                const float measured = stage::textWidth(text, static_cast<float>(px), bold);
                EXPECT_LE(static_cast<float>(w), measured) << text << " at " << px;
                EXPECT_GE(static_cast<float>(w), 0.7f * measured) << text << " at " << px;
                EXPECT_LE(static_cast<float>(h), stage::lineHeight(static_cast<float>(px)))
                    << text << " at " << px;
            }
        }
    }
}

}  // namespace
