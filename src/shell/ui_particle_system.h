#pragma once

#include <memory>
#include <vector>

#include "stage/curves.h"
#include "stage/routine.h"
#include "stage/sprite.h"
#include "stage/stage.h"

// Sprays small pictures from its owner object: confetti, sparks. Each particle is an object
// under the owner, made once in a pool when the system wakes and shown while it flies.
//
// Set the fields, then call Awake() once, as the owner is created. Motion is per frame tick,
// not per second: a particle moves Speed pixels each frame along its direction, and falls a
// further Gravity * age pixels each frame.
//
// The routines it starts run on the stage's scheduler, so none outlives the stage. They end at
// their next step once the system itself is gone, hiding the particles they flew; the owner
// and its particles must stay while the stage runs. The system cannot be copied or moved.
class UIParticleSystem {
  public:
    UIParticleSystem(stage::Stage& stage, stage::StageObject& owner);
    UIParticleSystem(const UIParticleSystem&) = delete;
    UIParticleSystem& operator=(const UIParticleSystem&) = delete;

    // Builds the pool unless it exists and, when PlayOnAwake is set, starts playing. Throws
    // std::invalid_argument when Lifetime and EmissionsPerSecond make a pool outside 1..10000.
    void Awake();
    // Starts an emission run; one already going on keeps going, and both emit.
    void Play();

    bool IsPlaying() const { return isPlaying_; }
    // Seconds since the latest run started.
    float Playtime() const { return playtime_; }
    const std::vector<stage::StageObject*>& ParticlePool() const { return particlePool_; }
    int ParticlePoolPointer() const { return particlePoolPointer_; }

    stage::Sprite Particle;
    stage::Vec2 ParticleSize{16, 16};  // pixels, before Size and SizeOverLifetime
    float Duration = 5;                // seconds a run emits unless Looping
    bool Looping = true;
    float Lifetime = 5;  // seconds
    float Speed = 5;     // pixels per frame tick
    float Size = 1;
    float Rotation = 0;  // degrees counter-clockwise per second of age
    bool PlayOnAwake = true;
    float Gravity = -9.81f;  // pixels per frame tick per second of age, upwards
    float EmissionsPerSecond = 10;
    stage::Vec2 EmissionDirection{0, 1};
    float EmissionAngle = 90;  // degrees, the whole width of the spray
    // Over the share of its life a particle has lived, 0..1:
    stage::Gradient ColorOverLifetime;
    stage::Curve SizeOverLifetime;
    stage::Curve SpeedOverLifetime;

  private:
    void buildPool();
    stage::Routine emit();
    stage::Routine fly(stage::StageObject& particle);

    stage::Stage& stage_;
    stage::StageObject& owner_;
    bool isPlaying_ = false;
    float playtime_ = 0;
    std::vector<stage::StageObject*> particlePool_;
    int particlePoolPointer_ = 0;
    // Routines keep a weak copy, by which they learn that the system is gone.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};
