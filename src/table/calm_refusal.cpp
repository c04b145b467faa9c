#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/timing.h"

// With Reduce motion a refused card does not shake: for as long as the shake would last it
// stands in a warm outline, beside the words that say what to follow.

namespace {
constexpr stage::Color kRefusedOutline{255, 140, 60, 255};
// The outline's width, in parts of the card's width.
constexpr float kOutlineWidth = 0.07f;
}  // namespace

void GameManager::outlineRefused(int index) {
    stage::StageObject& c = card(index).object();
    stage::StageObject& outline = stage_.create(stage::ObjectKind::Picture, "", c.parent());
    outline.sprite = {stage::SpriteKind::Rounded, 0};
    outline.color = kRefusedOutline;
    const float border = c.size.x * kOutlineWidth;
    outline.size = c.size + stage::Vec2{2 * border, 2 * border};
    outline.radius = border * 2;
    outline.setPosition(c.position());
    // The card over it, so only the rim shows.
    stage_.raiseToTop(c);
    stage_.destroyAfter(outline, timing::refusalShake);
}
