#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "stage/routine.h"

namespace stage {

// Runs the timed routines of one screen. The scheduler owns every routine it has started;
// destroying it destroys the suspended routines with it, so none outlives its screen.
class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs the routine's first step at once; later steps are run by the frame loop.
    void start(Routine routine);

    // Opens a new frame: game time moves on by dt seconds.
    void beginFrame(float dt);
    // Resumes the routines waiting for seconds that have passed or for the next frame.
    void resumeDue();
    // Resumes the routines waiting for the end of the current frame.
    void resumeEndOfFrame();

    double now() const { return now_; }
    float frameTime() const { return frameTime_; }
    std::uint64_t frameNumber() const { return frame_; }
    std::size_t running() const { return routines_.size(); }

    // The earliest game time at which some routine wants to run: now() when one waits for the
    // next frame or the end of a frame, nothing when no routine is running.
    std::optional<double> nextWake() const;
    // The earliest game time at which some routine's own code runs, if every frame from now
    // on lasts dt: the same as nextWake, but a routine that waits for a motion counts at its
    // arrival. For a headless run, which may pass over the frames before it (moveOn).
    std::optional<double> nextResume(float dt) const;
    // Passes over frames in which no routine is due (nextResume says when one is): game time
    // moves on by dt a frame, and the motions in flight with it.
    void moveOn(int frames, float dt);
    // moveOn for every frame before the first one that reaches game time `wake` (nextResume);
    // returns how many frames that was.
    int moveOnBefore(double wake, float dt);

  private:
    void moveMotions(int frames, float dt);
    friend void detail::suspendOn(Routine::Handle, Routine::Wait, double);

    void resume(Routine::Handle h);
    void dropFinished();
    template <class Due>
    void resumeWhere(Due due);

    std::vector<Routine::Handle> routines_;
    double now_ = 0;
    float frameTime_ = 0;
    std::uint64_t frame_ = 0;
    int resuming_ = 0;  // finished routines are dropped only outside a resume, so indices hold
};

}  // namespace stage
