#include "app/settings_design.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/designer.h"
#include "shell/settings_controller.h"
#include "stage/text_fit.h"

namespace {

using namespace design;

// The one word and colour of a switch: bright when on, quiet when off.
void showSwitch(StageObject& button, bool on, const char* onText = "On",
                const char* offText = "Off") {
    button.text = on ? onText : offText;
    button.color = on ? kButtonColour : kQuietButtonColour;
    button.textStyle.color = on ? kButtonText : kWhite;
}

std::string speedText(float speed) {
    return speed == 0.5f ? "\u00d70.5" : "\u00d7" + std::to_string(static_cast<int>(speed));
}

std::string speedTag(float speed) {
    return speed == 0.5f ? "speed0.5" : "speed" + std::to_string(static_cast<int>(speed));
}

}  // namespace

void buildSettingsScreen(stage::Stage& stage, SettingsController& settings) {
    PlainScreen screen(stage);
    // Named, not bound as a structure, since the row builders below capture them.
    const TableLayout& l = screen.layout;
    Designer& d = screen.designer;
    const float w = screen.width;
    const float h = screen.height;

    // The rows stand in a rounded panel between the heading and the back button, each with its
    // name on the left and its switch on the right. Where the screen is too low for rows a
    // finger high, the back button moves up beside the heading.
    float top = screen.bodyTop();
    float bottom = screen.bodyBottom();
    const bool backOnTop = (top - bottom) / 5.5f < l.tapSize * 1.1f;
    const float headingY = backOnTop ? h - l.margin - l.buttonHeight() / 2 : screen.headingY();
    if (backOnTop) {
        top = h - 2 * l.margin - std::max(l.buttonHeight(), l.font(48) * 1.3f);
        bottom = l.margin;
    }
    const float rowStep = std::min(l.buttonHeight() * 1.4f, (top - bottom) / 5.5f);
    screen.heading("Settings", headingY);
    StageObject& panel = stage.create(ObjectKind::Picture, "settingsPanel");
    panel.sprite = {SpriteKind::Rounded, 0};
    panel.color = kPanelColour;
    // As wide as its texts need, which never shrink below a readable size, and no wider than
    // the screen.
    const float textScale = l.font(26) / 26;
    panel.size = {std::min(w - 2 * l.margin, 900 * textScale), rowStep * 5.4f};
    panel.radius = 18 * l.unit;
    panel.setPosition({w / 2, (top + bottom) / 2});

    const float inset = std::max(8.0f * l.point, 24 * l.unit);
    const float left = -panel.size.x / 2 + inset;
    const float right = panel.size.x / 2 - inset;
    const float gap = std::max(4.0f * l.point, 12 * l.unit);
    auto rowY = [&](int row) {
        return panel.size.y / 2 - rowStep * (0.7f + static_cast<float>(row));
    };
    // A row's name, as wide as the space left of its controls.
    auto name = [&](int row, const std::string& text, float controlsLeft,
                    const std::string& tag = "") -> StageObject& {
        const float width = controlsLeft - gap - left;
        return d.label(tag, panel, text, {left + width / 2, rowY(row)}, {width, l.font(26) * 1.4f},
                       26, kWhite, false, stage::TextAlign::Left);
    };
    // A switch at the right end of a row; returns it for the refresh.
    auto switchAt = [&](int row, const std::string& tag,
                        std::function<void()> tap) -> StageObject& {
        StageObject& b = d.button(tag, panel, "", {}, 150, kQuietButtonColour, std::move(tap));
        b.setLocalPosition({right - b.size.x / 2, rowY(row)});
        return b;
    };

    StageObject& sound = switchAt(0, "soundSwitch", [&settings] { settings.toggleSound(); });
    StageObject& soundName = name(0, "Sound", right - sound.size.x, "soundName");

    std::vector<std::pair<float, StageObject*>> speeds;
    float x = right;
    for (auto it = std::rbegin(kSpeeds); it != std::rend(kSpeeds); ++it) {
        const float speed = *it;
        StageObject& b =
            d.button(speedTag(speed), panel, speedText(speed), {}, 110, kQuietButtonColour,
                     [&settings, speed] { settings.setSpeed(speed); });
        b.setLocalPosition({x - b.size.x / 2, rowY(1)});
        x -= b.size.x + gap;
        speeds.emplace_back(speed, &b);
    }
    name(1, "Speed", x + gap);

    StageObject& deck = switchAt(2, "deckSwitch", [&settings] { settings.toggleFourColourDeck(); });
    // The four aces, in the colours the cards will have.
    const float cardH = std::min(l.buttonHeight(), rowStep * 0.9f);
    const float cardW = cardH / 1.4f;
    float cardX = right - deck.size.x - gap - cardW / 2;
    for (int suit = 3; suit >= 0; --suit) {
        d.picture("", panel, {SpriteKind::CardFace, suit * 6 + 1}, {}, {cardW, cardH})
            .setLocalPosition({cardX, rowY(2)});
        cardX -= cardW + gap / 2;
    }
    name(2, "Four-colour deck", cardX + cardW / 2 + gap / 2);

    StageObject& print = switchAt(3, "printSwitch", [&settings] { settings.toggleLargePrint(); });
    name(3, "Large print", right - print.size.x);

    StageObject& trumps =
        switchAt(4, "trumpsSwitch", [&settings] { settings.toggleGroupTrumps(); });
    name(4, "Trumps together, highest first", right - trumps.size.x);

    settings.changed = [&stage, &settings, &sound, &soundName, speeds, &deck, &print, &trumps] {
        const PlayerSettings& s = settings.settings();
        showSwitch(sound, s.soundOn);
        // Switched on, it still gives no sound when muted or without an audio device.
        soundName.text = stage.soundAudible() ? "Sound" : "Sound (silent)";
        for (const auto& [speed, button] : speeds) {
            showSwitch(*button, s.speed == speed, "", "");
            button->text = speedText(speed);
        }
        showSwitch(deck, s.fourColourDeck);
        showSwitch(print, s.largePrint);
        showSwitch(trumps, s.groupTrumps);
    };
    settings.changed();

    StageObject& back = d.button("backBtn", stage.root(), "Back", {}, 220, kQuietButtonColour,
                                 [&settings] { settings.back(); });
    if (backOnTop) {
        // The heading's box is the screen's width, but its word stands in the middle.
        back.size.x = std::min(
            back.size.x,
            w / 2 - l.margin - stage::textWidth("Settings", l.font(48), true) / 2 - l.margin);
        back.setPosition({l.margin + back.size.x / 2, headingY});
    } else {
        back.setPosition({w / 2, l.margin + l.buttonHeight() / 2});
    }
}
