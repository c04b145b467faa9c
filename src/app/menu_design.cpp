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

    const float step = l.buttonHeight() * 1.4f;
    const float playY = std::min(h * 0.40f, lineY - lineDrawn / 2 - step / 2);
    d.button("playBtn", stage.root(), "Play", {}, 320, kButtonColour, [&menu] {
         menu.triggerButton(0);
     }).setPosition({w / 2, playY});
    d.button("helpBtn", stage.root(), "How to play", {}, 320, kQuietButtonColour, [&menu] {
         menu.triggerButton(1);
     }).setPosition({w / 2, playY - step});
}
