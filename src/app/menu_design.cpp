#include "app/menu_design.h"

#include <algorithm>

#include "shell/menu.h"
#include "stage/stage.h"

void buildMenuScreen(stage::Stage& stage, MenuBehaviourScript& menu) {
    const float w = static_cast<float>(stage.width());
    const float h = static_cast<float>(stage.height());
    const float unit = std::min(w / 1280.0f, h / 800.0f);

    stage::StageObject& felt = stage.create(stage::ObjectKind::Picture, "");
    felt.sprite = {stage::SpriteKind::Felt, 0};
    felt.size = {w, h};
    felt.setPosition({w / 2, h / 2});

    stage::StageObject& title = stage.create(stage::ObjectKind::Text, "title");
    title.text = "Partners";
    title.textStyle = {std::max(24.0f, 96.0f * unit), {255, 255, 255, 255}, true};
    title.size = {w, 120 * unit};
    title.setPosition({w / 2, h * 0.68f});

    stage::StageObject& play = stage.create(stage::ObjectKind::Button, "playBtn");
    play.sprite = {stage::SpriteKind::Rounded, 0};
    play.color = {236, 184, 64, 255};
    play.size = {std::max(96.0f, 300.0f * unit), std::max(40.0f, 80.0f * unit)};
    play.radius = play.size.y * 0.3f;
    play.text = "Play";
    play.textStyle = {std::max(14.0f, 36.0f * unit), {24, 24, 28, 255}, true};
    play.onTap = [&menu] { menu.triggerButton(0); };
    play.setPosition({w / 2, h * 0.38f});
}
