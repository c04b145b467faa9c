#include "app/menu_design.h"

#include <algorithm>
#include <string>

#include "app/designer.h"
#include "shell/menu.h"
#include "stage/text_fit.h"

void buildMenuScreen(stage::Stage& stage, MenuBehaviourScript& menu) {
    using namespace design;
    PlainScreen screen(stage);
    auto& [l, d, w, h] = screen;

    // From the top down: the title, the line under it, then the buttons, each clear of the
    // one above however large the print.
    const float titleHeight = l.font(110) * 1.3f;
    const float titleDrawn = stage::lineHeight(l.font(110));
    const float titleY = std::min(h * 0.7f, h - l.margin - titleDrawn / 2);
    d.label("title", stage.root(), "Partners", {}, {w - 2 * l.margin, titleHeight}, 110, kWhite,
            true)
        .setPosition({w / 2, titleY});
    const std::string line = "You and your partner against the table";
    // On a narrow screen the line takes two.
    const float lineDrawn = stage::fitText(line, l.font(30), false, {w - 2 * l.margin, 0}).extent.y;
    const float lineHeight = std::max(l.font(30) * 1.4f, lineDrawn);
    const float lineY = std::min(h * 0.58f, titleY - titleDrawn / 2 - lineDrawn / 2);
    d.label("", stage.root(), line, {}, {w - 2 * l.margin, lineHeight}, 30, kSoftWhite)
        .setPosition({w / 2, lineY});

    // The buttons stand in one column, Play first, below the line; in two columns where the
    // screen is too low for one.
    const float step = l.buttonHeight() * 1.3f;
    const float firstY = std::min(h * 0.46f, lineY - lineDrawn / 2 - step / 2);
    const bool twoColumns = firstY - 3 * step - l.buttonHeight() / 2 < l.margin;
    const float columnWidth = std::min(l.buttonWidth(320), (w - 3 * l.margin) / 2);
    struct Entry {
        const char* tag;
        const char* text;
        Color colour;
    };
    const Entry entries[] = {{"playBtn", "Play", kButtonColour},
                             {"helpBtn", "How to play", kQuietButtonColour},
                             {"settingsBtn", "Settings", kQuietButtonColour},
                             {"statisticsBtn", "Statistics", kQuietButtonColour}};
    for (int i = 0; i < 4; ++i) {
        StageObject& b = d.button(entries[i].tag, stage.root(), entries[i].text, {}, 320,
                                  entries[i].colour, [&menu, i] { menu.triggerButton(i); });
        const auto fi = static_cast<float>(i);
        if (twoColumns) {
            b.size.x = columnWidth;
            const float x = w / 2 + (i % 2 == 0 ? -1.0f : 1.0f) * (columnWidth + l.margin) / 2;
            b.setPosition({x, firstY - static_cast<float>(i / 2) * step});
        } else {
            b.setPosition({w / 2, firstY - fi * step});
        }
    }
}
