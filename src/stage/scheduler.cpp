#include "stage/scheduler.h"

#include <algorithm>
#include <stdexcept>

namespace stage {

namespace {
// Game time accumulates 1/60 s steps; the tolerance keeps a wait of exactly three steps from
// slipping to a fourth frame through rounding.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

void detail::suspendOn(Routine::Handle h, Routine::Wait wait, double seconds) {
    auto& p = h.promise();
    if (p.scheduler == nullptr) {
        throw std::logic_error("a routine waited before a scheduler started it");
    }
    if (wait == Routine::Wait::EndOfFrame) {
        ++p.scheduler->endOfFrameWaits_;
    }
    p.wait = wait;
    p.suspendedIn = p.scheduler->frame_;
    p.wakeAt = p.scheduler->now_ + seconds;
}

Scheduler::~Scheduler() {
    for (Entry& e : entries_) {
        if (e.routine) {
            e.routine.destroy();
        }
    }
}

void Scheduler::add(Routine routine, bool holdable) {
    auto h = routine.release();
    if (!h) {
        throw std::logic_error("started an empty routine");
    }
    h.promise().scheduler = this;
    entries_.push_back({h, nullptr, 0, holdable});
    resume(entries_.size() - 1);
    if (resuming_ == 0) {
        dropFinished();
    }
}

void Scheduler::start(Routine routine) {
    add(std::move(routine), false);
}

void Scheduler::startHoldable(Routine routine) {
    add(std::move(routine), true);
}

void Scheduler::startMotion(Motion& motion, bool holdable) {
    // As a routine that waits for it from now: it moves from the next frame.
    entries_.push_back({{}, &motion, frame_, holdable});
}

void Scheduler::beginFrame(float dt) {
    frameTime_ = dt;
    now_ += dt;
    ++frame_;
    delayHeldWaits(dt);
}

void Scheduler::delayHeldWaits(double seconds) {
    if (!held_) {
        return;
    }
    heldTime_ += seconds;
    for (const Entry& e : entries_) {
        if (e.holdable && e.routine && e.routine.promise().wait == Routine::Wait::Seconds) {
            e.routine.promise().wakeAt += seconds;
        }
    }
}

namespace {
// Counts a resume (or an arrival) under way for as long as it runs, however it ends.
class Resuming {
  public:
    explicit Resuming(int& count) : count_(count) { ++count_; }
    Resuming(const Resuming&) = delete;
    Resuming& operator=(const Resuming&) = delete;
    ~Resuming() { --count_; }

