#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "stage/routine.h"

namespace stage {

// Runs the timed routines and the motions of one screen, each in its turn in the order they
// were started. The scheduler owns every routine it has started; destroying it destroys the
// suspended routines with it, so none outlives its screen. A motion stays its owner's.
class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs the routine's first step at once; later steps are run by the frame loop.
    void start(Routine routine);
    // The same, for a routine of the screen's play: it stands still while play is held.
    void startHoldable(Routine routine);
    // Moves the motion on once a frame from the next frame, in its turn, until it arrives; then
    // calls its arrived(). It must outlive its move or the scheduler, whichever ends first.
    void start(Motion& motion) { startMotion(motion, false); }
    // The same, for a motion of the screen's play: it stands still while play is held.
    void startHoldable(Motion& motion) { startMotion(motion, true); }
    // Holds or releases play. While held, the holdable routines are not resumed, their glides do
    // not move and their waits do not run down, as if no time passed for them; the others (an
    // advertisement's countdown, an effect) go on. A released routine resumes where it was.
    void hold(bool held) { held_ = held; }
    bool held() const { return held_; }
    // Game time in which play was not held: the clock of the held routines.
    double playTime() const { return now_ - heldTime_; }

    // Opens a new frame: game time moves on by dt seconds.
    void beginFrame(float dt);
    // Resumes the routines waiting for seconds that have passed or for the next frame.
    void resumeDue();
    // Resumes the routines waiting for the end of the current frame.
    void resumeEndOfFrame();

    double now() const { return now_; }
    float frameTime() const { return frameTime_; }
    std::uint64_t frameNumber() const { return frame_; }
    // The routines and motions under way.
    std::size_t running() const { return entries_.size() - static_cast<std::size_t>(finished_); }

    // The earliest game time at which some routine wants to run: now() when one waits for the
    // next frame or the end of a frame, nothing when no routine is running.
    std::optional<double> nextWake() const;
    // How many frames of dt may be passed over (moveOn) before the first one in which some
    // routine's own code runs, if every frame from now on lasts dt: a routine that waits for a
    // motion, and a motion on its own, count at its arrival. For a headless run. 0 when one is
    // due in the next frame or nothing is running.
    int framesUntilDue(float dt) const;
    // Passes over frames in which no routine is due (framesUntilDue says how many): game time
    // moves on by dt a frame, and the motions in flight with it.
    void moveOn(int frames, float dt);

  private:
    // What the scheduler runs, in the order started: a routine, whose promise says what it
    // waits for, or a motion on its own.
    struct Entry {
        Routine::Handle routine;      // none for a motion on its own
        Motion* motion = nullptr;     // a motion on its own
        std::uint64_t startedIn = 0;  // the frame a motion on its own started in
        bool holdable = false;        // stands still while play is held
        // The routine returned, or the motion on its own arrived: it is dropped once no resume
        // is under way.
        bool finished = false;
        // The motion that moves with the frames now, if any.
        Motion* moving() const {
            if (finished) {
                return nullptr;
            }
            if (!routine) {
                return motion;
            }
            const auto& p = routine.promise();
            return p.wait == Routine::Wait::Arrival ? p.motion : nullptr;
        }
    };

    void add(Routine routine, bool holdable);
    void startMotion(Motion& motion, bool holdable);
    void moveMotions(int frames, float dt);
    // Game time after `frames` more frames of dt: the sum the frames make one by one.
    double clockAfter(long frames, float dt) const;
    // Whether that sum is exact at every frame, so that it is the clock plus frames times dt.
    bool sumsExactly(long frames, float dt) const;
    // How many frames of dt pass before the first one that reaches game time `wake`.
    int framesBefore(double wake, float dt) const;
    friend void detail::suspendOn(Routine::Handle, Routine::Wait, double);

    // Resumes the routine of entries_[i].
    void resume(std::size_t i);
    // The motion on its own of entries_[i] has arrived: it is let go of, then told.
    void arrive(std::size_t i);
    bool dueNow(const Routine::promise_type& p) const;
    bool standsStill(const Entry& e) const { return held_ && e.holdable; }
    // Time that passes for everything but the held routines: their waits move later with it.
    void delayHeldWaits(double seconds);
    void dropFinished();

    std::vector<Entry> entries_;
    double now_ = 0;
    float frameTime_ = 0;
    std::uint64_t frame_ = 0;
    bool held_ = false;
    double heldTime_ = 0;
    int resuming_ = 0;  // finished entries are dropped only outside a resume, so indices hold
    int finished_ = 0;  // entries that finished and wait to be dropped
    int endOfFrameWaits_ = 0;  // routines that wait for the end of a frame
};

}  // namespace stage
