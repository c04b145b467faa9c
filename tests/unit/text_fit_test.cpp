/*
 * Checks the font size, lines and extent that stage::fitText returns for a text and a box. A table
 * runs through texts that fit, shrink, wrap or bring their own line breaks, and a second test
 * takes a word that cannot fit. The table's tight boxes are fractions of a measured width, so they
 * follow the font's metrics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/text_fit.h"

namespace {

struct FitCase {
    const char* what;
    std::string text;
    float px;
    stage::Vec2 box;
    float expectedPx;
    std::vector<std::string> expectedLines;
};

TEST(TextFit, ShrinksToSeventyPercentThenWrapsAndNeverRunsPastTheBox) {
    const float width = stage::textWidth("Sound off", 20, true);
    const FitCase cases[] = {
        {"fits as it is", "Sound off", 20, {width + 1, 30}, 20, {"Sound off"}},
        {"an unbounded box", "Sound off", 20, {0, 0}, 20, {"Sound off"}},
        {"a little too wide: shrunk", "Sound off", 20, {width * 0.85f, 30}, 16, {"Sound off"}},
        {"far too wide: wrapped at full size",
         "Sound off",
         20,
         {width * 0.7f, 60},
         20,
         {"Sound", "off"}},
        {"too low for two lines: wrapped smaller",
         "Sound off",
         20,
         {width * 0.7f, 43},
         18,
         {"Sound", "off"}},
        {"line breaks of its own are kept", "a\nb", 20, {100, 100}, 20, {"a", "b"}},
    };
    for (const FitCase& c : cases) {
        const stage::TextFit fit = stage::fitText(c.text, c.px, true, c.box);
        EXPECT_EQ(fit.px, c.expectedPx) << c.what;
        EXPECT_EQ(fit.lines, c.expectedLines) << c.what;
        // A zero box sets no limit, so the extent of its text is not held against it.
        if (c.box.x > 0) {
            EXPECT_LE(fit.extent.x, c.box.x) << c.what;
            EXPECT_LE(fit.extent.y, c.box.y) << c.what;
        }
    }
}

TEST(TextFit, AWordTooLongForTheBoxStaysAtSeventyPercentAndShowsItDoesNotFit) {
    // Seventy percent of 20 is 14. One word has no place to wrap, so the extent stays wider than
    // 30, which tells the caller it overflows.
    const stage::TextFit fit = stage::fitText("Defender", 20, true, {30, 100});
    EXPECT_EQ(fit.px, 14);
    EXPECT_EQ(fit.lines, std::vector<std::string>{"Defender"});
    EXPECT_GT(fit.extent.x, 30);
}

}  // namespace
