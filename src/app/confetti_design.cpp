#include "app/confetti_design.h"

#include <algorithm>
#include <array>
#include <vector>

#include "shell/ui_particle_system.h"
#include "stage/curves.h"
#include "stage/stage.h"

std::unique_ptr<UIParticleSystem> makeConfetti(stage::Stage& stage, stage::StageObject& owner) {
    const float w = static_cast<float>(stage.width());
    const float h = static_cast<float>(stage.height());
    const float unit = std::min(w / 1280.0f, h / 800.0f);
    // The strips are sized in points, so that a dense phone shows paper, not dust.
    const float size = std::max(unit, 0.6f * stage.display().pixelRatio);
    // They fall the same share of the screen on any shape: a tall screen is crossed as a wide
    // one is, so their motion goes by the height.
    const float fall = h / 800.0f;
    // Over everything of the table, the dialogs and the game's end included, and from just
    // above the top edge of any screen, below the spot where the table raised the effect.
    stage::StageObject& spray = stage.create(stage::ObjectKind::Empty, "confetti");
    spray.setPosition({owner.position().x, h + 0.02f * h});
    stage.raiseToTop(spray);
    auto confetti = std::make_unique<UIParticleSystem>(stage, spray);
    UIParticleSystem& c = *confetti;
    c.Particle = {stage::SpriteKind::Rounded, 0};
    c.ParticleSize = {18 * size, 10 * size};
    c.EmissionDirection = {0, -1};
    c.EmissionAngle = 160;
    c.Speed = 16 * fall;
    // A burst, then a drift.
    c.SpeedOverLifetime = stage::Curve({{0, 1}, {0.25f, 0.25f}, {1, 0.1f}});
    c.Gravity = -0.5f * fall;
    c.Lifetime = 3.5f;
    c.EmissionsPerSecond = 80;
    c.Rotation = 300;
    c.Looping = true;

    // The strips flutter: their size alternates along their life.
    std::vector<stage::Curve::Key> flutter;
    for (int i = 0; i <= 16; ++i) {
        flutter.push_back({static_cast<float>(i) * 0.06f, i % 2 == 0 ? 1.0f : 0.5f});
    }
    c.SizeOverLifetime = stage::Curve(flutter);

    // Colour goes by age, so the gradient cycles fast for neighbouring strips to differ; the
    // strips fade at the very end.
    const std::array<stage::Color, 5> colours = {{{235, 64, 52, 255},
                                                  {255, 200, 40, 255},
                                                  {60, 200, 110, 255},
                                                  {60, 140, 255, 255},
                                                  {240, 100, 200, 255}}};
    std::vector<stage::Gradient::Key> keys;
    for (int i = 0; i <= 40; ++i) {
        keys.push_back({static_cast<float>(i) / 40, colours[static_cast<std::size_t>(i) % 5]});
    }
    c.ColorOverLifetime = stage::Gradient(keys, stage::Curve({{0.85f, 1}, {1, 0}}));
    c.PlayOnAwake = true;
    c.Awake();
    return confetti;
}