  private:
    int& count_;
};
}  // namespace

void Scheduler::resume(std::size_t i) {
    // What the routine starts is appended to entries_, so the entry is found again after.
    Routine::Handle h = entries_[i].routine;
    if (h.promise().wait == Routine::Wait::EndOfFrame) {
        --endOfFrameWaits_;
    }
    h.promise().wait = Routine::Wait::None;
    {
        const Resuming resuming(resuming_);
        h.resume();
    }
    if (h.done()) {
        entries_[i].finished = true;
        ++finished_;
    }
    if (auto error = h.promise().error) {
        h.promise().error = nullptr;
        std::rethrow_exception(error);
    }
}

void Scheduler::arrive(std::size_t i) {
    Entry& e = entries_[i];
    e.finished = true;
    ++finished_;
    // What it sets off may append to entries_ (and e with it may move), or start it again.
    Motion& motion = *e.motion;
    const Resuming resuming(resuming_);
    motion.arrived();
}

bool Scheduler::dueNow(const Routine::promise_type& p) const {
    if (p.suspendedIn >= frame_) {
        return false;
    }
    switch (p.wait) {
        case Routine::Wait::Arrival:
            return p.motion->step(frameTime_);
        case Routine::Wait::NextFrame:
            return true;
        case Routine::Wait::Seconds:
            return now_ + kTimeTolerance >= p.wakeAt;
        default:
            return false;
    }
}

void Scheduler::resumeDue() {
    // Entries started while this runs are appended; they took their first step already (or, a
    // motion, wait for the next frame), so they are not due again until a later frame. What
    // runs may append entries, so they are reached by index.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = entries_[i];
        if (e.finished || standsStill(e)) {
            continue;
        }
        if (e.routine) {
            if (dueNow(e.routine.promise())) {
                resume(i);
            }
        } else if (e.startedIn < frame_ && e.motion->step(frameTime_)) {
            arrive(i);
        }
    }
    if (resuming_ == 0) {
        dropFinished();
    }
}

void Scheduler::moveOn(int frames, float dt) {
    // The clock of many frames is their sum made in one go where that is exact; held waits move
    // later frame by frame, as the frames would move them.
    if (frames > 1 && !held_ && sumsExactly(frames, dt)) {
        frameTime_ = dt;
        now_ = clockAfter(frames, dt);
        frame_ += static_cast<std::uint64_t>(frames);
    } else {
        for (int i = 0; i < frames; ++i) {
            beginFrame(dt);
        }
    }
    moveMotions(frames, dt);
}

bool Scheduler::sumsExactly(long frames, float dt) const {
    // A float step is a whole number (below 2^24) of units of its lowest mantissa bit. A clock
    // that stands at frame_ such steps stands on their grid, and it stays on it, every sum exact,
    // while the count of units fits a double's mantissa: for 2^29 frames, months of 1/60 s.
    constexpr long kFrames = 1L << 29;
    return dt > 0 && frames >= 0 && static_cast<long>(frame_) + frames < kFrames &&
           now_ == static_cast<double>(frame_) * static_cast<double>(dt);
}

double Scheduler::clockAfter(long frames, float dt) const {
    if (sumsExactly(frames, dt)) {
        return now_ + static_cast<double>(frames) * static_cast<double>(dt);
    }
    double at = now_;
    for (long k = 0; k < frames; ++k) {
        at += dt;
    }
    return at;
}

int Scheduler::framesBefore(double wake, float dt) const {
    // The frame after the last one passed over must reach `wake`, by the clock's own sums.
    const double ahead = dt > 0 ? (wake - now_) / static_cast<double>(dt) : 0;
    const long estimate = ahead > 1 && ahead < (1L << 30) ? static_cast<long>(ahead) - 1 : 0;
    if (sumsExactly(estimate + 4, dt)) {
        auto passes = [&](long frames) {
            return now_ + static_cast<double>(frames + 1) * static_cast<double>(dt) +
                       kTimeTolerance <
                   wake;
        };
        long frames = estimate;
        while (frames > 0 && !passes(frames - 1)) {
            --frames;
        }
        while (passes(frames)) {
            ++frames;
        }
        return static_cast<int>(frames);
    }
    double now = now_;
    int frames = 0;
    while (now + dt + kTimeTolerance < wake) {
        now += dt;
        ++frames;
    }
    return frames;
}

void Scheduler::moveMotions(int frames, float dt) {
    if (frames <= 0) {
        return;
    }
    for (const Entry& e : entries_) {
        Motion* motion = e.moving();
        if (motion == nullptr || standsStill(e)) {
            continue;
        }
        if (motion->pass(frames, dt)) {
            throw std::logic_error("a motion arrived in a frame passed over");
        }
        motion->show();
    }
}

void Scheduler::resumeEndOfFrame() {
    // Most frames nothing waits for their end (only effects do).
    if (endOfFrameWaits_ == 0) {
        return;
    }
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = entries_[i];
        if (!e.finished && e.routine && e.routine.promise().wait == Routine::Wait::EndOfFrame &&
            !standsStill(e)) {
            resume(i);
        }
    }
    if (resuming_ == 0) {
        dropFinished();
    }
}

void Scheduler::dropFinished() {
    // The finished wait until they are half the entries, so that most rounds move none and a
    // round that does moves many at once; till then the rounds pass over them.
    if (finished_ == 0 || 2 * static_cast<std::size_t>(finished_) < entries_.size()) {
        return;
    }
    finished_ = 0;
    std::erase_if(entries_, [](Entry& e) {
        if (!e.finished) {
            return false;
        }
        if (e.routine) {
            e.routine.destroy();
        }
        return true;
    });
}

std::optional<double> Scheduler::nextWake() const {
    std::optional<double> next;
    for (const Entry& e : entries_) {
        if (e.finished || standsStill(e)) {
            continue;
        }
        const bool seconds = e.routine && e.routine.promise().wait == Routine::Wait::Seconds;
        const double at = seconds ? e.routine.promise().wakeAt : now_;
        if (!next || at < *next) {
            next = at;
        }
    }
    return next;
}

int Scheduler::framesUntilDue(float dt) const {
    if (dt <= 0) {
        return 0;
    }
    // The frames before the soonest arrival, and before the first frame that reaches the
    // soonest end of a wait by the clock's own sums, so that each lands on its own frame.
    int frames = -1;
    auto sooner = [&frames](int f) {
        if (frames < 0 || f < frames) {
            frames = f;
        }
    };
    std::optional<double> soonestWake;
    for (const Entry& e : entries_) {
        if (e.finished || standsStill(e)) {
            continue;
        }
        if (const Motion* motion = e.moving()) {
            sooner(motion->framesLeft(dt) - 1);
            continue;
        }
        if (e.routine.promise().wait != Routine::Wait::Seconds) {
            return 0;  // due in the next frame, or at the end of this one
        }
        const double at = e.routine.promise().wakeAt;
        if (!soonestWake || at < *soonestWake) {
            soonestWake = at;
        }
    }
    if (soonestWake) {
        sooner(framesBefore(*soonestWake, dt));
    }
    return std::max(frames, 0);
}

}  // namespace stage
