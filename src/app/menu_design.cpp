#include "app/menu_design.h"

#include "app/designer.h"
#include "shell/menu.h"

void buildMenuScreen(stage::Stage& stage, MenuBehaviourScript& menu) {
    using namespace design;
    PlainScreen screen(stage);
    auto& [l, d, w, h] = screen;

    StageObject& title = d.label("title", stage.root(), "Partners", {w / 2, h * 0.7f},
                                 {w, l.font(110) * 1.3f}, 110, kWhite, true);
    title.setPosition({w / 2, h * 0.7f});
    d.label("", stage.root(), "You and your partner against the table", {w / 2, h * 0.58f},
            {w, l.font(30) * 1.4f}, 30, kSoftWhite)
        .setPosition({w / 2, h * 0.58f});

    // The buttons stand in one column, Play first.
    const float step = l.buttonHeight() * 1.3f;
    const float firstY = h * 0.46f;
    d.button("playBtn", stage.root(), "Play", {}, 320, kButtonColour, [&menu] {
         menu.triggerButton(0);
     }).setPosition({w / 2, firstY});
    d.button("helpBtn", stage.root(), "How to play", {}, 320, kQuietButtonColour, [&menu] {
         menu.triggerButton(1);
     }).setPosition({w / 2, firstY - step});
    d.button("settingsBtn", stage.root(), "Settings", {}, 320, kQuietButtonColour, [&menu] {
         menu.triggerButton(2);
     }).setPosition({w / 2, firstY - 2 * step});
    d.button("statisticsBtn", stage.root(), "Statistics", {}, 320, kQuietButtonColour, [&menu] {
         menu.triggerButton(3);
     }).setPosition({w / 2, firstY - 3 * step});
}
