/*
 * Sprays pooled particles from an owner object by means of stage routines. Awake fills the pool,
 * then Play starts emit, which turns elapsed frame time into emissions and hands each free slot to
 * its own fly routine. That routine moves the particle until its life ends, then clears `active`,
 * which gives the slot back to emit.
 */
#include "shell/ui_particle_system.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

constexpr float kMaxPool = 10000;

stage::Vec2 turned(stage::Vec2 v, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A zero direction stays zero: its particles only fall.
stage::Vec2 normalised(stage::Vec2 v) {
    const float length = std::hypot(v.x, v.y);
    return length > 0 ? v * (1 / length) : stage::Vec2{};
}

}  // namespace

UIParticleSystem::UIParticleSystem(stage::Stage& stage, stage::StageObject& owner)
    : stage_(stage), owner_(owner) {}

void UIParticleSystem::Awake() {
    if (particlePool_.empty()) {
        buildPool();
    }
    if (PlayOnAwake) {
        Play();
    }
}

void UIParticleSystem::Play() {
    // Set before the routine starts, since emit's loop runs only while this holds.
    isPlaying_ = true;
    stage_.start(emit());
}

void UIParticleSystem::buildPool() {
    particlePoolPointer_ = 0;
    // A tenth more than a full life's emissions leaves a free slot when timing jitters.
    const float count = Lifetime * EmissionsPerSecond * 1.1f + 1;
    // Written as a negation so that a NaN fails too, and tested before the cast, which is
    // undefined for values an int cannot hold. The defaults give 5 * 10 * 1.1 + 1 = 56 particles.
    if (!(count >= 1 && count <= kMaxPool)) {
        throw std::invalid_argument("a particle pool of " + std::to_string(count) +
                                    " particles is out of range");
    }
    const int n = static_cast<int>(count);
    particlePool_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        stage::StageObject& particle = stage_.create(stage::ObjectKind::Picture, "", &owner_);
        particle.active = false;
        particle.sprite = Particle;
        particle.size = ParticleSize;
        particle.rotation = 0;
        particle.setLocalPosition({0, 0});
        particlePool_.push_back(&particle);
    }
}

stage::Routine UIParticleSystem::emit() {
    const std::weak_ptr<const bool> alive = alive_;
    playtime_ = 0;
    float timer = 0;
    const int n = static_cast<int>(particlePool_.size());
    while (isPlaying_ && (Looping || playtime_ < Duration)) {
        const float dt = stage_.frameTime();
        playtime_ += dt;
        timer += dt;
        const float interval = 1 / EmissionsPerSecond;
        // One long frame can owe several emissions: at 10 per second, a 0.25 s step makes two and
        // carries about 0.05 s over.
        while (interval > 0 && timer > interval) {
            timer -= interval;
            particlePoolPointer_ = (particlePoolPointer_ + 1) % n;
            // Slots are taken from the high end down, wrapping round: with 56 of them, a fresh
            // pool's first emission takes slot 54.
            stage::StageObject& particle = *particlePool_[n - 1 - particlePoolPointer_];
            // A slot still in flight lets this emission pass.
            if (!particle.active) {
                stage_.start(fly(particle));
            }
        }
        co_await stage::endOfFrame();
        // The system may have been destroyed during the wait, so no member may be touched before
        // this test.
        if (alive.expired()) {
            co_return;
        }
    }
    isPlaying_ = false;
}

stage::Routine UIParticleSystem::fly(stage::StageObject& particle) {
    const std::weak_ptr<const bool> alive = alive_;
    particle.active = true;
    particle.setLocalPosition({0, 0});
    float age = 0;
    const float spread = stage_.cosmeticRange(-EmissionAngle / 2, EmissionAngle / 2);
    const stage::Vec2 direction = normalised(turned(EmissionDirection, spread));
    while (age < Lifetime) {
        age += stage_.frameTime();
        const float f = age / Lifetime;
        particle.setLocalPosition(particle.localPosition() +
                                  direction * (SpeedOverLifetime.evaluate(f) * Speed) +
                                  stage::Vec2{0, Gravity * age});
        particle.scale = SizeOverLifetime.evaluate(f) * Size;
        particle.rotation = Rotation * age;
        particle.color = ColorOverLifetime.evaluate(f);
        co_await stage::endOfFrame();
        if (alive.expired()) {
            // Leaves the loop rather than returning, so that the particle is still hidden; no
            // member is used after this.
            break;
        }
    }
    particle.active = false;
}
