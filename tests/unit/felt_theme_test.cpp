// The felt's themes: the dark cloth is drawn on every screen when chosen (or when the device
// asks for dark colours and the player chose to follow it), and no text drawn straight on the
// felt reads worse on it than the contrast a text needs, or than it reads on the green.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/felt_theme.h"
#include "app/settings_rows.h"
#include "stage/headless/headless_platform.h"
#include "stage/parking.h"
#include "stage/stage.h"

namespace {

// WCAG's relative luminance and contrast ratio.
double luminance(double r, double g, double b) {
    const auto linear = [](double c) {
        c /= 255;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}
double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The felt's luminance where its light is `shade`, in this tint, as the painter draws it.
double feltLuminance(stage::Color tint, float shade) {
    const auto channel = [&](std::uint8_t cloth, std::uint8_t t) {
        return static_cast<double>(cloth) * shade * t / 255.0;
    };
    return luminance(channel(stage::kFeltCloth.r, tint.r), channel(stage::kFeltCloth.g, tint.g),
                     channel(stage::kFeltCloth.b, tint.b));
}

// Whether nothing of the object or above it draws a ground of its own under its text.
bool onFelt(const stage::StageObject& o) {
    for (const stage::StageObject* p = &o; p != nullptr; p = p->parent()) {
        if (p->sprite.kind != stage::SpriteKind::None &&
            p->sprite.kind != stage::SpriteKind::Felt && p->color.a > 0) {
            return false;
        }
    }
    return true;
}

void feltTexts(const stage::StageObject& parent, std::vector<const stage::StageObject*>& found) {
    for (const stage::StageObject* child : parent.children()) {
        const stage::Vec2 at = child->position();
        const bool parked = std::abs(at.x) > 50000 || std::abs(at.y) > 50000;
        if (!child->activeInTree() || parked || child->alpha <= 0) {
            continue;
        }
        if (!child->text.empty() && child->textStyle.color.a > 0 && onFelt(*child)) {
            found.push_back(child);
        }
        feltTexts(*child, found);
    }
}

std::vector<stage::Color> feltColours(const stage::StageObject& parent) {
    std::vector<stage::Color> colours;
    for (const stage::StageObject* child : parent.children()) {
        if (child->sprite.kind == stage::SpriteKind::Felt) {
            colours.push_back(child->color);
        }
        for (stage::Color c : feltColours(*child)) {
            colours.push_back(c);
        }
    }
    return colours;
}

const char* const kScreens[] = {"Menu", "Game", "Settings", "Statistics", "Help"};

}  // namespace

TEST(FeltTheme, TheDeviceThemeFollowsTheDevice) {
    const stage::Color green = feltTint(FeltTheme::Green, false);
    const stage::Color dark = feltTint(FeltTheme::Dark, false);
    EXPECT_NE(green, dark);
    EXPECT_EQ(feltTint(FeltTheme::Green, true), green);
    EXPECT_EQ(feltTint(FeltTheme::Dark, true), dark);
    EXPECT_EQ(feltTint(FeltTheme::Device, false), green);
    EXPECT_EQ(feltTint(FeltTheme::Device, true), dark);
    // The green is today's cloth, untinted; the dark one is darker in every channel.
    EXPECT_EQ(green, (stage::Color{255, 255, 255, 255}));
    EXPECT_LT(feltLuminance(dark, stage::kFeltBrightest),
              feltLuminance(green, stage::kFeltDarkest));
}

TEST(FeltTheme, TheSettingIsARowOfThreeGreenFirst) {
    const auto rows = settingRows();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [](const SettingRow& r) { return r.key == "felt"; });
    ASSERT_NE(row, rows.end());
    ASSERT_EQ(row->options.size(), 3U);
    EXPECT_EQ(row->chosen(PlayerSettings{}), 0U);  // green, as before there was a choice
    PlayerSettings s;
    row->choose(s, 1);
    EXPECT_EQ(s.felt, FeltTheme::Dark);
    row->choose(s, 2);
    EXPECT_EQ(s.felt, FeltTheme::Device);
}

TEST(FeltTheme, EveryScreenDrawsTheChosenFelt) {
    struct Case {
        FeltTheme theme;
        bool deviceDark;
    };
    for (const Case c : {Case{FeltTheme::Green, true}, Case{FeltTheme::Dark, false},
                         Case{FeltTheme::Device, true}, Case{FeltTheme::Device, false}}) {
        for (const char* screen : kScreens) {
            stage::HeadlessPlatform platform;
            AppSettings settings;
            settings.felt = c.theme;
            settings.deviceDark = c.deviceDark;
            App app(platform, 11, 1280, 800, settings, screen);
            app.frame(1.0f / 60.0f);
            const std::vector<stage::Color> felts = feltColours(app.stage().root());
            ASSERT_FALSE(felts.empty()) << screen;
            for (stage::Color f : felts) {
                const stage::Color tint = feltTint(c.theme, c.deviceDark);
                EXPECT_EQ((stage::Color{f.r, f.g, f.b, 255}), tint) << screen;
            }
        }
    }
}

TEST(FeltTheme, NoTextOnTheDarkFeltReadsWorseThanItMust) {
    const stage::Color green = feltTint(FeltTheme::Green, false);
    const stage::Color dark = feltTint(FeltTheme::Dark, false);
    int checked = 0;
    for (const char* screen : kScreens) {
        stage::HeadlessPlatform platform;
        App app(platform, 11, 1280, 800, {}, screen);
        // The table's first frames: the offer and the seats' plates are up.
        for (int i = 0; i < 30; ++i) {
            app.frame(1.0f / 60.0f);
        }
        std::vector<const stage::StageObject*> texts;
        feltTexts(app.stage().root(), texts);
        for (const stage::StageObject* t : texts) {
            const stage::Color c = t->textStyle.color;
            const double text = luminance(c.r, c.g, c.b);
            for (const float shade : {stage::kFeltDarkest, stage::kFeltBrightest}) {
                const double onGreen = contrast(text, feltLuminance(green, shade));
                const double onDark = contrast(text, feltLuminance(dark, shade));
                EXPECT_GE(onDark, std::min(4.5, onGreen))
                    << screen << ": '" << t->text << "' " << onDark << " on the dark felt";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 20);
}

TEST(FeltTheme, ChosenOnTheSettingsScreenItShowsAtOnce) {
    stage::HeadlessPlatform platform;
    App app(platform, 11, 1280, 800, {}, "Settings");
    app.frame(1.0f / 60.0f);
    const stage::Color dark = feltTint(FeltTheme::Dark, false);
    ASSERT_TRUE(app.stage().has("feltdark"));
    app.stage().choose("feltdark");
    app.frame(1.0f / 60.0f);
    EXPECT_EQ(app.settings().felt, FeltTheme::Dark);
    for (stage::Color f : feltColours(app.stage().root())) {
        EXPECT_EQ((stage::Color{f.r, f.g, f.b, 255}), dark);
    }
}
