/*
 * Drives a particle system on a headless stage frame by frame and reads the outcome from the stage
 * objects in its pool: which are active, where they stand, how they are scaled and turned. The
 * fixture supplies the stage and an owner object and steps the time; a test sets the system's
 * public fields first and then calls Awake, after which the pool exists and a run is playing. Time
 * passes only through the fixture's steps, so expected counts follow from the number of frames.
 * Curves and gradients are checked on their own, without a stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

#include "shell/ui_particle_system.h"
#include "stage/curves.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"

namespace {

constexpr float kDt = 1.0f / 60;

class ParticleTest : public ::testing::Test {
  protected:
    ParticleTest()
        : screen(std::make_unique<stage::Stage>(platform, random, resources, 1280, 800)),
          owner(screen->create(stage::ObjectKind::Empty, "PE")) {
        owner.setPosition({640, 400});
    }

    void frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) {
            screen->update(dt, [] {});
            screen->endFrame();
        }
    }
    static int shown(const UIParticleSystem& system) {
        const auto& pool = system.ParticlePool();
        return static_cast<int>(
            std::count_if(pool.begin(), pool.end(), [](const auto* p) { return p->active; }));
    }

    // The order of declaration matters: the stage is built from the platform, random streams and
    // resources, and the owner comes from the stage, so each stands after what it needs.
    stage::HeadlessPlatform platform;
    stage::RandomStreams random{7};
    stage::Resources resources;
    std::unique_ptr<stage::Stage> screen;
    stage::StageObject& owner;
};

TEST_F(ParticleTest, ThePoolHoldsALifeOfEmissionsAndAboutTenLeaveEachSecond) {
    UIParticleSystem system(*screen, owner);
    system.Particle = {stage::SpriteKind::Rounded, 0};
    system.ParticleSize = {12, 8};
    system.Awake();

    const auto& pool = system.ParticlePool();
    ASSERT_EQ(pool.size(), 56u);
    for (const stage::StageObject* p : pool) {
        EXPECT_EQ(p->parent(), &owner);
        EXPECT_EQ(p->kind(), stage::ObjectKind::Picture);
        EXPECT_EQ(p->sprite, system.Particle);
        EXPECT_EQ(p->size, (stage::Vec2{12, 8}));
        EXPECT_FALSE(p->active);
    }
    EXPECT_TRUE(system.IsPlaying());
    // Sixty frames make one second. The second count, near 20, also shows that none of the first
    // ten has ended yet.
    frames(60);
    EXPECT_NEAR(shown(system), 10, 1);
    frames(60);
    EXPECT_NEAR(shown(system), 20, 1);

    UIParticleSystem backwards(*screen, owner);
    backwards.EmissionsPerSecond = -1;
    // The rate is checked in Awake, not when the field is set.
    EXPECT_THROW(backwards.Awake(), std::invalid_argument);
}

struct Spray {
    stage::Vec2 direction;
    float angle;
};

class SprayTest : public ParticleTest, public ::testing::WithParamInterface<Spray> {};

// Every particle keeps to a straight line within the cone, and the cone is filled out to
// both of its edges.
TEST_P(SprayTest, ParticlesFlyWithinHalfTheAngleEitherSideOfTheDirection) {
    const Spray spray = GetParam();
    UIParticleSystem system(*screen, owner);
    // Without gravity a particle keeps the angle it was launched at, so its place in any frame
    // tells its launch direction. The 100 frames last about 1.67 s, less than the 2 s lifetime,
    // and at thirty a second give about 50 particles to fill the cone.
    system.Gravity = 0;
    system.EmissionsPerSecond = 30;
    system.Lifetime = 2;
    system.EmissionDirection = spray.direction;
    system.EmissionAngle = spray.angle;
    system.Awake();

    const float main = std::atan2(spray.direction.y, spray.direction.x);
    float widest[2] = {0, 0};  // clockwise, counter-clockwise
    for (int frame = 0; frame < 100; ++frame) {
        frames(1);
        for (const stage::StageObject* p : system.ParticlePool()) {
            if (!p->active) {
                continue;
            }
            const stage::Vec2 at = p->localPosition();
            // At the owner's own point atan2 would give 0 whatever the launch direction, so a
            // particle must have moved by the frame it is first seen in.
            ASSERT_GT(std::hypot(at.x, at.y), 0);
            float off = (std::atan2(at.y, at.x) - main) * 180 / std::numbers::pi_v<float>;
            // The difference of two atan2 results can exceed half a turn; remainder folds it into
            // -180 to 180, so that 350 counts as 10 degrees clockwise.
            off = std::remainder(off, 360.0f);
            ASSERT_LE(std::abs(off), spray.angle / 2 + 0.01f) << "at frame " << frame;
            float& side = widest[off > 0 ? 1 : 0];
            side = std::max(side, std::abs(off));
        }
    }
    // A 90 degree cone must be filled to at least 0.8 * 45 = 36 degrees on each side. With an
    // angle of 0 this asks nothing, and the 0.01 tolerance above does the checking.
    EXPECT_GE(widest[0], 0.8f * spray.angle / 2);
    EXPECT_GE(widest[1], 0.8f * spray.angle / 2);
}

// The directions of length 5 and 2 show that the cone follows the angle of the direction, whatever
// its length.
INSTANTIATE_TEST_SUITE_P(Cones, SprayTest,
                         ::testing::Values(Spray{{0, 1}, 90}, Spray{{1, 0}, 90},
                                           Spray{{-3, -4}, 30}, Spray{{0, -2}, 0}));

// Motion is per frame tick: a steady step along the direction, and a fall that grows with age.
TEST_F(ParticleTest, AParticleStepsAlongItsDirectionFallsEverFasterAndShrinks) {
    UIParticleSystem system(*screen, owner);
    system.EmissionDirection = {1, 0};
    system.EmissionAngle = 0;
    system.Speed = 3;
    system.Gravity = -2;
    system.Size = 2;
    system.SizeOverLifetime = stage::Curve({{0, 1}, {1, 0.5f}});
    system.Rotation = 90;
    system.Lifetime = 1;
    system.Awake();
    const auto& pool = system.ParticlePool();
    auto flying = pool.end();
    while (flying == pool.end()) {
        frames(1);
        flying = std::find_if(pool.begin(), pool.end(), [](const auto* p) { return p->active; });
    }
    const stage::StageObject& p = **flying;
    stage::Vec2 last = p.localPosition();
    float lastFall = 0;
    float lastScale = p.scale;
    float lastTurn = p.rotation;
    // Starts at 1 for the frame the particle was found in. The loop steps a frame before each look
    // at active, so the values kept at the end are those of the last frame in flight.
    int life = 1;
    for (frames(1); p.active; frames(1), ++life) {
        const stage::Vec2 step = p.localPosition() - last;
        EXPECT_FLOAT_EQ(step.x, 3);
        EXPECT_LT(step.y, lastFall);
        EXPECT_LT(p.scale, lastScale);
        EXPECT_GT(p.rotation, lastTurn);
        last = p.localPosition();
        lastFall = step.y;
        lastScale = p.scale;
        lastTurn = p.rotation;
    }
    EXPECT_NEAR(life, 60, 1);
    // Size 2 times the curve's end value 0.5 gives 1, and the turn ends at the full Rotation; the
    // last frame seen may fall just short of both.
    EXPECT_NEAR(lastScale, 1, 0.05f);
    EXPECT_NEAR(lastTurn, 90, 2);
}

TEST_F(ParticleTest, ARunThatDoesNotLoopStopsAtItsDurationAndLetsItsParticlesLand) {
    UIParticleSystem system(*screen, owner);
    system.Looping = false;
    system.Duration = 1;
    system.Lifetime = 0.5f;
    system.Awake();

    // Frames of 1/64 s add up to the second exactly.
    const float dt = 1.0f / 64;
    int frame = 0;
    while (system.IsPlaying() && frame < 200) {
        frames(1, dt);
        ++frame;
    }
    ASSERT_FALSE(system.IsPlaying());
    // The run stops on the first frame that reaches the duration: one frame earlier the playtime
    // was still below it.
    EXPECT_GE(system.Playtime(), system.Duration);
    EXPECT_LT(system.Playtime() - dt, system.Duration);

    int flying = shown(system);
    EXPECT_GT(flying, 0);
    // Forty frames of 1/60 s are about 0.67 s, longer than the 0.5 s lifetime, so even a particle
    // emitted last has time to end.
    for (int i = 0; i < 40; ++i) {
        frames(1);
        EXPECT_LE(shown(system), flying);
        flying = shown(system);
    }
    EXPECT_EQ(flying, 0);

    // Played again, a run starts over from nothing.
    system.Play();
    EXPECT_LE(system.Playtime(), kDt);
    frames(30);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_GT(shown(system), 0);
}

TEST_F(ParticleTest, AnEmissionFindingItsSlotStillInFlightPassesWithoutAParticle) {
    UIParticleSystem system(*screen, owner);
    system.Gravity = 0;
    system.Lifetime = 1;
    system.Awake();
    const int pool = static_cast<int>(system.ParticlePool().size());
    // Three runs emit thirty a second into a pool that holds a second of ten.
    system.Play();
    system.Play();

    std::map<const stage::StageObject*, float> reach;  // of the particles flying
    int most = 0;
    for (int frame = 0; frame < 90; ++frame) {
        frames(1);
        most = std::max(most, shown(system));
        for (const stage::StageObject* p : system.ParticlePool()) {
            if (!p->active) {
                // The slot may be used again: its old distance must go, or the next particle,
                // starting near the owner, would be compared with it.
                reach.erase(p);
                continue;
            }
            const float now = std::hypot(p->localPosition().x, p->localPosition().y);
            const auto before = reach.find(p);
            // A particle started over would be back near the owner.
            if (before != reach.end()) {
                ASSERT_GT(now, before->second) << "at frame " << frame;
            }
            reach[p] = now;
        }
    }
    // The pool was full at some moment, so emissions did meet occupied slots.
    EXPECT_EQ(most, pool);
}

TEST_F(ParticleTest, ASystemDroppedBeforeItsStageHidesItsParticlesAndStops) {
    auto system = std::make_unique<UIParticleSystem>(*screen, owner);
    system->Awake();
    frames(60);
    // A copy, because the system's own list goes with the system; the objects themselves are the
    // stage's and can still be read.
    const std::vector<stage::StageObject*> pool = system->ParticlePool();
    ASSERT_GT(screen->scheduler().running(), 1u);
    system.reset();
    frames(2);
    EXPECT_EQ(screen->scheduler().running(), 0u);
    EXPECT_TRUE(std::none_of(pool.begin(), pool.end(), [](const auto* p) { return p->active; }));
}

TEST(CurveTest, HoldsItsEndsAndRunsStraightBetweenKeys) {
    // Given out of order, with a step at 0.75.
    const stage::Curve curve({{1, 4}, {0.75f, 3}, {0, 1}, {0.5f, 3}, {0.75f, 0}});
    const struct {
        float t;
        float value;
    } cases[] = {{-1, 1},    {0, 1},      {0.25f, 2}, {0.5f, 3}, {0.6f, 3},
                 {0.75f, 0}, {0.875f, 2}, {1, 4},     {7, 4}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(curve.evaluate(c.t), c.value) << "at " << c.t;
    }
    EXPECT_FLOAT_EQ(stage::Curve(0.5f).evaluate(0.3f), 0.5f);
    EXPECT_FLOAT_EQ(stage::Curve().evaluate(0.3f), 1);
    EXPECT_THROW(stage::Curve(std::vector<stage::Curve::Key>{}), std::invalid_argument);
}

TEST(GradientTest, BlendsColoursAndFadesByItsAlpha) {
    // Colour and alpha have separate keys. At 0.8 the colour is three quarters of the way from the
    // key at 0.2 to the one at 1, giving 50, 75, 180; the alpha is 1 - 0.8 * 0.6 = 0.52, and 0.52
    // * 255 = 132.6 is rounded to 133.
    const stage::Gradient gradient({{1, {0, 100, 240, 255}}, {0.2f, {200, 0, 0, 255}}},
                                   stage::Curve({{0.5f, 1}, {1, 0.2f}}));
    const struct {
        float t;
        stage::Color color;
    } cases[] = {{-1, {200, 0, 0, 255}},     {0.2f, {200, 0, 0, 255}}, {0.6f, {100, 50, 120, 214}},
                 {0.8f, {50, 75, 180, 133}}, {1, {0, 100, 240, 51}},   {2, {0, 100, 240, 51}}};
    for (const auto& c : cases) {
        EXPECT_EQ(gradient.evaluate(c.t), c.color) << "at " << c.t;
    }
    EXPECT_EQ(stage::Gradient().evaluate(0.5f), (stage::Color{255, 255, 255, 255}));
}

}  // namespace
