/*
 * Sets a centred row of small tilted strips along the top of "goPanel", sized from the panel,
 * which must therefore already exist.
 */
#include "app/still_banner.h"

#include <algorithm>
#include <array>

#include "stage/stage.h"

void makeStillBanner(stage::Stage& stage) {
    const stage::StageObject& panel = stage.find("goPanel");
    // The tighter of the two directions sets the scale, so the strips keep their shape; a panel of
    // 600 by 320 gives 1.
    const float unit = std::min(panel.size.x / 600.0f, panel.size.y / 320.0f);
    const std::array<stage::Color, 5> colours = {{{235, 64, 52, 255},
                                                  {255, 200, 40, 255},
                                                  {60, 200, 110, 255},
                                                  {60, 140, 255, 255},
                                                  {240, 100, 200, 255}}};
    // Strips a little apart along the panel's top, turned either way as if they had landed.
    const float step = 30 * unit;
    // Rounds down to whole strips: 600 / 30 makes 20, the first then standing 19 * 30 / 2 = 285
    // left of the panel's centre.
    const int count = static_cast<int>(panel.size.x / step);
    const stage::Vec2 first =
        panel.position() +
        stage::Vec2{-static_cast<float>(count - 1) * step / 2, panel.size.y / 2 - 4 * unit};
    // A sibling of the panel, not its child, hence the strips' places reckoned from the panel's
    // position.
    stage::StageObject& banner =
        stage.create(stage::ObjectKind::Empty, "stillBanner", panel.parent());
    for (int i = 0; i < count; ++i) {
        stage::StageObject& strip = stage.create(stage::ObjectKind::Picture, "", &banner);
        strip.sprite = {stage::SpriteKind::Rounded, 0};
        strip.color = colours[static_cast<std::size_t>(i) % colours.size()];
        strip.size = {18 * unit, 10 * unit};
        strip.radius = 3 * unit;
        strip.rotation = i % 2 == 0 ? 25.0f : -25.0f;
        strip.setPosition(first + stage::Vec2{static_cast<float>(i) * step, 0});
    }
}
